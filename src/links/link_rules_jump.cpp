// The one-space jump from A (0,0) to B (2,0) over the middle point M = (1,0),
// with (1,-1) and (1,1) beside M and (0,±1), (2,±1) beside A and B: the tree
// for a middle point no strong enemy stone touches, and the tree for a
// contested one (a peep, a strong cutting stone, two strong enemy stones).
#include "links/link_window.h"

#include <initializer_list>

#include "board/points.h"
#include "board/queries.h"

namespace tavik {

namespace {

// The shape read from B's side: (a, b) -> (2 - a, b) exchanges A and B.
LinkCells from_b(const LinkCells& c) { return c.through(-1, 0, 2, 0, 1, 0); }
// The shape read across the line of the jump: (a, b) -> (a, -b).
LinkCells across(const LinkCells& c) { return c.through(1, 0, 0, 0, -1, 0); }

// Whether the cell lies on the first line of the board (false off the board).
bool first_line(const LinkCells& c, int a, int b) {
  if (!c.on(a, b)) return false;
  const int x = c.bx(a, b), y = c.by(a, b);
  return x == 1 || x == 19 || y == 1 || y == 19;
}

// Whether the chain on the cell lists the point (px, py) among its killing moves.
bool kills_at(const GoEngine& e, int d, int px, int py) {
  const DolRecord* r = e.dol_ptr(d);
  const int n = r->kill_count < kDolMoveCap ? r->kill_count : kDolMoveCap - 1;
  for (int i = 1; i <= n; ++i)
    if (r->kill_x[i] == px && r->kill_y[i] == py) return true;
  return false;
}

// How firmly the enemy chain on (a, b) blocks the point (pa, pb) beside the jump:
// 1.0 for one effective liberty, 0.6 for 2, 0.5 for 3, 0.0 for more.
float blocking_strength(const LinkCells& c, int a, int b, int pa, int pb) {
  int h = c.hlib(a, b);
  if (c.at(a, b) > 0) {
    GoEngine& e = c.engine();
    const int first = e.dol_dansu[c.dol(a, b)][1];
    if (kills_at(e, first, c.bx(pa, pb), c.by(pa, pb))) h += 2;
    else if (h >= 2) h += 1;
  }
  if (h <= 1) return 1.0f;
  if (h == 2) return 0.6f;
  if (h == 3) return 0.5f;
  return 0.0f;
}

// A side value adjusted by the liberties and the atari list of the chain on (a, b).
float liberty_adjust(const LinkCells& c, int a, int b, float s) {
  const int l = c.lib(a, b);
  float k = l >= 5 ? 0.2f : l == 4 ? 0.0f : -0.3f;
  if (c.at(a, b) > 0) k += 0.2f;
  if (k > 0.2f) k = 0.2f;
  return s <= 0.5f ? s * (1.0f + k) : s + (1.0f - s) * k;
}

// Resets the found set and tells whether side_dol_jump finds an enemy chain around the cell.
bool enemy_near(const LinkCells& c, int a, int b) {
  GoEngine& e = c.engine();
  e.found_count = 0;
  side_dol_jump(e, -c.own_colour(), c.bx(a, b), c.by(a, b));
  return e.found_count > 0;
}

// An own stone in atari on (1,-1) that the jump may save.
float rescue_rows(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0);
  if (c.off(1, 1)) return 0.75f;
  if (c.off(1, 2)) {
    if (la == 2 || lb == 2) return 0.5f;
    if (c.enemy(0, 1) && c.lib(0, 1) >= 3) return 0.6f;
    if (c.enemy(2, 1) && c.lib(2, 1) >= 3) return 0.6f;
    if (c.ec(0, 1) >= 1 || c.ec(2, 1) >= 1) return 0.75f;
    return 0.95f;
  }
  bool marker = false;
  auto side = [&](int a, int fa, int fb, int dol_a) {
    if (c.own(a, 1)) return 1.0f;
    if (c.lib(dol_a, 0) >= 3 && c.oc(a, 1) >= 1) return 1.0f;
    if (c.empty(a, 1)) {
      const float g = (c.f(fa, fb) + 1.0f) * 0.4f + 0.2f;
      const int l = c.lib(dol_a, 0);
      return l >= 5 ? g + 0.3f * (1.0f - g) : l == 4 ? g : 0.7f * g;
    }
    if (c.lib(a, 1) == 1) return 1.0f;
    if (la >= 3 && c.lib(a, 1) == 2) marker = true;
    return 0.0f;
  };
  const float sa = side(0, -1, 2, 0), sb = side(2, 3, 2, 2);
  const float big = sa > sb ? sa : sb, small = sa > sb ? sb : sa;
  float v;
  if (marker) v = 0.0f;
  else v = small < 0.1f ? 0.0f : (big + 1.0f) / 2.0f;
  const float t = 2.0f * (small - 0.5f);
  const float w = 0.75f + 0.25f * (t > 0.0f ? t : 0.0f) * big;
  return v < w ? v : w;
}

// Whether the side s qualifies for the capture of the stone on M.
bool capture_side(const LinkCells& c, int s) {
  if (!c.own(1, s) || c.enemy(0, s) || c.enemy(2, s)) return false;
  const int k = c.dol(1, s);
  return k == c.dol(0, 0) || k == c.dol(2, 0) || c.oc(0, s) == 2 || c.oc(2, s) == 2;
}

// An enemy stone in atari on M.
float capture_rows(const LinkCells& c) {
  const int s = !c.own(1, -1) || c.enemy(0, -1) || c.enemy(2, -1) ? 1 : -1;
  const bool qualifies = capture_side(c, s);
  if (!c.ko(1, 0)) return qualifies ? 1.0f : 0.5f;
  const bool clean = (c.own(1, -1) && !c.enemy(0, -1) && !c.enemy(2, -1)) ||
                     (c.own(1, 1) && !c.enemy(0, 1) && !c.enemy(2, 1));
  if (!clean) return 0.3f;
  return qualifies ? 0.75f : 0.5f;
}

// M empty with A, B and one more strong own stone around it, on (1,1).
float three_walls(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0);
  if (c.own(1, -1) && c.lib(1, -1) >= 2) return 0.5f;  // the third strong stone is on (1,-1)
  // The split on lib(1,1) < 2 is reached only with planes older than the board.
  if (c.lib(1, 1) < 2) {
    if (c.off(1, -1)) return 0.75f;
    if (c.off(1, -2)) return la >= 4 && lb >= 4 ? 0.95f : 0.75f;
    if (c.off(1, -3)) return la >= 3 && lb >= 3 ? 0.95f : 0.75f;
    if (la == 2 || lb == 2) return 0.55f;
    auto end = [&](int a, int h) {
      if (c.o4(a, -1) >= 2 && c.e4(a, -1) == 0) return 1.0f;
      return h >= 5 ? 0.9f : h == 4 ? 0.6f : 0.2f;
    };
    float v = 0.5f + 0.25f * (end(2, c.hlib(2, 0)) + end(0, c.hlib(0, 0)));
    if ((c.enemy(0, -1) && c.lib(0, -1) >= 4) || (c.enemy(2, -1) && c.lib(2, -1) >= 4)) v = 0.75f;
    else if ((c.enemy(0, -1) && c.lib(0, -1) == 3) || (c.enemy(2, -1) && c.lib(2, -1) == 3))
      v = 0.5f + 0.7f * (v - 0.5f);
    return v < 0.75f ? 0.75f : v;
  }
  if (c.own(1, -1) && c.lib(1, -1) == 1) return 0.5f;
  if (c.e4(1, -1) > 2) return c.e8(1, 0) < 3 ? 0.9f : 0.77f;
  if (c.empty(1, -1) && c.e4(1, -1) == 2 &&
      ((la == 2 && c.own(0, -1)) || (lb == 2 && c.own(2, -1))))
    return 0.5f;
  return 1.0f;
}

