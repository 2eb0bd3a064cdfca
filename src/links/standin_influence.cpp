// Stand-in body of the chain worth read by the influence code.
#include "links/standin_influence.h"

#include "board/points.h"

namespace tavik {

// The points at stake with the chain. Stand-in: its stones and liberties,
// without the open area around it.
float dol_worth(GoEngine& e, int dol, int /*full*/) {
  if (e.dol_stones[dol] <= 0) return 0.0f;
  return static_cast<float>(e.dol_stones[dol] + e.dol_face[dol]);
}

}  // namespace tavik
