// Positions for the eye and life tests: a diagram as the position analysis
// leaves it (every chain safe unless a case says otherwise) and one group of
// the stones of a colour with its zone drawn over a rectangle.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>

#include "groups/search_scratch.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {

// A diagram with every chain at status 4 and safety 0.95, the planes counted.
inline std::unique_ptr<GoEngine> eye_position(std::string_view diagram, At origin = at(1, 1)) {
  auto e = strong_position(diagram, origin);
  for (int d = 1; d <= e->dolnumber; ++d) {
    e->dol_status[d] = 4;
    e->dol_ptr(d)->safety = 0.95f;
  }
  e->level = 3;
  return e;
}

// Group 1: the chains of colour inside the rectangle; its zone marks its
// stones 1, the empty points 2 and the enemy stones -1 there.
inline int eye_group(GoEngine& e, int colour, At from, At to) {
  MalRecord* r = e.mal_ptr(1);
  e.mal_stones[1] = 0;
  e.mal_dol_count[1] = 0;
  e.color_of_mal[1] = colour;
  for (int x = from.x; x <= to.x; ++x)
    for (int y = from.y; y <= to.y; ++y) {
      const int p = e.pan[x][y];
      r->zone[x][y] = p == colour ? 1 : p == 0 ? 2 : -1;
      if (p != colour) continue;
      const int d = e.dol_pan[x][y];
      if (e.mal_dol[d] != 1) {
        e.mal_dol[d] = 1;
        r->mal_dols[++e.mal_dol_count[1]] = d;
      }
      const int n = ++e.mal_stones[1];
      r->mal_stone_x[n] = x;
      r->mal_stone_y[n] = y;
      e.mal_pan[x][y] = 1;
    }
  r->mal_link[1] = 1.0f;
  r->saf = 0.5f;
  e.malnumber = e.real_malnumber = 1;
  return 1;
}

// Copies into before the scratch words that the eye readers write by design
// (work maps and lists, the found set and face list, the trial force copies)
// and those of the capture search they run on a trial stone.
inline void keep_eye_scratch(GoEngine& before, const GoEngine& after) {
#define KEEP(f) std::memcpy(&before.f, &after.f, sizeof(before.f))
  KEEP(region_map);
  KEEP(eye_pan);
  KEEP(eye_weight_map);
  KEEP(eye_points1);
  KEEP(false_eye_count);
  KEEP(false_eye_x);
  KEEP(false_eye_y);
  KEEP(eye_threat_dols);
  KEEP(atari_point_count);
  KEEP(atari_x1);
  KEEP(atari_y1);
  KEEP(atari_x2);
  KEEP(atari_y2);
  KEEP(eye_dol_list);
  KEEP(eye_own_dol_list);
  KEEP(eye_kill_count);
  KEEP(eye_kill_x);
  KEEP(eye_kill_y);
  KEEP(region_eye_cells);
  KEEP(mal_eye_cells);
  KEEP(region_on_edge);
  KEEP(region_weak_dol_value);
  KEEP(region_weak_dol);
  KEEP(lone_stone_flag);
  KEEP(lone_stone_bonus);
  KEEP(fixable_eye_flag);
  KEEP(life_read_path);
  KEEP(found_count);
  KEEP(found_list);
  KEEP(point_list);
  KEEP(eye_cell_count);
  KEEP(eye_dol_list);
  KEEP(force_sum_backup_black);
  KEEP(force_sum_backup_white);
  KEEP(force_map_backup);
  KEEP(respread_count);
  KEEP(respread_x);
  KEEP(respread_y);
  KEEP(force_delta);
#undef KEEP
  keep_search_scratch(before, after);
}

}  // namespace tavik::test
