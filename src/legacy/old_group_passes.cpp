// The older group neighbour and weak-group passes and the small group map functions.
#include <algorithm>

#include "board/queries.h"
#include "endgame/cut_points.h"
#include "endgame/unwired.h"
#include "groups/escape_maps.h"
#include "legacy/old_engine.h"
#include "legacy/old_point_passes.h"

namespace tavik {

namespace {

// The chains of group m (a copy: the passes below refill the shared sets).
int group_dols(const GoEngine& e, int m, int dols[]) {
  const int n = std::min(e.mal_dol_count[m], kMalDolCap - 1);
  for (int i = 1; i <= n; ++i) dols[i] = e.mal_ptr(m)->mal_dols[i];
  return n;
}

}  // namespace

// True when group m still has an extension, capture, trial or eye-space resource.
bool old_mal_has_resources(GoEngine& e, int m) {
  const MalRecord* r = e.mal_ptr(m);
  return r->ext_value >= 0.04 || r->p >= 0.01 || r->trial_delta >= 0.015 || r->gung > 6.0;
}

// Rates the points around the weak enemy chains next to a group without resources.
void old_mal_neighbour_values(GoEngine& e, int m, MoveMap map, float /*weight*/) {
  if (old_mal_has_resources(e, m)) return;
  mal_side_enemy_dols_diag(e, m);
  int list[kFoundCap];
  list[0] = 0;
  for (int i = 1; i <= e.found_count && list[0] < kFoundCap - 1; ++i) list[++list[0]] = e.found_list[i];
  const int weight = static_cast<int>(e.mal_ptr(m)->size);
  for (int i = 1; i <= list[0]; ++i) {
    const int d = list[i];
    if (e.dol_ptr(d)->safety < 0.85 && e.dol_value[d] >= 6.0) rate_points_near_dol(e, d, weight, map, 1.5f);
  }
}

// Rates the points around the chains of a weak group by the enemies that press them.
void old_weak_mal_values(GoEngine& e, int m, MoveMap map, float factor) {
  if (old_mal_has_resources(e, m) && e.mal_ptr(m)->saf >= 0.06) return;
  int dols[kMalDolCap];
  const int n = group_dols(e, m, dols);
  for (int i = 1; i <= n; ++i) {
    const int d = dols[i];
    if (e.dol_stones[d] <= 0) continue;
    e.found_count = 0;
    dol_side_enemy_far(e, d);
    double best = 0.0;
    for (int k = 1; k <= e.found_count; ++k) {
      const int f = e.found_list[k];
      const double w = std::min(static_cast<double>(e.dol_value[f]), 20.0);
      const float s = e.dol_ptr(f)->safety;
      const double v = s > 0.98 ? (1 - s) * w * 2.5 : s > 0.9 ? ((0.98 - s) * 0.6 + 0.05) * w : 0.1 * w;
      best = std::max(best, v);
    }
    double z = e.mal_ptr(m)->size;
    if (z > 15) z = 15 + (z - 15) * 0.5;
    if (z > 25) z = 25;
    rate_points_near_dol_full(e, d, static_cast<int>(z), map, static_cast<float>(best * factor));
  }
}

// The escape, eye move and extension values of group m.
void old_mal_move_passes(GoEngine& e, int m, MoveMap map, float factor) {
  mal_escape_moves(e, m, map, factor);
  old_eye_move_values(e, m, map, factor);
  old_mal_extension_trials(e, m, map, factor);
}

// Adds in to out on the empty zone points of group m.
void add_map_on_mal_zone(GoEngine& e, int m, MoveMap out, MoveMap in) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0 && e.mal_ptr(m)->zone[x][y] == 2) out[x][y] += in[x][y];
}

// Adds the cut, edge-contact and quiet-point values on the zone points of group m.
void old_mal_zone_point_passes(GoEngine& e, int m, MoveMap map) {
  MoveMap local = {};
  cut_point_pass(e, local);
  old_edge_contact_pass(e, local, 1.0f);
  eval_quiet_points_old(e, local, 1.0f);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.mal_ptr(m)->zone[x][y] == 2) map[x][y] += local[x][y];
}

}  // namespace tavik
