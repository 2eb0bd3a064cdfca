#include "links/liberty_safety.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"

namespace tavik {

namespace {

// True when the enemy chain stands in the chain's atari list (asked only of
// an enemy chain in atari, out of line).
[[gnu::noinline]] bool in_atari_list(const GoEngine& e, int dol, int other) {
  const int n = e.dol_dansu[dol][0];
  for (int i = 1; i <= n && i <= kDansuCap; ++i)
    if (e.dol_dansu[dol][i] == other) return true;
  return false;
}

// What a chain next to or one step beyond a scored point adds, by its
// liberties 1, 2, 3, 4, 5 and 6 or more: positive to the for tally, negative
// to the against tally.
enum ScoreTable { kOwnAdjacent, kOwnOuter, kEnemyAdjacent, kEnemyOuter };
constexpr int kLibertyScores[4][6] = {
    {-4, -2, 0, 2, 3, 4},   // own chain next to the point
    {-2, -1, 0, 1, 2, 2},   // own chain one step further
    {4, 2, 0, -4, -6, -8},  // enemy chain next to the point
    {2, 1, 0, -2, -4, -5},  // enemy chain one step further
};

// Adds the table's score of the other chain; an enemy chain in atari that the
// scored chain already holds in its atari list adds nothing.
void tally_by_liberties(const GoEngine& e, ScoreTable table, int dol, int other, int* for_tally,
                        int* against) {
  const int L = e.dol_face[other];
  if (L < 1) return;
  if (L == 1 && (table == kEnemyAdjacent || table == kEnemyOuter) && in_atari_list(e, dol, other))
    return;
  const int v = kLibertyScores[table][L >= 6 ? 5 : L - 1];
  if (v > 0)
    *for_tally += v;
  else
    *against -= v;
}

// kLibertyScores by liberty count 0, 1, ..., 5 and 6 or more, packed: a
// score above 0 in the low half (the for tally), the negated score below 0
// in the high half (the against tally); 0 liberties add nothing.
struct PackedScores {
  int v[4][7];
  constexpr PackedScores() : v{} {
    for (int t = 0; t < 4; ++t)
      for (int L = 1; L <= 6; ++L) {
        const int s = kLibertyScores[t][L - 1];
        v[t][L] = s > 0 ? s : -s << 16;
      }
  }
};
constexpr PackedScores kPackedScores{};

// Scores the point on a cell of the padded board next to or one step beyond
// the point scored for chain dol of colour c into the packed tallies (for
// tally low, against tally high, as tally_by_liberties adds them): a stone of
// another own chain, an enemy stone, or (returned true) an empty board point.
[[gnu::always_inline]] inline bool tally_cell(const GoEngine& e, int dol, int c, int cell, bool adjacent,
                                              int* packed) {
  const int p = (&e.pan[0][0])[cell];
  if (p == c) {
    const int other = (&e.dol_pan[0][0])[cell];
    if (other != dol) {
      const int L = e.dol_face[other];
      *packed += kPackedScores.v[adjacent ? kOwnAdjacent : kOwnOuter][L < 1 ? 0 : L > 6 ? 6 : L];
    }
    return false;
  }
  // Not c: an empty point (the point met most often) is not -c either.
  if (p == 0 || p != -c) return cell_on_board(cell);
  const int other = (&e.dol_pan[0][0])[cell];
  const int L = e.dol_face[other];
  if (L != 1 || !in_atari_list(e, dol, other))
    *packed += kPackedScores.v[adjacent ? kEnemyAdjacent : kEnemyOuter][L < 1 ? 0 : L > 6 ? 6 : L];
  return false;
}

// The point scores already read for one chain while its liberties are scored:
// the neighbours of one liberty are often the neighbours of another.
struct PointScoreMemo {
  PointBits known;
  float value[21 * 21];
};

// The chain's score of (x,y), read once per memo.
float memo_point_score(GoEngine& e, int x, int y, int dol, PointScoreMemo* memo) {
  if (memo == nullptr) return face_point_score(e, x, y, dol);
  float& v = memo->value[x * 21 + y];
  if (memo->known.insert(x, y)) v = face_point_score(e, x, y, dol);
  return v;
}

// The four neighbours of a liberty as the liberty safety reads them, in the
// order of kJoinX: each one's stone (0 for none), its chain's liberties
// and whether it is a stone of another own chain; the own stones of two
// liberties or more that close it (is_real_face's first count), and whether
// an enemy stone beside it stands in atari or holds three liberties.
struct LibertySides {
  int p[4];
  int libs[4];
  bool other_own[4];
  int closed = 0;
  bool atari = false, strong = false;
};

// Reads the neighbours of the liberty (x,y) of chain dol (colour c).
void read_sides(const GoEngine& e, int x, int y, int dol, int c, LibertySides& s) {
  for (int k = 0; k < 4; ++k) {
    const int nx = x + kJoinX[k], ny = y + kJoinY[k];
    const int p = e.pan[nx][ny];
    const int libs = libs_at(e, nx, ny);
    s.p[k] = p;
    s.libs[k] = libs;
    s.other_own[k] = p == c && e.dol_pan[nx][ny] != dol;
    if (p == c && libs >= 2) ++s.closed;
    if (p == -c) {
      if (libs == 1) s.atari = true;
      if (libs >= 3) s.strong = true;
    }
  }
}

// area_score from the neighbours read_sides read, which are as they stand.
float area_score_of(GoEngine& e, int x, int y, int dol, const LibertySides& s, PointScoreMemo* memo) {
  float sum = 2 * memo_point_score(e, x, y, dol, memo);
  for (int k = 0; k < 4; ++k) {
    if (s.p[k] == 0) {
      const int nx = x + kJoinX[k], ny = y + kJoinY[k];
      if (on_board(nx, ny)) sum += memo_point_score(e, nx, ny, dol, memo);
    } else if (s.other_own[k]) {
      const int libs = s.libs[k];
      if (libs >= 5) sum += 1.0f;
      else if (libs == 4) sum += 0.6f;
      else if (libs == 3) sum += 0.3f;
    }
  }
  return sum * 0.2;
}

// The neighbourhood score of the chain's liberty (x,y), the point scores read through the memo.
float area_score(GoEngine& e, int x, int y, int dol, PointScoreMemo* memo) {
  const int c = e.color_of_dol[dol];
  float sum = 2 * memo_point_score(e, x, y, dol, memo);
  for (int k = 0; k < 4; ++k) {
    const int nx = x + kJoinX[k], ny = y + kJoinY[k];
    const int p = e.pan[nx][ny];
    if (p == 0) {
      if (on_board(nx, ny)) sum += memo_point_score(e, nx, ny, dol, memo);
    } else if (p == c && e.dol_pan[nx][ny] != dol) {
      const int libs = libs_at(e, nx, ny);
      if (libs >= 5) sum += 1.0f;
      else if (libs == 4) sum += 0.6f;
      else if (libs == 3) sum += 0.3f;
    }
  }
  return sum * 0.2;
}

// is_real_face of (x,y) for colour c, with the own neighbours of two
// liberties or more counted already (closed).
int real_face_grade(GoEngine& e, int x, int y, int colour, int closed);

// The weights that tell the two liberty safeties apart.
struct SafetyWeights {
  double area_factor;    // of the liberty's area score
  double area_base;      // added to each liberty's term
  bool strong_flag;      // strong enemy neighbours soften the term
  bool second_rule_b;    // the other way of keeping the best and second gain
  double real_bonus[5];  // for R >= 6, 5, 4, 3, 2 real-liberty points
  double curve_factor;   // before the curve
  bool floors;           // floors by liberty count
};

constexpr SafetyWeights kSafety = {0.185, 0.2, true, false, {1.2, 0.9, 0.6, 0.3, 0.1}, 1.4, true};
constexpr SafetyWeights kSafetyB = {0.17, 0.24, false, true, {1.0, 0.7, 0.45, 0.2, 0.07}, 1.3,
                                    false};

// The safety of the chain from the shape of its liberties, with the given weights.
// listed gets the number of liberties listed (0 on the early answer).
float face_safety_read(GoEngine& e, int dol, const SafetyWeights& w, int* listed = nullptr) {
  if (listed != nullptr) *listed = 0;
  const int L = e.dol_face[dol];
  if (L >= 10) return 1.0f;
  const int c = e.color_of_dol[dol];

  // The liberties, fewer than ten here: they are copied out of the face list,
  // which the tests below write, nine places at once (the places past the
  // listing are not read).
  ChainLiberties own;
  const int n = find_dol_free_side_point(e, dol, L, own);
  if (listed != nullptr) *listed = n;
  int lx[10], ly[10];
  std::memcpy(lx + 1, &e.point_list.x[1], 9 * sizeof(int));
  std::memcpy(ly + 1, &e.point_list.y[1], 9 * sizeof(int));
  int real[10];

  float sum = 0.0f;
  int best = 0, second = 0, real_count = 0;
  PointScoreMemo scores;
  for (int i = 1; i <= n; ++i) {
    const int x = lx[i], y = ly[i];
    // The neighbours are read once: the real-liberty test, the point scores
    // and the count of the stone leave the board as they find it.
    LibertySides sides;
    read_sides(e, x, y, dol, c, sides);
    real[i] = real_face_grade(e, x, y, c, sides.closed);
    if (real[i] >= 1) ++real_count;
    float v = area_score_of(e, x, y, dol, sides, &scores) * w.area_factor;  // held as a float
    if (L <= 2) v = v * 0.85;
    v = v + w.area_base;
    int gain = make_face1_at_liberty(e, c, x, y, own) - L;

    const bool atari = sides.atari, strong = sides.strong;
    if (atari && gain > 1) gain = 1;

    if (!w.second_rule_b) {
      if (gain < best) {
        if (gain > second) second = gain;
      } else {
        second = real[i] == 0 ? best : gain;
        best = gain;
      }
    } else if (gain > second) {
      if (gain > best && real[i] == 0) {
        if (best > second) second = best;
        best = gain;
      } else {
        second = gain;
      }
    }

    float term = v;
    if (w.strong_flag && strong) {
      if (gain == 0) term = v * 0.8;
      else if (gain == -1) term = v * 0.6;
    } else if (w.strong_flag) {
      if (gain == 0) term = v * 0.85;
      else if (gain == -1) term = v * 0.8;
    } else {
      if (gain == 0) term = v * 0.8;
      else if (gain == -1) term = v * 0.6;
    }
    sum += term;
  }

  // Room to grow: the best gain of a lone liberty, the second gain otherwise.
  if (L == 1) {
    if (best >= 2) sum = sum * 1.2;
    else if (best == 0) sum = sum * 0.7;
  } else {
    if (second >= 3) sum = sum * 1.4;
    else if (second == 2) sum = sum * 1.35;
    else if (second == 1) sum = sum * 1.13;
  }

  // Real liberties next to each other count as one.
  for (int i = 1; i < n; ++i) {
    if (real[i] < 2) continue;
    for (int j = i + 1; j <= n; ++j)
      if (orthogonal_neighbours(lx[i], ly[i], lx[j], ly[j])) --real[i];
  }
  int R = 0;
  for (int i = 1; i <= n; ++i) R += real[i];
  if (R >= 6) sum += w.real_bonus[0];
  else if (R == 5) sum += w.real_bonus[1];
  else if (R == 4) sum += w.real_bonus[2];
  else if (R == 3) sum += w.real_bonus[3];
  else if (R == 2) sum += w.real_bonus[4];

  // Enemy chains the chain holds in atari.
  const int atari_count = e.dol_dansu[dol][0];
  float atari_sum = 0.0f;
  for (int i = 1; i <= atari_count && i <= kDansuCap; ++i) {
    const int en = e.dol_dansu[dol][i];
    const int stones = e.dol_stones[en];
    float t = stones >= 4 ? 0.9f : stones == 3 ? 0.75f : stones == 2 ? 0.6f : 0.5f;
    int fx = 0, fy = 0;
    get_one_face(e, en, &fx, &fy);
    int q = e.strong4_black[fx][fy] + e.strong4_white[fx][fy];
    if (on_line1(fx, fy)) ++q;
    t = t - 0.1 * q;
    if (face1_face(e, en)) t = t * 0.4;
    atari_sum += t;
  }
  if (L == 2) atari_sum = atari_sum * 0.75;
  else if (L == 1) atari_sum = atari_sum * (atari_count == 1 ? 0.5 : 0.35);
  sum += atari_sum;

  // Few real liberties.
  if (real_count < 2) {
    if (L == 3 || L == 1) sum = sum * 0.95;
    else if (L == 2 && n >= 2) sum = sum * ((lx[1] == lx[2] || ly[1] == ly[2]) ? 0.95 : 0.85);
    if (e.dol_stones[dol] == 1) sum = sum * 0.9;
  }

  const float s = sum * w.curve_factor;
  float r;
  if (s > 2.0) r = (s - 2.0) * 0.05 + 0.92;
  else if (s > 1.0) r = (s - 1.0) * 0.12 + 0.8;
  else r = s * 0.8;
  r = r * 0.985;
  if (w.floors) {
    if ((L == 8 || L == 9) && r < 0.97) r = 0.97f;
    else if (L == 7 && r < 0.95) r = 0.95f;
    else if (L == 6 && r < 0.92) r = 0.92f;
  }
  return r > 1.0f ? 1.0f : r;
}


// ---- the memo of the liberty safeties ----

using FaceMemo = GoEngine::FaceSafetyMemo;

// How far from a stone of the chain its liberty safety reads, in steps
// along the lines (|dx| + |dy|): a liberty is one step from a stone, its
// neighbours two, and the score of a point looks at the points one and two
// steps from it, four steps from the stone at most; the tiger's-mouth and
// real-liberty tests look no further than three. A chain whose liberties or
// stones the reading counts has a stone within those four steps, and every
// stone of a changed chain counts as a changed point. The force is read
// only at the liberties and their empty neighbours, two steps from a stone,
// and only as the chain's colour sees it (above 0.8 for that colour).
constexpr int kFaceMemoReach = 4;
constexpr int kFaceMemoForceReach = 2;

// Board rows of points, bit y of row x for (x,y).
using PointRows = std::uint32_t[21];

// Adds to reach the points within r steps along the lines (|dx| + |dy| <= r)
// of a point of marks.
void widen_into(const PointRows& marks, int r, PointRows& reach) {
  // A row without marks widens into nothing; the rows k lines away take the
  // marks widened by r - k along the row, from the farthest rows in. (A mark
  // pushed past the row's last point is never read, and coming back it only
  // falls on points the widening marked already.)
  for (int x = 0; x <= 20; ++x) {
    if (marks[x] == 0) continue;
    std::uint32_t w = marks[x];
    for (int k = r; k >= 0; --k) {
      if (x - k >= 0) reach[x - k] |= w;
      if (k > 0 && x + k <= 20) reach[x + k] |= w;
      w |= (w << 1) | (w >> 1);
    }
  }
}

// Whether a force row of the board differs from the kept one in the bits of
// some point. (Two forces of the same bits are one number, or the same point
// that is not a number, which force_change_read tells from nothing.)
bool force_row_differs(const float (&a)[21], const float (&b)[21]) {
  auto at = [](const float* p, int y) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + y)); };
  __m128i acc = _mm_xor_si128(at(a, 0), at(b, 0));
  for (int y = 4; y < 20; y += 4) acc = _mm_or_si128(acc, _mm_xor_si128(at(a, y), at(b, y)));
  return _mm_movemask_epi8(_mm_cmpeq_epi32(acc, _mm_setzero_si128())) != 0xFFFF ||
         std::bit_cast<std::uint32_t>(a[20]) != std::bit_cast<std::uint32_t>(b[20]);
}

