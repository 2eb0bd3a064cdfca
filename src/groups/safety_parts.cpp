#include "groups/safety_parts.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "groups/mal_attack.h"
#include "groups/mal_build.h"
#include "groups/small_dol_eyes.h"
#include "groups/weight_curves.h"

namespace tavik {
namespace {

// One band of the combined anti/ext figure s: how eye space g turns into the
// safety figure t. Pieces are tried from the top: full, upper, middle, lower, else.
struct SpaceBand {
  double s_below;  // the band holds s < s_below
  double full_above;
  double upper_k, upper_q;  // g > 20: (g - 20) x k + q
  bool middle_strict;       // g > from (else g >= from)
  double middle_from, middle_k, middle_q;
  bool has_lower;
  double lower_from, lower_k, lower_q;  // g > from: (g - from) x k + q
  double else_k;                        // otherwise g x k
};

constexpr double kNoLimit = 1e30;

constexpr SpaceBand kSpaceBands[] = {
    {0.01, 50, 0.022, 0.35, true, 10, 0.035, 0, false, 0, 0, 0, 0},
    {0.035, 60, 0.016, 0.35, false, 12, 0.03, 0.11, true, 6.5, 0.02, 0, 0},
    {0.08, 60, 0.016, 0.35, false, 12, 0.026, 0.14, true, 5, 0.02, 0, 0},
    {0.15, 60, 0.016, 0.36, false, 12, 0.024, 0.17, true, 5, 0.019, 0.025, 0.005},
    {0.25, 60, 0.016, 0.37, false, 12, 0.023, 0.19, true, 5, 0.02, 0.05, 0.01},
    {0.35, 50, 0.02, 0.4, false, 12, 0.023, 0.215, true, 5, 0.02, 0.075, 0.015},
    {kNoLimit, 50, 0.02, 0.4, false, 12, 0.02, 0.24, true, 5, 0.02, 0.1, 0.02},
};

// The eye-space figure t of the band that s falls in.
double space_figure(double s, double g) {
  const SpaceBand* b = kSpaceBands;
  while (!(s < b->s_below)) ++b;
  if (g > b->full_above) return 1.0;
  if (g > 20) return (g - 20) * b->upper_k + b->upper_q;
  if (b->middle_strict ? g > b->middle_from : g >= b->middle_from)
    return (g - b->middle_from) * b->middle_k + b->middle_q;
  if (b->has_lower && g > b->lower_from) return (g - b->lower_from) * b->lower_k + b->lower_q;
  return g * b->else_k;
}

// The anti/ext figure s raised by the stage of the game, before move 61.
double early_raise(int move, double s) {
  if (move <= 30) {
    if (s > 0.23) return (s - 0.23) * 1.8 + 0.26;
    if (s > 0.17) return (s - 0.17) * 1.5 + 0.17;
    return s;
  }
  if (move <= 45) {
    if (s > 0.25) return (s - 0.25) * 1.7 + 0.27;
    if (s > 0.2) return (s - 0.2) * 1.4 + 0.2;
    return s;
  }
  if (s > 0.22) return 0.22 + (s - 0.22) * 1.35;
  return s;
}

// The link of group a to group b.
float link_of(const GoEngine& e, int a, int b) { return e.mal_ptr(a)->mal_link[b]; }

// The enemy stone at a neighbour of a liberty gives a small group a way out:
// 0 when it does not, else 1 and the factor it adds (1 for a chain in atari).
bool way_out_through(GoEngine& e, int colour, int nx, int ny, bool horizontal, int lx, int ly,
                     double* factor) {
  if (!on_board(nx, ny) || e.pan[nx][ny] != -colour) return false;
  const int libs = libs_at(e, nx, ny);
  if (libs == 1) return true;
  if (libs != 2) return false;
  // The two points beside the enemy stone and diagonal to the liberty.
  int px[2], py[2], n = 0;
  if (horizontal) {
    if (ly >= 2) px[n] = nx, py[n++] = ly - 1;
    if (ly <= 18) px[n] = nx, py[n++] = ly + 1;
  } else {
    if (lx >= 2) px[n] = lx - 1, py[n++] = ny;
    if (lx <= 18) px[n] = lx + 1, py[n++] = ny;
  }
  for (int i = 0; i < n; ++i)
    if (empty_point(e, px[i], py[i])) {
      *factor *= 1.5;
      return true;
    }
  for (int i = 0; i < n; ++i)
    if (e.pan[px[i]][py[i]] == colour && libs_at(e, px[i], py[i]) >= 2) {
      *factor *= 2.0;
      return true;
    }
  return true;
}

// The factor on the anti and ext figures of a group of one chain d of at most
// four stones, from how its liberties open out.
double small_group_factor(GoEngine& e, int d) {
  if (e.dol_face[d] == 0) return 0.4;
  const DolRecord* r = e.dol_ptr(d);
  int best = 0;
  for (int i = 1; i <= r->increase_face_count && i < kFaceGainCap; ++i)
    if (r->increase_face_gain[i] > best) best = r->increase_face_gain[i];
  if (best >= 2) return 1.0;
  if (best == 0) return 0.4;
  const int colour = e.color_of_dol[d];
  e.point_list.count = 0;
  collect_dol_faces(e, d);
  double factor = 1.0;
  for (int i = 1; i <= e.point_list.count; ++i) {
    const int x = e.point_list.x[i], y = e.point_list.y[i];
    bool marked = false;
    marked |= way_out_through(e, colour, x - 1, y, true, x, y, &factor);
    marked |= way_out_through(e, colour, x + 1, y, true, x, y, &factor);
    marked |= way_out_through(e, colour, x, y - 1, false, x, y, &factor);
    marked |= way_out_through(e, colour, x, y + 1, false, x, y, &factor);
    if (marked) return factor;
  }
  const IntMap& strong = colour == 1 ? e.strong8_white : e.strong8_black;
  bool open = false;
  each_dol_stone(e, d, [&](int x, int y) {
    if (x < 4 || x > 16 || y < 4 || y > 16) return;
    for (int dx = -1; dx <= 1; dx += 2)
      for (int dy = -1; dy <= 1; dy += 2)
        if (empty_point(e, x + dx, y + dy) && strong[x + dx][y + dy] == 0) open = true;
  });
  return open ? 1.0 : 0.65;
}

// The factor by which a one-chain group's safety follows its chain's status.
double status_factor(int status) {
  switch (status) {
    case 4: return 1.0;
    case 3: return 0.85;
    case 2: return 0.7;
    case 1: return 0.6;
    default: return 0.5;
  }
}

// The anti or ext figure of a group short of liberties raised a little.
double pair_bonus(int faces, double v) {
  if (faces > 7) return v;
  const double bonus = (7 - faces) / 6.0 * v * 0.5;
  return v + (bonus < 0.07 ? bonus : 0.07);
}

// Whether link candidate k explains itself apart from the kept group b, for group m.
bool independent_of(GoEngine& e, int m, int k, int b) {
  const double l = link_of(e, m, k), lb = link_of(e, m, b), kb = link_of(e, k, b);
  if (l > 0.85 || lb > 0.9 || (lb > 0.8 && mal_on_mal_grid(e, m, k))) return true;
  if (lb * kb * 1.02 >= l || kb * l * 1.02 >= lb) return false;
  return true;
}

}  // namespace

// The safety that a group (or a linked pair) draws from its anti and ext
// figures, its eye space g and its capture potential p.
double safety_from_parts(GoEngine& e, float anti, float ext, int /*life_code*/, float g, float p) {
  const double b = ext;
  double s = (double(anti) + b) * 0.6;
  if (s < 0.13 && b > 0.1) s = 0.13;
  if (b < 0.03) s = 0;
  double t = space_figure(s, g);
  if (e.first_safety_done == 0 || e.move_number >= 61) {
    t = t + (1 - t) * s * 0.93;
  } else {
    double u = early_raise(e.move_number, s);
    if (g <= 10) u = s + (u - s) * g * 0.1;
    t = t + (1 - t) * u;
    if (t > 1.0) t = 1.0;
  }
  double q = p;
  if (q > 0.15) q = (q - 0.15) * 0.5 + 0.15;
  return t + (1 - t) * q;
}

// Stores the group's safety from its own parts (p_saf).
void make_mal_p_saf(GoEngine& e, int mal) {
  MalRecord* m = e.mal_ptr(mal);
  double a = m->anti_value, b = m->ext_value;
  const bool one_chain = e.mal_dol_count[mal] == 1;
  const int d = one_chain ? m->mal_dols[1] : 0;
  if (one_chain && e.mal_stones[mal] <= 4) {
    const double f = small_group_factor(e, d);
    a *= f;
    b *= f;
  }
  double ps = safety_from_parts(e, float(a), float(b), m->life_code, m->gung, m->p);
  if (one_chain && e.dol_stones[d] >= 1) ps *= status_factor(e.dol_status[d]);
  m->p_saf = float(ps);
}

namespace {

// The eye value of colour's side summed over the empty area points the two groups share.
double shared_eye_value(const MalRecord* r1, const MalRecord* r2, const FloatMap& eye) {
  double shared = 0;
  for (int x = 1; x <= 19; ++x) {
    // Most lines hold no point of both areas: they are passed over at once,
    // points 1..16 and 16..19 tested four at a time.
#if defined(__SSE2__)
    const __m128i two = _mm_set1_epi32(2);
    __m128i both = _mm_setzero_si128();
    for (int y : {1, 5, 9, 13, 16}) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&r1->zone[x][y]));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&r2->zone[x][y]));
      both = _mm_or_si128(both, _mm_and_si128(_mm_cmpeq_epi32(a, two), _mm_cmpeq_epi32(b, two)));
    }
    const int any = _mm_movemask_epi8(both);
