/*
 * Judges a chain of one or two stones with a single liberty by playing its capture on trial and
 * testing what is left standing. atari_dol_status gives 0 unless the chains around it hold
 * together, then tries a separate ko reading, and last takes the chain and runs tests chosen by
 * mode, in which one doubt lowers the answer and a second gives 0. The helpers share the engine's
 * found set, so lists needed later are copied out before another search refills it. Trials takes
 * the trial stones back before a result is returned.
 */
#include "links/atari_status.h"

#include "board/core.h"
#include "board/points.h"
#include "groups/eye_regions.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "tactics/hogu_points.h"
#include "tactics/search_loop_points.h"

namespace tavik {

namespace {

// The chains of the found set as a caller's id list.
void found_to_list(const GoEngine& e, int list[]) {
  // Entry 0 holds the count and the ids start at 1; the count stops at kFoundCap - 1, the last
  // index of a caller's array of kFoundCap.
  list[0] = 0;
  for (int i = 1; i <= e.found_count && list[0] < kFoundCap - 1; ++i) list[++list[0]] = e.found_list[i];
}

// Whether a liberty (x,y) of a, next to b, lets the pair be split.
bool splittable_liberty(GoEngine& e, int a, int b, int x, int y) {
  // Own stones and board edges both count as closed sides: a point on one edge with two own
  // neighbours gives 2 + 1 = 3 and goes on to the atari checks, while a smaller sum already means
  // a split.
  int n = count_colour_cross(e, x, y, e.color_of_dol[a]);
  n += (x == 1 || x == 19) + (y == 1 || y == 19);
  if (n < 3) return true;
  if (e.dol_face[a] != 1 && e.dol_face[b] != 1) return true;
  bool enemy = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (holds_colour(e, nx, ny, -e.color_of_dol[a])) enemy = true;
  });
  return enemy;
}

// Whether some liberty of a that touches b lets the pair be split.
bool pair_splits(GoEngine& e, int a, int b) {
  FaceCopy libs;
  copy_faces(e, a, 200, libs);
  for (int i = 1; i <= libs.n; ++i)
    if (touches_dol(e, b, libs.x[i], libs.y[i]) && splittable_liberty(e, a, b, libs.x[i], libs.y[i])) return true;
  return false;
}

// Whether id is among the listed chains.
bool in_list(const int list[], int id) { return list_holds(list, list[0] < kFoundCap ? list[0] : kFoundCap - 1, id); }

// The thresholds of the chains near the capture by mode: below the first two
// the capture fails, from the last two a chain is fine.
struct NearLimits {
  float safety_low, saf_low, safety_fine, saf_fine;
};
// Indexed by mode; row 0 is a filler, since mode 0 returns before the lookup.
constexpr NearLimits kLimits[4] = {
    {0, 0, 0, 0}, {0.8f, 0.65f, 0.86f, 0.75f}, {0.87f, 0.75f, 0.93f, 0.85f}, {0.83f, 0.7f, 0.89f, 0.8f}};

// The two trial stones of the ko test and the capture; every exit takes them back.
struct Trials {
  explicit Trials(GoEngine& engine) : e(engine) {}
  GoEngine& e;
  int n = 0;
  int x[3] = {}, y[3] = {}, slot[3] = {};
  bool play(int px, int py, int keep, int colour, int s) {
    // A refused stone is not recorded, so back and done undo just the stones that went down, the
    // last one first.
    if (!fmake_do(e, px, py, keep, colour, s)) return false;
    x[n] = px, y[n] = py, slot[n] = s, ++n;
    return true;
  }
  void back() {
    if (n > 0) --n, recover(e, x[n], y[n], slot[n]);
  }
  int done(int result) {
    while (n > 0) back();
    return result;
  }
};

}  // namespace

bool enemies_all_linked(GoEngine& e, const int list[]) {
  const int n = list[0] < kFoundCap ? list[0] : kFoundCap - 1;
  if (n <= 1) return true;
  if (n == 2) return dol_pair_link(e, list[1], list[2]) >= 0.95f;
  // From three chains on, one partner above 0.95 is enough for each: with 1-2 and 2-3 linked, the
  // link 1-3 may be weak.
  for (int i = 1; i <= n; ++i) {
    bool partner = false;
    for (int j = 1; j <= n && !partner; ++j)
      if (j != i && dol_pair_link(e, list[i], list[j]) > 0.95f) partner = true;
    if (!partner) return false;
  }
  return true;
}