// The jump on the second line, the (1,1) side on the first line, A short of
// liberties (read from B for B short of liberties).
float second_line_short(const LinkCells& c) {
  if (c.enemy(0, -1) && c.lib(0, -1) == 1) return 1.0f;
  if (c.e4(1, -1) < 2 || (c.own(2, -1) && c.lib(2, -1) >= 4) || (c.own(1, -2) && c.lib(1, -2) >= 3)) {
    if (c.enemy(0, 1)) return 0.6f;
    if (c.own(2, 1)) return 1.0f;
    if (c.off(-1, 1)) return 0.5f;
    if (c.o4(-1, 1) >= 2) return 0.97f;
  } else if (c.own(2, 1)) {
    return 1.0f;
  }
  return c.o4(0, 1) < 2 ? 0.5f : 0.7f;
}

// The jump on the second line, the (1,1) side on the first line.
float second_line_jump(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0);
  if (la == 2 && lb == 2) return 0.5f;
  if (la == 2) return second_line_short(c);
  if (lb == 2) return second_line_short(from_b(c));
  auto pinch = [&](int a1, int b1, int a2, int b2, int& h) {
    if (!(c.enemy(a1, b1) && c.enemy(a2, b2) && c.hlib(a1, b1) >= 3 && c.hlib(a2, b2) >= 3)) return false;
    h = c.hlib(a1, b1) + c.hlib(a2, b2);
    return true;
  };
  int h = 0;
  if (pinch(0, 1, 2, -1, h) || pinch(0, -1, 2, 1, h))
    return h >= 9 ? 0.55f : h == 8 ? 0.62f : h == 7 ? 0.7f : 0.8f;
  return 0.98f;
}

