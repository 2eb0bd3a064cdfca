// The W3 block beside an empty point: enemy stones beside the centre with the
// empty point (0, -1) behind it, valued by the first of the blocking shapes
// that fits, tried in their fixed order, and kept in final_map3.
#include <algorithm>

#include "board/queries.h"
#include "shapes/w3_evaluator.h"
#include "shapes/w3_notation.h"

namespace tavik {

namespace {

struct Blocking : W3Cells {
  // Whether the cell holds an own stone whose chain has a status above s.
  bool own_status_above(int a, int b, int s) const { return own(a, b) && status(D(a, b)) > s; }
  // Whether the cell holds an enemy stone whose chain has a status below 3.
  bool weak_enemy(int a, int b) const { return enemy(a, b) && status(D(a, b)) < 3; }
  // 3 choices by a count: hi when it is above 1, mid when it is 1, lo when 0.
  static int by_count(int n, int many, int one, int none) { return n > 1 ? many : n == 1 ? one : none; }

  // Whether the shape rules out a block at all.
  bool no_block() const {
    if (!empty(0, -1)) return true;
    if (weak_enemy(1, 0) || weak_enemy(1, -1) || weak_enemy(-1, 0) || weak_enemy(-1, -1)) return true;
    if (own_class(0, -1) > 0) return true;
    if (enemy(-1, 0) && enemy(-1, -1) && libs(D(-1, 0)) == 2) return true;
    if (enemy(1, 0) && enemy(1, -1) && libs(D(1, 0)) == 2) return true;
    return false;
  }

  // The value of the first blocking shape that fits, 0 when none does.
  int shape_value() const {
    const bool e_right = enemy(1, -1);
    // A1
    if (e_right && enemy(-1, -2)) {
      if (enemy_class(1, -2) > 0 || own4(0, -1) > 0 || own4(1, -2) < 1) return 0;
      return 700;
    }
    // A2
    if (e_right && enemy(-1, -1)) {
      if (own_status_above(1, -2, 2) || own_status_above(-1, -2, 2)) return 1200;
      if (empty(0, -2) && ((own(1, -2) && libs(D(1, -2)) > 1) || (own(-1, -2) && libs(D(-1, -2)) > 1))) return 600;
      const bool no_own4 = own4(1, -2) < 1 && own4(-1, -2) < 1;
      if (enemy_class(1, -2) < 1 && enemy_class(-1, -2) < 1) {
        if (libs(D(1, -1)) < 5 && libs(D(-1, -1)) < 5) return no_own4 ? 500 : 700;
        return no_own4 ? 0 : 400;
      }
      if (enemy_class(1, -2) > 1 || enemy_class(-1, -2) > 1) return 0;
      return 250;
    }
    // A3
    if (e_right && enemy(-1, 0) && !enemy(-1, -1)) return own(-1, -1) ? 600 : 1200;
    const bool left_open = !enemy(-1, 0) && !enemy(-1, -1);
    // A4
    if (e_right && left_open && enemy(-2, -1)) {
      if (own(-1, 0) || own(-1, -1) || own(0, -2)) return 0;
      if (enemy_class(1, -2) > 0) return 250;
      return off(0, -4) ? 1200 : 600;
    }
    // A5
    if (e_right && left_open && !enemy(-2, -1) && enemy(-2, 0)) {
      if (own(-1, 0) || own(-1, -1) || own(0, -2)) return 0;
      const int n = enemy8(-1, -1);
      return n > 2 ? 600 : n == 2 ? 900 : 1200;
    }
    // A6
    if (e_right && left_open && !enemy(-2, -1) && !enemy(-2, 0) && enemy(-3, -1)) {
      if (own8(-1, -1) != 0) return 0;
      if (enemy_class(1, -2) > 0) return 400;
      if (off(0, -4)) return 1200;
      return by_count(enemy4(-1, -2), 350, 500, 750);
    }
    // A7
    if (e_right && left_open && !enemy(-2, -1) && !enemy(-2, 0) && !enemy(-3, -1) && enemy(-3, 0)) {
      if (own8(-1, -1) > 0) return 0;
      return by_count(enemy4(-1, -2), 350, 500, 800);
    }
    // B1
    if (enemy(1, 0) && enemy(-1, 0)) {
      const bool held = (own(1, -1) && status(D(1, -1)) >= 2) || (own(-1, -1) && status(D(-1, -1)) >= 2);
      return held ? 600 : 1200;
    }
    // B2
    if (enemy(1, 0) && enemy(-1, -2)) {
      if (enemy4(0, -1) > 0 && own4(0, -1) > 0) return 0;
      if (own8(0, -1) > 0 || enemy(1, -2)) return 600;
      return 1000;
    }
    // B3
    if (enemy(1, 0) && enemy(-2, -2)) {
      if (!(own4(-1, -1) < 1 && own8(0, -1) < 1 && enemy4(0, -1) < 1)) return 0;
      return by_count(enemy4(0, -2), 400, 600, 1000);
    }
    // B4
    if (enemy(1, 0) && enemy(-2, -1)) {
      if (own8(0, -1) >= 1) return 0;
      const int n = enemy8(0, -1);
      return n >= 3 ? 450 : n == 2 ? 700 : 1200;
    }
    // B5
    if (enemy(1, 0) && enemy(-2, 0)) {
      if (!(own8(0, -1) < 1 && !own(-2, -1))) return 0;
      return by_count(enemy4(0, -2), 350, 500, 850);
    }
    // B6
    if (enemy(1, 0) && enemy(-3, -2)) {
      if (own8(-1, -1) > 0 || own8(0, -1) > 0) return 0;
      return by_count(enemy4(0, -2), 250, 400, 700);
    }
    // B7
    if (enemy(1, 0) && enemy(-3, -1)) {
      if (!(own8(-1, -1) < 1 && own8(0, -1) < 1)) return 0;
      return by_count(enemy8(0, -2), 300, 500, 900);
    }
    // B8
    if (enemy(1, 0) && enemy(-3, 0)) {
      if (!(own8(-1, -1) < 1 && own8(0, -1) < 1)) return 0;
      return by_count(enemy8(0, -2), 350, 600, 1000);
    }
    // C1
    if (enemy(2, -1) && enemy(-2, -1)) {
      if (!(own8(0, -1) < 1 && enemy8(-1, -1) < 1)) return 0;
      if (off(0, -4)) return 1000;
      return by_count(enemy4(0, -2), 250, 400, 700);
    }
    // C2
    if (enemy(2, -1) && enemy(-2, 0)) {
      if (!(own8(0, -1) < 1 && !own(-2, -1) && enemy8(-1, -1) < 1)) return 0;
      return off(0, -4) ? 600 : 500;
    }
    // C3
    if (enemy(2, -1) && enemy8(-2, -1) >= 1) return own8(0, -1) < 1 && enemy8(-1, -1) < 1 ? 400 : 0;
    // C4
    if (enemy(2, 0) && enemy(-2, 0) && own8(0, -1) < 1 && !own(2, -1) && !own(-2, -1) && enemy8(-1, -1) < 1)
      return 300;
    return 0;
  }