#else
    int any = 0;
    for (int y = 1; y <= 19; ++y) any |= (r1->zone[x][y] == 2) & (r2->zone[x][y] == 2);
#endif
    if (any == 0) continue;
    for (int y = 1; y <= 19; ++y)
      if (r1->zone[x][y] == 2 && r2->zone[x][y] == 2) shared += eye[x][y];
  }
  return shared;
}

// shared_eye_value for groups m1 and m2 with the eye values of colour, kept
// through one evaluation while the link safety memo is open.
double kept_shared_eye_value(GoEngine& e, int m1, int m2, int colour) {
  const MalRecord* r1 = e.mal_ptr(m1);
  const MalRecord* r2 = e.mal_ptr(m2);
  const FloatMap& eye = colour == 1 ? e.eye_value_black : e.eye_value_white;
  auto& M = e.link_safety_memo;
  constexpr int kGroups = GoEngine::LinkSafetyMemo::kGroups;
  constexpr int kShared = GoEngine::LinkSafetyMemo::kShared;
  if (M.active != 1 || m1 >= kGroups || m2 >= kGroups) return shared_eye_value(r1, r2, eye);
  const int lo = m1 < m2 ? m1 : m2, hi = m1 < m2 ? m2 : m1;
  const int key = ((lo * kGroups + hi) << 1) | (colour == 1 ? 1 : 0);
  int at = int((static_cast<unsigned>(key) * 2654435761u) >> 22) & (kShared - 1);
  for (int probe = 0; probe < kShared; ++probe, at = (at + 1) & (kShared - 1)) {
    auto& s = M.shared[at];
    if (s.generation == M.generation && s.key == key) return s.value;
    if (s.generation == M.generation) continue;
    const double v = shared_eye_value(r1, r2, eye);
    // A table three quarters full takes no more entries.
    if (M.shared_count < kShared * 3 / 4) {
      s.generation = M.generation;
      s.key = key;
      s.value = v;
      ++M.shared_count;
    }
    return v;
  }
  return shared_eye_value(r1, r2, eye);
}

}  // namespace

