/*
 * Gives chains a first strength and status from their liberties and shape.
 * legacy_init_chain_strength sorts them by liberty count: five or more are strong outright, two to
 * four go to legacy_chain_shape_strength, and fewer depend on whether extending gains room. The
 * shape score adds up ownership and eye-like worth over the chain's extension points, the worth
 * coming from legacy_face_point_value. Board, chain tables, liberties and ownership must be
 * current beforehand, and found_list and point_list are overwritten on the way.
 */
#include "legacy/legacy_chain_strength.h"

#include "legacy/legacy_eyes.h"
#include "legacy/legacy_groups.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // x-1, x+1, y-1, y+1

bool on_first_line(int x, int y) {
  return x == 1 || y == 1 || x == kLegacyBoardSize || y == kLegacyBoardSize;
}

// The shape score of a point list entry's ownership: the own share of the
// point, more for a liberty, less for a chain with two liberties.
double ownership_term(const LegacyWorkArea& w, int x, int y, int c, bool liberty, int libs) {
  // Ownership -0.2 or worse counts 0 and full ownership 1. With ownership 0.4, a liberty and a
  // chain of two liberties, t goes 0.6, 0.5, 1.05 and ends at 0.8925.
  double t = c * w.ownership[legacy_cell(x, y)] + 0.2;
  t = t >= 0 ? t * 0.8333333333333334 : 0.0;
  if (liberty) t = 0.5 * t + 0.8;
  if (libs <= 2) t = 0.85 * t;
  return t;
}

// Whether an entry of value 1 shows a short enemy chain with no strong friend beside it.
bool short_enemy_beside(LegacyGoDoc& d, int x, int y, int c) {
  LegacyWorkArea& w = *d.work;
  w.found_count = 0;
  legacy_found_chains_at(d, -c, x, y);
  if (w.found_count == 0) return false;
  const int f = w.found_list[1];
  if (w.chain_libs[f] > 2) return false;
  w.found_count = 0;
  // The found list is refilled with chains near the short one, of its own colour. Should it list
  // itself, its two liberties at most cannot trip the test for 4.
  for (int k = 0; k < w.chain_size[f]; ++k) legacy_found_chains_near(d, -c, w.chain_stone_x[f][k], w.chain_stone_y[f][k]);
  for (int k = 1; k <= w.found_count; ++k)
    if (w.chain_libs[w.found_list[k]] >= 4) return false;
  return true;
}

}  // namespace

// Stops at the first stone that has a liberty, but looks at all four sides of it, so the last free
// side in kOrder wins: with x+1 and y-1 both free, y-1 is returned. On false, x and y are left as
// they were.
bool legacy_find_chain_liberty(const LegacyGoDoc& d, int chain, int* x, int* y) {
  if (!d.work) return false;
  const LegacyWorkArea& w = *d.work;
  constexpr int kOrder[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int k = 0; k < w.chain_size[chain]; ++k) {
    const int sx = w.chain_stone_x[chain][k];
    const int sy = w.chain_stone_y[chain][k];
    bool found = false;
    for (const auto& s : kOrder) {
      const int nx = sx + s[0];
      const int ny = sy + s[1];
      if (!legacy_on_board(nx, ny) || w.board[legacy_cell(nx, ny)] != 0) continue;
      *x = nx;
      *y = ny;
      found = true;
    }
    if (found) return true;
  }
  return false;
}

