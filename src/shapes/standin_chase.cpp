#include "shapes/standin_chase.h"

namespace tavik {

// Records nothing yet: no extension point of the chain is looked for.
int giaskly(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*dol*/, int /*colour*/, MoveMap /*map*/,
            float /*value*/) {
  return 0;
}

}  // namespace tavik
