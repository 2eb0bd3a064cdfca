#include "legacy/legacy_links.h"

namespace tavik {
namespace {

struct P {
  int x, y;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(int k, P a) { return {k * a.x, k * a.y}; }

// The board seen for the colour c of the two chains.
struct View {
  const LegacyWorkArea& w;
  int c;
  int at(P p) const { return legacy_at(w.board, p.x, p.y); }
  int libs(P p) const { return w.chain_libs[legacy_at(w.chain_map, p.x, p.y)]; }
  bool friendly(P p) const { return at(p) == c; }
  bool enemy(P p) const { return at(p) == -c; }
  bool empty(P p) const { return at(p) == 0; }
  bool strong_enemy(P p) const { return enemy(p) && libs(p) >= 3; }
  int own(P p) const { return legacy_at(c == 1 ? w.strong4_black : w.strong4_white, p.x, p.y); }
  int foe(P p) const { return legacy_at(c == 1 ? w.strong4_white : w.strong4_black, p.x, p.y); }
  int both(P p) const { return legacy_at(w.strong4_both, p.x, p.y); }
  bool controlled(P p) const { return foe(p) >= 3 && own(p) == 0; }
};

constexpr int kLink = 1;  // the jump is connected
constexpr int kFail = 2;  // this side (or the jump) does not connect

// One side of the gap g, toward side: 1.0 (kLink) or the side fails.
// d points from a to b; libs_a and libs_b are the two chains' liberties;
// line is how far the side point lies from the edge across d (1 first line).
int jump_side(const LegacyGoDoc& doc, const View& v, P g, P d, P side, int libs_a, int libs_b, int line) {
  const P qs = g + side;
  const P qo = g - side;
  const P fb = g + d + side;   // beside b on this side
  const P fa = g - d + side;   // beside a on this side
  const P fb2 = g + 2 * d + side;
  const P fa2 = g - 2 * d + side;
  const bool qs_firm = v.friendly(qs) && v.libs(qs) >= 2;
  int score = 0;
  if (v.strong_enemy(fb) || v.strong_enemy(fa)) {
    if (qs_firm && !v.strong_enemy(qo)) return kLink;
    score = -1;
  } else if ((v.enemy(fb) && v.libs(fb) == 2 && v.controlled(fb2)) || (v.enemy(fa) && v.libs(fa) == 2 && v.controlled(fa2))) {
    if (qs_firm && !v.strong_enemy(qo)) return kLink;
    score = 0;
  } else if (v.foe(qs) >= 2 && v.own(qs) == 0) {
    score = 0;
  } else if (line == 1) {
    if (v.friendly(qs)) {
      score = 2;
    } else if (v.enemy(qs)) {
      score = v.libs(qs) < 3 ? 1 : 0;
    } else {
      auto pressed = [&](P near, P far, int libs, P beyond) {
        return v.strong_enemy(far) || (v.enemy(near) && v.libs(near) == 2) || v.foe(far) >= 2 ||
               (libs <= 3 && v.own(beyond) <= 2);
      };
      score = 2 - (pressed(fb, fb2, libs_b, g + 2 * d) ? 1 : 0) - (pressed(fa, fa2, libs_a, g - 2 * d) ? 1 : 0);
    }
  } else if (line == 2) {
    if (v.enemy(qs)) {
      score = v.libs(qs) < 3 ? 1 : 0;
    } else {
      int h = 0;
      auto pressed = [&](P near, P far, int libs) {
        if (v.enemy(near)) return v.libs(near) >= 2 && v.friendly(qs) ? 1 : 0;
        int f = v.strong_enemy(far) || v.foe(far) >= 2 ? 1 : 0;
        if (f == 0 && v.both(near) == 1) {
          if (libs == 4) ++h;
          if (libs <= 3) f = 1;
        }
        return f;
      };
      const int fplus = pressed(fb, fb2, libs_b);
      const int fminus = pressed(fa, fa2, libs_a);
      score = 2 - h / 2 - fminus - fplus + (v.friendly(qs) ? 1 : 0);
      if (score > 2) score = 2;
    }
  } else {
    if (v.strong_enemy(qo) && ((v.enemy(fb) && v.libs(fb) >= 2) || (v.enemy(fa) && v.libs(fa) >= 2))) {
      score = -1;
    } else if (v.friendly(qs)) {
      if (legacy_point_protected(doc, fb.x, fb.y, v.c) || legacy_point_protected(doc, fa.x, fa.y, v.c) ||
          !v.strong_enemy(qo))
        return kLink;
      score = 1;
    } else if (v.enemy(qs)) {
      if (v.libs(qs) >= 2) {
        score = -1;
      } else {
        if (!v.strong_enemy(qo)) return kLink;
        score = 0;
      }
    } else {
      auto t = [&](P p) { return v.enemy(p) && v.libs(p) == 1 ? 1 : v.foe(p) >= 1 ? 0 : v.own(p) >= 2 ? 1 : 0; };
      score = t(fb) + t(fa);
    }
  }
  if (v.strong_enemy(qo)) return kFail;
  if (v.enemy(qo) && v.libs(qo) == 1) return v.strong_enemy(qs) ? kFail : kLink;
  return score >= 1 ? kLink : kFail;
}

}  // namespace

// A jump is tried from every stone of a in the four directions; a friendly
// stone in atari beside a gap settles the whole test at 0.
float legacy_jump_link(LegacyGoDoc& d, int a, int b) {
  if (!d.work) return 0.0f;
  const LegacyWorkArea& w = *d.work;
  const int c = w.chain_colour[a];
  if (w.chain_libs[a] < 3 || w.chain_libs[b] < 3 || w.chain_colour[b] != c) return 0.0f;
  const View v{w, c};
  const int n = d.board_size;
  constexpr P kDirections[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int k = 0; k < w.chain_size[a]; ++k) {
    const P s{w.chain_stone_x[a][k], w.chain_stone_y[a][k]};
    for (const P dir : kDirections) {
      const P g = s + dir;
      const P far = s + 2 * dir;
      if (!legacy_on_board(far.x, far.y) || !v.empty(g) || w.chain_map[legacy_cell(far.x, far.y)] != b) continue;
      const int along = dir.x != 0 ? g.x : g.y;
      if (along < 3 || along > n - 2) continue;
      const P e = dir.x != 0 ? P{0, 1} : P{1, 0};
      const int across = dir.x != 0 ? g.y : g.x;
      const P qminus = g - e;
      const P qplus = g + e;
      if (across == 1) {
        if (!v.strong_enemy(qplus)) return 1.0f;
        continue;
      }
      if (across == n) {
        if (!v.strong_enemy(qminus)) return 1.0f;
        continue;
      }
      if ((v.friendly(qplus) && v.libs(qplus) == 1) || (v.friendly(qminus) && v.libs(qminus) == 1)) return 0.0f;
      const int libs_a = w.chain_libs[a];
      const int libs_b = w.chain_libs[b];
      if (jump_side(d, v, g, dir, P{0, 0} - e, libs_a, libs_b, across - 1) == kLink) return 1.0f;
      if (jump_side(d, v, g, dir, e, libs_a, libs_b, n - across) == kLink) return 1.0f;
    }
  }
  return 0.0f;
}

// Inner points need three own strong neighbours, first-line points two;
// second-line points with two are judged by the shape toward the edge.
bool legacy_point_protected(const LegacyGoDoc& d, int x, int y, int c) {
  if (!d.work || !legacy_on_board(x, y)) return false;
  const View v{*d.work, c};
  const P p{x, y};
  if (!v.empty(p)) return false;
  const int n = d.board_size;
  const bool clear = !v.strong_enemy(p + P{-1, 0}) && !v.strong_enemy(p + P{1, 0}) && !v.strong_enemy(p + P{0, -1}) &&
                     !v.strong_enemy(p + P{0, 1});
  const int own = v.own(p);
  if (x >= 3 && x <= n - 2 && y >= 3 && y <= n - 2) return own >= 3 && clear;
  const bool second = x == 2 || x == n - 1 || y == 2 || y == n - 1;
  if (!second) return own >= 2 && clear;
  if (own >= 3) return clear;
  if (own <= 1) return false;
  for (const P s : {P{-1, 0}, P{1, 0}, P{0, -1}, P{0, 1}})
    if (v.friendly(p + s) && v.libs(p + s) <= 2) return false;
  // The frames of the four second lines: toward the edge, and along the line.
  struct Frame {
    bool on;
    P out, along;
  };
  const Frame frames[4] = {{x == 2, {-1, 0}, {0, 1}},
                           {x == n - 1, {1, 0}, {0, 1}},
                           {y == 2, {0, -1}, {1, 0}},
                           {y == n - 1, {0, 1}, {1, 0}}};
  for (const Frame& f : frames) {
    if (!f.on) continue;
    const P o = p + f.out;
    const P in = p - f.out;
    if (!v.friendly(in) || v.friendly(o)) continue;
    for (const P s : {p + f.along, p - f.along})
      if (v.strong_enemy(s) || v.foe(s) >= 2) return false;
    if (v.strong_enemy(o)) return false;
    const P oplus = o + f.along;
    const P ominus = o - f.along;
    if (v.strong_enemy(oplus) && v.own(oplus) == 0) return false;
    return !v.strong_enemy(ominus) || v.own(ominus) >= 1;
  }
  for (const Frame& f : frames) {
    if (!f.on) continue;
    if (!v.friendly(p + f.along) || !v.friendly(p - f.along)) continue;
    const P in = p - f.out;
    if (v.strong_enemy(in)) return false;
    return v.foe(in) <= 1;
  }
  return false;
}

}  // namespace tavik
