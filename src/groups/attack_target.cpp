#include "groups/attack_target.h"

#include "board/points.h"
#include "board/queries.h"

namespace tavik {
namespace {

// How much attacking the weak enemy group t is worth.
double attack_weight(GoEngine& e, int t) {
  const MalRecord* r = e.mal_ptr(t);
  const bool one_chain = e.mal_dol_count[t] == 1;
  const int d = one_chain ? r->mal_dols[1] : 0;
  double s = r->saf;
  if (one_chain && e.dol_status[d] == 2 && s > 0.25) s = 0.25;
  double f = s > 0.25 ? 1 - (s - 0.25) * 4 : s > 0.2 ? 1.0 : 1 - (0.2 - s) * 10;
  double z;
  if (!one_chain) {
    f *= 0.5;
    z = r->size;
  } else {
    z = e.dol_value2[d];
    static constexpr double kByStatus[5] = {0, 0.7, 1.0, 0.7, 0.5};
    const int st = e.dol_status[d];
    if (st >= 0 && st <= 4) f *= kByStatus[st];
  }
  f = r->face_sum < 10 ? f * 3 / (r->face_sum + 2) : f * 0.25;
  if (z < 6) z = 6;
  if (z > 20) z = 20;
  return f * z;
}

// Calls f(d) once for each distinct chain on the four neighbours, in the order dx, dy.
template <class F>
void each_adjacent_dol(const GoEngine& e, int x, int y, const int (&dx)[4], const int (&dy)[4], F f) {
  int seen[5], n = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + dx[i], ny = y + dy[i];
    if (!on_board(nx, ny) || e.pan[nx][ny] == 0) continue;
    const int d = e.dol_pan[nx][ny];
    if (d == 0 || list_holds(seen, n, d)) continue;
    seen[++n] = d;
    f(d, e.pan[nx][ny]);
  }
}

}  // namespace

// Gives every group the weak enemy group next to it most worth attacking.
void pick_mal_attack_target(GoEngine& e) {
  for (int m = 1; m <= e.malnumber && m < kMalInvalidFrom; ++m) e.mal_ptr(m)->attack_target = 0;
  for (int m = 1; m <= e.malnumber && m < kMalInvalidFrom; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    mal_side_enemy_mals_diag(e, m);
    double best = 2.5;
    int target = 0;
    for (int i = 1; i <= e.found_count; ++i) {
      const int t = e.found_list[i];
      const float s = e.mal_ptr(t)->saf;
      if (!(s > 0.15 && s < 0.4)) continue;
      const double w = attack_weight(e, t);
      if (w > best) best = w, target = t;
    }
    e.mal_ptr(m)->attack_target = target;
  }
}

// 2 plus the worth of the chains of the colour next to the point and a quarter of the others'.
double adjacent_dol_worth_sum(GoEngine& e, int x, int y, int colour) {
  double own = 0, other = 0;
  each_adjacent_dol(e, x, y, kSlotX, kSlotY, [&](int d, int c) {
    (c == colour ? own : other) += e.dol_value[d];
  });
  return 2.0 + own + 0.25 * other;
}

// out := the capped worth of the listed chains of the colour next to the point, weighted.
void listed_adjacent_dol_worth(GoEngine& e, int x, int y, int colour, int list[],
                               float factors[], float* out) {
  double sum = 0;
  each_adjacent_dol(e, x, y, kSlotX, kSlotY, [&](int d, int c) {
    if (c == colour && list_holds(list, list[0], d)) sum += soft_cap13(e, e.dol_value[d]) * factors[d];
  });
  *out = float(sum);
}

// The first listed chain of the colour next to the point; 1 when there is none.
int adjacent_listed_dol(GoEngine& e, int x, int y, int colour, int list[]) {
  int found = 0;
  each_adjacent_dol(e, x, y, kJoinX, kJoinY, [&](int d, int c) {
    if (found == 0 && c == colour && list_holds(list, list[0], d)) found = d;
  });
  return found != 0 ? found : 1;
}

// A worth held softly at 13: the excess counts half.
double soft_cap13(GoEngine& /*e*/, float v) { return v < 13 ? double(v) : 13 + (v - 13) * 0.5; }

}  // namespace tavik
