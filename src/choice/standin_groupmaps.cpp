#include "choice/standin_groupmaps.h"

namespace tavik {

// The multiplier of the contact shape at (x,y); the stand-in gives 1.0.
double contact_shape_factor(GoEngine& /*e*/, int /*x*/, int /*y*/) { return 1.0; }

}  // namespace tavik
