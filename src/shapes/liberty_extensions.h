// The liberty-gaining extensions of a weak chain, as the candidate lists and
// the cut follow-up record them with their own factors.
#pragma once

#include "board/engine.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "links/cut_tests.h"
#include "shapes/point_copy.h"
#include "shapes/recorders.h"
#include "tactics/hogu.h"

namespace tavik {

// What one liberty of the chain gains as an extension of colour c.
struct ExtensionShape {
  int n;   // the chain's liberties now
  int nf;  // its liberties after the extension
  int ns;  // safe own stones around the point
  int ne;  // safe enemy stones around the point
  int et;  // empty triangles the extension makes
  bool ok;  // no empty triangle, or one that closes the point with enemy stones
};

// Whether both coordinates lie in 2..18.
inline bool inner_point(int x, int y) { return x >= 2 && x <= 18 && y >= 2 && y <= 18; }

// Records w x factor(shape) at every liberty of chain d that skip leaves and
// that is no tiger's mouth of three safe own stones; where factor gives 0 and
// the liberty is a tiger's-mouth point, its inner empty neighbours with one
// safe enemy stone around take w x hogu_factor. Returns how many were recorded.
template <class Skip, class Factor>
int record_liberty_extensions(GoEngine& e, int d, int c, float w, MoveMap map, float hogu_factor, Skip&& skip,
                              Factor&& factor) {
  find_dol_free_side_point(e, d, e.dol_face[d]);
  int lx[kPointListCap];
  int ly[kPointListCap];
  const int nlib = copy_point_list(e, lx, ly);
  int count = 0;
  for (int k = 1; k <= nlib; ++k) {
    const int px = lx[k];
    const int py = ly[k];
    if (skip(px, py)) continue;
    ExtensionShape s{};
    s.nf = make_face1(e, c, px, py);
    s.et = count_empty_triangles(e, px, py, c);
    s.ns = count_safe_cross(e, px, py, c);
    s.ne = count_safe_cross(e, px, py, -c);
    s.ok = s.et == 0 || (s.ne >= 1 && s.ns + s.ne == 4);
    s.n = e.dol_face[d];
    if (s.ns >= 3 && s.ne == 0 && is_hogu_edge(e, c, px, py)) continue;
    const float f = factor(s);
    if (f > 0.0f) {
      record_move_value(e, w, px, py, map, f);
      ++count;
    } else if (is_hogu_point(e, c, px, py)) {
      const int nx[4] = {px - 1, px + 1, px, px};
      const int ny[4] = {py, py, py - 1, py + 1};
      for (int j = 0; j < 4; ++j) {
        if (!inner_point(nx[j], ny[j]) || e.pan[nx[j]][ny[j]] != 0) continue;
        if (count_safe_cross(e, nx[j], ny[j], -c) != 1) continue;
        record_move_value(e, w, nx[j], ny[j], map, hogu_factor);
        ++count;
      }
    }
  }
  return count;
}

}  // namespace tavik
