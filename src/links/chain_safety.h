// The safety of every chain, 0 (lost) .. 1 (safe): the liberty safety moved
// by the enemy chains around a chain, raised by the strong chains it is
// linked to and corrected by its closest liberties; full passes over the
// board, one chain with a fresh link row, the local rework around a stone
// just played, and the capture-chance correction of a value array.
//
// Value arrays are float arrays indexed by chain id (entry 0 unused); the
// entries of chains without stones are never read.
#pragma once

#include <cstdint>

#include "board/engine.h"

namespace tavik {

// Moves every live chain's value by the enemy chains next to it or one empty
// point away (all reads of other chains use the values as they came in).
void spread_face_safety(GoEngine& e, float values[]);

// The spread of a value array (spread_face_safety) worked out for a chain
// when it is first asked for, from the values as they came in, and written
// to its place in the array. It leaves the found set, when it is made, as
// the whole spread leaves it (the enemies of the last chain with stones);
// asking for a value changes nothing else in the engine. The board and the
// chains' figures must stand as they were when it was made.
class LazySpread {
 public:
  LazySpread(GoEngine& e, float values[]);
  // The spread value of chain d.
  float value(int d);
  // Works out the values of the chains that row links above 0.2, the ones the link raise reads.
  void ready_linked(const float row[]);

 private:
  // The loop body of spread_face_safety for chain d.
  float spread_one(int d);

  GoEngine& e_;
  float* values_;
  int last_;
  float before_[kDolCap];
  std::uint64_t known_[(kDolCap >> 6) + 1];
};

// s raised by the chains that row links to chain dol firmly whose value is above 0.8.
float link_raised_safety(GoEngine& e, int dol, float s, const float row[], const float values[]);

// The final correction of chain dol's safety s by its closest liberties
// (chains of fewer than 6 liberties); never below s.
void adjust_dol_safety(GoEngine& e, int dol, float s, float* values, float* out);

// The same correction with the values of a lazy spread.
void adjust_dol_safety(GoEngine& e, int dol, float s, LazySpread& values, float* out);

// out[d] := the safety of every chain from the liberty safeties values[]
// (values is moved by the enemy neighbours in place); 0 for dead ids.
void combine_dol_safety(GoEngine& e, float values[], float out[]);

// Recomputes the safety of every chain on the board from its liberty safety.
void update_dol_safety(GoEngine& e);

// Writes the safety of every live chain from the values[] (left unchanged),
// without the protected-liberty bonus.
void set_dol_safety(GoEngine& e, float values[]);

// One chain's safety from values[] with its link row read afresh.
void dol_safety_with_links(GoEngine& e, int dol, float values[], float* out);

// After a trial stone on (x,y): every chain's safety goes back to what the
// saved values say, then the chains around the stone get a fresh safety
// (the stone's own chain only, below level 2).
void find_dolm_safety1(GoEngine& e, int x, int y, float liberty_safeties[], float safeties[]);

// As find_dolm_safety1, every chain around the stone reworked at every level.
void find_dolm_safety1_b(GoEngine& e, int x, int y, float liberty_safeties[], float safeties[]);

// After the engine's stone on (x,y): the chains of the re-spread stones get a fresh safety.
void find_dolm_safety1_c(GoEngine& e, int x, int y, float liberty_safeties[]);

// Raises the values of the chains next to capturable enemy chains and damps
// the values of chains that may be captured themselves.
void add_capture_chance(GoEngine& e, float* values);

// A chain's own chance to be captured, by its liberties and status (as the
// capture chances count it).
float own_capture_chance(GoEngine& e, int d);

// The capture chance chain d spreads to its enemy neighbours, from its own
// chance c and its liberty safety v.
float spread_capture_chance(GoEngine& e, int d, float c, float v);

}  // namespace tavik
