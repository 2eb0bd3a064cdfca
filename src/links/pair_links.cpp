#include "links/pair_links.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "board/points.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// Board reads that treat every point outside the table as an empty border point.
// Whether (x,y) is a cell of the padded board table.
bool in_table(int x, int y) { return x >= 0 && x <= 20 && y >= 0 && y <= 20; }
// The colour on the cell, 0 outside the table.
int colour_at(const GoEngine& e, int x, int y) { return in_table(x, y) ? e.pan[x][y] : 0; }
// The chain on the cell, 0 outside the table.
int dol_at(const GoEngine& e, int x, int y) { return in_table(x, y) ? e.dol_pan[x][y] : 0; }

// A stone of a chain, a jump direction f from it and the unit across f; points
// are named by (along, across) offsets, the across offset carrying the side.
struct Frame {
  int x, y;    // origin
  int fx, fy;  // one step along f
  int ax, ay;  // one step across f, toward the higher coordinate
  int px(int along, int across) const { return x + along * fx + across * ax; }
  int py(int along, int across) const { return y + along * fy + across * ay; }
};

// The frame of direction d (visited +x, -x, +y, -y) at the point (x,y).
Frame frame_at(int x, int y, int d) {
  const int fx = kSlotX[d], fy = kSlotY[d];
  return Frame{x, y, fx, fy, fx != 0 ? 0 : 1, fx != 0 ? 1 : 0};
}

// Reads of the frame's points for the chains' colour c.
struct FrameView {
  const GoEngine& e;
  const Frame& f;
  int c;
  int colour(int al, int ac) const { return colour_at(e, f.px(al, ac), f.py(al, ac)); }
  int dol(int al, int ac) const { return dol_at(e, f.px(al, ac), f.py(al, ac)); }
  int libs(int al, int ac) const { return e.dol_face[dol(al, ac)]; }
  bool own(int al, int ac) const { return colour(al, ac) == c; }
  bool enemy(int al, int ac) const { return colour(al, ac) == -c; }
  bool empty(int al, int ac) const { return colour(al, ac) == 0; }
  int strong(const int (&plane_b)[21][21], const int (&plane_w)[21][21], int colour_wanted, int al,
             int ac) const {
    const int x = f.px(al, ac), y = f.py(al, ac);
    if (!in_table(x, y)) return 0;
    return colour_wanted == 1 ? plane_b[x][y] : plane_w[x][y];
  }
  int own4(int al, int ac) const { return strong(e.strong4_black, e.strong4_white, c, al, ac); }
  int enemy4(int al, int ac) const { return strong(e.strong4_black, e.strong4_white, -c, al, ac); }
  int both4(int al, int ac) const {
    const int x = f.px(al, ac), y = f.py(al, ac);
    return in_table(x, y) ? e.strong4_both[x][y] : 0;
  }
};

// Whether a stone of a, a direction f with room along it and a side s (+1
// first) form a wall of a facing b: (1,0) empty, b on (2,0), (1,s) empty and
// a on (0,s), with test(view, s) holding for that shape.
template <typename Test>
bool any_wall_shape(GoEngine& e, int a, int b, Test test) {
  const DolRecord* r = e.dol_ptr(a);
  for (int i = 1; i <= e.dol_stones[a]; ++i)
    for (int d = 0; d < 4; ++d) {
      // A step in direction d stays on the board, so the point two steps
      // away lies within the table: (1,0) empty and b on (2,0) read straight
      // from the board first.
      const int x = r->stone_x[i], y = r->stone_y[i], fx = kSlotX[d], fy = kSlotY[d];
      if (!on_board(x + fx, y + fy)) continue;
      if (e.pan[x + fx][y + fy] != 0 || e.dol_pan[x + 2 * fx][y + 2 * fy] != b) continue;
      const Frame f = frame_at(x, y, d);
      const FrameView v{e, f, e.color_of_dol[a]};
      for (int s = 1; s >= -1; s -= 2)
        if (v.empty(1, s) && v.dol(0, s) == a && test(v, s))
          return true;
    }
  return false;
}

