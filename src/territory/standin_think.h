// Stand-ins for the territory, framework and group-extension services that the
// think calls while they are being built. What they do not do yet: any
// territory, framework, gote or extension value, nor carry group data over;
// the maps stay zero. set_compress_limit is complete, and the jip map hands its
// (empty) working map to the no-move pre-flag as the real one does.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills the framework (se) component; the stand-in writes none.
void make_se_map(GoEngine& e, MoveMap se);

// Fills the territory (jip) and territory-gain (rec) components and sets the no-move pre-flag; the stand-in writes no value.
void make_jip_map(GoEngine& e, MoveMap jip, MoveMap rec);

// Refills the rec component by trial stones; the stand-in adds none.
void fill_rec_map(GoEngine& e, MoveMap rec, float weight);

// Sets compress_limit to the fourth largest core value of the framework and escape maps over the empty points.
void set_compress_limit(GoEngine& e, MoveMap se, MoveMap esc, MoveMap esc2);

// Scales a safety-change value by the weakest groups around (x,y); the stand-in keeps it.
float near_mal_safety_scale(GoEngine& e, int x, int y, float v);

// Keeps the extension moves of the group and answers the best value; the stand-in finds none.
float mal_extension_moves(GoEngine& e, int mal, int flag);

// Values the liberty points of the group by trial moves; the stand-in values none.
void mal_face_point_values(GoEngine& e, int mal);

// Carries the worth, attack flag and capture figure of the last think's groups to the new groups; the stand-in carries nothing.
void carry_mal_data(GoEngine& e, int old_stones[], int old_mal_of[], int carried_from[]);

// Weighs every group against the last move and gives every chain its best neighbour group; the stand-in changes nothing.
void chain_best_neighbour_mal(GoEngine& e);

// Marks the lone side stones; the stand-in marks none.
void flag_lone_side_stones(GoEngine& e);

}  // namespace tavik
