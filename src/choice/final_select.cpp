// The final selection of the general path.
#include "choice/final_select.h"

#include <algorithm>
#include <cstring>

#include "board/points.h"
#include "board/queries.h"
#include "board/trial.h"
#include "board/board.h"
#include "choice/candidates.h"
#include "choice/check.h"
#include "choice/combiner.h"
#include "choice/atari_extension.h"
#include "choice/cut_shape.h"
#include "groups/escape_maps.h"
#include "groups/map_corrections.h"
#include "choice/lookahead.h"
#include "groups/weight_curves.h"
#include "groups/safety_parts.h"
#include "groups/safety_corrections.h"
#include "groups/move_safety.h"
#include "groups/mal_size.h"
#include "groups/mal_build.h"
#include "groups/life_by_eyes.h"
#include "groups/final_safety.h"
#include "groups/eye_space.h"
#include "groups/attack_target.h"
#include "board/capacity.h"
#include "links/pair_links.h"
#include "links/atari_status.h"
#include "shapes/final_shape.h"
#include "tactics/hogu_face.h"
#include "territory/force.h"
#include "territory/territory_maps.h"
#include "territory/mal_extension.h"
#include "territory/mal_carry.h"

namespace tavik {
namespace {

// The save slot of the local re-check's trial stone.
constexpr int kRecheckSlot = 25;

// The component values of one candidate, in the order of the component maps.
enum Component { kJung, kSe, kSunsu, kMalLife, kJip, kEsc, kEsc2, kEsc3, kEnd, kRec, kPierce, kKill,
                 kConn, kAntiConn, kType, kComponents };

// The working data of the examined candidates.
struct Examined {
  // Entries count from 1 like the candidate list, which final_select cuts to 18, so entry 0 stays
  // unused.
  int value[31][kComponents];
  float connf[31];
  float shape[31];
  int marked[31];
  int sunsu[31];  // the sente values the look-ahead works on, by candidate
};

// The fifteen component maps, in the order of the Component enum.
using MapRows = int (*)[20];
struct Maps {
  // Indexed by Component, so the initializer in final_select must list the maps in exactly the
  // enum's order.
  MapRows m[kComponents];
};

// The late-game cap of the examined candidates by the reference value r.
int late_game_cap(int level, int r) {
  struct Row {
    int up_to;
    int low;    // levels 1 and 2
    int third;  // level 3
  };
  // Rows must stay in ascending order of up_to because the first match wins. With r = 1320 the
  // 1350 row applies, giving 5 at level 2 and 7 at level 3. A 99 means no cap, since the count it
  // is compared with is at most 13.
  static constexpr Row kRows[] = {{750, 3, 4},   {1000, 4, 5},  {1300, 5, 6},  {1350, 5, 7},
                                  {1650, 6, 7},  {1700, 6, 8},  {2000, 7, 8},  {2100, 7, 99},
                                  {2500, 8, 99}};
  for (const Row& row : kRows)
    if (r <= row.up_to) return level <= 2 ? row.low : row.third;
  return 99;
}

// Whether candidate value v stays in the examined list at the level against the reference r.
bool examined_value(int level, int v, int r) {
  // The first clause only matters for large references. At r = 5000 the second clause needs more
  // than 2750, but a value of 2400 still stays because it passes both 2000 and 2300.
  if (level <= 2) return (v >= 0.4 * r && v >= 2300) || v > 0.55 * r;
  return (v >= 0.3 * r && v >= 1700) || v > 0.4 * r;
}

// Evaluates candidate k with the move-safety evaluation and the re-read values.
void evaluate_candidate(GoEngine& e, int k, int x, int y, const Maps& maps, Examined& ex,
                        float group_safety[]) {
  const MapRows esc2 = maps.m[kEsc2];
  const MapRows pierce = maps.m[kPierce];
  int* v = ex.value[k];
  // These engine fields carry results out of the evaluation below, so they are reset for each
  // candidate; otherwise a mark or factor from the previous one would leak in.
  e.safety_conn_factor = 0.0f;
  e.recheck_mark = 0;
  e.recheck_index = k;
  e.shape_word = 0.0f;
  e.recheck_factor[k] = 1.0f;
  if (esc2[x][y] >= 600) e.recheck_escape_flag = 1;
  // The two skipped components are filled after the evaluation, from its results or from the esc2
  // map.
  for (int c = 0; c < kComponents; ++c)
    if (c != kEsc2 && c != kEsc3) v[c] = maps.m[c][x][y];
  const int t = v[kType];
  const float w = e.trial_move_value[x][y];
  const int r = e.reference_value;
  // The smaller the type value, the larger the trial move value must be to raise the flag. With r
  // = 4000, t = 2000 is enough alone, while t = 1500 needs w of at least 6.
  if (0.5 * r <= t || (t > 700 && w >= 8.0f) || (t > 1300 && w >= 6.0f) || (t > 2000 && w >= 4.0f))
    e.recheck_type_flag = 1;
  // Each candidate starts from the links final_select saved before the loop, not from those left
  // by the previous evaluation.
  restore_dol_links(e);
  e.recheck_rec_value = maps.m[kRec][x][y];
  // Cell [0][0] lies off the board and serves as a signal: if it is nonzero after the evaluation,
  // the esc2 map value is kept and esc3 becomes 0.
  pierce[0][0] = 0;
  float a = 0, b = 0, c = 0, d = 0, ee = 0, f = 0;
  eval_move_safety(e, x, y, group_safety, &a, &b, &c, &d, &ee, &f, pierce);
  ex.connf[k] = e.safety_conn_factor;
  // This must follow the evaluation, because it splits b by the safety_conn_factor set there.
  candidate_readahead_factor(e, x, y, &b);
  // Mark 2 is remembered and later cuts the combined value to 0.3 of itself; mark 1 only takes a
  // fifth off the conn value here.
  if (e.recheck_mark == 2) ex.marked[k] = 1;
  if (e.recheck_mark == 1) a = static_cast<float>(a * 0.8);
  v[kConn] = static_cast<int>(a);
  // Written back to the map at once because endangered_zone_conn later searches the conn map, not
  // the candidate table.
  maps.m[kConn][x][y] = v[kConn];
  v[kAntiConn] = static_cast<int>(b);
  e.rec_plane[x][y] = static_cast<int>(near_mal_safety_scale(e, x, y, f));
  v[kRec] = static_cast<int>(near_mal_safety_scale(e, x, y, ee) + e.rec_plane[x][y]);
  if (pierce[0][0] == 0) {
    v[kEsc2] = static_cast<int>(c);
    v[kEsc3] = static_cast<int>(d);
  } else {
    v[kEsc2] = esc2[x][y];
    v[kEsc3] = 0;
  }
  ex.shape[k] = e.shape_word;
  e.recheck_escape_flag = 0;
  e.recheck_type_flag = 0;
  pierce[0][0] = 0;
}

// The largest conn value over the open zone of the endangered group, when
// that group is urgent; -1 when there is none.
float endangered_zone_conn(GoEngine& e, MoveMap conn) {
  const int m = e.endangered_mal;
  // The result -1 keeps "no urgent group" apart from a real best of 0, and the caller tests for it
  // before reading the group's size.
  if (m < 1 || m >= kMalInvalidFrom || e.mal_ptr(m)->urgent_flag != 1) return -1.0f;
  int best = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0 && e.mal_ptr(m)->zone[x][y] == 2 && conn[x][y] > best) best = conn[x][y];
  return static_cast<float>(best);
}

// The re-combined value of candidate k with its jung floor, the cap and the late-game zeroing.
int recombine_candidate(GoEngine& e, int k, int x, int y, Examined& ex, int vals[], const Maps& maps) {
  int* v = ex.value[k];
  e.recheck_index = k;
  // Six components are rescaled in place here, so this has to come before they are combined.
  candidate_local_recheck(e, x, y, e.cur_side, &v[kEsc], &v[kEsc2], &v[kPierce], &v[kKill], &v[kConn],
                          &v[kJip]);
  e.final_map1[x][y] = static_cast<int>(stage_damp_value(e, static_cast<float>(e.final_map1[x][y])));
  e.final_map2[x][y] = static_cast<int>(stage_damp_value(e, static_cast<float>(e.final_map2[x][y])));
  int r = combine_move_value(e, x, y, v[kSe], v[kSunsu], v[kMalLife], v[kJip], v[kEsc], v[kEsc2], v[kEsc3],
                             v[kEnd], v[kRec], v[kPierce], v[kKill], v[kConn], v[kAntiConn], v[kType],
                             ex.connf[k]);
  r = static_cast<int>(r * e.recheck_factor[k]);
  if (ex.marked[k]) r = static_cast<int>(r * 0.3);
  // Stored before the ring check because that call works on the whole list and may change entry k,
  // which is read back afterwards.
  vals[k] = r;
  candidate_ring_check(e, x, y, k, vals, maps.m[kKill]);
  // Settling comes after all the factors, so the joseki floor is not scaled down by the 0.3 mark
  // or the recheck factor.
  vals[k] = settle_candidate_value(e, x, y, vals[k], v[kJung]);
  // Starts at kSe, so the jung map keeps its input values; the others take the rechecked figures
  // for later readers of the maps.
  for (int c = kSe; c < kComponents; ++c) maps.m[c][x][y] = v[c];
  return vals[k];
}

}  // namespace

