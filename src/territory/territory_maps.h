// Territory and the influence move maps of the think: the territory estimate,
// the values of gote moves, the territory-gain, jip and rec maps, the
// safety-change values of a trial stone and the se map with its move trial.
#pragma once

#include "board/engine.h"

namespace tavik {

// --- territory estimate ---

// Spreads the territory mark (-1, 1 or 3) of the stone on (x,y) into the mark map.
void spread_jip_mark(GoEngine& e, int x, int y, int mark, MoveMap marks);

// Carries a spread on from (x,y), where it arrived with the opposing strength count.
void spread_jip_step2(GoEngine& e, int x, int y, int count, int stone_colour, int mark, MoveMap marks);

// Gives the empty unclaimed neighbours of (x,y) the weakest claim.
void spread_jip_step3(GoEngine& e, int x, int y, int mark, int count, int stone_colour, MoveMap marks);

// How much the empty point (x,y) belongs to black (positive) or white, from both colours' marks.
float jip_point_value(GoEngine& e, int x, int y, MoveMap black_marks, MoveMap white_marks);

// The territory balance of the board for colour; fills the point values,
// the points both colours claim and the weighted totals of both colours.
double count_jip(GoEngine& e, int colour, MoveMap value_map, MoveMap contested, float* black_total,
                 float* white_total);

// The mark maps of count_jip at the start of every column of one board
// and after its last, with what the spreads read of that board: its stones, the strong-stone
// counts and the mark code of every stone (-1 at an empty point).
struct JipMarkStarts {
  MoveMap black[19];  // entry x - 1: the maps before the stones of column x
  MoveMap white[19];
  MoveMap final_black;  // the maps after every stone
  MoveMap final_white;
  IntMap pan;
  IntMap strong4_black;
  IntMap strong4_white;
  signed char code[21][21];
};

// Spreads the marks of every stone into the fresh maps as count_jip does, and
// keeps in starts what resume_jip_marks starts from.
void start_jip_marks(GoEngine& e, MoveMap black_marks, MoveMap white_marks, JipMarkStarts& starts);

// The mark maps of count_jip for the board as it is now, spread again only
// from the first column whose stones can read a change from the board of starts.
void resume_jip_marks(GoEngine& e, const JipMarkStarts& starts, MoveMap black_marks, MoveMap white_marks);

// count_jip that keeps in starts what a later count_jip_resumed starts from.
double count_jip_started(GoEngine& e, int colour, JipMarkStarts& starts, MoveMap value_map,
                         MoveMap contested, float* black_total, float* white_total);

// count_jip on a board that may differ from the one of starts: the same
// values, with the marks spread again only from the first column that can differ.
double count_jip_resumed(GoEngine& e, int colour, const JipMarkStarts& starts, MoveMap value_map,
                         MoveMap contested, float* black_total, float* white_total);

// The older whole-board count of both colours' territory into black_house and white_house.
void count_house_by_marks(GoEngine& e);

// --- gote move values ---

// Adds to the map what a gote move of the side to move gains at every empty point.
void husu_end(GoEngine& e, MoveMap map, float weight);

// Whether a neighbour of (x,y) is a stone of colour in a group safer than 0.4.
bool touches_safe_mal(GoEngine& e, int x, int y, int colour);

// What the empty neighbours of (x,y) hold for colour in the value map.
double husu_neighbour_gain(GoEngine& e, int x, int y, int colour, MoveMap value_map);

// The points (0, 0.5 or 1.0) that colour keeps by denying the enemy a
// threatening stone on (x,y).
float husu_threat_value(GoEngine& e, int x, int y, int colour, MoveMap value_map);

// --- territory-gain map ---

// Adds to the map how a stone of the side to move changes the diagonal grip around every empty point.
void yose_gain_map(GoEngine& e, MoveMap map);

// The grip that white and black hold on the empty point (x,y): 0, 1 or 2 each.
void yose_point_levels(GoEngine& e, int x, int y, int* white_grip, int* black_grip, MoveMap value_map);

// Adds what the diagonal point (x,y) gives to the grip counts of both colours.
void yose_diag_count(GoEngine& e, int x, int y, int* black_count, int* white_count);

// False when two well-connected chains of colour flank a strong enemy stone diagonal to (x,y).
bool yose_point_open(GoEngine& e, int x, int y, int colour, MoveMap value_map);

// Lowers the map at (x,y) when the stone there would press on its nearly enclosed neighbour (nx,ny).
void yose_fill_penalty(GoEngine& e, int x, int y, int nx, int ny, int white_grip, int black_grip,
                       MoveMap value_map, MoveMap map);

// The grip that the trial stone wins at the diagonal point (x,y), against its old levels.
float yose_diag_gain(GoEngine& e, int x, int y, int old_white_grip, int old_black_grip, MoveMap value_map);

// --- jip map ---

// Fills the jip map (territory and gote values) and, from level 2, the rec map.
void make_jip_map(GoEngine& e, MoveMap jip, MoveMap rec);

// Lowers the map at moves that only fill the side to move's own short liberties.
void jip_shape_adjust(GoEngine& e, MoveMap map);

// How sharp a cutting point (x,y) is for the side to move (0 to 1.6).
double cut_point_factor(GoEngine& e, int x, int y);

// How much of a gote value counts by the progress of the game: 0.005 a move, in full from move 200.
float jip_game_factor(GoEngine& e);

// Doubles (up to 100, else adds 100) the working value of points where a
// stone next to an unsettled own group makes a free tiger's mouth.
void add_hogu_bonus(GoEngine& e, MoveMap w);

// The rec value v of (x,y) compressed above 1500 and 3000, and lowered where
// the stone would make an empty triangle.
int compressed_rec_value(GoEngine& e, int x, int y, int v);

// The jip value of the empty point (x,y) from its working value w, its
// compressed rec value j and its zone value m, mixed by its trial strength.
int jip_point_mix(GoEngine& e, int x, int y, int w, int j, int m);

// --- rec maps ---

// Clears the rec map and fills it with how much a stone at every point
// strengthens own and weakens enemy chains (the full reading).
void fill_rec_map(GoEngine& e, MoveMap rec, float weight);

// The same with the second liberty safety and the milder chain estimate.
void fill_rec_map_b(GoEngine& e, MoveMap rec, float weight);

// How much a stone of the side to move on (x,y) weakens enemy and strengthens
// own chains (mode 0: full reading, 1: the milder one).
void rec_point_eval(GoEngine& e, int x, int y, int mode, float* chain_safety, float* weaken,
                    float* strengthen);

// add_capture_chance for the entries of the n listed chains only (every
// value a listed live chain gets is the one add_capture_chance gives it); the
// other entries are left as they were, unless the listed chains have too many
// enemy neighbours to pair, when every entry gets the whole correction.
void add_capture_chance_for(GoEngine& e, float* values, const int ids[], int n);

// Overwrites the map with the rec values of the points around one group.
void fill_mal_rec_map(GoEngine& e, int mal, MoveMap map);

// A rec value t damped by the certainty of the result when it is at most the limit.
float certainty_damped(GoEngine& e, float t, float limit);

// --- safety-change values ---

// The own loss and the enemy gain of the chain safety changes that a trial stone made.
void chain_safety_change_value(GoEngine& e, int x, int y, int merged_index, const int* merge_list,
                               const float* before, float* own_loss, float* enemy_gain);

// The value scaled down where the groups next to (x,y) are nearly dead.
double near_mal_safety_scale(GoEngine& e, int x, int y, float value);

// --- se map ---

// Fills the se map: the framework value of a stone of the side to move on every empty point.
void make_se_map(GoEngine& e, MoveMap se);

// Fixes the compress limit from the fourth best combination of the se and escape values.
void set_compress_limit(GoEngine& e, MoveMap se, MoveMap esc, MoveMap esc2);

// Plays the side to move on (x,y), lets every plausible reply erase area, and
// raises se(x,y) to what the move secures when that is more.
void refine_se_by_reply(GoEngine& e, int x, int y, MoveMap se, const FloatMap& before_map, float support,
                        const FloatMap& reply_support);

// How much the trial stone of colour on (x,y) helps the weak groups it links to.
float weak_group_help(GoEngine& e, int x, int y, int colour, int gain);

}  // namespace tavik
