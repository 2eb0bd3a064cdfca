// Cutting point values: points where a stone of a colour cuts enemy stones
// apart, and what such a cut is worth in a move map.
#pragma once

#include "board/engine.h"

namespace tavik {

// Values, for every empty point legal for colour a between enemy stones (in
// line, or across a diagonal own stone), the cut there into the map.
void shape_point_scan(GoEngine& e, int a, MoveMap map, float factor);
// Plays the cut of colour a at (x,y), checks that the cutting stone lives and
// that the enemy, saving its weakest chain there, still loses another; adds
// the value to the map (spread to the neighbours when the cutter is the
// opponent) and returns it, or 0.
int shape_point_value(GoEngine& e, int x, int y, int a, MoveMap map, float factor);

// The pressure of a cut on one enemy chain next to it, by its liberties and worth.
int cut_pressure_term(int libs, float worth);
// Writes the value v of a working cut of colour a at (x,y) against chain t
// into the map and returns what it added at (x,y).
int cut_point_map_value(GoEngine& e, int x, int y, int a, int t, float v, MoveMap map, float factor);

}  // namespace tavik
