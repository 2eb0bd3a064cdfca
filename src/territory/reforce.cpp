// The re-force after a new stone: its own spread enters its colour's sum and
// the stones it sees get its shadow in theirs. One shared re-spread step serves
// the engine's real stone, the territory measure of a trial stone, a trial
// stone applied to the planes, and several trial stones at once.
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/core.h"
#include "board/points.h"
#include "board/trace.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "territory/force.h"
#include "territory/force_internal.h"

namespace tavik {

namespace {

// Which strength factor weights the spreads of a re-spread.
enum class Factor { kChain, kGroup };

// The strength factor of the stone on (x,y) of the given kind.
float factor_of(GoEngine& e, int x, int y, Factor kind) {
  return kind == Factor::kChain ? stone_strength_factor(e, x, y) : group_strength_factor(e, x, y);
}

// The moved value at an empty point, the old one at an occupied point: a
// bitwise choice, so that a row of points is worked out without branches and
// an occupied point keeps its sum bit for bit.
inline float moved_if_empty(int point, float moved, float old) {
  const std::uint32_t keep = point == 0 ? 0u : ~0u;
  return std::bit_cast<float>((std::bit_cast<std::uint32_t>(moved) & ~keep) |
                              (std::bit_cast<std::uint32_t>(old) & keep));
}

// The empty points of the board as one measure finds them: with SSE2 a lane
// mask for each run of four cells, five runs a row from cell 1 on, made once
// for the many spreads and re-spreads that the measure adds while the board
// stands; else the board itself.
struct EmptyLanes {
#if defined(__SSE2__)
  __m128 run[20][5];
#else
  const int (*pan)[21];
#endif
};

#if defined(__SSE2__)
// The cells j..j+3 of a row at empty points: all bits set where the point is
// empty and the cell is not the border cell 20 (in the last run, j = 17).
inline __m128 empty_lanes(const int* pan, int j) {
  const __m128i empty = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pan + j)),
                                        _mm_setzero_si128());
  if (j < 17) return _mm_castsi128_ps(empty);
  return _mm_castsi128_ps(_mm_and_si128(empty, _mm_set_epi32(0, -1, -1, -1)));
}

// The mask of the run of cells j..j+3 of row i.
inline __m128 empty_lanes(const EmptyLanes& empty, int i, int j) { return empty.run[i][j / 4]; }

// The moved value in the lanes of empty, the old one in the others.
inline __m128 moved_in(__m128 empty, __m128 moved, __m128 old) {
  return _mm_or_ps(_mm_and_ps(empty, moved), _mm_andnot_ps(empty, old));
}
#endif

// The empty points of the board as it stands.
EmptyLanes empty_lanes_of(const GoEngine& e) {
  EmptyLanes empty;
#if defined(__SSE2__)
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 17; j += 4) empty.run[i][j / 4] = empty_lanes(e.pan[i], j);
#else
  empty.pan = e.pan;
#endif
  return empty;
}

// Adds o - a at every empty point to sum; the planes are apart, so each row
// is worked out without a test of their overlap. With SSE2 a row is five runs
// of four cells, 1..20, and the border cell 20 keeps its sum bit for bit.
void add_change_to_sum(float (*__restrict sum)[21], const float (*__restrict o)[21],
                       const float (*__restrict a)[21], const EmptyLanes& empty) {
#if defined(__SSE2__)
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 17; j += 4) {
      const __m128 old = _mm_loadu_ps(&sum[i][j]);
      const __m128 moved =
          _mm_add_ps(old, _mm_sub_ps(_mm_loadu_ps(&o[i][j]), _mm_loadu_ps(&a[i][j])));
      _mm_storeu_ps(&sum[i][j], moved_in(empty_lanes(empty, i, j), moved, old));
    }
#else
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j)
      sum[i][j] = moved_if_empty(empty.pan[i][j], sum[i][j] + (o[i][j] - a[i][j]), sum[i][j]);
#endif
}

#if defined(__SSE2__)
// add_change_to_sum for a plane o of zeros of either sign, run by run in the
// order of the board while the signs of those zeros cannot move a sum: at an
// empty point o - a is -a, or a zero that leaves a sum other than -0 as it is,
// so a run stops before its cells are written when one of its empty points has
// a at 0 and the sum at -0. Returns the number of runs done (95 for all).
int add_zeros_change_while_alike(float (*__restrict sum)[21], const float (*__restrict o)[21],
                                 const float (*__restrict a)[21], const EmptyLanes& lanes) {
  const __m128i minus_zero = _mm_set1_epi32(static_cast<int>(0x80000000u));
  int run = 0;
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 17; j += 4, ++run) {
      const __m128 old = _mm_loadu_ps(&sum[i][j]);
      const __m128 applied = _mm_loadu_ps(&a[i][j]);
      const __m128 empty = empty_lanes(lanes, i, j);
      const __m128 signed_zero_sum = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_castps_si128(old), minus_zero));
      const __m128 moved_by_sign =
          _mm_and_ps(_mm_and_ps(empty, signed_zero_sum), _mm_cmpeq_ps(applied, _mm_setzero_ps()));
      if (_mm_movemask_ps(moved_by_sign) != 0) return run;
      const __m128 moved = _mm_add_ps(old, _mm_sub_ps(_mm_loadu_ps(&o[i][j]), applied));
      _mm_storeu_ps(&sum[i][j], moved_in(empty, moved, old));
    }
  return run;
}

