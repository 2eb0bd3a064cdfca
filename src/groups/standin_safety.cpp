#include "groups/standin_safety.h"

#include "board/points.h"
#include "board/queries.h"

namespace tavik {

// The liberty figure of a group.
int mal_face_sum(GoEngine& e, int mal) {
  if (mal <= 0 || mal >= kMalInvalidFrom || e.mal_stones[mal] <= 0) return 4;
  if (e.mal_dol_count[mal] <= 0) return 2;
  const MalRecord* m = e.mal_ptr(mal);
  int sum = 2;
  for (int i = 1; i <= e.mal_dol_count[mal] && i < kMalDolCap; ++i) {
    const int d = m->mal_dols[i];
    if (e.dol_stones[d] > 0) sum += e.dol_face[d] - 2;
  }
  return sum <= 0 ? e.mal_stones[mal] + 2 : sum;
}

// The group's liberty score in a race (stand-in: its own chains only).
int mal_neighbour_dol_check(GoEngine& e, int mal) {
  if (!valid_mal(mal)) return 3;
  const MalRecord* m = e.mal_ptr(mal);
  int r = 3;
  for (int i = 1; i <= e.mal_dol_count[mal] && i < kMalDolCap; ++i) {
    const int d = m->mal_dols[i];
    if (e.dol_stones[d] > 0 && e.dol_face[d] >= 4) r += e.dol_face[d] - 3;
  }
  return r <= 0 ? e.mal_stones[mal] + 2 : r;
}

// Fills the group link rows from the chain links (stand-in: unchanged).
void fill_mal_connections(GoEngine& /*e*/) {}

// Whether the chain on the candidate is a weak point to recheck (stand-in: never).
bool weak_dol_point_test(GoEngine& /*e*/, int /*dol*/, int /*x*/, int /*y*/) { return false; }

// The group's attack value on the trial board (stand-in: 0).
float mal_attack_value2(GoEngine& /*e*/, int /*mal*/, int /*x*/, int /*y*/) { return 0.0f; }

// May lower the examined candidate's recheck factor (stand-in: unchanged).
void weak_dol_liberty_factor(GoEngine& /*e*/, int /*dol*/) {}

// The enemy chains around the chain: 0 for none, else those next to it plus 1.
int dol_enemy_count(GoEngine& e, int dol) {
  e.found_count = 0;
  dol_side_enemy_cross(e, dol);
  const int first = e.found_count;
  dol_side_enemy_diag(e, dol);
  return e.found_count == 0 ? 0 : first + 1;
}

}  // namespace tavik
