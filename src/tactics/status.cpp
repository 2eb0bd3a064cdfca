#include "tactics/status.h"

#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/candidates.h"
#include "links/region_safety.h"
#include "links/chain_safety.h"
#include "links/link_matrix.h"
#include "links/life_value.h"
#include "links/chain_worth_pass.h"
#include "tactics/atari_shapes.h"
#include "tactics/hogu_face.h"
#include "tactics/quick_capture.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// Whether chain d is on the board.
bool live(const GoEngine& e, int d) { return d > 0 && d < kDolCap && e.dol_stones[d] > 0; }

// The highest chain id the passes visit.
int last_dol(const GoEngine& e) { return e.dolnumber < kDolCap - 1 ? e.dolnumber : kDolCap - 1; }

// The status of a defence read r2 after an attack read r1 that did not end
// in a capture for certain (0) or did (any other value).
int status_from_defence(int r1, int r2, int mode) {
  if (r2 == -7) return 0;
  if (r2 == -1) return 1;
  if (r1 == 0) {
    if (r2 == 7) return mode == 1 ? 4 : 3;
    return 2;
  }
  if (r2 == 0 && mode != 1) return 1;
  return 2;
}

// Whether the chain's killing list holds a point the enemy cannot play, or its
// saving list one its owner cannot play.
bool stale_move_lists(GoEngine& e, int d) {
  const DolRecord* r = e.dol_ptr(d);
  const int c = e.color_of_dol[d];
  for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i)
    if (is_illegal_point(e, r->kill_x[i], r->kill_y[i], -c)) return true;
  for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i)
    if (is_illegal_point(e, r->save_x[i], r->save_y[i], c)) return true;
  return false;
}

// Keeps the entries of a move list that colour may play.
void keep_playable(GoEngine& e, int& count, int xs[], int ys[], int colour) {
  int n = 0;
  const int m = count < kDolMoveCap ? count : kDolMoveCap - 1;
  for (int i = 1; i <= m; ++i) {
    if (is_illegal_point(e, xs[i], ys[i], colour)) continue;
    ++n;
    xs[n] = xs[i];
    ys[n] = ys[i];
  }
  count = n;
}

// Empties the killing and saving lists of every safe or dead chain.
void clear_settled_move_lists(GoEngine& e) {
  for (int d = 1; d <= last_dol(e); ++d) {
    if (e.dol_stones[d] < 1 || (e.dol_status[d] != 4 && e.dol_status[d] != 0)) continue;
    e.dol_ptr(d)->kill_count = 0;
    e.dol_ptr(d)->save_count = 0;
  }
}

// The reading mode for a chain worth v: the deeper mode above limit.
int mode_for(float v, float limit) { return v > limit ? 3 : 2; }

// The chain a move point holds, or 0.
int chain_on(const GoEngine& e, int x, int y) {
  if (!on_board(x, y) || e.pan[x][y] == 0) return 0;
  return e.dol_pan[x][y];
}

// Adds the chains of colour on the four neighbours of (x,y), in the order
// x-1, x+1, y-1, y+1, and returns how many of them are empty playing points.
int add_enemy_neighbours(GoEngine& e, int x, int y, int colour) {
  int empty = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (!on_board(nx, ny)) continue;
    if (e.pan[nx][ny] == 0) {
      ++empty;
    } else if (e.pan[nx][ny] == colour) {
      add_found_id(e, e.dol_pan[nx][ny]);
    }
  }
  return empty;
}

// side_dol_diag of colour at every empty neighbour of (x,y), in the order x-1, x+1, y-1, y+1.
void diag_at_empty_neighbours(GoEngine& e, int x, int y, int colour) {
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (empty_point(e, nx, ny)) side_dol_diag(e, colour, nx, ny);
  }
}

// side_dol_cross of colour at every point of add_point_faces2 around (x,y).
void cross_at_point_faces(GoEngine& e, int x, int y, int colour) {
  e.point_list.count = 0;
  add_point_faces2(e, x, y);
  const int n = e.point_list.count;
  int px[kPointListCap];
  int py[kPointListCap];
  for (int i = 1; i <= n; ++i) {
    px[i] = e.point_list.x[i];
    py[i] = e.point_list.y[i];
  }
  for (int i = 1; i <= n; ++i) side_dol_cross(e, colour, px[i], py[i]);
}

