#include "groups/standin_urgency.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Judges how urgent the group is; the stand-in changes nothing.
void eval_mal_urgency(GoEngine& e, int mal) {}

}  // namespace tavik
