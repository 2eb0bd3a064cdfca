#include "groups/standin_group_reads.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// The best life code the group reaches by a defence move; the stand-in tries none and answers -100.
int read_mal_sunsu(GoEngine& e, int mal, int xs[], int ys[], float values[], float codes[], const int enemy_dols[]) { xs[0] = 0; return -100; }

// The lowest life code an attack leaves the group; the stand-in tries none and answers 100.
int read_mal_husu(GoEngine& e, int mal, int xs[], int ys[], float values[], float codes[], const int enemy_dols[]) { xs[0] = 0; return 100; }

}  // namespace tavik