// The value of A's side of an open jump; sets *outright when it decides the whole jump.
float side_value(const LinkCells& c, bool b_side, bool* outright) {
  const int la = c.lib(0, 0);
  if (c.o4(0, 1) >= 2) {
    if (c.e4(0, 1) == 0 || c.own(0, 1)) {
      *outright = true;
      return 1.0f;
    }
    const int xa = c.enemy(-1, 1) ? -1 : 0, xb = c.enemy(-1, 1) ? 1 : 2;
    if (c.lib(xa, xb) <= 2) return 1.0f;
    const int h = c.hlib(xa, xb);
    return h < 4 ? 0.6f : h == 4 ? 0.5f : 0.0f;
  }
  if (c.e4(0, 2) == 0 && !c.enemy(-1, 1) && c.o4(-1, 1) >= 2) return 1.0f;
  if (c.enemy(-1, 1) || c.enemy(0, 2)) {
    const bool top = c.enemy(0, 2) && (!c.enemy(-1, 1) || c.hlib(0, 2) >= c.hlib(-1, 1));
    return top ? blocking_strength(c, 0, 2, 0, 1) : blocking_strength(c, -1, 1, 0, 1);
  }
  if ((c.e8(-2, 1) == 0 && c.e8(-1, 2) == 0 && c.o8(-2, 1) >= 2 && c.o4(-2, 3) >= 1) ||
      (c.o8(-1, 1) >= 3 && c.e4(0, 2) <= 1 && la >= 4 && !enemy_near(c, -1, 1) && c.o4(-1, 1) >= 1) ||
      (c.o8(0, 2) >= 2 && c.e4(-1, 1) <= 1 && la >= 4 && !enemy_near(c, 0, 2) && c.o4(0, 2) >= 1)) {
    *outright = true;
    return 0.83f;
  }
  float g = c.f(-1, 1) > c.f(0, 2) ? c.f(-1, 1) : c.f(0, 2);
  if (c.e8(1, 0) == 0) g += 0.1f;
  if (c.e8(-1, 1) == 0) g += 0.2f;
  if (b_side ? first_line(c, -2, 0) : c.off(-3, 0)) g += 0.25f;
  if (g > 1.0f) g = 1.0f;
  if (c.enemy(-1, 2)) return 0.5f;
  if (la < 4) return (0.7f * g + 1.0f) / 2.0f;
  if (c.engine().move_number < 51) return 0.4f * g + 0.6f;
  return (g + 1.0f) / 2.0f;
}

// An enemy chain E on (0,1) beside A, (2,1) not enemy.
float enemy_side(const LinkCells& c) {
  const int le = c.lib(0, 1);
  if (le == 1) return 1.0f;
  if (c.ec(1, 1) >= 1) return 0.5f;
  if (c.ec(2, 1) >= 1) {
    if (le < 3 || c.status(0, 1) < 3) return 1.0f;
    if (c.hlib(0, 1) >= 4 || c.e8(-1, 2) > 1 || c.lib(0, 0) < 4) return 0.5f;
    return c.o8(-1, 2) < 1 ? 0.65f : 0.85f;
  }
  if (le > 2) return 0.5f;
  return c.e8(2, 1) < c.o8(2, 1) || c.hlib(2, 0) > 4 ? 0.85f : 0.6f;
}

