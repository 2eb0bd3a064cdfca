// The knight's move from A (0,0) to B (2,1): cutting points K1 (1,0) and
// K2 (1,1), side points S1 (0,1) and S2 (2,0), flanks (1,-1) and (1,2).
#include "links/link_window.h"

#include <initializer_list>

#include "board/points.h"
#include "board/queries.h"

namespace tavik {

namespace {

// The shape read from B's side: (a, b) -> (2 - a, 1 - b) exchanges A and B,
// K1 and K2, S1 and S2, and the two flanks.
LinkCells from_b(const LinkCells& c) { return c.through(-1, 0, 2, 0, -1, 1); }

// A level by the hogu faces of a chain: 2 or fewer 0.5, 3 0.55, 4 0.58, more 0.62.
float hogu_ladder(int h) {
  if (h <= 2) return 0.5f;
  if (h == 3) return 0.55f;
  if (h == 4) return 0.58f;
  return 0.62f;
}

// hlib 3 pulls by 0.25, 5 or more stretches by 0.2: for B, then for A.
float hogu_adjust(const LinkCells& c, float v) {
  for (int h : {c.hlib(2, 1), c.hlib(0, 0)}) {
    if (h == 3) v = pull(v, 0.25f);
    else if (h >= 5) v = stretch(v, 0.2f);
  }
  return v;
}

// A level by the stones of a wall chain: 3 0.85, 4 0.75, 5 0.67, 6 0.6, 7 0.55, more 0.5.
float wall_level(int stones) {
  if (stones <= 3) return 0.85f;
  if (stones == 4) return 0.75f;
  if (stones == 5) return 0.67f;
  if (stones == 6) return 0.6f;
  if (stones == 7) return 0.55f;
  return 0.5f;
}

// S1 enemy (E1), S2 empty. The rows below lib(A) > 2 (and lib(B) = 2 with
// lib(A) > 2) are ours: the same hogu-face ladder, then E1's liberties and
// its support on (-1,1) and (0,2).
float s1_enemy(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 1);
  if (la == 1 || lb == 1) return 0.5f;
  if (c.lib(0, 1) == 1) return 0.95f;
  if (la == 2) return hogu_ladder(c.hlib(2, 1));
  if (lb == 2) return hogu_ladder(c.hlib(0, 0));
  if (c.lib(0, 1) == 2) return 0.8f;
  if (c.enemy(-1, 1) || c.enemy(0, 2)) return 0.55f;
  const int ha = c.hlib(0, 0);
  return ha >= 5 ? 0.7f : ha == 4 ? 0.62f : 0.58f;
}

// S2 enemy (E2), S1 empty. The deeper rows are ours: E2's liberties, its
// support on (3,0) and (2,-1), then the weaker hogu faces of A and B.
float s2_enemy(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 1);
  if (lb == 1 || la == 1) return 0.5f;
  if (c.lib(2, 0) == 1) return 0.95f;
  if ((lb == 2 && c.hlib(0, 0) == 2) || (la == 2 && c.hlib(2, 1) == 2)) return 0.5f;
  if (c.lib(2, 0) == 2) return 0.8f;
  if (c.enemy(3, 0) || c.enemy(2, -1)) return 0.55f;
  const int h = c.hlib(0, 0) < c.hlib(2, 1) ? c.hlib(0, 0) : c.hlib(2, 1);
  return h >= 5 ? 0.7f : h == 4 ? 0.62f : h == 3 ? 0.58f : 0.55f;
}

// Both side points enemy. For h other than 2 the rows are ours: 0.95 for a
// weaker enemy in atari, else the rows of h = 2 from lower levels.
float both_sides_enemy(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 1), l1 = c.lib(0, 1), l2 = c.lib(2, 0);
  const int h = l2 < l1 ? c.hlib(2, 0) : c.hlib(0, 1);
  if (la == 1 || lb == 1) return 0.25f;
  if (h == 1) return 0.95f;
  float v;
  const int sum = c.hlib(0, 0) + c.hlib(2, 1);
  if (h == 2) {
    if (la == 2 || lb == 2) return 0.51f;
    v = sum >= 8 ? 0.8f : sum == 7 ? 0.7f : 0.6f;
  } else {
    if (la == 2 || lb == 2) return 0.5f;
    v = sum >= 8 ? 0.7f : sum == 7 ? 0.6f : 0.5f;
  }
  for (int s : {c.status(0, 1), c.status(2, 0)}) {
    if (s == 0) v += 0.2f;
    else if (s == 1 || s == 2) v += 0.1f;
  }
  if (v > 1.0f) v = 1.0f;
  const int libs = l1 + l2;
  if (libs >= 7) v = pull(v, 0.5f);
  else if (libs == 6) v = pull(v, 0.25f);
  else if (libs == 4) v = stretch(v, 0.25f);
  return v;
}

