#include "links/standin_chase.h"

#include "board/points.h"

namespace tavik {

// What capturing the chain is worth; the stand-in answers its second worth figure.
float dol_capture_value(GoEngine& e, int dol) { return valid_dol(dol) ? e.dol_value2[dol] : 0.0f; }

}  // namespace tavik

namespace tavik {

// The support factor of the stone on (x,y); the stand-in answers full support.
float stone_safety_at(GoEngine& /*e*/, int /*x*/, int /*y*/) { return 1.0f; }

}  // namespace tavik
