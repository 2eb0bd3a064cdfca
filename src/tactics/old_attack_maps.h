// The two older attack maps of the two-liberty enemy chains, kept beside the
// chase maps: one values the liberties of a two-liberty chain from territory
// and safety, the other tries the atari and measures what it does for the
// links of the own groups around it. Nothing in the engine calls them.
#pragma once

#include "board/engine.h"

namespace tavik {

// Adds to the map, at the liberties of every two-liberty enemy chain of a
// safe-looking group with no counter-threat, a value from the territory
// around the liberty, the safeties around the chain and its worth (x factor x 3).
void old_two_face_attack_map(GoEngine& e, MoveMap map, float factor);
// Adds to the map, at each liberty of a firm two-liberty enemy chain where
// own groups meet, what the atari there and one more own stone next to it
// gain for the links of the own groups (x factor x 200).
void old_tentative_attack_scores(GoEngine& e, MoveMap map, float factor);

}  // namespace tavik