// The groups other than mal that mal's row links above 0.15, in id order:
// most links are weaker, and a run of eight weak links is passed over at
// once (a float is above 0.15 exactly when it is at least 0.15f, the next
// float up).
int strongly_linked_groups(const GoEngine& e, int mal, int linked[]) {
  const float* row = e.mal_ptr(mal)->mal_link;
  const int n = e.malnumber;
  int count = 0, k = 1;
  for (; k + 7 <= n; k += 8) {
#if defined(__SSE2__)
    // The same test four lanes at a time: a lane compares as the float does.
    const __m128 bar = _mm_set1_ps(0.15f);
    // Bit j of hits is set exactly where row[k + j] > 0.15; the set bits are
    // taken from the lowest up, in id order.
    unsigned hits = unsigned(_mm_movemask_ps(_mm_cmpge_ps(_mm_loadu_ps(row + k), bar))) |
                    unsigned(_mm_movemask_ps(_mm_cmpge_ps(_mm_loadu_ps(row + k + 4), bar))) << 4;
#else
    unsigned hits = 0;
    for (int j = 0; j < 8; ++j) hits |= unsigned(row[k + j] >= 0.15f) << j;
#endif
    for (; hits != 0; hits &= hits - 1) {
      const int j = k + __builtin_ctz(hits);
      if (j != mal && e.mal_stones[j] > 0) linked[count++] = j;
    }
  }
  for (; k <= n; ++k)
    if (row[k] > 0.15 && k != mal && e.mal_stones[k] > 0) linked[count++] = k;
  return count;
}

