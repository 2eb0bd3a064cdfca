#include "board/trial_weighted.h"

namespace tavik {

int fmake_do_capture(GoEngine& e, int x, int y, int chain, int colour, int slot) {
  return 0;
}

void recover_w(GoEngine& e, int x, int y, int slot) {
}

void fmake_dol_core_w(GoEngine& e, int x, int y, int keep, int colour, int slot) {
}

void fmerge_dol_w(GoEngine& e, int x, int y, int nx, int ny, int keep) {
}

void fchange_side_w(GoEngine& e, int x, int y, int slot, int colour) {
}

void data_save_w(GoEngine& e, int x, int y, int slot) {
}

}  // namespace tavik