// B on the first line ((1,2) off the board).
float b_on_first_line(const LinkCells& c) {
  const bool firm_guard = c.enemy(-1, 1) && c.hlib(-1, 1) >= 4;
  if (c.off(-2, 0)) return 1.0f;
  if (c.e4(-1, 1) != 2 && !firm_guard) return 1.0f;
  float v;
  if (c.enemy(1, -1)) {
    v = c.lib(1, -1) == 1 ? 0.99f : c.hlib(1, -1) == 2 ? 0.8f : 0.6f;
  } else {
    v = (c.f(2, -1) + 1.0f) * 0.25f + 0.5f;
  }
  if (!firm_guard) v = (v + 1.0f) * 0.5f;
  return v;
}

// A on the second line ((1,-2) off the board).
float a_on_second_line(const LinkCells& c) {
  if (!c.enemy(1, -1)) return 0.976f;
  const int h = c.hlib(1, -1);
  return h <= 3 ? 0.967f : h == 4 ? 0.65f : 0.55f;
}

// A on the third line ((1,-3) off the board). The rows below 0.997 are ours:
// the flanking enemy on (1,-1) and its hogu faces.
float a_on_third_line(const LinkCells& c) {
  if (c.off(4, 1)) return 0.973f;
  if (c.hlib(0, 0) >= 4 && c.hlib(2, 1) >= 4) return 0.997f;
  if (c.enemy(1, -1)) return c.hlib(1, -1) >= 5 ? 0.552f : 0.75f;
  return 0.9f;
}

// Both flanks enemy, the shape in the open.
float both_flanks(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 1);
  if (la < 3 || lb < 3) return 0.5f;
  if (c.lib(1, -1) == 1 || c.lib(1, 2) == 1) return 0.952f;
  if (c.oc(0, 1) >= 1 && c.o4(0, 1) >= 2 && c.oc(2, 0) >= 1 && c.o4(2, 0) >= 2) return 0.953f;
  float v = 0.5f;
  if (la >= 4) {
    if (c.hlib(0, 0) >= 6) v = 0.6f;
    else if (c.hlib(0, 0) == 5) v = 0.56f;
  } else {
    v = 0.4f;
  }
  if (lb >= 4) {
    if (c.hlib(2, 1) >= 6) v += 0.1f;
    else if (c.hlib(2, 1) == 5) v += 0.06f;
  } else {
    v -= 0.1f;
  }
  for (int l : {c.lib(1, -1), c.lib(1, 2)}) {
    if (l >= 5) v -= 0.07f;
    else if (l == 3) v += 0.06f;
    else if (l == 2) v += 0.15f;
  }
  auto side = [&](int a, int b) {
    if (c.oc(a, b) >= 1 && c.o4(a, b) >= 2) return 1.0f;
    const int d = c.o8(a, b) - c.e8(a, b);
    if (d >= 2) return 0.9f;
    if (d == 1) return v + 0.2f;
    if (d == 0) return v;
    return 0.5f;
  };
  const float s1 = side(0, 1), s2 = side(2, 0);
  return s1 < s2 ? s1 : s2;
}

// Only the flank (1,-1) enemy (E) and O4(0,1) >= 2: A's side point is covered.
float covered_flank(const LinkCells& c) {
  const int he = c.hlib(1, -1);
  float v;
  const bool atari_a = c.own(-1, 1) && c.lib(-1, 1) == 1;
  const bool atari_b = !atari_a && c.own(0, 2) && c.lib(0, 2) == 1;
  if (atari_a || atari_b) {
    v = he >= 5 ? 0.531f : he == 4 ? 0.583f : 0.634f;
  } else if (c.enemy(-1, 1) || c.enemy(0, 2)) {
    const int h = c.enemy(-1, 1) ? c.hlib(-1, 1) : c.hlib(0, 2);
    v = h <= 2 ? 0.9f : h == 3 ? 0.75f : 0.6f;
    if (he >= 5) v = pull(v, 0.2f);
  } else if (c.own(1, 2) && c.lib(1, 2) == 2 && c.o4(1, 1) == 2 && c.st(1, 2) >= 3 && c.lib(1, -1) >= 3) {
    v = wall_level(c.st(1, 2));
  } else {
    v = 0.95f;
  }
  const int hb = c.hlib(2, 1), ha = c.hlib(0, 0);
  if (hb >= 5) v = v + 0.35f * (1.0f - v);
  else if (hb == 3) v = 0.5f + 0.65f * (v - 0.5f);
  if (ha >= 5) v = v + 0.2f * (1.0f - v);
  else if (ha == 3) v = 0.5f + 0.8f * (v - 0.5f);
  return v;
}

