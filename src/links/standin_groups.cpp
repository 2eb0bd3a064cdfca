// Neutral stand-in bodies of the chain worth services; see the header.
#include "links/standin_groups.h"


namespace tavik {





}  // namespace tavik
