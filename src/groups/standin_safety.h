// Stand-ins for group services that group safety calls and other builders
// own: each keeps the contract of the real service with a simpler rule (see
// each function) and is replaced once the owner's routine is merged.
#pragma once

#include "board/engine.h"

namespace tavik {

// The liberty figure of a group: 2 plus the liberties beyond two of each of
// its chains; 4 for no group, a scratch id or a group without stones.
int mal_face_sum(GoEngine& e, int mal);

// The group's liberty score in a race.
// Stand-in: 3 plus the liberties beyond three of the group's own chains; the
// chains sharing its liberties, tiger's mouths and atari neighbours are not
// counted yet.
int mal_neighbour_dol_check(GoEngine& e, int mal);

// Fills the group link rows from the chain links.
// Stand-in: the group links stay as they are.
void fill_mal_connections(GoEngine& e);

// Whether the chain on the candidate (x,y) is a weak point to recheck.
// Stand-in: never.
bool weak_dol_point_test(GoEngine& e, int dol, int x, int y);

// The group's attack value on the trial board (0..1). Stand-in: 0.
float mal_attack_value2(GoEngine& e, int mal, int x, int y);

// May lower the examined candidate's recheck factor for a weak chain's liberties.
// Stand-in: the factor is left as it is.
void weak_dol_liberty_factor(GoEngine& e, int dol);

// 0 when no enemy chain is next to the chain or one diagonal step away,
// otherwise the number next to it plus 1.
int dol_enemy_count(GoEngine& e, int dol);

}  // namespace tavik
