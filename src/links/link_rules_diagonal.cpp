// The diagonal contact of A (0,0) and B (1,1) when the enemy already holds one
// cutting point, C on (1,0): can the enemy still cut at X = (0,1)?
#include "links/link_window.h"

#include <initializer_list>

#include "board/liberty.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// The A-side of a stretch by the liberties of a chain: 6+ by 0.6, 5 by 0.5,
// 4 by 0.35, 3 leaves it, 2 squeezes it toward 0.5.
float by_liberties(float v, int libs) {
  if (libs >= 6) return stretch(v, 0.6f);
  if (libs == 5) return stretch(v, 0.5f);
  if (libs == 4) return stretch(v, 0.35f);
  if (libs == 2) return 0.5f + 0.3f * (v - 0.5f);
  return v;
}

// The cut at X near an edge or a corner ((-2,3) off the board), no strong enemy next to X.
float edge_cut(const LinkCells& c) {
  const int la = c.lib(0, 0), lb = c.lib(1, 1);
  if (c.off(-1, 2)) {
    if (c.off(-2, 0) && c.off(1, 3)) return 1.0f;
    if (c.off(-2, 0) && c.e4(0, 2) < 2) return 1.0f;
    if (c.on(-2, 0) && c.e4(-1, 1) < 2) return 1.0f;
    return 0.75f;
  }
  if (c.o4(0, 1) >= 3) return 1.0f;
  if (c.off(0, 3)) {
    // X on the second line, the edge beyond (0,2).
    if (la >= 3 && lb >= 3) return c.e4(-1, 1) < 2 ? 1.0f : 0.5f;
    if (la == 2) {
      if (lb == 2) return 0.5f;
      if (c.own(-1, 0) && c.e4(-1, 1) == 0 && lb >= 4) return 0.9f;
      if (c.hlib(1, 1) <= 3) return 0.5f;
      return (c.f(-2, 1) + 1.0f) * 0.2f + 0.5f;
    }
    if (c.at(1, 1) >= 1 && c.e4(-1, 1) == 0 && c.o8(-1, 1) >= 2 && c.f(-1, 1) > 0.8) {
      if (la >= 4) return 1.0f;
      return c.hlib(0, 0) >= 5 ? 1.0f : 0.5f;
    }
    return 0.5f;
  }
  // (-2,0) off: A on the second line; the same rows with the roles of A and B exchanged.
  if (lb >= 3 && la >= 3) return c.e4(0, 2) < 2 ? 1.0f : 0.5f;
  if (lb == 2) {
    if (la == 2) return 0.5f;
    if (c.own(1, 2) && c.e4(0, 2) == 0 && la >= 4) return 0.9f;
    if (c.hlib(0, 0) <= 3) return 0.5f;
    return (c.f(0, 3) + 1.0f) * 0.2f + 0.5f;
  }
  if (c.at(0, 0) >= 1 && c.e4(0, 2) == 0 && c.o8(0, 2) >= 2 && c.f(0, 2) > 0.8) {
    if (lb >= 4) return 1.0f;
    return c.hlib(1, 1) >= 5 ? 1.0f : 0.5f;
  }
  return 0.5f;
}

// The graded value of an open cut at X, from the force beyond it and the
// liberties of A, B and the cutting stone.
float graded_open_cut(const LinkCells& c) {
  float v = (c.f(-1, 2) + 1.0f) * (c.f(-1, 2) + 1.0f) * 0.075f + 0.5f;
  v = by_liberties(v, c.lib(0, 0));
  v = by_liberties(v, c.lib(1, 1));
  if (c.off(1, 4) && c.on(1, 3)) {
    const int d = c.o8(-1, 2) - c.e8(-1, 2);
    if (d >= 3) v = stretch(v, 0.7f);
    else if (d == 2) v = stretch(v, 0.4f);
    v = c.hlib(1, 1) < 4 ? pull(v, 0.3f) : stretch(v, 0.3f);
  }
  // In a corner both first lines apply, one after the other.
  if (c.off(-3, 0) && c.on(-2, 0)) {
    const int d = c.o8(0, 2) - c.e8(0, 2);
    if (d >= 3) v = stretch(v, 0.7f);
    else if (d == 2) v = stretch(v, 0.4f);
    v = c.hlib(0, 0) < 4 ? pull(v, 0.3f) : stretch(v, 0.3f);
  }
  const int hc = c.hlib(1, 0);
  if (hc >= 5) return pull(v, 0.45f);
  if (hc == 4) return pull(v, 0.3f);
  if (hc != 2) return v;
  // C short of liberties: whether it can run out along the edge beside A or beyond B.
  // An own stone on (2,0) with C at 2 liberties and A firm: C is caught.
  if (c.own(2, 0) && c.lib(1, 0) == 2 && c.hlib(0, 0) >= 3) return 1.0f;
  // Enemy support behind A ((0,-1) or (0,-2)): C runs out.
  if (c.enemy(0, -1) || c.enemy(0, -2)) return 0.5f;
  // An own chain of 3 or more liberties on (3,0), (3,-1) not enemy: C's way out is short.
  if (c.own(3, 0) && c.lib(3, 0) >= 3 && !c.enemy(3, -1)) return stretch(v, 0.7f);
  return v;
}

