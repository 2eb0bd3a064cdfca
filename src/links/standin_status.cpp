#include "links/standin_status.h"

namespace tavik {

// The chain's effective liberties; the stand-in counts the real ones.
float dol_effective_face(GoEngine& e, int d) {
  const int libs = e.dol_face[d];
  if (libs >= 10) return static_cast<float>(libs);
  return libs < 1 ? 1.0f : static_cast<float>(libs);
}

}  // namespace tavik
