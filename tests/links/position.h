// Test positions from ASCII diagrams for the chain connectivity tests.
//
// A diagram is read row by row: each row is one y, from y0 downward, and each
// cell one x, from x0 rightward. 'X' is black (+1), 'O' white (-1), '.' or '+'
// empty; blanks separate cells. Stones are played as game stones, so the
// chain tables, liberties and atari lists are real; the strong-stone planes
// are counted afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "board/board.h"
#include "board/engine.h"

namespace tavik::test {

struct Origin {
  int x, y;
};
inline Origin at(int x, int y) { return {x, y}; }

// Counts, for every point, the stones of each colour on its four and eight
// neighbours whose chains have two liberties or more.
inline void count_strong_planes(GoEngine& e) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      int b4 = 0, w4 = 0, b8 = 0, w8 = 0;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          if (dx == 0 && dy == 0) continue;
          const int p = e.pan[x + dx][y + dy];
          if (p == 0 || e.dol_face[e.dol_pan[x + dx][y + dy]] < 2) continue;
          const bool cross = dx == 0 || dy == 0;
          (p == 1 ? b8 : w8) += 1;
          if (cross) (p == 1 ? b4 : w4) += 1;
        }
      e.strong4_black[x][y] = b4;
      e.strong4_white[x][y] = w4;
      e.strong4_both[x][y] = b4 + w4;
      e.strong8_black[x][y] = b8;
      e.strong8_white[x][y] = w8;
      e.strong8_both[x][y] = b8 + w8;
    }
}

// Plays a stone of colour on (x,y) as a game stone.
inline void put(GoEngine& e, int x, int y, int colour) {
  e.cur_side = colour;
  make_dol(e, x, y, 1);
}

// A fresh engine holding the diagram's stones.
inline std::unique_ptr<GoEngine> position(const std::string& diagram, Origin o = {1, 1}) {
  auto e = std::make_unique<GoEngine>();
  clear_engine(*e);
  std::istringstream rows(diagram);
  std::string row;
  int y = o.y;
  while (std::getline(rows, row)) {
    int x = o.x;
    bool any = false;
    for (char ch : row) {
      if (ch == ' ' || ch == '\t') continue;
      any = true;
      if (ch == 'X' || ch == 'O') put(*e, x, y, ch == 'X' ? 1 : -1);
      ++x;
    }
    if (any) ++y;
  }
  e->cur_side = -1;
  e->real_dolnumber = e->dolnumber;
  count_strong_planes(*e);
  return e;
}

// The chain on a point.
inline int dol(const GoEngine& e, int x, int y) { return e.dol_pan[x][y]; }

// The board around the given corner, for failure messages.
inline std::string show(const GoEngine& e, int x0 = 1, int y0 = 1, int w = 9, int h = 9) {
  std::string s = "\n";
  for (int y = y0; y < y0 + h && y <= 19; ++y) {
    for (int x = x0; x < x0 + w && x <= 19; ++x)
      s += e.pan[x][y] == 1 ? " X" : e.pan[x][y] == -1 ? " O" : " .";
    s += '\n';
  }
  return s;
}

// Copies the scratch lists that readers may overwrite (found set, face list,
// recount list, slot arrays and records) from the engine into its earlier
// copy, so that the two compare equal exactly when the reader left every
// other field as it found it.
inline bool same_but_scratch(const GoEngine& before, const GoEngine& after) {
  auto copy = std::make_unique<GoEngine>(before);
  copy->found_count = after.found_count;
  std::memcpy(copy->found_list, after.found_list, sizeof after.found_list);
  copy->point_list = after.point_list;
  std::memcpy(copy->recount_list, after.recount_list, sizeof after.recount_list);
  copy->recount_count = after.recount_count;
  std::memcpy(copy->joined_dols, after.joined_dols, sizeof after.joined_dols);
  copy->merge_atari_flag = after.merge_atari_flag;
  std::memcpy(copy->slot_faces, after.slot_faces, sizeof after.slot_faces);
  std::memcpy(copy->slot_stones, after.slot_stones, sizeof after.slot_stones);
  std::memcpy(copy->slot_weights, after.slot_weights, sizeof after.slot_weights);
  std::memcpy(copy->slot_ids, after.slot_ids, sizeof after.slot_ids);
  std::memcpy(copy->slot_value, after.slot_value, sizeof after.slot_value);
  std::memcpy(copy->slot_value2, after.slot_value2, sizeof after.slot_value2);
  std::memcpy(copy->slot_captured, after.slot_captured, sizeof after.slot_captured);
  std::memcpy(copy->slot_captured_count, after.slot_captured_count,
              sizeof after.slot_captured_count);
  std::memcpy(copy->slot_pool, after.slot_pool, sizeof after.slot_pool);
  return std::memcmp(copy.get(), &after, sizeof(GoEngine)) == 0;
}

}  // namespace tavik::test
