// Positions for the link shape tests: a diagram as the link matrix finds it
// (strong-stone planes, effective liberties, every chain safe), one rule set
// run alone over the eight windows of a chain, and the eight board
// symmetries of a position.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "links/link_window.h"
#include "tactics/hogu_face.h"
#include "tactics/reading.h"

namespace tavik::test {

using RuleSet = void (*)(GoEngine&, int, const LinkWindow&, float[]);

// A small fight: chains of both colours in contact, a bamboo joint, a cut and a chain in atari.
inline constexpr const char* kLinkFight = R"(
    . . . . . . . .
    . X X . O . . .
    . . . X O O . .
    . X X O X . O .
    . . O . X . . .
    . . . . . X . .
)";

// Marks every chain safe and refreshes the planes and effective liberties.
inline void settle(GoEngine& e) {
  analyse(e);
  for (int d = 1; d <= e.dolnumber; ++d) e.dol_status[d] = 4;
  update_hoguface(e);
}

// A fresh engine holding the diagram with every chain safe.
inline std::unique_ptr<GoEngine> link_position(std::string_view diagram, At origin) {
  auto e = new_position(diagram, origin);
  settle(*e);
  return e;
}

// Sets the force of every point to v for black (-v for white stones' side).
inline void set_force(GoEngine& e, float v) {
  for (int x = 0; x <= 20; ++x)
    for (int y = 0; y <= 20; ++y) e.force_map[x][y] = v;
}

// The value one rule set gives the chain on b in the row of the chain on a,
// run over the eight windows of every stone of a.
inline float rule_link(GoEngine& e, RuleSet rule, At a, At b) {
  const int d = chain_at(e, a.x, a.y);
  std::vector<float> row(kDolCap, 0.0f);
  auto planes = std::make_unique<LinkPlanes>();
  build_link_planes(e, d, *planes);
  LinkWindow w;
  const DolRecord* r = e.dol_ptr(d);
  for (int s = 1; s <= e.dol_stones[d]; ++s)
    for (int k = 1; k <= 8; ++k) {
      fill_link_window(e, r->stone_x[s], r->stone_y[s], k, *planes, w);
      rule(e, d, w, row.data());
    }
  return row[chain_at(e, b.x, b.y)];
}

// The shape part of the row of the chain on a, read at the chain on b.
inline float shape_link(GoEngine& e, At a, At b) {
  std::vector<float> row(kDolCap, 0.0f);
  eval_dol_links_by_shape(e, chain_at(e, a.x, a.y), row.data());
  return row[chain_at(e, b.x, b.y)];
}

// The point (x,y) under board symmetry k (1..8) about the centre point (10,10).
inline At turned(At p, int k) {
  int dx = p.x - 10, dy = p.y - 10;
  if (k >= 5) dx = -dx;
  if ((k - 1) % 4 >= 2) dy = -dy;
  if ((k - 1) % 2 == 1) std::swap(dx, dy);
  return at(10 + dx, 10 + dy);
}

// Replays the position of flat into e under board symmetry k, stones in the
// order place() plays a diagram (rows top down, each left to right).
inline void turn_into(GoEngine& e, const GoEngine& flat, int k) {
  clear_engine(e);
  e.cur_side = -1;
  e.level = 1;
  for (int y = 1; y <= 19; ++y)
    for (int x = 1; x <= 19; ++x)
      if (flat.pan[x][y] != 0) {
        const At q = turned(at(x, y), k);
        play_stone(e, flat.pan[x][y], q.x, q.y);
      }
  e.cur_side = -1;
  settle(e);
}

}  // namespace tavik::test