// Whether a row of the board differs from the kept one in a stone or a chain id at some point.
bool board_row_differs(const int (&pan)[21], const int (&kept_pan)[21], const int (&ids)[21], const int (&kept_ids)[21]) {
  auto at = [](const int* p, int y) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + y)); };
  __m128i acc = _mm_setzero_si128();
  for (int y = 0; y < 20; y += 4)
    acc = _mm_or_si128(acc, _mm_or_si128(_mm_xor_si128(at(pan, y), at(kept_pan, y)),
                                         _mm_xor_si128(at(ids, y), at(kept_ids, y))));
  const bool vector_part = _mm_movemask_epi8(_mm_cmpeq_epi32(acc, _mm_setzero_si128())) != 0xFFFF;
  return vector_part || pan[20] != kept_pan[20] || ids[20] != kept_ids[20];
}

// Adds to marks every point whose chain id is one of ids[0..n-1] (ids of
// 1..kDolCap - 1), eight points of a row at a time: the row's ids are packed
// to 16 bits, where an id past that range saturates and matches none of them.
void mark_chain_points(const IntMap& ids_on, const int ids[], int n, PointRows& marks) {
  if (n == 0) return;
  static_assert(kDolCap <= 32767, "chain ids fit 16 bits");
  for (int x = 0; x <= 20; ++x) {
    const int* row = ids_on[x];
    auto at = [row](int y) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + y)); };
    const __m128i low = _mm_packs_epi32(at(0), at(4)), mid = _mm_packs_epi32(at(8), at(12));
    const __m128i high = _mm_packs_epi32(at(16), at(16));  // points 16..19, twice
    __m128i hit_low = _mm_setzero_si128(), hit_mid = _mm_setzero_si128(), hit_high = _mm_setzero_si128();
    std::uint32_t bits = 0;
    for (int i = 0; i < n; ++i) {
      const __m128i id = _mm_set1_epi16(static_cast<short>(ids[i]));
      hit_low = _mm_or_si128(hit_low, _mm_cmpeq_epi16(low, id));
      hit_mid = _mm_or_si128(hit_mid, _mm_cmpeq_epi16(mid, id));
      hit_high = _mm_or_si128(hit_high, _mm_cmpeq_epi16(high, id));
      if (row[20] == ids[i]) bits |= std::uint32_t{1} << 20;
    }
    bits |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(hit_low, hit_mid)));
    bits |= (static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(hit_high, hit_high))) & 0xFu) << 16;
    marks[x] |= bits;
  }
}