// The one-space jump from a stone of a with a wall stone beside it (frame f,
// wall side s) to b: whether the enemy can cut it.
bool jump_holds(const GoEngine& e, const FrameView& v, int a, int b, int s) {
  const int la = e.dol_face[a], lb = e.dol_face[b];
  // P = (2, s), Q = (1, -s), U = (1, 2s), R = (3, s), S = (2, 2s).
  if (v.enemy(2, s)) {
    if (v.libs(2, s) < 2) return true;
    if (!(v.libs(2, s) == 2 && lb >= 3)) return false;
    if (v.own(1, -s)) return false;
    if (v.enemy(1, -s)) {
      if (v.libs(1, -s) == 1) return true;
      if (v.libs(1, -s) != 2) return false;
    }
    if (la < 3) return false;
    if (!v.enemy(1, 2 * s)) return true;
    return la >= 4;
  }
  if (v.own(2, s)) return false;
  if (v.enemy(1, -s)) {
    if (v.libs(1, -s) < 3) return true;
    if (v.own(3, s) && (!v.enemy(2, 2 * s) || v.libs(2, 2 * s) < 3)) return true;
    if (v.own(2, 2 * s) && v.libs(2, 2 * s) >= 2 && (!v.enemy(3, s) || v.libs(3, s) < 3))
      return true;
    return false;
  }
  if (v.own(1, -s)) return false;
  return lb >= 3;
}

constexpr int kConnected = 100;

// The side score of a one-space jump for side s, in offsets from the gap (A's
// stone at (-1,0), B's at (1,0)); kConnected when the side connects at once.
int shape_side_score(GoEngine& e, const FrameView& v, int a, int b, int s, int across_gap) {
  const int la = e.dol_face[a], lb = e.dol_face[b];
  const int c = v.c;
  // S = (0,s), T = (0,-s), K_B = (1,s), K_A = (-1,s), W_B = (2,s), W_A = (-2,s),
  // X_B = (2,0), X_A = (-2,0).
  const bool t_weak = !v.enemy(0, -s) || v.libs(0, -s) < 3;
  const bool s_holds = v.own(0, s) && v.libs(0, s) >= 2 && t_weak;

  if ((v.enemy(1, s) && v.libs(1, s) >= 3) || (v.enemy(-1, s) && v.libs(-1, s) >= 3))
    return s_holds ? kConnected : -1;
  if ((v.enemy(1, s) && v.libs(1, s) == 2 && v.enemy4(2, s) >= 3 && v.own4(2, s) == 0) ||
      (v.enemy(-1, s) && v.libs(-1, s) == 2 && v.enemy4(-2, s) >= 3 && v.own4(-2, s) == 0))
    return s_holds ? kConnected : 0;
  if (v.enemy4(0, s) >= 2 && v.own4(0, s) == 0) return 0;

  const int line = across_gap + s;  // the coordinate of S across the jump
  if (line == 1 || line == 19) {
    if (v.own(0, s)) return 2;
    if (v.enemy(0, s)) return v.libs(0, s) < 3 ? 1 : 0;
    auto flag = [&](int k, int libs_self) {
      return (v.enemy(2 * k, s) && v.libs(2 * k, s) >= 3) ||
             (v.enemy(k, s) && v.libs(k, s) == 2) || v.enemy4(2 * k, s) >= 2 ||
             (libs_self < 4 && v.own4(2 * k, 0) <= 2);
    };
    return 2 - flag(-1, la) - flag(1, lb);
  }
  if (line == 2 || line == 18) {
    if (v.enemy(0, s)) return v.libs(0, s) < 3 ? 1 : 0;
    int h = 0;
    auto flag = [&](int k, int libs_self) {
      if (v.enemy(k, s)) return (v.libs(k, s) >= 2 && v.own(0, s)) ? 1 : 0;
      int f = ((v.enemy(2 * k, s) && v.libs(2 * k, s) >= 3) || v.enemy4(2 * k, s) >= 2) ? 1 : 0;
      if (f == 0 && v.both4(k, s) == 1) {
        if (libs_self == 4)
          ++h;
        else if (libs_self < 4)
          f = 1;
      }
      return f;
    };
    const int fa = flag(-1, la);
    const int fb = flag(1, lb);
    int sigma = 2 - (h == 2 ? 1 : 0) - fa - fb + (v.own(0, s) ? 1 : 0);
    return sigma > 2 ? 2 : sigma;
  }

  if (v.enemy(0, -s) && v.libs(0, -s) >= 3 &&
      ((v.enemy(1, s) && v.libs(1, s) >= 2) || (v.enemy(-1, s) && v.libs(-1, s) >= 2)))
    return -1;
  if (v.own(0, s)) {
    if (is_safe_point(e, c, v.f.px(1, s), v.f.py(1, s)) ||
        is_safe_point(e, c, v.f.px(-1, s), v.f.py(-1, s)) || t_weak)
      return kConnected;
    return 1;
  }
  if (v.empty(0, s)) {
    auto held = [&](int k) {
      return (v.enemy(k, s) && v.libs(k, s) == 1) || (v.enemy4(k, s) == 0 && v.own4(k, s) >= 2);
    };
    return (held(1) ? 1 : 0) + (held(-1) ? 1 : 0);
  }
  if (v.libs(0, s) == 1) return t_weak ? kConnected : 0;
  return -1;
}

