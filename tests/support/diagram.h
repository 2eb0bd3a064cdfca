// Board diagrams for tests: an ASCII picture turned into an engine position,
// and boards, maps and point lists printed back as text.
//
// In a diagram, X is a black stone, O a white stone, and . (or +) an empty
// point; blanks between cells are ignored. Columns run left to right along x
// and rows run top to bottom along y: the first cell of the first row is the
// origin point, the cell to its right is (x+1, y), the cell below it (x, y+1).
//
//   GoEngine& e = position(R"(
//       . X O .
//       X O . O
//       . X O .
//   )", at(5, 5));      // (5,5) is '.', (6,5) is 'X', (5,6) is 'X'
//
// The stones are played through the board core (play_move), row by row from
// the top and left to right in each row, so the chain tables, liberty counts
// and atari lists are those the engine builds itself. A diagram in which a
// chain would have no liberty fails the test. Afterwards cur_side is -1, as
// after a game reset: the next play_move is black's. move_number counts the
// diagram's stones.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/engine.h"

namespace tavik::test {

// A board point.
struct At {
  int x;
  int y;
};
constexpr At at(int x, int y) { return {x, y}; }

using Points = std::vector<std::pair<int, int>>;

// A fresh engine as a game reset leaves it before any stone: all zero, cur_side -1, level 1.
std::unique_ptr<GoEngine> new_engine();
// Plays the diagram's stones into e with its top-left cell at origin.
void place(GoEngine& e, std::string_view diagram, At origin = at(1, 1));
// A fresh engine holding the diagram; the running test owns it (freed when the test ends).
GoEngine& position(std::string_view diagram, At origin);
// A fresh engine holding a whole-board diagram (19 rows of 19 cells).
GoEngine& board(std::string_view diagram);
// A fresh engine holding the diagram, owned by the caller.
std::unique_ptr<GoEngine> new_position(std::string_view diagram, At origin = at(1, 1));

// Plays a game stone of colour through play_move (whoever moved last);
// fails the test when it is refused.
void play_stone(GoEngine& e, int colour, int x, int y);

// The board as a diagram with x and y labels.
std::string board_text(const GoEngine& e);
// A per-point table (cell [x][y]) as numbers laid out like the board; 0 shows as '.'.
std::string map_text(const int (&m)[21][21]);
// A move map (cell [x][y]) laid out like the board.
std::string map_text(const int (&m)[20][20]);
// The board with the listed points marked: '*' on an empty point, x or o on a stone.
std::string points_text(const GoEngine& e, const Points& points);

// The ids of the found set, in order.
std::vector<int> found_ids(const GoEngine& e);
// The points of the face list, in order.
Points face_points(const GoEngine& e);
// The atari list of a chain, in order.
std::vector<int> atari_list(const GoEngine& e, int d);
// The chain id on a point.
int chain_at(const GoEngine& e, int x, int y);

}  // namespace tavik::test