// The open jump, at least three lines from the edge on the (1,1) side.
float open_jump(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0);
  if (c.own(0, 1) && c.own(2, 1)) return 1.0f;
  if (la == 2 && lb == 2) return 0.5f;
  if ((c.enemy(2, 1) && c.lib(2, 1) == 1) || (c.enemy(0, 1) && c.lib(0, 1) == 1)) return 1.0f;
  if (la == 2 || lb == 2) return 0.5f;
  if (c.off(-1, 0) || c.off(3, 0)) return 1.0f;
  const bool ea = c.enemy(0, 1), eb = c.enemy(2, 1);
  if (ea && eb) return 0.5f;
  if (ea) return enemy_side(c);
  if (eb) return enemy_side(from_b(c));
  bool outright = false;
  const float sa = side_value(c, false, &outright);
  if (outright) return sa;
  const float sb = side_value(from_b(c), true, &outright);
  if (outright) return sb;
  const float va = liberty_adjust(c, 0, 0, sa), vb = liberty_adjust(c, 2, 0, sb);
  return va > vb ? va : vb;
}

// Third line, O8(1,-1) rows: A short of liberties, an enemy on (0,1), (0,-1) empty.
float third_line_open_behind(const LinkCells& c) {
  const int lb = c.lib(2, 0), o8 = c.o8(1, -1), e8 = c.e8(1, -1);
  const bool b_enemy2 = c.enemy(2, 1) && c.lib(2, 1) >= 2;
  const bool b_firm = c.own(2, 1) || c.o4(2, 1) >= 2;
  const bool back_enemy = c.enemy(-1, -1) && c.lib(-1, -1) >= 2;
  if (o8 >= 4) {
    if (e8 == 0) return c.hlib(2, 0) >= 4 ? 1.0f : 0.75f;
    if (c.enemy(2, -1)) {
      const int diff = lb - c.lib(2, -1);
      if (lb >= 6 || diff >= 2) return 0.95f;
      return diff == 1 ? 0.75f : 0.55f;
    }
    return lb >= 4 ? 0.95f : 0.55f;
  }
  if (o8 == 3) {
    if (c.off(-2, 0)) return 0.55f;
    if (e8 == 0) return b_enemy2 ? 0.58f : 0.92f;
    if (e8 == 1) {
      if (b_enemy2) return 0.52f;
      if (b_firm) return c.enemy(2, -2) ? 0.9f : 0.75f;
      return c.enemy(2, -2) ? 0.8f : 0.63f;
    }
    return 0.5f;
  }
  if (o8 == 2) {
    if (e8 > 0) {
      if (b_enemy2) return 0.5f;
      if (b_firm) {
        if (back_enemy) return 0.5f;
        if (c.enemy(0, -2) && c.lib(0, -2) >= 3) return 0.5f;
        return c.hlib(2, 0) < 5 ? 0.64f : 0.9f;
      }
      if (back_enemy || (c.enemy(0, -2) && (c.lib(0, -2) >= 3 || c.enemy(2, -1))) || c.enemy(2, -1))
        return 0.5f;
      return lb < 5 ? 0.57f : 0.8f;
    }
    if (b_enemy2) return 0.52f;
    if (b_firm) return back_enemy ? 0.55f : 0.95f;
    if (back_enemy) return 0.5f;
    return 0.8f;
  }
  return 0.0f;
}

// Third line, wall rows: A short of liberties, an enemy on (0,1), an own stone on (0,-1).
float third_line_wall(const LinkCells& c) {
  const int lb = c.lib(2, 0);
  const bool a_atari = c.at(0, 0) > 0;
  if (c.enemy(1, -2) && c.lib(1, -2) >= 2) {
    if (!a_atari) return 0.5f;
    if (c.own(2, 1) || c.o4(2, 1) >= 2) return 1.0f;
    if (c.enemy(2, 1) && c.lib(2, 1) >= 2) return 0.55f;
    if (lb >= 5) return 0.951f;
    if (lb == 4) return c.lib(1, -2) < 4 ? 0.852f : 0.631f;
    return 0.551f;
  }
  const bool pusher = c.enemy(2, -1) && c.lib(2, -1) >= 2;
  if (pusher && c.own(1, -2) && c.lib(1, -2) >= 3) {
    if (c.own(2, 1)) return 1.0f;
    if (c.enemy(2, 1) && c.lib(2, 1) >= 2) return 0.603f;
    if (c.lib(2, -1) < 4) return 0.964f;
    if ((!a_atari && c.lib(1, -2) < 4) || lb < 3) return 0.625f;
    return 0.974f;
  }
  if (!pusher) return c.e4(1, 1) >= 3 ? 0.7f : 1.0f;
  if (!a_atari) return 0.5f;
  if (c.o4(2, 1) >= 2 || lb >= 5) return 1.0f;
  return 0.559f;
}

