// A plain Go board used as an independent reference by the randomized tests:
// stones, captures, suicide refused and the simple ko ban, nothing else.
#pragma once

#include <cstring>

namespace tavik::test {

class ReferenceBoard {
 public:
  int at(int x, int y) const { return b_[x][y]; }

  // Whether a stone of colour c may go on (x,y) by the rules the engine plays:
  // empty, not a suicide, and not the retake of a ko.
  bool legal(int x, int y, int c) const {
    return placeable(x, y, c) && !(c == ko_banned_ && x == ko_x_ && y == ko_y_);
  }

  // Whether a stone of colour c may go on (x,y) when ko is not asked (trial stones).
  bool placeable(int x, int y, int c) const {
    if (!inside(x, y) || b_[x][y] != 0) return false;
    ReferenceBoard copy = *this;
    return copy.put(x, y, c) >= 0;
  }

  // Plays a legal stone; returns the number of stones it captured.
  int play(int x, int y, int c) {
    const int captured = put(x, y, c);
    return captured < 0 ? 0 : captured;
  }

  // A pass keeps the ko ban, as the engine does.
  void pass() {}

 private:
  static bool inside(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

  // Marks the chain on (x,y) in mark and returns its liberty count.
  int chain(int x, int y, bool mark[21][21], int& size) const {
    const int c = b_[x][y];
    bool lib[21][21] = {};
    int libs = 0, sx[400], sy[400], top = 0;
    size = 0;
    sx[top] = x;
    sy[top++] = y;
    mark[x][y] = true;
    while (top > 0) {
      --top;
      const int px = sx[top], py = sy[top];
      ++size;
      const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
      for (int i = 0; i < 4; ++i) {
        const int nx = px + dx[i], ny = py + dy[i];
        if (!inside(nx, ny)) continue;
        if (b_[nx][ny] == 0 && !lib[nx][ny]) {
          lib[nx][ny] = true;
          ++libs;
        } else if (b_[nx][ny] == c && !mark[nx][ny]) {
          mark[nx][ny] = true;
          sx[top] = nx;
          sy[top++] = ny;
        }
      }
    }
    return libs;
  }

  // Places a stone and captures; -1 (board unchanged) for a suicide.
  int put(int x, int y, int c) {
    int saved[21][21];
    std::memcpy(saved, b_, sizeof b_);
    b_[x][y] = c;
    int captured = 0, chains = 0, cx = 0, cy = 0;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int i = 0; i < 4; ++i) {
      const int nx = x + dx[i], ny = y + dy[i];
      if (!inside(nx, ny) || b_[nx][ny] != -c) continue;
      bool mark[21][21] = {};
      int size = 0;
      if (chain(nx, ny, mark, size) != 0) continue;
      ++chains;
      captured += size;
      cx = nx;
      cy = ny;
      for (int px = 1; px <= 19; ++px)
        for (int py = 1; py <= 19; ++py)
          if (mark[px][py]) b_[px][py] = 0;
    }
    bool mark[21][21] = {};
    int size = 0;
    const int libs = chain(x, y, mark, size);
    if (libs == 0) {
      std::memcpy(b_, saved, sizeof b_);
      return -1;
    }
    ko_banned_ = 0;
    if (chains == 1 && captured == 1 && size == 1 && libs == 1) {
      ko_banned_ = -c;
      ko_x_ = cx;
      ko_y_ = cy;
    }
    return captured;
  }

  int b_[21][21] = {};
  int ko_banned_ = 0, ko_x_ = 0, ko_y_ = 0;
};

}  // namespace tavik::test