bool shared_liberty_test(GoEngine& e, const int list[]) {
  const int n = list[0] < kFoundCap ? list[0] : kFoundCap - 1;
  if (n < 2) return true;
  if (n == 2) {
    if (pair_splits(e, list[1], list[2])) return true;
    return dol_pair_link(e, list[1], list[2]) > 0.95f;
  }
  int marked = 0;
  for (int i = 1; i <= n; ++i) {
    // A strong partner ends the scan for this chain, but a mark left by an earlier partner still
    // counts towards the limit below.
    bool strong = false, mark = false;
    for (int j = 1; j <= n && !strong; ++j) {
      if (j == i) continue;
      if (dol_pair_link(e, list[i], list[j]) > 0.95f) strong = true;
      else if (pair_splits(e, list[i], list[j])) mark = true;
    }
    if (!strong && !mark) return false;
    if (mark) ++marked;
  }
  return marked < 2;
}

int wall_strength_at(GoEngine& e, int x, int y, int d) {
  if (!empty_point(e, x, y)) return 0;
  e.found_count = 0;
  side_dol_cross(e, e.color_of_dol[d], x, y);
  int best = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int f = e.found_list[i];
    const int L = e.dol_face[f];
    const float s = e.dol_ptr(f)->safety;
    // Fewer liberties ask for more safety: at 0.925 a chain with four liberties gives 2 at once,
    // one with two gives 1, and one with a single liberty adds nothing.
    if ((L >= 4 && s > 0.92f) || (L >= 3 && s > 0.93f) || (L >= 2 && s > 0.94f)) return 2;
    if ((L >= 4 && s > 0.88f) || (L >= 3 && s > 0.89f) || (L >= 2 && s > 0.9f)) best = 1;
  }
  return best;
}

