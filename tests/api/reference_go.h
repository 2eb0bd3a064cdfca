// A small, independent implementation of the rules the engine plays by:
// captures by flood fill, no suicide, and the simple ko: a single stone that
// has just taken a single stone, and has one liberty left, may not be taken
// back at once. The ban lasts until the next stone (passes keep it).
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

  // 0 when the side to move may play on (x,y); else -6 taken, -7 suicide, -8 ko.
  int check(int x, int y) const {
    if (board[x][y] != 0) return -6;
    bool legal = false;
    for (int i = 0; i < 4 && !legal; ++i) {
      const int nx = x + kDx[i];
      const int ny = y + kDy[i];
      if (!on(nx, ny)) continue;
      const int c = board[nx][ny];
      if (c == 0) legal = true;
      else if (c == to_move) legal = liberties(nx, ny) >= 2;
      else legal = liberties(nx, ny) == 1;
    }
    if (!legal) return -7;
    if (x == ko_x && y == ko_y && to_move == ko_colour) return -8;
    return 0;
  }

  // Plays a stone that check allowed.
  void play(int x, int y) {
    board[x][y] = to_move;
    int taken = 0;
    int taken_x = 0;
    int taken_y = 0;
    for (int i = 0; i < 4; ++i) {
      const int nx = x + kDx[i];
      const int ny = y + kDy[i];
      if (on(nx, ny) && board[nx][ny] == -to_move && liberties(nx, ny) == 0) {
        taken += remove(nx, ny);
        taken_x = nx;
        taken_y = ny;
      }
    }
    const bool ko = taken == 1 && chain_size(x, y) == 1 && liberties(x, y) == 1;
    ko_x = ko ? taken_x : 0;
    ko_y = ko ? taken_y : 0;
    ko_colour = ko ? -to_move : 0;
    to_move = -to_move;
    ++stones;
  }

  // Places a handicap stone of black.
  void place_black(int x, int y) {
    to_move = 1;
    play(x, y);
  }

  void pass() { to_move = -to_move; }

  // The board as rows from y = 19 down, for failure messages.
  std::string diagram() const {
    std::string s;
    for (int y = 19; y >= 1; --y) {
      for (int x = 1; x <= 19; ++x) s += board[x][y] > 0 ? 'X' : board[x][y] < 0 ? 'O' : '.';
      s += '\n';
    }
    return s;
  }

 private:
  static constexpr int kDx[4] = {-1, 1, 0, 0};
  static constexpr int kDy[4] = {0, 0, -1, 1};

  static bool on(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

  // Visits the chain on (x,y): its stone count and its distinct liberties;
  // with an eraser, its stones are taken off that board.
  void walk(int x, int y, int& size, int& libs, RefGo* eraser) const {
    const int colour = board[x][y];
    bool seen[21][21] = {};
    bool lib_seen[21][21] = {};
    int sx[362];
    int sy[362];
    int n = 0;
    sx[n] = x;
    sy[n] = y;
    ++n;
    seen[x][y] = true;
    size = 0;
    libs = 0;
    for (int k = 0; k < n; ++k) {
      ++size;
      for (int i = 0; i < 4; ++i) {
        const int nx = sx[k] + kDx[i];
        const int ny = sy[k] + kDy[i];
        if (!on(nx, ny)) continue;
        if (board[nx][ny] == 0 && !lib_seen[nx][ny]) {
          lib_seen[nx][ny] = true;
          ++libs;
        } else if (board[nx][ny] == colour && !seen[nx][ny]) {
          seen[nx][ny] = true;
          sx[n] = nx;
          sy[n] = ny;
          ++n;
        }
      }
    }
    if (eraser != nullptr)
      for (int k = 0; k < n; ++k) eraser->board[sx[k]][sy[k]] = 0;
  }

  int liberties(int x, int y) const {
    int size = 0;
    int libs = 0;
    walk(x, y, size, libs, nullptr);
    return libs;
  }

  int chain_size(int x, int y) const {
    int size = 0;
    int libs = 0;
    walk(x, y, size, libs, nullptr);
    return size;
  }

  int remove(int x, int y) {
    int size = 0;
    int libs = 0;
    walk(x, y, size, libs, this);
    return size;
  }
};

}  // namespace tavik::test
