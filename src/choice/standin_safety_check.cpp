#include "choice/standin_safety_check.h"

#include "board/board.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// The value of the candidate (x,y) after the safety check of a stone of cur_side there, -1 for a ko retake the engine may not play; the stand-in keeps the value otherwise.
int check_move_safety(GoEngine& e, int x, int y, int value) { return is_pe_forbidden(e, x, y) ? -1 : value; }

}  // namespace tavik
