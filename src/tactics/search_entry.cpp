#include "tactics/search_entry.h"

#include "board/core.h"
#include "board/slots.h"
#include "links/pair_links.h"
#include "tactics/eye_reads.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/search.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// Appends (x,y) to the chain's killing list unless it is there (a full list takes no more).
void add_kill_point(GoEngine& e, int dol, int x, int y) {
  DolRecord* r = e.dol_ptr(dol);
  for (int i = 1; i <= r->kill_count && i < kDolMoveCap; ++i)
    if (r->kill_x[i] == x && r->kill_y[i] == y) return;
  if (r->kill_count >= kDolMoveCap - 1) return;
  ++r->kill_count;
  r->kill_x[r->kill_count] = x;
  r->kill_y[r->kill_count] = y;
}

// The chain's saving list := the search's best first move.
void set_save_to_best(GoEngine& e, int dol) {
  DolRecord* r = e.dol_ptr(dol);
  r->save_count = 1;
  r->save_x[1] = e.search_best_x;
  r->save_y[1] = e.search_best_y;
}

// A two-liberty target that the ladder pre-read captures: a mode-1 search for
// the lists, the ladder point among the killing moves, and the result -7.
void ladder_capture(GoEngine& e, int dol, int colour, int flag, int x, int y) {
  search(e, dol, colour, 1, flag);
  if (flag == 1) add_kill_point(e, dol, x, y);
  e.search_result = -7;
}

// The defender moving first; with save_best the saving list takes the best
// move when the pre-read's escape turns an open search into 7.
void defend_first(GoEngine& e, int dol, int colour, int mode, int flag, bool save_best) {
  if (e.dol_face[dol] != 1) {
    search(e, dol, colour, mode, flag);
    return;
  }
  int x = 0, y = 0;
  const int r = pre_read_short_dol(e, dol, colour, &x, &y);
  if (r == 2 && e.dol_dansu[dol][0] == 0) {
    e.search_result = -7;
    return;
  }
  search(e, dol, colour, mode, flag);
  if (r == 1 && e.search_result == 0) {
    if (flag == 1 && save_best) set_save_to_best(e, dol);
    e.search_result = 7;
  }
}

// The attacker's stone on the friend's point and the owner's extension of the
// friend, then the search; with checked the extension must be legal.
void search_after_friend_saved(GoEngine& e, int dol, int colour, int mode, int flag, int c, int cx, int cy,
                               bool checked) {
  const int owner = e.color_of_dol[dol];
  fmake_do_twin(e, cx, cy, dol, -owner, kSlotExtendedSearch);
  int x1 = 0, y1 = 0;
  get_one_face(e, c, &x1, &y1);
  if (!checked || legal_for(e, x1, y1, owner)) {
    fmake_do_twin(e, x1, y1, dol, owner, kSlotStatusPass);
    search(e, dol, colour, mode, flag);
    recover(e, x1, y1, kSlotStatusPass);
  }
  recover(e, cx, cy, kSlotExtendedSearch);
}

// The friendly two-liberty neighbour of the target most worth saving first, with its point.
int friend_to_save(GoEngine& e, int dol, const FaceCopy& libs, int* cx, int* cy) {
  const int owner = e.color_of_dol[dol];
  int c = 0;
  for (int i = 1; i <= libs.n; ++i) {
    const int lx = libs.x[i], ly = libs.y[i];
    if (is_hogu(e, owner, lx, ly)) continue;
    e.found_count = 0;
    side_dol_cross_libs(e, owner, lx, ly, 2);
    FoundCopy near;
    copy_found(e, near);
    for (int j = 1; j <= near.n; ++j) {
      const int f = near.id[j];
      if (f == dol || e.dol_status[f] == 0) continue;
      const int na = e.dol_dansu[f][0];
      if (na >= 2 || (na == 1 && e.dol_dansu[f][1] <= e.real_dolnumber)) continue;
      const float v = e.dol_value[f];
      const bool worth = c == 0 ? (v >= 10.0f || v == 0.0f) : v > e.dol_value[c];
      if (worth && face2_alive(e, f)) {
        c = f;
        *cx = lx;
        *cy = ly;
      }
    }
  }
  return c;
}

}  // namespace

