/*
 * Adds, raises, cuts and moves entries of the node's candidate table, e.search_cand, by rules on
 * shape, liberty races and links. The rules that gen_search_moves calls work on a table not yet
 * sorted, which it sorts after the last of them; those that compare a candidate with the values at
 * fixed ranks, such as reweight_deep_moves and promote_counter_attack_moves, need it sorted best
 * first. Trial stones go down with fmake_do and come off with recover on the same slot before the
 * next candidate is looked at. Chain queries share one found set, so its count is zeroed before a
 * query and the result copied before another query runs.
 */
#include "tactics/search_rules.h"

#include "board/core.h"
#include "tactics/search_loop_points.h"
#include "board/slots.h"
#include "choice/candidates.h"
#include "links/life_value.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"

namespace tavik {

namespace {

SearchCandidateTable& table(GoEngine& e) { return e.search_cand; }

// The found set of side_dol_cross of colour at (x,y), copied.
void cross_chains(GoEngine& e, int colour, int x, int y, FoundCopy& out) {
  e.found_count = 0;
  side_dol_cross(e, colour, x, y);
  copy_found(e, out);
}

// A product of a candidate value, truncated toward zero.
int scaled(int v, float f) { return static_cast<int>(static_cast<float>(v) * f); }

// Moves the candidate at position k to position j <= k with value v; the ones between shift down.
void move_candidate(GoEngine& e, int k, int j, int v) {
  SearchCandidateTable& t = table(e);
  // The point is kept aside because the shift overwrites slot k first. With j equal to k nothing
  // shifts and just the value changes.
  const int x = t.x[k], y = t.y[k];
  for (int i = k; i > j; --i) {
    t.value[i] = t.value[i - 1];
    t.x[i] = t.x[i - 1];
    t.y[i] = t.y[i - 1];
  }
  t.value[j] = v;
  t.x[j] = x;
  t.y[j] = y;
}

// The best gain point B of chain c's gain list among points that are no tiger's
// mouth of c's colour, the best gain g2 of the other points and the largest gain G.
void gain_points(GoEngine& e, int c, int* bx, int* by, int* g2, int* G) {
  const DolRecord* r = e.dol_ptr(c);
  const int colour = e.color_of_dol[c];
  // Starting below zero lets a point with gain 0 or -1 still be chosen. Gains 2, 1, 0 with a
  // tiger's mouth at the first give B the second point, g2 = 2 and G = 2; when no point qualifies,
  // B is (0,0).
  int best = -3, bi = 0;
  *G = largest_face_gain(e, c, 0);
  for (int i = 1; i <= r->increase_face_count && i < kFaceGainCap; ++i) {
    const int g = r->increase_face_gain[i];
    if (g > best && !is_hogu_edge(e, colour, r->increase_face_x[i], r->increase_face_y[i])) {
      best = g;
      bi = i;
    }
  }
  *g2 = -3;
  for (int i = 1; i <= r->increase_face_count && i < kFaceGainCap; ++i)
    if (i != bi && r->increase_face_gain[i] > *g2) *g2 = r->increase_face_gain[i];
  *bx = bi ? r->increase_face_x[bi] : 0;
  *by = bi ? r->increase_face_y[bi] : 0;
}

// The enemy chains of colour on or next to (x,y), counted.
int count_cross_chains(GoEngine& e, int colour, int x, int y) {
  e.found_count = 0;
  side_dol_cross(e, colour, x, y);
  return e.found_count;
}

}  // namespace

int find_candidate(const GoEngine& e, int x, int y) {
  const SearchCandidateTable& t = e.search_cand;
  // Slots count from 1, which leaves 0 free to mean that the point is not in the table.
  for (int k = 1; k <= t.count && k < kSearchCandCap; ++k)
    if (t.x[k] == x && t.y[k] == y) return k;
  return 0;
}

void raise_or_add_candidate(GoEngine& e, int x, int y, int v) {
  SearchCandidateTable& t = table(e);
  const int k = find_candidate(e, x, y);
  if (k) {
    // A value is never lowered here, so rules that offer the same point may run in either order
    // and the larger value stays.
    if (v > t.value[k]) t.value[k] = v;
    return;
  }
  if (t.count >= kSearchCandCap - 1) {
    debug_trace("error: search candidate table full");
    return;
  }
  // The new point goes to the end whatever its value, so the table is out of order until it is
  // sorted again.
  ++t.count;
  t.value[t.count] = v;
  t.x[t.count] = x;
  t.y[t.count] = y;
}

void boost_atari_on_last_stone(GoEngine& e) {
  if (e.deep < 2) return;
  const int px = e.search_path_x[e.deep - 1], py = e.search_path_y[e.deep - 1];
  if (!on_board(px, py) || e.pan[px][py] == 0) return;
  const int c = e.dol_pan[px][py];
  // With exactly two liberties a stone on one of them is atari, and two_liberties can fill both
  // slots.
  if (e.dol_face[c] != 2) return;
  const int colour = e.color_of_dol[c];
  int lx[2], ly[2];
  two_liberties(e, c, lx, ly);
  for (int i = 0; i < 2; ++i) {
    const int x = lx[i], y = ly[i];
    // The atari read only raises candidates on the liberty: a liberty that is none is skipped.
    if (find_candidate(e, x, y) == 0) continue;
    if (!legal_for(e, x, y, -colour) || is_hogu_edge(e, colour, x, y)) continue;
    fmake_do(e, x, y, c, -colour, kSlotCandidateRule2);
    // The chain counts as caught when face1_face fails with the atari stone standing. The stone
    // comes off before the result is used, so both outcomes leave the board as it was.
    const bool caught = !face1_face(e, c);
    recover(e, x, y, kSlotCandidateRule2);
    if (!caught) continue;
    SearchCandidateTable& t = table(e);
    for (int k = 1; k <= t.count; ++k)
      if (t.x[k] == x && t.y[k] == y) t.value[k] = scaled(t.value[k] + 60, 1.5f);
  }
}

void scale_shape_candidate(GoEngine& e, int k, int danger, int n) {
  int& v = table(e).value[k];
  if (n >= 2) return;
  // For a value of 100, danger 0 leaves 50 with one enemy chain at Q and 0 with none; danger 1
  // leaves 70 or 35. Two enemy chains at Q, or a danger of 2, leave it whole.
  if (danger == 0) v = n == 1 ? scaled(v, 0.5f) : 0;
  else if (danger == 1) v = scaled(v, n == 1 ? 0.7f : 0.35f);
}

void avoid_empty_triangle(GoEngine& e, int dol) {
  const int S = e.cur_side, E = -S;
  static constexpr int kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
  // The count is read anew on each pass, so a point Q added at the end by this rule is itself
  // tested later in the same loop.
  for (int k = 1; k <= table(e).count; ++k) {
    const int px = table(e).x[k], py = table(e).y[k];
    if (!empty_point(e, px, py)) continue;
    // A move that gains at least a liberty over the target and for which count_safe_cross finds
    // two or more of its own colour does real work, whatever its shape.
    if (make_face1(e, S, px, py) >= e.dol_face[dol] + 1 && count_safe_cross(e, px, py, S) >= 2) continue;
    // The first direction whose empty triangle has an open point Q behind the
    // candidate, and the enemy chains at Q; the danger below only decides
    // whether that direction is taken, so it is read only when there is one.
    int qx = 0, qy = 0, n = 0;
    bool shape = false;
    for (int d = 0; d < 4 && !shape; ++d) {
      const int dx = kDx[d], dy = kDy[d];
      const int nx = px + dx, ny = py + dy;
      // Q lies opposite the own stone. For a candidate at (10,10) with an own stone at (11,10), Q
      // is (9,10); the triangle needs an own stone at (11,11) with (10,11) empty, or the same on
      // the other side.
      qx = px - dx;
      qy = py - dy;
      const int sx = dy, sy = dx;  // one of the two steps across the direction
      if (!holds_colour(e, nx, ny, S)) continue;
      bool triangle = false, enemy_flank = false, pinched = false;
      for (int side = -1; side <= 1; side += 2) {
        const int ax = sx * side, ay = sy * side;
        if (holds_colour(e, nx + ax, ny + ay, S) && empty_point(e, px + ax, py + ay)) triangle = true;
        if (holds_colour(e, px + ax, py + ay, E)) enemy_flank = true;
        if (holds_colour(e, px - 2 * ax, py - 2 * ay, E) && holds_colour(e, nx + ax, ny + ay, E)) pinched = true;
      }
      if (!triangle || enemy_flank || pinched) continue;
      if (!empty_point(e, qx, qy) || !empty_point(e, qx - dx, qy - dy)) continue;
      // With the test above, Q and its three neighbours other than the candidate must all be
      // empty, so Q is a looser move with room around it.
      if (!empty_point(e, qx + sx, qy + sy) || !empty_point(e, qx - sx, qy - sy)) continue;
      if (count_cross_chains(e, S, qx, qy) > 1) continue;
      n = count_cross_chains(e, E, qx, qy);
      // Setting shape ends the loop before another direction can overwrite qx, qy and n, which are
      // used below.
      shape = true;
    }
    if (!shape) continue;
    // A danger of 2 or more leaves the candidate as it is, so the sum stops there.
    int danger = 0;
    FoundCopy enemies;
    cross_chains(e, E, px, py, enemies);
    for (int i = 1; i <= enemies.n && danger <= 1; ++i) {
      const int en = enemies.id[i];
      if (e.dol_face[en] < 3) {
        danger += 2;
      } else if (e.dol_face[en] == 3 && !is_hogu_edge(e, E, px, py)) {
        // The enemy chain has three liberties and the candidate is one of them, so the trial stone
        // leaves it two. If face2_alive then fails, the candidate is a real threat and keeps its
        // value.
        fmake_do(e, px, py, dol, S, kSlotCandidateRule2);
        danger += face2_alive(e, en) ? 1 : 2;
        recover(e, px, py, kSlotCandidateRule2);
      }
    }
    if (danger > 1) continue;
    // Q takes half of the value before the candidate is cut. A candidate of 100 with no danger and
    // no enemy chain at Q gives Q 50 and drops to 0; in the other order Q would get 0 as well.
    raise_or_add_candidate(e, qx, qy, scaled(table(e).value[k], 0.5f));
    scale_shape_candidate(e, k, danger, n);
  }
}

void attack_protecting_stones(GoEngine& e, int dol) {
  const int S = e.cur_side;
  e.found_count = 0;
  dol_side_enemy_cross(e, dol);
  FoundCopy enemies;
  copy_found(e, enemies);
  for (int i = 1; i <= enemies.n; ++i) {
    const int en = enemies.id[i];
    const int ec = e.color_of_dol[en];
    FaceCopy libs;
    if (e.dol_face[en] == 2) {
      copy_faces(e, en, 2, libs);
      // The two-liberty chain is of interest when the side to move may play on neither liberty: it
      // cannot be attacked directly, so the chains that guard those points are attacked instead.
      if (libs.n < 2 || legal_for(e, libs.x[1], libs.y[1], S) || legal_for(e, libs.x[2], libs.y[2], S)) continue;
    } else if (e.dol_face[en] == 3) {
      copy_faces(e, en, 3, libs);
      bool all = libs.n == 3;
      // A three-liberty chain qualifies on the same ground when every liberty is a tiger's mouth
      // of its colour.
      for (int j = 1; j <= libs.n; ++j) all = all && is_hogu_edge(e, ec, libs.x[j], libs.y[j]);
      if (!all) continue;
    } else {
      continue;
    }
    // The count is zeroed once, before the loop, so that the guarding chains of all the liberties
    // gather in one set.
    e.found_count = 0;
    for (int j = 1; j <= libs.n; ++j) side_dol_cross_libs(e, ec, libs.x[j], libs.y[j], 2);
    FoundCopy weak;
    copy_found(e, weak);
    const int value = e.dol_face[en] == 2 ? 400 : 150;
    for (int j = 1; j <= weak.n; ++j) {
      const int f = weak.id[j];
      // Behind a two-liberty chain just single stones are worth attacking; behind a three-liberty
      // chain the guards may be of any size, at the lower value.
      if (f == en || (value == 400 && e.dol_stones[f] != 1)) continue;
      int fx[2], fy[2];
      two_liberties(e, f, fx, fy);
      for (int m = 0; m < 2; ++m)
        if (on_board(fx[m], fy[m]) && !is_hogu_edge(e, ec, fx[m], fy[m]))
          raise_or_add_candidate(e, fx[m], fy[m], value);
    }
  }
}

void add_race_move(GoEngine& e, int x, int y, int c, int n) {
  // Rows follow n and columns the chain's liberties: n = 1 against a chain of four liberties is
  // worth 120.
  static constexpr int kValue[3][3] = {{100, 80, 70}, {140, 120, 90}, {200, 150, 100}};
  const int L = e.dol_face[c];
  const int col = L <= 3 ? 0 : L == 4 ? 1 : 2;
  const int row = n >= 2 ? 2 : n == 1 ? 1 : 0;
  raise_or_add_candidate(e, x, y, kValue[row][col]);
}

void add_race_moves(GoEngine& e, int dol) {
  const int owner = e.color_of_dol[dol];
  const int LT = e.dol_face[dol];
  FaceCopy tl;
  copy_faces(e, dol, kFaceCopyCap - 1, tl);
  // Whether a liberty of the target is a tiger's mouth of its owner: asked once, when first needed.
  int h = -1;
  auto mouth = [&] {
    if (h < 0) {
      h = 0;
      for (int i = 1; i <= tl.n && h == 0; ++i)
        if (is_hogu_edge(e, owner, tl.x[i], tl.y[i])) h = 1;
    }
    return h;
  };
  // The liberties an enemy stone on each target liberty would have, read once
  // per colour (-1 until read): the board is the same for every enemy chain.
  int stone_libs[kFaceCopyCap];
  int libs_colour = 0;
  e.found_count = 0;
  dol_side_enemy_jump(e, dol);
  FoundCopy enemies;
  copy_found(e, enemies);
  for (int i = 1; i <= enemies.n; ++i) {
    const int en = enemies.id[i];
    const int Le = e.dol_face[en], ec = e.color_of_dol[en];
    // A chain with seven or more liberties, or with a weight of 6 or more, is left out of the
    // race.
    if (Le >= 7 || e.dol_weight[en] >= 6) continue;
    if (ec != libs_colour) {
      libs_colour = ec;
      for (int j = 1; j <= tl.n; ++j) stone_libs[j] = -1;
    }
    // Counts the shared liberties where an enemy stone would end with no more liberties than its
    // chain has now, so that filling them from that side gains it nothing.
    int a = 0;
    for (int j = 1; j <= tl.n; ++j) {
      if (!touches_dol(e, en, tl.x[j], tl.y[j])) continue;
      if (stone_libs[j] < 0) stone_libs[j] = make_face1(e, ec, tl.x[j], tl.y[j]);
      if (stone_libs[j] <= Le) ++a;
    }
    // Only a close race gives a move. With LT = 3, a = 1 and no tiger's mouth at the target, the
    // enemy chain must have 2 to 4 liberties.
    if (a < 1 || Le < LT + a - 2 || Le > LT + a + mouth()) continue;
    FaceCopy el;
    copy_faces(e, en, kFaceCopyCap - 1, el);
    int px = 0, py = 0;
    bool found = false;
    // With liberties to spare, the move is an outside one that is no tiger's mouth. A liberty is
    // passed over while a later one in the list would still lengthen the chain, so if just the
    // second of four does, the first is skipped and the second is the earliest choice.
    if (Le > a + 1) {
      for (int j = 1; j <= el.n && !found; ++j) {
        if (touches_dol(e, dol, el.x[j], el.y[j]) || is_hogu_edge(e, ec, el.x[j], el.y[j])) continue;
        bool later_gain = false;
        for (int m = j + 1; m <= el.n && !later_gain; ++m)
          if (make_face1(e, ec, el.x[m], el.y[m]) > Le) later_gain = true;
        if (later_gain) continue;
        px = el.x[j];
        py = el.y[j];
        found = true;
      }
    } else {
      for (int j = 1; j <= el.n && !found; ++j) {
        if (touches_dol(e, dol, el.x[j], el.y[j])) continue;
        px = el.x[j];
        py = el.y[j];
        found = true;
      }
      // Playing inside the enemy's tiger's mouth would lose the stone, so the move shifts to the
      // first empty neighbour, and is dropped when there is none.
      if (found && is_hogu_edge(e, ec, px, py)) {
        int qx = 0, qy = 0;
        found = first_empty_neighbour(e, px, py, kJoinX, kJoinY, &qx, &qy);
        px = qx;
        py = qy;
      }
    }
    if (!found) continue;
    // At the upper end of the range the race is at its least favourable and takes the lowest row:
    // LT = 3, a = 1 and Le = 4 give 80 instead of 120.
    if (Le == LT + a + mouth()) a = 0;
    add_race_move(e, px, py, en, a);
  }
}

void cap_own_eye_fill(GoEngine& e, int /*dol*/, int side) {
  SearchCandidateTable& t = table(e);
  const int* pan = &e.pan[0][0];
  for (int k = 1; k <= t.count; ++k) {
    // The cap is 18, so a smaller value cannot change and its point need not be read.
    if (t.value[k] < 18) continue;
    const int x = t.x[k], y = t.y[k];
    // Only a playing point with exactly three neighbours that are own stones or
    // off the board can pass the test below, which also needs the fourth open.
    // A point off the board never passes: it has at most one neighbour on the
    // board, so it has no own chain beside it and an open side both.
    if (!on_board(x, y)) continue;
    const int p = cell_of(x, y);
    int closed = (pan[p - 21] == side) + (pan[p + 21] == side) + (pan[p - 1] == side) + (pan[p + 1] == side);
    // On the first line a missing side is a wall too, and the cells around the board hold no stone
    // to count. At (1,10) two own stones and the edge make three.
    if (x == 1 || x == 19 || y == 1 || y == 19) {
      closed = 0;
      for (const int step : kJoinCell) closed += pan[p + step] == side || !cell_on_board(p + step);
    }
    if (closed != 3) continue;
    int c = 0, own = 0, ox = 0, oy = 0;
    bool mixed = false, open = false;
    // An enemy neighbour settles that the point is no own eye, and so do two
    // open ones: the rest of the neighbours is not read then.
    int opens = 0;
    for (int i = 0; i < 4 && c < 100 && opens < 2; ++i) {
      const int nx = x + kJoinX[i], ny = y + kJoinY[i];
      if (!on_board(nx, ny)) {
        ++c;
      } else if (e.pan[nx][ny] == side) {
        ++c;
        const int ch = e.dol_pan[nx][ny];
        if (c >= 2 && (own == 0 || ch != own)) mixed = true;
        own = ch;
      } else if (e.pan[nx][ny] == -side) {
        c += 100;
      } else {
        ox = nx;
        oy = ny;
        open = true;
        ++opens;
      }
    }
    // What remains is a point walled by a single own chain that is not in atari, with one empty
    // side left.
    if (c != 3 || mixed || own == 0 || e.dol_face[own] < 2 || !open) continue;
    int kk = 0, enemy = 0;
    bool enemy_mixed = false;
    // Looks at the empty side (ox,oy). The eye point is one of its four neighbours and is empty,
    // so kk reaches 3 when the other three are all enemy chains out of atari, own chains in atari
    // or edges.
    for (int i = 0; i < 4; ++i) {
      const int nx = ox + kJoinX[i], ny = oy + kJoinY[i];
      if (!on_board(nx, ny)) continue;
      const int ch = e.dol_pan[nx][ny];
      if (e.pan[nx][ny] == -side && e.dol_face[ch] >= 2) {
        ++kk;
        if (kk >= 2 && (enemy == 0 || ch != enemy)) enemy_mixed = true;
        enemy = ch;
      } else if (e.pan[nx][ny] == side && e.dol_face[ch] == 1) {
        ++kk;
      }
    }
    kk += edge_count(ox, oy);
    // Filling may be needed when the open side is closed off like that, unless one enemy chain of
    // three or more liberties stands there and the own chain has just two. In all other cases the
    // value falls to 18.
    const bool keep = kk >= 3 && (enemy_mixed || e.dol_face[own] > 2 || enemy == 0 || e.dol_face[enemy] < 3);
    if (!keep) t.value[k] = 18;
  }
}

namespace {

// The factor and life figure of the owner's stone on one liberty P of a
// two-liberty enemy chain en whose other liberty is (ox,oy); the stone stands.
float root_extra_value(GoEngine& e, int dol, int en, int px, int py, int ox, int oy) {
  const int owner = e.color_of_dol[dol], ec = e.color_of_dol[en];
  float f;
  // The factor weighs the enemy's answer on the other liberty: 1.6 when that point is its tiger's
  // mouth, down to 0.65 when a stone there would have three or more liberties.
  if (is_hogu_edge(e, ec, ox, oy)) {
    f = 1.6f;
  } else {
    const int m = make_face1(e, ec, ox, oy);
    f = m >= 3 ? 0.65f : m == 2 ? 1.0f : 1.2f;
  }
  float s;
  // Slot 0 of the row holds a count and chain ids follow it. A single listed chain with one
  // liberty that fails face1_face gives the full figure; two or more give 0.7.
  const int na = e.dol_dansu[en][0];
  if (na >= 2) {
    s = 0.7f;
  } else if (na == 1) {
    const int a = e.dol_dansu[en][1];
    if (e.dol_face[a] == 1 && !face1_face(e, a)) {
      s = 1.0f;
      f *= 1.3f;
    } else {
      s = 0.7f;
    }
  } else {
    int ux = 0, uy = 0;
    get_one_face(e, en, &ux, &uy);
    if (!legal_for(e, ux, uy, owner)) {
      s = 1.0f;
      f *= 1.2f;
    } else {
      // This second stone goes on a slot of its own, because the caller's stone still stands under
      // kSlotCandidateRule2. It is taken back first, which keeps the two undone in reverse order.
      fmake_do(e, ux, uy, dol, owner, kSlotCandidateRule);
      s = dol_life_value(e, e.dol_pan[px][py]);
      recover(e, ux, uy, kSlotCandidateRule);
    }
  }
  // Just the part of the figure above 0.5 counts: 0.75 with a factor of 1 gives 100, and 0.5 or
  // less gives 0.
  s = s >= 0.5f ? (s - 0.5f) * 2.0f : 0.0f;
  return s * f * 200.0f;
}

// The value of an empty diagonal point of the target by the sum of its enemy chains' shortness.
int diagonal_sum_value(int sum) {
  if (sum >= 18) return 1000;
  if (sum >= 14) return 700;
  static constexpr int kValue[7] = {100, 150, 200, 250, 300, 400, 500};  // sums 7..13
  return sum >= 7 ? kValue[sum - 7] : 0;
}

// How many pairs of the listed chains that still have stones are linked by 0.95 or more.
int linked_pairs(GoEngine& e, const FoundCopy& c) {
  int n = 0;
  for (int i = 1; i <= c.n; ++i)
    for (int j = i + 1; j <= c.n; ++j)
      if (e.dol_stones[c.id[i]] > 0 && e.dol_stones[c.id[j]] > 0 && dol_pair_link(e, c.id[i], c.id[j]) >= 0.95f)
        ++n;
  return n;
}

}  // namespace

void add_root_extra_moves(GoEngine& e, int dol, MoveMap visited) {
  if (dol > e.real_dolnumber) return;
  // Row 0 of the map belongs to no board point, so the cell can serve as a flag:
  // reweight_deep_moves finds the 3 and leaves this node alone.
  visited[0][1] = 3;
  const int S = e.cur_side, E = -S, owner = e.color_of_dol[dol];
  SearchCandidateTable& t = table(e);
  if (S == owner) {
    e.found_count = 0;
    dol_side_enemy_diag(e, dol);
    FoundCopy enemies;
    copy_found(e, enemies);
    for (int i = 1; i <= enemies.n; ++i) {
      const int en = enemies.id[i];
      if (e.dol_face[en] != 2) continue;
      int lx[2], ly[2];
      two_liberties(e, en, lx, ly);
      for (int p = 0; p < 2; ++p) {
        // Each liberty is tried in turn, with the other one passed along as the enemy's possible
        // answer.
        const int px = lx[p], py = ly[p], ox = lx[1 - p], oy = ly[1 - p];
        if (is_hogu_edge(e, e.color_of_dol[en], px, py) || !legal_for(e, px, py, owner)) continue;
        fmake_do(e, px, py, dol, owner, kSlotCandidateRule2);
        const float v = root_extra_value(e, dol, en, px, py, ox, oy);
        recover(e, px, py, kSlotCandidateRule2);
        raise_or_add_candidate(e, px, py, static_cast<int>(v));
      }
    }
  }
  if (S == owner && e.dol_face[dol] >= 3) {
    FaceCopy diag;
    each_dol_stone(e, dol, [&](int sx, int sy) {
      for (const auto& d : kDiagonal) {
        const int qx = sx + d[0], qy = sy + d[1];
        if (!empty_point(e, qx, qy) || diag.n >= kFaceCopyCap - 1) continue;
        // Two stones of the chain can share a diagonal point, as (4,4) and (4,6) share (5,5), so
        // the list is searched before a point is added.
        bool listed = false;
        for (int j = 1; j <= diag.n; ++j) listed = listed || (diag.x[j] == qx && diag.y[j] == qy);
        if (listed) continue;
        ++diag.n;
        diag.x[diag.n] = qx;
        diag.y[diag.n] = qy;
      }
    });
    for (int i = 1; i <= diag.n; ++i) {
      const int qx = diag.x[i], qy = diag.y[i];
      if (is_hogu_edge(e, E, qx, qy)) continue;
      FoundCopy around;
      cross_chains(e, E, qx, qy, around);
      if (around.n < 2) continue;
      int sum = 0;
      for (int j = 1; j <= around.n; ++j) {
        const int g = around.id[j];
        // Starts from the chain's liberties and moves one up or down by the chains listed for it:
        // up for two or more, or for a single one that has liberties to spare or passes
        // face1_face, else down.
        int tt = e.dol_face[g];
        if (e.dol_dansu[g][0] >= 2) {
          ++tt;
        } else if (e.dol_dansu[g][0] == 1) {
          const int a = e.dol_dansu[g][1];
          tt += e.dol_face[a] > 1 || face1_face(e, a) ? 1 : -1;
        }
        // The shorter the chain, the more it adds. Chains that come to 2 and to 3, the latter with
        // hogu_face no higher than its liberties, make 9 + 5 = 14, worth 700; a target with three
        // liberties lowers the sum to 12, worth 400.
        if (tt < 3) sum += 9;
        else if (tt == 3) sum += e.hogu_face[g] > e.dol_face[g] ? 3 : 5;
        else if (tt == 4 && e.hogu_face[g] <= e.dol_face[g]) sum += 2;
      }
      if (e.dol_face[dol] < 4) sum -= 2;
      raise_or_add_candidate(e, qx, qy, diagonal_sum_value(sum));
    }
  }
  if (S == owner) {
    int M = 0;
    bool have = false;
    for (int k = 1; k <= t.count && !have; ++k) {
      FoundCopy own;
      cross_chains(e, S, t.x[k], t.y[k], own);
      // M is the value of the first such candidate in table order, not of the best one, because
      // the table is not sorted yet.
      if (list_holds(own.id, own.n, dol) && make_face1(e, S, t.x[k], t.y[k]) >= 6) {
        M = t.value[k];
        have = true;
      }
    }
    if (have) {
      for (int k = 1; k <= t.count; ++k) {
        if (t.value[k] <= 30 || t.value[k] >= M) continue;
        const int x = t.x[k], y = t.y[k];
        e.found_count = 0;
        side_dol_jump_diag(e, E, x, y);
        FoundCopy enemies;
        copy_found(e, enemies);
        // The links are counted before the trial stone and again with it standing, on the same
        // copied ids; a chain that has lost its stones by then drops out of the second count.
        const int before = linked_pairs(e, enemies);
        if (!fmake_do(e, x, y, dol, S, kSlotCandidateRule2)) continue;
        const int c = e.dol_pan[x][y];
        if (find1hoguface(e, c, 4) >= 4 && linked_pairs(e, enemies) < before) {
          const float m = static_cast<float>(M);
          float v = (0.3f * m + static_cast<float>(t.value[k]) + 50.0f) * (e.dol_face[c] < 3 ? 1.35f : 1.5f);
          // The part above 80 percent of M is cut to a tenth, which holds a splitting move back.
          // With M = 500, a value of 100 and three liberties, (150 + 100 + 50) * 1.5 = 450 becomes
          // 400 + 5 = 405.
          if (v > 0.8f * m) v = 0.8f * m + (v - 0.8f * m) * 0.1f;
          if (static_cast<int>(v) > t.value[k]) t.value[k] = static_cast<int>(v);
        }
        recover(e, x, y, kSlotCandidateRule2);
      }
    }
  }
  // Comes after the additions above, so that first-line points added by this rule lose a fifth as
  // well.
  for (int k = 1; k <= t.count; ++k)
    if (on_line1(t.x[k], t.y[k])) t.value[k] = scaled(t.value[k], 0.8f);
}

void reweight_deep_moves(GoEngine& e, int dol, int n, int max_depth, MoveMap visited) {
  if (visited[0][1] == 3) return;
  SearchCandidateTable& t = table(e);
  const int d = e.deep, S = e.cur_side;
  const bool owner = S == e.color_of_dol[dol];
  // Beyond this depth the owner's raise depends on liberties, and from it on the first raise has
  // no cap. A maximum depth of 10 gives 6, one of 14 gives 10 and one of 16 gives 12.
  const int lim = max_depth < 12 ? 6 : max_depth <= 14 ? 10 : 12;
  if (n > t.count) n = t.count;
  int handled = 0;
  for (int k = 1; k <= n && handled < 2; ++k) {
    int v = t.value[k];
    if (v < 20) break;
    const int x = t.x[k], y = t.y[k];
    // A mark of 2 is what admit_search_move leaves on a point that touched the target or is a good
    // first-line move. The first two places need no lift, and at most two marked points are
    // handled.
    if (!on_board(x, y) || visited[x][y] != 2 || k <= 2) continue;
    ++handled;
    if (handled == 1) {
      // Deep on the owner's turn the move must at least keep the target's liberty count: 100
      // becomes 182 for an equal count, 500 for a larger one, and stays 100 for a smaller one.
      if (d > lim && owner) {
        const int m = make_face1(e, S, x, y);
        if (m == e.dol_face[dol]) v = scaled(v + 30, 1.4f);
        else if (m > e.dol_face[dol]) v = 2 * v + 300;
      } else {
        v = 2 * v + 300;
      }
      int cap = -1;
      // Down to depth 5 the move stays just behind the second: 100 is raised to 500, but with a
      // second value of 300 it ends at 299. Deeper, short of lim, it may pass the second but not
      // the first.
      if (d <= 5) cap = t.value[2];
      else if (d < lim) cap = t.value[1];
      if (cap >= 0 && v >= cap) v = cap - 1;
    } else {
      if (owner) continue;
      if (d <= 5 && v <= t.value[4]) {
        v = scaled(v + 10, 1.5f);
        if (v >= t.value[3]) v = t.value[3] - 1;
      } else if (d >= 6 && d < lim && v <= t.value[3]) {
        v = scaled(v + 10, 1.5f);
        if (v >= t.value[2]) v = t.value[2] - 1;
      }
    }
    // The move goes in at the first of the top five places whose value it reaches. A raise that
    // falls short of the fifth is discarded. The entries that shift down were passed already, so
    // the walk skips none.
    for (int j = 1; j <= 5; ++j)
      if (v >= t.value[j] || k == j) {
        if (j <= k) move_candidate(e, k, j, v);
        break;
      }
  }
}

void promote_counter_attack_moves(GoEngine& e, int dol) {
  const int S = e.cur_side, E = -S;
  const bool owner = S == e.color_of_dol[dol];
  const int LT = e.dol_face[dol];
  SearchCandidateTable& t = table(e);
  // Nothing is promoted past a second candidate worth 10 or less, and only a
  // promotion could raise it: such a node keeps its order.
  if (t.count < 2 || t.value[2] <= 10) return;
  e.found_count = 0;
  dol_side_enemy_cross(e, dol);
  FoundCopy enemies;
  copy_found(e, enemies);
  for (int i = 1; i <= enemies.n; ++i) {
    const int en = enemies.id[i];
    if (e.dol_weight[en] < 1) continue;
    const int Le = e.dol_face[en];
    // The range also keeps Le - 2 within the three columns of kF below.
    if (Le < 2 || Le > 4) continue;
    int bx, by, g2, G;
    float f = 0.0f;
    if (owner) {
      if (Le > LT) continue;
      gain_points(e, en, &bx, &by, &g2, &G);
      // When the enemy's remaining extensions gain nothing, taking its best point B hurts most. f
      // says how far the move climbs towards the second candidate, and 1.1 carries it past.
      if (g2 <= 0) {
        if (Le <= 3) f = e.dol_stones[en] >= 2 ? 1.1f : Le == 2 ? 0.95f : 0.9f;
        else f = e.dol_stones[en] >= 2 ? 0.85f : 0.7f;
      } else if (g2 == 1) {
        f = Le == 2 ? 0.6f : Le == 3 ? 0.5f : 0.3f;
      }
    } else {
      if (Le > LT && Le > 3) continue;
      gain_points(e, en, &bx, &by, &g2, &G);
      static constexpr float kF[2][2][3] = {{{1.3f, 1.15f, 0.7f}, {0.9f, 0.8f, 0.35f}},
                                            {{0.9f, 0.8f, 0.3f}, {0.4f, 0.3f, 0.0f}}};
      // Indexed by the second-best gain, by whether the largest gain is 2 or more, and by
      // liberties: g2 = 0, G = 2 and Le = 3 read 1.15. If the target has fewer liberties than the
      // chain, 0.4 of that is left.
      if (G > 0 && g2 <= 1) f = kF[g2 <= 0 ? 0 : 1][G >= 2 ? 0 : 1][Le - 2];
      if (Le > LT) f *= 0.4f;
    }
    int k = 0;
    for (int j = 1; j <= t.count; ++j)
      if (t.x[j] == bx && t.y[j] == by) k = j;
    // k stays 0 when B is no candidate, so B is never added. On the owner's turn a move is lifted
    // from third place or lower.
    if (k < (owner ? 3 : 1) || t.count < 2) continue;
    if (t.value[k] >= t.value[2] || t.value[2] <= 10 || f <= 0.1f || is_hogu_edge(e, E, bx, by)) continue;
    // With 100 against a second value of 300, f = 0.9 gives 280 and f = 1.1 gives 320. The move
    // then goes behind candidates of equal value, which keeps the table sorted.
    const float tv = static_cast<float>(t.value[k]) + static_cast<float>(t.value[2] - t.value[k]) * f;
    int j = 1;
    while (j < k && !(static_cast<float>(t.value[j]) < tv)) ++j;
    move_candidate(e, k, j, static_cast<int>(tv));
  }
}

void damp_shared_liberty_moves(GoEngine& e) {
  int first = 0, second = 0;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] == 0 || e.dol_urgency[d] < 14) continue;
    // The strict comparison leaves the lower chain id in front when two urgencies are equal.
    // Chains of either colour count.
    if (first == 0 || e.dol_urgency[d] > e.dol_urgency[first]) {
      second = first;
      first = d;
    } else if (second == 0 || e.dol_urgency[d] > e.dol_urgency[second]) {
      second = d;
    }
  }
  SearchCandidateTable& t = table(e);
  const int top = t.count < 6 ? t.count : 6;
  const int most_urgent[2] = {first, second};
  for (int c : most_urgent) {
    if (c == 0) continue;
    int seen = 0;
    // The best-placed candidate beside the chain keeps its value and each later one in the top six
    // is cut, 200 to 130. A point beside both chains can be cut twice.
    for (int k = 1; k <= top; ++k)
      if (empty_point(e, t.x[k], t.y[k]) && touches_dol(e, c, t.x[k], t.y[k]) && ++seen >= 2)
        t.value[k] = scaled(t.value[k], 0.65f);
  }
  // The sort covers the leading run of values of 10 or more and stops at the first smaller one, so
  // what lies behind it keeps its place.
  int n = 0;
  while (n < t.count && t.value[n + 1] >= 10) ++n;
  sort_candidates(e, n, t.value, t.x, t.y);
}

