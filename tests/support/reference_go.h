// A small, independent implementation of the rules the engine plays by, for
// the randomized tests to check the engine against: captures by flood fill,
// no suicide, and the simple ko: a single stone that has just taken a single
// stone, and has one liberty left, may not be taken back at once. The ban
// lasts until the next stone (passes keep it).
//
//   RefGo ref;
//   if (ref.check(x, y) == 0) ref.play(x, y);  // the side to move
//   ref.play(x, y, -1);                         // a stone of a given colour
#pragma once

#include <string>

namespace tavik::test {

struct RefGo {
  int board[21][21] = {};  // [x][y], 1..19; +1 black, -1 white
  int to_move = 1;         // colour of the next stone
  int ko_x = 0;            // the point that ko_colour may not take at once
  int ko_y = 0;
  int ko_colour = 0;
  int stones = 0;  // stones played, handicap stones included

  // 0 when a stone of colour c may go on (x,y); else -5 off the board,
  // -6 taken, -7 suicide, -8 the retake of a ko.
  int check(int x, int y, int c) const;
  // The same for the side to move.
  int check(int x, int y) const { return check(x, y, to_move); }
  // Whether a stone of colour c may go on (x,y) when the ko is not asked (trial stones).
  bool placeable(int x, int y, int c) const;

  // Plays a stone of colour c that placeable allowed; the other side moves
  // next. Returns the number of stones it captured.
  int play(int x, int y, int c);
  // Plays a stone of the side to move that check allowed.
  int play(int x, int y) { return play(x, y, to_move); }
  // Places a handicap stone of black.
  void place_black(int x, int y) { play(x, y, 1); }
  // A pass: the other side moves; the ko ban stays.
  void pass() { to_move = -to_move; }

  // The board as rows from y = 19 down, for failure messages.
  std::string diagram() const;

 private:
  // The stone count and distinct liberties of the chain on (x,y); with an
  // eraser, its stones are taken off that board.
  void walk(int x, int y, int& size, int& libs, int (*eraser)[21] = nullptr) const;
  // The distinct liberties of the chain on (x,y).
  int liberties(int x, int y) const;
};

}  // namespace tavik::test