// The own chains beside a last-move chain d of colour c on (x,y) with f liberties before the reads.
void gather_own_side(GoEngine& e, int x, int y, int d, int c, int f) {
  diag_at_empty_neighbours(e, x, y, c);
  if (e.dol_status[d] != 4) return;
  cross_at_point_faces(e, x, y, c);
  const int h = e.hogu_face[d];
  if (e.dol_stones[d] >= 2 && (h >= 4 || (h >= 3 && h > f))) dol_side_shared_face_self(e, d);
}

// The re-read bar of a gathered position k: a safe chain whose liberty margin
// v is at least 6 is left when the bar reaches its worth.
int band_bar(int v, int k, int cnt_a, int cnt2, int cnt3) {
  if (k > cnt3) return 5 * v - 5;
  if (k > cnt2) return 5 * v - 10;
  if (k > cnt_a) return 5 * v - 15;
  return 5 * v - 20;
}

// Where the gathered chains of a status pass sit in its list.
struct Gathered {
  int ids[kFoundCap];
  int total;
  int cnt_a, cnt2, cnt3, cnt4;
  int empty_a, empty_b;
};

// Whether the re-read of the chain at position k of the gathered list may be skipped.
bool skip_reread(const GoEngine& e, const Gathered& g, int k, int a, int b) {
  const int f = g.ids[k];
  const int ca = e.color_of_dol[a];
  const int cf = e.color_of_dol[f];
  const int sf = e.dol_status[f];
  if (g.empty_a >= 2 && e.dol_face[a] >= 3 && e.dol_status[a] == 4 && sf == 0 && cf == -ca) return true;
  if (b != 0 && g.empty_b >= 2 && e.dol_face[b] >= 3 && e.dol_status[b] == 4 && sf == 0 &&
      cf == -e.color_of_dol[b])
    return true;
  const float worth = e.dol_value[f];
  if (e.dol_face[a] <= 5 && cf == -ca && sf == 4) {
    const int v = 2 * e.dol_face[f] - e.dol_face[a];
    if (v >= 6 && static_cast<float>(band_bar(v, k, g.cnt_a, g.cnt2, g.cnt3)) >= worth) return true;
  }
  if ((b == 0 || e.dol_face[b] <= 5) && cf == ca && sf == 4) {
    const int v = 2 * e.dol_face[f] - (b != 0 ? e.dol_face[b] : 0);
    if (v >= 6 && static_cast<float>(band_bar(v, k, g.cnt_a, g.cnt2, g.cnt3)) >= worth) return true;
  }
  return false;
}

// Gathers, into the found set and then g, the chains whose status the last
// two moves may have changed: a and b (the chains of moves P and Q), their
// neighbours, the chains near their liberties, and the chains whose move lists went stale.
void gather(GoEngine& e, Gathered& g, int a, int px, int py, int fa, int b, int qx, int qy, int fb) {
  const int ca = e.color_of_dol[a];
  const int cb = b != 0 ? e.color_of_dol[b] : 0;
  const bool q_on = on_board(qx, qy);
  e.found_count = 0;
  add_found_id(e, a);
  if (b != 0) add_found_id(e, b);
  g.empty_a = add_enemy_neighbours(e, px, py, -ca);
  g.empty_b = b != 0 ? add_enemy_neighbours(e, qx, qy, -cb) : 0;
  g.cnt_a = e.found_count;
  side_dol_diag(e, -ca, px, py);
  if (q_on) side_dol_diag(e, ca, qx, qy);
  g.cnt2 = e.found_count;
  dol_side_enemy_cross(e, a);
  if (b != 0) dol_side_enemy_cross(e, b);
  g.cnt3 = e.found_count;
  diag_at_empty_neighbours(e, px, py, -ca);
  if (e.dol_status[a] == 4) cross_at_point_faces(e, px, py, -ca);
  if (q_on) diag_at_empty_neighbours(e, qx, qy, ca);
  if (b != 0 && e.dol_status[b] == 4) cross_at_point_faces(e, qx, qy, -cb);
  g.cnt4 = e.found_count;
  gather_own_side(e, px, py, a, ca, fa);
  if (b != 0) gather_own_side(e, qx, qy, b, cb, fb);

  int near[kFoundCap];
  int n_near = 0;
  for (int k = 2; k <= g.cnt_a; ++k) near[++n_near] = e.found_list[k];
  for (int i = 1; i <= n_near; ++i)
    if (live(e, near[i]) && e.dol_face[near[i]] <= 4) dol_side_enemy_jump(e, near[i]);

  for (int i = 0; i < 2; ++i) {
    const int c = e.captured_last[i];
    if (c <= 0 || c >= kDolCap || e.dol_stones[c] != 0) continue;
    const int size = e.captured_last[i + 2];
    e.dol_stones[c] = size < kStoneCap ? size : kStoneCap - 1;
    dol_side_enemy_cross(e, c);
    e.dol_stones[c] = 0;
  }
  for (int d = 1; d <= last_dol(e); ++d) {
    const int s = e.dol_status[d];
    if (e.dol_stones[d] > 0 && s >= 1 && s <= 3 && stale_move_lists(e, d)) add_found_id(e, d);
  }
  g.total = e.found_count;
  for (int k = 1; k <= g.total; ++k) g.ids[k] = e.found_list[k];
}

}  // namespace