// Sums the six connection terms, capped at 1.0. The five shape terms only
// read the board and give 1.0 or 0.0 each: once one holds, the rest cannot
// change the capped sum and are not read. The tiger's-mouth term lists
// liberties into the shared point list, so it is always read, last.
float pair_link_bundle(GoEngine& e, int a, int b, bool guarded_diagonal, bool edge_mouth) {
  if (a == b) return 1.0f;
  if (e.color_of_dol[a] != e.color_of_dol[b]) return 0.0f;
  // The bamboo joint and the jump from a read the same wall shapes of a: one
  // pass over a's stones looks for either.
  float sum = e.dol_face[a] >= 2 && e.dol_face[b] >= 2 &&
                      any_wall_shape(e, a, b, [&](const FrameView& v, int s) {
                        return v.dol(2, s) == b || jump_holds(e, v, a, b, s);
                      })
                  ? 1.0f
                  : 0.0f;
  if (sum < 1.0f) sum += guarded_diagonal ? diagonal_link(e, a, b) : diagonal_link_nb(e, a, b);
  if (sum < 1.0f) sum += dol_pair_shape_link(e, a, b);
  if (sum < 1.0f) sum += jump_link(e, b, a);
  sum += edge_mouth ? hogu_connected_edge(e, a, b) : hogu_connected(e, a, b);
  return sum > 1.0f ? 1.0f : sum;
}

// The diagonal contact test, with or without the range guards on x.
float diagonal_with(GoEngine& e, int a, int b, bool guarded) {
  if (e.color_of_dol[a] != e.color_of_dol[b] || e.dol_face[a] < 2 || e.dol_face[b] < 2)
    return 0.0f;
  const DolRecord* r = e.dol_ptr(a);
  for (int i = 1; i <= e.dol_stones[a]; ++i) {
    // A stone stands on the board: every point read lies within the table.
    const int x = r->stone_x[i], y = r->stone_y[i];
    for (int dx = 1; dx >= -1; dx -= 2) {
      if (guarded && x + dx > 19) continue;
      if (guarded && x + dx < 1) continue;
      if (e.pan[x + dx][y] != 0) continue;
      if (e.dol_pan[x + dx][y + 1] == b && e.pan[x][y + 1] == 0) return 1.0f;
      if (e.dol_pan[x + dx][y - 1] == b && e.pan[x][y - 1] == 0) return 1.0f;
    }
  }
  return 0.0f;
}

}  // namespace

// Whether chains a and b are connected by any of the local shapes (1.0 or 0.0).
float dol_pair_link(GoEngine& e, int a, int b) { return pair_link_bundle(e, a, b, true, false); }

// As dol_pair_link, with the diagonal test that needs no range guards.
float dol_pair_link_sum(GoEngine& e, int a, int b) {
  return pair_link_bundle(e, a, b, false, false);
}

// As dol_pair_link_sum, with the tiger's mouth that may lean on the edge.
float dol_pair_link_edge(GoEngine& e, int a, int b) {
  return pair_link_bundle(e, a, b, false, true);
}

// A bamboo joint between a stone of a and a stone of b.
float bamboo_link(GoEngine& e, int a, int b) {
  if (e.dol_face[a] < 2 || e.dol_face[b] < 2 || e.dol_stones[a] < 1) return 0.0f;
  return any_wall_shape(e, a, b, [&](const FrameView& v, int s) { return v.dol(2, s) == b; })
             ? 1.0f
             : 0.0f;
}

// A diagonal contact of a and b with both shared neighbours empty.
float diagonal_link(GoEngine& e, int a, int b) { return diagonal_with(e, a, b, true); }

