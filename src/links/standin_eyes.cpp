// Stand-ins for the atari status and the life value of a chain.
#include "links/standin_eyes.h"

#include "links/liberty_safety.h"

namespace tavik {



}  // namespace tavik

namespace tavik {


}  // namespace tavik
