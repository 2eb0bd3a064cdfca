// Links from A (0,0) to partners further away: the two-space jump to (3,0),
// the large knight's move to (3,1), the three-space jump to (4,0) and the
// wide knight's move to (4,1).
#include "links/link_window.h"

#include <initializer_list>

#include "board/points.h"
#include "board/queries.h"

namespace tavik {

namespace {

// v above 0.5 moves k of the way to 1.0; smaller v is multiplied by 1 + k.
float raise_toward_one(float v, float k) { return v > 0.5f ? v + k * (1.0f - v) : v * (1.0f + k); }

// ---- the two-space jump ----

// The two-space jump read from B's side: (a, b) -> (3 - a, b).
LinkCells two_from_b(const LinkCells& c) { return c.through(-1, 0, 3, 0, 1, 0); }

// The clear two-space jump on the second line.
float two_jump_second_line(const LinkCells& c) {
  const bool clear = c.ec(1, -1) == 0 && c.ec(2, -1) == 0 && c.e4(1, -1) == 0 && c.e4(2, -1) == 0;
  if (clear) {
    if (c.hlib(0, 0) >= 4 && c.hlib(3, 0) >= 4) return 0.95f;
    if (c.o8(1, 0) >= 2 || c.o8(2, 0) >= 2) return 0.95f;
    return 0.7f;
  }
  // A strong enemy stone next to the first-line points: whether an own chain
  // on (1,-1) or (2,-1), or A or B, closes the gap (4+ liberties with 5 hogu
  // faces, or 4 liberties with an own strong stone next to the cell beside it).
  auto closes = [&](int a, int b, int ba, int bb) {
    if (!c.own(a, b)) return false;
    const int l = c.lib(a, b);
    return (l >= 4 && c.hlib(a, b) >= 5) || (l == 4 && c.o8(ba, bb) >= 1);
  };
  if (closes(1, -1, 0, -1) || closes(2, -1, 3, -1) || closes(0, 0, 0, -1) || closes(3, 0, 3, -1)) return 0.9f;
  if (c.own(1, -1) || c.own(2, -1)) return 0.6f;
  return 0.5f;
}

// The adjustment of the open two-space jump for A with 3 liberties.
float two_jump_short_end(const LinkCells& c, float v) {
  if (c.lib(0, 0) != 3) return v;
  if (!c.enemy(0, -1)) return c.enemy(0, 1) ? v / 2.0f : v;
  const int ly = c.lib(0, -1);
  float k = ly >= 5 ? -0.4f : ly == 4 ? -0.3f : ly == 3 ? -0.15f : c.own(1, -1) ? 0.0f : 0.4f;
  if (c.at(0, -1) > 0) k -= 0.15f;
  if (c.on(0, 2) && c.o8(1, 1) == 1) {
    if (k < 0.0f) k *= 1.6f;
    if (c.e8(1, 1) >= 2) v -= 0.12f;
    else if (c.e8(1, 1) == 1) v -= 0.06f;
  }
  if (v > 0.5f) v = v + k * (1.0f - v);
  if (c.off(0, 2)) {
    if (v > 0.5f && c.e4(1, -1) >= 2 && c.o4(1, -1) == 0) {
      v = 0.5f;
    } else if (c.on(0, 1) && !(c.hlib(0, 0) != 3 && c.o4(-1, 0) >= 3 && c.e4(-1, 0) == 0) &&
               c.o4(1, 0) == 1 && v > 0.5f) {
      v = ly < 3 ? (v + 0.5f) / 2.0f : 0.5f;
    }
  }
  return v;
}

// The enemy stones beside A of the open two-space jump.
float two_jump_beside(const LinkCells& c, float v) {
  const bool up = c.enemy(0, 1), down = c.enemy(0, -1);
  if (up && down) return v > 0.5f ? 0.5f : v;
  if (down) return c.lib(0, -1) >= 3 && v > 0.5f ? 0.0f : v;
  if (!up || c.lib(0, 1) < 3 || v <= 0.5f) return v;
  const bool thin = c.lib(0, 1) == 3 && c.hlib(0, 1) <= 3;
  if (c.e4(2, -1) == 0) {
    const int n = c.o8(1, 0) - c.e8(2, -1);
    float w = 1.0f - c.f(2, -1);
    if (c.lib(0, 1) == 3 && c.hlib(0, 1) < 4) w /= 2.0f;
    if (n >= 4) return v;
    if (n >= 1) {
      w *= n == 3 ? 0.15f : n == 2 ? 0.35f : 0.55f;
      return 0.5f + (1.0f - w) * (v - 0.5f);
    }
    return thin ? v : 0.5f;
  }
  return thin ? 0.5f + 0.75f * (v - 0.5f) : (v + 0.5f) / 2.0f;
}

// The clear two-space jump in the open.
float two_jump_open(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(3, 0);
  float v = (c.f(2, 0) + 1.0f) * (c.f(1, 0) + 1.0f) * 0.125f + 0.5f;
  if (la >= 4 && lb >= 4) {
    if (c.own(0, 1) && c.e8(1, 0) == 0 && c.e8(1, 1) == 0 && c.e8(2, 0) == 0) return 0.86f;
    if (c.own(3, 1) && c.e8(2, 0) == 0 && c.e8(2, 1) == 0 && c.e8(1, 0) == 0) return 0.86f;
  }
  if (c.o4(1, 0) >= 2 || c.o4(2, 0) >= 2) v = raise_toward_one(v, 0.6f);
  if (la >= 5) v = raise_toward_one(v, 0.2f);
  if (lb >= 5) v = raise_toward_one(v, 0.2f);
  v = two_jump_short_end(c, v);
  v = two_jump_short_end(two_from_b(c), v);
  for (int a : {1, 2})
    for (int b : {1, -1}) {
      if (!c.own(a, b)) continue;
      if (c.lib(a, b) == 1 || (c.lib(a, b) == 2 && !c.own(a, -b))) v = v > 0.5f ? 0.5f : v;
    }
  if (la >= 4 && lb >= 4) {
    GoEngine& e = c.engine();
    auto quiet = [&](int a, int b) {
      e.found_count = 0;
      side_dol_jump(e, -c.own_colour(), c.bx(a, b), c.by(a, b));
      return e.found_count == 0;
    };
    if (c.e8(1, 0) == 0 && c.e8(2, 0) == 0 && (c.own(0, -1) || c.own(0, 1)) && v < 0.81f) {
      if ((c.f(2, 1) > 0.3 && quiet(2, 1)) || (c.f(2, -1) > 0.3 && quiet(2, -1))) v = 0.81f;
    }
    if (c.e8(1, 0) == 0 && c.e8(2, 1) == 0 && c.o4(3, 1) >= 2) {
      const float floor = c.off(1, 3) ? 0.9f : c.on(1, 4) ? 0.7f : 0.78f;
      if (v < floor) v = floor;
    }
  }
  v = two_jump_beside(c, v);
  return two_jump_beside(two_from_b(c), v);
}

// The clear two-space jump on the third line.
float two_jump_third_line(const LinkCells& c) {
  if (c.o4(1, 0) >= 2 || c.o4(2, 0) >= 2) return 0.9f;
  if (c.enemy(0, 1) || c.enemy(3, 1)) return 0.65f;
  if ((c.enemy(-1, 1) || c.e4(-1, 1) >= 2) && c.e8(1, -1) >= c.o8(1, -1)) return 0.65f;
  if ((c.enemy(4, 1) || c.e4(4, 1) >= 2) && c.e8(2, -1) >= c.o8(2, -1)) return 0.65f;
  if (c.lib(0, 0) >= 4 && c.lib(3, 0) >= 4) return 0.9f;
  const int a = c.lib(0, 0) == 3 ? 0 : 3;
  return c.own(a, 1) || c.oc(a, 1) >= 2 ? 0.85f : 0.65f;
}

// ---- the large knight's move ----

// B on the second line, the four gap points empty.
float large_knight_second_line(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(3, 1);
  const float g = c.f(1, -1) + 1.0f;
  const bool e01 = c.enemy(0, 1), e30 = c.enemy(3, 0);
  if (e01 && e30) return c.lib(0, 1) == 2 && lb >= 4 ? g * g * 0.125f + 0.5f : 0.0f;
  if (e01 && c.lib(0, 1) == 2 && lb >= 4) return g * g * 0.06f + 0.76f;
  if (!e30) {
    if (c.enemy(2, -1) && !c.own(3, 0)) {
      // The enemy on (2,-1) presses the point below B: whether (3,0) is held.
      if (c.o4(3, 0) >= c.e4(3, 0) && (!c.enemy(1, -1) || c.o4(0, 1) >= 2)) return 0.9f;
      return 0.5f;
    }
    if (lb >= 4) return la >= 4 ? 1.0f : c.own(0, 1) ? 0.9f : 0.65f;
    return la >= 4 ? 0.6f : 0.5f;
  }
  if ((c.e4(2, -1) >= 2 && c.o8(2, 0) == 1) || (c.e4(2, 0) >= 2 && c.o4(2, 0) == 0)) return 0.55f;
  if (c.enemy(-1, 1)) return 0.5f;
  float v;
  if (lb >= 5) v = la >= 4 ? 0.95f : c.own(0, 1) ? 0.9f : 0.65f;
  else if (lb == 4) v = la >= 4 ? 0.9f : c.own(0, 1) ? 0.85f : 0.6f;
  else v = la >= 4 ? 0.6f : 0.5f;
  // A firm B with strong own stones beyond it.
  if (c.hlib(3, 1) >= 4 && c.o4(4, 1) > 2) v = stretch(v, 0.2f);
  return v;
}

// The grade of an inner point of the large knight's move by the strong stones around it.
float inner_grade(const LinkCells& c, int a, int b) {
  const int d = c.o8(a, b) - c.e8(a, b);
  if (d >= 2) return c.e8(a, b) == 0 ? 0.7f : 0.6f;
  if (d == 1) return 0.5f;
  if (c.e8(a, b) == 1) return 0.15f;
  return 0.0f;
}

// The large knight's move in the open, the four gap points empty.
float large_knight_open(const LinkCells& c) {
  float v;
  if (c.e8(2, 0) == 0 && c.e8(1, 1) == 0) {
    const float p = (c.f(1, 2) + 1.0f) / 2.0f, q = (c.f(2, -1) + 1.0f) / 2.0f;
    const float s = p * p + q * q;
    const float k = c.off(2, -3) || c.off(2, 4) ? 0.45f : 0.35f;
    v = 0.5f + s * 0.5f * k;
  } else {
    const float g1 = inner_grade(c, 2, 0), g2 = inner_grade(c, 1, 1);
    const float m = g1 > g2 ? g1 : g2, n = g1 > g2 ? g2 : g1;
    v = m + (1.0f - m) * n * 0.3f;
  }
  for (int h : {c.hlib(3, 1), c.hlib(0, 0)}) {
    if (h == 3) v = pull(v, 0.25f);
    else if (h >= 5 && v > 0.5f) v = stretch(v, 0.2f);
  }
  const int e1 = c.e8(1, 0), e2 = c.e8(2, 1);
  if (e1 >= 1 && e2 >= 1) {
    if (v > 0.5f) v = 0.5f;  // enemy stones on both sides of the gap
  } else if (e1 + e2 >= 2 && v > 0.75f) {
    v = 0.75f;
  }
  return v;
}

// A on the first line.
float large_knight_first_line(const LinkCells& c) {
  if (c.e4(3, 0) > 0 || !c.empty(1, 0) || !c.empty(2, 0) || c.lib(0, 0) < 2 || c.lib(3, 1) < 2) return 0.0f;
  // Our rows: both inner points enemy cut; B reaching down to (3,0); one
  // inner enemy stone, lighter with an atari list of B; else by the liberties.
  const bool e11 = c.enemy(1, 1), e21 = c.enemy(2, 1);
  if (e11 && e21) return 0.0f;
  if (c.own(3, 0)) return 0.85f;
  if (e11 || e21) return c.at(3, 1) > 0 ? 0.5f : 0.3f;
  return c.lib(0, 0) >= 3 && c.lib(3, 1) >= 3 ? 0.6f : 0.4f;
}

// The large knight's move with A or B at 2 liberties or fewer, the four gap points empty.
float large_knight_short(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(3, 1);
  const int n = c.o8(2, 0) - c.e8(2, 0) + c.o8(1, 1) - c.e8(1, 1);
  if (la == 2 && lb == 2) return n >= 3 ? (n - 2) * 0.2f : 0.0f;
  // Our rows for the other pairs: nothing for a chain in atari, else by the inner points.
  if (la <= 1 || lb <= 1) return 0.0f;
  return n >= 2 ? 0.4f : 0.25f;
}

// ---- the wide knight's move ----

// The stone-count level of a wall on the cell: at least 3 stones 0.4, 2 0.35, fewer 0.3.
float wall_count_level(const LinkCells& c, int a, int b) {
  const int n = c.st(a, b);
  return n >= 3 ? 0.4f : n == 2 ? 0.35f : 0.3f;
}

// B on the second line from the +b edge.
float far_knight_b_second(const LinkCells& c) {
  if (c.e8(2, 2) >= 1 || c.o8(2, 1) >= 1 || !c.empty(2, 1)) return 0.0f;
  const int e21 = c.e8(2, 1), lb = c.lib(4, 1);
  if (e21 == 0) {
    if (c.e8(2, 0) >= 1 || c.enemy(0, 1) || (lb < 4 && c.hlib(4, 1) < 4)) return 0.5f;
    return (c.f(2, 0) + 1.0f) * 0.5f;
  }
  if (e21 >= 2) return 0.0f;
  if (c.enemy(0, 1) && c.lib(0, 1) >= 3) return 0.0f;
  if (!c.enemy(2, 0)) {
    if (c.enemy(1, 0)) {
      if (c.lib(1, 0) < 3) return 0.5f;
      if (c.lib(1, 0) == 3 && (c.own(0, 1) || c.o4(0, 1) >= 2)) return wall_count_level(c, 0, 1);
      return 0.0f;
    }
    if (c.enemy(3, 0)) {
      if (c.own(0, 1)) return 0.5f;
      if (c.enemy(1, -1) || c.enemy(2, -1) || c.enemy(-1, 1) || lb < 4) return 0.0f;
      if (c.e4(-1, 1) >= 2) return 0.0f;
      return 0.4f;
    }
    return 0.0f;
  }
  const bool guard = c.enemy(-1, 1) && c.lib(-1, 1) >= 3;
  if (c.enemy(1, -1) && c.status(1, -1) == 4 && c.lib(1, -1) == 2 && !guard) return 0.4f;
  return 0.0f;
}

// A on the second line from the -b edge.
float far_knight_a_second(const LinkCells& c) {
  if (c.e8(2, -1) >= 1 || c.o8(2, 0) >= 1 || !c.empty(2, 0)) return 0.0f;
  const int e20 = c.e8(2, 0), la = c.lib(0, 0);
  if (e20 == 0) {
    if (c.e8(2, 1) >= 1 || c.enemy(4, 0) || (la < 4 && c.hlib(0, 0) < 4)) return 0.5f;
    return (c.f(2, 1) + 1.0f) * 0.5f;
  }
  if (e20 >= 2) return 0.0f;
  if (c.enemy(4, 0) && c.lib(4, 0) >= 3) return 0.0f;
  if (c.enemy(2, 1)) {
    if (c.e4(4, 1) == 0 && c.enemy(3, 2) && c.status(3, 2) == 4 && c.lib(3, 2) == 2) return 0.4f;
    return 0.0f;
  }
  if (c.enemy(3, 1)) {
    if (c.lib(3, 1) < 3) return 0.5f;
    if (c.lib(3, 1) == 3 && (c.own(4, 0) || c.o4(4, 0) >= 2)) return wall_count_level(c, 4, 0);
    return 0.0f;
  }
  if (c.enemy(1, 1)) {
    if (c.own(4, 0)) return 0.5f;
    if (c.enemy(3, 2) || c.enemy(2, 2) || la < 4) return 0.0f;
    if (c.e4(4, 1) >= 1) return 0.0f;
    return 0.4f;
  }
  return 0.0f;
}

// The wide knight's move by the edges on both sides of the gap.
float far_knight(const LinkCells& c) {
  const float fmin = c.f(2, -1) < c.f(2, 2) ? c.f(2, -1) : c.f(2, 2);
  if (c.off(2, 3)) return far_knight_b_second(c);
  if (c.off(2, 4)) {
    if (c.e8(2, 1) >= 1 || c.o8(2, 1) >= 1 || c.e8(1, 1) >= 1 || c.e8(3, 1) >= 1 || !c.empty(2, 1)) return 0.0f;
    if (c.e8(2, 0) >= 1) return 0.5f;
    return (fmin + 1.0f) * 0.5f;
  }
  if (c.off(2, -1)) return 0.0f;
  if (c.off(2, -2)) return far_knight_a_second(c);
  if (c.off(2, -3)) {
    if (c.e8(2, 0) >= 1 || c.o8(2, 0) >= 1 || c.e8(3, 0) >= 1 || c.e8(1, 0) >= 1 || !c.empty(2, 0)) return 0.0f;
    if (c.e8(2, 1) >= 1) return 0.5f;
    return (fmin + 1.0f) * 0.5f;
  }
  if (c.e8(2, 0) != 0 || c.e8(2, 1) != 0 || c.e4(0, 0) != 0 || c.e4(4, 1) != 0 || c.o8(2, 0) != 0 ||
      c.o8(2, 1) != 0)
    return 0.0f;
  float f = fmin;
  if (f <= 0.2f) return 0.0f;
  auto inner = [](int v) { return v >= 4 && v <= 16; };
  if (inner(c.bx(2, 0)) && inner(c.by(2, 0)) && inner(c.bx(2, 1)) && inner(c.by(2, 1))) f *= 0.7f;
  return f > 0.2f ? 0.4f + 0.7f * (f - 0.2f) : 0.0f;
}

}  // namespace

void three_jump_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  const LinkCells c(e, dol, w, row);
  if (!c.own(4, 0) || c.dol(4, 0) == dol) return;
  const int la = c.lib(0, 0), lb = c.lib(4, 0);
  if (la < 2 || lb < 2) return;
  for (int a = 1; a <= 3; ++a)
    if (!c.empty(a, 0) || c.e4(a, 0) != 0) return;
  float v = -1.0f;
  if (la >= 4 && lb >= 4) {
    if (c.own(0, -1) && c.own(0, 1)) {
      const bool clear =
          (((c.e8(2, 1) == 0 && c.e8(2, -1) == 0) || (c.off(2, -3) && c.e8(2, 1) < 2)) && c.e8(3, 0) == 0) ||
          (c.off(2, -4) && c.e8(1, -1) == 0 && c.e8(3, -1) == 0 && c.e8(3, 1) < 2);
      if (clear) v = 0.86f;
    }
    if (v < 0.0f && c.own(4, -1) && c.own(4, 1)) {
      const bool clear =
          (((c.e8(2, 1) == 0 && c.e8(2, -1) == 0) || (c.off(2, -3) && c.e8(2, 1) < 2)) && c.e8(1, 0) == 0) ||
          (c.off(2, -4) && c.e8(3, -1) == 0 && c.e8(1, -1) == 0 && c.e8(1, 1) < 2);
      if (clear) v = 0.86f;
    }
  }
  if (v < 0.0f) {
    float m = c.f(1, 0);
    if (c.f(2, 0) < m) m = c.f(2, 0);
    if (c.f(3, 0) < m) m = c.f(3, 0);
    v = 0.0f;
    if (m > 0.3f) {
      auto factor = [](int l) { return l == 2 ? 0.3f : l == 3 ? 0.6f : l == 4 ? 1.0f : 1.1f; };
      v = m * factor(la) * factor(lb);
      if (v > 1.0f) v = 1.0f;
    }
    if (c.e8(2, 0) == 0) {
      const float floor = c.o8(1, 0) >= 2 || c.o8(3, 0) >= 2 ? 0.5f : 0.4f;
      if (v < floor) v = floor;
    }
  }
  v = late_game_damping(e.move_number, v);
  if (v > 0.9f) v = 0.9f;
  c.raise(4, 0, v);
}

