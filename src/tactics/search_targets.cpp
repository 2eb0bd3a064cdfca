#include "tactics/search_targets.h"

namespace tavik {

void tx_target_pass(GoEngine& e, int dol) {
}

void matching_life_short(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                         int enemy_count, const int enemies[]) {
}

}  // namespace tavik
