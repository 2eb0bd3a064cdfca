// The capture-threat pass before the component maps: a stone of the side to
// move is tried on every empty point, and the point is valued by the nearly
// dead own chains it joins to a safe group and by the enemy chains a second
// stone would then capture.
#pragma once

#include "board/engine.h"

namespace tavik {

// Raises capture_value_map and final_map2 at every point by the capture threats a stone there makes.
void capture_threat_prepass(GoEngine& e);
// Raises capture_value_map at (x,y) to the worth of colour's nearly dead chains that the stone there joins.
void note_capture_value(GoEngine& e, int x, int y, int colour);
// With the trial stone on (x,y) in the one-stone slot: raises final_map2 there
// to the worth of the enemy chains a second stone would capture, by weight.
void read_capture_threat(GoEngine& e, int x, int y, int colour, float weight);
// The weight of a threat by the best safety of the own groups near the stone.
float capture_threat_weight(float best);

}  // namespace tavik
