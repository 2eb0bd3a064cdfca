// Stand-in bodies of the candidate utilities called by the jip and se maps.
#include "choice/standin_territory.h"

namespace tavik {



}  // namespace tavik