// Third line, A short of liberties (read from B for B short of liberties).
float third_line_short(const LinkCells& c) {
  const int lb = c.lib(2, 0);
  if (c.enemy(0, -1) && c.lib(0, -1) == 1) return 1.0f;
  if (c.own(0, 1)) {
    if (!c.enemy(2, 1)) return 1.0f;
    return c.lib(2, 1) < 2 ? 1.0f : 0.5f;
  }
  if (c.empty(0, 1)) {
    if (lb < 4) return 0.5f;
    if (c.enemy(0, -1) && !c.enemy(0, -2) && c.lib(0, -1) <= 2 &&
        (c.e4(1, -1) < 2 || (c.e4(1, -1) == 2 && c.o4(1, -1) >= 1))) {
      if (c.off(-1, 0)) return 0.5f;
      if (c.enemy(-1, 1)) return 0.5f;
      if (c.enemy(2, 1) && c.lib(2, 1) >= 4) return 0.55f;
      if (c.enemy(2, 1) && c.lib(2, 1) == 3) return c.own(-1, 1) && c.lib(-1, 1) >= 3 ? 0.83f : 0.0f;
      return 0.987f;
    }
    return 0.52f;
  }
  if (c.lib(0, 1) == 1) return 1.0f;
  if (c.lib(0, 1) >= 3 || c.at(0, 1) > 0) return 0.55f;
  if (c.enemy(0, -1)) return 0.5f;
  if (c.empty(0, -1)) return third_line_open_behind(c);
  return third_line_wall(c);
}

// Whether B's end of a third-line jump holds (read from B's side for A's end).
bool third_line_end_holds(const LinkCells& c) {
  const int lb = c.lib(2, 0);
  if (lb < 4)
    return c.own(2, 1) || c.o4(2, 1) >= 2 || (c.own(3, 0) && c.e4(3, 1) == 0) ||
           (c.own(4, 1) && c.lib(4, 1) >= 4 && c.e8(3, 1) == 0);
  return c.e4(3, 1) < 2 && !(c.enemy(3, 1) && c.lib(3, 1) >= 3);
}

// Third line, an enemy chain E on (0,1) and none on (2,1), neither end short.
float third_line_enemy_beside(const LinkCells& c) {
  const int le = c.lib(0, 1);
  float v;
  const bool press = c.e4(-1, 1) >= 3;
  const bool b_firm = c.o4(2, 1) >= 2 || (c.own(2, 1) && c.lib(2, 0) >= 3);
  if (le <= 2) return 1.0f;
  if (le == 3 && press) v = 0.5f;
  else if (le == 3 && b_firm) v = 1.0f;
  else if (le >= 4 && (press || b_firm)) v = 0.5f;
  else if (c.own(-1, 0)) v = c.hlib(0, 0) >= 5 ? 0.9f : c.hlib(0, 0) == 4 ? 0.74f : 0.6f;
  else v = 0.5f;
  if (c.lib(2, 0) >= 4) v = stretch(v, 0.2f);
  return v;
}

// The jump on the third line, the (1,1) side on the second line.
float third_line_jump(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0);
  if (c.own(0, 1) && c.own(2, 1)) return 1.0f;
  if (la == 2 && lb == 2) return 0.5f;
  if (la == 2) return third_line_short(c);
  if (lb == 2) return third_line_short(from_b(c));
  if (c.off(-1, 0) || c.off(3, 0)) return 1.0f;
  const bool ea = c.enemy(0, 1), eb = c.enemy(2, 1);
  if (!ea && !eb) {
    if (third_line_end_holds(c) || third_line_end_holds(from_b(c))) return 1.0f;
    return 0.6f;
  }
  if (ea && eb) return 0.55f;
  if (ea) return third_line_enemy_beside(c);
  return third_line_enemy_beside(from_b(c));
}

// The one-space jump with no strong enemy stone at M.
float free_jump(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0);
  if (la == 1 || lb == 1) {
    if (c.enemy(1, 0) && c.lib(1, 0) == 1) {
      for (int s : {-1, 1})
        if (c.empty(1, s) && c.e4(1, s) == 2 && ((la == 1 && c.own(0, s)) || (lb == 1 && c.own(2, s))))
          return 0.0f;
    }
    return 0.5f;
  }
  if (c.empty(1, 0) && c.own(1, -1) && c.st(1, -1) == 1 && c.lib(1, -1) == 1) return rescue_rows(c);
  if (c.enemy(1, 0)) return capture_rows(c);
  const int walls = c.o4(1, 0);
  if (walls >= 4) {
    const int l1 = c.lib(1, -1), l2 = c.lib(1, 1);
    if (l1 >= 2 && l2 >= 2) return 1.0f;
    if (l1 == 1 && l2 == 1) return 0.5f;
    return c.e8(1, 0) < 3 ? 0.95f : 0.75f;
  }
  if (walls == 3) return three_walls(c);
  if (c.off(1, 1)) return 1.0f;
  if (c.off(1, 2)) return second_line_jump(c);
  if (c.off(1, 3)) return third_line_jump(c);
  return open_jump(c);
}

