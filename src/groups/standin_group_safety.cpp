#include "groups/standin_group_safety.h"

#include "board/liberty.h"
#include "board/queries.h"
#include "groups/threat.h"

namespace tavik {

// Writes the chain's first worth figure from the threat terms of the enemy
// chains next to it (weighted 1.15) and one jump away (weighted 0.85).
// Stand-in: the own chains that share a liberty with the chain add nothing yet.
void dol_threat_values(GoEngine& e, int chain, float worth[], float* scratch) {
  const int adjacent = count_dol_side_enemy_cross(e, chain);
  dol_side_enemy_jump(e, chain);
  int enemies[kFoundCap];
  const int n = e.found_count;
  for (int i = 1; i <= n; ++i) enemies[i] = e.found_list[i];

  // A one-liberty chain of status 2 gains nothing from a dead enemy chain next
  // to its liberty: that chain is no threat but a point to fill.
  int lx = 0, ly = 0;
  const bool urgent_single = e.dol_status[chain] == 2 && e.dol_face[chain] == 1;
  if (urgent_single) get_one_face(e, chain, &lx, &ly);

  float sum = 0.0f;
  for (int k = 1; k <= n; ++k) {
    const int other = enemies[k];
    float t = 0.0f;
    threat_term(e, chain, other, worth, &t);
    t = t * 0.5 * (k <= adjacent ? 1.15 : 0.85) * 1.5;
    if (urgent_single && e.dol_status[other] == 0 && lx != 0 &&
        (e.dol_pan[lx - 1][ly] == other || e.dol_pan[lx + 1][ly] == other ||
         e.dol_pan[lx][ly - 1] == other || e.dol_pan[lx][ly + 1] == other))
      t = (e.dol_face[other] == 1 && e.strong4_both[lx][ly] >= 2) ? -2.0f : 0.0f;
    sum += t;
  }
  if (e.dol_status[chain] == 0)
    sum *= 0.3;
  else if (e.dol_status[chain] == 1)
    sum *= 0.6;
  *scratch = sum;
  e.dol_value[chain] = sum + worth[chain];
}

// The group's safety as it would be with its eye space smaller by loss.
// Stand-in: the safety part that rests on eye space is taken to shrink in
// proportion to the eye space left (the real service recomputes the safety
// parts); no drop at a gung of 65 or more, never below 0.
float mal_safety_after_space_loss(GoEngine& e, int mal, float loss) {
  const MalRecord* m = e.mal_ptr(mal);
  const float space = m->eye_space;
  if (space < 0.01f || m->gung >= 65.0f) return m->saf;
  const float left = space - loss > 0.0f ? space - loss : 0.0f;
  const float drop = m->p_saf - m->p_saf * left / space;
  const float s = m->saf - drop;
  return s > 0.0f ? s : 0.0f;
}

}  // namespace tavik
