// Neutral stand-in bodies of the chain worth services; see the header.
#include "links/standin_groups.h"


namespace tavik {


// Stand-in: the area of every chain counts in full.
float dol_worth_factor(GoEngine& /*e*/, int /*dol*/) { return 1.0f; }

// Stand-in: no group loses anything with the chain's area.
float dol_area_value(GoEngine& /*e*/, int /*dol*/, float /*values*/[], float /*own*/) { return 0.0f; }




}  // namespace tavik
