#include "choice/standin_capture_threat.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Writes the capture-threat values of the points; the stand-in writes none.
void capture_threat_prepass(GoEngine& e) {}

}  // namespace tavik
