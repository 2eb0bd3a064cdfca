// Older eye-space and eye move values of a group.
#include <algorithm>

#include "board/board.h"
#include "choice/candidates.h"
#include "groups/eye_space.h"
#include "groups/life_by_eyes.h"
#include "groups/point_values.h"
#include "legacy/old_engine.h"

namespace tavik {

namespace {

// Eye move candidates of one group: entries 1..199, slot 0 the sort's sentinel.
constexpr int kEyeMoveCap = 200;

}  // namespace

// Eye-space values of every group.
void old_eye_space_pass(GoEngine& e, MoveMap map) {
  for (int m = 1; m <= e.malnumber; ++m)
    if (e.mal_stones[m] >= 1) old_eye_space_point_values(e, m, map, 1.0f);
}

// Rewards the contested points of group m's eye area by its eye space; the largest eye weight met.
float old_eye_space_point_values(GoEngine& e, int m, MoveMap map, float w) {
  const MalRecord* r = e.mal_ptr(m);
  const int g = static_cast<int>(r->gung);
  const bool own = e.color_of_mal[m] == e.cur_side;
  const int low = own ? 7 : 9, span = own ? 13 : 11;
  const double f = g > 20 ? (50 - g) / 30.0 : g >= low ? (g - low) / static_cast<double>(span) : 0.0;
  if (r->saf >= 0.75) return 0.0f;
  mal_eye_space_value(e, m);
  // The eye weight is read from the plane the eye-space value has just cleared.
  int best = 0;
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y) {
      if (e.pan[x][y] != 0 || e.strong8_black[x][y] < 1 || e.strong8_white[x][y] < 1) continue;
      const int ew = std::min(e.eye_weight_map[x][y], 10);
      best = std::max(best, ew);
      map[x][y] = static_cast<int>(map[x][y] + ew * 0.2 * r->size * f * w * 12);
    }
  return static_cast<float>(best);
}

// Eye move values of every group of two or more stones.
void old_eye_move_pass(GoEngine& e, MoveMap map) {
  for (int m = 1; m <= e.malnumber; ++m)
    if (e.mal_stones[m] >= 2) old_eye_move_values(e, m, map, 1.0f);
}

// Reads the zone points of an unsettled group m for eyes and shares out a value by its stake.
void old_eye_move_values(GoEngine& e, int m, MoveMap map, float w) {
  const MalRecord* r = e.mal_ptr(m);
  const float s = r->saf;
  const int c = e.color_of_mal[m];
  const bool own = c == e.cur_side;
  const int life = r->life_code;
  if (own ? !(life >= 2 && life <= 4 && s * 100 < 75) : !(life >= 3 && life <= 4 && s * 100 < 80)) return;
  e.point_word1 = 0;
  mal_life_by_eyes(e, m);
  const int k = e.eye_region_total;
  int values[kEyeMoveCap] = {}, xs[kEyeMoveCap] = {}, ys[kEyeMoveCap] = {};
  int n = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (r->zone[x][y] != 2 || is_illegal_point(e, x, y, e.cur_side)) continue;
      int v = own ? dkhjrsa(e, m, x, y, c) : eye_point_trial_value(e, m, x, y, -c);
      if (v >= 12) v = (v - 12) / 3 + 9;
      else if (v >= 6) v = (v - 6) / 2 + 6;
      if (v >= 2 && n < kEyeMoveCap - 1) {
        ++n;
        values[n] = v;
        xs[n] = x;
        ys[n] = y;
      }
    }
  if (n == 0) return;
  sort_candidates(e, n, values, xs, ys);
  double f = s < 0.3 ? s * 10 / 3 : (0.9 - s) * 5 / 3;
  const double gx = r->ext_value;
  if (gx > 0.5) f *= 0.1;
  else if (gx > 0.2) f = own ? (0.53 - gx) * f * 3 : (0.55 - gx) * f * 2;
  double base = static_cast<int>(r->size);
  for (int o = 1; o <= e.malnumber; ++o) {
    if (o == m || e.mal_stones[o] <= 0 || e.color_of_mal[o] != c) continue;
    const MalRecord* q = e.mal_ptr(o);
    base = static_cast<int>(base + (1 - q->saf) * q->size * r->mal_link[o]);
  }
  const int top = values[1];
  for (int i = 1; i <= n; ++i) {
    const double t = values[i] * f / top * base * w;
    double add = 0.0;
    if (life == 4) add = k > 14 ? t * 6 / (k - 14) * 3 : 0.0;  // no share without more than 14 region points
    else if (life == 3) add = 8 * t;
    else if (life == 2 && own) add = t * (k - 8) / 8 * 6;
    map[xs[i]][ys[i]] = static_cast<int>(map[xs[i]][ys[i]] + add);
  }
}

}  // namespace tavik
