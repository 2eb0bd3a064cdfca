// Small point and stone helpers shared by the board core.
#pragma once

#include <cstdint>

#include "board/engine.h"
#include "board/trace.h"

namespace tavik {

// Whether (x,y) is a playing point (1..19 both).
inline bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// Whether (x,y) is an empty playing point.
inline bool empty_point(const GoEngine& e, int x, int y) { return on_board(x, y) && e.pan[x][y] == 0; }

// The cell 21x+y of a point of the padded board.
inline int cell_of(int x, int y) { return 21 * x + y; }
// The steps of kStepX/kStepY as cell offsets: (x,y+1), (x,y-1), (x+1,y), (x-1,y).
inline constexpr int kStepCell[4] = {1, -1, 21, -21};
// The steps of kSlotX/kSlotY as cell offsets: (x+1,y), (x-1,y), (x,y+1), (x,y-1).
inline constexpr int kSlotCell[4] = {21, -21, 1, -1};
// The steps of kJoinX/kJoinY as cell offsets: (x-1,y), (x+1,y), (x,y-1), (x,y+1).
inline constexpr int kJoinCell[4] = {-21, 21, -1, 1};

// Which cells are playing points, with a margin of one row on each side so
// that a step from any cell of the padded board reads inside the table.
struct OnBoardCells {
  bool v[21 * 23];
  constexpr OnBoardCells() : v{} {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) v[21 + 21 * x + y] = true;
  }
};
inline constexpr OnBoardCells kOnBoardCells{};
// Whether a cell of the padded board (or one step beyond it) is a playing point.
inline bool cell_on_board(int cell) { return kOnBoardCells.v[unsigned(cell + 21)]; }

// A set of points of the padded board, one bit per cell 21x+y.
class PointBits {
 public:
  // No point.
  constexpr PointBits() : words_{} {}
  // Taken to say that the set is filled whole before it is read.
  struct Unfilled {};
  // A set to be filled whole before any read: its words are left unset.
  explicit PointBits(Unfilled) {}
  // The set of the cells that are not playing points: walks that start from
  // it take no off-board cell.
  static constexpr PointBits border() {
    PointBits b;
    for (int cell = 0; cell < 21 * 21; ++cell)
      if (!kOnBoardCells.v[cell + 21]) b.words_[cell >> 6] |= std::uint64_t{1} << (cell & 63);
    return b;
  }
  // Whether (x,y) is new to the set; it is in the set afterwards.
  bool insert(int x, int y) { return insert_cell(21 * x + y); }
  // Whether the cell is in the set.
  bool has_cell(int cell) const { return (words_[unsigned(cell) >> 6] >> (cell & 63) & 1) != 0; }
  // Whether the cell is new to the set; it is in the set afterwards.
  bool insert_cell(int cell) {
    const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
    std::uint64_t& word = words_[unsigned(cell) >> 6];
    if ((word & bit) != 0) return false;
    word |= bit;
    return true;
  }

 private:
  std::uint64_t words_[(21 * 21 + 63) / 64];
};
// The cells that are not playing points, as a set to start walks from.
inline constexpr PointBits kBorderCells = PointBits::border();

// The liberties of one chain as a set of board cells, for the liberty counts
// of stones played on its liberties one after another.
struct ChainLiberties {
  int dol = 0;      // the chain
  int colour = 3;   // its colour; 3, which no stone has, when there is no chain
  int count = 0;    // how many liberties it has
  PointBits cells{PointBits::Unfilled{}};  // its liberties, and the cells that are not playing points;
                                           // unset until find_dol_free_side_point fills it
};

// Whether the 1-based id list list[1..n] holds id.
inline bool list_holds(const int list[], int n, int id) {
  for (int i = 1; i <= n; ++i)
    if (list[i] == id) return true;
  return false;
}

// Whether a chain id indexes the chain tables.
inline bool valid_dol(int d) { return d >= 0 && d < kDolCap; }
// Whether a group id indexes the group tables.
inline bool valid_mal(int m) { return m >= 0 && m < kMalCap; }

// Steps to the four neighbours in the usual query order: (x,y+1), (x,y-1), (x+1,y), (x-1,y).
inline constexpr int kStepX[4] = {0, 0, 1, -1};
inline constexpr int kStepY[4] = {1, -1, 0, 0};
// The order (x-1,y), (x+1,y), (x,y-1), (x,y+1) of stone placement and ko tests.
inline constexpr int kJoinX[4] = {-1, 1, 0, 0};
inline constexpr int kJoinY[4] = {0, 0, -1, 1};
// The order (x+1,y), (x-1,y), (x,y+1), (x,y-1) of the atari lists and save slots.
inline constexpr int kSlotX[4] = {1, -1, 0, 0};
inline constexpr int kSlotY[4] = {0, 0, 1, -1};

