#include "links/link_row.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "links/link_window.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// The link that the pair measures find between chains d and j (first above
// 0.95 wins, replacing the shape value); the shape value when none does.
// listed is set when the tiger's-mouth measure lists the liberties of the
// chain with fewer of them into the shared point list; deferred, when that
// listing is all the measure would do (no liberty of either chain touches
// the other, so it tests no point) and it was not made. walls holds the
// wall shapes mark_pair_links found between d and j; marks what it found of
// d, and the shared liberties once shared is set (by the first measure that asks).
float pair_measure(GoEngine& e, int d, int j, float shape, const PairShapeMarks& marks, int last, bool& shared,
                   bool& listed, bool& deferred) {
  listed = false;
  deferred = false;
  const std::uint8_t walls = marks.marks[j];
  const bool two_each = e.dol_face[d] >= 2 && e.dol_face[j] >= 2;
  if (two_each && (walls & kBambooFrom) != 0) return 1.0f;
  if (two_each && (walls & (kJumpFrom | kJumpTo)) != 0) {
    const bool light = (e.dol_stones[d] == 1 && e.dol_face[d] <= 3) || (e.dol_stones[j] == 1 && e.dol_face[j] <= 3);
    return light ? 0.951f : 1.0f;
  }
  if (marked_diagonal_link(e, d, j, marks) > 0.95f) return 1.0f;
  listed = e.dol_face[hogu_listed_chain(e, d, j)] < 10;
  if (!shared) {
    mark_shared_liberties(e, d, last, marks.marks);
    shared = true;
  }
  if ((marks.marks[j] & kSharedLiberty) == 0) deferred = listed;
  else if (hogu_connected(e, d, j) > 0.95f) return 1.0f;
  // The gap-shape measure finds nothing where no gap of the pair is marked.
  if (((marks.marks[j] & kShapeGap) != 0 || marks.gaps < 0) && marked_pair_shape_link(e, d, j, marks) > 0.95f)
    return 0.951f;
  return shape;
}

// Marks near[k] for every chain k with a stone within two lines (both ways)
// of a stone of d: every pair measure needs a stone of each chain that close.
// The cells read are those of the table within two lines of the stone; a
// stone off lines 1 and 19 across has all five columns within its row, which
// are then marked written out.
void mark_near_chains(const GoEngine& e, int d, bool near[]) {
  each_dol_stone(e, d, [&](int x, int y) {
    if (x >= 2 && x <= 18 && y >= 2 && y <= 18) {
      // All five lines and columns within the table: written out whole.
      const int* ids = &e.dol_pan[0][0] + 21 * (x - 2) + y - 2;
      for (int k = 0; k < 5 * 21; k += 21) {
        near[ids[k]] = true;
        near[ids[k + 1]] = true;
        near[ids[k + 2]] = true;
        near[ids[k + 3]] = true;
        near[ids[k + 4]] = true;
      }
      return;
    }
    const int x0 = std::max(x - 2, 0), x1 = std::min(x + 2, 20);
    if (y >= 2 && y <= 18) {
      for (int px = x0; px <= x1; ++px) {
        const int* ids = &e.dol_pan[px][y - 2];
        near[ids[0]] = true;
        near[ids[1]] = true;
        near[ids[2]] = true;
        near[ids[3]] = true;
        near[ids[4]] = true;
      }
      return;
    }
    const int y0 = std::max(y - 2, 0), y1 = std::min(y + 2, 20);
    for (int px = x0; px <= x1; ++px)
      for (int py = y0; py <= y1; ++py) near[e.dol_pan[px][py]] = true;
  });
}

// A link above 0.1 capped by a chain status: nothing for 0, at most 0.25 / 0.5 / 0.75 for 1 / 2 / 3.
float status_cap(float v, int status) {
  if (v <= 0.1f) return v;
  switch (status) {
    case 0: return 0.0f;
    case 1: return v < 0.25f ? v : 0.25f;
    case 2: return v < 0.5f ? v : 0.5f;
    case 3: return v < 0.75f ? v : 0.75f;
    default: return v;
  }
}

}  // namespace