// add_change_to_sum over the runs from the given one on (five runs of four
// cells a row, as add_change_to_sum takes them).
void add_change_to_sum_from(float (*__restrict sum)[21], const float (*__restrict o)[21],
                            const float (*__restrict a)[21], const EmptyLanes& empty, int first) {
  for (int run = first; run < 95; ++run) {
    const int i = run / 5 + 1, j = run % 5 * 4 + 1;
    const __m128 old = _mm_loadu_ps(&sum[i][j]);
    const __m128 moved = _mm_add_ps(old, _mm_sub_ps(_mm_loadu_ps(&o[i][j]), _mm_loadu_ps(&a[i][j])));
    _mm_storeu_ps(&sum[i][j], moved_in(empty_lanes(empty, i, j), moved, old));
  }
}
#endif

// Adds f times of at every empty point to sum, as add_change_to_sum does.
void add_scaled_to_sum(float (*__restrict sum)[21], const float (*__restrict of)[21], float f,
                       const EmptyLanes& empty) {
#if defined(__SSE2__)
  const __m128 fs = _mm_set1_ps(f);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 17; j += 4) {
      const __m128 old = _mm_loadu_ps(&sum[i][j]);
      const __m128 moved = _mm_add_ps(old, _mm_mul_ps(fs, _mm_loadu_ps(&of[i][j])));
      _mm_storeu_ps(&sum[i][j], moved_in(empty_lanes(empty, i, j), moved, old));
    }
#else
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j)
      sum[i][j] = moved_if_empty(empty.pan[i][j], sum[i][j] + f * of[i][j], sum[i][j]);
#endif
}

// Writes f times from into to at every point of the board.
void scale_into(float (*__restrict to)[21], const float (*__restrict from)[21], float f) {
#if defined(__SSE2__)
  // Cells 1..16 and 16..19: the shared cell 16 takes the same value twice.
  const __m128 fs = _mm_set1_ps(f);
  for (int i = 1; i <= 19; ++i) {
    for (int j = 1; j <= 13; j += 4) _mm_storeu_ps(&to[i][j], _mm_mul_ps(fs, _mm_loadu_ps(&from[i][j])));
    _mm_storeu_ps(&to[i][16], _mm_mul_ps(fs, _mm_loadu_ps(&from[i][16])));
  }
#else
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) to[i][j] = f * from[i][j];
#endif
}

// Adds f times oriented_force at every empty point to colour c's sum.
void add_spread_to_sum(GoEngine& e, int c, float f, const EmptyLanes& empty) {
  add_scaled_to_sum(force_sum_of(e, c), e.oriented_force, f, empty);
}

// Spreads the new stone of colour c on (x,y), shadowed by the stones it sees,
// into its colour's sum with its strength factor of the given kind; the stones
// it sees stay in the re-spread list (with visible_listed they are there already).
void add_new_stone_spread(GoEngine& e, int x, int y, int c, Factor kind, const EmptyLanes& empty,
                          bool visible_listed = false) {
  if (!visible_listed) collect_respread_stones(e, x, y, kRespreadStones, kRespreadRings);
  const float f = factor_of(e, x, y, kind);
  spread_shadowed_by_list(e, x, y);
  add_spread_to_sum(e, c, f, empty);
}

// add_new_stone_spread with group factors for stone i of the measure of
// several trial stones, whose last stone is on (lx,ly): the spread shadowed by
// the stones of its list before (lx,ly) is kept, and taken back on the next
// measure from the same point, colour and list stones with their colours. The
// spread is written first either way, so that the cells off the board take
// the same values.
void add_measured_stone_spread(GoEngine& e, int i, int x, int y, int c, int lx, int ly,
                               const EmptyLanes& empty) {
  collect_respread_stones(e, x, y, kRespreadStones, kRespreadRings);
  const float f = factor_of(e, x, y, Factor::kGroup);
  spread_force(e, x, y);
  KeptPrefixSpread& kept = e.kept_prefix[i - 1];
  const int count = e.respread_count;
  int from = 1;  // the first list stone whose shadow is cast below
  if (kept.x == x && kept.y == y && kept.colour == c && e.pan[x][y] == c && kept.prefix <= count) {
    bool same = true;
    for (int k = 1; k <= kept.prefix && same; ++k)
      same = kept.list_x[k] == e.respread_x[k] && kept.list_y[k] == e.respread_y[k] &&
             kept.list_colour[k] == e.pan[e.respread_x[k]][e.respread_y[k]];
    if (same) {
      for (int r = 1; r <= 19; ++r) std::memcpy(&e.oriented_force[r][1], kept.cells[r - 1], sizeof(kept.cells[0]));
      from = kept.prefix + 1;
    }
  }
  // The shadows before the last stone's are kept, unless a longer kept run
  // served (that run stays kept as it was).
  int keep_at = count;
  for (int k = 1; k <= count; ++k)
    if (e.respread_x[k] == lx && e.respread_y[k] == ly) {
      keep_at = k - 1;
      break;
    }
  auto keep = [&] {
    kept.x = x;
    kept.y = y;
    kept.colour = c;
    kept.prefix = keep_at;
    for (int k = 1; k <= keep_at; ++k) {
      kept.list_x[k] = static_cast<unsigned char>(e.respread_x[k]);
      kept.list_y[k] = static_cast<unsigned char>(e.respread_y[k]);
      kept.list_colour[k] = static_cast<signed char>(e.pan[e.respread_x[k]][e.respread_y[k]]);
    }
    for (int r = 1; r <= 19; ++r) std::memcpy(kept.cells[r - 1], &e.oriented_force[r][1], sizeof(kept.cells[0]));
  };
  for (int k = from; k <= count; ++k) {
    shadow_from(e, x, y, e.respread_x[k], e.respread_y[k], kShadowLimit);
    if (k == keep_at && e.pan[x][y] == c) keep();
  }
  add_spread_to_sum(e, c, f, empty);
}

