#include "choice/standin_safety.h"

#include "board/points.h"

namespace tavik {


}  // namespace tavik
