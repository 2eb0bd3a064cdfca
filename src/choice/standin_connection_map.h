// Stand-in for the connection map. What it does not do yet: any connection
// value or factor.
#pragma once

#include "board/engine.h"

namespace tavik {

// Fills the connection values and factors of every point; the stand-in writes none.
void make_conn_map(GoEngine& e, MoveMap conn, float weight, float connf[20][20]);

}  // namespace tavik