void read_dol_status(GoEngine& e, int d, int mode, int flag) {
  if (!live(e, d)) return;
  const int c = e.color_of_dol[d];
  int hogu_copy[kDolCap];
  const int n = last_dol(e);
  std::memcpy(hogu_copy, e.hogu_face, sizeof(int) * (n + 1));
  const std::uint64_t hogu_key = e.hogu_face_key;

  if (mode == 0) {
    set_dol_capture_status(e, d);
  } else {
    mark_related_dols(e, d);
    search_dol(e, d, -c, mode, flag);
    const int r1 = e.search_result;
    if (r1 != -7) e.status_reading = 1;
    // The attack gives back the weights of chains 1..dolnumber it found, so
    // the defence reads the chain with the same weights, not marked again.
    if (r1 == 7) {
      e.dol_status[d] = 4;
    } else if (r1 == -1) {
      if (flag != 0) search_dol(e, d, c, mode, flag);
      e.dol_status[d] = 3;
    } else {
      search_dol(e, d, c, mode, flag);
      e.dol_status[d] = status_from_defence(r1, e.search_result, mode);
    }
    e.status_reading = 0;
  }
  if (flag == 1) mark_single_stone_escape(e, d);
  snapback_status_check(e, d);
  std::memcpy(e.hogu_face, hogu_copy, sizeof(int) * (n + 1));
  e.hogu_face_key = hogu_key;
}

void snapback_status_check(GoEngine& e, int d) {
  if (!live(e, d) || e.dol_stones[d] > 2 || e.dol_face[d] != 1 || e.dol_status[d] != 2) return;
  const int c = e.color_of_dol[d];
  int lx = 0, ly = 0;
  get_one_face(e, d, &lx, &ly);
  if (!on_board(lx, ly)) return;
  if (e.dol_stones[d] == 2) {
    e.found_count = 0;
    dol_side_enemy_cross(e, d);
    if (e.found_count != 2) return;
    const int e1 = e.found_list[1], e2 = e.found_list[2];
    e.found_count = 0;
    side_dol_cross(e, -c, lx, ly);
    if (!list_holds(e.found_list, e.found_count, e1) && !list_holds(e.found_list, e.found_count, e2)) return;
  }
  if (!fmake_do(e, lx, ly, 1, -c, kSlotStatusPass)) return;
  const int taker = e.dol_pan[lx][ly];
  if (e.dol_stones[taker] >= 2) {
    mark_related_dols(e, taker);
    search(e, taker, c, 1, 0);
    if (e.search_result == -7) e.dol_status[d] = 4;
  }
  recover(e, lx, ly, kSlotStatusPass);
}

// Up to move 10 every chain counts as safe and read, with no moves listed:
// true when it did so.
static bool settle_opening_statuses(GoEngine& e) {
  if (e.move_number > 10) return false;
  for (int d = 1; d <= last_dol(e); ++d) {
    e.dol_ptr(d)->searched = 1;
    e.dol_status[d] = 4;
  }
  clear_settled_move_lists(e);
  return true;
}

