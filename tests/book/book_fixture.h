// Positions for the book tests: stones given as point lists in the book's
// own notation, "(4,4) (16,4)", read as own or opponent stones.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "book/book.h"
#include "support/diagram.h"

namespace tavik::test {

using BookTreeFn = void (*)(GoEngine&, int[], int[], const CornerBoard);

// The points of a list such as "(4,4) (16,4)".
inline Points book_points(std::string_view s) {
  Points p;
  for (std::size_t i = s.find('('); i != std::string_view::npos; i = s.find('(', i + 1)) {
    int x = 0;
    int y = 0;
    std::sscanf(std::string(s.substr(i)).c_str(), "(%d,%d)", &x, &y);
    p.emplace_back(x, y);
  }
  return p;
}

// Points written as the book writes moves.
inline std::string book_text(const Points& p) {
  std::string s;
  for (const auto& [x, y] : p) s += (s.empty() ? "(" : " (") + std::to_string(x) + "," + std::to_string(y) + ")";
  return s;
}

// The points of a test in ascending order, written as the book writes them.
inline std::string term_points_text(const BookTerm& t) {
  Points p;
  for (int c = 0; c < t.count; ++c) p.emplace_back(t.x[c], t.y[c]);
  std::sort(p.begin(), p.end());
  return book_text(p);
}

// A point list written in any order, in ascending order.
inline std::string sorted_points_text(std::string_view s) {
  Points p = book_points(s);
  std::sort(p.begin(), p.end());
  return book_text(p);
}

// A board copy with the engine's stones (colour own) and the opponent's.
struct BookBoard {
  CornerBoard cells = {};
  BookBoard(int own, std::string_view own_stones, std::string_view opp_stones) {
    for (const auto& [x, y] : book_points(own_stones)) cells[x][y] = own;
    for (const auto& [x, y] : book_points(opp_stones)) cells[x][y] = -own;
  }
};

// The moves the tree appends for the board, the engine playing colour own;
// pattern_count starts at 0.
inline Points read_tree(GoEngine& e, BookTreeFn tree, int own, std::string_view own_stones,
                        std::string_view opp_stones) {
  BookBoard b(own, own_stones, opp_stones);
  int xs[kBookListSlots] = {};
  int ys[kBookListSlots] = {};
  e.cur_side = own;
  e.pattern_count = 0;
  tree(e, xs, ys, b.cells);
  Points p;
  for (int i = 1; i <= e.pattern_count; ++i) p.emplace_back(xs[i], ys[i]);
  return p;
}

// Puts black (X) and white (O) stones on the engine's board directly, as the book reads it.
inline void set_stones(GoEngine& e, std::string_view black, std::string_view white) {
  for (const auto& [x, y] : book_points(black)) e.pan[x][y] = 1;
  for (const auto& [x, y] : book_points(white)) e.pan[x][y] = -1;
}

// The points of a move map that hold the value.
inline Points cells_with(const MoveMap m, int value) {
  Points p;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y)
      if (m[x][y] == value) p.emplace_back(x, y);
  return p;
}

}  // namespace tavik::test

namespace tavik::test {

// One position of an entry: the colour (+1 own, -1 opponent) on each named point.
struct EntryPosition {
  std::vector<std::pair<std::pair<int, int>, int>> stones;
};

// Every position that the entry's stone tests name: one point of each group,
// no point used twice.
inline std::vector<EntryPosition> entry_positions(const BookRow& r) {
  std::vector<EntryPosition> all(1);
  for (int k = 0; k < r.term_count; ++k) {
    const BookTerm& t = r.terms[k];
    if (t.absent) continue;
    std::vector<EntryPosition> next;
    for (const EntryPosition& p : all)
      for (int c = 0; c < t.count; ++c) {
        const std::pair<int, int> pt{t.x[c], t.y[c]};
        bool taken = false;
        for (const auto& s : p.stones) taken = taken || s.first == pt;
        if (taken) continue;
        EntryPosition q = p;
        q.stones.push_back({pt, t.colour});
        next.push_back(q);
      }
    all = next;
  }
  return all;
}

// Reads the tree on one position, the engine playing colour own.
inline Points read_position(GoEngine& e, BookTreeFn tree, int own, const EntryPosition& p) {
  CornerBoard b = {};
  for (const auto& [pt, colour] : p.stones) b[pt.first][pt.second] = colour * own;
  int xs[kBookListSlots] = {};
  int ys[kBookListSlots] = {};
  e.cur_side = own;
  e.pattern_count = 0;
  tree(e, xs, ys, b);
  Points moves;
  for (int i = 1; i <= e.pattern_count; ++i) moves.emplace_back(xs[i], ys[i]);
  return moves;
}

// The moves an entry appends, as written (dropped moves left out).
inline Points entry_moves(const BookRow& r) {
  Points p;
  for (int k = 0; k < r.move_count; ++k)
    if (!r.moves[k].dropped) p.emplace_back(r.moves[k].x, r.moves[k].y);
  return p;
}

// The items of a count table such as "(6,4) 124, (5,16)|(5,17) 44": each item's
// stone text (all before its last blank) and its count, in the order written.
inline std::vector<std::pair<std::string, int>> count_items(std::string_view s) {
  std::vector<std::pair<std::string, int>> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = s.find(", ", i);
    if (j == std::string_view::npos) j = s.size();
    const std::string item(s.substr(i, j - i));
    const std::size_t blank = item.rfind(' ');
    out.emplace_back(item.substr(0, blank), std::stoi(item.substr(blank + 1)));
    i = j + 2;
  }
  return out;
}

// Every reading of a stone list in which "a|b" stands for a stone on a or on b.
inline std::vector<std::string> stone_readings(const std::string& s) {
  std::vector<std::string> all{""};
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = s.find(' ', i);
    if (j == std::string::npos) j = s.size();
    const std::string token = s.substr(i, j - i);
    i = j + 1;
    if (token.empty()) continue;
    std::vector<std::string> choices;
    for (std::size_t a = 0; a <= token.size();) {
      std::size_t b = token.find('|', a);
      if (b == std::string::npos) b = token.size();
      choices.push_back(token.substr(a, b - a));
      a = b + 1;
    }
    std::vector<std::string> next;
    for (const auto& p : all)
      for (const auto& c : choices) next.push_back(p + " " + c);
    all = next;
  }
  return all;
}

}  // namespace tavik::test
