#include "tactics/race_urgency.h"

namespace tavik {

void matching_life(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                   int enemy_count, const int enemies[]) {
}

}  // namespace tavik