void two_jump_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  const LinkCells c(e, dol, w, row);
  if (!c.own(3, 0) || c.dol(3, 0) == dol) return;
  const int la = c.lib(0, 0), lb = c.lib(3, 0);
  const bool gap_empty = c.empty(1, 0) && c.empty(2, 0);
  float v = 0.0f;
  if (gap_empty && c.e4(1, 0) == 0 && c.e4(2, 0) == 0) {
    if (la > 2 && lb > 2) {
      if (c.off(1, -2)) {
        v = 0.0f;  // valued in the orientation that puts this edge on the other side
      } else if (c.off(1, 1)) {
        const bool enemy_low = c.ec(1, -1) >= 1 || c.ec(2, -1) >= 1;
        v = enemy_low && c.o4(1, 0) == 0 && c.o4(2, 0) == 0 ? 0.5f : 0.95f;
      } else if (c.off(1, 2)) {
        v = two_jump_second_line(c);
      } else if (c.off(1, 3)) {
        v = two_jump_third_line(c);
      } else {
        v = two_jump_open(c);
      }
    } else if (la == 1) {
      v = lb == 1 ? 0.0f : lb == 2 ? 0.25f : lb == 3 ? 0.4f : 0.5f;
    } else if (la == 2) {
      v = lb == 1 ? 0.25f : lb == 2 ? 0.4f : 0.5f;
    } else {
      v = lb == 1 ? (la == 3 ? 0.4f : 0.5f) : 0.0f;
    }
  } else if (gap_empty && c.e4(1, 0) == 1 && c.e4(2, 0) == 0) {
    if (c.enemy(1, -1) && la > 2 && lb > 2 && c.on(1, 1)) {
      v = 0.3f + 0.31f * c.f(2, 0);
      for (int cell : {0, 3}) {
        const int l = c.lib(cell, 0);
        float k = l >= 5 ? 0.15f : l == 4 ? 0.0f : -0.2f;
        if (c.at(cell, 0) > 0) k += 0.15f;
        if (k > 0.2f) k = 0.2f;
        v = v <= 0.5f ? v * (1.0f + k) : v + (1.0f - v) * k;
      }
      // Our rows on the peeping stone: in atari it is captured, firm it holds the gap.
      if (c.lib(1, -1) == 1) v = 0.9f;
      else if (c.hlib(1, -1) >= 5) v = pull(v, 0.3f);
    }
  }
  v = late_game_damping(e.move_number, v);
  if (v > 0.95f) v = 0.95f;
  c.raise(3, 0, v);
}

