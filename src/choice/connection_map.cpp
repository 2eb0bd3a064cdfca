// The connection map of the think and its local maximum filter.
#include "choice/connection_map.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "groups/mal_build.h"
#include "groups/move_safety.h"
#include "groups/safety_parts.h"
#include "links/pair_links.h"
#include "territory/force.h"

namespace tavik {
namespace {

// Marks the points worth evaluating: the zones of weak groups, the points
// between two own groups one of them weak, and the recorded killing and
// saving moves of the chains in danger. base gets every group's link safety.
void mark_points(GoEngine& e, int mark[20][20], float base[]) {
  const int own = e.cur_side;
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    const MalRecord* r = e.mal_ptr(m);
    base[m] = static_cast<float>(mal_link_safety(e, m, 0, r->p_saf));
    if (base[m] > 0.07f && base[m] < 0.75f && r->trial_delta > 0.03f)
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          if (r->zone[x][y] == 2) mark[x][y] = 1;
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.found_count = 0;
      sideMal5(e, own, x, y);
      if (e.found_count < 2) continue;
      for (int k = 1; k <= e.found_count; ++k) {
        const float s = e.mal_ptr(e.found_list[k])->saf;
        if (s > 0.07f && s < 0.75f) mark[x][y] = 1;
      }
    }
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] <= 0 || e.dol_status[d] < 1 || e.dol_status[d] > 3) continue;
    if (e.mal_ptr(e.mal_dol[d])->saf <= 0.1f) continue;
    const DolRecord* r = e.dol_ptr(d);
    const bool mine = e.color_of_dol[d] == own;
    const int n = mine ? r->save_count : r->kill_count;
    for (int i = 1; i <= n && i < kDolMoveCap; ++i) {
      const int x = mine ? r->save_x[i] : r->kill_x[i];
      const int y = mine ? r->save_y[i] : r->kill_y[i];
      if (on_board(x, y)) mark[x][y] = 1;
    }
  }
}

// Keeps a value below the fourth best only away from the top points, or near an enemy chain.
void keep_local_maxima(GoEngine& e, MoveMap conn) {
  int top[4] = {0, 0, 0, 0};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int v = conn[x][y];
      for (int i = 0; i < 4; ++i)
        if (v > top[i]) {
          for (int j = 3; j > i; --j) top[j] = top[j - 1];
          top[i] = v;
          break;
        }
    }
  const int t4 = top[3];
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || conn[x][y] >= t4) continue;
      e.found_count = 0;
      side_dol_jump(e, -e.cur_side, x, y);
      if (e.found_count > 0) continue;
      e.point_list.count = 0;
      add_face_point(e, x, y);
      add_faces_squares(e, x, y);
      for (int k = 2; k <= e.point_list.count; ++k)
        if (conn[e.point_list.x[k]][e.point_list.y[k]] >= t4) {
          conn[x][y] = 0;
          break;
        }
    }
}

}  // namespace

// Adds the connection gains of the evaluated points to conn and their own shares to connf.
void make_conn_map(GoEngine& e, MoveMap conn, float weight, float connf[20][20]) {
  int mark[20][20] = {};
  float base[kMalCap] = {};
  save_dol_links(e);
  init_force(e);
  mark_points(e, mark, base);
  // The trial stones of the map change no group's area: the shared eye values hold for the whole run.
  const bool kept_eyes = open_link_safety_memo(e);
  // Every point starts from the kept links. The links are put back once here:
  // each evaluation keeps its own copy of the links it starts from and puts
  // them back, so the next point finds the links equal to the copy again.
  restore_dol_links(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side)) continue;
      if (mark[x][y] == 0 && e.level < 5) continue;
      e.safety_own_share = 0.0f;
      float gain = 0.0f;
      eval_move_safety_pass(e, x, y, &gain, base);
      connf[x][y] = e.safety_own_share;
      conn[x][y] = static_cast<int>(gain * weight + conn[x][y]);
    }
  if (kept_eyes) close_link_safety_memo(e);
  restore_dol_links(e);
  fill_mal_connections(e);
  keep_local_maxima(e, conn);
}

}  // namespace tavik
