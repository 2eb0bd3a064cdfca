// Stand-ins for the capture search entry points; no move is read yet.
#include "tactics/standin_eyes.h"

namespace tavik {



}  // namespace tavik
