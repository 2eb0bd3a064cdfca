#include "tactics/search_leaf.h"

#include "board/core.h"
#include "tactics/search_loop_points.h"
#include "board/slots.h"
#include "tactics/atari_shapes.h"
#include "tactics/eye_reads.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"

namespace tavik {

namespace {

// The one liberty of a chain in atari ((0,0) when none is found).
void one_liberty(GoEngine& e, int d, int* x, int* y) {
  *x = 0;
  *y = 0;
  get_one_face(e, d, x, y);
}

// The first point of the target's liberty gain list, or one of its liberties.
void first_gain_point(GoEngine& e, int dol, int* x, int* y) {
  const DolRecord* r = e.dol_ptr(dol);
  if (r->increase_face_count >= 1) {
    *x = r->increase_face_x[1];
    *y = r->increase_face_y[1];
    return;
  }
  one_liberty(e, dol, x, y);
}

int end_score(GoEngine& e, int dol, int h, int g1, int gs, int ataricase, BoardStamp* taken);

// end_score_ft on the board of a search leaf: when the target stays open, the
// stamp its enemies' two-liberty reads took is handed to the pass of the next
// node, which reads on this board.
int end_score_at_leaf(GoEngine& e, int dol, int h, int g1, int gs, int ataricase) {
  BoardStamp fresh{};
  fresh.atari_n = kUnstamped;
  const int r = end_score(e, dol, h, g1, gs, ataricase, &fresh);
  if (r == 0 && fresh.atari_n != kUnstamped) hand_leaf_stamp(e, fresh);
  return r;
}

// Plays the attacker's stone on (x,y), takes the tally of the target after it and takes it back.
int tally_after_stone(GoEngine& e, int dol, int x, int y) {
  fmake_do(e, x, y, dol, e.cur_side, kSlotSearchLeaf);
  int g1 = 0, g2 = 0, gs = 0;
  const int h = find_hoguface(e, dol, 5, &g1, &g2, &gs);
  const int r = end_score_ft(e, dol, h, g1, g2, gs, 0);
  recover(e, x, y, kSlotSearchLeaf);
  return r;
}

// The rules of a defender to move whose target has enemy chains in atari beside it.
int defender_atari_rules(GoEngine& e, int dol, int h, int g1, int gs) {
  const int F = e.face_threshold;
  const int n = e.dol_dansu[dol][0];
  if (n == 0) return end_score_at_leaf(e, dol, h, g1, gs, 0);
  if (n >= 3) return 7;
  const int a1 = e.dol_dansu[dol][1];
  if (n == 2) {
    const int a2 = e.dol_dansu[dol][2];
    if (e.dol_stones[a1] + e.dol_stones[a2] >= 4 || kill(e, a1) >= F || kill(e, a2) >= F) return 7;
    return end_score_at_leaf(e, dol, h, g1, gs, 1);
  }
  if (e.dol_stones[a1] >= 3 && e.dol_face[dol] >= 3) return 7;
  if (h < 2 && g1 < 1) {
    int px = 0, py = 0;
    first_gain_point(e, dol, &px, &py);
    if (on_board(px, py) && is_back_attack(e, e.color_of_dol[dol], px, py)) return -7;
  }
  if (kill(e, a1) >= F) return 7;
  return end_score_at_leaf(e, dol, h, g1, gs, 1);
}

// Captures the chain in atari at its liberty for the attacker when that is legal and tallies.
bool capture_and_tally(GoEngine& e, int dol, int c, int* result) {
  int x = 0, y = 0;
  one_liberty(e, c, &x, &y);
  if (!legal_for(e, x, y, e.cur_side)) {
    debug_trace("commit1");
    return false;
  }
  *result = tally_after_stone(e, dol, x, y);
  return true;
}

// The rules of an attacker to move with two of its chains in atari beside the target.
int attacker_two_atari_rules(GoEngine& e, int dol, int h) {
  const int F = e.face_threshold;
  const int a1 = e.dol_dansu[dol][1], a2 = e.dol_dansu[dol][2];
  int p1x = 0, p1y = 0, p2x = 0, p2y = 0;
  one_liberty(e, a1, &p1x, &p1y);
  one_liberty(e, a2, &p2x, &p2y);
  const int k1 = kill(e, a1), k2 = kill(e, a2);
  const int c1 = e.color_of_dol[a1], c2 = e.color_of_dol[a2];
  if (k1 >= F - 1 && e.dol_dansu[a1][0] == 0 && point_shape_test(e, c1, p1x, p1y)) return 7;
  if (k2 >= F - 1 && e.dol_dansu[a2][0] == 0 && point_shape_test(e, c2, p2x, p2y)) return 7;
  if (p1x == p2x && p1y == p2y && !point_shape_test(e, c1, p1x, p1y)) return tally_after_stone(e, dol, p1x, p1y);
  int r = 0;
  // A chain in atari beside both attacker chains: capturing it saves both.
  for (int i = 1; i <= e.dol_dansu[a1][0]; ++i) {
    const int c = e.dol_dansu[a1][i];
    for (int j = 1; j <= e.dol_dansu[a2][0]; ++j)
      if (e.dol_dansu[a2][j] == c && capture_and_tally(e, dol, c, &r)) return r;
  }
  // A chain in atari beside one of them whose liberty is the other's liberty.
  for (int side = 0; side < 2; ++side) {
    const int a = side == 0 ? a1 : a2;
    const int ox = side == 0 ? p2x : p1x, oy = side == 0 ? p2y : p1y;
    for (int i = 1; i <= e.dol_dansu[a][0]; ++i) {
      const int c = e.dol_dansu[a][i];
      int lx = 0, ly = 0;
      one_liberty(e, c, &lx, &ly);
      if (lx == ox && ly == oy && capture_and_tally(e, dol, c, &r)) return r;
    }
  }
  if (k1 >= F - 1 && k2 >= F - 1) return 7;
  const int m = e.dol_stones[a1] < e.dol_stones[a2] ? e.dol_stones[a1] : e.dol_stones[a2];
  const int kmin = k1 < k2 ? k1 : k2;
  if (m >= 3) return 7;
  if (m == 2 && h >= 3) return 7;
  if (m == 1 && h >= 3) return kmin >= 2 ? 7 : 0;
  if (h == 2) return kmin >= 3 ? 7 : 0;
  return 0;
}

// The rules of an attacker to move whose target has enemy chains in atari beside it.
int attacker_atari_rules(GoEngine& e, int dol, int h) {
  const int F = e.face_threshold;
  const int n = e.dol_dansu[dol][0];
  if (n == 0) return 0;
  if (n >= 3) return 7;
  if (n == 2) return attacker_two_atari_rules(e, dol, h);
  const int a1 = e.dol_dansu[dol][1];
  if (e.dol_stones[a1] >= 3) {
    if (!face1_face(e, a1)) return 7;
    if (e.dol_dansu[a1][0] > 0) return 0;
    int px = 0, py = 0;
    one_liberty(e, a1, &px, &py);
    if (!legal_for(e, px, py, e.cur_side)) return 7;
    return tally_after_stone(e, dol, px, py);
  }
  if (face1_face(e, a1)) return 0;
  return kill(e, a1) >= F ? 7 : 0;
}

}  // namespace

int commit(GoEngine& e, int dol, int /*limit*/) {
  const int mode = e.search_mode;
  const int F = e.deep < (mode >= 3 ? 7 : 5) ? 5 : 4;
  e.face_threshold = F;
  if (!valid_dol(dol) || e.dol_stones[dol] == 0) return -7;
  // The liberties the eye test lists stand for the liberty gain list below:
  // the reads between play no stone, or take back every stone they play,
  // which gives back the board and its chains exactly.
  ListedLiberties listed;
  if (alive_with_eye(e, dol, listed)) return 7;
  if (e.deep < 4 && enemy_neighbour_trapped(e, dol)) return 7;

  const int L = e.dol_face[dol];
  const int limit = e.deep < 5 ? 6 : 5;
  int g1 = 0, g2 = 0, gs = 0;
  if (e.cur_side == e.color_of_dol[dol]) {
    if (L == 1 && !face1_face(e, dol)) return -7;
    if ((L >= 5 && mode <= 3) || (L >= 6 && mode >= 4)) return 7;
    const int h = find_hoguface(e, dol, limit, &g1, &g2, &gs, &listed);
    if (h >= F) {
      if (g1 >= 1) return 7;
    } else if (L >= 5 || (L == 4 && mode <= 3)) {
      if (gs >= 2) return 7;
    } else if ((L == 4 && mode >= 4) || (L == 3 && mode <= 3)) {
      if (gs >= F - 1 || L + g1 > F) return 7;
    } else if ((L == 3 && mode >= 4) || (L == 2 && mode <= 3)) {
      if (gs >= F - 1) return 7;
    }
    return defender_atari_rules(e, dol, h, g1, gs);
  }

  if (L == 1) return -7;
  if (L == 2 && !leaf_face2_alive(e, dol)) return -7;
  if (L == 3 && !face3(e, dol)) return -7;
  const int h = find_hoguface(e, dol, limit, &g1, &g2, &gs, &listed);
  if (h >= 6) return 7;
  if (L >= 5 && mode <= 3 && g2 >= 0) return 7;
  if ((L >= 4 || (L == 3 && mode <= 3)) && L + g2 > F + 1) return 7;
  return attacker_atari_rules(e, dol, h);
}

void hand_leaf_stamp(GoEngine& e, const BoardStamp& stamp) {
  e.tx_stamp = stamp;
  e.tx_stamp.chains_taken = false;
  e.tx_stamp_taken = false;
  e.tx_stamp_handed = true;
  e.tx_handed_depth = static_cast<std::int8_t>(e.trial_depth);
  e.tx_handed_nodes = e.search_node_count;
}

int end_score_ft(GoEngine& e, int dol, int h, int g1, int /*g2*/, int gs, int ataricase) {
  return end_score(e, dol, h, g1, gs, ataricase, nullptr);
}

namespace {

// end_score_ft, the stamp of the enemies' two-liberty reads written into
// taken when one is given.
int end_score(GoEngine& e, int dol, int h, int g1, int gs, int ataricase, BoardStamp* taken) {
  const int F = e.face_threshold;
  if (!valid_dol(dol)) return -7;
  if (e.dol_stones[dol] == 0) debug_trace("ERROR in end_score_ft");
  if (h >= F) return 7;
  const int L = e.dol_face[dol];
  if (L >= 4) {
    if (gs >= 1) return 7;
    if (gs < 0) return 0;
  } else if (L == 3) {
    if (gs >= F - 2) return 7;
  } else if (L == 2) {
    if (gs >= F - 1) return 7;
  } else if (L == 1) {
    if (g1 >= F - 1) return 7;
    if (ataricase == 1 || gs > 0) return 0;
    int px = 0, py = 0;
    first_gain_point(e, dol, &px, &py);
    if (!on_board(px, py) || !on_line1(px, py)) return -7;
    // Along the edge: the two neighbours on the line, and the two points one line in.
    int ax, ay, bx, by, ix, iy, jx, jy;
    if (px == 1 || px == 19) {
      const int in = px == 1 ? 1 : -1;
      ax = px, ay = py - 1, bx = px, by = py + 1;
      ix = px + in, iy = py - 1, jx = px + in, jy = py + 1;
    } else {
      const int in = py == 1 ? 1 : -1;
      ax = px - 1, ay = py, bx = px + 1, by = py;
      ix = px - 1, iy = py + in, jx = px + 1, jy = py + in;
    }
    if (!empty_point(e, ax, ay) || !empty_point(e, bx, by)) return -7;
    const int enemy = -e.color_of_dol[dol];
    for (int k = 0; k < 2; ++k) {
      const int qx = k == 0 ? ix : jx, qy = k == 0 ? iy : jy;
      if (on_board(qx, qy) && e.pan[qx][qy] == enemy && libs_at(e, qx, qy) == 2) return 0;
    }
    return -7;
  }
  return enemy_neighbours_alive(e, dol, taken) ? 0 : 7;
}

}  // namespace

bool enemy_neighbour_trapped(GoEngine& e, int dol) {
  e.found_count = 0;
  dol_side_enemy_jump(e, dol);
  FoundCopy enemies;
  copy_found(e, enemies);
  for (int i = 1; i <= enemies.n; ++i)
    if (is_trapped_chain(e, enemies.id[i])) return true;
  return false;
}

bool is_trapped_chain(GoEngine& e, int c) {
  if (!valid_dol(c) || e.dol_stones[c] < 3 || e.dol_face[c] != 2) return false;
  int lx[2], ly[2];
  two_liberties(e, c, lx, ly);
  const int wall = -e.color_of_dol[c];
  if (!is_hogu_edge(e, wall, lx[0], ly[0]) || !is_hogu_edge(e, wall, lx[1], ly[1])) return false;
  e.found_count = 0;
  dol_side_enemy_jump(e, c);
  FoundCopy walls;
  copy_found(e, walls);
  for (int i = 1; i <= walls.n; ++i)
    if (!wall_touches_liberties(e, walls.id[i], lx[0], ly[0], lx[1], ly[1])) return false;
  return true;
}

bool wall_touches_liberties(GoEngine& e, int f, int ax, int ay, int bx, int by) {
  const int L = e.dol_face[f];
  if (L < 2) return false;
  const bool a = touches_dol(e, f, ax, ay), b = touches_dol(e, f, bx, by);
  return L <= 3 ? a && b : a || b;
}

void add_point_outside_list(GoEngine& /*e*/, int x, int y, const int xs[], const int ys[], int out_x[],
                            int out_y[]) {
  for (int i = 1; i <= xs[0] && i < kLeafListCap; ++i)
    if (xs[i] == x && ys[i] == y) return;
  for (int i = 1; i <= out_x[0] && i < kLeafListCap; ++i)
    if (out_x[i] == x && out_y[i] == y) return;
  if (out_x[0] >= kLeafListCap - 1) {
    debug_trace("OVER add_x[0]");
    return;
  }
  ++out_x[0];
  out_x[out_x[0]] = x;
  out_y[out_x[0]] = y;
}

void collect_list_diagonals(GoEngine& e, const int xs[], const int ys[], int out_x[], int out_y[]) {
  for (int i = 1; i <= xs[0] && i < kLeafListCap; ++i)
    for (const auto& d : kDiagonal) {
      const int qx = xs[i] + d[0], qy = ys[i] + d[1];
      if (on_board(qx, qy)) add_point_outside_list(e, qx, qy, xs, ys, out_x, out_y);
    }
}

bool in_two_lists(GoEngine& /*e*/, int dol, int n, const int values[], const int lists[][9]) {
  int hits = 0;
  for (int i = 0; i < n; ++i) {
    if (values[i] < 2) continue;
    for (int k = 0; k < 9; ++k)
      if (lists[i][k] == dol) {
        ++hits;
        break;
      }
  }
  return hits >= 2;
}

bool point_held_or_listed(GoEngine& e, int colour, int x, int y, const int xs[], const int ys[]) {
  if (on_board(x, y) && e.pan[x][y] == colour) return true;
  for (int i = 1; i <= xs[0] && i < kLeafListCap; ++i)
    if (xs[i] == x && ys[i] == y) return true;
  return false;
}

void add_weak_neighbour_chain(GoEngine& e, int out[][10], int x, int y, int i, int colour) {
  if (!on_board(x, y) || e.pan[x][y] != colour) return;
  const int c = e.dol_pan[x][y];
  if (e.dol_face[c] > 4) return;
  if (e.dol_face[c] == 1) debug_trace("face_dol =1 can be come here");
  for (int k = 1; k <= out[i][0]; ++k)
    if (out[i][k] == c) return;
  if (out[i][0] >= 9) return;
  out[i][++out[i][0]] = c;
}

void collect_row_neighbour_chains(GoEngine& e, int out[][10], const int points[][2][10], int i, int colour) {
  for (int k = 1; k <= points[i][0][0] && k < 10; ++k) {
    const int x = points[i][0][k], y = points[i][1][k];
    each_neighbour(x, y, [&](int nx, int ny) { add_weak_neighbour_chain(e, out, nx, ny, i, colour); });
  }
}

}  // namespace tavik
