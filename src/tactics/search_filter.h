// Early tests of a candidate point P = (x, y) of the capture/escape search, on
// the numbers of the evaluator's neighbour survey: est (the liberties of the
// new chain), cap (stones of the adjacent enemy chains in atari), ecode (100,
// 10, 1 per adjacent enemy chain with 1, 2, 3 liberties), ostones (stones of
// the adjacent own chains), occ (occupied neighbours plus the board edges), and
// the own and enemy neighbour chains (1-based lists). S is the side to play P.
#pragma once

#include "board/engine.h"

namespace tavik {

// Room of the ko-point list of a search node (1-based).
inline constexpr int kKoPointCap = 32;  // entries 1..31

// Whether a stone at P would stand in a ko shape; records P in the node's
// ko-point list (a full list takes no more) when it does.
bool Pe(GoEngine& e, int x, int y, int est, int cap, int S);
// Filters self-ataris and plays into the enemy's tiger's mouth: below 10
// rejects P. Accepted sacrifices set sacrifice_flag.
int check_self_atari(GoEngine& e, int dol, int x, int y, int ecode, int ostones, int est, int cap,
                     int S, int occ, int n_own, const int own[], int n_enemy, const int enemy[]);
// Whether a lone first-line stone at P is a throw-in that keeps two enemy chains apart.
bool first_line_throw_in(GoEngine& e, int dol, int x, int y, int ecode, int ostones, int est,
                         int cap, int S, int occ, int n_own, const int own[], int n_enemy,
                         const int enemy[]);
// How useful a one-liberty stone of S at the empty P among enemy chains is: 0 no use, 1, 2 more.
int check_goof_point(GoEngine& e, int x, int y, int S, int n_own);
// Whether the empty neighbour (x,y) of the marked point under test lets the enemy in cheaply.
bool goof_liberty_test(GoEngine& e, int x, int y, int S);

}  // namespace tavik