bool searchable_dol(const GoEngine& e, int dol) {
  if (dol <= 0 || dol > e.dolnumber || dol >= kDolCap || e.dol_stones[dol] < 1) return false;
  const DolRecord* r = e.dol_ptr(dol);
  return on_board(r->stone_x[1], r->stone_y[1]) && e.pan[r->stone_x[1]][r->stone_y[1]] != 0;
}

void search_dol(GoEngine& e, int dol, int colour, int mode, int flag) {
  if (!searchable_dol(e, dol)) return;
  const int owner = e.color_of_dol[dol];
  if (colour == owner) {
    defend_first(e, dol, colour, mode, flag, true);
    return;
  }
  if (e.dol_face[dol] != 2) {
    search(e, dol, colour, mode, flag);
    return;
  }
  int x = 0, y = 0;
  const int r = pre_read_short_dol(e, dol, colour, &x, &y);
  if (r == 2) {
    ladder_capture(e, dol, colour, flag, x, y);
    return;
  }
  search(e, dol, colour, mode, flag);
  if (r == 1 && e.search_result == 0) {
    if (flag == 1) set_save_to_best(e, dol);
    e.search_result = 7;
  }
}

void search_dol_ex(GoEngine& e, int dol, int colour, int mode, int flag) {
  if (!searchable_dol(e, dol)) return;
  const int owner = e.color_of_dol[dol];
  if (colour == owner) {
    defend_first(e, dol, colour, mode, flag, false);
    return;
  }
  FaceCopy libs;
  copy_faces(e, dol, kFaceCopyCap - 1, libs);
  int cx = 0, cy = 0;
  const int c = e.dol_face[dol] >= 2 ? friend_to_save(e, dol, libs, &cx, &cy) : 0;
  if (e.dol_face[dol] != 2) {
    if (c) search_after_friend_saved(e, dol, colour, mode, flag, c, cx, cy, true);
    else search(e, dol, colour, mode, flag);
    return;
  }
  int x = 0, y = 0;
  const int r = pre_read_short_dol(e, dol, colour, &x, &y);
  if (r == 2) {
    ladder_capture(e, dol, colour, flag, x, y);
    return;
  }
  if (c) {
    search_after_friend_saved(e, dol, colour, mode, flag, c, cx, cy, false);
    return;
  }
  search(e, dol, colour, mode, flag);
  if (e.search_result == -7) return;
  const bool f2 = r == 1 && e.search_result == 0;
  for (int i = 1; i <= libs.n && e.search_result != -7; ++i) {
    const int lx = libs.x[i], ly = libs.y[i];
    if (is_hogu(e, owner, lx, ly) || e.dol_dansu[dol][0] != 0) continue;
    e.found_count = 0;
    side_dol_cross(e, owner, lx, ly);
    FoundCopy near;
    copy_found(e, near);
    for (int j = 1; j <= near.n && e.search_result != -7; ++j) {
      const int f = near.id[j];
      if (f == dol || e.dol_status[f] == 0 || e.dol_face[f] > 4) continue;
      const float v = e.dol_value[f];
      if (!(v >= 12.0f || v > e.dol_value[dol] * 0.5f || v == 0.0f)) continue;
      fmake_do_twin(e, lx, ly, dol, -owner, kSlotExtendedSearch);
      int x1 = 0, y1 = 0;
      get_one_face(e, dol, &x1, &y1);
      if (legal_for(e, x1, y1, owner)) {
        fmake_do_twin(e, x1, y1, f, owner, kSlotStatusPass);
        // The weights are set around the neighbour for its read and put back after it.
        int saved[kDolCap];
        const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
        for (int d = 1; d <= last; ++d) saved[d] = e.dol_weight[d];
        mark_related_dols(e, f);
        search(e, f, -e.color_of_dol[f], mode, 0);
        for (int d = 1; d <= last; ++d) e.dol_weight[d] = saved[d];
        recover(e, x1, y1, kSlotStatusPass);
      } else {
        e.search_result = 0;
      }
      recover(e, lx, ly, kSlotExtendedSearch);
      if (e.search_result == -7 && flag == 1) {
        DolRecord* rec = e.dol_ptr(dol);
        rec->kill_count = 1;
        rec->kill_x[1] = lx;
        rec->kill_y[1] = ly;
      }
    }
  }
  if (f2 && e.search_result != -7) e.search_result = 7;
}

}  // namespace tavik
