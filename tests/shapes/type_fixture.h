// Positions for the type rule tests: one engine reused by every case (a
// fresh engine costs more than the rules it tests), every chain settled
// (status 4, safe) in a group of its own of middling safety and size, flat
// trial and territory planes, and one type rule run alone over the eight
// orientations of one window.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>

#include "shapes/type_map.h"
#include "support/diagram.h"
#include "support/groups.h"
#include "territory/force.h"

namespace tavik::test {

// A type rule run for one orientation of one window.
using TypeRule = void (*)(GoEngine& e, int colour, const ShapeWindow& w, MoveMap type_map, MoveMap scratch);

// The engine that the type rule tests share; each position clears it.
inline GoEngine& type_engine() {
  static std::unique_ptr<GoEngine> e = new_engine();
  return *e;
}

// The shared engine holding the diagram with every chain settled: its own
// group (id = chain id) of safety saf, size and size weight 6, worth 5,
// status 4 and safety 1; every point with trial value t and territory j;
// side to move side at level 3.
inline GoEngine& type_position(std::string_view diagram, At origin, int side, float saf = 0.5f, float t = 5,
                               float j = 3) {
  GoEngine& e = type_engine();
  clear_engine(e);
  e.cur_side = -1;
  e.level = 1;
  place(e, diagram, origin);
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] == 0) continue;
    e.dol_status[d] = 4;
    e.dol_ptr(d)->safety = 1.0f;
    e.dol_value[d] = 5;
    e.dol_value2[d] = 5;
    e.hogu_face[d] = e.dol_face[d];
    set_group(e, d, {d}, saf);
    MalRecord* m = e.mal_ptr(d);
    m->size = 6;
    m->size_weight = 6;
    m->p_size = 3;
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.trial_move_value[x][y] = t;
      e.trial_move_value_opp[x][y] = t;
      e.trial_strength[x][y] = 1.0f;
      e.trial_strength_opp[x][y] = 1.0f;
      e.jip_sum[x][y] = j;
      e.jip_sum_opp[x][y] = j;
    }
  e.cur_side = side;
  e.level = 3;
  make_strength_maps(e);
  return e;
}

// Puts the chains of colour into one group (id 200) of safety 0.5 and size
// 12, each linked to the others at 0.9.
inline void join_colour(GoEngine& e, int colour) {
  int ids[8];
  int n = 0;
  for (int d = 1; d <= e.dolnumber && n < 8; ++d)
    if (e.dol_stones[d] > 0 && e.color_of_dol[d] == colour) ids[n++] = d;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) set_dol_link_at(e, ids[i], ids[k], 0.9f);
  MalRecord* m = e.mal_ptr(200);
  e.mal_stones[200] = 0;
  e.mal_dol_count[200] = 0;
  for (int i = 0; i < n; ++i) {
    const int d = ids[i];
    e.mal_dol[d] = 200;
    m->mal_dols[++e.mal_dol_count[200]] = d;
    for (int k = 1; k <= e.dol_stones[d]; ++k) {
      const int s = ++e.mal_stones[200];
      m->mal_stone_x[s] = e.dol_ptr(d)->stone_x[k];
      m->mal_stone_y[s] = e.dol_ptr(d)->stone_y[k];
      e.mal_pan[m->mal_stone_x[s]][m->mal_stone_y[s]] = 200;
    }
  }
  e.color_of_mal[200] = colour;
  m->saf = 0.5f;
  m->size = 12;
  if (e.malnumber < 200) e.malnumber = 200;
}

// Runs the rule alone in every orientation of the window of (x,y) for colour.
inline void run_type_rule(GoEngine& e, TypeRule rule, int colour, int x, int y, MoveMap map, MoveMap scratch) {
  StrengthPlanes sp;
  build_strength_planes(e, colour, kStrengthW1, sp);
  for_each_orientation(e, sp, x, y, kInitType, [&](const ShapeWindow& w) { rule(e, colour, w, map, scratch); });
}

// The window of (x,y) for colour in the orientation whose cells 56 and 66
// show (x56,y56) and (x66,y66).
inline bool window_with(GoEngine& e, int colour, int x, int y, int x56, int y56, int x66, int y66,
                        ShapeWindow& out) {
  StrengthPlanes sp;
  build_strength_planes(e, colour, kStrengthW1, sp);
  for (int o = 1; o <= 8; ++o) {
    fill_shape_window(e, sp, x, y, o, kInitType, out);
    if (out.x[56] == x56 && out.y[56] == y56 && out.x[66] == x66 && out.y[66] == y66) return true;
  }
  return false;
}

}  // namespace tavik::test
