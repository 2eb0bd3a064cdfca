// Static liberty-count shortcuts: whether a chain short of liberties is safe
// by its tiger's-mouth liberties and the chains behind them, how much
// unfillable liberties raise its safety, and whether weak enemy chains next
// to it are firmly linked to their friends.
#pragma once

#include "board/engine.h"

namespace tavik {

// Is chain d safe by its liberty count and the friends behind its tiger's mouths?
bool dol_safe_by_faces(GoEngine& e, int d);
// Safety s of chain d raised for liberties the enemy cannot fill.
float protected_face_bonus(GoEngine& e, int d, float s);
// Is the two-liberty chain d safe through its tiger's-mouth liberties?
bool face2_hogu_safe(GoEngine& e, int d);
// Is the three-liberty chain d safe through its tiger's-mouth liberties?
bool face3_hogu_safe(GoEngine& e, int d);
// Are the weak two-liberty enemy chains next to d (other than `excluded`)
// firmly linked to their friends?
bool weak_enemy_neighbours_linked(GoEngine& e, int d, int excluded);

}  // namespace tavik
