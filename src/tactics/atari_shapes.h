// Static shapes around chains in atari: the neighbour census of a point, the
// snapback tests, the liberty-point shape test, and the killing move of a
// chain in atari next to a single enemy stone in atari.
#pragma once

#include "board/engine.h"

namespace tavik {

// Chains of one colour next to a point: at most four, 1-based.
inline constexpr int kCensusCap = 5;

// Census of (x, y) for colour c: walls (stones of either colour and edges),
// the distinct own and enemy chains next to it.
void OurDol_EndmyDol(GoEngine& e, int c, int* walls, int* n_own, int* own, int* n_enemy,
                     int* enemy, int x, int y);
// Is (x, y) a snapback point for c?
bool is_back_attack(GoEngine& e, int c, int x, int y);
// Does a census describe a snapback: a fully walled point, own chains in
// atari and exactly one enemy chain in atari that can be retaken?
bool back_attack_shape(GoEngine& e, int walls, int n_own, const int* own, int n_enemy,
                       const int* enemy);
// Do the own-coloured stones next to stone (x, y) all belong to the census's
// own chains?
bool back_attack_recapture_ok(GoEngine& e, int x, int y, int n_own, const int* own);
// The enemy chain that c can catch by a snapback around (x, y), or 0.
int back_attack(GoEngine& e, int walls, int n_own, const int* own, int n_enemy, const int* enemy,
                int c, int x, int y);
// Walls of (x, y) as seen by chain q, or 0 when the point is no closed shape.
int back_attack_count(GoEngine& e, int x, int y, int q);
// Is the liberty point (x, y) a shape that c can hold?
bool point_shape_test(GoEngine& e, int c, int x, int y);
// The shape rule of point_shape_test on a census of (x, y).
bool point_shape_rule(GoEngine& e, int walls, int n_own, const int* own, int n_enemy,
                      const int* enemy, int x, int y);
// Records the killing move of chain d in atari when its only threat is a
// single enemy stone in atari that can extend.
void mark_single_stone_escape(GoEngine& e, int d);
// The census of (x, y) for c and the snapback target found there, or 0.
int back_attack_at(GoEngine& e, int c, int x, int y);
// Does a safe enemy stone of c face (x, y) two points away or at a knight's
// move along the edge?
bool facing_alive_enemy(GoEngine& e, int x, int y, int c);

}  // namespace tavik