// ---- the contested middle point ----

// The general end adjustments of the peep rows, by the hogu faces of A and B and the liberties of P.
float peep_adjust(const LinkCells& c, float v) {
  for (int h : {c.hlib(0, 0), c.hlib(2, 0)}) {
    if (h >= 6) v += 0.35f * (1.0f - v);
    else if (h == 5) v += 0.25f * (1.0f - v);
    else if (h <= 3) v -= v <= 0.8f ? 0.25f * (v - 0.5f) : 0.075f;
  }
  const int lp = c.lib(1, -1);
  if (lp <= 3) v += 0.3f * (1.0f - v);
  else if (lp >= 5) v -= v > 0.8f ? 0.06f : 0.2f * (v - 0.5f);
  return v;
}

// The end adjustments of the peep rows with an enemy stone beside the peep, on (0,-1) or (2,-1).
float peep_adjust_beside(const LinkCells& c, float v) {
  const bool near_a = c.enemy(0, -1);
  const int ends[2] = {near_a ? c.hlib(0, 0) : c.hlib(2, 0), near_a ? c.hlib(2, 0) : c.hlib(0, 0)};
  for (int h : ends) {
    if (h >= 5) v += 0.2f * (1.0f - v);
    else if (h <= 3) v -= 0.35f * (v - 0.5f);
  }
  const int lp = c.lib(1, -1);
  if (lp >= 5) v -= 0.25f * (v - 0.5f);
  else if (lp <= 3) v += 0.25f * (1.0f - v);
  return v;
}

// The peep on (1,-1) against a jump on the second line, the (1,1) side on the first line.
float peep_second_line(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0);
  const int ha = c.hlib(0, 0), hb = c.hlib(2, 0), hp = c.hlib(1, -1);
  if (la == 2 || lb == 2) return 0.5f;
  if (c.enemy(1, 1)) {
    if (c.oc(0, -1) >= 1 && c.oc(2, -1) >= 1) return 0.95f;
    if (c.lib(1, 1) == 2) {
      if (c.e4(1, -1) >= 2 && c.o4(1, -1) == 0) return 0.75f;
      const bool firm = (c.enemy(0, -1) && c.hlib(0, -1) >= 4 && c.lib(0, -1) == 3) ||
                        (c.enemy(2, -1) && c.hlib(2, -1) >= 4 && c.lib(2, -1) == 3);
      if (firm) return la < 4 || lb < 4 ? 0.75f : 0.85f;
      return 0.95f;
    }
    // The hogu faces of A, B, P and of the enemy on (1,1).
    if (ha >= 4 && hb >= 4 && hp >= 4 && c.hlib(1, 1) >= 4) return 0.5f;
    if (ha < 4 || hb < 4) return 0.65f;
    return 0.75f;
  }
  // E8(1,-1) counts the peeping stone itself; without it only on planes older than the board.
  if (c.e8(1, -1) == 0) {
    const bool ends = ha >= 4 && hb >= 4;
    if (hp >= 5) return ends ? 0.65f : 0.6f;
    if (hp == 4) return ends ? 0.75f : 0.7f;
    return ends ? 0.85f : 0.8f;
  }
  if (ha >= 4 && hb >= 4 && hp >= 4) {
    float g = c.f(-1, -2) > c.f(3, -2) ? c.f(-1, -2) : c.f(3, -2);
    if (g < 0.0f) g = 0.0f;
    const float v = 0.65f + 0.35f * g;
    return hp > 4 ? (v + 1.0f) / 2.0f : v;
  }
  float v = 1.0f;
  for (int h : {ha, hb}) {
    if (h == 4) v -= 0.05f;
    else if (h <= 3) v -= 0.15f;
  }
  if (hp == 4) v -= 0.15f;
  else if (hp >= 5) v -= 0.25f;
  if (c.own(0, -1)) v += 0.075f;
  if (c.own(2, -1)) v += 0.075f;
  return v;
}