// The re-combined value of a candidate after its joseki floor, the cap above
// 20000 and the late-game zeroing.
int settle_candidate_value(GoEngine& e, int x, int y, int value, int jung) {
  if (jung > 100) {
    e.point_mark[x][y] = 6;
    if (jung > value) {
      if (jung <= 3000) {
        value = jung;
      } else {
        // Above 3000 only half of the excess counts. With jung 5000, a value of 1000 becomes 4000
        // and a value of 4000 becomes 4500.
        const int base = value >= 3000 ? value : 3000;
        value = static_cast<int>(base + (jung - base) * 0.5);
      }
    }
  }
  // Only a fifth of the part above 20000 remains, so 30000 becomes 22000 and the order of large
  // values is kept.
  if (value > 20000) value = static_cast<int>((value - 20000) * 0.2 + 20000);
  if (e.move_number > 330 && e.exempt_map[x][y] == 0) {
    const int n = e.exempt_map[0][0];
    // The limit falls as the figure in cell [0][0] grows. At 60 the limit is 150, so 149 becomes 0
    // and 150 stays.
    const int limit = n < 50 ? 200 : n < 100 ? 150 : n < 200 ? 100 : 50;
    if (value < limit) value = 0;
  }
  return value;
}

// How many of the candidates the final selection examines at the low levels.
int examined_candidate_count(GoEngine& e, const int vals[]) {
  const int level = e.level;
  if (level >= 4) return e.candidate_count;
  int count = level <= 2 ? 10 : 13;
  const int r = e.reference_value;
  for (int k = 1; k <= count; ++k)
    if (!examined_value(level, vals[k], r)) {
      // The list ends at the first value that fails, even if a later one would pass; a failing
      // first value gives a count of 0.
      count = k - 1;
      break;
    }
  if (e.move_number >= 180) count = std::min(count, late_game_cap(level, r));
  return count;
}