// As diagonal_link without the board-range guards (the border is empty).
float diagonal_link_nb(GoEngine& e, int a, int b) { return diagonal_with(e, a, b, false); }

// A one-space jump from a two-stone wall of a to b that the enemy cannot cut.
float jump_link(GoEngine& e, int a, int b) {
  if (e.dol_face[a] < 2 || e.dol_face[b] < 2) return 0.0f;
  return any_wall_shape(e, a, b, [&](const FrameView& v, int s) { return jump_holds(e, v, a, b, s); })
             ? 1.0f
             : 0.0f;
}

namespace {

// The one-space gap (x,y) + step d from the stone (x,y) of a, of colour c, to
// a stone of b two steps away, judged by the points around the gap: 1 when it
// connects, 0 when it is cut, -1 when the next gap decides.
int shape_gap_link(GoEngine& e, int a, int b, int c, int x, int y, int d) {
  const int gx = x + kSlotX[d], gy = y + kSlotY[d];
  const Frame f = frame_at(gx, gy, d);
  const FrameView v{e, f, c};
  const int across = kSlotX[d] != 0 ? y : x;
  if (across == 1 || across == 19) {
    // A jump along the first line: the second-line point beside the gap decides.
    const int in = across == 1 ? 1 : -1;
    if (!v.enemy(0, in) || v.libs(0, in) < 3) return 1;
    return -1;
  }
  if ((v.own(0, 1) && v.libs(0, 1) == 1) || (v.own(0, -1) && v.libs(0, -1) == 1)) return 0;
  for (int s = -1; s <= 1; s += 2) {
    const int sigma = shape_side_score(e, v, a, b, s, across);
    if (sigma == kConnected) return 1;
    // The point opposite the side decides whether its score is enough.
    if (v.enemy(0, -s) && v.libs(0, -s) >= 3) continue;
    if (!v.enemy(0, -s) || v.libs(0, -s) == 2) {
      if (sigma >= 1) return 1;
    } else if (!v.enemy(0, s) || v.libs(0, s) < 3) {
      return 1;
    }
  }
  return -1;
}

// Whether chains a and b may hold a one-space gap between them at all.
bool shape_link_possible(const GoEngine& e, int a, int b) {
  return e.dol_face[a] >= 3 && e.dol_face[b] >= 3 && e.color_of_dol[a] == e.color_of_dol[b] &&
         e.dol_stones[a] >= 1;
}

}  // namespace

float dol_pair_shape_link(GoEngine& e, int a, int b) {
  if (!shape_link_possible(e, a, b)) return 0.0f;
  const int c = e.color_of_dol[a];
  const DolRecord* r = e.dol_ptr(a);
  for (int i = 1; i <= e.dol_stones[a]; ++i)
    for (int d = 0; d < 4; ++d) {
      const int x = r->stone_x[i], y = r->stone_y[i];
      const int gx = x + kSlotX[d], gy = y + kSlotY[d];
      const int along = kSlotX[d] != 0 ? gx : gy;
      if (along < 3 || along > 17) continue;
      // The gap and the point past it lie within the table (as in mark_pair_links).
      if (e.pan[gx][gy] != 0 || e.dol_pan[x + 2 * kSlotX[d]][y + 2 * kSlotY[d]] != b) continue;
      const int v = shape_gap_link(e, a, b, c, x, y, d);
      if (v >= 0) return static_cast<float>(v);
    }
  return 0.0f;
}

