#include "groups/standin_safety.h"

#include "board/points.h"
#include "board/queries.h"

namespace tavik {






// May lower the examined candidate's recheck factor (stand-in: unchanged).
void weak_dol_liberty_factor(GoEngine& /*e*/, int /*dol*/) {}


}  // namespace tavik