// The safety that two linked groups would have as one group (0..1).
double mal_pair_link_gain(GoEngine& e, int m1, int m2) {
  const MalRecord* r1 = e.mal_ptr(m1);
  const MalRecord* r2 = e.mal_ptr(m2);
  const int f1 = mal_face_sum(e, m1), f2 = mal_face_sum(e, m2);
  const double a1 = pair_bonus(f1, r1->anti_value), b1 = pair_bonus(f1, r1->ext_value);
  const double a2 = pair_bonus(f2, r2->anti_value), b2 = pair_bonus(f2, r2->ext_value);
  const double a = a1 + a2 - a1 * a2, b = b1 + b2 - b1 * b2;

  // The eye space the two zones share counts once: the group of smaller gung gives it up.
  double g1 = r1->gung, g2 = r2->gung;
  const bool first_reduced = g1 < g2;
  const int r = first_reduced ? m1 : m2;
  const MalRecord* rr = e.mal_ptr(r);
  const double shared = kept_shared_eye_value(e, m1, m2, e.color_of_mal[r]);
  const double base = rr->eye_space > rr->gung ? rr->eye_space : rr->gung;
  double& gr = first_reduced ? g1 : g2;
  gr = base > 0 ? (base - shared) * gr / base : 0.0;
  if (g1 < 0) g1 = 0;
  if (g2 < 0) g2 = 0;

  double g = g1 + g2;
  if (e.link_trial_flag == 1) {
    const int px = e.link_trial_x, py = e.link_trial_y;
    const bool in1 = on_board(px, py) && r1->zone[px][py] == 2;
    const bool in2 = on_board(px, py) && r2->zone[px][py] == 2;
    if (e.color_of_mal[m1] == e.cur_side) {
      if (in1 || in2) g += e.link_trial_own;
    } else {
      const double enemy = e.link_trial_enemy;
      auto less = [&](double v) { return v - enemy > 0 ? v - enemy : 0.0; };
      if (in1 && in2)
        g = less(g1 + g2);
      else if (in1)
        g = less(g1) + g2;
      else if (in2)
        g = g1 + less(g2);
    }
  }
  const int lc_hi = r1->life_code > r2->life_code ? r1->life_code : r2->life_code;
  const int lc_lo = r1->life_code > r2->life_code ? r2->life_code : r1->life_code;
  const int life_code = int(lc_hi + lc_lo * 0.5);
  const double p_hi = r1->p > r2->p ? r1->p : r2->p, p_lo = r1->p > r2->p ? r2->p : r1->p;
  const double v = safety_from_parts(e, float(a), float(b), life_code, float(g), float(p_hi + p_lo * 0.5));
  return v < 1.0 ? v : 1.0;
}

namespace {

// mal_pair_link_gain(e, mal, k), from the cache where k, a lower group, read it.
double cached_pair_link_gain(GoEngine& e, int mal, int k, PairGainCache* cache) {
  if (cache == nullptr || mal >= kMalCap) return mal_pair_link_gain(e, mal, k);
  if (k < mal) {
    if (e.mal_ptr(k)->gung != e.mal_ptr(mal)->gung && e.color_of_mal[k] == e.color_of_mal[mal])
      for (int i = 0; i < cache->count[k]; ++i)
        if (cache->other[k][i] == mal) return cache->gain[k][i];
    return mal_pair_link_gain(e, mal, k);
  }
  const double g = mal_pair_link_gain(e, mal, k);
  const int n = cache->count[mal];
  if (n < PairGainCache::kPerGroup) {
    cache->other[mal][n] = static_cast<std::int16_t>(k);
    cache->gain[mal][n] = g;
    cache->count[mal] = static_cast<unsigned char>(n + 1);
  }
  return g;
}

}  // namespace