// Whether the point score of a chain of colour c (1 or -1) can tell the
// force a from b: it reads c times the force only above 0.8, so two forces
// of at most 0.8 for that colour give its scores the same (a force that is
// not a number takes neither branch, as one within 0.8 does).
bool force_change_read(float a, float b, int c) {
  if (!(a != b)) return false;
  auto read = [c](float f) { return c * f > 0.8; };
  return read(a) || read(b);
}

// The points y of a force row where force_change_read(a[y], b[y], c) holds
// and the board point is empty, as bit y, for black (c = 1) in black and
// white (c = -1) in white, four points at a time: for a float f, f > 0.8 is
// f >= 0.8f (the least float above 0.8), and -f > 0.8 is f <= -0.8f.
void force_changes_read(const float (&a)[21], const float (&b)[21], const int (&pan)[21], std::uint32_t& black,
                        std::uint32_t& white) {
  const __m128 high = _mm_set1_ps(0.8f), low = _mm_set1_ps(-0.8f);
  std::uint32_t by_black = 0, by_white = 0;
  for (int y = 0; y < 20; y += 4) {
    const __m128 va = _mm_loadu_ps(a + y), vb = _mm_loadu_ps(b + y);
    const __m128 empty = _mm_castsi128_ps(
        _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pan + y)), _mm_setzero_si128()));
    const __m128 differ = _mm_and_ps(_mm_cmpneq_ps(va, vb), empty);
    const __m128 black_reads = _mm_or_ps(_mm_cmpge_ps(va, high), _mm_cmpge_ps(vb, high));
    const __m128 white_reads = _mm_or_ps(_mm_cmple_ps(va, low), _mm_cmple_ps(vb, low));
    by_black |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_and_ps(differ, black_reads))) << y;
    by_white |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_and_ps(differ, white_reads))) << y;
  }
  if (pan[20] == 0) {
    if (force_change_read(a[20], b[20], 1)) by_black |= std::uint32_t{1} << 20;
    if (force_change_read(a[20], b[20], -1)) by_white |= std::uint32_t{1} << 20;
  }
  black = by_black;
  white = by_white;
}

