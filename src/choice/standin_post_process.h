// Stand-in for the post-processing of the combined map. What it does not do
// yet: the contact boost, the end clearing and damping beside joseki points,
// the counter-atari veto, the blends of the quadrant merge near joseki points
// and the tiger's-mouth filter. The merge takes the combined values in every
// quadrant without a joseki value of 77 or more and in the centre lines, and
// the eye-point damping clears occupied and illegal points.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises contact moves against a lone enemy stone; the stand-in changes nothing.
void apply_contact_boost(GoEngine& e, MoveMap combined);

// Clears end values between joseki points; the stand-in changes nothing.
void clear_end_between_jung(GoEngine& e, MoveMap jung, MoveMap end);

// Whether an atari on (x,y) invites a double counter-atari; the stand-in answers no.
bool counter_atari_veto(GoEngine& e, int x, int y);

// Lets the choice map (holding the joseki values) take the combined values quadrant by quadrant.
void merge_by_quadrant(GoEngine& e, MoveMap choice, MoveMap combined);

// Clears the map on occupied points and where the engine's stone would be illegal.
void hogu_eye_point_damp(GoEngine& e, MoveMap map);

// Damps end values near joseki points; the stand-in changes nothing.
void damp_end_near_jung(GoEngine& e, MoveMap jung, MoveMap end);

}  // namespace tavik
