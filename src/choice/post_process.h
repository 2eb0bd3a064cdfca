// The reshaping of the combined map before the candidates are taken: contact
// moves against a lone enemy stone, the counter-atari veto, the end values
// beside joseki corners, the corner-by-corner merge with the joseki map and
// the removal of values on the opponent's tiger's mouths.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises contact moves against a lone enemy stone by 1.3 (1.15 when its group holds more stones).
void apply_contact_boost(GoEngine& e, MoveMap map);

// Raises by factor every third-to-seventeenth-line contact point beside a lone enemy stone.
void boost_contact_points(GoEngine& e, MoveMap map, float factor);

// Raises the point (x,y) by factor when it touches a lone enemy stone that an own stone flanks.
void boost_contact_point(GoEngine& e, int x, int y, MoveMap map, float factor);

// Whether a move at (x,y) beside a safe two-liberty enemy chain invites a double counter-atari.
bool counter_atari_veto(GoEngine& e, int x, int y);

// Clears the end values on the band between two corners that hold joseki values.
void clear_end_between_jung(GoEngine& e, MoveMap jung, MoveMap end);

// Damps by 0.9 the end values of every corner that holds a joseki value.
void damp_end_near_jung(GoEngine& e, MoveMap jung, MoveMap end);

// Lets the choice map (holding the joseki values) take the combined values corner by corner.
void merge_by_quadrant(GoEngine& e, MoveMap choice, MoveMap combined);

// Clears occupied and illegal points and the values of points that are only the opponent's tiger's mouths.
void hogu_eye_point_damp(GoEngine& e, MoveMap map);

// The value of (x,y) after the tiger's-mouth filter: 0 where the engine may not play or the point is the opponent's eye shape.
int eye_point_filter(GoEngine& e, int x, int y, int value);

}  // namespace tavik
