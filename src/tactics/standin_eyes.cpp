// Stand-ins for the capture search entry points; no move is read yet.
#include "tactics/standin_eyes.h"

namespace tavik {

// Reads whether the chain lives with mover to play first.
// Stand-in: no search is made; a chain of 3 or more liberties counts as
// living, one of 1 liberty with its opponent to move as captured, anything
// else as undecided. The kill and save lists are not written.
void search_dol(GoEngine& e, int dol, int mover, int /*mode*/, int /*flag*/) {
  if (dol <= 0 || dol > e.dolnumber || e.dol_stones[dol] == 0) return;
  const int libs = e.dol_face[dol];
  if (libs >= 3)
    e.search_result = 7;
  else if (libs == 1 && mover == -e.color_of_dol[dol])
    e.search_result = -7;
  else
    e.search_result = 0;
}

// Rebuilds the relevance weights of the chains for the next capture read of dol.
// Stand-in: the weights are only read by the search itself, which is not
// built yet, so nothing is written.
void mark_related_dols(GoEngine& /*e*/, int /*dol*/) {}

}  // namespace tavik
