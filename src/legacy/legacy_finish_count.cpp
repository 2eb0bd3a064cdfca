/*
 * Settles the owner marks and turns them into whole totals and a margin. Points the opponent can
 * still enter are taken back, enclosed blanks are filled, and the float sums in ev become
 * integers, which the later neutral pass changes directly. Group support and chain strength are
 * put back from ev near the end, after the entry test has read the working support values.
 */
#include "legacy/legacy_count.h"
#include "legacy/legacy_evaluation.h"
#include "legacy/legacy_eyes.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

constexpr int kSides[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // y+1, y-1, x+1, x-1

// Whether the opponent can still break into the point marked for colour c
// beside a chain of c with two liberties.
bool breakable(LegacyGoDoc& d, int x, int y, int c) {
  LegacyWorkArea& w = *d.work;
  // The queries used here append, so the list is cleared before each one; only the first matching
  // chain is examined.
  w.found_count = 0;
  legacy_found_chains_with_libs(d, c, x, y, 2);
  if (w.found_count == 0) return false;
  const int j = w.found_list[1];
  if (w.chain_size[j] < 2) return false;
  const int got = legacy_collect_some_liberties(d, j, 2);
  if (got < 1) return false;
  int lx = w.point_list.x[1];
  int ly = w.point_list.y[1];
  // The point itself may be one of the two liberties; the tests below need the other one.
  if (lx == x && ly == y) {
    if (got < 2) return false;
    lx = w.point_list.x[2];
    ly = w.point_list.y[2];
  }
  if (legacy_point_held(d, c, lx, ly)) return false;
  w.found_count = 0;
  legacy_found_chains_at(d, -c, lx, ly);
  bool strong_enemy = false;
  for (int k = 1; k <= w.found_count; ++k) {
    const int e = w.found_list[k];
    strong_enemy = strong_enemy || (w.chain_dead[e] != 1 && w.group_support[w.chain_group[e]] > 0.55);
  }
  if (!strong_enemy) return false;
  w.found_count = 0;
  legacy_enemy_chains_near_chain(d, j);
  // A nearby enemy chain down to its last liberty settles it the other way: the point is kept.
  for (int k = 1; k <= w.found_count; ++k)
    if (w.chain_libs[w.found_list[k]] == 1) return false;
  return true;
}

// Whether the empty point is closed by marks of colour c (and the edge).
bool enclosed(const LegacyWorkArea& w, int x, int y, int c) {
  int k = (x == 1 || x == kLegacyBoardSize ? 1 : 0) + (y == 1 || y == kLegacyBoardSize ? 1 : 0);
  for (const auto& s : kSides) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    const int m = legacy_at(w.owner_marks, nx, ny);
    if (m == c && legacy_at(w.board, nx, ny) == 0) {
      ++k;
    } else if (legacy_at(w.board, nx, ny) != 0 || m == -c) {
      // Ten outweighs every possible plus, so one stone or opposing mark rules the point out:
      // three good neighbours give 3 - 10 = -7.
      k -= 10;
    }
  }
  return k >= 3;
}

}  // namespace

void legacy_finish_count(LegacyGoDoc& d, LegacyEvaluation& ev) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  const int b = d.board_size;
  for (int x = 1; x <= b; ++x)
    for (int y = 1; y <= b; ++y) {
      const int at = legacy_cell(x, y);
      if (w.board[at] != 0) {
        if (w.chain_dead[w.chain_map[at]] == 1) w.owner_marks[at] = 2;
        continue;
      }
      const int m = w.owner_marks[at];
      if ((m == 1 || m == -1) && breakable(d, x, y, m)) {
        w.owner_marks[at] = 0;
        (m == 1 ? ev.black_points : ev.white_points) -= 1.0f;
      }
    }
  for (int x = 1; x <= b; ++x)
    for (int y = 1; y <= b; ++y) {
      const int at = legacy_cell(x, y);
      if (w.board[at] != 0) continue;
      // Marks are written in place, so a point filled here helps close later ones in the scan,
      // while earlier ones are not revisited; colour 1 is tried first.
      for (const int c : {1, -1}) {
        if (w.owner_marks[at] != 0 || !enclosed(w, x, y, c)) continue;
        w.owner_marks[at] = c;
        (c == 1 ? ev.black_points : ev.white_points) += 1.0f;
      }
    }
  // Adding 0.4 before truncation rounds up from a fraction of about 0.6: without captures, 41.7
  // becomes 42 and 41.5 becomes 41.
  w.black_total = static_cast<int32_t>(ev.black_points + 0.4 + w.captured_white);
  w.white_total = static_cast<int32_t>(ev.white_points + 0.4 + w.captured_black);
  if (ev.mode >= 2 && w.count_mode == 1) {
    for (int x = 1; x <= b; ++x)
      for (int y = 1; y <= b; ++y) w.region_marks[legacy_cell(x, y)] = 100;
    for (int x = 1; x <= b; ++x)
      for (int y = 1; y <= b; ++y) {
        const int at = legacy_cell(x, y);
        if (w.board[at] != 0 || w.region_marks[at] != 100) continue;
        for (int px = 1; px <= b; ++px)
          for (int py = 1; py <= b; ++py) w.visit_map[legacy_cell(px, py)] = 100;
        // visit_map is reset for each region, cell 0 separately, so no marks carry over from the
        // one before.
        w.visit_map[0] = -10;
        legacy_region_owner(d, x, y);
        legacy_assign_region(d, x, y);
      }
  }
  for (int x = 1; x <= b; ++x)
    for (int y = 1; y <= b; ++y) {
      const int at = legacy_cell(x, y);
      if (w.board[at] != 0 || w.neutral_marks[at] != 1) continue;
      if (w.owner_marks[at] == 1) --w.black_total;
      if (w.owner_marks[at] == -1) --w.white_total;
      w.owner_marks[at] = 0;
    }
  // White's side gets 6: at 184 against 177 the margin is 1 for black and -1 for white.
  w.total_margin = w.side_colour == 1 ? w.black_total - w.white_total - 6 : w.white_total - w.black_total + 6;
  for (int g = 1; g <= w.group_count && g <= kLegacyGroupIds; ++g) w.group_support[g] = ev.support_backup[g];
  for (int c = 1; c <= w.chain_count; ++c) w.chain_strength[c] = ev.strength_backup[c];
  legacy_count_result(d);
}

}  // namespace tavik
