// The strong-neighbour planes (stones of chains with two liberties or more
// around every point) and their local save, patch and restore around a trial stone.
#include <cstdint>
#include <cstring>

#include "board/points.h"
#include "territory/force.h"

namespace tavik {

namespace {

// A stone of colour c on (x,y) whose chain has two liberties or more.
bool strong_stone(const GoEngine& e, int x, int y, int c) {
  return e.pan[x][y] == c && libs_at(e, x, y) >= 2;
}

// The buffer cell of the window point (dx, dy).
int window_cell(int dx, int dy) { return 21 + 6 * dx + dy; }

// Calls visit(dx, dy, px, py) for every point (px, py) = (x + dx, y + dy) of
// the 5x5 window around (x,y) that lies on the board, dx and then dy running
// from -2 to 2; a window inside the board meets every point without a test.
template <typename Visit>
inline void each_window_point(int x, int y, Visit visit) {
  if (x >= 3 && x <= 17 && y >= 3 && y <= 17) {
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) visit(dx, dy, x + dx, y + dy);
    return;
  }
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (on_board(x + dx, y + dy)) visit(dx, dy, x + dx, y + dy);
}

// Copies the five points (x + dx, y - 2 .. y + 2) of a plane into the
// buffer cells of window row dx.
template <typename T>
[[gnu::always_inline]] inline void save_window_row(const T (&plane)[21][21], T* buffer, int x, int y, int dx) {
  std::memcpy(buffer + window_cell(dx, -2), &plane[x + dx][y - 2], 5 * sizeof(T));
}

// Copies the buffer cells of window row dx back onto the five points of the plane.
template <typename T>
[[gnu::always_inline]] inline void restore_window_row(T (&plane)[21][21], const T* buffer, int x, int y, int dx) {
  std::memcpy(&plane[x + dx][y - 2], buffer + window_cell(dx, -2), 5 * sizeof(T));
}

// Whether the whole 5x5 window around (x,y) lies on the board.
inline bool window_inside(int x, int y) { return x >= 3 && x <= 17 && y >= 3 && y <= 17; }

// The patched force of an empty point near a new stone of colour c: the
// stronger step when no strong enemy stone stands around the point.
float patched_force(float f, int c, bool strong_step) {
  if (c > 0) {
    if (strong_step) {
      if (f < 0) return (f + 0.6) / 2;
      if (f < 0.7) return f + 0.3;
      return 1.0f;
    }
    if (f < 0.1) return (f + 0.4) / 2;
    if (f < 0.85) return f + 0.15;
    return 1.0f;
  }
  if (strong_step) {
    if (f > 0) return (f - 0.6) / 2;
    if (f > -0.7) return f - 0.3;
    return -1.0f;
  }
  if (f > -0.1) return (f - 0.4) / 2;
  if (f > -0.85) return f - 0.15;
  return -1.0f;
}

// Writes the strong-stone counts of (x,y): the black and white strong stones
// among its four neighbours and among all eight.
void write_strong_counts(GoEngine& e, int x, int y, int b4, int b8, int w4, int w8) {
  e.strong4_black[x][y] = b4;
  e.strong8_black[x][y] = b8;
  e.strong4_white[x][y] = w4;
  e.strong8_white[x][y] = w8;
  e.strong4_both[x][y] = b4 + w4;
  e.strong8_both[x][y] = b8 + w8;
}

// The strong stones of the 7x7 window around a point (x,y), read once for
// the recounts of the 5x5 window inside it: cell [i - x + 3][j - y + 3] holds
// 1 for a strong black stone on (i,j), 16 for a strong white one, else 0, so
// that the sum of up to four cells counts the black stones in its low four
// bits and the white ones above them. Byte dy + 3 of cross[dx + 2] and of
// diag[dx + 2] holds that sum over the four sides and over the four corners
// of the window point (dx, dy).
struct StrongWindow {
  unsigned char cell[7][8];
  std::uint64_t cross[5], diag[5];
};

// The eight cells of row i of the window as one word, cell j in byte j.
inline std::uint64_t window_row(const StrongWindow& w, int i) {
  std::uint64_t r;
  std::memcpy(&r, w.cell[i], sizeof r);
  return r;
}

// Reads the strong stones of the window around (x,y) and sums them for the
// points of the 5x5 window, all eight bytes of a row at once (a sum of four
// cells is at most 64, so no byte carries into the next); the cells past the
// border lines are never set and stay 0.
void read_strong_window(const GoEngine& e, int x, int y, StrongWindow& w) {
  const int i_lo = x - 3 < 0 ? 3 - x : 0, i_hi = x + 3 > 20 ? 23 - x : 6;
  const int j_lo = y - 3 < 0 ? 3 - y : 0, j_hi = y + 3 > 20 ? 23 - y : 6;
  std::memset(w.cell, 0, sizeof w.cell);
  for (int i = i_lo; i <= i_hi; ++i)
    for (int j = j_lo; j <= j_hi; ++j) {
      const int px = x - 3 + i, py = y - 3 + j;
      const int c = e.pan[px][py];
      if ((c == 1 || c == -1) && libs_at(e, px, py) >= 2) w.cell[i][j] = c == 1 ? 1 : 16;
    }
  std::uint64_t row[7];
  for (int i = 0; i < 7; ++i) row[i] = window_row(w, i);
  for (int i = 1; i <= 5; ++i) {
    const std::uint64_t up = row[i - 1], down = row[i + 1];
    w.cross[i - 1] = up + down + (row[i] << 8) + (row[i] >> 8);
    w.diag[i - 1] = (up << 8) + (up >> 8) + (down << 8) + (down >> 8);
  }
}

// count_strong_neighbours of the point (x + dx, y + dy) of the 5x5 window
// around (x,y), from the strong stones read into w.
[[gnu::always_inline]] inline void count_strong_in_window(GoEngine& e, int x, int y, int dx, int dy,
                                                          const StrongWindow& w) {
  const int shift = 8 * (dy + 3);
  const int cross = static_cast<int>((w.cross[dx + 2] >> shift) & 0xff);
  const int diag = static_cast<int>((w.diag[dx + 2] >> shift) & 0xff);
  const int b4 = cross & 15, w4 = cross >> 4;
  write_strong_counts(e, x + dx, y + dy, b4, b4 + (diag & 15), w4, w4 + (diag >> 4));
}

}  // namespace

