/*
 * Turns text diagrams into document positions by setting the stones one at a time through the
 * document's own call, so the chain tables under test are the ones the document builds itself. A
 * bad diagram cell or a refused stone is a non-fatal failure, and placing goes on. The result can
 * then be printed as text or checked: the check recounts stones and liberties from the board and
 * returns one line of text per disagreement, which the caller compares with an empty string.
 */
#include "doc_support.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tavik::test {

std::unique_ptr<LegacyGoDoc> new_doc() {
  auto d = std::make_unique<LegacyGoDoc>();
  legacy_new_game(*d);
  return d;
}

void doc_place(LegacyGoDoc& d, std::string_view diagram, int ox, int oy) {
  int row = 0;
  size_t start = 0;
  // With a closing newline, start ends up equal to the size; substr accepts that as an empty line,
  // and the next start lies past the end and stops the loop.
  while (start <= diagram.size()) {
    size_t end = diagram.find('\n', start);
    if (end == std::string_view::npos) end = diagram.size();
    int col = 0;
    for (const char ch : diagram.substr(start, end - start)) {
      if (ch == ' ' || ch == '\t' || ch == '\r') continue;
      const int colour = ch == 'X' ? 1 : ch == 'O' ? -1 : 0;
      // An unknown character is reported but still takes its column, so the rest of the row stays
      // aligned.
      if (colour == 0 && ch != '.' && ch != '+') ADD_FAILURE() << "unknown diagram cell '" << ch << "'";
      if (colour != 0) {
        EXPECT_EQ(legacy_doc_set_stone(d, ox + col, oy + row, colour), kLegacyDone) << ox + col << "," << oy + row;
      }
      ++col;
    }
    // A line without cells takes no row, so the newline that opens a raw string does not shift the
    // diagram down.
    if (col > 0) ++row;
    start = end + 1;
  }
}

std::unique_ptr<LegacyGoDoc> doc_position(std::string_view diagram, int ox, int oy) {
  auto d = new_doc();
  doc_place(*d, diagram, ox, oy);
  return d;
}

std::string doc_board(const LegacyGoDoc& d) {
  std::string out;
  for (int y = 1; y <= 19; ++y) {
    for (int x = 1; x <= 19; ++x) {
      const int v = d.work->board[legacy_cell(x, y)];
      out += v == 1 ? 'X' : v == -1 ? 'O' : '.';
    }
    out += '\n';
  }
  return out;
}

int doc_chain(const LegacyGoDoc& d, int x, int y) { return d.work->chain_map[legacy_cell(x, y)]; }

std::string doc_consistency(const LegacyGoDoc& d) {
  const LegacyWorkArea& w = *d.work;
  std::string bad;
  auto note = [&](const std::string& s) { bad += s + "\n"; };
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int at = legacy_cell(x, y);
      const int c = w.chain_map[at];
      if (w.board[at] == 0) {
        if (c != 0) note("empty point with a chain id at " + std::to_string(x) + "," + std::to_string(y));
        continue;
      }
      if (c == 0 || c > w.chain_count || w.chain_size[c] == 0) {
        note("stone without a live chain at " + std::to_string(x) + "," + std::to_string(y));
        continue;
      }
      if (w.chain_colour[c] != w.board[at]) note("chain colour differs at " + std::to_string(x) + "," + std::to_string(y));
    }
  int stones = 0;
  int listed = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) stones += w.board[legacy_cell(x, y)] != 0 ? 1 : 0;
  for (int c = 1; c <= w.chain_count; ++c) {
    if (w.chain_size[c] == 0) continue;
    listed += w.chain_size[c];
    // A set, because an empty point beside two stones of the chain is one liberty: three stones in
    // an L on open ground touch 8 empty points counted per stone, but only 7 different ones.
    std::set<std::pair<int, int>> libs;
    for (int k = 0; k < w.chain_size[c]; ++k) {
      const int x = w.chain_stone_x[c][k];
      const int y = w.chain_stone_y[c][k];
      if (!legacy_on_board(x, y) || w.chain_map[legacy_cell(x, y)] != c)
        note("chain " + std::to_string(c) + " lists a stone it does not hold");
      for (const auto& s : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + s.first;
        const int ny = y + s.second;
        if (legacy_on_board(nx, ny) && w.board[legacy_cell(nx, ny)] == 0) libs.insert({nx, ny});
      }
    }
    if (static_cast<int>(libs.size()) != w.chain_libs[c])
      note("chain " + std::to_string(c) + " has " + std::to_string(libs.size()) + " liberties, not " +
           std::to_string(w.chain_libs[c]));
  }
  // A stone missing from its chain's list can pass both loops above; the totals then differ by
  // one.
  if (listed != stones) note("the stone lists hold " + std::to_string(listed) + " stones, the board " + std::to_string(stones));
  return bad;
}

}  // namespace tavik::test
