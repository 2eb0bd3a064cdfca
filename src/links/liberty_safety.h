// How safe a chain is judged from the shape of its liberties alone, before
// links to other chains count: a float from 0 (lost) to 1 (safe).
#pragma once

#include "board/engine.h"

namespace tavik {

// The safety of the chain from the shape of its liberties (1.0 from ten liberties on).
float dol_face_safety(GoEngine& e, int dol);

// The same judgement with the weights of the territory evaluators.
float dol_face_safety_b(GoEngine& e, int dol);

// dol_face_safety of one chain after another on a board that stands still
// between the reads (nothing but the reads themselves runs between them): the
// memo of the safeties is brought up to the board once, not at every read.
class FaceSafetyRun {
 public:
  explicit FaceSafetyRun(GoEngine& e) : e_(e) {}
  // dol_face_safety(e, dol).
  float operator()(int dol);

 private:
  GoEngine& e_;
  bool synced_ = false;
};

// dol_face_safety(e, dol) as one read of a run that synced tells about, as
// FaceSafetyRun keeps it: between the reads of a run the board may change
// only by stones that are taken back again, and nothing else may read a
// liberty safety meanwhile. A run starts with synced false.
float dol_face_safety_in_run(GoEngine& e, int dol, bool& synced);

// out[d] := dol_face_safety(e, d) for every chain d with stones among the ids
// 1..n, in id order (the other entries are left as they are).
void dol_face_safeties(GoEngine& e, int n, float out[]);

// The neighbourhood score of the chain's liberty (x,y): the point itself
// counted twice and its empty or friendly surroundings once.
float face_area_score(GoEngine& e, int x, int y, int dol);

// How much the chain can rely on the point (x,y): friends, enemies and open
// points around it (0..1).
float face_point_score(GoEngine& e, int x, int y, int dol);

// Tallies a friendly chain next to a point by its liberties.
void own_adjacent_score(GoEngine& e, int dol, int other, int* for_tally, int* against);

// Tallies a friendly chain one step beyond a point by its liberties.
void own_outer_score(GoEngine& e, int dol, int other, int* for_tally, int* against);

// Tallies an enemy chain next to a point by its liberties.
void enemy_adjacent_score(GoEngine& e, int dol, int other, int* for_tally, int* against);

// Tallies an enemy chain one step beyond a point by its liberties.
void enemy_outer_score(GoEngine& e, int dol, int other, int* for_tally, int* against);

// How firmly the liberty (x,y) of a chain of colour c is closed against the
// enemy: 0 (open) .. 3 (a real liberty the enemy cannot fill).
int is_real_face(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