// Drops the entries of the chains that the change from the kept board to this
// one may reach: every point whose stone or chain changed, and every point of
// a chain that changed (its stones, its liberty count, or a point next to it),
// counts within the reach of a stone; a changed force at an empty point
// within its own reach, for the entries of the colour that reads it (a point
// whose stone came or went is a changed point already). The kept board's
// stones, chains and forces then take this board's, row by row where a row
// differs.
void drop_changed_entries(GoEngine& e, int last) {
  FaceMemo& m = e.face_memo;
  std::uint64_t dirty[(kDolCap >> 6) + 1] = {};
  // The changed chains, in the order they were first marked.
  constexpr int kListed = 16;
  int listed[kListed];
  int dirty_count = 0;
  auto is_dirty = [&](unsigned id) { return ((dirty[id >> 6] >> (id & 63)) & 1) != 0; };
  auto mark = [&](int id) {
    if (id <= 0 || id >= kDolCap || is_dirty(unsigned(id))) return;
    dirty[id >> 6] |= std::uint64_t{1} << (id & 63);
    if (dirty_count < kListed) listed[dirty_count] = id;
    ++dirty_count;
  };
  // The force changes black reads ([0]) and white reads ([1]).
  PointRows changed = {}, force_changed[2] = {};
  bool board_rows[21];
  for (int x = 0; x <= 20; ++x) {
    // Most rows stand as they were: a row is walked point by point only when
    // some point of it differs.
    const bool force_row = force_row_differs(e.force_map[x], m.force[x]);
    const bool board_row = board_row_differs(e.pan[x], m.pan[x], e.dol_pan[x], m.dol_pan[x]);
    board_rows[x] = board_row;
    if (force_row) {
      force_changes_read(m.force[x], e.force_map[x], e.pan[x], force_changed[0][x], force_changed[1][x]);
      std::memcpy(m.force[x], e.force_map[x], sizeof m.force[x]);
    }
    if (!board_row) continue;
    for (int y = 0; y <= 20; ++y) {
      if (e.pan[x][y] == m.pan[x][y] && e.dol_pan[x][y] == m.dol_pan[x][y]) continue;
      changed[x] |= std::uint32_t{1} << y;
      mark(e.dol_pan[x][y]);
      mark(m.dol_pan[x][y]);
      for (int k = 0; k < 4; ++k) {
        const int nx = x + kJoinX[k], ny = y + kJoinY[k];
        if (nx < 0 || nx > 20 || ny < 0 || ny > 20) continue;
        mark(e.dol_pan[nx][ny]);
        mark(m.dol_pan[nx][ny]);
      }
    }
  }
  // The ids both boards hold are compared four liberty counts at a time; the
  // ids only one board holds are all marked, each in id order.
  const int high = std::max(last, m.last), both = std::min(last, m.last);
  int id = 1;
  for (; id + 3 <= both; id += 4) {
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_face + id));
    const __m128i kept_faces = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m.faces + id));
    unsigned differ = unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(now, kept_faces)))) ^ 0xFu;
    while (differ != 0) {
      mark(id + std::countr_zero(differ));
      differ &= differ - 1;
    }
  }
  for (; id <= high; ++id)
    if (id > both || e.dol_face[id] != m.faces[id]) mark(id);
  if (dirty_count <= kListed) {
    mark_chain_points(e.dol_pan, listed, dirty_count, changed);
  } else {
    for (int x = 0; x <= 20; ++x) {
      for (int y = 0; y <= 20; ++y) {
        const unsigned id = static_cast<unsigned>(e.dol_pan[x][y]);
        if (id < static_cast<unsigned>(kDolCap) && is_dirty(id)) changed[x] |= std::uint32_t{1} << y;
      }
    }
  }
  // The walk above read the kept rows beside each changed row: the rows are
  // brought up to the board only now.
  for (int x = 0; x <= 20; ++x)
    if (board_rows[x]) {
      std::memcpy(m.pan[x], e.pan[x], sizeof m.pan[x]);
      std::memcpy(m.dol_pan[x], e.dol_pan[x], sizeof m.dol_pan[x]);
    }
  // The reach for the entries of black ([0]) and of white ([1]): one reach
  // for both when no force change tells them apart.
  std::uint32_t force_any[2] = {};
  for (int x = 0; x <= 20; ++x) force_any[0] |= force_changed[0][x], force_any[1] |= force_changed[1][x];
  const int sides = force_any[0] != 0 || force_any[1] != 0 ? 2 : 1;
  PointRows reach[2] = {};
  widen_into(changed, kFaceMemoReach, reach[0]);
  if (sides == 2) {
    std::memcpy(reach[1], reach[0], sizeof reach[1]);
    widen_into(force_changed[0], kFaceMemoForceReach, reach[0]);
    widen_into(force_changed[1], kFaceMemoForceReach, reach[1]);
  }

  // The reach by cell (21x + y), bit c % 64 of word c / 64: the points of a
  // row past its last point are never a stone's cell and are left out. The
  // rows the reach touches: an entry with no stone on them is not reached,
  // and its stones need no look.
  std::uint64_t by_cell[2][(21 * 21 + 63) / 64 + 1] = {};
  std::uint32_t reach_rows[2] = {};
  for (int side = 0; side < sides; ++side) {
#pragma GCC unroll 21
    for (int x = 0; x <= 20; ++x) {
      const std::uint64_t row = reach[side][x] & ((std::uint32_t{1} << 21) - 1);
      const int at = 21 * x;
      by_cell[side][at >> 6] |= row << (at & 63);
      if ((at & 63) > 64 - 21) by_cell[side][(at >> 6) + 1] |= row >> (64 - (at & 63));
      if (row != 0) reach_rows[side] |= std::uint32_t{1} << x;
    }
  }
  int kept = 0;
  for (int i = 0; i < m.count; ++i) {
    const int d = m.ids[i];
    const std::int16_t* st = m.stones[d];
    // The colour on the entry's first stone: where that point changed, both
    // reaches hold it.
    const int side = sides == 2 && (&e.pan[0][0])[st[1]] != 1 ? 1 : 0;
    bool hit = false;
    if ((m.rows[d] & reach_rows[side]) != 0) {
      const std::uint64_t* cells = by_cell[side];
      for (int k = 1; k <= st[0] && !hit; ++k) hit = ((cells[st[k] >> 6] >> (st[k] & 63)) & 1) != 0;
    }
    if (hit) m.known[d] = 0;
    else m.ids[kept++] = static_cast<std::int16_t>(d);
  }
  m.count = kept;
}

