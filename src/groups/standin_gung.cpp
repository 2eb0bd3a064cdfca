#include "groups/standin_gung.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Marks the urgent groups and their attack moves; the stand-in marks none.
void mark_urgent_mals(GoEngine& e) {}

}  // namespace tavik