// Re-reads and re-combines the examined candidates, runs the correction
// passes and the candidate check.
void final_select(GoEngine& e, int vals[], int xs[], int ys[], MoveMap jung, MoveMap se,
                  MoveMap sunsu_make, MoveMap mal_life, MoveMap jip, MoveMap esc, MoveMap esc2,
                  MoveMap esc3, MoveMap end, MoveMap rec, MoveMap pierce, MoveMap kill, MoveMap conn,
                  MoveMap anti_conn, MoveMap type) {
  const Maps maps{{jung, se, sunsu_make, mal_life, jip, esc, esc2, esc3, end, rec, pierce, kill, conn,
                   anti_conn, type}};
  Examined ex;
  std::memset(&ex, 0, sizeof ex);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e.rec_plane[x][y] = 0;
  // This saved state is what evaluate_candidate and the restore after the loop return to, so it
  // must be taken before the first evaluation.
  save_dol_links(e);
  init_force(e);
  e.candidate_count = std::min(examined_candidate_count(e, vals), 18);
  float group_safety[kMalCap] = {};
  // Groups without stones keep the 0 from the initializer.
  for (int m = 1; m <= e.malnumber; ++m)
    if (e.mal_stones[m] >= 1) group_safety[m] = mal_link_safety(e, m, 1, e.mal_ptr(m)->p_saf);

  int evaluated = 0;
  // The loop stops at the first value of 10 or less, and candidate_count then shrinks to match, so
  // the later passes see only evaluated entries.
  for (int k = 1; k <= e.candidate_count && vals[k] > 10; ++k) {
    evaluate_candidate(e, k, xs[k], ys[k], maps, ex, group_safety);
    evaluated = k;
  }

  e.candidate_count = evaluated;
  // Undoes what the last evaluation left in the links before the group connections are filled from
  // them.
  restore_dol_links(e);
  fill_mal_connections(e);
  e.combine_mode = -1;
  e.compress_limit = 0;
  e.se_top_value = 0;
  if (e.level >= 2) {
    for (int k = 1; k <= evaluated; ++k) ex.sunsu[k] = ex.value[k][kSunsu];
    lookahead_top_candidates(e, xs, ys, ex.sunsu, rec, pierce, kill, ex.shape);
    for (int k = 1; k <= evaluated; ++k) ex.value[k][kSunsu] = ex.sunsu[k];
  }
  update_hoguface(e);
  fill_value_map(e, esc, 0);
  make_esc_map(e, esc);
  const float zone_conn = endangered_zone_conn(e, conn);
  // The bar grows with the group: at size 10, a conn value above 400 in its open zone clears the
  // mal_life component of every evaluated candidate.
  if (zone_conn >= 0.0f && zone_conn > 40.0 * e.mal_ptr(e.endangered_mal)->size)
    for (int k = 1; k <= evaluated; ++k) ex.value[k][kMalLife] = 0;

  for (int k = 1; k <= evaluated; ++k) recombine_candidate(e, k, xs[k], ys[k], ex, vals, maps);

  check_endangered_dols(e, vals, xs, ys, mal_life);
  cut_shape_pass(e, vals, xs, ys, mal_life);
  final_shape_check(e, e.cur_side, mal_life, xs, ys, vals);
  candidate_group_pass(e, vals, xs, ys);
  check_candidates(e, vals, xs, ys);
}