// A cell of the window, by its offset.
struct Cell {
  int a, b;
};

// The cells of the graded row of one flank enemy: the force read, the side
// point beside it, the flank, and the end whose liberties close the row, with
// the cells that close it (its own strong stones, the board beyond, the enemy there).
struct FlankCells {
  Cell force, side, flank, end, own, beyond, enemy;
};

// The graded row of a flank enemy of 3 or more liberties, the side point not covered.
float graded_flank(const LinkCells& c, const FlankCells& k) {
  const float g = c.f(k.force.a, k.force.b) + 1.0f;
  float v = g * g * 0.125f + 0.5f;
  if (c.o8(k.side.a, k.side.b) >= 2 && c.e4(k.side.a, k.side.b) == 0) v = stretch(v, 0.3f);
  const int he = c.hlib(k.flank.a, k.flank.b);
  if (he >= 5) v = pull(v, 0.2f);
  else if (he == 3) v = stretch(v, 0.25f);
  const int sum = c.hlib(0, 0) + c.hlib(2, 1);
  if (sum >= 9) v = stretch(v, 0.5f);
  else if (sum == 8) v = stretch(v, 0.3f);
  else if (sum <= 6) v = pull(v, 0.3f);
  const int l = c.lib(k.end.a, k.end.b);
  if (v > 0.5f && l <= 4 && c.o8(k.own.a, k.own.b) == 0) {
    if (l <= 3) {
      v = 0.5f;
    } else if (c.on(k.beyond.a, k.beyond.b)) {
      if (c.e8(k.enemy.a, k.enemy.b) >= 2) v = 0.5f;
      else if (c.e8(k.enemy.a, k.enemy.b) == 1) v = (v + 0.5f) / 2.0f;
    }
  }
  return v;
}

// Only the flank (1,-1) enemy (E), the shape in the open.
float low_flank(const LinkCells& c) {
  const int le = c.lib(1, -1);
  if (le == 1) return 1.0f;
  if (le == 2) {
    float v = (c.f(0, 2) + 1.0f) * 0.1f + 0.8f;
    for (int h : {c.hlib(0, 0), c.hlib(2, 1)}) {
      if (h == 3) v = pull(v, 0.25f);
      else if (h >= 5) v = stretch(v, 0.2f);
    }
    return v;
  }
  if (c.o4(0, 1) >= 2) return covered_flank(c);
  return graded_flank(c, {{0, 2}, {0, 1}, {1, -1}, {0, 0}, {0, 2}, {0, 3}, {-1, 2}});
}

// Only the flank (1,2) enemy (E), the shape in the open.
float high_flank(const LinkCells& c) {
  const int le = c.lib(1, 2);
  if (le == 1) return 1.0f;
  if (le == 2) return hogu_adjust(c, (c.f(2, -1) + 1.0f) * 0.1f + 0.8f);
  if (c.o4(2, 0) >= 2) return covered_flank(from_b(c));
  return graded_flank(c, {{2, -1}, {2, 0}, {1, 2}, {2, 1}, {2, -1}, {0, -2}, {3, -1}});
}

// The cap that an own wall chain of 2 liberties on the flank (1,-1) puts on v.
float wall_cap(const LinkCells& c, float v) {
  if (!(c.own(1, -1) && c.lib(1, -1) == 2 && c.o4(1, 0) == 2 && c.st(1, -1) >= 3)) return v;
  const int n = c.st(1, -1);
  float u;
  if (c.e4(1, 1) == 0 && !(c.enemy(0, 2) && c.o4(1, 1) < 2)) {
    u = 1.0f;
  } else if (c.o4(1, 1) <= 1) {
    const float f = c.f(0, 2);
    u = f > 0.5 ? 0.9f : f <= 0 ? 0.5f : 0.5f + 0.8f * f;
    const float k = n == 3 ? 0.7f : n == 4 ? 0.5f : n == 5 ? 0.3f : n <= 7 ? 0.15f : 0.0f;
    u = u + k * (0.9f - u);
  } else {
    u = wall_level(n);
  }
  return v < u ? v : u;
}