// mal_link_safety with the groups strongly_linked_groups lists for mal.
double link_safety_over(GoEngine& e, int mal, int flag, float ps, const int linked[], int count,
                        PairGainCache* cache) {
  const double s0 = shrink_safety(e, ps);
  int best1 = 0, best2 = 0;
  double gain1 = 0, gain2 = 0, top = 0;
  bool any_safe = false;
  for (int i = 0; i < count; ++i) {
    const int k = linked[i];
    const double l = link_of(e, mal, k);
    if (e.mal_ptr(k)->saf > 0.03) any_safe = true;
    double g = cached_pair_link_gain(e, mal, k, cache);
    if (g < ps) g = ps;
    const double d = shrink_safety(e, float(g)) - s0;
    const double w = l > 0.5 ? 1.0 : l > 0.2 ? (l - 0.2) * 2.67 + 0.2 : l;
    const double v = s0 + d * w;
    const double ev = expand_safety(e, float(v));
    if (ev > top) top = ev;
    const double u = l >= 0.5 ? 2 * (l - 0.5) : 0.0;
    const double gain = expand_safety(e, float((s0 + d * u + v) * 0.5)) - ps;
    if (best1 == 0) {
      best1 = k, gain1 = gain;
    } else if (gain > gain1) {
      if (independent_of(e, mal, k, best1)) {
        best2 = best1, gain2 = gain1;
      } else if (best2 != 0 && !independent_of(e, mal, k, best2)) {
        best2 = 0, gain2 = 0;
      }
      best1 = k, gain1 = gain;
    } else if (gain > (best2 != 0 ? gain2 : 0.0)) {
      if (independent_of(e, mal, k, best1)) best2 = k, gain2 = gain;
    }
  }
  double r = ps + (best1 != 0 ? gain1 : 0.0);
  if (best2 != 0) r = r + (1 - r) * gain2;

  const MalRecord* m = e.mal_ptr(mal);
  const double ext = m->ext_value;
  if (ext < 0.02 && r < 0.12 && !any_safe)
    r = r <= 0.06 ? ext * r * 50 : r - (0.02 - ext) * (0.12 - r) * 50;

  if (e.mal_dol_count[mal] == 1) {
    static constexpr double kCap[4] = {0.05, 0.15, 0.25, 0.4};
    const int status = e.dol_status[m->mal_dols[1]];
    if (status >= 0 && status <= 3 && r > kCap[status]) r = kCap[status];
  }
  if (flag == 1) e.mal_ptr(mal)->trial_delta = float(top > r ? top - r : 0.0);
  return r;
}

// The group's safety once its two best mutually independent links are counted.
double mal_link_safety(GoEngine& e, int mal, int flag, float ps, PairGainCache* cache) {
  int linked[kMalCap];
  const int count = strongly_linked_groups(e, mal, linked);
  return link_safety_over(e, mal, flag, ps, linked, count, cache);
}

namespace {

// Whether the group's link row, over the ids up to malnumber, holds the values
// of its saved copy; compared once per call.
bool row_as_saved(const GoEngine& e, int m, KeptLinkSafety& K) {
  if (K.same[m] < 0) {
    const MalRecord* r = e.mal_ptr(m);
    const int n = e.malnumber < kMalCap ? e.malnumber : kMalCap - 1;
    K.same[m] = std::memcmp(r->mal_link + 1, r->mal_link_prev + 1, sizeof(float) * n) == 0 ? 1 : 0;
  }
  return K.same[m] == 1;
}

// Whether the links among the listed groups, each to each, hold their saved values.
bool links_among_as_saved(const GoEngine& e, const int list[], int count, KeptLinkSafety& K) {
  for (int i = 0; i < count; ++i) {
    const int a = list[i];
    if (row_as_saved(e, a, K)) continue;
    const MalRecord* r = e.mal_ptr(a);
    for (int j = 0; j < count; ++j) {
      const int b = list[j];
      if (b != a && std::memcmp(&r->mal_link[b], &r->mal_link_prev[b], sizeof(float)) != 0) return false;
    }
  }
  return true;
}

}  // namespace