// Scales six component values of the candidate (x,y) by how a stone there
// leaves the own chains in atari next to the enemy chains around it.
void candidate_local_recheck(GoEngine& e, int x, int y, int colour, int* esc, int* esc2, int* pierce,
                             int* kill, int* conn, int* jip) {
  double p = 0.0;
  // On an occupied, illegal or off-board point the six values are left as they are.
  if (!on_board(x, y) || e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side)) return;
  if (!fmake_do_twin(e, x, y, 1, colour, kRecheckSlot)) return;
  const int own = e.dol_pan[x][y];
  const float own_worth = e.dol_value[own];
  // With its worth at 0, the chain of the trial stone adds no penalty if it is itself in atari.
  // The worth is put back before the trial is undone.
  e.dol_value[own] = 0.0f;
  e.found_count = 0;
  side_dol_cross(e, -colour, x, y);
  int enemies[kFoundCap];
  const int n = e.found_count;
  // The found set is shared scratch space in the engine, so it is copied, count included, before
  // calls in the loop can overwrite it.
  std::memcpy(enemies, e.found_list, sizeof(int) * (n + 1));
  for (int i = 1; i <= n; ++i) {
    const int en = enemies[i];
    const float es = e.dol_ptr(en)->safety;
    const int atari = std::min(e.dol_dansu[en][0], kDansuCap);
    for (int j = 1; j <= atari; ++j) {
      const int a = e.dol_dansu[en][j];
      if (e.dol_status[a] != 0) {
        const double s = es < 0.6f ? 0.6 : es;
        // Avoids a division by zero liberties; the 0.6 floor on the safety likewise keeps the
        // quotient bounded.
        if (e.dol_face[en] < 1) continue;
        // A chain worth 24 beside an enemy with 2 liberties and safety 0.5 gives 24 / (2 * 0.6) =
        // 20. Status 1 or 3 halves it to 10, and a result of 1 from atari_dol_status leaves 3.5.
        double q = e.dol_value[a] / (e.dol_face[en] * s);
        if (e.dol_status[a] == 1 || e.dol_status[a] == 3) q *= 0.5;
        const int r = atari_dol_status(e, a, e.cur_side);
        const double t = r >= 2 ? 0.0 : r == 1 ? q * 0.35 : q;
        // Penalties do not add up; the largest one counts.
        if (t > p) p = t;
      } else if (a <= e.real_dolnumber) {
        // A chain of status 0 lowers p instead, which raises the components: by 1.5 up to enemy
        // safety 0.9, then less, such as 0.75 at 0.95.
        p -= es > 0.9f ? (1 - es) * 15.0 : 1.5;
      }
    }
  }
  e.dol_value[own] = own_worth;
  recover(e, x, y, kRecheckSlot);
  // The floor keeps every divisor below positive and limits the gain: at -1.5, esc grows by 9 /
  // 7.5 = 1.2 and esc2 by 5 / 3.5, about 1.43.
  if (p < -1.5) p = -1.5;
  // Marked points take a milder penalty: p = 10 becomes 4, so esc keeps 9/13 instead of 9/19.
  if (e.point_mark[x][y] >= 1 && p > 0) p *= 0.4;
  *esc = static_cast<int>(*esc * 9 / (p + 9));
  *esc2 = static_cast<int>(*esc2 * 5 / (p + 5));
  *pierce = static_cast<int>(*pierce * 8 / (p + 8));
  *kill = static_cast<int>(*kill * 7 / (p + 7));
  *conn = static_cast<int>(*conn * 9 / (p + 9));
  *jip = static_cast<int>(*jip * 7 / (p + 7));
}

