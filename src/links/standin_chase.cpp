#include "links/standin_chase.h"

#include "board/points.h"

namespace tavik {


}  // namespace tavik

namespace tavik {

// The support factor of the stone on (x,y); the stand-in answers full support.
float stone_safety_at(GoEngine& /*e*/, int /*x*/, int /*y*/) { return 1.0f; }

}  // namespace tavik
