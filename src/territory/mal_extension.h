// Group extension values: how much room each group has to extend (its
// extension points and figure ext_value), the opponent's best replies to them
// (anti_points, anti_value), and a pressure factor for weak groups.
#pragma once

#include "board/engine.h"

namespace tavik {

// Finds, values and sorts the extension points of group mal and returns its
// extension figure 0..1. With flag 1 the points and figure go into the group's
// own record, otherwise into a scratch record. 0 for a group without stones.
float mal_extension_moves(GoEngine& e, int mal, int flag);

// The opponent's best replies among the group's extension points and its
// outer liberties, each with the extension figure left after it.
void mal_face_point_values(GoEngine& e, int mal);

// Scales a value down for a weak group by how much it can lean on loosely
// linked neighbours (no change from a safety of 0.7).
void surrounding_mal_pressure(GoEngine& e, int mal, float* value);

// Whether a stone of the group stands beside (x,y), or diagonally with an empty point between.
bool mal_next_to_point(GoEngine& e, int mal, int x, int y);
// Whether the group reaches (x,y) through its empty area.
bool mal_reaches_point(GoEngine& e, int mal, int x, int y);
// Whether an own stone at (x,y) would leave the group's zone point (x2,y2) a sharp cutting point.
bool extension_leaves_cut(GoEngine& e, int x, int y, int x2, int y2, int mal);
// Adds the group's liberties that fewer than three strong own stones surround to the face list.
void add_mal_outer_liberties(GoEngine& e, int mal);
// The damage a reply at (x,y) does to the extension points values/xs/ys[1..n].
float reply_damage(GoEngine& e, int x, int y, int mal, const float values[], const int xs[], const int ys[], int n);

}  // namespace tavik