// Brings the kept board up to this one, dropping the entries its changes reach.
void sync_face_memo(GoEngine& e) {
  FaceMemo& m = e.face_memo;
  const int last = std::min(e.dolnumber, kDolCap - 1);
  if (last == m.last && std::memcmp(e.pan, m.pan, sizeof m.pan) == 0 &&
      std::memcmp(e.dol_pan, m.dol_pan, sizeof m.dol_pan) == 0 &&
      std::memcmp(e.force_map, m.force, sizeof m.force) == 0 &&
      std::memcmp(e.dol_face, m.faces, sizeof(int) * (last + 1)) == 0)
    return;
  if (m.count > 0) {
    drop_changed_entries(e, last);
  } else {
    std::memcpy(m.pan, e.pan, sizeof m.pan);
    std::memcpy(m.dol_pan, e.dol_pan, sizeof m.dol_pan);
    std::memcpy(m.force, e.force_map, sizeof m.force);
  }
  std::memcpy(m.faces, e.dol_face, sizeof(int) * (last + 1));
  m.last = last;
}

// Whether the entry of chain d was read with its stones in the present list order.
bool same_stones(const GoEngine& e, int d) {
  const std::int16_t* st = e.face_memo.stones[d];
  if (st[0] != e.dol_stones[d]) return false;
  const DolRecord* r = e.dol_ptr(d);
  for (int k = 1; k <= st[0]; ++k)
    if (st[k] != cell_of(r->stone_x[k], r->stone_y[k])) return false;
  return true;
}

