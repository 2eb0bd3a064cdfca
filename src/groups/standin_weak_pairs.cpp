#include "groups/standin_weak_pairs.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Adds the kill and save values of weak linked group pairs to the maps; the stand-in adds none.
void weak_mal_pair_values(GoEngine& e, MoveMap mal_life, MoveMap kill, float weight) {}

}  // namespace tavik