// Re-spreads the listed stone E on (ex,ey) with the shadows of the n new stones
// (1-based lists) and moves the change of its applied spread into its colour's
// sum. With write_record the record takes the new spread and applied maps (the
// factor then weights the shadowed spread), else the record stays as it was
// (the factor weights the stored spread before the shadows).
void respread_entry(GoEngine& e, int ex, int ey, const int nx[], const int ny[], int n,
                    Factor kind, bool write_record, const EmptyLanes& empty) {
  MoveForceRecord* rec = stone_force_record(e, ex, ey);
  if (rec == nullptr) return;  // a stone without a record keeps no spread
  const int c = e.pan[ex][ey];
  const float f = factor_of(e, ex, ey, kind);
  const float scale = write_record ? 1.0f : f;
  scale_into(e.oriented_force, rec->spread, scale);
  for (int k = 1; k <= n; ++k) shadow_from(e, ex, ey, nx[k], ny[k], kShadowLimit);
  FloatMap& sum = force_sum_of(e, c);
  if (!write_record) {
    // The shadowed spread is the applied one.
    add_change_to_sum(sum, e.oriented_force, rec->applied, empty);
    return;
  }
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) {
      if (e.pan[i][j] != 0) continue;
      const float applied = f * e.oriented_force[i][j];
      sum[i][j] += applied - rec->applied[i][j];
      rec->spread[i][j] = e.oriented_force[i][j];
      rec->applied[i][j] = applied;
    }
}

// Whether the kept spread k holds the spread of the stone on (ex,ey) with
// factor f shadowed by the listed stones 1..stones (1-based lists).
bool kept_spread_fits(const GoEngine& e, const KeptShadowedSpread& k, int ex, int ey, float f,
                      const int nx[], const int ny[], int stones) {
  if (k.x != ex || k.y != ey || k.record != e.move_pan[ex][ey] || k.colour != e.pan[ex][ey] ||
      std::bit_cast<std::uint32_t>(k.factor) != std::bit_cast<std::uint32_t>(f) || k.stones != stones)
    return false;
  for (int i = 0; i < stones; ++i)
    if (k.stone_x[i] != nx[i + 1] || k.stone_y[i] != ny[i + 1] ||
        k.stone_colour[i] != e.pan[nx[i + 1]][ny[i + 1]])
      return false;
  return true;
}

// respread_entry of entry k of the measure of the n listed stones, with group
// factors and the record left as it was. The spread shadowed by the stones
// but the last is taken from the entry's kept spread when that was made from
// the same record, factor, points and colours, else it is worked out and
// kept; the cells off the board are written by neither.
void respread_entry_kept(GoEngine& e, int k, int ex, int ey, const int nx[], const int ny[], int n,
                         const EmptyLanes& empty) {
  const int stones = n - 1;
  if (stones < 1 || stones > kKeptShadowStones || k > kKeptSpreads) {
    respread_entry(e, ex, ey, nx, ny, n, Factor::kGroup, false, empty);
    return;
  }
  MoveForceRecord* rec = stone_force_record(e, ex, ey);
  if (rec == nullptr) return;  // a stone without a record keeps no spread
  const int c = e.pan[ex][ey];
  const float f = factor_of(e, ex, ey, Factor::kGroup);
  KeptShadowedSpread& kept = e.kept_spreads.entry[k - 1];
  if (kept_spread_fits(e, kept, ex, ey, f, nx, ny, stones)) {
    for (int i = 1; i <= 19; ++i) std::memcpy(&e.oriented_force[i][1], kept.cells[i - 1], sizeof(kept.cells[0]));
  } else {
    scale_into(e.oriented_force, rec->spread, f);
    for (int i = 1; i <= stones; ++i) shadow_from(e, ex, ey, nx[i], ny[i], kShadowLimit);
    kept.x = ex;
    kept.y = ey;
    kept.record = e.move_pan[ex][ey];
    kept.colour = c;
    kept.factor = f;
    kept.stones = stones;
    for (int i = 0; i < stones; ++i) {
      kept.stone_x[i] = nx[i + 1];
      kept.stone_y[i] = ny[i + 1];
      kept.stone_colour[i] = e.pan[nx[i + 1]][ny[i + 1]];
    }
    for (int i = 1; i <= 19; ++i) std::memcpy(kept.cells[i - 1], &e.oriented_force[i][1], sizeof(kept.cells[0]));
  }
  shadow_from(e, ex, ey, nx[n], ny[n], kShadowLimit);
  // The shadowed spread is the applied one.
  add_change_to_sum(force_sum_of(e, c), e.oriented_force, rec->applied, empty);
}