// Puts back the found set and the face list as the reading of chain d left them.
void replay_effects(GoEngine& e, int d) {
  const FaceMemo& m = e.face_memo;
  e.found_count = m.found[d][0];
  for (int i = 1; i <= m.found[d][0]; ++i) e.found_list[i] = m.found[d][i];
  const int n = m.points[d][0];
  e.point_list.count = n;
  for (int i = 1; i <= n; ++i) {
    e.point_list.x[i] = m.points[d][2 * i - 1];
    e.point_list.y[i] = m.points[d][2 * i];
  }
}

// Keeps the safety v of weighting k just read for chain d, with what the
// reading left in the found set and the face list; nothing when those do not fit.
void keep_entry(GoEngine& e, int d, int k, float v) {
  FaceMemo& m = e.face_memo;
  if (m.known[d] != 0 && !same_stones(e, d)) {
    m.known[d] = 0;
    for (int i = 0; i < m.count; ++i)
      if (m.ids[i] == d) {
        m.ids[i] = m.ids[--m.count];
        break;
      }
  }
  if (e.found_count < 0 || e.found_count > FaceMemo::kFound || e.point_list.count < 0 ||
      e.point_list.count > FaceMemo::kPoints)
    return;
  if (m.known[d] == 0) {
    const DolRecord* r = e.dol_ptr(d);
    m.stones[d][0] = static_cast<std::int16_t>(e.dol_stones[d]);
    std::uint32_t rows = 0;
    for (int i = 1; i <= e.dol_stones[d]; ++i) {
      m.stones[d][i] = static_cast<std::int16_t>(cell_of(r->stone_x[i], r->stone_y[i]));
      rows |= std::uint32_t{1} << r->stone_x[i];
    }
    m.rows[d] = rows;
    m.ids[m.count++] = static_cast<std::int16_t>(d);
  }
  m.found[d][0] = static_cast<std::int16_t>(e.found_count);
  for (int i = 1; i <= e.found_count; ++i) m.found[d][i] = static_cast<std::int16_t>(e.found_list[i]);
  const int n = e.point_list.count;
  m.points[d][0] = static_cast<std::int8_t>(n);
  for (int i = 1; i <= n; ++i) {
    m.points[d][2 * i - 1] = static_cast<std::int8_t>(e.point_list.x[i]);
    m.points[d][2 * i] = static_cast<std::int8_t>(e.point_list.y[i]);
  }
  m.value[d][k] = v;
  m.known[d] = static_cast<std::uint8_t>(m.known[d] | (1 << k));
}