// Neither flank enemy, the shape in the open.
float open_flanks(const LinkCells& c) {
  float pa = (c.f(0, 2) + 1.0f) * (c.f(0, 2) + 1.0f) * 0.25f;
  float pb = (c.f(2, -1) + 1.0f) * (c.f(2, -1) + 1.0f) * 0.25f;
  auto press = [&](int a, int b, float p) {
    if (!c.enemy(a, b)) return p;
    if (c.lib(a, b) >= 4) { p *= 0.75f; return p > 0.4f ? 0.4f : p; }
    if (c.lib(a, b) == 3) { p *= 0.85f; return p > 0.5f ? 0.5f : p; }
    return p;
  };
  pb = press(3, 0, pb);
  pa = press(-1, 1, pa);
  const float m = pa > pb ? pa : pb, n = pa > pb ? pb : pa;
  float v = 0.45f + 0.55f * (m + (1.0f - m) * n / 2.0f);
  v = wall_cap(c, v);
  v = wall_cap(from_b(c), v);
  return hogu_adjust(c, v);
}

// Both cutting points empty: the rows by the side points, the edges and the flanks.
float side_point_rows(const LinkCells& c) {
  const bool e1 = c.enemy(0, 1), e2 = c.enemy(2, 0);
  if (e1 && c.empty(2, 0)) return s1_enemy(c);
  if (e2 && c.empty(0, 1)) return s2_enemy(c);
  if (e1 && e2) return both_sides_enemy(c);
  if (!c.empty(0, 1) || !c.empty(2, 0)) return 0.0f;
  if (c.lib(0, 0) == 1 || c.lib(2, 1) == 1) return 0.5f;
  // The edge shapes; B's side near the edge is read as A's side from B (ours).
  if (c.off(1, 2)) return b_on_first_line(c);
  if (c.off(1, -1)) return b_on_first_line(from_b(c));
  if (c.off(1, -2)) return a_on_second_line(c);
  if (c.off(1, 3)) return a_on_second_line(from_b(c));
  if (c.off(1, -3)) return a_on_third_line(c);
  if (c.off(1, 4)) return a_on_third_line(from_b(c));
  const bool low = c.enemy(1, -1), high = c.enemy(1, 2);
  if (low && high) return both_flanks(c);
  if (high) return high_flank(c);
  if (low) return low_flank(c);
  return open_flanks(c);
}

// K1 enemy (E), K2 empty. The rows for lib(E) >= 3 beyond those given are
// ours: 0.3 when A or B has 2 liberties, and the graded value scaled by the
// hogu faces of A and B.
float k1_cut(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 1), le = c.lib(1, 0);
  if (c.enemy(0, 1)) {
    if (la == 1 || lb == 1) return le == 1 ? 0.3f : 0.0f;
    if (le == 1) return 0.63f;
    if (c.lib(0, 1) == 1) return 0.5f;
    if (le == 2 && c.lib(0, 1) == 2) return 0.35f;
    return 0.0f;
  }
  if (c.own(0, 1)) return 0.0f;
  if (la == 1 || lb == 1) return le == 1 ? 0.5f : le == 2 ? 0.3f : 0.0f;
  if (le == 1) return 0.7f;
  if (le == 2) return 0.5f;
  if (c.e4(0, 1) == 1 && c.o4(0, 1) == 2 && la >= 2 && lb >= 2) {
    const bool held = (c.own(0, 2) && c.lib(0, 2) >= (c.enemy(1, 2) ? 4 : 3)) ||
                      (c.own(-1, 1) && c.lib(-1, 1) > 2);
    if (!held) return 0.5f;
  }
  if (la == 2 || lb == 2) return 0.3f;
  if (c.o4(0, 1) >= 2 && c.e4(0, 1) == 0) return 0.5f;
  if (c.o4(1, 1) == 2 && c.e8(1, 1) == 1) return 0.6f;
  if (c.off(1, 2)) return 0.5f;
  float v = (c.f(-1, 2) + 1.0f) * (c.f(-1, 2) + 1.0f) * 0.125f;
  for (int h : {c.hlib(0, 0), c.hlib(2, 1)}) {
    if (h == 4) v *= 1.2f;
    else if (h >= 5) v *= 1.4f;
  }
  return v;
}