// The peep on (1,-1) against a jump on the third line or in the open. These
// rows are ours, on the inputs and levels the shape is judged by: own stones
// beside the far side, enemy chains there and beside the peep, the hogu faces.
float peep_open(const LinkCells& c, bool* beside) {
  const bool oa = c.own(0, 1), ob = c.own(2, 1), ea = c.enemy(0, 1), eb = c.enemy(2, 1);
  if (oa && ob) return 1.0f;
  if ((oa && !eb) || (ob && !ea)) return 0.95f;
  if (ea && eb) return 0.5f;
  if (ea || eb) {
    const int za = ea ? 0 : 2;
    if (c.lib(za, 1) <= 2) return 0.92f;
    return c.hlib(za, 1) == 3 ? 0.73f : 0.55f;
  }
  if (c.enemy(-1, 1) || c.enemy(3, 1)) return 0.6f;
  if (c.enemy(0, -1) || c.enemy(2, -1)) {
    *beside = true;
    return 0.65f;
  }
  const int ha = c.hlib(0, 0), hb = c.hlib(2, 0), hp = c.hlib(1, -1);
  const int h = ha < hb ? ha : hb;
  if (h >= 5) return 0.9f;
  if (h == 4) return hp <= 3 ? 0.85f : 0.8f;
  return hp <= 3 ? 0.75f : 0.7f;
}

// A peep: one strong enemy stone on (1,-1), M empty.
float peep_rows(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0);
  const int walls = c.o4(1, 0);
  if (walls == 3) {
    if (!(c.own(1, 1) && !c.enemy(0, 1) && !c.enemy(2, 1) && la >= 2 && lb >= 2)) return 0.5f;
    if (c.own(0, 1) || c.own(2, 1) || (c.oc(0, 1) >= 2 && la >= 3) || (c.oc(2, 1) >= 2 && lb >= 3))
      return 1.0f;
    auto term = [&](int a, int fa, int beyond, int libs) {
      float t = c.on(fa, 2) ? c.f(fa, 2) : c.f(a, 1);
      if (c.e4(a, 1) >= 1) t = 0.0f;
      if (libs >= 5) t += 0.2f;
      else if (libs == 4 && c.off(beyond, 1)) t -= 0.3f;
      return t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
    };
    const float tb = term(2, 3, 4, lb), ta = term(0, -1, -2, la);
    return ((ta > tb ? ta : tb) + 1.0f) / 2.0f;
  }
  if (walls != 2) return 1.0f;
  if (c.off(1, 1)) {
    float v;
    if (c.lib(1, -1) < 3) v = 1.0f;
    else if (c.hlib(1, -1) > 3 || c.hlib(0, 0) < 4) v = 0.5f;
    else v = 0.75f;
    return peep_adjust(c, v);
  }
  if (c.off(1, 2)) return peep_adjust(c, peep_second_line(c));
  bool beside = false;
  const float v = peep_open(c, &beside);
  return beside ? peep_adjust_beside(c, v) : peep_adjust(c, v);
}

// A strong enemy cutting stone on M, nothing else strong at M.
float strong_cut(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0);
  if (c.off(1, -1) || la < 2 || lb < 2) return 0.0f;
  if (c.on(1, -2) && c.on(1, -3)) {
    if (c.ec(1, -1) == 2) return 0.0f;
    auto pressed = [&](const LinkCells& v) {
      // an enemy chain on (0,-1) beside A
      if ((v.enemy(2, -1) && v.lib(2, -1) >= 3) || v.lib(0, -1) >= 3) return 0.0f;
      if (v.lib(0, -1) != 2 || v.oc(2, -1) >= 1) return 0.5f;
      if (v.lib(2, 0) < 3 || v.o8(2, -1) < 3 || v.e8(2, -1) > 1) return 0.3f;
      return 0.4f;
    };
    if (c.enemy(0, -1)) return pressed(c);
    if (c.enemy(2, -1)) return pressed(from_b(c));
    if (c.oc(0, -1) >= 1 || c.oc(2, -1) >= 1) return 0.5f;
    if ((la >= 3 && c.o8(0, -1) >= 3 && c.e8(0, -1) < 2) || (lb >= 3 && c.o8(2, -1) >= 3 && c.e8(2, -1) <= 1))
      return 0.4f;
    return 0.25f;
  }
  if (c.off(1, -3)) {
    if (c.e8(1, -1) >= 3) return 0.0f;
    auto blocks = [&](int a, int other, int outer) {
      if (!(c.enemy(a, -1) && c.lib(a, -1) >= 3)) return false;
      return !(c.lib(a, -1) == 3 && c.oc(other, -1) >= 1 && c.e4(outer, -1) <= 2 && c.at(a, -1) == 0);
    };
    if (blocks(0, 2, -1) || blocks(2, 0, 3)) return 0.0f;
    if (!c.enemy(0, -1) && !c.enemy(2, -1)) {
      if (c.e8(1, 1) == 1 && c.e8(0, -1) == 1 && c.e8(2, -1) == 0 && (c.oc(0, 1) >= 1 || c.oc(2, 1) >= 1))
        return 1.0f;
      const bool far_b = c.ec(3, -1) >= 1 || lb < 3;
      if ((c.ec(-1, -1) >= 1 && far_b) || (c.ec(-1, -1) == 0 && la <= 2 && far_b)) return 0.0f;
    }
    return 0.5f;
  }
  // (1,-2) off: M on the second line from that edge.
  if (c.e8(1, -1) >= 2) return 0.0f;
  const bool held = (c.enemy(3, -1) && c.lib(3, -1) >= 3) || (c.enemy(-1, -1) && c.lib(-1, -1) >= 3);
  if (c.lib(1, 0) < 3 || !held) return 0.5f;
  return 0.0f;
}

