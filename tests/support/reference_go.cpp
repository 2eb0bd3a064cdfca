/*
 * Plays Go by brute force: walk floods a chain afresh from the board whenever its size or
 * liberties are needed. check tests a move without changing anything, while play makes one without
 * testing it, so legality has to be settled beforehand. Opposing colours are numbers of opposite
 * sign.
 */
#include "support/reference_go.h"

namespace tavik::test {

namespace {

constexpr int kDx[4] = {-1, 1, 0, 0};
constexpr int kDy[4] = {0, 0, -1, 1};

bool on(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

}  // namespace

int RefGo::check(int x, int y, int c) const {
  if (!on(x, y)) return -5;
  if (board[x][y] != 0) return -6;
  if (!placeable(x, y, c)) return -7;
  if (x == ko_x && y == ko_y && c == ko_colour) return -8;
  return 0;
}

bool RefGo::placeable(int x, int y, int c) const {
  if (!on(x, y) || board[x][y] != 0) return false;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kDx[i];
    const int ny = y + kDy[i];
    if (!on(nx, ny)) continue;
    const int n = board[nx][ny];
    if (n == 0) return true;
    // An own chain must have a liberty besides this point; an enemy chain whose last liberty is
    // this point will be captured.
    if (n == c ? liberties(nx, ny) >= 2 : liberties(nx, ny) == 1) return true;
  }
  return false;
}

int RefGo::play(int x, int y, int c) {
  board[x][y] = c;
  int taken = 0;
  int taken_x = 0;
  int taken_y = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kDx[i];
    const int ny = y + kDy[i];
    // A captured chain is erased before the next neighbour is examined, so one touching the move
    // on two sides is counted once.
    if (!on(nx, ny) || board[nx][ny] != -c || liberties(nx, ny) != 0) continue;
    int size = 0;
    int libs = 0;
    walk(nx, ny, size, libs, board);
    taken += size;
    taken_x = nx;
    taken_y = ny;
  }
  int size = 0;
  int libs = 0;
  walk(x, y, size, libs);
  // A lone stone that took one stone and has one liberty could be retaken at once on the emptied
  // point, so that point is barred until the next play.
  const bool ko = taken == 1 && size == 1 && libs == 1;
  ko_x = ko ? taken_x : 0;
  ko_y = ko ? taken_y : 0;
  ko_colour = ko ? -c : 0;
  to_move = -c;
  ++stones;
  return taken;
}

std::string RefGo::diagram() const {
  std::string s;
  for (int y = 19; y >= 1; --y) {
    for (int x = 1; x <= 19; ++x) s += board[x][y] > 0 ? 'X' : board[x][y] < 0 ? 'O' : '.';
    s += '\n';
  }
  return s;
}

void RefGo::walk(int x, int y, int& size, int& libs, int (*eraser)[21]) const {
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
  // play passes the board itself as eraser, so clearing waits until the flood has finished reading
  // it.
  if (eraser != nullptr)
    for (int k = 0; k < n; ++k) eraser[sx[k]][sy[k]] = 0;
}

int RefGo::liberties(int x, int y) const {
  int size = 0;
  int libs = 0;
  walk(x, y, size, libs);
  return libs;
}

}  // namespace tavik::test