void large_knight_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  const LinkCells c(e, dol, w, row);
  if (!c.own(3, 1) || c.dol(3, 1) == dol) return;
  float v = 0.0f;
  const bool gap_empty = c.empty(1, 0) && c.empty(1, 1) && c.empty(2, 0) && c.empty(2, 1);
  if (c.off(2, -1)) {
    v = large_knight_first_line(c);
  } else if (gap_empty) {
    // Other edge shapes (A on the second line, B on the first) get nothing here.
    if (c.lib(0, 0) <= 2 || c.lib(3, 1) <= 2) v = large_knight_short(c);
    else if (c.on(1, 2) && c.on(1, -1) && c.off(1, 3)) v = large_knight_second_line(c);
    else if (c.on(1, -1) && c.on(1, 3) && c.on(2, -2)) v = large_knight_open(c);
  }
  v = late_game_damping(e.move_number, v);
  if (v > 0.95f) v = 0.95f;
  c.raise(3, 1, v);
}

void far_knight_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  const LinkCells c(e, dol, w, row);
  if (!c.own(4, 1) || c.dol(4, 1) == dol) return;
  if (c.lib(0, 0) <= 2 || c.lib(4, 1) <= 2 || !c.on(2, 2)) return;
  float v = far_knight(c);
  if (v > 0.95f) v = 0.95f;
  c.raise(4, 1, v);
}

}  // namespace tavik