// respread_list_against with group factors and the records left as they
// were, for the territory measure of the trial stone on (x,y). An entry whose
// factor is 0 spreads zeros, which its shadow keeps zeros (of either sign): its
// shadow is cast only when the entry is the last to spread (its spread stays
// in oriented_force) or from the first run of cells where the sign of a zero
// could move a sum; the next entry's spread covers every cell a shadow reaches.
[[gnu::noinline]] void respread_list_for_trial(GoEngine& e, int x, int y, const EmptyLanes& empty) {
  int last = 0;  // the last entry with a record
  for (int k = e.respread_count; k >= 1 && last == 0; --k)
    if (stone_force_record(e, e.respread_x[k], e.respread_y[k]) != nullptr) last = k;
  for (int k = 1; k <= e.respread_count; ++k) {
    const int ex = e.respread_x[k], ey = e.respread_y[k];
    MoveForceRecord* rec = stone_force_record(e, ex, ey);
    if (rec == nullptr) continue;  // a stone without a record keeps no spread
    const int c = e.pan[ex][ey];
    const float f = factor_of(e, ex, ey, Factor::kGroup);
    scale_into(e.oriented_force, rec->spread, f);
    FloatMap& sum = force_sum_of(e, c);
#if defined(__SSE2__)
    if (f == 0.0f && k != last) {
      const int done = add_zeros_change_while_alike(sum, e.oriented_force, rec->applied, empty);
      if (done < 95) {
        shadow_from(e, ex, ey, x, y, kShadowLimit);
        add_change_to_sum_from(sum, e.oriented_force, rec->applied, empty, done);
      }
      continue;
    }
#endif
    shadow_from(e, ex, ey, x, y, kShadowLimit);
    add_change_to_sum(sum, e.oriented_force, rec->applied, empty);
  }
}

// Whether no empty point of the sum stands at -0 (where adding +0 would make it +0).
bool no_minus_zero_sum(const float (*sum)[21], const int (*pan)[21]) {
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j)
      if (pan[i][j] == 0 && std::bit_cast<std::uint32_t>(sum[i][j]) == 0x80000000u) return false;
  return true;
}

// add_new_stone_spread with the group factor for the trial stone of colour c
// on (x,y) in its territory measure. With a factor of 0 the spread adds zeros,
// which leave every sum that is not -0 as it is, and the first listed stone
// with a record writes its own spread over every cell of oriented_force that
// the trial stone's spread and shadows write: the spread is then left out.
// A stone on the first line writes edge values beside it off the board, which
// no later spread writes over: its spread is always made.
void add_trial_stone_spread(GoEngine& e, int x, int y, int c, bool visible_listed,
                            const EmptyLanes& empty) {
  if (!visible_listed) collect_respread_stones(e, x, y, kRespreadStones, kRespreadRings);
  const float f = factor_of(e, x, y, Factor::kGroup);
  const bool off_first_line = x >= 2 && x <= 18 && y >= 2 && y <= 18;
  if (f == 0.0f && off_first_line && no_minus_zero_sum(force_sum_of(e, c), e.pan))
    for (int k = 1; k <= e.respread_count; ++k)
      if (stone_force_record(e, e.respread_x[k], e.respread_y[k]) != nullptr) return;
  spread_shadowed_by_list(e, x, y);
  add_spread_to_sum(e, c, f, empty);
}

// Re-spreads every stone of the re-spread list against the new stone on (x,y).
void respread_list_against(GoEngine& e, int x, int y, Factor kind, bool write_records,
                           const EmptyLanes& empty) {
  const int nx[2] = {0, x};
  const int ny[2] = {0, y};
  for (int k = 1; k <= e.respread_count; ++k)
    respread_entry(e, e.respread_x[k], e.respread_y[k], nx, ny, 1, kind, write_records, empty);
}

// Drops a sum at (i,j) that crossed to the wrong sign by more than the limit (a
// white sum above it, a black one below minus it); with trace the drop is reported.
void drop_wrong_signed_sums(GoEngine& e, int i, int j, float limit, bool trace) {
  if (e.white_force_sum[i][j] > limit) {
    if (trace) debug_trace(" critical error in the range of wkp ");
    e.white_force_sum[i][j] = 0.0f;
  }
  if (e.black_force_sum[i][j] < -limit) {
    if (trace) debug_trace(" critical error in the range of bkp ");
    e.black_force_sum[i][j] = 0.0f;
  }
}

// Drops the wrong-signed sums at the empty points and refreshes force_map there.
void correct_sums_and_refresh(GoEngine& e, float limit, bool trace) {
  const ForceLimits limits = force_limits(e);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) {
      if (e.pan[i][j] != 0) continue;
      drop_wrong_signed_sums(e, i, j, limit, trace);
      e.force_map[i][j] = force_at(e, i, j, limits);
    }
}

// Copies both force sums of every point into their backups.
void backup_force_sums(GoEngine& e) {
  std::memcpy(e.force_sum_backup_black, e.black_force_sum, sizeof(FloatMap));
  std::memcpy(e.force_sum_backup_white, e.white_force_sum, sizeof(FloatMap));
}

// Copies both force sums of every point back from their backups.
void restore_force_sums(GoEngine& e) {
  std::memcpy(e.black_force_sum, e.force_sum_backup_black, sizeof(FloatMap));
  std::memcpy(e.white_force_sum, e.force_sum_backup_white, sizeof(FloatMap));
}