// mal_link_safety reads the group's row (its strongly linked groups and their
// links) and, of the groups it links to, their links to each other; when all
// of them hold the saved values, the value is the one kept for the saved links.
// A row as saved links the same groups as when the value was kept.
double kept_mal_link_safety(GoEngine& e, int mal, float ps, KeptLinkSafety& K, PairGainCache* cache) {
  if (e.mal_links_saved != 1 || mal < 1 || mal >= kMalCap || e.malnumber >= kMalCap || !row_as_saved(e, mal, K))
    return mal_link_safety(e, mal, 0, ps, cache);
  int linked[kMalCap];
  int count;
  const bool known = K.known[mal] == 1 && std::memcmp(&K.ps[mal], &ps, sizeof ps) == 0;
  if (known) {
    count = K.linked[mal][0];
    for (int i = 0; i < count; ++i) linked[i] = K.linked[mal][i + 1];
  } else {
    count = strongly_linked_groups(e, mal, linked);
  }
  // A kept list is the one the row as saved gives, as a fresh listing would.
  if (!links_among_as_saved(e, linked, count, K)) return link_safety_over(e, mal, 0, ps, linked, count, cache);
  if (known) return K.value[mal];
  const double v = link_safety_over(e, mal, 0, ps, linked, count, cache);
  if (count > KeptLinkSafety::kLinked) return v;
  K.linked[mal][0] = static_cast<std::int16_t>(count);
  for (int i = 0; i < count; ++i) K.linked[mal][i + 1] = static_cast<std::int16_t>(linked[i]);
  K.known[mal] = 1;
  K.ps[mal] = ps;
  K.value[mal] = v;
  return v;
}

// Opens the keeping of shared eye values unless it is open; true when this call opened it.
bool open_link_safety_memo(GoEngine& e) {
  auto& M = e.link_safety_memo;
  if (M.active == 1) return false;
  M.active = 1;
  M.shared_count = 0;
  // Entries of earlier evaluations go with the generation; when it wraps the table starts empty.
  if (++M.generation <= 0) {
    std::memset(M.shared, 0, sizeof M.shared);
    M.generation = 1;
    e.run_link_safety.generation = 0;
  }
  return true;
}

// Closes it: later readings sum every shared eye value again.
void close_link_safety_memo(GoEngine& e) { e.link_safety_memo.active = 0; }

// How stable the group's surroundings are (0.2..1).
double mal_stability(GoEngine& e, int mal) {
  const MalRecord* m = e.mal_ptr(mal);
  const int colour = e.color_of_mal[mal];
  double total = 0;
  int counted = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      bool in_zone = m->zone[x][y] == 2;
      if (!in_zone && e.force_map[x][y] * colour > 0.5) {
        each_neighbour(x, y, [&](int nx, int ny) {
          if (on_board(nx, ny) && m->zone[nx][ny] == 2) in_zone = true;
        });
      }
      if (!in_zone) continue;

      e.found_count = 0;
      side_dol_diag(e, colour, x, y);
      int c1 = e.found_count;
      side_dol_jump(e, colour, x, y);
      double v = 0;
      for (int i = 1; i <= e.found_count; ++i) {
        const int libs = e.dol_face[e.found_list[i]];
        if (i <= c1)
          v += libs >= 5 ? 0.2 : libs == 4 ? 0.15 : libs == 3 ? 0.07 : libs == 2 ? -0.04 : -0.2;
        else
          v += libs >= 4 ? 0.12 : libs == 3 ? 0.05 : 0.0;
      }
      if (x == 1 || x == 19 || y == 1 || y == 19) v *= 1.5;
      v *= 5;
      if (v < -0.5) v = -0.5;
      if (v > 1) v = 1;

      e.found_count = 0;
      side_dol_cross(e, -colour, x, y);
      c1 = e.found_count;
      side_dol_jump(e, -colour, x, y);
      bool held = false;
      for (int i = 1; i <= e.found_count; ++i) {
        const int libs = e.dol_face[e.found_list[i]];
        if (libs >= 3 || (libs == 2 && i <= c1)) held = true;
      }
      if (held) continue;
      ++counted;
      total += v;
    }
  if (counted == 0) return 1.0;
  const double a = total / counted;
  double f = a <= 0.5 ? a * 1.5 : (a - 0.5) * 0.5 + 0.75;
  if (counted == 1)
    f = (f + 1) * 0.5;
  else if (counted == 2)
    f = f * 0.7 + 0.3;
  return f < 0.2 ? 0.2 : f;
}

// The worth-weighted mean safety of the group's chains.
double mal_mean_dol_safety(GoEngine& e, int mal) {
  if (e.mal_stones[mal] <= 0) return 0.0;
  const MalRecord* m = e.mal_ptr(mal);
  double sum = 0, worth = 0;
  for (int i = 1; i <= e.mal_dol_count[mal] && i < kMalDolCap; ++i) {
    const int d = m->mal_dols[i];
    if (e.dol_stones[d] <= 0) continue;
    sum += e.dol_ptr(d)->safety * e.dol_value[d];
    worth += e.dol_value[d];
  }
  return worth > 0.1 ? sum / worth : 0.0;
}

}  // namespace tavik
