// Corner positions for the rule tests: a local diagram turned into a corner
// board, with the colours optionally exchanged.
#pragma once

#include <string>
#include <string_view>

#include "joseki/pattern.h"

namespace tavik::test {

// The corner board of a local diagram: row b (from 1, the first edge line at
// the top), column a (from 1 at the left); X is +1, O is -1, '.' empty. With
// swap the colours are exchanged.
inline void corner_from(std::string_view diagram, CornerBoard& board, bool swap = false) {
  for (auto& row : board)
    for (int& cell : row) cell = 0;
  int a = 1;
  int b = 0;
  bool row_open = false;
  for (char ch : diagram) {
    if (ch == '\n') {
      row_open = false;
      continue;
    }
    if (ch != 'X' && ch != 'O' && ch != '.') continue;
    if (!row_open) {
      row_open = true;
      ++b;
      a = 1;
    }
    const int v = ch == 'X' ? 1 : ch == 'O' ? -1 : 0;
    board[a][b] = swap ? -v : v;
    ++a;
  }
}

// The candidates of one rule call, as "value@(a,b)" joined by blanks.
inline std::string candidates_text(const GoEngine& e, const PatternCandidates& c) {
  std::string s;
  for (int i = 1; i <= e.pattern_count; ++i) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%.2f@(%d,%d)", s.empty() ? "" : " ", c.values[i], c.xs[i], c.ys[i]);
    s += buf;
  }
  return s;
}

}  // namespace tavik::test
