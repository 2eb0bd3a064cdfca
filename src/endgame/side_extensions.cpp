#include "endgame/side_extensions.h"

#include "board/queries.h"
#include "endgame/edge_frame.h"
#include "groups/weight_curves.h"

namespace tavik {
namespace {

// A group's size, compressed above 15 and capped.
float compressed_size(float s, float cap) {
  // Size above 15 counts half: 25 becomes 20 and 35 becomes 25, so a cap of 20 is reached at size
  // 25 and a cap of 25 at size 35.
  if (s > 15) s = 15 + (s - 15) * 0.5f;
  return s > cap ? cap : s;
}

}  // namespace

void side_extension_variant(GoEngine& e, Edge edge, int s, int p, MoveMap map, float w) {
  const SideFrame f{edge, s, p};
  const int c = e.cur_side;
  auto at = [&](int l, int a) { return e.pan[f.x(l, a)][f.y(l, a)]; };
  auto O8 = [&](int l, int a) { return strong8_of(e, c, f.x(l, a), f.y(l, a)); };
  auto E8 = [&](int l, int a) { return strong8_of(e, -c, f.x(l, a), f.y(l, a)); };
  auto B8 = [&](int l, int a) { return e.strong8_both[f.x(l, a)][f.y(l, a)]; };
  // The wall: without an own stone directly below or above the third-line stone there is no
  // extension.
  if (at(2, 0) != c && at(4, 0) != c) return;
  if (E8(3, 1) >= 1) return;
  // The stretch up to offset 4 must be free of strong stones of both colours, since every target
  // chosen below lies at offset 3 or 4.
  if (B8(3, 2) != 0 || B8(3, 3) != 0 || B8(3, 4) != 0 || at(5, 1) == -c || B8(4, 3) != 0) return;
  const int sx = f.x(3, 0), sy = f.y(3, 0);
  const int m = e.mal_pan[sx][sy];
  const int d = e.dol_pan[sx][sy];
  const MalRecord* g = e.mal_ptr(m);
  // Groups with a mal_stones count above 3 are weighed by a different safety curve than smaller
  // ones.
  const float own = static_cast<float>((e.mal_stones[m] > 3 ? weight_curve_22(e, g->saf) : weight_curve_14(e, g->saf)) *
                                       compressed_size(g->size, 25));
  const int qx = f.x(3, 5), qy = f.y(3, 5);
  // When both colours are strong at offset 5, neither the enemy case nor the own case below fits,
  // so nothing is raised.
  if (e.strong8_black[qx][qy] >= 1 && e.strong8_white[qx][qy] >= 1) return;
  // The enemy chain settled near P(3, a): its group, or 0 when the query finds none.
  auto enemy_group = [&](int a, int* chain) {
    // found_count is shared engine state; clearing it first keeps an earlier query's result from
    // being taken for this one. The list is read from index 1.
    e.found_count = 0;
    side_dol_diag(e, -c, f.x(3, a), f.y(3, a));
    *chain = e.found_count > 0 ? e.found_list[1] : 0;
    return *chain > 0 ? e.mal_dol[*chain] : 0;
  };
  // The enemy term of a group.
  auto enemy_term = [&](int em) {
    // Group 0 means none was found, so only the own term counts and no record is read.
    if (em == 0) return 0.0f;
    const MalRecord* r = e.mal_ptr(em);
    const float es = compressed_size(r->size, 20);
    return static_cast<float>(e.mal_stones[em] == 1 ? weight_curve_14(e, r->saf) * es * 0.7
                                                     : weight_curve_21(e, r->saf) * es * 0.65);
  };
  float v = 0.0f;
  int tl = 0, ta = 0;
  if (E8(3, 5) >= 1) {
    int chain = 0;
    const int em = enemy_group(5, &chain);
    v = (enemy_term(em) + own) * w;
    tl = 3, ta = 4;
    // The em != 0 tests guard the record reads. A lone enemy stone can raise the value by 1.7,
    // while an enemy chain that is safer, or a group with a higher mal_stones count, lowers it to
    // 0.7 and shortens the jump to offset 3.
    if (em != 0 && e.mal_stones[em] == 1) {
      if (e.mal_ptr(em)->edge_single == 1) v *= 1.7f;
    } else if (em != 0 && (e.dol_ptr(chain)->safety > e.dol_ptr(d)->safety || e.mal_stones[em] > e.mal_stones[m])) {
      v *= 0.7f;
      ta = 3;
    }
  } else if (O8(3, 5) >= 1) {
    v = own * w;
    tl = 4, ta = 3;
  } else if (E8(3, 6) >= 1) {
    int chain = 0;
    const int em = enemy_group(6, &chain);
    v = (enemy_term(em) + own) * w;
    if (em != 0 && e.mal_ptr(em)->edge_single == 1) v *= 1.7f;
    tl = 3, ta = 4;
  } else if (O8(3, 6) >= 1) {
    v = own * w * 1.25f;
    tl = 4, ta = 4;
  } else {
    v = own * w;
    tl = 4, ta = 4;
  }
  // Each branch above sets tl and ta, so their initial zeros never reach the frame.
  write_max(map, f.x(tl, ta), f.y(tl, ta), v);
}

// The wrappers fix only the edge and the walking direction, 1 for up and -1 for down.
void third_line_ext_x1_up(GoEngine& e, int p, MoveMap map, float w) { side_extension_variant(e, Edge::kX1, 1, p, map, w); }
void third_line_ext_x1_down(GoEngine& e, int p, MoveMap map, float w) { side_extension_variant(e, Edge::kX1, -1, p, map, w); }
void third_line_ext_x19_up(GoEngine& e, int p, MoveMap map, float w) { side_extension_variant(e, Edge::kX19, 1, p, map, w); }
void third_line_ext_x19_down(GoEngine& e, int p, MoveMap map, float w) { side_extension_variant(e, Edge::kX19, -1, p, map, w); }
void third_line_ext_y1_up(GoEngine& e, int p, MoveMap map, float w) { side_extension_variant(e, Edge::kY1, 1, p, map, w); }
void third_line_ext_y1_down(GoEngine& e, int p, MoveMap map, float w) { side_extension_variant(e, Edge::kY1, -1, p, map, w); }
void third_line_ext_y19_up(GoEngine& e, int p, MoveMap map, float w) { side_extension_variant(e, Edge::kY19, 1, p, map, w); }
void third_line_ext_y19_down(GoEngine& e, int p, MoveMap map, float w) { side_extension_variant(e, Edge::kY19, -1, p, map, w); }

void eval_side_extensions(GoEngine& e, MoveMap map, float weight) {
  // The second stage of the end map passes 0.4, which makes w 100.
  const float w = weight * 250.0f;
  const int c = e.cur_side;
  // The routine looks up to offset 6, so an upward walk from 12 ends at 18 and a downward walk
  // from 8 ends at 2, both on the board. Stones at 8 to 12 are tried both ways.
  for (int p = 4; p <= 12; ++p) {
    if (e.pan[3][p] == c) third_line_ext_x1_up(e, p, map, w);
    if (e.pan[17][p] == c) third_line_ext_x19_up(e, p, map, w);
    if (e.pan[p][3] == c) third_line_ext_y1_up(e, p, map, w);
    if (e.pan[p][17] == c) third_line_ext_y19_up(e, p, map, w);
  }
  for (int p = 8; p <= 16; ++p) {
    if (e.pan[3][p] == c) third_line_ext_x1_down(e, p, map, w);
    if (e.pan[17][p] == c) third_line_ext_x19_down(e, p, map, w);
    if (e.pan[p][3] == c) third_line_ext_y1_down(e, p, map, w);
    if (e.pan[p][17] == c) third_line_ext_y19_down(e, p, map, w);
  }
}

}  // namespace tavik