void mark_pair_links(const GoEngine& e, int a, int last, PairShapeMarks& m) {
  m.gaps = 0;
  if (e.dol_stones[a] < 1) return;
  const DolRecord* r = e.dol_ptr(a);
  const int c = e.color_of_dol[a];
  // The walls count only when a has two liberties or more, to another chain
  // of its colour with two or more.
  const bool walls = e.dol_face[a] >= 2;
  auto counts = [&](int b) { return b != a && e.color_of_dol[b] == c && e.dol_face[b] >= 2; };
  for (int i = 1; i <= e.dol_stones[a]; ++i) {
    const int x = r->stone_x[i], y = r->stone_y[i];
    // The diagonal contacts of diagonal_link: the point beside the stone on
    // the board and empty, the chain diagonal to the stone past it.
    for (int dx = 1; dx >= -1; dx -= 2) {
      if (x + dx > 19 || x + dx < 1 || e.pan[x + dx][y] != 0) continue;
      const int up = e.dol_pan[x + dx][y + 1], down = e.dol_pan[x + dx][y - 1];
      if (up >= 1 && up <= last && e.pan[x][y + 1] == 0) m.marks[up] |= kDiagonalContact;
      if (down >= 1 && down <= last && e.pan[x][y - 1] == 0) m.marks[down] |= kDiagonalContact;
    }
    for (int d = 0; d < 4; ++d) {
      // The walls and the gaps all ask for (1,0) on the board and empty;
      // (2,0) then lies within the table.
      const int gx = x + kSlotX[d], gy = y + kSlotY[d];
      if (!on_board(gx, gy) || e.pan[gx][gy] != 0) continue;
      const int qx = x + 2 * kSlotX[d], qy = y + 2 * kSlotY[d];
      const int b = e.dol_pan[qx][qy];
      if (walls && b > 0 && b < kDolCap && counts(b)) {
        // The walls of a facing b from this stone.
        const Frame f = frame_at(x, y, d);
        const FrameView v{e, f, c};
        for (int s = 1; s >= -1; s -= 2) {
          if (!v.empty(1, s) || v.dol(0, s) != a) continue;
          if (v.dol(2, s) == b) m.marks[b] |= kBambooFrom;
          if (jump_holds(e, v, a, b, s)) m.marks[b] |= kJumpFrom;
        }
        // The walls of the chain on the stone two steps away facing this one.
        if (e.pan[qx][qy] != 0 && (m.marks[b] & kJumpTo) == 0) {
          const Frame g = frame_at(qx, qy, d ^ 1);
          const FrameView w{e, g, e.color_of_dol[b]};
          for (int s = 1; s >= -1; s -= 2)
            if (w.empty(1, s) && w.dol(0, s) == b && jump_holds(e, w, b, a, s)) m.marks[b] |= kJumpTo;
        }
      }
      // The gaps of dol_pair_shape_link, in its order.
      const int along = kSlotX[d] != 0 ? gx : gy;
      if (along < 3 || along > 17 || b < 1 || b > last) continue;
      m.marks[b] |= kShapeGap;
      if (m.gaps < 0) continue;
      if (m.gaps == PairShapeMarks::kGaps) {
        m.gaps = -1;
        continue;
      }
      PairShapeMarks::Gap& g = m.gap[m.gaps++];
      g.x = static_cast<std::int8_t>(x);
      g.y = static_cast<std::int8_t>(y);
      g.d = static_cast<std::int8_t>(d);
      g.b = static_cast<std::int16_t>(b);
    }
  }
}

void mark_shared_liberties(const GoEngine& e, int a, int last, std::uint8_t marks[]) {
  if (e.dol_stones[a] < 1) return;
  const DolRecord* r = e.dol_ptr(a);
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int c = e.color_of_dol[a];
  auto mark = [&](int q) {
    if (pan[q] == c && ids[q] <= last) marks[ids[q]] |= kSharedLiberty;
  };
  // The points past each liberty beside a stone and beside it (the stone
  // itself is the fourth); a liberty is on the board, so they lie within the table.
  for (int i = 1; i <= e.dol_stones[a]; ++i) {
    const int cell = cell_of(r->stone_x[i], r->stone_y[i]);
    for (int k = 0; k < 4; ++k) {
      const int step = kJoinCell[k], side = k < 2 ? 1 : 21;
      const int p = cell + step;
      if (pan[p] != 0 || !cell_on_board(p)) continue;
      mark(p + step);
      mark(p + side);
      mark(p - side);
    }
  }
}

float marked_diagonal_link(const GoEngine& e, int a, int b, const PairShapeMarks& m) {
  if (e.color_of_dol[a] != e.color_of_dol[b] || e.dol_face[a] < 2 || e.dol_face[b] < 2) return 0.0f;
  return (m.marks[b] & kDiagonalContact) != 0 ? 1.0f : 0.0f;
}

float marked_pair_shape_link(GoEngine& e, int a, int b, const PairShapeMarks& m) {
  if (m.gaps < 0) return dol_pair_shape_link(e, a, b);
  if ((m.marks[b] & kShapeGap) == 0 || !shape_link_possible(e, a, b)) return 0.0f;
  const int c = e.color_of_dol[a];
  for (int i = 0; i < m.gaps; ++i) {
    const PairShapeMarks::Gap& g = m.gap[i];
    if (g.b != b) continue;
    const int v = shape_gap_link(e, a, b, c, g.x, g.y, g.d);
    if (v >= 0) return static_cast<float>(v);
  }
  return 0.0f;
}

