/*
 * Reads whether a cut next to the edge works and turns the result into move values. For each of
 * four fixed layouts, cut_block checks the stones and chains, plays the cut, the reply and a
 * second cut as trial stones, and searches which chain survives. The outcome r then prices the
 * cutting point itself, through the window, or the liberties of the chains involved, straight into
 * the map through side_rule_9_read. Trial stones sit in slots 26, 27 and 28 and must be taken back
 * in reverse order before the liberties are valued.
 */
#include <initializer_list>

#include "endgame/side_window.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"
#include "endgame/edge_frame.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"

namespace tavik {

namespace {

// One cut through a second- or third-line point: the point P, the chains A and
// B it separates, the stone D diagonal to P between them, and who cuts.
struct CutBlock {
  int pr, pl;
  int ar, al, br, bl, dr, dl;
  bool own_cuts;    // the own side cuts the enemy chains; else the enemy cuts the own ones
  bool third_line;  // the cut on the third line (blocks 2 and 4)
};

// P, A, D and B form a 2x2 square: A and B touch P, and D lies diagonally opposite. Blocks 3 and 4
// repeat the geometry of 1 and 2 with the colours exchanged.
constexpr CutBlock kCutBlocks[4] = {
    {5, 2, 5, 3, 4, 2, 4, 3, true, false},
    {5, 3, 5, 4, 4, 3, 4, 4, true, true},
    {5, 2, 5, 3, 4, 2, 4, 3, false, false},
    {5, 3, 5, 4, 4, 3, 4, 4, false, true},
};

bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// The liberty of the first chain in the chain's atari list, or of the chain itself when the list is empty.
void atari_list_liberty(GoEngine& e, int a, int& x, int& y) {
  get_one_face(e, e.dol_dansu[a][0] > 0 ? e.dol_dansu[a][1] : a, &x, &y);
}

// The cutting point of C next to b: the last liberty of C, touching b, where the cut works.
bool cutting_point(GoEngine& e, int k, int b, int c, int& rx, int& ry) {
  const int n = find_dol_free_side_point(e, c, 101);
  int xs[kPointListCap], ys[kPointListCap];
  for (int i = 1; i <= n; ++i) xs[i] = e.point_list.x[i], ys[i] = e.point_list.y[i];
  bool found = false;
  for (int i = 1; i <= n; ++i) {
    const int x = xs[i], y = ys[i];
    bool touches = false;
    const int nx[4] = {x, x, x + 1, x - 1}, ny[4] = {y + 1, y - 1, y, y};
    for (int j = 0; j < 4; ++j)
      if (on_board(nx[j], ny[j]) && e.pan[nx[j]][ny[j]] != 0 && e.dol_pan[nx[j]][ny[j]] == b) touches = true;
    if (!touches) continue;
    // The board edge counts as one more crossing: an edge point with a count of 1 reaches 2 and
    // passes. A count of 3 passes only with an empty triangle.
    int s = count_safe_cross(e, x, y, -k);
    if (x == 1 || x == 19 || y == 1 || y == 19) ++s;
    if (!(s == 2 || (s == 3 && count_empty_triangles(e, x, y, -k) >= 1))) continue;
    // The force must lean towards b's own colour by more than 0.6. Later matches overwrite earlier
    // ones, and rx and ry stay untouched when nothing matches.
    if (is_illegal_point(e, x, y, k) || !(e.color_of_dol[b] * e.force_map[x][y] > 0.6f)) continue;
    rx = x, ry = y, found = true;
  }
  return found;
}

// Whether a chain sharing a liberty with c, other than b, has four liberties or more.
bool strong_neighbour(GoEngine& e, int c, int b) {
  dol_side_shared_face(e, c);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.found_list[i] != b && e.dol_face[e.found_list[i]] >= 4) return true;
  return false;
}

// The caller names the result that counts as success: -7 when the defender's chain c is read, 7
// when the cutter's own stone is. The -100 is ignored by callers, which accept only positive
// codes.
int outcome_code(int result, int win) { return result == win ? 2 : (result == 0 || result == -1) ? 1 : -100; }

// Values the cut of one block; r is what the reading found.
void cut_block(const SideView& v, const CutBlock& b) {
  GoEngine& e = v.e;
  // From here on k is the cutter's colour, whichever side is to move, and -k is the colour of A, B
  // and the third chain c.
  const int k = b.own_cuts ? v.own : -v.own;
  const int px = v.px(b.pr, b.pl), py = v.py(b.pr, b.pl);
  if (!v.empty(b.pr, b.pl)) return;
  if ((b.own_cuts ? v.enemy4(b.pr, b.pl) : v.own4(b.pr, b.pl)) != 2) return;
  if (v.w.board[v.c(b.ar, b.al)] != -k || v.w.board[v.c(b.br, b.bl)] != -k || v.w.board[v.c(b.dr, b.dl)] != k) return;
  const int a = v.dol(b.ar, b.al), bb = v.dol(b.br, b.bl), dd = v.dol(b.dr, b.dl);
  for (int d : {a, bb, dd})
    if (v.status(d) != 4 || !(v.saf(e.mal_dol[d]) > 0.7f)) return;
  // The helper's groups are read from the shared found list, so it is emptied first. One k group
  // there with safety above 0.15 ends the block.
  e.found_count = 0;
  side_mal_jump_diag(e, k, px, py);
  for (int i = 1; i <= e.found_count; ++i)
    if (v.saf(e.found_list[i]) > 0.15f) return;
  if (v.libs(a) + v.libs(bb) > 8) return;
  dol_side_shared_face(e, bb);
  // B must share liberties with exactly two chains, A and one more, which becomes c. With 4
  // liberties each for A and B, c may have at most 3 to stay within 11.
  if (e.found_count != 2 || (e.found_list[1] != a && e.found_list[2] != a)) return;
  const int c = e.found_list[1] == a ? e.found_list[2] : e.found_list[1];
  if (v.status(c) != 4 || v.libs(a) + v.libs(bb) + v.libs(c) > 11) return;
  if (b.third_line && !(dol_pair_link_edge(e, bb, c) < 0.95f)) return;

  // -1 means the reading never reached the second cut. It survives when A is not threatened, when
  // c is gone after the reply, or when B and c are linked on the third line.
  int r = -1;
  bool read_a_alone = false;
  fmake_do(e, px, py, 1, k, 26);
  int qx = 0, qy = 0;
  bool answer = true;
  if (e.dol_face[a] == 1) {
    atari_list_liberty(e, a, qx, qy);
  } else if (v.search_dol_ex(a, k, 1) != -7) {
    answer = false;
  } else if (!b.third_line) {
    // With P on (5,2), A on (5,3) and B on (4,2), the points (6,2) and (5,1) are P's two other
    // neighbours, so a reply there takes a liberty from the cutting stone.
    const int x62 = v.px(6, 2), y62 = v.py(6, 2), x51 = v.px(5, 1), y51 = v.py(5, 1);
    const bool o62 = e.pan[x62][y62] != 0, o51 = e.pan[x51][y51] != 0;
    if (o62 || o51) {
      v.search_dol(a, -k, 1);
      // Each search overwrites search_best_x and search_best_y, so the move is copied at once.
      qx = e.search_best_x, qy = e.search_best_y;
      if (!on_board(qx, qy) || e.pan[qx][qy] != 0) {
        if (o62)
          qx = x51, qy = y51;
        else
          qx = x62, qy = y62;
      }
    } else if (make_face1(e, -k, x62, y62) >= 2) {
      qx = x62, qy = y62;
    } else if (e.dol_dansu[a][0] > 0) {
      get_one_face(e, e.dol_dansu[a][1], &qx, &qy);
    } else {
      qx = x51, qy = y51;
    }
  } else {
    // On the third line the defender first tries to capture the cutting stone. If that fails, the
    // cut is settled as 2 or 1 without a second cut, and slot 26 is released here because the
    // later branch for this case does not do it.
    const int out = v.search_dol(e.dol_pan[px][py], -k, 1);
    if (out != -7) {
      recover(e, px, py, 26);
      r = out == 7 ? 2 : 1;
      if (b.own_cuts) {
        v.raise(b.pr, b.pl, r == 2 ? 2200 : 1400);
        return;
      }
      answer = false;
      read_a_alone = true;
    } else {
      qx = e.search_best_x, qy = e.search_best_y;
    }
  }
  if (read_a_alone) {
    // The enemy's cut stone cannot be captured: the reader values the chain a alone.
  } else if (answer) {
    // The reply keeps the chain id bb, so that the tests below can still name B's chain after the
    // stone joins it.
    fmake_do(e, qx, qy, bb, -k, 27);
    if (!(e.dol_stones[c] < 1 || (b.third_line && dol_pair_link_edge(e, bb, c) >= 0.95f))) {
      int rx = 0, ry = 0;
      const bool cut = cutting_point(e, k, bb, c, rx, ry);
      const bool strong = strong_neighbour(e, c, bb);
      r = 0;
      if (cut) {
        fmake_do(e, rx, ry, 1, k, 28);
        // On the second line c is read first, and the cutter's new stone only if c has no strong
        // neighbour and r is still below 2. On the third line just one is read: c with a strong
        // neighbour, otherwise the new stone.
        const bool first = !b.third_line || strong;
        const bool second = b.third_line ? !strong : true;
        if (first) {
          const int code = outcome_code(v.search_dol(c, -k, 1), -7);
          if (code > 0) r = code;
        }
        if (second && (b.third_line || (!strong && r < 2))) {
          const int code = outcome_code(v.search_dol(e.dol_pan[rx][ry], -k, 1), 7);
          if (code > 0) r = code;
        }
        recover(e, rx, ry, 28);
      }
    }
    recover(e, qx, qy, 27);
    recover(e, px, py, 26);
  } else {
    recover(e, px, py, 26);
  }

  int flag = 0;
  if (b.own_cuts) {
    if (r >= 0) v.raise(b.pr, b.pl, r == 2 ? 2200 : r == 1 ? 1400 : 500);
    // For an own cut the chains' liberties are valued only when the cut failed or was not read
    // through; a working cut prices P alone.
    if (r == 0 || r == -1) {
      side_rule_9_read(e, a, r, v.map, flag);
      side_rule_9_read(e, c, r, v.map, flag);
    }
    return;
  }
  side_rule_9_read(e, a, r, v.map, flag);
  if (!read_a_alone) side_rule_9_read(e, c, r, v.map, flag);
  // For an enemy cut, P gets a value only if no liberty was already found to be worth much, which
  // is what flag reports.
  if (flag == 0 && r >= 0) v.raise(b.pr, b.pl, r == 2 ? 1500 : r == 1 ? 1100 : 350);
}

}  // namespace