// Whether v lies in lo..hi.
bool in_window(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The most entries to which the real stone's update tops up the re-spread list
// with the stones of the chains around it.
constexpr int kChainStoneFill = 20;

// The first entry of the re-spread list on (x,y); 0 when (x,y) is not listed.
int respread_index(const GoEngine& e, int x, int y) {
  for (int i = 1; i <= e.respread_count; ++i)
    if (e.respread_x[i] == x && e.respread_y[i] == y) return i;
  return 0;
}

// Adds to the re-spread list the stones of the chains of both colours next to
// (x,y) or beyond its empty neighbours, each stone once.
void add_neighbour_chain_stones(GoEngine& e, int x, int y) {
  e.found_count = 0;
  side_dol_jump(e, 1, x, y);
  side_dol_jump(e, -1, x, y);
  for (int k = 1; k <= e.found_count && e.respread_count <= kChainStoneFill; ++k)
    each_dol_stone(e, e.found_list[k], [&](int sx, int sy) {
      if (e.respread_count <= kChainStoneFill && respread_index(e, sx, sy) == 0)
        append_respread(e, sx, sy);
    });
}

// Takes the first occurrence of (x,y) out of the re-spread list (the last
// entry moves into its place).
void remove_from_respread(GoEngine& e, int x, int y) {
  const int i = respread_index(e, x, y);
  if (i == 0) return;
  e.respread_x[i] = e.respread_x[e.respread_count];
  e.respread_y[i] = e.respread_y[e.respread_count];
  --e.respread_count;
}

// collect_respread_stones from (x,y) with the bounds of every caller, the list
// given back from the kept walk when the board and the move-number test are
// those it was made on: the walk reads nothing else, so the list is the same.
void collect_respread_stones_kept(GoEngine& e, int x, int y) {
  KeptVisibleStones& k = e.kept_visible;
  const int late = e.move_number > 10 ? 1 : 0;
  if (k.x == x && k.y == y && k.late == late && std::memcmp(k.pan, e.pan, sizeof(k.pan)) == 0) {
    e.respread_count = k.count;
    for (int i = 1; i <= k.count; ++i) {
      e.respread_x[i] = k.list_x[i];
      e.respread_y[i] = k.list_y[i];
    }
    return;
  }
  collect_respread_stones(e, x, y, kRespreadStones, kRespreadRings);
  k.x = x;
  k.y = y;
  k.late = late;
  k.count = e.respread_count;
  for (int i = 1; i <= k.count; ++i) {
    k.list_x[i] = static_cast<unsigned char>(e.respread_x[i]);
    k.list_y[i] = static_cast<unsigned char>(e.respread_y[i]);
  }
  std::memcpy(k.pan, e.pan, sizeof(k.pan));
}

}  // namespace

// Forgets the spreads that the measure of several trial stones keeps, which
// a write of the records makes stale.
void forget_kept_spreads(GoEngine& e) {
  for (KeptShadowedSpread& k : e.kept_spreads.entry) k.x = 0;
}

// Saves the liberty safety of every chain with stones and the safety of every chain.
void save_chain_safeties(GoEngine& e, float liberty_safeties[kDolCap], float safeties[kDolCap]) {
  // The records above the highest id ever opened are untouched: their safety is 0.
  for (int d = 0; d < kDolCap; ++d) liberty_safeties[d] = 0.0f;
  dol_face_safeties(e, kDolCap - 1, liberty_safeties);
  for (int d = 0; d < kDolCap; ++d) safeties[d] = d <= e.dol_high_water ? e.dol_ptr(d)->safety : 0.0f;
}

// Puts back the safety of every chain.
void restore_chain_safeties(GoEngine& e, const float safeties[kDolCap]) {
  const int last = e.dol_high_water < kDolCap ? e.dol_high_water : kDolCap - 1;
  for (int d = 0; d <= last; ++d) e.dol_ptr(d)->safety = safeties[d];
}

// The weight of a point for the trial measures: a corner square counts 1.3
// times, the middle of the board less in the opening.
float point_position_weight(GoEngine& e, int x, int y, float w) {
  const bool x_corner = x <= 4 || x >= 16;
  const bool y_corner = y <= 4 || y >= 16;
  if (x_corner && y_corner) return w * 1.3;
  if (in_window(x, 4, 16) && in_window(y, 4, 16) && e.move_number < 100)
    return w * (e.move_number * 0.005 + 0.5);
  return w;
}

