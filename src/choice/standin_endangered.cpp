#include "choice/standin_endangered.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// The group in most danger after the opponent's last move, or 0; the stand-in finds none.
int find_endangered_mal(GoEngine& e) { e.endangered_mal = 0; return 0; }

}  // namespace tavik
