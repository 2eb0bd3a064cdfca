// Influence: the force maps, the per-move spread records, the spread kernels,
// the re-force after a new stone, the strong-stone planes with their local save
// and restore around trial stones, the trial-stone planes and the strength
// factors of stones.
#pragma once

#include "board/engine.h"

namespace tavik {

// Stones collected around a stone and rings walked by every caller of the collector.
inline constexpr int kRespreadStones = 15;
inline constexpr int kRespreadRings = 18;
// Rings of every shadow cast into a spread.
inline constexpr int kShadowLimit = 18;

// The window buffers of a local save: cell (dx, dy), dx and dy in -2..2, at
// index 21 + 6 dx + dy.
using LocalIntBuffer = int[36];
using LocalFloatBuffer = float[36];

// The own (entry 0) and opponent (entry 1) gain of the last trial stone; the
// move value of the trial stone rewrites the same two figures.
inline float* trial_gain(GoEngine& e) { return e.late_weights; }

// --- force maps and per-move records ---

// The force record of the stone on (x,y), found by the move that placed it;
// null when that move number has no record.
MoveForceRecord* stone_force_record(GoEngine& e, int x, int y);

// Writes into force_map the force of the stone on (x,y) from its chain's liberties.
void stone_force(GoEngine& e, int x, int y);

// Writes the stone force of every occupied point into the force map.
void init_force(GoEngine& e);

// How strongly black (positive) or white (negative) holds the point, from the two force sums.
double force_at(GoEngine& e, int x, int y);

// Spreads every stone anew into its record, both force sums and the force map.
void full_re_force(GoEngine& e);

// Re-weights every stored spread by its group's strength into the sums and the force map.
void rebuild_force_sums(GoEngine& e);

// Copies the 19x19 points of a per-point plane into a move map.
void copy_plane_to_move_map(const IntMap& plane, MoveMap& map);

// Traces the sum of a move map over the board less the point (x,y) and returns
// 11 divided by it, truncated (0 when the sum is 0).
int debug_map_sum(GoEngine& e, int x, int y, const float map[20][20]);

// --- spread kernels ---

// Writes into oriented_force the spread of a stone of colour cur_side on (x,y).
void spread_force(GoEngine& e, int x, int y);

// Fills the re-spread list with the stones visible from (x,y).
void collect_respread_stones(GoEngine& e, int x, int y, int max_count, int max_ring);

// Judges whether the stone on (cx,cy), met on the given ring around (x,y), is
// visible past the stones already listed; appends it when it is and returns
// its colour, else 0.
int try_respread_stone(GoEngine& e, int x, int y, int cx, int cy, int ring, int max_count,
                       int black_seen, int white_seen);

// Darkens oriented_force behind the stone on (bx,by), which lies mainly in the
// +x, -x, +y or -y direction from the spreading stone on (sx,sy).
void shadow_toward_plus_x(GoEngine& e, int sx, int sy, int bx, int by, int limit);
void shadow_toward_minus_x(GoEngine& e, int sx, int sy, int bx, int by, int limit);
void shadow_toward_plus_y(GoEngine& e, int sx, int sy, int bx, int by, int limit);
void shadow_toward_minus_y(GoEngine& e, int sx, int sy, int bx, int by, int limit);

// Darkens oriented_force behind the stone on (bx,by), as seen from the stone on
// (sx,sy), with the kernel of the direction in which it lies.
void shadow_from(GoEngine& e, int sx, int sy, int bx, int by, int limit);

// Writes the older one-line profile of a stone on the given line into
// profile[1..19]: falloff by distance, fixed values between the stone and a near edge.
void spread_force_old(GoEngine& e, int line, float profile[20]);

// --- re-force after a new stone ---

// Updates the records, the force sums and the force map for the engine's own
// stone of colour c just played on (x,y).
void final_re_force(GoEngine& e, int x, int y, int c);

// Measures the territory that the trial stone of colour c on (x,y) would gain
// into trial_gain; the force sums are left as they were.
void temp_re_force(GoEngine& e, int x, int y, int c);

// Writes into weights the weight of every point in temp_re_force's measure
// for the side to move: it follows the room counts and the move number only,
// so one plane serves every trial stone of that side on the same board.
void trial_gain_weights(GoEngine& e, FloatMap& weights);

// temp_re_force with the point weights of trial_gain_weights for its side;
// with visible_listed the re-spread list already holds the stones visible
// from (x,y) on this board, and they are not walked for again.
void temp_re_force(GoEngine& e, int x, int y, int c, const FloatMap& weights,
                   bool visible_listed = false);

// Adds the weighted change of the force value at the empty point (cx,cy) to trial_gain.
void add_cell_gain(GoEngine& e, int x, int y, int cx, int cy, int own_mal, int opp_mal,
                   float w_own, float w_opp);

// Applies the trial stone of colour c on (x,y) to the force sums and the force
// map (mode 1: chain factors, 0: group factors); the caller restores them with
// restore_force_backups when it is done with the trial.
void temp_re_force_dols(GoEngine& e, int x, int y, int c, int mode);

// Puts back the force sums and the force map saved by temp_re_force_dols and
// rewrites force_map_neg from them.
void restore_force_backups(GoEngine& e);

// Measures into force_delta the weighted change of the force values that the n
// listed stones on the board cause; everything else is left as it was.
void reforce2(GoEngine& e, int xs[], int ys[], int colours[], int n);

// The territory figure of the n listed stones (positive for black), bent above 20 points.
double reforce2_delta(GoEngine& e, int xs[], int ys[], int colours[], int n);

// The territory figure bent above 20 points, from a weighted force change.
double scaled_force_delta(double delta);

// --- strong-neighbour planes and local save and restore ---

// Recounts the strong stones (chains of two liberties or more) around (x,y).
void count_strong_neighbours(GoEngine& e, int x, int y);

// Counts, around every point, the stones whose chains have two liberties or more.
void make_strength_maps(GoEngine& e);

// Saves the 5x5 window around the trial stone just placed on (x,y) and patches
// the strong-stone counts and the force planes there for it.
void save_local_maps(GoEngine& e, int x, int y, LocalIntBuffer s4b, LocalIntBuffer s8b,
                     LocalIntBuffer s4w, LocalIntBuffer s8w, LocalIntBuffer s4, LocalIntBuffer s8,
                     LocalFloatBuffer force, LocalFloatBuffer black_sum,
                     LocalFloatBuffer white_sum);

// Puts back the window saved around (x,y) after the trial stone is taken back.
void restore_local_maps(GoEngine& e, int x, int y, const LocalIntBuffer s4b,
                        const LocalIntBuffer s8b, const LocalIntBuffer s4w,
                        const LocalIntBuffer s8w, const LocalIntBuffer s4,
                        const LocalIntBuffer s8, const LocalFloatBuffer force,
                        const LocalFloatBuffer black_sum, const LocalFloatBuffer white_sum);

// --- trial-stone planes ---

// Fills the room counts of both colours and, for every legal empty point, the
// safety, territory gain and move value of a trial stone of either colour.
void make_trial_stone_maps(GoEngine& e);

// The weighted territory that the trial stone of colour c on (x,y) gains; its
// own and opponent parts are left in trial_gain.
double trial_territory_gain(GoEngine& e, int x, int y, int c);
// trial_territory_gain with the point weights of trial_gain_weights for colour c;
// visible_listed as for temp_re_force.
double trial_territory_gain(GoEngine& e, int x, int y, int c, const FloatMap& weights,
                            bool visible_listed = false);

// The gain s of the trial stone of colour c on (x,y), compressed by how far it
// can count: less for a lone stone in the open than for a stone near its friends.
float compress_trial_gain(GoEngine& e, int x, int y, int c, float s);

// How much open, friendly room colour c has around (x,y).
double trial_count(GoEngine& e, int x, int y, int c);

// The older room count: the empty points of the 7x7 window around (x,y), less
// the ones hidden behind stones near the point.
double open_space_count(GoEngine& e, int x, int y);

// --- strength factors ---

// How strongly the stone on (x,y) radiates by its chain's safety (0 to 1.4).
double stone_strength_factor(GoEngine& e, int x, int y);

// How strongly the stone on (x,y) radiates by its chain's and its group's safety.
double group_strength_factor(GoEngine& e, int x, int y);

}  // namespace tavik
