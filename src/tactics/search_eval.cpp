#include "tactics/search_eval.h"

namespace tavik {

const int liberty_weight[kLibertyWeightSize] = {52, 29, 15, 8, 4, 2, 1};

int eval_search_move(GoEngine& e, int x, int y, int dol) {
  return 0;
}

int own_jump_value(GoEngine& e, int dol, int x, int y) {
  return 0;
}

int enemy_jump_value(GoEngine& e, int dol, int x, int y) {
  return 0;
}

int own_diagonal_value(GoEngine& e, int dol, int x, int y) {
  return 0;
}

int enemy_diagonal_value(GoEngine& e, int dol, int x, int y) {
  return 0;
}

}  // namespace tavik
