// Stand-in for the link matrix build. What it does not do yet: rebuild any
// chain's link row; the rows keep what they hold.
#pragma once

#include "board/engine.h"

namespace tavik {

// Rebuilds the connection strength between every pair of chains; the stand-in changes nothing.
void build_dol_links(GoEngine& e);

}  // namespace tavik