// The safety of the chain with the given weights, through the memo where the
// chain holds no enemy chain in atari (that reading plays trial stones).
// synced tells that the memo saw the board as it stands and that nothing has
// changed it since: the memo is then not compared with the board again. A
// reading through the memo leaves the board as it found it (a trial stone of
// make_face1 is lifted again, and the chains it lifted go back in their
// colour); the other reading may not, and clears synced.
float face_safety_with(GoEngine& e, int dol, const SafetyWeights& w, bool& synced) {
  const int L = e.dol_face[dol];
  if (L >= 10) return 1.0f;
  if (dol <= 0 || dol >= kDolCap || L < 1 || e.dol_dansu[dol][0] != 0 || e.dol_stones[dol] < 1 ||
      e.dol_stones[dol] > FaceMemo::kStones) {
    synced = false;
    return face_safety_read(e, dol, w);
  }
  const int k = w.floors ? 0 : 1;
  if (!synced) sync_face_memo(e);
  synced = true;
  FaceMemo& m = e.face_memo;
  if (((m.known[dol] >> k) & 1) != 0 && same_stones(e, dol)) {
    replay_effects(e, dol);
    return m.value[dol][k];
  }
  int listed = 0;
  const float v = face_safety_read(e, dol, w, &listed);
  // A reading that listed no liberty left the found set as it was before.
  if (listed >= 1) keep_entry(e, dol, k, v);
  return v;
}

}  // namespace

// The safety of the chain from the shape of its liberties (1.0 from ten liberties on).
float dol_face_safety(GoEngine& e, int dol) {
  bool synced = false;
  return face_safety_with(e, dol, kSafety, synced);
}

// The same judgement with the weights of the territory evaluators.
float dol_face_safety_b(GoEngine& e, int dol) {
  bool synced = false;
  return face_safety_with(e, dol, kSafetyB, synced);
}

float FaceSafetyRun::operator()(int dol) { return face_safety_with(e_, dol, kSafety, synced_); }

// The liberty safety of the chain as one read of the run that synced tells about.
float dol_face_safety_in_run(GoEngine& e, int dol, bool& synced) { return face_safety_with(e, dol, kSafety, synced); }

void dol_face_safeties(GoEngine& e, int n, float out[]) {
  FaceSafetyRun run(e);
  for (int d = 1; d <= n; ++d)
    if (e.dol_stones[d] > 0) out[d] = run(d);
}

// The neighbourhood score of the chain's liberty (x,y).
float face_area_score(GoEngine& e, int x, int y, int dol) { return area_score(e, x, y, dol, nullptr); }

