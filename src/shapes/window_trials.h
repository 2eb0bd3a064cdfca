// Short exchanges of trial stones read in a shape window: can the cutter
// capture after an exchange, and how well does the answering stone live.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// Whether colour c, after playing cell (r1,c1) and being answered at (r2,c2),
// captures what stands on (r3,c3); false when the answer is illegal.
bool answer_capture_test(GoEngine& e, const ShapeWindow& w, int r1, int c1, int r2, int c2, int r3, int c3,
                         int c);
// After c plays (r1,c1) and the opponent answers at (r2,c2): 1.0 when the
// answer captures, else how well the answering stone lives (0..1) once c's
// stone is captured and c plays (r3,c3).
float trial_pair_escape_value(GoEngine& e, const ShapeWindow& w, int r1, int c1, int r2, int c2, int r3,
                              int c3, int c);
// Whether c, after playing p1 and being answered at p2, captures the chain on
// p3 (read only for a weak chain on p3).
bool cut_capture_test(GoEngine& e, int x1, int y1, int x2, int y2, int x3, int y3, int c);
// The same with window cells, the chain being the one on (r3,c3) before the exchange.
bool cut_capture_test_window(GoEngine& e, const ShapeWindow& w, int r1, int c1, int r2, int c2, int r3, int c3,
                             int c);

}  // namespace tavik
