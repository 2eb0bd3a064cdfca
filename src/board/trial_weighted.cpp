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

// The same points as cell offsets (21 dx + dy).
constexpr int kWeightCell[22] = {0,   -41, -42, -43, 43, 42, 41, 19, -2, -23, 23, 2, -19,
                                 -22, -21, -20, -1,  0,  1,  20, 21, 22};
static_assert([] {
  for (int i = 1; i <= 21; ++i)
    if (kWeightCell[i] != 21 * kWeightDx[i] + kWeightDy[i]) return false;
  return true;
}());

// Calls f(i) for each entry i of the weight points kept for a trial point at
// (x,y), in increasing order: the points two steps away only inside the
// board, the 3x3 square always (its border cells hold chain 0).
template <class F>
inline void each_kept_weight_point(int x, int y, F f) {
  if (x >= 3) f(1), f(2), f(3);
  if (x <= 17) f(4), f(5), f(6);
  if (y >= 3) f(7), f(8), f(9);
  if (y <= 17) f(10), f(11), f(12);
  for (int i = 13; i <= 21; ++i) f(i);
}

}  // namespace

int fmake_do_capture(GoEngine& e, int x, int y, int chain, int colour, int slot) {
  if (!valid_slot(slot) || !valid_dol(chain)) {
    debug_trace("error in fmake_do_capture: slot %d chain %d", slot, chain);
    return 0;
  }
  e.slot_played[slot] = 0;
  if (is_illegal_point(e, x, y, colour)) {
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
  stones::play_weighted_trial(e, x, y, chain, colour, slot);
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
  // Only a capture recounts chains: without one the slot's recount record is not read.
  if (e.slot_captured_count[slot] != 0) {
    const SlotRecord* rec = e.slot_ptr(slot);
    for (int i = 1; i <= kRecountCap && rec->recount_ids[i] != 0; ++i)
      e.dol_weight[rec->recount_ids[i]] = rec->recount_weights[i];
  }
  recover(e, x, y, slot);
  const int* ids = &e.dol_pan[0][0];
  const int cell = 21 * x + y;
  const int* saved = e.slot_weights[slot];
  each_kept_weight_point(x, y, [&](int i) { e.dol_weight[ids[cell + kWeightCell[i]]] = saved[i]; });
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
  const int* ids = &e.dol_pan[0][0];
  const int cell = 21 * x + y;
  int* saved = e.slot_weights[slot];
  each_kept_weight_point(x, y, [&](int i) { saved[i] = e.dol_weight[ids[cell + kWeightCell[i]]]; });
}

}  // namespace tavik