// Many liberties make a chain strong at once; a chain in atari is as strong
// as the liberties it reaches by extending; the rest are judged by shape. A
// chain without a liberty (which a legal move never leaves) is weak.
void legacy_init_chain_strength(LegacyGoDoc& d) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  for (int i = 1; i <= w.chain_count; ++i) {
    if (w.chain_size[i] < 1) continue;
    const int libs = w.chain_libs[i];
    if (libs >= 5) {
      w.chain_strength[i] = libs >= 6 ? 0.99f : 0.95f;
      w.chain_status[i] = 4;
    } else if (libs >= 2) {
      // The call stores the strength itself; only the status is set here, its grades 2, 1 and 0
      // becoming 4, 2 and 0.
      const int r = legacy_chain_shape_strength(d, i);
      w.chain_status[i] = r == 2 ? 4 : r == 1 ? 2 : 0;
    } else {
      int x = 0;
      int y = 0;
      // Without a liberty the first test fails, so no trial move is made and the chain gets 0.4.
      const bool escapes = legacy_find_chain_liberty(d, i, &x, &y) &&
                           legacy_trial_liberties(d, w.chain_colour[i], x, y) >= 4;
      w.chain_status[i] = escapes ? 2 : 0;
      w.chain_strength[i] = escapes ? 0.7f : 0.4f;
    }
  }
}

int legacy_chain_shape_strength(LegacyGoDoc& d, int chain) {
  if (!d.work) return 0;
  LegacyWorkArea& w = *d.work;
  const int c = w.chain_colour[chain];
  const int libs = w.chain_libs[chain];
  if (libs >= 5) {
    w.chain_strength[chain] = 0.86f;
    return 0;
  }
  if (libs < 2) {
    w.chain_strength[chain] = 0.25f;
    return 0;
  }
  w.found_count = 0;
  legacy_enemy_chains_near_chain(d, chain);
  int in_atari = 0;
  int last = 0;
  for (int k = 1; k <= w.found_count; ++k)
    if (w.chain_libs[w.found_list[k]] == 1) {
      ++in_atari;
      last = w.found_list[k];
    }
  // Capturing a neighbour in atari brings relief; with only two liberties it takes two such
  // neighbours, or one worth capturing as tested next.
  bool strong = (libs >= 3 && in_atari >= 1) || (libs == 2 && in_atari >= 2);
  if (!strong && libs == 2 && in_atari == 1 && w.chain_size[last] >= 2) {
    int lx = 0;
    int ly = 0;
    if (legacy_find_chain_liberty(d, last, &lx, &ly) && legacy_point_held(d, c, lx, ly)) {
      // Lists the chains around the one in atari, which are of this chain's colour. One with 3
      // liberties against 3 stones in atari reaches 6 and makes the chain strong.
      w.found_count = 0;
      legacy_enemy_chains_near_chain(d, last);
      for (int k = 1; k <= w.found_count && !strong; ++k)
        strong = w.chain_libs[w.found_list[k]] + w.chain_size[last] >= 6;
    }
  }
  if (strong) {
    w.chain_strength[chain] = 0.95f;
    return 2;
  }
  legacy_chain_extension_points(d, chain);
  const int n = w.point_list.count;
  int px[kLegacyListPoints + 1];
  int py[kLegacyListPoints + 1];
  int value[kLegacyListPoints + 1];
  for (int k = 1; k <= n; ++k) {
    px[k] = w.point_list.x[k];
    py[k] = w.point_list.y[k];
  }
  double f = 0.0;
  for (int k = 1; k <= n; ++k) {
    value[k] = legacy_face_point_value(d, px[k], py[k], c);
    // Treats the first libs entries of the list as the liberties, so the order in which the
    // extension points are gathered matters.
    f += ownership_term(w, px[k], py[k], c, k <= libs, libs);
  }
  // Points of value 2 or more that touch each other share their worth.
  for (int k = 1; k < n; ++k) {
    // Of two touching points the earlier loses one. Its own value is tested only once, so a 2 with
    // two such later neighbours drops to 0.
    if (value[k] < 2) continue;
    for (int m = k + 1; m <= n; ++m) {
      const int dx = px[m] - px[k];
      const int dy = py[m] - py[k];
      if (dx * dx + dy * dy == 1 && value[m] >= 2) --value[k];
    }
  }
  int total = 0;
  for (int k = 1; k <= n; ++k) total += value[k];
  f += total >= 6 ? 6 : total == 5 ? 4 : total == 4 ? 3 : total == 3 ? 2 : total == 2 ? 1 : 0;
  if (total == 3 || total == 4) {
    for (int k = 1; k <= n; ++k)
      if (value[k] == 1 && short_enemy_beside(d, px[k], py[k], c)) {
        f += 0.5;
        break;
      }
  }
  if (in_atari >= 1) f += 2.0;
  // Two liberties that share neither row nor column lower the score a little.
  if (libs == 2 && n >= 2 && px[1] != px[2] && py[1] != py[2]) f *= 0.9;
  if (libs >= 4) f *= 1.1;
  // Two liberties worth 0.8925 each, a total of 3 and a neighbour in atari give f = 1.785 + 2 + 2
  // = 5.785: strength 0.81 and grade 1, just short of 5.9.
  const double strength = 0.14 * f;
  w.chain_strength[chain] = static_cast<float>(strength < 1.0 ? strength : 1.0);
  return f > 5.9 ? 2 : f > 3.8 ? 1 : 0;
}