// Updates the records, the force sums and the force map for the engine's own
// stone of colour c just played on (x,y).
void final_re_force(GoEngine& e, int x, int y, int c) {
  if (e.think_initialised == 0) return;
  if (e.cur_side != c || e.pan[x][y] != c)
    debug_trace(" may be error in the color of final_re_force", x, y, c);
  forget_kept_spreads(e);

  float liberty_safeties[kDolCap];
  float safeties[kDolCap];
  save_chain_safeties(e, liberty_safeties, safeties);

  collect_respread_stones(e, x, y, kRespreadStones, kRespreadRings);
  add_neighbour_chain_stones(e, x, y);
  find_dolm_safety1_c(e, x, y, liberty_safeties);
  remove_from_respread(e, x, y);

  const int n = e.move_number < kMoveCap ? e.move_number : kMoveCap - 1;
  const float f = stone_strength_factor(e, x, y);
  spread_shadowed_by_list(e, x, y);
  MoveForceRecord* rec = e.move_rec_ptr(n);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) {
      if (e.pan[i][j] != 0) continue;
      rec->spread[i][j] = e.oriented_force[i][j];
      rec->applied[i][j] = f * rec->spread[i][j];
    }
  const EmptyLanes empty = empty_lanes_of(e);
  add_spread_to_sum(e, c, f, empty);
  respread_list_against(e, x, y, Factor::kChain, true, empty);
  correct_sums_and_refresh(e, e.respread_count > 0 ? 0.0001f : 0.0f, false);

  e.force_map[x][y] = 0.0f;  // the next init_force puts the stone force here
  for (int m = 1; m <= n; ++m) {
    e.move_rec_ptr(m)->spread[x][y] = 0.0f;
    e.move_rec_ptr(m)->applied[x][y] = 0.0f;
  }
  restore_chain_safeties(e, safeties);
}

namespace {

// Adds the change of a point's force value from old to now, weighted by w, to
// the own and the opponent part of a gain for the side to move.
inline void add_value_change_to(const GoEngine& e, float now, float old, float w, float& own, float& opp) {
  const int s = e.cur_side;
  float a, b;
  if (s > 0) {
    if (now <= 0) {
      a = 0.0f;
      b = now - old;
    } else if (old <= 0) {
      a = now;
      b = -old;
    } else {
      a = now - old;
      b = 0.0f;
    }
  } else {
    if (now >= 0) {
      a = 0.0f;
      b = old - now;
    } else if (old >= 0) {
      a = -now;
      b = old;
    } else {
      a = old - now;
      b = 0.0f;
    }
  }
  own += w * a;
  opp += w * b;
}

// The weighted own and opponent changes of the cells 1..20 of row i into
// own[1..20] and opp[1..20]: the products w a and w b that add_value_change_to
// adds, from the force values now of the row (cell 20, off the board, is
// worked out and left unused).
void weighted_changes_row(const GoEngine& e, int i, const float now[21], const FloatMap& weights,
                          float own[21], float opp[21]) {
#if defined(__SSE2__)
  const __m128 sign = _mm_set1_ps(-0.0f);
  const __m128 zero = _mm_setzero_ps();
  const bool black = e.cur_side > 0;
  for (int j = 1; j <= 17; j += 4) {
    const __m128 n = _mm_loadu_ps(now + j);
    const __m128 o = _mm_loadu_ps(&e.force_map[i][j]);
    const __m128 w = _mm_loadu_ps(&weights[i][j]);
    __m128 a, b;
    if (black) {
      const __m128 lost = _mm_cmple_ps(n, zero);                       // a 0, b now - old
      const __m128 won = _mm_andnot_ps(lost, _mm_cmple_ps(o, zero));  // a now, b -old
      a = _mm_andnot_ps(lost, _mm_or_ps(_mm_and_ps(won, n), _mm_andnot_ps(won, _mm_sub_ps(n, o))));
      b = _mm_or_ps(_mm_and_ps(lost, _mm_sub_ps(n, o)), _mm_and_ps(won, _mm_xor_ps(o, sign)));
    } else {
      const __m128 lost = _mm_cmpge_ps(n, zero);                       // a 0, b old - now
      const __m128 won = _mm_andnot_ps(lost, _mm_cmpge_ps(o, zero));  // a -now, b old
      a = _mm_andnot_ps(lost, _mm_or_ps(_mm_and_ps(won, _mm_xor_ps(n, sign)),
                                         _mm_andnot_ps(won, _mm_sub_ps(o, n))));
      b = _mm_or_ps(_mm_and_ps(lost, _mm_sub_ps(o, n)), _mm_and_ps(won, o));
    }
    _mm_storeu_ps(own + j, _mm_mul_ps(w, a));
    _mm_storeu_ps(opp + j, _mm_mul_ps(w, b));
  }
#else
  for (int j = 1; j <= 19; ++j) {
    own[j] = 0.0f;
    opp[j] = 0.0f;
    add_value_change_to(e, now[j], e.force_map[i][j], weights[i][j], own[j], opp[j]);
  }
#endif
}

// Adds the change of the force value at the empty point (cx,cy), weighted by
// w, to the own and the opponent part of a gain; limits are the bounds of force_at.
void add_weighted_cell_gain_to(GoEngine& e, int cx, int cy, float w, const ForceLimits& limits,
                               float& own, float& opp) {
  const float now = force_at(e, cx, cy, limits);
  add_value_change_to(e, now, e.force_map[cx][cy], w, own, opp);
}

// Adds the change of the force value at the empty point (cx,cy), weighted by
// w, to trial_gain.
void add_weighted_cell_gain(GoEngine& e, int cx, int cy, float w) {
  float* gain = trial_gain(e);
  add_weighted_cell_gain_to(e, cx, cy, w, force_limits(e), gain[0], gain[1]);
}

// The weight of the point (cx,cy) in the measure of a trial stone of the side
// to move, from the weights of its own and the opponent's room counts.
float cell_gain_weight(GoEngine& e, int cx, int cy, float w_own, float w_opp) {
  const int s = e.cur_side;
  float w = w_own * trial_count_of(e, s)[cx][cy] + w_opp * trial_count_of(e, -s)[cx][cy] + 7.0;
  return point_position_weight(e, cx, cy, w);
}

// The weights of the own and the opponent's room counts by the move number.
void room_count_weights(const GoEngine& e, float* w_own, float* w_opp) {
  if (e.move_number <= 70) {
    *w_own = e.move_number / 60.0f;
    *w_opp = e.move_number * 0.01;
  } else {
    *w_own = 1.17f;
    *w_opp = 0.7f;
  }
}

}  // namespace