// K2 enemy (E), K1 empty.
float k2_cut(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 1), le = c.lib(1, 1);
  if (c.enemy(2, 0)) {
    const int l2 = c.lib(2, 0), h2 = c.hlib(2, 0);
    if (la == 1 || lb == 1) return le == 1 ? 0.3f : 0.0f;
    if (le == 1) {
      if (l2 > 2) return h2 >= 5 ? 0.5f : h2 == 4 ? 0.55f : 0.6f;
      return 0.67f;
    }
    if (l2 == 1) return 0.5f;
    if (le == 2 && l2 == 2) return 0.35f;
    return 0.0f;
  }
  return k1_cut(from_b(c));
}

// Whether the chain on (0,0) is solid enough for the trial stretch.
bool solid(const LinkCells& c) {
  const int l = c.lib(0, 0), h = c.hlib(0, 0), atari = c.at(0, 0);
  if (l < 3) return false;
  if (l > 4 || h > 4 || c.st(0, 0) == 1 || (atari > 0 && (l > 3 || h > 3))) return true;
  if (c.enemy(1, -1) && c.lib(1, -1) >= 3 && c.o8(0, 2) == 0 && c.f(-1, 2) < 0.1) return false;
  GoEngine& e = c.engine();
  const int n = count_dol_side_enemy_cross(e, c.dol(0, 0));
  if (l == 3 && h <= 3 && atari == 0) {
    // Its enemy neighbours: none, or a single one that is a lone stone or short of liberties.
    if (n == 0) return true;
    if (n > 1) return false;
    const int k = e.found_list[1];
    return e.dol_stones[k] == 1 || e.dol_face[k] < 3;
  }
  if (n == 0) return true;
  for (int i = 1; i <= n; ++i)
    if (e.dol_face[e.found_list[i]] >= 2) return true;
  return false;
}

// Upgrade (a): the K2 side closed by own stones around (0,2), (-1,1) or (2,2).
bool closed_k2(const LinkCells& c) {
  if (c.e8(1, 1) != 0 || c.lib(2, 1) < 4 || c.lib(0, 0) < 3) return false;
  if (c.own(0, 2) && !c.enemy(-1, 1)) return true;
  if (c.own(-1, 1) && c.lib(-1, 1) >= 2) return true;
  return (c.own(2, 2) || (c.o4(2, 2) >= 2 && c.e4(2, 2) == 0)) &&
         (c.own(0, 2) || (c.o4(0, 2) >= 1 && c.e4(0, 2) == 0));
}

// Upgrade (b): the K1 side closed by own stones around (2,-1), (3,0) or (0,-1).
bool closed_k1(const LinkCells& c) {
  if (c.e8(1, 0) != 0 || c.lib(2, 1) < 3 || c.lib(0, 0) < 4) return false;
  if (c.own(2, -1) && !c.enemy(3, 0)) return true;
  if (c.own(3, 0) && c.lib(3, 0) >= 2) return true;
  return (c.own(0, -1) || (c.o4(0, -1) >= 2 && c.e4(0, -1) == 0)) &&
         (c.own(2, -1) || (c.o4(2, -1) >= 1 && c.e4(2, -1) == 0));
}

}  // namespace

void knight_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  const LinkCells c(e, dol, w, row);
  if (!c.own(2, 1) || c.dol(2, 1) == dol) return;
  float v;
  const bool k1_empty = c.empty(1, 0), k2_empty = c.empty(1, 1);
  if (k1_empty && k2_empty) v = side_point_rows(c);
  else if (c.enemy(1, 0) && k2_empty) v = k1_cut(c);
  else if (c.enemy(1, 1) && k1_empty) v = k2_cut(c);
  else v = 0.0f;
  if (closed_k2(c) || closed_k1(c)) v = 1.0f;
  const int b = c.dol(2, 1);
  if (e.face_point_pass == 1 && (dol > e.real_dolnumber || b > e.real_dolnumber) && solid(c) &&
      solid(from_b(c))) {
    if (v > 1.0f) v = 1.0f;
    else if (v > 0.5f) v = 0.7f + 0.6f * (v - 0.5f);
    else v = 1.4f * v;
  } else if (v > 0.9f) {
    v = 0.9f;
  }
  c.raise(2, 1, v);
}

}  // namespace tavik
