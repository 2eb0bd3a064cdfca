/*
 * Turns two life readings of a group into one grade and fills its two lists of vital moves. The
 * entry routine returns a grade already stored as 1 to 4, otherwise runs one reading, stops there
 * if the result is clear, and runs the second if not. A pure decision table then maps both results
 * to a grade and may ask for a list to be trimmed before the lists are weighted and copied into
 * the group's record.
 */
#include "groups/life_grades.h"

#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/group_reads.h"
#include "groups/life_map.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

// Branches on s first, then h, and uses l mostly to split ties. The result lies between 3 and 9.
// The table changes no list itself; it reports through cut which one the caller must trim.
int grade_from_reads(const GradeReads& g, GradeCut* cut) {
  *cut = GradeCut::none;
  const int top = g.husu_reached_3 ? 8 : 9;
  const int low = g.sunsu_reached_3 ? 4 : 3;
  const int turn7 = g.move_number % 7;
  const int S = g.s, H = g.h, L = g.l;
  if (S >= 4) {
    if (H >= 4) {
      if (L >= 4) {
        // All three codes must be exactly 4 here. With the other conditions met, move 15 gives
        // turn7 = 1 and grade 7, while move 16 gives 2 and the top grade.
        const bool slow = S == 4 && H == 4 && L == 4 && !g.own_turn && g.size >= 30.0f &&
                          (g.ext_value < 0.03f || g.first_husu_value >= 10.0f) && turn7 <= 1;
        return slow ? 7 : top;
      }
      if (L == 3) {
        if (g.weak_enemy && g.own_turn) return top;
        if (S >= 5 && g.size < 25.0f && turn7 >= 2) return top;
        *cut = GradeCut::husu_list;
        return 7;
      }
      return 7;
    }
    if (H == 3) return L > 3 ? 7 : 6;
    *cut = GradeCut::sunsu_list;
    return 6;
  }
  if (S == 3) {
    if (H >= 4) {
      if (L >= 4) {
        if (g.first_sunsu_value <= 2.0f) return top;
        return g.weak_enemy || !g.own_turn ? 7 : top;
      }
      return L == 3 ? 7 : 6;
    }
    if (H == 3) return g.first_sunsu_value <= 2.0f ? 7 : 6;
    return 5;
  }
  if (S == 2) {
    if (H >= 4) return 6;
    if (H == 3) return 5;
    if (L < 3) return low;
    if (g.own_turn) return 5;
    if (g.weak_enemy || g.first_sunsu_value <= 10.0f || g.ext_value >= 0.03f) return low;
    return 5;
  }
  // With s at 1 or below, l no longer matters: h alone lifts the grade above low.
  if (H >= 4) return 6;
  if (H == 3) return 5;
  return low;
}

namespace {

// Cuts a read list to its first entry when that entry's code exceeds its last entry's.
void cut_to_first(VitalList& list) {
  // Slot 0 holds the count and entries start at 1. Codes 5, 4, 3 are cut to the first entry
  // because 5 > 3; codes 4, 5, 4 stay whole, since only the two ends are compared.
  const int n = list.xs[0];
  if (n >= 2 && list.codes[1] > list.codes[n]) list.xs[0] = 1;
}

// Whether (x,y) is listed in the read list.
bool in_list(const VitalList& list, int x, int y) {
  for (int k = 1; k <= list.xs[0]; ++k)
    if (list.xs[k] == x && list.ys[k] == y) return true;
  return false;
}

// Whether (x,y) is orthogonally next to a point of the read list.
bool next_to_list(const VitalList& list, int x, int y) {
  bool found = false;
  each_neighbour(x, y, [&](int nx, int ny) { found = found || in_list(list, nx, ny); });
  return found;
}

// The factor of a defence point by how closely enemy chains press on it.
float contact_factor(int grade) {
  switch (grade) {
    case 3: return 1.1f;
    case 2: return 1.0f;
    case 1: return 0.9f;
    default: return 0.8f;
  }
}

// Whether a stone of the group's colour on (x,y) survives with the opponent to move.
bool stone_survives(GoEngine& e, int x, int y, int c) {
  // A refused move returns before anything needs undoing; after a successful one, recover must run
  // on the same slot.
  if (!fmake_do(e, x, y, 1, c, kSlotTrial)) return false;
  const int d = e.dol_pan[x][y];
  mark_related_dols(e, d);
  search_dol_ex(e, d, -c, 1, 0);
  const bool captured = e.search_result == -7;
  recover(e, x, y, kSlotTrial);
  return !captured;
}

}  // namespace

