// Stand-in for the group urgency. What it does not do yet: any urgency figure.
#pragma once

#include "board/engine.h"

namespace tavik {

// Judges how urgent the group is; the stand-in changes nothing.
void eval_mal_urgency(GoEngine& e, int mal);

}  // namespace tavik
