// Stand-in for the defence and attack reads of a group. What it does not do
// yet: try any move; the move lists stay empty (count 0 in entry 0 of the x list).
#pragma once

#include "board/engine.h"
#include "groups/vital_lists.h"

namespace tavik {

// The best life code the group reaches by a defence move; the stand-in tries none and answers -100.
int read_mal_sunsu(GoEngine& e, int mal, int xs[], int ys[], float values[], float codes[], const int enemy_dols[]);

// The lowest life code an attack leaves the group; the stand-in tries none and answers 100.
int read_mal_husu(GoEngine& e, int mal, int xs[], int ys[], float values[], float codes[], const int enemy_dols[]);

}  // namespace tavik