// How much the chain can rely on the point (x,y) (0..1).
float face_point_score(GoEngine& e, int x, int y, int dol) {
  const int c = e.color_of_dol[dol];
  int open = 0, packed = 0;
  // W, E, N, S, written out so that each step is a constant; an empty
  // on-board neighbour also looks at the point straight beyond it and the
  // two points beside it (the tallies are sums, so the order of the points
  // does not matter).
  static constexpr int kSideCell[4] = {-1, 1, -21, 21};
  const int cell = cell_of(x, y);
#pragma GCC unroll 4
  for (int k = 0; k < 4; ++k) {
    const int step = kJoinCell[k], side = kSideCell[k];
    const int n = cell + step;
    if (!tally_cell(e, dol, c, n, true, &packed)) continue;
    ++open;
    open += tally_cell(e, dol, c, n + step, false, &packed);
    open += tally_cell(e, dol, c, n + side, false, &packed);
    open += tally_cell(e, dol, c, n - side, false, &packed);
  }
  // At most 16 tallies of 8 or less each: the halves do not mix.
  const int f = packed & 0xffff, a = packed >> 16;
  float score = open * 0.45454545454545453 + f * 0.9 - a * 1.1;
  if (score < 0) {
    score = 0;
  } else {
    const float force = c * e.force_map[x][y];
    if (force > 0.95)
      score = score * (1 + (force - 0.95) * 3 + 0.15);
    else if (force > 0.8)
      score = score * (1 + (force - 0.8));
  }
  if (score > 10) score = 10;
  return score * 0.1;
}

// Tallies a friendly chain next to a point by its liberties.
void own_adjacent_score(GoEngine& e, int dol, int other, int* for_tally, int* against) {
  tally_by_liberties(e, kOwnAdjacent, dol, other, for_tally, against);
}

// Tallies a friendly chain one step beyond a point by its liberties.
void own_outer_score(GoEngine& e, int dol, int other, int* for_tally, int* against) {
  tally_by_liberties(e, kOwnOuter, dol, other, for_tally, against);
}

// Tallies an enemy chain next to a point by its liberties.
void enemy_adjacent_score(GoEngine& e, int dol, int other, int* for_tally, int* against) {
  tally_by_liberties(e, kEnemyAdjacent, dol, other, for_tally, against);
}

// Tallies an enemy chain one step beyond a point by its liberties.
void enemy_outer_score(GoEngine& e, int dol, int other, int* for_tally, int* against) {
  tally_by_liberties(e, kEnemyOuter, dol, other, for_tally, against);
}

// How firmly the liberty (x,y) of a chain of colour c is closed against the enemy.
int is_real_face(GoEngine& e, int x, int y, int colour) {
  int closed = 0;
  for (int k = 0; k < 4; ++k) {
    const int nx = x + kJoinX[k], ny = y + kJoinY[k];
    if (e.pan[nx][ny] == colour && libs_at(e, nx, ny) >= 2) ++closed;
  }
  return real_face_grade(e, x, y, colour, closed);
}

namespace {

// is_real_face, the closing own neighbours counted (closed).
int real_face_grade(GoEngine& e, int x, int y, int colour, int closed) {
  const int c = colour;
  const bool edge = on_line1(x, y);
  closed += edge_count(x, y);
  if (closed < 2) return 0;

  bool weak = false;
  if (closed == 2 && !edge) {
    if (!(x == 2 || x == 18 || y == 2 || y == 18)) return 0;
    int libs_sum = 0;
    for (int k = 0; k < 4; ++k) {
      const int nx = x + kJoinX[k], ny = y + kJoinY[k];
      if (e.pan[nx][ny] == c && libs_at(e, nx, ny) >= 3) libs_sum += libs_at(e, nx, ny);
    }
    if (libs_sum < 6) return 0;
    weak = libs_sum <= 7;
    closed = 3;
  }

  int pressure = edge ? 1 : 0;
  for (int dx = -1; dx <= 1; dx += 2)
    for (int dy = -1; dy <= 1; dy += 2)
      if (e.pan[x + dx][y + dy] == -c && libs_at(e, x + dx, y + dy) >= 3) ++pressure;

  if (closed == 2) {
    if (pressure >= 2) return 0;
    const bool inner = (x == 19 && e.pan[18][y] == c) || (x == 1 && e.pan[2][y] == c) ||
                       (y == 19 && e.pan[x][18] == c) || (y == 1 && e.pan[x][2] == c);
    return inner ? 1 : 0;
  }
  if (closed >= 4) return pressure <= 1 ? 3 : 2;

  const int grade = (pressure <= 1 ? 2 : 1) - (weak ? 1 : 0);
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  if (e.found_count > 0) return is_hogu(e, c, x, y) ? grade : 0;
  side_dol_jump_diag(e, -c, x, y);
  if (e.found_count > 0) return grade;
  return weak ? 1 : 2;
}

}  // namespace

}  // namespace tavik
