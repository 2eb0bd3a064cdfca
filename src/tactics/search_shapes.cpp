#include "tactics/search_shapes.h"

namespace tavik {

void adjust_defender_terms(GoEngine& e, int x, int y, int dol, int est, const int own[], int n_own,
                           const int enemy[], int n_enemy, int ocode, int ecode, int& A, int& ES,
                           int& OS, int& D) {
}

int hane_block_value(GoEngine& e, int x, int y, int dol) {
  return 0;
}

int wedge_value(GoEngine& e, int x, int y, int dol, const int own[], int n_own, const int enemy[],
                int n_enemy) {
  return 0;
}

bool is_cutting_point(GoEngine& e, int x, int y, int colour) {
  return false;
}

bool joins_target(GoEngine& e, int x, int y, int dol, int n_own, const int own[]) {
  return false;
}

int net_value(GoEngine& e, int x, int y, int dol) {
  return 0;
}

int weak_pair_value(GoEngine& e, int n_own, const int own[]) {
  return 0;
}

bool counter_threat_near_own(GoEngine& e, int x, int y, int n_own, const int own[]) {
  return false;
}

}  // namespace tavik