int atari_dol_status(GoEngine& e, int d, int colour) {
  if (!valid_dol(d) || d == 0 || e.dol_stones[d] <= 0) return 0;
  const DolRecord* rec = e.dol_ptr(d);
  const int st = e.dol_status[d];
  if (e.dol_face[d] != 1 || e.dol_stones[d] > 2 || st < 1 || st > 3 || rec->kill_count != 1) return 0;
  const int c = e.color_of_dol[d];
  int enemies[kFoundCap];
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  found_to_list(e, enemies);
  if (!enemies_all_linked(e, enemies)) return 0;
  int lx = 0, ly = 0;
  get_one_face(e, d, &lx, &ly);
  if (!on_board(lx, ly)) return 0;
  Trials t(e);

  // The ko reading first extends d onto its liberty and asks whether the surrounding chains stay
  // linked. If so, it captures d, fills the emptied point and tests the own chains beside the
  // liberty. It can only answer 2; otherwise the general reading below decides.
  if (is_pe_stone(e, d)) {
    int again[kFoundCap];
    e.found_count = 0;
    dol_side_enemy_cross(e, d);
    found_to_list(e, again);
    t.play(lx, ly, d, c, kSlotAtariStatus);
    const bool linked = enemies_all_linked(e, again);
    t.done(0);
    if (linked) {
      const int sx = rec->stone_x[1], sy = rec->stone_y[1];
      t.play(lx, ly, 1, -c, kSlotAtariStatus);
      t.play(sx, sy, 1, -c, kSlotEyeGain);
      int own[kFoundCap];
      e.found_count = 0;
      side_dol_cross(e, c, lx, ly);
      found_to_list(e, own);
      const bool shared = shared_liberty_test(e, own);
      t.done(0);
      if (shared) return 2;
    }
  }

  // S: the stone of d next to L, the last of W, E, N, S that holds d.
  constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
  int sx = 0, sy = 0, dir = -1;
  for (int i = 0; i < 4; ++i) {
    const int px = lx + kDx[i], py = ly + kDy[i];
    if (on_board(px, py) && e.pan[px][py] == c && e.dol_pan[px][py] == d) sx = px, sy = py, dir = i;
  }
  if (dir < 0) return 0;
  // Read before the capture, which takes d off the board; the choice of mode still needs the size.
  const int stones = e.dol_stones[d];
  if (!t.play(lx, ly, 1, -c, kSlotEyeGain)) return 0;
  const int K = e.dol_pan[lx][ly];
  const int code = false_eye_test(e, sx, sy, -c, 0, 100);
  int mode;
  if (stones == 1) mode = code == -11 ? 0 : code == -12 ? 1 : 2;
  else mode = code == -10 || code == -11 ? 0 : 3;
  if (mode == 0) return t.done(0);
  // The flag means one doubt is already spent. In modes 2 and 3 the reading starts with it set
  // when the capturing side asks, so four liberties for K then end in 0 at once.
  bool flag = (mode == 2 || mode == 3) && colour == -c;
  if (e.dol_face[K] >= 5) return t.done(0);
  if (e.dol_face[K] == 4) {
    if (flag) return t.done(0);
    flag = true;
  }
  // T: the point beyond L seen from S; P1 and P2 the side points of L.
  int tx = lx + (lx - sx), ty = ly + (ly - sy);
  // Off the board or on a stone of d's colour, T falls back to L itself, so the searches below
  // start from there.
  if (!on_board(tx, ty) || e.pan[tx][ty] == c) tx = lx, ty = ly;
  // With S at (4,5) and L at (5,5), dir is 0, T is (6,5) and the side points are (5,6) and (5,4).
  const bool across_x = dir <= 1;
  const int p1x = across_x ? lx : lx + 1, p1y = across_x ? ly + 1 : ly;
  const int p2x = across_x ? lx : lx - 1, p2y = across_x ? ly - 1 : ly;

  const NearLimits& lim = kLimits[mode];
  e.found_count = 0;
  side_dol_jump(e, c, tx, ty);
  FoundCopy near;
  copy_found(e, near);
  for (int i = 1; i <= near.n; ++i) {
    const int f = near.id[i];
    if (f == d) continue;
    const float s = e.dol_ptr(f)->safety, g = dol_group_saf(e, f);
    // One value under its low bar is enough to fail, but both must reach the fine bar to pass
    // freely. In mode 2 a safety of 0.90 lies between 0.87 and 0.93 and spends the doubt.
    if (s < lim.safety_low || g < lim.saf_low) return t.done(0);
    if (s >= lim.safety_fine && g >= lim.saf_fine) continue;
    if (flag) return t.done(0);
    flag = true;
  }
  e.point_list.count = 0;
  add_point_reach2(e, tx, ty);
  const int r = e.point_list.count;
  // An outsider is a chain of the capturing side that is neither K nor one of those around d
  // before the capture.
  auto outsider = [&](int id) { return id != K && !in_list(enemies, id); };

  if (mode == 1) {
    int total = r >= 5 ? 2 : r == 4 ? 1 : 0;
    e.found_count = 0;
    side_dol_cross(e, -c, tx, ty);
    const int a = e.found_count;
    // The found set is not reset here: the first a entries are the direct neighbours and weigh 2,
    // the ones added by the jump weigh 1.
    side_dol_jump(e, -c, tx, ty);
    for (int i = 1; i <= e.found_count; ++i)
      if (outsider(e.found_list[i])) total += i <= a ? 2 : 1;
    total += stone_cut_risk(e, lx, ly, c);
    if (flag) return t.done(total == 0 ? 1 : 0);
    return t.done(total == 0 ? 2 : total == 1 ? 1 : 0);
  }
  if (r >= 4 || (r == 3 && flag)) return t.done(0);
  if (r == 3) flag = true;
  e.found_count = 0;
  // The second search again adds to the first: an outsider among the first a entries fails
  // outright, a later one spends the doubt.
  if (mode == 2) side_dol_jump(e, -c, tx, ty);
  else side_dol_diag(e, -c, tx, ty);
  const int a = e.found_count;
  if (mode == 2) side_dol_jump_diag(e, -c, tx, ty);
  else side_dol_jump(e, -c, tx, ty);
  for (int i = 1; i <= e.found_count; ++i) {
    if (!outsider(e.found_list[i])) continue;
    if (i <= a || flag) return t.done(0);
    flag = true;
  }
  if (mode == 3) {
    const int v = stone_cut_risk(e, lx, ly, c) + (flag ? 1 : 0);
    return t.done(v == 0 ? 2 : v == 1 ? 1 : 0);
  }
  bool marked = false;
  const int px[2] = {p1x, p2x}, py[2] = {p1y, p2y};
  for (int i = 0; i < 2; ++i) {
    // Mode 2 needs one side point that works. A firm wall (2) costs nothing and a weaker one (1)
    // costs a point, so with the flag already set a weaker wall reaches at least 2 and cannot
    // help.
    const int w = wall_strength_at(e, px[i], py[i], d);
    if (w < 1) continue;
    if (!t.play(px[i], py[i], 1, c, kSlotAtariStatus)) continue;
    const int v = stone_cut_risk(e, lx, ly, c) + (w == 1 ? 1 : 0) + (flag ? 1 : 0);
    if (v == 0) return t.done(2);
    if (v == 1) marked = true;
    // Takes back the side stone alone; K must stay on the board for the other side's try.
    t.back();
  }
  return t.done(marked ? 1 : 0);
}

}  // namespace tavik
