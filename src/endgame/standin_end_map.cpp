#include "endgame/standin_end_map.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Fills the end component and sets the end limit of the combiner; the stand-in leaves the map and sets the limit to 0.
void fill_end_map(GoEngine& e, MoveMap end) {
  e.combine_mode = 0;
}

}  // namespace tavik