namespace {

// Copies entries 1..n of one row into another for every record 1..n with
// stones; rows(k) gives record k's (from, to) pair.
template <typename Rows>
void copy_rows(int n, const int stones[], Rows rows) {
  for (int k = 1; k <= n; ++k) {
    if (stones[k] < 1) continue;
    const auto [from, to] = rows(k);
    for (int j = 1; j <= n; ++j) to[j] = from[j];
  }
}

// Copies the link row and effective liberties of every chain with stones,
// over the ids up to dolnumber, into the backup (save) or back from it.
// The rows go slot by slot over the slots of those ids; a chain without a
// slot has no links to copy.
void copy_dol_links(GoEngine& e, bool save) {
  const int n = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  // A restore with no copy kept in this think puts back what a reset engine holds.
  if (!save && e.dol_links_saved == 0) {
    for (int d = 1; d <= n; ++d) {
      const int s = e.link_slot[d];
      if (s != 0) std::fill(e.link_prev_rows[s], e.link_prev_rows[s] + kLinkSlotCap, 0.0f);
      e.link_prev_self[d] = 0.0f;
    }
    std::fill(e.hogu_face_prev, e.hogu_face_prev + kDolCap, 0);
  }
  if (save) e.dol_links_saved = 1;
  // The slots of the ids 1..n: their columns are copied, the others kept.
  // They are taken as runs of neighbouring slots, each run copied at once.
  // No slot above the ones handed out has an owner.
  int run_from[kLinkSlotCap], run_size[kLinkSlotCap];
  int runs = 0;
  const int opened = e.link_slots_opened < kLinkSlotCap - 1 ? e.link_slots_opened : kLinkSlotCap - 1;
  for (int k = 1; k <= opened; ++k) {
    const int owner = e.link_slot_owner[k];
    if (owner < 1 || owner > n) continue;
    if (runs > 0 && run_from[runs - 1] + run_size[runs - 1] == k) {
      ++run_size[runs - 1];
    } else {
      run_from[runs] = k;
      run_size[runs++] = 1;
    }
  }
  for (int d = 1; d <= n; ++d) {
    if (e.dol_stones[d] < 1) continue;
    const int s = e.link_slot[d];
    const float* from = save ? e.link_rows[s] : e.link_prev_rows[s];
    float* to = save ? e.link_prev_rows[s] : e.link_rows[s];
    if (save) {
      e.hogu_face_prev[d] = e.hogu_face[d];
      e.link_prev_self[d] = e.link_self[d];
    } else {
      e.hogu_face[d] = e.hogu_face_prev[d];
      e.link_self[d] = e.link_prev_self[d];
    }
    if (s != 0)
      for (int i = 0; i < runs; ++i) std::memcpy(to + run_from[i], from + run_from[i], sizeof(float) * run_size[i]);
  }
}

// Copies the link row of every group with stones, over the ids up to
// malnumber, into the backup (save) or back from it.
void copy_mal_links(GoEngine& e, bool save) {
  const int n = e.malnumber < kMalCap ? e.malnumber : kMalCap - 1;
  if (!save && e.mal_links_saved == 0)
    for (int m = 1; m <= n; ++m) std::fill(e.mal_ptr(m)->mal_link_prev, e.mal_ptr(m)->mal_link_prev + kMalCap, 0.0f);
  if (save) e.mal_links_saved = 1;
  copy_rows(n, e.mal_stones, [&](int m) {
    MalRecord* r = e.mal_ptr(m);
    return save ? std::pair{r->mal_link, r->mal_link_prev} : std::pair{r->mal_link_prev, r->mal_link};
  });
}

}  // namespace

// Keeps a copy of every chain's link row and effective liberties.
void save_dol_links(GoEngine& e) { copy_dol_links(e, true); }

// Puts the kept link rows and effective liberties back.
void restore_dol_links(GoEngine& e) { copy_dol_links(e, false); }

// Keeps a copy of every group's link row.
void save_mal_links(GoEngine& e) { copy_mal_links(e, true); }

// Puts the kept group link rows back.
void restore_mal_links(GoEngine& e) { copy_mal_links(e, false); }

}  // namespace tavik
