#include "tactics/search_filter.h"

namespace tavik {

bool Pe(GoEngine& e, int x, int y, int est, int cap, int S) {
  return false;
}

int check_self_atari(GoEngine& e, int dol, int x, int y, int ecode, int ostones, int est, int cap,
                     int S, int occ, int n_own, const int own[], int n_enemy, const int enemy[]) {
  return 0;
}

bool first_line_throw_in(GoEngine& e, int dol, int x, int y, int ecode, int ostones, int est,
                         int cap, int S, int occ, int n_own, const int own[], int n_enemy,
                         const int enemy[]) {
  return false;
}

int check_goof_point(GoEngine& e, int x, int y, int S, int n_own) {
  return 0;
}

bool goof_liberty_test(GoEngine& e, int x, int y, int S) {
  return false;
}

}  // namespace tavik
