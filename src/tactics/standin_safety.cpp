#include "tactics/standin_safety.h"

namespace tavik {





}  // namespace tavik
