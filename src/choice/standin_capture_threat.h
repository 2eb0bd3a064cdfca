// Stand-in for the capture-threat pre-pass. What it does not do yet: read any
// threat; the capture maps stay as they are.
#pragma once

#include "board/engine.h"

namespace tavik {

// Writes the capture-threat values of the points; the stand-in writes none.
void capture_threat_prepass(GoEngine& e);

}  // namespace tavik