void side_rule_9_read(GoEngine& e, int d, int r, MoveMap map, int& flag) {
  // The range check keeps r + 1 within the four-entry tables below.
  if (r < -1 || r > 2 || d <= 0 || e.dol_stones[d] < 1) return;
  const int c = e.color_of_dol[d];
  const int L = e.dol_face[d];
  const int n = find_dol_free_side_point(e, d, 101);
  int xs[11], ys[11];
  // Ten liberties at most, as the arrays hold indices 1 to 10; further ones are not valued.
  const int count = n < 10 ? n : 10;
  for (int i = 1; i <= count; ++i) xs[i] = e.point_list.x[i], ys[i] = e.point_list.y[i];
  static constexpr int kTwoMore[4] = {200, 270, 400, 600};  // r = -1, 0, 1, 2
  static constexpr int kOneMore[4] = {170, 240, 350, 500};
  for (int i = 1; i <= count; ++i) {
    const int x = xs[i], y = ys[i];
    if (x < 2 || x > 18 || y < 2 || y > 18) continue;
    if (count_empty_triangles(e, x, y, c) != 0) continue;
    const double tv = e.trial_move_value[x][y];
    const double w = c * e.force_map[x][y];
    // g grows with the trial value up to 5 and shrinks where the chain's colour already dominates:
    // tv = 2 gives 4, and with w = 0.6 only 1.6.
    double g = tv <= 3 ? tv + 2 : 5;
    if (w > 0.5) g = (1 - w) * g;
    if (c == -e.cur_side) {
      e.found_count = 0;
      side_dol_diag(e, e.cur_side, x, y);
      // 3 stands for not tested and rejects the point. For an enemy chain, an own chain must be
      // near and the trial stone must leave cut_point_near at 0. Slot 26 is free again by now.
      int t = 3;
      if (e.found_count > 0 && !is_hogu_edge(e, c, x, y)) {
        fmake_do(e, x, y, 1, e.cur_side, 26);
        t = cut_point_near(e, x, y, c);
        recover(e, x, y, 26);
      }
      if (t != 0) continue;
    }
    const int m = make_face1(e, c, x, y);
    double value;
    // With g = 4 and r = 0 this branch writes 4 * 270 = 1080 and sets flag. Gaining just one
    // liberty needs a safe crossing of the other colour too, and pays less.
    if (m >= L + 2) {
      if (g > 2.5) flag = 1;
      value = g * kTwoMore[r + 1];
    } else if (m == L + 1 && count_safe_cross(e, x, y, -c) >= 1) {
      if (g > 3.0) flag = 1;
      value = g * kOneMore[r + 1];
    } else {
      continue;
    }
    write_max(map, x, y, value);
  }
}

void side_rule_9(GoEngine& e, MoveMap map, SideWindow& w, float /*weight*/) {
  if (e.level < 3) return;
  const SideView v{e, map, w, e.cur_side};
  for (const CutBlock& b : kCutBlocks) cut_block(v, b);
}

}  // namespace tavik