// The cut at X with fewer than three strong own stones around it, no strong enemy next to it.
float open_cut(const LinkCells& c) {
  if (c.lib(0, 0) < 3 && c.lib(1, 1) < 3) return 0.5f;
  // An enemy stone on (-1,2) that backs a cutting stone on X, by its liberties.
  if (c.enemy(-1, 2)) {
    const int ly = c.lib(-1, 2);
    if (ly == 1) return 1.0f;
    if (ly == 2) return 0.85f;
    if (ly == 3) return 0.75f;
    return 0.6f;
  }
  // An own stone on (0,2): by the liberties an enemy stone cutting at X would have.
  if (c.own(0, 2)) {
    const int cut_libs = make_face1(c.engine(), -c.own_colour(), c.bx(0, 1), c.by(0, 1));
    if (cut_libs <= 1) return 1.0f;
    if (cut_libs == 2) return 0.8f;
    return 0.7f;
  }
  // Strength grades of the two sides of the cut: around X, and beyond it on (-1,2) and (0,2).
  const bool near_firm = c.o8(0, 1) > c.e8(0, 1) + 1;
  const bool far_firm = c.o8(-1, 2) > c.e8(-1, 2) && c.o8(0, 2) > c.e8(0, 2);
  if (near_firm && far_firm) return 0.9f;
  if (near_firm != far_firm) return 0.82f;
  return graded_open_cut(c);
}

// The cut at X with a strong enemy stone next to X; the guard is the enemy on (0,2), else (-1,1).
float guarded_cut(const LinkCells& c) {
  if (c.enemy(0, 2) && c.enemy(-1, 1)) return 0.5f;
  const bool top = c.enemy(0, 2);
  if (!top && !c.enemy(-1, 1)) return open_cut(c);
  const int ga = top ? 0 : -1, gb = top ? 2 : 1;
  const int lg = c.lib(ga, gb), la = c.lib(0, 0), lb = c.lib(1, 1);
  const bool x_walled = c.o4(0, 1) >= 3;
  if (lg >= 3) {
    if (c.hlib(ga, gb) >= 4 || (lg == 3 && !x_walled)) return 0.5f;
    float v = !x_walled ? 0.56f : (la > 2 && lb > 2 ? 0.61f : 0.5f);
    for (int l : {la, lb}) {
      if (l == 4) v += 0.025f;
      else if (l >= 5) v += 0.04f;
    }
    return v;
  }
  if (lg == 2) {
    if (x_walled) return 1.0f;
    float v;
    const int gd = c.dol(ga, gb);
    GoEngine& e = c.engine();
    if (la > 2 && lb > 2) {
      if (c.at(ga, gb) == 0) {
        v = 0.68f;
      } else {
        int fx = 0, fy = 0;
        get_one_face(e, e.dol_dansu[gd][1], &fx, &fy);
        v = is_hogu_edge(e, -c.own_colour(), fx, fy) ? 0.5f : 0.6f;
      }
      for (int l : {lb, la}) {
        if (l == 4) v += 0.05f;
        else if (l >= 5) v += 0.08f;
      }
    } else {
      v = c.at(ga, gb) >= 1 ? 0.5f : 0.6f;
    }
    if (top) {
      if (c.enemy(-2, 2)) v -= 0.07f;
      if (c.enemy(-2, 1)) v -= 0.07f;
    } else {
      if (c.enemy(0, 3)) v -= 0.07f;
      if (c.enemy(-1, 3)) v -= 0.07f;
    }
    return v < 0.5f ? 0.5f : v;
  }
  return 1.0f;  // the guard is in atari
}

// One tree: A on (0,0), B on (1,1), the cutting stone C on (1,0), X = (0,1) empty.
void diagonal_cut_tree(const LinkCells& c) {
  if (c.dol(0, 0) != c.centre_dol() || !c.own(1, 1) || c.dol(1, 1) == c.centre_dol()) return;
  if (!c.enemy(1, 0) || !c.empty(0, 1)) return;
  const bool ko_cutter = c.lib(1, 0) == 1 && c.ko(1, 0);
  float v;
  if (c.lib(0, 0) == 1) {
    v = 0.0f;
  } else if (c.lib(1, 1) == 1) {
    v = 0.5f;
  } else if (c.lib(1, 0) == 1 && !ko_cutter) {
    v = 1.0f;
  } else if (c.e4(0, 1) == 0) {
    if (c.enemy(0, 2) || c.enemy(-1, 1)) {
      v = 1.0f;  // the stone there is in atari
    } else if (c.off(-2, 3)) {
      v = edge_cut(c);
    } else if (c.o4(0, 1) >= 3) {
      if ((c.lib(0, 0) == 2 && c.empty(-1, 1) && c.e4(-1, 1) == 2 && c.own(-1, 0)) ||
          (c.lib(1, 1) == 2 && c.empty(0, 2) && c.e4(0, 2) == 2 && c.own(1, 2))) {
        v = 0.5f;
      } else if ((c.own(0, 2) && c.st(0, 2) == 1 && c.lib(0, 2) == 1) ||
                 (!c.own(0, 2) && c.own(-1, 1) && c.st(-1, 1) == 1 && c.lib(-1, 1) == 1)) {
        v = 0.75f;
      } else {
        v = 1.0f;
      }
    } else {
      v = open_cut(c);
    }
  } else {
    v = guarded_cut(c);
  }
  if (v > 1.0f) v = 1.0f;
  if (v > 0.97f) v = 0.97f;
  if (ko_cutter && v < 0.75f) v = 0.75f;
  c.raise(1, 1, v);
}

}  // namespace

void diagonal_cut_link_rules(GoEngine& e, int dol, const LinkWindow& w, float row[]) {
  const LinkCells c(e, dol, w, row);
  diagonal_cut_tree(c);
  // The mirror image, C on (0,1) and X = (1,0): the same tree read across the diagonal.
  diagonal_cut_tree(c.through(0, 1, 0, 1, 0, 0));
}

}  // namespace tavik
