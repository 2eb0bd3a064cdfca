#include "board/standin_lookahead.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/trace.h"

namespace tavik {

// Whether the stone on (x,y) is an enemy ko stone of colour whose only liberty is (lx,ly).
bool hajrh(GoEngine& e, int x, int y, int lx, int ly, int colour) {
  if (x < 1 || x > 19 || y < 1 || y > 19 || e.pan[x][y] == 0) {
    debug_trace("error in hajrh");
    return false;
  }
  const int d = e.dol_pan[x][y];
  if (e.color_of_dol[d] == colour || !is_pe_stone(e, d)) return false;
  int fx = 0;
  int fy = 0;
  get_one_face(e, d, &fx, &fy);
  return fx == lx && fy == ly;
}

}  // namespace tavik
