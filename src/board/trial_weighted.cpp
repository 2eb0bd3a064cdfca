#include "board/trial_weighted.h"

#include "board/board.h"
#include "board/points.h"
#include "board/stones.h"
#include "board/trial.h"

namespace tavik {

namespace {

// Whether a slot number names one of the save slots.
bool valid_slot(int slot) { return slot >= 0 && slot < kSlotCount; }

// The 21 points around a trial point whose chains' weights the slot keeps:
// entry i (1..21) is (x + kWeightDx[i], y + kWeightDy[i]).
constexpr int kWeightDx[22] = {0, -2, -2, -2, 2, 2, 2, 1, 0, -1, 1, 0, -1,
                               -1, -1, -1, 0, 0, 0, 1, 1, 1};
constexpr int kWeightDy[22] = {0, 1, 0, -1, 1, 0, -1, -2, -2, -2, 2, 2, 2,
                               -1, 0, 1, -1, 0, 1, -1, 0, 1};

// Whether entry i of the weight points is kept for a trial point at (x,y):
// the points two steps away only inside the board, the 3x3 square always
// (its border cells hold chain 0).
bool weight_point_kept(int x, int y, int i) {
  if (i <= 3) return x >= 3;
  if (i <= 6) return x <= 17;
  if (i <= 9) return y >= 3;
  if (i <= 12) return y <= 17;
  return true;
}

}  // namespace

int fmake_do_capture(GoEngine& e, int x, int y, int chain, int colour, int slot) {
  if (!valid_slot(slot) || !valid_dol(chain)) {
    debug_trace("error in fmake_do_capture: slot %d chain %d", slot, chain);
    return 0;
  }
  e.slot_played[slot] = 0;
  if (!on_board(x, y) || e.pan[x][y] != 0 || is_illegal_point(e, x, y, colour)) {
    debug_trace("error in fmake_do_capture: point (x=%d, y=%d)", x, y);
    return 0;
  }
  if (!atari_journal_has_room(e)) {
    debug_trace("error in fmake_do_capture: trial stones nested too deep");
    return 0;
  }
  if (stones::no_chain_id_left(e, x, y, colour)) {
    debug_trace("error in fmake_do_capture: chain ids used up");
    return 0;
  }
  int r = 0;
  if (e.dol_face[chain] == 1 && colour == -e.color_of_dol[chain]) {
    for (int i = 0; i < 4; ++i) {
      const int nx = x + kSlotX[i], ny = y + kSlotY[i];
      if (e.pan[nx][ny] != 0 && e.dol_pan[nx][ny] == chain) r = e.dol_stones[chain];
    }
  }
  data_save_w(e, x, y, slot);
  fmake_dol_core_w(e, x, y, chain, colour, slot);
  fchange_side_w(e, x, y, slot, colour);
  return r;
}

void recover_w(GoEngine& e, int x, int y, int slot) {
  if (x >= 20 || y >= 20) return;
  if (!valid_slot(slot) || !on_board(x, y)) {
    debug_trace("error in recover_w: point (x=%d, y=%d) slot %d", x, y, slot);
    return;
  }
  if (e.slot_played[slot] == 0) return;
  if (e.pan[x][y] == 0) {
    recover(e, x, y, slot);  // traces and frees the slot
    return;
  }
  const SlotRecord* rec = e.slot_ptr(slot);
  for (int i = 1; i <= kRecountCap && rec->recount_ids[i] != 0; ++i)
    e.dol_weight[rec->recount_ids[i]] = rec->recount_weights[i];
  recover(e, x, y, slot);
  for (int i = 1; i <= 21; ++i) {
    if (!weight_point_kept(x, y, i)) continue;
    const int px = x + kWeightDx[i], py = y + kWeightDy[i];
    e.dol_weight[e.dol_pan[px][py]] = e.slot_weights[slot][i];
  }
}

void fmake_dol_core_w(GoEngine& e, int x, int y, int keep, int colour, int /*slot*/) {
  if (!on_board(x, y) || e.pan[x][y] != 0) {
    debug_trace("error in fmake_dol_core_w: point (x=%d, y=%d)", x, y);
    return;
  }
  stones::place(e, x, y, keep, colour, stones::Kind::kWeighted);
}

void fmerge_dol_w(GoEngine& e, int x, int y, int nx, int ny, int keep) {
  stones::join(e, x, y, nx, ny, keep, stones::Kind::kWeighted);
}

void fchange_side_w(GoEngine& e, int x, int y, int slot, int /*colour*/) {
  if (!valid_slot(slot)) return;
  stones::capture(e, x, y, slot, true);
}

void data_save_w(GoEngine& e, int x, int y, int slot) {
  if (!valid_slot(slot)) return;
  data_save(e, x, y, slot);
  for (int i = 1; i <= 21; ++i) {
    if (!weight_point_kept(x, y, i)) continue;
    e.slot_weights[slot][i] = e.dol_weight[e.dol_pan[x + kWeightDx[i]][y + kWeightDy[i]]];
  }
}

}  // namespace tavik
