#include "groups/attack_values.h"

#include <algorithm>
#include <cstdlib>

#include "board/points.h"
#include "board/queries.h"
#include "groups/mal_build.h"
#include "groups/safety_parts.h"
#include "links/cut_tests.h"

namespace tavik {

namespace {

// The three largest threats of the neighbours give the attack value; the third weighs most.
struct TopThree {
  double first = 0.0, second = 0.0, third = 0.0;
  // Keeps p among the three largest (equal values keep the earlier one).
  void take(double p) {
    if (p > first) {
      third = second;
      second = first;
      first = p;
    } else if (p > second) {
      third = second;
      second = p;
    } else if (p > third) {
      third = p;
    }
  }
  // 1 - min(1, 0.5 first + 1.5 second + 3 third).
  float value() const { return static_cast<float>(1.0 - std::min(1.0, 0.5 * first + 1.5 * second + 3.0 * third)); }
};

// The found set of enemy groups around mal, copied, with their liberty figures in face_sums.
int enemy_neighbours(GoEngine& e, int mal, int list[], int face_sums[]) {
  face_sums[mal] = mal_face_sum(e, mal);
  mal_side_enemy_mals_diag(e, mal);
  const int n = std::min(e.found_count, kFoundCap - 1);
  for (int i = 1; i <= n; ++i) {
    list[i] = e.found_list[i];
    if (valid_mal(list[i])) face_sums[list[i]] = mal_face_sum(e, list[i]);
  }
  return n;
}

// The threat part of a neighbour's own figures: B(e) of the pair value.
double pair_threat_b(double v) {
  if (v > 0.7) return -100.0;
  if (v > 0.6) return -6.0 * (v - 0.6);
  if (v > 0.5) return 0.6 - v;
  if (v > 0.4) return 0.1 + 2.5 * (0.5 - v);
  if (v > 0.3) return 0.35 + 6.5 * (0.4 - v);
  if (v > 0.2) return 1.0;
  if (v > 0.06) return 7.0 * (v - 0.06);
  if (v > 0.03) return 10.0 * (v - 0.07);
  return v - 100.0;
}

// The weakness part of the group's own safety: C(t) of the pair value.
double pair_weakness_c(double t) {
  if (t > 0.7) return -100.0;
  if (t > 0.6) return -0.25 - 7.5 * (t - 0.6);
  if (t > 0.5) return -2.5 * (t - 0.5);
  if (t > 0.4) return 3.0 * (0.5 - t);
  if (t > 0.3) return 0.3 + 7.0 * (t - 0.3);
  if (t > 0.2) return 1.0;
  if (t > 0.02) return 5.0 * t;
  return t - 100.0;
}

// The compression of a safety in the safety mix.
double mix_compress(double v) {
  if (v > 0.6) return 0.4;
  if (v > 0.4) return 0.35 + (v - 0.4) * 0.25;
  if (v > 0.3) return 0.3 + (v - 0.3) * 0.5;
  return v;
}

}  // namespace

// How little the group has to fear from the enemy groups around it (0..1).
float mal_attack_value(GoEngine& e, int mal) {
  if (!valid_mal(mal)) return 1.0f;
  int list[kFoundCap];
  int face_sums[kMalCap];
  const int n = enemy_neighbours(e, mal, list, face_sums);
  TopThree top;
  for (int i = 1; i <= n; ++i) top.take(mal_pair_value(e, mal, list[i], face_sums));
  return top.value();
}

double StabilityMemo::of(GoEngine& e, int mal) {
  if (!known[mal]) {
    value[mal] = mal_stability(e, mal);
    known[mal] = true;
  }
  return value[mal];
}

// The attack value for a stone just tried at (x,y).
float mal_attack_value2(GoEngine& e, int mal, int x, int y, StabilityMemo* memo) {
  if (!valid_mal(mal) || !on_board(x, y)) return 1.0f;
  int list[kFoundCap];
  int face_sums[kMalCap];
  const int n = enemy_neighbours(e, mal, list, face_sums);
  const int d = e.dol_pan[x][y];
  TopThree top;
  for (int i = 1; i <= n; ++i) {
    const int nb = list[i];
    if (!valid_mal(nb) || e.mal_stones[nb] <= 0) continue;
    if (e.mal_ptr(nb)->zone[x][y] != 0) {
      top.take(0.0);
      continue;
    }
    if (valid_dol(d) && d > 0 && e.dol_stones[d] >= 2 && e.mal_dol[d] == nb) {
      top.take(0.0);
      continue;
    }
    double best = 0.0;
    if (valid_dol(d) && d > 0) {
      const MalRecord* r = e.mal_ptr(nb);
      for (int k = 1; k <= e.mal_dol_count[nb] && k < kMalDolCap; ++k) {
        const int c = r->mal_dols[k];
        if (!valid_dol(c) || e.dol_stones[c] <= 0 || e.color_of_dol[c] != e.color_of_dol[d]) continue;
        const double l = dol_link_at(e, d, c);
        const double t = l < 0.5 ? 0.6 * l : (l < 0.8 ? l - 0.2 : l);
        best = std::max(best, t);
      }
    }
    top.take((1.0 - best) * mal_pair_value(e, mal, nb, face_sums, memo));
  }
  return top.value();
}

// The threat one neighbouring group poses to the group (0..1).
float mal_pair_value(GoEngine& e, int mal, int other, const int face_sums[], StabilityMemo* memo) {
  if (!valid_mal(mal) || !valid_mal(other)) return 0.0f;
  const MalRecord* m = e.mal_ptr(mal);
  const MalRecord* n = e.mal_ptr(other);
  if (e.mal_dol_count[other] == 1) {
    const int d = n->mal_dols[1];
    const int status = valid_dol(d) ? e.dol_status[d] : 0;
    if (status <= 1) return 0.0f;
    if (status <= 3) {
      double v = e.dol_value[d];
      if (n->saf < 0.14) v *= n->saf * 7.0;
      return v > 20.0 ? 1.0f : static_cast<float>(0.05 * v);
    }
  }
  const int fm = face_sums[mal], fn = face_sums[other];
  const double diff = fm - fn;
  const double lo = std::max(4, std::min(fm, fn));
  const double r = diff < 0 ? diff / lo : 1.5 * diff / lo;
  const double ev = 0.02 * n->gung + n->saf_penalty + n->trial_delta + 0.5 * n->ext_value;
  const double a = ev <= 0.6 ? (0.7 - ev) * r : 0.1 * r;
  const double t = static_cast<double>(m->saf) - m->saf_penalty;
  const double threat = pair_threat_b(ev), weakness = pair_weakness_c(t);
  double late = 0.0;  // the neighbour's recent loss of safety
  if (n->saf < 0.6) {
    double g = n->trial_delta;
    if (n->saf > 0.3) g *= (0.6 - n->saf) * 3.333333;
    late = g > 0.4 ? 0.3 : 0.75 * g;
  }
  // Stabilities run from 0.2 to 1, so their terms move the threat by -0.25 to
  // +0.8 at most: where the other terms decide the clamp alone, they are not read.
  const double others = a + 0.7 * threat - 0.3 * weakness - std::min(static_cast<double>(m->trial_delta), 0.2) + late;
  if (others + 0.81 < 0) return 0.0f;
  const double low = others - 0.26;
  if (low > 0 && (m->size < 20 ? 0.05 * m->size * low : low) > 1.01) return 1.0f;
  auto stability = [&](int g) { return memo != nullptr ? memo->of(e, g) : mal_stability(e, g); };
  double x = a + 0.7 * threat - 0.3 * weakness -
             0.5 * std::max(0.0, 0.7 - stability(mal)) + 1.6 * std::max(0.0, 0.7 - stability(other)) -
             std::min(static_cast<double>(m->trial_delta), 0.2);
  if (n->saf < 0.6) x += late;
  if (x > 0 && m->size < 20) x = 0.05 * m->size * x;
  return static_cast<float>(std::clamp(x, 0.0, 1.0));
}

// The gain of the group's final safety over its own safety, compressed.
float mal_safety_mix(GoEngine& e, int mal) {
  if (mal <= 0 || mal >= kMalScratchPair || !valid_mal(mal)) return 0.0f;
  const MalRecord* r = e.mal_ptr(mal);
  const double s = std::clamp(static_cast<double>(r->saf), 0.0, 1.0);
  const double p = std::clamp(static_cast<double>(r->p_saf), 0.0, 1.0);
  return static_cast<float>(mix_compress(s) - mix_compress(p));
}

// Keeps, for every group, the best pierce, kill or connection value over its zone.
void mal_point_map_pass(GoEngine& e, MoveMap /*rec*/, MoveMap pierce, MoveMap kill, MoveMap conn, MoveMap /*type*/,
                        float connf[20][20]) {
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    MalRecord* r = e.mal_ptr(m);
    r->map_pass_prev = r->map_pass_value;
    if (e.mal_stones[m] <= 0) continue;
    const int c = e.color_of_mal[m];
    int k = 0;
    for (int s = 1; s <= e.mal_stones[m] && s < kStoneCap; ++s)
      k = std::max(k, stone_cut_risk(e, r->mal_stone_x[s], r->mal_stone_y[s], c));
    int stones = e.mal_stones[m] + (e.mal_dol_count[m] >= 2 ? e.mal_dol_count[m] - 1 : 0);
    for (int j = 1; j <= e.malnumber && j < kMalCap; ++j)
      if (j != m && e.mal_stones[j] > 0 && e.mal_ptr(j)->mal_link[m] > 0.4f) stones += e.mal_stones[j];
    if (stones >= 2) {
      const float pierce_factor = k == 0 ? 0.8f : (k == 1 ? 1.0f : 1.2f);
      const int ax = r->anti_point_x[0] >= 1 ? r->anti_point_x[1] : -10;
      const int ay = r->anti_point_x[0] >= 1 ? r->anti_point_y[1] : -10;
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
          if (r->zone[x][y] != 2 || e.pan[x][y] != 0) continue;
          const float pv = pierce[x][y] * pierce_factor;
          if (pv > r->map_pass_prev) r->map_pass_prev = pv;
          if (kill[x][y] > r->map_pass_prev) r->map_pass_prev = static_cast<float>(kill[x][y]);
          const bool near_anti = std::abs(x - ax) <= 1 && std::abs(y - ay) <= 1;
          if (!near_anti) {
            const float cv = conn[x][y] * connf[x][y];
            if (cv > r->map_pass_prev && r->saf < 0.2f) r->map_pass_prev = cv;
          }
        }
    }
    if (stones <= 1) r->map_pass_prev = 0.0f;
    else if (stones == 2) r->map_pass_prev *= 0.5f;
    else if (stones == 3) r->map_pass_prev *= 0.7f;
    else if (stones == 4) r->map_pass_prev *= 0.85f;
  }
}

// The share of the extension point (x,y) in the group's room to extend (0.5..1).
float ext_point_share(GoEngine& e, int mal, int x, int y) {
  if (!valid_mal(mal)) return 1.0f;
  const MalRecord* r = e.mal_ptr(mal);
  if (r->ext_value < 0.01f) return 1.0f;
  const int n = std::min(r->ext_point_x[0], kExtPointCap - 1);
  int at = 0;
  for (int k = 1; k <= n && at == 0; ++k)
    if (r->ext_point_x[k] == x && r->ext_point_y[k] == y) at = k;
  if (at == 0) return 0.5f;
  const double v = r->ext_point_value[at], v1 = r->ext_point_value[1];
  // A first point of no value leaves every point its full share.
  double ratio = v1 > 0.0 ? v / v1 : 1.0;
  double share = ratio <= 0.5 ? 2.0 * ratio : 1.0;
  const double q = v <= 0.1 ? 10.0 * v : 1.0;
  share = std::max(share, q);
  return static_cast<float>(share >= 0.5 ? share : 0.5);
}

}  // namespace tavik