void update_dol_status(GoEngine& e, int n) {
  if (settle_opening_statuses(e)) return;
  update_hoguface(e);
  for (int d = 1; d <= last_dol(e); ++d) {
    e.dol_ptr(d)->searched = 0;
    if (e.dol_stones[d] > 0) update_dol_links(e, d);
  }
  update_dol_safety(e);

  const bool n_ok = n >= 1 && n < kMoveCap;
  const int px = n_ok ? e.move_x[n] : 0, py = n_ok ? e.move_y[n] : 0;
  const int qx = n_ok && n >= 2 ? e.move_x[n - 1] : 0, qy = n_ok && n >= 2 ? e.move_y[n - 1] : 0;
  const int a = chain_on(e, px, py);
  if (a == 0) {
    // The last move left no stone: nothing to read around it.
    clear_settled_move_lists(e);
    return;
  }
  const int fa = e.dol_face[a];
  read_dol_status(e, a, mode_for(e.dol_value[a], 11.0f), 1);
  e.dol_ptr(a)->searched = 1;
  const int b = chain_on(e, qx, qy);
  int fb = 1;
  if (b != 0) {
    fb = e.dol_face[b];
    read_dol_status(e, b, mode_for(e.dol_value[b], 14.0f), 1);
    e.dol_ptr(b)->searched = 1;
  }
  update_hoguface(e);
  dol_safety_value(e);
  update_dol_values_fast(e);

  Gathered g;
  gather(e, g, a, px, py, fa, b, qx, qy, fb);
  for (int k = 2; k <= g.cnt4; ++k) {
    const int f = g.ids[k];
    if (!live(e, f) || f == b || skip_reread(e, g, k, a, b)) continue;
    e.dol_ptr(f)->searched = 1;
    read_dol_status(e, f, mode_for(e.dol_value[f], 18.0f), 1);
  }
  for (int k = g.cnt4 + 1; k <= g.total; ++k) {
    const int f = g.ids[k];
    if (!live(e, f) || f == b || e.dol_status[f] >= 4) continue;
    e.dol_ptr(f)->searched = 1;
    read_dol_status(e, f, mode_for(e.dol_value[f], 18.0f), 1);
  }
  clear_settled_move_lists(e);
}

void reread_dols_near_last_moves(GoEngine& e) {
  const int n = e.move_number;
  const bool n_ok = n >= 1 && n < kMoveCap;
  const int px = n_ok ? e.move_x[n] : 0, py = n_ok ? e.move_y[n] : 0;
  const int qx = n_ok && n >= 2 ? e.move_x[n - 1] : 0, qy = n_ok && n >= 2 ? e.move_y[n - 1] : 0;
  auto near = [](int x, int y, int tx, int ty) {
    if (!on_board(tx, ty)) return false;
    const int dx = x > tx ? x - tx : tx - x, dy = y > ty ? y - ty : ty - y;
    return dx + dy <= 6;
  };
  for (int d = 1; d <= last_dol(e); ++d) {
    if (e.dol_stones[d] < 1 || e.dol_ptr(d)->searched != 0) continue;
    const int libs = e.dol_face[d];
    const float v = e.dol_value[d];
    if (!(libs <= 3 || (libs <= 4 && v >= 10.0f) || (libs <= 5 && v >= 20.0f))) continue;
    bool close = false;
    each_dol_stone(e, d, [&](int x, int y) {
      if (near(x, y, px, py) || near(x, y, qx, qy)) close = true;
    });
    if (close) read_dol_status(e, d, v >= 20.0f ? 3 : 2, 1);
  }
}

void prune_dol_move_lists(GoEngine& e) {
  for (int d = 1; d <= last_dol(e); ++d) {
    if (e.dol_stones[d] < 1) continue;
    DolRecord* r = e.dol_ptr(d);
    const int s = e.dol_status[d];
    if (s >= 1 && s <= 3) {
      const int c = e.color_of_dol[d];
      keep_playable(e, r->save_count, r->save_x, r->save_y, c);
      keep_playable(e, r->kill_count, r->kill_x, r->kill_y, -c);
    } else {
      r->save_count = 0;
      r->kill_count = 0;
    }
  }
}

void mark_points_near_short_enemies(GoEngine& e) {
  const int enemy = -e.cur_side;
  if (enemy == 0) return;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      bool near = false;
      each_neighbour(x, y, [&](int nx, int ny) {
        if (e.pan[nx][ny] == enemy && e.dol_face[e.dol_pan[nx][ny]] <= 2) near = true;
      });
      if (near) e.point_mark[x][y] = 5;
    }
}