// Recounts the strong stones (chains of two liberties or more) around (x,y).
void count_strong_neighbours(GoEngine& e, int x, int y) {
  int b4 = 0, b8 = 0, w4 = 0, w8 = 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (strong_stone(e, nx, ny, 1)) {
      ++b4;
      ++b8;
    } else if (strong_stone(e, nx, ny, -1)) {
      ++w4;
      ++w8;
    }
  });
  const int diag[4][2] = {{x + 1, y + 1}, {x + 1, y - 1}, {x - 1, y + 1}, {x - 1, y - 1}};
  for (const auto& p : diag) {
    if (strong_stone(e, p[0], p[1], 1)) {
      ++b8;
    } else if (strong_stone(e, p[0], p[1], -1)) {
      ++w8;
    }
  }
  write_strong_counts(e, x, y, b4, b8, w4, w8);
}

// Counts, around every point, the stones whose chains have two liberties or more.
void make_strength_maps(GoEngine& e) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      count_strong_neighbours(e, x, y);
      const int occupied = e.pan[x][y] != 0 ? 1 : 0;
      e.near4_map[x][y] = e.strong4_both[x][y] + occupied;
      e.near8_map[x][y] = e.strong8_both[x][y] + occupied;
    }
}

// Saves the 5x5 window around the trial stone just placed on (x,y) and patches
// the strong-stone counts and the force planes there for it.
void save_local_maps(GoEngine& e, int x, int y, LocalIntBuffer s4b, LocalIntBuffer s8b,
                     LocalIntBuffer s4w, LocalIntBuffer s8w, LocalIntBuffer s4, LocalIntBuffer s8,
                     LocalFloatBuffer force, LocalFloatBuffer black_sum,
                     LocalFloatBuffer white_sum) {
  if (window_inside(x, y)) {
    for (int dx = -2; dx <= 2; ++dx) {
      save_window_row(e.strong4_black, s4b, x, y, dx);
      save_window_row(e.strong8_black, s8b, x, y, dx);
      save_window_row(e.strong4_white, s4w, x, y, dx);
      save_window_row(e.strong8_white, s8w, x, y, dx);
      save_window_row(e.strong4_both, s4, x, y, dx);
      save_window_row(e.strong8_both, s8, x, y, dx);
      save_window_row(e.force_map, force, x, y, dx);
      save_window_row(e.black_force_sum, black_sum, x, y, dx);
      save_window_row(e.white_force_sum, white_sum, x, y, dx);
    }
  } else {
    each_window_point(x, y, [&](int dx, int dy, int px, int py) {
      const int k = window_cell(dx, dy);
      s4b[k] = e.strong4_black[px][py];
      s8b[k] = e.strong8_black[px][py];
      s4w[k] = e.strong4_white[px][py];
      s8w[k] = e.strong8_white[px][py];
      s4[k] = e.strong4_both[px][py];
      s8[k] = e.strong8_both[px][py];
      force[k] = e.force_map[px][py];
      black_sum[k] = e.black_force_sum[px][py];
      white_sum[k] = e.white_force_sum[px][py];
    });
  }

  // A refused trial stone placed nothing: only the counts are refreshed.
  const int c = on_board(x, y) ? e.pan[x][y] : 0;
  const int libs = c != 0 ? libs_at(e, x, y) : 0;
  const float s = libs >= 3 ? 1.0f : libs == 2 ? 0.35f : 0.0f;
  // The stone forces and patches below leave the stones and liberties as they are.
  StrongWindow strong;
  read_strong_window(e, x, y, strong);
  each_window_point(x, y, [&](int dx, int dy, int px, int py) {
    count_strong_in_window(e, x, y, dx, dy, strong);
    stone_force(e, px, py);
    if (c == 0 || e.pan[px][py] != 0) return;
    const bool inner = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
    const int enemy8 = c > 0 ? e.strong8_white[px][py] : e.strong8_black[px][py];
    e.force_map[px][py] = patched_force(e.force_map[px][py], c, inner && enemy8 == 0);
    const float gain = (inner ? 0.15 : 0.07) * s;
    if (c > 0) {
      e.black_force_sum[px][py] += gain;
    } else {
      e.white_force_sum[px][py] -= gain;
    }
  });
  each_window_point(x, y, [&](int, int, int px, int py) {
    e.force_map_neg[px][py] = 0.0f - e.force_map[px][py];
  });
}

