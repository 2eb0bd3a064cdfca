#include "shapes/standin_grades.h"

namespace tavik {

// The liberty-extension moves of the weak chains near (x,y); the stand-in lists none.
int weak_dol_extension_list(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*colour*/, int* /*xs*/, int* /*ys*/,
                            float* /*values*/) {
  return 0;
}

}  // namespace tavik