// Adds the weighted change of the force value at the empty point (cx,cy) to trial_gain.
void add_cell_gain(GoEngine& e, int /*x*/, int /*y*/, int cx, int cy, int /*own_mal*/,
                   int /*opp_mal*/, float w_own, float w_opp) {
  add_weighted_cell_gain(e, cx, cy, cell_gain_weight(e, cx, cy, w_own, w_opp));
}

// Writes into weights the weight of every point in temp_re_force's measure for the side to move.
void trial_gain_weights(GoEngine& e, FloatMap& weights) {
  float w_own, w_opp;
  room_count_weights(e, &w_own, &w_opp);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) weights[i][j] = cell_gain_weight(e, i, j, w_own, w_opp);
}

// Measures the territory that the trial stone of colour c on (x,y) would gain
// into trial_gain; the force sums are left as they were.
void temp_re_force(GoEngine& e, int x, int y, int c) {
  FloatMap weights;
  trial_gain_weights(e, weights);
  temp_re_force(e, x, y, c, weights);
}

namespace {

// Past this move most rows of the board hold few empty points, and the
// territory measure of a trial stone works its force values out point by
// point rather than four points at a time.
constexpr int kCrowdedBoardMoves = 200;

// The own and opponent parts of the territory measure of a trial stone,
// summed point by point in the order of the board, each value worked out on
// its own (wrong-signed sums dropped first when no stone was re-spread).
[[gnu::noinline]] void sum_trial_gain_by_point(GoEngine& e, const FloatMap& weights, float& own,
                                               float& opp) {
  const bool clamp = e.respread_count == 0;
  const ForceLimits limits = force_limits(e);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) {
      if (e.pan[i][j] != 0) continue;
      if (clamp) drop_wrong_signed_sums(e, i, j, 0.0f, false);
      add_weighted_cell_gain_to(e, i, j, weights[i][j], limits, own, opp);
    }
}

// sum_trial_gain_by_point with the force values and the weighted changes of a
// row taken four points at a time, then summed point by point in the order of
// the board (each value reads its own point's sums alone, so a row's drops
// come first).
void sum_trial_gain_by_row(GoEngine& e, const FloatMap& weights, float& own,
                           float& opp) {
  const bool clamp = e.respread_count == 0;
  const ForceRowLimits limits = force_row_limits(force_limits(e));
  for (int i = 1; i <= 19; ++i) {
    if (clamp)
      for (int j = 1; j <= 19; ++j)
        if (e.pan[i][j] == 0) drop_wrong_signed_sums(e, i, j, 0.0f, false);
    float now[21], own_row[21], opp_row[21];
    force_row(e, i, limits, now);
    weighted_changes_row(e, i, now, weights, own_row, opp_row);
    for (int j = 1; j <= 19; ++j)
      if (e.pan[i][j] == 0) {
        own += own_row[j];
        opp += opp_row[j];
      }
  }
}

// The own and opponent parts of the territory measure of a trial stone, from
// the force sums as they stand, into own and opp.
void sum_trial_gain(GoEngine& e, const FloatMap& weights, float& own, float& opp) {
  if (e.move_number > kCrowdedBoardMoves) {
    sum_trial_gain_by_point(e, weights, own, opp);
  } else {
    sum_trial_gain_by_row(e, weights, own, opp);
  }
}

}  // namespace

// temp_re_force with the point weights of trial_gain_weights for its side;
// with visible_listed the re-spread list already holds the stones visible from (x,y).
void temp_re_force(GoEngine& e, int x, int y, int c, const FloatMap& weights, bool visible_listed) {
  if (e.cur_side != c || e.pan[x][y] != c)
    debug_trace(" error in the color of temp_re_force", x, y, c);

  backup_force_sums(e);
  const EmptyLanes empty = empty_lanes_of(e);
  add_trial_stone_spread(e, x, y, c, visible_listed, empty);
  if (respread_index(e, x, y) != 0) debug_trace("error in force", x, y);
  respread_list_for_trial(e, x, y, empty);

  float own = 0.0f, opp = 0.0f;
  sum_trial_gain(e, weights, own, opp);
  float* gain = trial_gain(e);
  gain[0] = own;
  gain[1] = opp;
  // The value the point had before the stone is no gain.
  const float v = e.cur_side * e.force_map[x][y] * 7;
  if (v > 0) {
    gain[0] -= v;
  } else {
    gain[1] -= v;
  }
  restore_force_sums(e);
}

