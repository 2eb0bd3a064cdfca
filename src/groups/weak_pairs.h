// The weak group pair map: two linked weak groups of one colour graded as one.
#pragma once

#include "board/engine.h"

namespace tavik {

// Max-merges into mal_life the kill or save values of every linked pair of
// weak groups whose joint grade shows danger; takes secondary saving moves
// of the mover's pairs out of kill.
void weak_mal_pair_values(GoEngine& e, MoveMap mal_life, MoveMap kill, float weight);

// Makes group m3 the union of groups m1 and m2: stones, zone, chains and figures.
void unite_mal_maps(GoEngine& e, int m1, int m2, int m3);

// Lowers the kill map at the saving moves of the pair's weak chains that are
// not vital moves of the joint group.
void pair_save_moves_unkill(GoEngine& e, int joint, int m1, int m2, MoveMap kill);

}  // namespace tavik
