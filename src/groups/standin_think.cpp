#include "groups/standin_think.h"

#include <cstring>

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Puts the chain into a group; the stand-in opens a new group for every chain.
void make_mal(GoEngine& e, int dol) {
  if (dol < 1 || dol >= kDolCap || e.dol_stones[dol] < 1 || e.mal_dol[dol] != 0) return;
  if (e.malnumber + 1 >= kMalInvalidFrom) return;
  const int m = ++e.malnumber;
  MalRecord* r = e.mal_ptr(m);
  std::memset(static_cast<void*>(r), 0, sizeof *r);
  e.mal_dol[dol] = m;
  e.color_of_mal[m] = e.color_of_dol[dol];
  e.mal_dol_count[m] = 1;
  r->mal_dols[1] = dol;
  const DolRecord* c = e.dol_ptr(dol);
  e.mal_stones[m] = 0;
  for (int k = 1; k <= e.dol_stones[dol] && k < kStoneCap; ++k) {
    const int n = ++e.mal_stones[m];
    r->mal_stone_x[n] = c->stone_x[k];
    r->mal_stone_y[n] = c->stone_y[k];
    e.mal_pan[c->stone_x[k]][c->stone_y[k]] = m;
  }
}

// Builds the zone map of the group; the stand-in builds none.
void make_mal_zone(GoEngine& e, int mal) {}

// The liberties of the group; the stand-in adds up the liberties of its chains.
int mal_face_sum(GoEngine& e, int mal) {
  int sum = 0;
  for (int k = 1; k <= e.mal_dol_count[mal]; ++k) sum += e.dol_face[e.mal_ptr(mal)->mal_dols[k]];
  return sum;
}

// Fills the link rows between the groups; the stand-in links none.
void fill_mal_connections(GoEngine& e) {}

// Seeds the safety of every group from the safety its first chain carried from the last think.
void seed_mal_safety(GoEngine& e) {
  for (int m = 1; m <= e.malnumber; ++m) {
    if (e.mal_stones[m] < 1) continue;
    const int d = e.mal_ptr(m)->mal_dols[1];
    if (d < 1 || d > e.dolnumber) continue;
    e.mal_ptr(m)->saf = e.dol_ptr(d)->mal_safety;
    e.mal_ptr(m)->p_saf = 0.5f * e.dol_ptr(d)->mal_safety;
  }
}

// Gives every group its first size; the stand-in takes its stone count.
void make_mal_size(GoEngine& e) {
  for (int m = 1; m <= e.malnumber; ++m) {
    e.mal_ptr(m)->size = static_cast<float>(e.mal_stones[m]);
    e.mal_ptr(m)->p_size = static_cast<float>(e.mal_stones[m]);
  }
}

// The value pass over the groups; the stand-in changes nothing.
void mal_value_pass(GoEngine& e, int mode) {}

// Refreshes the group sizes after the second safety pass; the stand-in changes nothing.
void refresh_mal_sizes(GoEngine& e) {}

// The eye space of the group in points; the stand-in finds none.
float mal_space_value(GoEngine& e, int mal) { return 0.0f; }

// The first life code of the group; the stand-in gives 0.
int mal_space_grade(GoEngine& e, int mal) { return 0; }

// The life code of the group by its eyes; the stand-in keeps the code it has.
int mal_life_by_eyes(GoEngine& e, int mal) { return e.mal_ptr(mal)->life_code; }

// The eye space of the whole group in points; the stand-in finds none.
float mal_eye_space_value(GoEngine& e, int mal) { return 0.0f; }

// The eye space left after the enemy takes the group's vital point; the stand-in leaves it as given.
float mal_vital_point_trial(GoEngine& e, int mal, float eye_space) { return eye_space; }

// What the weak enemy chains around the group are worth to it (0..0.15); the stand-in gives 0.
float mal_capture_potential(GoEngine& e, int mal) { return 0.0f; }

// The mean safety of the group's chains, weighted by their stones.
float mal_mean_dol_safety(GoEngine& e, int mal) {
  double sum = 0.0;
  int stones = 0;
  for (int k = 1; k <= e.mal_dol_count[mal]; ++k) {
    const int d = e.mal_ptr(mal)->mal_dols[k];
    sum += e.dol_ptr(d)->safety * e.dol_stones[d];
    stones += e.dol_stones[d];
  }
  return stones > 0 ? static_cast<float>(sum / stones) : 0.0f;
}

// The safety of the group from its parts; the stand-in takes the mean safety of its chains.
void make_mal_p_saf(GoEngine& e, int mal) { e.mal_ptr(mal)->p_saf = mal_mean_dol_safety(e, mal); }

// The safety of the group with its links; the stand-in reads no links and gives the safety from its parts.
float mal_link_safety(GoEngine& e, int mal, int flag, float p_saf) { return p_saf; }

// The final safety pass; the stand-in keeps every group's safety and hands it to its chains.
void final_mal_safety_pass(GoEngine& e) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    if (e.dol_stones[d] > 0 && e.mal_dol[d] > 0) e.dol_ptr(d)->mal_safety = e.mal_ptr(e.mal_dol[d])->saf;
}

// The safety corrections of the groups; the stand-in corrects nothing.
void apply_safety_corrections(GoEngine& e) {}

// Lets every group choose the weak enemy group most worth attacking; the stand-in chooses none.
void pick_mal_attack_target(GoEngine& e) {}

// Values the change of every group's safety that a stone of cur_side on (x,y) makes, as the conn (a), cut (b), escape (c, d) and rec (e, f) figures; the stand-in measures no change.
void eval_move_safety(GoEngine& e, int x, int y, float group_safety[], float* a, float* b, float* c, float* d, float* ee, float* f, MoveMap pierce) {
  *a = *b = *c = *d = *ee = *f = 0.0f;
}

// The weight of a group safety that counts most between 0.18 and 0.3 and nothing above 0.8.
double weight_curve_20(GoEngine& e, float v) {
  const double s = v;
  if (s < 0.04) return 0.0;
  if (s < 0.18) return (s - 0.04) * 7.1;
  if (s < 0.3) return 1.0;
  if (s < 0.4) return (0.4 - s) * 4 + 0.6;
  if (s < 0.5) return 2 * (0.5 - s) + 0.4;
  if (s < 0.65) return (0.65 - s) * 1.667 + 0.15;
  if (s < 0.8) return 0.8 - s;
  return 0.0;
}

}  // namespace tavik
