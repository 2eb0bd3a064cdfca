#include "shapes/group_lookups.h"

#include "board/points.h"
#include "board/queries.h"
#include "links/chain_worth.h"

namespace tavik {

namespace {

// Whether the id can be a group of the analysis or of a trial stone.
bool live_mal(int m) { return m >= 1 && m <= kMalLast; }

// Excluded groups of the apart lookup; the points around one point never give more.
constexpr int kExcludedCap = 9;

// The safest group of the chain's colour around its stones (ties keep the
// first met), skipping the n excluded ids; 0 when none was found. With
// fewer, the found set holds only its placeholder.
int safest_own_mal_around(GoEngine& e, int dol, const int* excluded, int n) {
  e.found_count = 1;
  e.found_list[1] = 0;  // a placeholder, so that only the groups found count
  dol_side_own_mals_jump_diag(e, dol);
  float best = -100.0f;
  int m = 0;
  for (int k = 2; k <= e.found_count; ++k) {
    const int g = e.found_list[k];
    bool skip = false;
    for (int j = 0; j < n; ++j) skip = skip || excluded[j] == g;
    if (skip) continue;
    if (e.mal_ptr(g)->saf > best) {
      best = e.mal_ptr(g)->saf;
      m = g;
    }
  }
  return m;
}

// The spare group record sized by the chain's worth.
int spare_mal(GoEngine& e, int dol) {
  MalRecord* spare = e.mal_ptr(kMalScratch);
  const float worth = dol_worth(e, dol, 0);
  spare->p_size = worth;
  spare->stake_size = worth;
  spare->size_weight = worth;
  spare->size = worth;
  return kMalScratch;
}

}  // namespace

// The chain's group or the safest own group around it; 0 when it has neither.
int own_mal_of_dol(GoEngine& e, int dol) {
  const int own = e.mal_dol[dol];
  if (live_mal(own)) return own;
  const int m = safest_own_mal_around(e, dol, nullptr, 0);
  return live_mal(m) ? m : 0;
}

// The chain's group, the safest own group around it, or the spare group.
int mal_of_dol_or_spare(GoEngine& e, int dol) {
  const int m = own_mal_of_dol(e, dol);
  return m != 0 ? m : spare_mal(e, dol);
}

// As mal_of_dol_or_spare, leaving out the own groups around (x,y).
int mal_of_dol_apart_or_spare(GoEngine& e, int x, int y, int dol) {
  const int own = e.mal_dol[dol];
  if (live_mal(own)) return own;
  e.found_count = 0;
  side_mal_diag(e, e.color_of_dol[dol], x, y);
  int excluded[kExcludedCap];
  int n = 0;
  for (int k = 1; k <= e.found_count && n < kExcludedCap; ++k) excluded[n++] = e.found_list[k];
  const int m = safest_own_mal_around(e, dol, excluded, n);
  return live_mal(m) ? m : spare_mal(e, dol);
}

// The group of a chain known to the analysis, else the safest own group around it.
int mal_of_dol(GoEngine& e, int dol) {
  if (!valid_dol(dol)) return 0;
  const int own = e.mal_dol[dol];
  if (live_mal(own) && dol <= e.real_dolnumber) return own;
  const int m = safest_own_mal_around(e, dol, nullptr, 0);
  if (e.found_count < 2) return 0;
  return live_mal(m) ? m : 0;
}

// The safest group of colour around (x,y), 0 when none is above 0.
int strongest_mal_near(GoEngine& e, int colour, int x, int y) {
  e.found_count = 0;
  side_mal_diag(e, colour, x, y);
  float best = 0.0f;
  int m = 0;
  for (int k = 1; k <= e.found_count; ++k) {
    const int g = e.found_list[k];
    if (e.mal_ptr(g)->saf > best) {
      best = e.mal_ptr(g)->saf;
      m = g;
    }
  }
  return m;
}

// The safest chain of colour around (x,y), 0 when none is above 0.
int strongest_dol_near(GoEngine& e, int colour, int x, int y) {
  e.found_count = 0;
  side_dol_diag(e, colour, x, y);
  float best = 0.0f;
  int d = 0;
  for (int k = 1; k <= e.found_count; ++k) {
    const int c = e.found_list[k];
    if (e.dol_ptr(c)->safety > best) {
      best = e.dol_ptr(c)->safety;
      d = c;
    }
  }
  return d;
}

}  // namespace tavik