// Points closed by several own chains with liberties (or the edge) are
// worth more; enemy stones diagonal to them or beside them take worth away.
int legacy_face_point_value(LegacyGoDoc& d, int x, int y, int c) {
  if (!d.work) return 0;
  LegacyWorkArea& w = *d.work;
  const int b = d.board_size;
  int n = 0;
  int friendly_libs[4];
  int friendly = 0;
  for (const auto& s : kSides) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_at(w.board, nx, ny) != c) continue;
    const int libs = w.chain_libs[legacy_at(w.chain_map, nx, ny)];
    if (libs < 2) continue;
    friendly_libs[friendly++] = libs;
    ++n;
  }
  const bool edge = on_first_line(x, y);
  // A board edge closes a side just as a stone does, so a corner point starts with 2. Stones are
  // counted singly, even two of the same chain.
  n += (x == 1 || x == b ? 1 : 0) + (y == 1 || y == b ? 1 : 0);
  if (n <= 1) return 0;
  bool weak_support = false;
  // Away from the edge two stones suffice only on the second line, and only with liberties to
  // spare: 3 and 3 sum to 6 and count as weak support, 4 and 4 make 8 and count in full, while 5
  // and 2 give 5 and fail.
  if (n == 2 && !edge) {
    if (x != 2 && x != b - 1 && y != 2 && y != b - 1) return 0;
    int sum = 0;
    for (int k = 0; k < friendly; ++k)
      if (friendly_libs[k] >= 3) sum += friendly_libs[k];
    if (sum <= 5) return 0;
    n = 3;
    weak_support = sum <= 7;
  }
  int diagonal = edge ? 1 : 0;
  for (const int dx : {-1, 1})
    for (const int dy : {-1, 1})
      if (legacy_at(w.board, x + dx, y + dy) == -c && w.chain_libs[legacy_at(w.chain_map, x + dx, y + dy)] >= 3)
        ++diagonal;
  // Only edge points still have n at 2 here, as the others returned or were raised to 3.
  if (n == 2) {
    if (diagonal >= 2) return 0;
    const bool inward = (x == 1 && legacy_at(w.board, 2, y) == c) || (x == b && legacy_at(w.board, b - 1, y) == c) ||
                        (y == 1 && legacy_at(w.board, x, 2) == c) || (y == b && legacy_at(w.board, x, b - 1) == c);
    if (inward) return 1;
    return legacy_point_held(d, c, x, y) ? 1 : 0;
  }
  if (n >= 4) return diagonal <= 1 ? 3 : 2;
  int r = diagonal <= 1 ? 2 : 1;
  if (weak_support) --r;
  w.found_count = 0;
  legacy_found_chains_at(d, -c, x, y);
  if (w.found_count > 0) return legacy_point_held(d, c, x, y) ? r : 0;
  // The found list is empty at this point, so the wider search starts clean without a reset.
  legacy_found_chains_reach(d, -c, x, y);
  if (w.found_count > 0) return r;
  // With no enemy in reach, the deduction for diagonal enemies is dropped.
  return weak_support ? 1 : 2;
}

}  // namespace tavik