// Puts back the window saved around (x,y) after the trial stone is taken back.
void restore_local_maps(GoEngine& e, int x, int y, const LocalIntBuffer s4b,
                        const LocalIntBuffer s8b, const LocalIntBuffer s4w,
                        const LocalIntBuffer s8w, const LocalIntBuffer s4,
                        const LocalIntBuffer s8, const LocalFloatBuffer force,
                        const LocalFloatBuffer black_sum, const LocalFloatBuffer white_sum) {
  if (window_inside(x, y)) {
    for (int dx = -2; dx <= 2; ++dx) {
      restore_window_row(e.strong4_black, s4b, x, y, dx);
      restore_window_row(e.strong8_black, s8b, x, y, dx);
      restore_window_row(e.strong4_white, s4w, x, y, dx);
      restore_window_row(e.strong8_white, s8w, x, y, dx);
      restore_window_row(e.strong4_both, s4, x, y, dx);
      restore_window_row(e.strong8_both, s8, x, y, dx);
      restore_window_row(e.force_map, force, x, y, dx);
      restore_window_row(e.black_force_sum, black_sum, x, y, dx);
      restore_window_row(e.white_force_sum, white_sum, x, y, dx);
      const float* cells = force + window_cell(dx, -2);
      float* neg = &e.force_map_neg[x + dx][y - 2];
      for (int j = 0; j < 5; ++j) neg[j] = 0.0f - cells[j];
    }
    return;
  }
  each_window_point(x, y, [&](int dx, int dy, int px, int py) {
    const int k = window_cell(dx, dy);
    e.strong4_black[px][py] = s4b[k];
    e.strong8_black[px][py] = s8b[k];
    e.strong4_white[px][py] = s4w[k];
    e.strong8_white[px][py] = s8w[k];
    e.strong4_both[px][py] = s4[k];
    e.strong8_both[px][py] = s8[k];
    e.force_map[px][py] = force[k];
    e.black_force_sum[px][py] = black_sum[k];
    e.white_force_sum[px][py] = white_sum[k];
    e.force_map_neg[px][py] = 0.0f - force[k];
  });
}

}  // namespace tavik