// Calls f(nx, ny) for the four neighbours in the usual query order.
template <class F>
inline void each_neighbour(int x, int y, F f) {
  for (int i = 0; i < 4; ++i) f(x + kStepX[i], y + kStepY[i]);
}

// Calls f(nx, ny) for the empty playing points among the four neighbours, in the usual query order.
template <class F>
inline void each_empty_neighbour(const GoEngine& e, int x, int y, F f) {
  each_neighbour(x, y, [&](int nx, int ny) {
    if (empty_point(e, nx, ny)) f(nx, ny);
  });
}

// Calls f(x, y) for every stone of chain d in joining order.
template <class F>
inline void each_dol_stone(const GoEngine& e, int d, F f) {
  if (!valid_dol(d)) {
    debug_trace("error in chain id %d", d);
    return;
  }
  const DolRecord* r = e.dol_ptr(d);
  const int n = e.dol_stones[d] < kStoneCap ? e.dol_stones[d] : kStoneCap - 1;
  for (int k = 1; k <= n; ++k) f(r->stone_x[k], r->stone_y[k]);
}

// Calls f(x, y) for every stone of group m in its list order.
template <class F>
inline void each_mal_stone(const GoEngine& e, int m, F f) {
  if (!valid_mal(m)) {
    debug_trace("error in group id %d", m);
    return;
  }
  const MalRecord* r = e.mal_ptr(m);
  const int n = e.mal_stones[m] < kStoneCap ? e.mal_stones[m] : kStoneCap - 1;
  for (int k = 1; k <= n; ++k) f(r->mal_stone_x[k], r->mal_stone_y[k]);
}

// Calls f(cell, x, y) for each empty on-board neighbour of the stone at (x,y)
// (a playing point), in the usual query order, every step a constant.
template <class F>
[[gnu::always_inline]] inline void each_empty_cell_beside(const GoEngine& e, int x, int y, F f) {
  const int* pan = &e.pan[0][0];
  const int cell = cell_of(x, y);
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    const int n = cell + kStepCell[i];
    if (cell_on_board(n) && pan[n] == 0) f(n, x + kStepX[i], y + kStepY[i]);
  }
}

// Calls f(cell, x, y) for each empty neighbour of the stone at (x,y) (a
// playing point) whose cell is new to seen, in the usual query order; seen
// takes it. A set that starts as kBorderCells keeps off-board cells out.
template <class F>
inline void each_new_empty_cell_beside(const GoEngine& e, int x, int y, PointBits& seen, F f) {
  const int* pan = &e.pan[0][0];
  const int cell = cell_of(x, y);
  for (int i = 0; i < 4; ++i) {
    const int n = cell + kStepCell[i];
    if (pan[n] == 0 && seen.insert_cell(n)) f(n, x + kStepX[i], y + kStepY[i]);
  }
}

// Calls f(cell, lx, ly) for each empty on-board neighbour of each stone of
// chain d (a liberty shared by two stones is visited twice).
template <class F>
[[gnu::always_inline]] inline void each_dol_liberty_cell(const GoEngine& e, int d, F f) {
  each_dol_stone(e, d, [&](int x, int y) __attribute__((always_inline)) { each_empty_cell_beside(e, x, y, f); });
}

// Calls f(lx, ly) for each empty on-board neighbour of each stone of chain d
// (a liberty shared by two stones is visited twice).
template <class F>
[[gnu::always_inline]] inline void each_dol_liberty(const GoEngine& e, int d, F f) {
  each_dol_liberty_cell(e, d, [&](int, int lx, int ly) __attribute__((always_inline)) { f(lx, ly); });
}

// The same for the stones of group m.
template <class F>
inline void each_mal_liberty(const GoEngine& e, int m, F f) {
  each_mal_stone(e, m, [&](int x, int y) { each_empty_neighbour(e, x, y, f); });
}

// The liberties of the chain on the stone at (x,y) (0 for an empty point).
inline int libs_at(const GoEngine& e, int x, int y) { return e.dol_face[e.dol_pan[x][y]]; }

// Whether m is a group of this analysis that holds stones.
inline bool live_mal(const GoEngine& e, int m) {
  return m >= 1 && m <= e.malnumber && valid_mal(m) && e.mal_stones[m] >= 1;
}

// The chain of a group of one chain, else 0.
inline int single_dol(const GoEngine& e, int m) {
  return valid_mal(m) && e.mal_dol_count[m] == 1 ? e.mal_ptr(m)->mal_dols[1] : 0;
}

// Whether the group holds together: several chains, or one chain that cannot be captured.
inline bool solid_mal(const GoEngine& e, int m) {
  const int d = single_dol(e, m);
  return d == 0 || e.dol_status[d] == 4;
}

// The safety of the group of chain d.
inline float dol_group_saf(const GoEngine& e, int d) {
  const int m = e.mal_dol[d];
  return valid_mal(m) ? e.mal_ptr(m)->saf : 0.0f;
}

}  // namespace tavik