// The jump with at least one strong enemy stone on or next to M.
float contested_jump(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(2, 0), em = c.e4(1, 0);
  if (em == 1 && c.empty(1, 0)) {
    if (la == 1 || lb == 1) return 0.5f;
    if (c.enemy(1, -1) && c.lib(1, -1) == 1) return c.lib(1, 1) < 3 ? 1.0f : 0.5f;
    if (c.enemy(1, 1) && c.lib(1, 1) == 1) return !c.enemy(1, -1) || c.lib(1, -1) < 3 ? 1.0f : 0.5f;
    // The peeping stone stands on (1,1): read the shape across the jump.
    if (!c.enemy(1, -1)) return peep_rows(across(c));
    return peep_rows(c);
  }
  if (em == 1) return strong_cut(c);
  if (em > 2) return 0.0f;
  if (c.empty(1, 0)) return 0.5f;
  if (c.e4(1, -1) >= 2 || !c.empty(1, -1) || c.on(1, -3)) return 0.0f;
  const bool backed = (!c.empty(-1, 0) && c.on(-1, 0) && c.lib(-1, 0) >= 3 && c.e4(-1, -1) >= 2) ||
                      (!c.empty(3, 0) && c.on(3, 0) && c.lib(3, 0) >= 3 && c.e4(3, -1) >= 2);
  if (!backed) return 0.5f;
  const int lm = c.lib(1, 0);
  return lm >= 4 ? 0.0f : lm == 3 ? 0.3f : 0.5f;
}

// Whether the lone stone at (0,0) has this jump as its only own contact and may stretch it.
bool lone_stretch(const LinkCells& c) {
  if (c.st(0, 0) != 1) return false;
  GoEngine& e = c.engine();
  e.found_count = 0;
  side_dol_jump2_diag(e, c.own_colour(), c.bx(0, 0), c.by(0, 0));
  if (e.found_count != 2) return false;
  if (c.e8(1, 0) == 0) return true;
  if ((c.enemy(0, -1) || c.enemy(2, -1)) && !c.enemy(0, 2) && !c.enemy(1, 2))
    return !(c.o8(0, 3) < c.e8(0, 3));
  if ((c.enemy(0, 1) || c.enemy(2, 1)) && !c.enemy(0, -2) && !c.enemy(1, -2))
    return !(c.o8(0, -3) < c.e8(0, -3));
  return false;
}

}  // namespace

void one_jump_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  const LinkCells c(e, dol, w, row);
  if (!c.own(2, 0) || c.dol(2, 0) == dol) return;
  float v = c.e4(1, 0) >= 1 ? contested_jump(c) : free_jump(c);
  if (v < 0.81f && c.e4(1, 0) == 0 && c.e8(1, 0) <= 1 && (lone_stretch(c) || lone_stretch(from_b(c))))
    v = v < 0.5f ? 1.4f * v : 0.7f + 0.6f * (v - 0.5f);
  if (v > 0.95f) v = 0.95f;
  if (c.empty(1, 0) && v < 0.5f) v = 0.5f;
  c.raise(2, 0, v);
}

}  // namespace tavik
