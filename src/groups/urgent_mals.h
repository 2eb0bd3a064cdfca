// The marking of urgent groups: weak groups that face weak enemy neighbours in
// a fight that must be played now, with the attack flags and read marks that
// the fight settles.
#pragma once

#include "board/engine.h"

namespace tavik {

// The figures of every group as the marking starts; decisions for one group
// never change them for the groups after it.
struct UrgentFigures {
  int flag[kMalCap];        // the attack flag after safe groups lost theirs
  float strength[kMalCap];  // strength, raised for safe groups
  float delta[kMalCap];     // how far the group's safety would rise by its best link
};

// How well friendly groups back a group: level 0, 1 or 2, and the sum of the
// group's strength and its backers' strengths less 2 each.
struct UrgentSupport {
  int level;
  float sum;
};

// Clears the attack flags of safe groups and takes every group's flag,
// strength and safety drop as the marking starts.
void start_urgent_figures(GoEngine& e, UrgentFigures& f);

// The enemy groups around m that can take part in its fight, in found order
// (out holds kFoundCap entries, 1-based); answers their count.
int urgent_neighbours(GoEngine& e, int m, int out[]);

// Whether m's fight is worth marking: a one-chain group needs a chain that
// gives eyes when captured and neighbours with room or flags, and an own
// group that is chasing a much weaker neighbour stays out.
bool urgent_fight_open(GoEngine& e, const UrgentFigures& f, int m, const int n[], int count);

// The weak neighbours among n that take part in m's fight, in n's order
// (out holds kFoundCap entries, 1-based); answers their count.
int weak_fight_members(GoEngine& e, const UrgentFigures& f, int m, const int n[], int count, int out[]);

// How well m's linked friends back it in the fight.
UrgentSupport urgent_support(GoEngine& e, const UrgentFigures& f, int m);

// Settles m's fight with its weak neighbours w: which groups are urgent, which
// lose their attack flag, and which get their capturing race read.
void decide_urgent_mal(GoEngine& e, const UrgentFigures& f, int m, const int w[], int count, UrgentSupport sup);

// Marks the groups in an urgent fight between neighbouring weak groups and
// clears the attack flags the fights settle.
void mark_urgent_mals(GoEngine& e);

}  // namespace tavik