void dol_link_row(GoEngine& e, int d, float row[]) {
  // No chain id above top was ever opened: the readers of the row read no
  // entry above it, and it is cleared no further.
  const int top = link_row_top(e);
  eval_dol_links_by_shape(e, d, top, row);
  if (!valid_dol(d) || d == 0) return;
  const int c = e.color_of_dol[d];
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  if (e.dol_stones[d] > 0 && is_pe_stone(e, d)) {
    int fx = 0, fy = 0;
    get_one_face(e, d, &fx, &fy);
    e.found_count = 0;
    if (on_board(fx, fy)) side_dol_cross(e, c, fx, fy);
    for (int i = 1; i <= e.found_count; ++i) {
      const int k = e.found_list[i];
      if (valid_dol(k) && row[k] < 0.75f) row[k] = 0.75f;
    }
  }
  // A chain far from d keeps its shape value: no pair measure can reach it.
  // The tiger's-mouth measure lists liberties into the shared point list, so
  // the listing the last measure would have left is made once at the end.
  // near is read at the chains up to last alone.
  // near is cleared in whole blocks of 16 for the scan below.
  bool near[kDolCap + 16];
  std::fill(near, near + ((last + 16) & ~15), false);
  mark_near_chains(e, d, near);
  // Neither the empty points' chain 0 nor d itself takes a pair measure.
  near[0] = false;
  near[d] = false;
  // The marks are made at chains on the board alone, none above top.
  std::uint8_t walls[kDolCap];
  std::memset(walls, 0, static_cast<std::size_t>(top) + 1);
  PairShapeMarks shapes;
  shapes.marks = walls;
  mark_pair_links(e, d, last, shapes);
  // The pair measures of the near chains of the colour, in id order, sixteen
  // ids of near at a time. A tiger's-mouth measure that tests no point only
  // lists, and the next listing or the row's end would overwrite that list:
  // it is not run, and last_deferred tells that the last listing is such.
  int last_listed = 0;
  bool last_deferred = false, shared = false;
  for (int base = 0; base <= last; base += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(near + base));
    unsigned bits = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()))) & 0xFFFFu;
    // The ids past last in the last block are not read.
    if (last - base < 15) bits &= (2u << (last - base)) - 1u;
    for (; bits != 0; bits &= bits - 1) {
      const int j = base + std::countr_zero(bits);
      if (e.color_of_dol[j] != c) continue;
      bool listed = false, deferred = false;
      row[j] = pair_measure(e, d, j, row[j], shapes, last, shared, listed, deferred);
      if (listed) {
        last_listed = j;
        last_deferred = deferred;
      }
    }
  }
  // The tiger's-mouth measure of the last chain of the colour that lists (a
  // near one that listed, or a far one whose listed chain has fewer than ten
  // liberties) leaves its listing; a far chain's listing, or a near one's that
  // was deferred, is made here.
  int unlisted = last_deferred ? hogu_listed_chain(e, d, last_listed) : 0;
  for (int j = last; j > last_listed; --j) {
    if (j == d || near[j] || e.color_of_dol[j] != c) continue;
    const int t = hogu_listed_chain(e, d, j);
    if (e.dol_face[t] < 10) {
      unlisted = t;
      break;
    }
  }
  // Each entry is capped by the status of its chain, then by the status of d
  // (a status of 4 caps nothing). Neither cap changes an entry of at most
  // 0.1, so only the others are capped, found four at a time.
  const int own_status = e.dol_status[d];
  auto cap = [&](int j) {
    if (j != d && e.color_of_dol[j] == c) row[j] = status_cap(row[j], e.dol_status[j]);
    row[j] = status_cap(row[j], own_status);
  };
  const __m128 low = _mm_set1_ps(0.1f);
  int j = 1;
  // Sixteen entries at a time while they last: most blocks hold none to cap.
  for (; j + 15 <= last; j += 16) {
    auto above = [&](int k) {
      return static_cast<unsigned>(_mm_movemask_ps(_mm_cmpnle_ps(_mm_loadu_ps(row + j + k), low)));
    };
    unsigned bits = above(0) | above(4) << 4 | above(8) << 8 | above(12) << 12;
    for (; bits != 0; bits &= bits - 1) cap(j + std::countr_zero(bits));
  }
  for (; j + 3 <= last; j += 4) {
    // Not at most 0.1: above it, or not a number.
    unsigned bits = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpnle_ps(_mm_loadu_ps(row + j), low)));
    for (; bits != 0; bits &= bits - 1) cap(j + std::countr_zero(bits));
  }
  for (; j <= last; ++j) cap(j);
  if (unlisted != 0) find_dol_free_side_point(e, unlisted, 10);
  row[d] = 1.0f;
}

bool point_linked_to_mal(GoEngine& e, int x, int y, int mal, const int list[]) {
  if (!on_board(x, y) || !valid_mal(mal)) return false;
  const int p = e.dol_pan[x][y];
  if (e.color_of_dol[p] != e.color_of_mal[mal]) return false;
  for (int i = 1; i <= list[0] && i < kFoundCap; ++i)
    if (valid_dol(list[i]) && e.mal_dol[list[i]] == mal) return true;
  const MalRecord* m = e.mal_ptr(mal);
  const int n = e.mal_dol_count[mal] < kMalDolCap ? e.mal_dol_count[mal] : kMalDolCap - 1;
  for (int i = 1; i <= n; ++i) {
    const int k = m->mal_dols[i];
    if (valid_dol(k) && dol_link_at(e, p, k) > 0.85f) return true;
  }
  return false;
}

}  // namespace tavik
