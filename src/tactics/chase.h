// Chase reading: a short forcing read in which the attacker keeps putting
// defender chains in atari and the defender answers by extending or by
// capturing, for at most five attacker moves and five answers.
#pragma once

#include "board/engine.h"

namespace tavik {

// The candidate points of a chase: count in entry 0 of xs, points from entry 1.
inline constexpr int kChasePointCap = 100;  // entries 1..99
// Plies of one chase: five attacker moves and five answers.
inline constexpr int kChasePlies = 10;

// Whether a chase by colour a against a two-liberty defender chain near (x,y)
// that the static status calls safe captures something.
bool can_chase_capture(GoEngine& e, int x, int y, int a);
// The attacker's next atari among the candidates, or *x = 0 when none scores
// above 50; *value gets the worth of the chain the move mainly threatens (1000 when none).
void choose_chase_atari(GoEngine& e, int* x, int* y, int a, int cand_x[], int cand_y[], float* value);
// The defender's answer to the attacker's stone at (ax,ay): extend or capture;
// *x = 0 when it has none.
void choose_chase_defence(GoEngine& e, int ax, int ay, int* x, int* y, int a);
// The material that the attacker's stone at (x,y) now wins.
int chase_capture_gain(GoEngine& e, int x, int y, int a);
// Adds the liberties of the weak defender chains around the attacker's stone at (x,y).
void add_chase_points_near(GoEngine& e, int x, int y, int a, int cand_x[], int cand_y[]);
// Adds the liberties of the defender's chain at (x,y) when that chain is weak.
void add_chase_points_of(GoEngine& e, int x, int y, int a, int cand_x[], int cand_y[]);

// Whether chain d is one a chase by colour a may start from: a defender
// chain with two liberties, status 4, in a group safer than min_saf.
bool chaseable_dol(const GoEngine& e, int d, int a, float min_saf);

// One chase of chain d and what it came to.
struct ChaseLine {
  int x[kChasePlies + 1];  // the plies, 1-based
  int y[kChasePlies + 1];
  int plies;               // the highest ply played
  bool captured;           // the plain chase ended as captured
  int best;                // the valued chase: the best gain reached
};
// How a chase ends and what it yields: the plain yes/no form, or one of the
// two valued forms (with or without lifting partial gains).
enum class ChaseForm { plain, valued_lifted, valued };
// A partial gain of a chase of a chain worth w, lifted towards w when it is at least 2.
int lift_chase_gain(int g, float w);
// Runs the chase of chain d by colour a in the given form and takes every ply back.
void run_chase(GoEngine& e, int d, int a, ChaseForm form, ChaseLine& line);

}  // namespace tavik
