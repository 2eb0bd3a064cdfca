#include "groups/standin_safety.h"

#include "board/points.h"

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

}  // namespace tavik