int eval_mal_sunsu_husu(GoEngine& e, int mal) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) {
    debug_trace("error in eval_mal_sunsu_husu: group %d", mal);
    return 0;
  }
  MalRecord* r = e.mal_ptr(mal);
  if (r->life_grade >= 1 && r->life_grade <= 4) return r->life_grade;
  const int c = e.color_of_mal[mal];
  int enemy[kFoundCap];
  enemy[0] = 0;
  mal_grid_enemy_dols(e, mal);
  bool weak_enemy = false;
  for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) {
    enemy[++enemy[0]] = e.found_list[i];
    if (e.dol_status[e.found_list[i]] != 4) weak_enemy = true;
  }
  // Cleared before the reads because the grading below takes both flags as findings about this
  // group.
  e.sunsu_reached_3 = 0;
  e.husu_reached_3 = 0;
  VitalList sunsu{};
  VitalList husu{};
  const bool own = c == e.cur_side;
  const auto store = [&](int g) { return r->life_grade = g; };
  int S = 0, H = 0, L = 0;
  // The order of the reads matters: L is taken straight after whichever read runs first, and the
  // early returns skip the second read and leave the stored move lists untouched.
  if (r->life_code < 4 && r->life_grade < 8 && r->eye_space <= 22.0f) {
    S = read_mal_sunsu(e, mal, sunsu.xs, sunsu.ys, sunsu.values, sunsu.codes, enemy);
    L = e.mal_life_read_code;
    if (S >= 5 && L >= 4 && r->eye_space > 17.0f) return store(9);
    if (S <= 0 || (S == 1 && L <= 1)) return store(1);
    H = read_mal_husu(e, mal, husu.xs, husu.ys, husu.values, husu.codes, enemy);
  } else {
    H = read_mal_husu(e, mal, husu.xs, husu.ys, husu.values, husu.codes, enemy);
    L = e.mal_life_read_code;
    if (H >= 6 || (H >= 4 && L >= 4 && r->eye_space > 16.0f && own)) return store(e.husu_reached_3 ? 8 : 9);
    S = read_mal_sunsu(e, mal, sunsu.xs, sunsu.ys, sunsu.values, sunsu.codes, enemy);
  }

  GradeReads g;
  g.s = S;
  g.h = H;
  g.l = L;
  g.own_turn = own;
  g.weak_enemy = weak_enemy;
  g.size = r->size;
  g.ext_value = r->ext_value;
  g.first_sunsu_value = sunsu.values[1];
  g.first_husu_value = husu.values[1];
  g.move_number = e.move_number;
  g.sunsu_reached_3 = e.sunsu_reached_3 != 0;
  g.husu_reached_3 = e.husu_reached_3 != 0;
  GradeCut cut = GradeCut::none;
  int grade = grade_from_reads(g, &cut);
  if (cut == GradeCut::husu_list) cut_to_first(husu);
  if (cut == GradeCut::sunsu_list) cut_to_first(sunsu);

  // The owner's vital points are where the attack read hit; the opponent's where the defence read lived.
  int& ns = r->sunsu_move_x[0];
  // ns refers to slot 0 of the stored array, so each increment also updates the saved count.
  ns = 0;
  for (int k = 1; k <= husu.xs[0] && ns < kVitalMoveCap - 1; ++k) {
    const int x = husu.xs[k], y = husu.ys[k];
    // A point found by both reads gains most: a value of 4 becomes 6 if shared, 5 if beside a
    // shared list's point, and stays 4 otherwise.
    const float f = in_list(sunsu, x, y) ? 1.5f : next_to_list(sunsu, x, y) ? 1.25f : 1.0f;
    ++ns;
    r->sunsu_move_x[ns] = x;
    r->sunsu_move_y[ns] = y;
    r->sunsu_move_value[ns] = husu.values[k] * f;
  }
  int& nh = r->husu_move_x[0];
  nh = 0;
  for (int k = 1; k <= sunsu.xs[0] && nh < kVitalMoveCap - 1; ++k) {
    const int x = sunsu.xs[k], y = sunsu.ys[k];
    ++nh;
    r->husu_move_x[nh] = x;
    r->husu_move_y[nh] = y;
    r->husu_move_value[nh] = sunsu.values[k] * contact_factor(enemy_contact_grade(e, mal, x, y));
  }
  if (grade >= 5 && grade <= 7)
    debug_trace("grade %d sunsu (%d,%d) husu (%d,%d)", grade, r->sunsu_move_x[1], r->sunsu_move_y[1],
                r->husu_move_x[1], r->husu_move_y[1]);

  // A list left empty takes the first point of the other when a stone there lives.
  if (nh == 0) {
    // Clearing the flag and borrowing a point exclude each other. If the trial stone dies, neither
    // happens and the list stays empty.
    if (ns == 0 || (grade <= 5 && r->sunsu_move_value[1] <= 2.5f)) {
      r->attack_flag = 0;
    } else if (stone_survives(e, r->sunsu_move_x[1], r->sunsu_move_y[1], c)) {
      nh = 1;
      r->husu_move_x[1] = r->sunsu_move_x[1];
      r->husu_move_y[1] = r->sunsu_move_y[1];
      r->husu_move_value[1] = r->sunsu_move_value[1];
    }
  }
  if (ns == 0) {
    if (nh == 0 || (grade >= 7 && r->husu_move_value[1] <= 2.5f)) {
      r->attack_flag = 0;
    } else if (stone_survives(e, r->husu_move_x[1], r->husu_move_y[1], c)) {
      ns = 1;
      r->sunsu_move_x[1] = r->husu_move_x[1];
      r->sunsu_move_y[1] = r->husu_move_y[1];
      r->sunsu_move_value[1] = r->husu_move_value[1];
    }
  }
  // Tested after the borrowing above, so a borrowed point prevents the override. It replaces
  // whatever the table gave, turning a 6 into 8 but also a 9 into 8.
  if (own && S >= 4 && nh == 0) grade = 8;
  if (!own && S <= 2 && ns == 0) grade = 4;
  return store(grade);
}

}  // namespace tavik