void insert_top_candidate(GoEngine& e, int x, int y, int v) {
  SearchCandidateTable& t = table(e);
  int n = t.count < 10 ? t.count : 10;
  // An earlier entry for the point is taken out first, so unlike raise_or_add_candidate this can
  // lower a value as well as raise it.
  for (int k = 1; k <= n; ++k)
    if (t.x[k] == x && t.y[k] == y) {
      for (int j = k; j < n; ++j) {
        t.value[j] = t.value[j + 1];
        t.x[j] = t.x[j + 1];
        t.y[j] = t.y[j + 1];
      }
      --n;
      break;
    }
  int j = 1;
  while (j <= n && t.value[j] >= v) ++j;
  // Reached with ten entries that are all at least as good. A removed entry leaves nine at most,
  // so the point is not lost from the table here.
  if (j > 10) return;
  // With ten entries kept, the tenth is overwritten by the shift. After a removal this is the slot
  // left with a stale copy, which the shift or the new entry fills again.
  const int last = n < 10 ? n + 1 : 10;
  for (int i = last; i > j; --i) {
    t.value[i] = t.value[i - 1];
    t.x[i] = t.x[i - 1];
    t.y[i] = t.y[i - 1];
  }
  t.value[j] = v;
  t.x[j] = x;
  t.y[j] = y;
  if (t.count < last) t.count = last;
}

}  // namespace tavik