int dol_status_after_move(GoEngine& e, int x, int y, int colour, int d) {
  if (!valid_dol(d)) return 0;
  const int s = e.dol_status[d];
  if (s < 1 || s > 3) return s;
  const DolRecord* r = e.dol_ptr(d);
  if (colour == -e.color_of_dol[d]) {
    for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i)
      if (r->kill_x[i] == x && r->kill_y[i] == y) return 0;
  } else if (colour == e.color_of_dol[d]) {
    for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i)
      if (r->save_x[i] == x && r->save_y[i] == y) return 4;
  }
  return s;
}

void update_dol_status_old(GoEngine& e, int n) {
  if (settle_opening_statuses(e)) return;
  const bool n_ok = n >= 1 && n < kMoveCap;
  const int px = n_ok ? e.move_x[n] : 0, py = n_ok ? e.move_y[n] : 0;
  const int a = chain_on(e, px, py);
  if (a == 0) return;
  for (int d = 1; d <= last_dol(e); ++d) e.dol_ptr(d)->searched = 0;
  read_dol_status(e, a, 3, 1);
  e.dol_ptr(a)->searched = 1;
  const int ca = e.color_of_dol[a];

  e.found_count = 0;
  add_found_id(e, a);
  const int empty_a = add_enemy_neighbours(e, px, py, -ca);
  const int cnt_a = e.found_count;
  int near[kFoundCap];
  int n_near = 0;
  for (int k = 2; k <= cnt_a; ++k) near[++n_near] = e.found_list[k];
  for (int i = 1; i <= n_near; ++i)
    if (live(e, near[i]) && e.dol_face[near[i]] < 3) dol_side_enemy_jump(e, near[i]);
  for (int i = 1; i <= n_near; ++i)
    if (live(e, near[i]) && e.dol_face[near[i]] >= 3 && e.dol_face[near[i]] <= 4) dol_side_enemy_jump(e, near[i]);
  const int cnt2 = e.found_count;
  diag_at_empty_neighbours(e, px, py, -ca);
  diag_at_empty_neighbours(e, px, py, ca);
  const int total = e.found_count;
  int ids[kFoundCap];
  for (int k = 1; k <= total; ++k) ids[k] = e.found_list[k];

  for (int k = 2; k <= total; ++k) {
    const int f = ids[k];
    if (!live(e, f)) continue;
    if (empty_a >= 2 && e.dol_face[a] >= 3 && e.dol_status[a] == 4 && e.dol_status[f] == 0) continue;
    if (e.dol_face[a] <= 5 && e.dol_status[f] == 4) {
      const int v = 2 * e.dol_face[f] - e.dol_face[a];
      const int bar = k <= cnt_a ? 5 * v - 20 : k <= cnt2 ? 5 * v - 15 : 5 * v - 5;
      if (v >= 6 && static_cast<float>(bar) >= e.dol_value[f]) continue;
    }
    e.dol_ptr(f)->searched = 1;
    const int before = e.dol_status[f];
    if (e.dol_value[f] <= 18.0f) {
      read_dol_status(e, f, 2, 1);
      const int s = e.dol_status[f];
      const float bar = k <= cnt_a ? 15.0f : 13.0f;
      if (s != before && (s == 3 || s == 1) && e.dol_value[f] >= bar && e.level == 3) read_dol_status(e, f, 3, 1);
    } else {
      read_dol_status(e, f, 3, 1);
    }
  }
  clear_settled_move_lists(e);
}

void half_dead_dol_moves(GoEngine& e, MoveMap map) {
  fill_value_map(e, map, 0);
  for (int d = 1; d <= last_dol(e); ++d) {
    const int s = e.dol_status[d];
    if (e.dol_stones[d] < 1 || s < 1 || s > 3) continue;
    debug_trace(" half_dead_dol %d is near half dead ", d);
    const DolRecord* r = e.dol_ptr(d);
    const float w = e.dol_value2[d];
    if (e.color_of_dol[d] == e.cur_side) {
      const float k = s == 2 ? 4.0f : s == 3 ? 2.0f : 6.0f;
      for (int i = 1; i <= r->save_count && i < kDolMoveCap; ++i)
        if (on_board(r->save_x[i], r->save_y[i])) map[r->save_x[i]][r->save_y[i]] += static_cast<int>(w * k);
    } else {
      const float k = s == 2 ? 6.0f : s == 3 ? 9.0f : 3.0f;
      for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i)
        if (on_board(r->kill_x[i], r->kill_y[i])) map[r->kill_x[i]][r->kill_y[i]] += static_cast<int>(w * k);
    }
  }
}

}  // namespace tavik