  // The value scaled by the weakest enemy and the strongest own group beside
  // (0, -1); kept in final_map3 at the centre.
  void keep_block(float v) const {
    int& kept = e.final_map3[X(0, 0)][Y(0, 0)];
    if (!(static_cast<float>(kept) < v)) return;
    e.found_count = 0;
    side_mal_jump_diag(e, -c, X(0, -1), Y(0, -1));
    float smin = 1.0f;
    for (int k = 1; k <= e.found_count; ++k) smin = std::min(smin, saf(e.found_list[k]));
    if (smin < 0.2f) v = smin * v * 5.0f;
    e.found_count = 0;
    side_mal_jump_diag(e, c, X(0, -1), Y(0, -1));
    float smax = 0.0f;
    for (int k = 1; k <= e.found_count; ++k) smax = std::max(smax, saf(e.found_list[k]));
    if (smax < 0.25f) v = smax * v * 4.0f;
    if (static_cast<float>(kept) < v) kept = static_cast<int>(v);
  }
};

}  // namespace

// The blocking value of the centre beside an empty (0, -1), into final_map3.
void shape3_rule_2(GoEngine& e, int colour, const ShapeWindow& w, MoveMap map) {
  const Blocking s{{e, w, colour, map}};
  if (s.no_block()) return;
  float v = static_cast<float>(s.shape_value());
  if (v < 200.0f && s.enemy(1, -1) && s.enemy8(1, -1) == 1 && s.own8(1, -1) == 0 && s.stones(s.D(1, -1)) == 1)
    v = 200.0f;
  for (const int a : {1, -1}) {
    const int d = s.D(a, 0);
    if (s.enemy(a, 0) && s.libs(d) == 2 && e.dol_value2[d] < 30.0f) v = v * e.dol_value2[d] / 30.0f;
  }
  s.keep_block(v);
}

}  // namespace tavik
