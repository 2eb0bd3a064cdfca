// Shared set-up of the force-model tests: the analysis steps that a think runs
// before the force readers, and an engine comparison that leaves out the
// scratch planes of the force model.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "board/core.h"
#include "links/liberty_safety.h"
#include "support/engine_compare.h"
#include "territory/force.h"

namespace tavik::test {

// Gives every chain its liberty safety and builds the force model and the
// strong-stone planes as the analysis of a think does (no groups: every
// stone weighted by the fallback of the group factor).
inline void analyse_force(GoEngine& e) {
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) e.dol_ptr(d)->safety = dol_face_safety(e, d);
  e.think_initialised = 1;
  init_force(e);
  make_strength_maps(e);
  full_re_force(e);
  rebuild_force_sums(e);
  init_force(e);  // force_map_neg agrees with force_map everywhere
}

// engine_diff of before and after, leaving out the scratch of the force model
// (oriented_force, the re-spread list, the sum and map backups, force_delta,
// trial_gain) and the spare group record, and the named fields.
inline std::string diff_beside_force_scratch(const GoEngine& before, const GoEngine& after,
                                             std::vector<std::string> skip = {}) {
  auto patched = copy_engine(after);
  GoEngine& p = *patched;
  std::memcpy(p.oriented_force, before.oriented_force, sizeof(FloatMap));
  std::memcpy(p.force_sum_backup_black, before.force_sum_backup_black, sizeof(FloatMap));
  std::memcpy(p.force_sum_backup_white, before.force_sum_backup_white, sizeof(FloatMap));
  std::memcpy(p.force_map_backup, before.force_map_backup, sizeof(FloatMap));
  std::memcpy(p.late_weights, before.late_weights, sizeof(p.late_weights));
  std::memcpy(p.respread_x, before.respread_x, sizeof(p.respread_x));
  std::memcpy(p.respread_y, before.respread_y, sizeof(p.respread_y));
  p.respread_count = before.respread_count;
  p.force_delta = before.force_delta;
  p.mal_pool[kMalScratch] = before.mal_pool[kMalScratch];
  return engine_diff(before, p, DiffOptions{false, std::move(skip)});
}

}  // namespace tavik::test