// Weighs the cutting value *b by the weakest own and enemy groups around (x,y).
void candidate_readahead_factor(GoEngine& e, int x, int y, float* b) {
  const double r = e.safety_conn_factor;
  const double own = r * *b;
  const double rest = *b - r * *b;
  const auto largest_penalty = [&](int colour) {
    e.found_count = 0;
    side_mal_jump_diag(e, colour, x, y);
    double m = 0.0;
    for (int k = 1; k <= e.found_count; ++k) m = std::max(m, static_cast<double>(e.mal_ptr(e.found_list[k])->saf_penalty));
    return m;
  };
  // Rises steeply to about 0.5 at 0.15, then more slowly to about 1 at 0.45, beyond which that
  // share of *b is lost entirely.
  const auto g = [](double m) { return m <= 0.15 ? m * 3.333 : m <= 0.45 ? (m - 0.15) * 1.67 + 0.5 : 1.0; };
  // The own penalty damps the own share and the enemy penalty the rest. For *b = 100, r = 0.3, an
  // own penalty of 0.15 and no enemy penalty, the result is 70 + 15 = 85.
  const double m1 = largest_penalty(e.cur_side);
  const double m2 = largest_penalty(-e.cur_side);
  *b = static_cast<float>((1 - g(m2)) * rest + (1 - g(m1)) * own);
}

