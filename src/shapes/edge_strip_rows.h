// The written rows of the edge-strip rating, as data: per block of stone
// distances the rows in the order they are tried, and the target table of the
// two short blocks. The conditions of the rows are code (edge_strip_rating.cpp).
#pragma once

namespace tavik {

// A target cell (row, line) of the strip window; line 0 leaves the line to the
// row's line rule. n_up and n_down are the cell's own framework distances,
// 0 where the row's hold.
struct EdgeStripCell {
  int row;
  int line;
  int n_up;
  int n_down;
};

// One row of a block. p, q are the distances of the rated point to the up
// and down stones (0 when the row rates nothing), p2, q2 the pair the row
// takes otherwise (0 when it has one pair); n_up, n_down the distances the
// framework value is given; target_table 1 when the row writes through the
// target table; the cells in the order written.
struct EdgeStripRow {
  int d_up;
  int d_down;
  int row;
  int base;
  int balance_base;  // 1: the base holds only when both balances lean one way, else 1400
  int p;
  int q;
  int p2;
  int q2;
  int n_up;
  int n_down;
  int target_table;
  int cell_count;
  EdgeStripCell cells[3];
};

// One case of the target table: the base factor and the framework distances
// in block (3, 2) and in block (2, 2), and the cells written.
struct EdgeStripTargetCell {
  int row;
  int line;
};
struct EdgeStripTarget {
  char id;
  float factor_32;
  float factor_22;
  int n_up_32;
  int n_down_32;
  int n_up_22;
  int n_down_22;
  int cell_count;
  EdgeStripTargetCell cells[3];
};

inline constexpr int kEdgeStripRowCount = 45;
inline constexpr int kEdgeStripTargetCount = 4;
extern const EdgeStripRow kEdgeStripRows[kEdgeStripRowCount];
extern const EdgeStripTarget kEdgeStripTargets[kEdgeStripTargetCount];

}  // namespace tavik
