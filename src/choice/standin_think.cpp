#include "choice/standin_think.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {




}  // namespace tavik