// Applies the trial stone of colour c on (x,y) to the force sums and the force
// map (mode 1: chain factors, 0: group factors); the caller restores them with
// restore_force_backups when it is done with the trial.
void temp_re_force_dols(GoEngine& e, int x, int y, int c, int mode) {
  if (e.cur_side != c) debug_trace(" may be error in the color of temp_re_force", x, y, c);
  float liberty_safeties[kDolCap];
  float safeties[kDolCap];
  save_chain_safeties(e, liberty_safeties, safeties);
  find_dolm_safety1_b(e, x, y, liberty_safeties, safeties);

  const Factor kind = mode == 1 ? Factor::kChain : Factor::kGroup;
  std::memcpy(e.force_map_backup, e.force_map, sizeof(FloatMap));
  backup_force_sums(e);
  const EmptyLanes empty = empty_lanes_of(e);
  add_new_stone_spread(e, x, y, c, kind, empty);
  respread_list_against(e, x, y, kind, false, empty);
  if (e.respread_count > 0) {
    correct_sums_and_refresh(e, 0.0001f, true);
  } else {
    correct_sums_and_refresh(e, 0.0f, false);
  }
  restore_chain_safeties(e, safeties);
}

// Puts back the force sums and the force map saved by temp_re_force_dols and
// rewrites force_map_neg from them.
void restore_force_backups(GoEngine& e) {
  restore_force_sums(e);
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 19; ++j) {
      e.force_map[i][j] = e.force_map_backup[i][j];
      e.force_map_neg[i][j] = 0.0f - e.force_map[i][j];
    }
}

// Measures into force_delta the weighted change of the force values that the n
// listed stones on the board cause; everything else is left as it was.
void reforce2(GoEngine& e, int xs[], int ys[], int colours[], int n) {
  for (int i = 1; i <= n; ++i)
    if (e.pan[xs[i]][ys[i]] != colours[i]) debug_trace("error in reforce2", xs[i], ys[i]);
  const int side = e.cur_side;
  backup_force_sums(e);
  // The empty points the sums move at; the listed stones are lifted below for a walk alone.
  const EmptyLanes empty = empty_lanes_of(e);

  for (int i = 1; i <= n; ++i) {
    e.cur_side = colours[i];
    if (i < n && i <= kKeptPrefixSpreads) {
      add_measured_stone_spread(e, i, xs[i], ys[i], colours[i], xs[n], ys[n], empty);
    } else {
      add_new_stone_spread(e, xs[i], ys[i], colours[i], Factor::kGroup, empty);
    }
  }

  // The stones whose spreads the listed stones shadow: those seen from the
  // first, and the stones near each further one, the listed stones left out.
  if (n >= 1) {
    int held[kRespreadCap];
    const int listed = n < kRespreadCap ? n : kRespreadCap - 1;
    for (int i = 1; i <= listed; ++i) {
      held[i] = e.pan[xs[i]][ys[i]];
      e.pan[xs[i]][ys[i]] = 0;
    }
    // The list's tail past its count is written again below, as the walk's is.
    collect_respread_stones_kept(e, xs[1], ys[1]);
    e.point_list.count = 0;
    for (int k = 1; k <= e.respread_count; ++k) {
      ++e.point_list.count;
      e.point_list.x[e.point_list.count] = e.respread_x[k];
      e.point_list.y[e.point_list.count] = e.respread_y[k];
    }
    for (int i = 2; i <= n; ++i) add_stones_near_point(e, xs[i], ys[i]);
    e.respread_count = 0;
    for (int k = 1; k <= e.point_list.count; ++k)
      if (!append_respread(e, e.point_list.x[k], e.point_list.y[k])) break;
    for (int i = listed; i >= 1; --i) e.pan[xs[i]][ys[i]] = held[i];
  } else {
    e.respread_count = 0;
  }

  for (int k = 1; k <= e.respread_count; ++k)
    respread_entry_kept(e, k, e.respread_x[k], e.respread_y[k], xs, ys, n, empty);

  // The change is summed point by point in the order of the board.
  float delta = 0.0f;
  const bool clamp = e.respread_count == 0;
  const float k = e.move_number > 70 ? 1.0f : e.move_number / 70.0f;
  const ForceRowLimits limits = force_row_limits(force_limits(e));
  for (int i = 1; i <= 19; ++i) {
    if (clamp)
      for (int j = 1; j <= 19; ++j)
        if (e.pan[i][j] == 0) drop_wrong_signed_sums(e, i, j, 0.0f, false);
    float now[21];
    force_row(e, i, limits, now);
    for (int j = 1; j <= 19; ++j) {
      if (e.pan[i][j] != 0) continue;
      float w = (e.trial_count_black[i][j] + e.trial_count_white[i][j]) * k + 7.0;
      w = point_position_weight(e, i, j, w);
      delta += w * (static_cast<double>(now[j]) - e.force_map[i][j]);
    }
  }
  for (int i = 1; i <= n; ++i) delta -= 7 * e.force_map[xs[i]][ys[i]];
  e.force_delta = delta;

  restore_force_sums(e);
  e.cur_side = side;
}

// The territory figure bent above 20 points, from a weighted force change.
double scaled_force_delta(double delta) {
  const float v = delta * 0.11;
  if (v > 30) return (v - 30) * 0.5 + 27;
  if (v > 20) return (v - 20) * 0.7 + 20;
  return v;
}

// The territory figure of the n listed stones (positive for black), bent above 20 points.
double reforce2_delta(GoEngine& e, int xs[], int ys[], int colours[], int n) {
  reforce2(e, xs, ys, colours, n);
  return scaled_force_delta(e.force_delta);
}

}  // namespace tavik
