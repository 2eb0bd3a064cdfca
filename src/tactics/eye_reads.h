// Static eye, kill and ladder judgements of one chain: two eyes among its
// liberties, the moves an attacker needs to capture it, and whether a chain
// short of liberties is caught in a ladder.
#pragma once

#include "board/engine.h"
#include "tactics/hogu_points.h"

namespace tavik {

// Points already walked by one eye test (1-based, count first).
inline constexpr int kEyeVisitCap = 20;  // entries 1..19
struct EyeVisitList {
  int count;
  int x[kEyeVisitCap];
  int y[kEyeVisitCap];
};

// Enemy chains already charged by one capture estimate, 0-terminated.
inline constexpr int kKillChargedCap = 49;  // at most 48 chains
using KillChargedList = int[kKillChargedCap];

// All the liberties of chain dol as find_dol_free_side_point lists them,
// kept for a later reader on the same board; dol is -1 when none are kept.
struct ListedLiberties {
  int dol = -1;
  FaceCopy faces;
};

// Does chain d have 14 or more liberties, or two eyes among its liberties?
bool alive_with_eye(GoEngine& e, int d);
// As alive_with_eye; listed keeps the chain's liberties when the test lists
// them (its dol is -1 when it does not).
bool alive_with_eye(GoEngine& e, int d, ListedLiberties& listed);
// Is the empty point (x, y), with the region walked from it, an eye of chain d?
bool make_gruop(GoEngine& e, int x, int y, EyeVisitList& visited, int d);
// Does the neighbour (nx, ny) of the eye point (x, y) keep the eye of chain d?
bool eye_region_neighbour(GoEngine& e, int x, int y, int nx, int ny, EyeVisitList& visited, int d);
// Are the diagonals of (x, y) good enough for an eye of chain d, and does the
// point touch d?
bool eye_point_diagonals_ok(GoEngine& e, int x, int y, int d);
// Does the diagonal point (px, py) spoil an eye of chain d? Sets *mark when
// the diagonal ties the eye to d.
bool bad_eye_diagonal(GoEngine& e, int px, int py, int d, int* mark);

// Estimated number of moves the enemy needs to capture chain d.
int kill(GoEngine& e, int d);
// What the neighbour (x, y) of chain d adds to the capture estimate.
int kill_point_cost(GoEngine& e, int d, int x, int y, KillChargedList& list);

// Is chain d, with one or two liberties and colour `colour` to move, caught in
// a ladder? 0 no, 1 an escape reaches a friend, 2 caught; the deciding point
// goes to *x, *y.
int pre_read_short_dol(GoEngine& e, int d, int colour, int* x, int* y);
// Static ladder walk of a two-liberty chain d: 0 no ladder shape, 1 the
// escape reaches a friendly stone, 2 caught; the escape point goes to *x, *y.
int ladder_scan(GoEngine& e, int d, int* x, int* y);

}  // namespace tavik