// Damps the candidates far from the weak groups around the last move.
void candidate_group_pass(GoEngine& e, int vals[], int xs[], int ys[]) {
  if (e.move_number < 1) return;
  const int lx = e.move_x[e.move_number];
  const int ly = e.move_y[e.move_number];
  if (!on_board(lx, ly) || e.mal_pan[lx][ly] == 0) return;
  const int first = e.mal_pan[lx][ly];
  e.found_count = 0;
  // The last move's group is added to an empty list, so it is entry 1, which the marking below
  // relies on.
  add_found_id(e, first);
  mal_side_enemy_mals_diag_add(e, first);
  side_mal_jump_diag(e, 1, lx, ly);
  side_mal_jump_diag(e, -1, lx, ly);
  // n separates the groups close to the last move from those added afterwards, which are held to a
  // stricter safety limit.
  const int n = e.found_count;
  sideMal5(e, 1, lx, ly);
  sideMal5(e, -1, lx, ly);
  // Runs only to n, so groups appended inside the loop are not expanded in turn.
  for (int i = 1; i <= n; ++i) {
    const int g = e.found_list[i];
    if (e.mal_ptr(g)->saf >= 0.65f) continue;
    mal_side_enemy_mals_diag_add(e, g);
    mal_side_own_mals_diag_add(e, g);
  }
  // 2 is the zone of a focus group, 1 is beside such a zone or in a less urgent one, and 0 is far
  // away.
  MoveMap mark = {};
  const auto mark_open = [&](const MalRecord* r) {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (e.pan[x][y] == 0 && r->zone[x][y] == 2 && mark[x][y] == 0) mark[x][y] = 1;
  };
  const auto mark_close = [&](const MalRecord* r) {
    // Overwrites a 1 left by an earlier group, whereas mark_open changes only unmarked points, so
    // a 2 is never lowered.
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (e.pan[x][y] == 0 && r->zone[x][y] == 2) mark[x][y] = 2;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (e.pan[x][y] != 0 || mark[x][y] != 0) continue;
        bool next = false;
        each_neighbour(x, y, [&](int nx, int ny) {
          if (on_board(nx, ny) && r->zone[nx][ny] == 2) next = true;
        });
        if (next) mark[x][y] = 1;
      }
  };
  for (int i = 1; i <= e.found_count; ++i) {
    const MalRecord* r = e.mal_ptr(e.found_list[i]);
    // The last move's group counts at any safety. For safety 0.57, a group among the first n gets
    // mark_open, as does a later one; at 0.62 only the former does.
    if (i == 1 || (i <= n && r->saf < 0.55f)) mark_close(r);
    else if (i <= n && r->saf < 0.7f) mark_open(r);
    else if (i > n && r->saf < 0.6f) mark_open(r);
  }
  // Points without a candidate stay 0, so they cannot raise the two maxima.
  MoveMap value = {};
  for (int k = 1; k <= e.candidate_count; ++k)
    if (on_board(xs[k], ys[k])) value[xs[k]][ys[k]] = vals[k];
  int best2 = 0;
  int best1 = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (mark[x][y] == 2) best2 = std::max(best2, value[x][y]);
      if (mark[x][y] == 1) best1 = std::max(best1, value[x][y]);
    }
  for (int k = 1; k <= e.candidate_count; ++k) {
    if (!on_board(xs[k], ys[k])) continue;
    const int m = mark[xs[k]][ys[k]];
    double f = 1.0;
    if (m == 1) {
      // Candidates marked 2 are never damped. With best2 at 5200, a value of 3000 falls to 2400
      // here, or to 1710 if its point is unmarked.
      f = best2 >= 6000 ? 0.75 : best2 >= 5000 ? 0.8 : best2 >= 4000 ? 0.85 : best2 >= 3200 ? 0.9 : 1.0;
    } else if (m == 0) {
      f = (best2 >= 6000 || best1 >= 8000)   ? 0.5
          : (best2 >= 5000 || best1 >= 7000) ? 0.57
          : (best2 >= 4000 || best1 >= 5500) ? 0.65
          : (best2 >= 3200 || best1 >= 4000) ? 0.75
          : best2 >= 2500                    ? 0.85
                                             : 1.0;
    }
    if (f != 1.0) vals[k] = static_cast<int>(vals[k] * f);
  }
}

}  // namespace tavik
