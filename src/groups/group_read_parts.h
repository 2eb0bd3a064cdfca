// Pieces shared by the defence and the attack read of a group: what one tried
// stone changes around it and how it is put back.
#pragma once

#include "board/engine.h"
#include "groups/vital_lists.h"
#include "territory/force.h"

namespace tavik {

// Chains around a tried stone whose lists, statuses and safeties the read changes.
inline constexpr int kReadChainCap = 64;  // entries 0..63

struct ReadChains {
  int count = 0;
  int ids[kReadChainCap];
  int status[kReadChainCap];
  float safety[kReadChainCap];
  int kill_count[kReadChainCap];
  int kill_x[kReadChainCap][kDolMoveCap];
  int kill_y[kReadChainCap][kDolMoveCap];
  int save_count[kReadChainCap];
  int save_x[kReadChainCap][kDolMoveCap];
  int save_y[kReadChainCap][kDolMoveCap];
};

// The group record and maps a tried stone changes, as they stood before it.
struct ReadSnapshot {
  int zone[21][21];
  int mal_pan[21][21];
  int mal_dols[kMalDolCap];
  int mal_dol_count;
  int mal_stones;
  int next_stone_x;  // the stone list entry behind the last stone, which a trial stone takes
  int next_stone_y;
  float scratch_saf;
};

// The strong-stone and force window saved around a tried stone.
struct LocalMapsSave {
  LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
  LocalFloatBuffer force, black_sum, white_sum;
};

// Saves the window around the stone just placed on (x,y).
void save_read_maps(GoEngine& e, int x, int y, LocalMapsSave& s);
// Puts the window back after the stone was taken back.
void restore_read_maps(GoEngine& e, int x, int y, const LocalMapsSave& s);

// Takes a snapshot of the group's record and maps (zone as it stands now).
void take_read_snapshot(GoEngine& e, int mal, ReadSnapshot& s);
// Puts the snapshot back.
void put_read_snapshot(GoEngine& e, int mal, const ReadSnapshot& s);

// W: the chains of enemy_dols of status 1..3 whose move list (kill moves with
// kill_list, else save moves) holds (x,y), then every chain in the 5x5 square
// around it, each once; their lists, statuses and safeties are saved.
void collect_read_chains(GoEngine& e, int x, int y, const int enemy_dols[], bool kill_list, ReadChains& w);
// Puts back the saved lists, statuses and safeties of W.
void restore_read_chains(GoEngine& e, const ReadChains& w);
// Whether (x,y) is among the chain's killing moves (kill true) or saving moves.
bool move_in_list(const GoEngine& e, int d, int x, int y, bool kill);
// The new safety of a chain around a tried stone of colour mover: the life
// value for a trial chain, else the larger of it and the old safety moved by 0.07.
float read_chain_safety(GoEngine& e, int d, int mover);
// Re-reads the status of chain d of W around a tried stone at (x,y): for the
// defence (kill true) a chain whose killing move it is loses it, for the
// attack a chain whose saving move it is is saved; a settled chain is searched
// again and the others read again.
void reread_read_chain(GoEngine& e, int d, int x, int y, bool kill);
// Empty first-line points beside an area point (as the codes stand) become area points of the group's zone.
void widen_zone_to_edge(GoEngine& e, int mal);
// Sorts a candidate list by value, highest first, and the number n of its best entries to try.
int sort_and_count(GoEngine& e, int xs[], int ys[], float values[]);
// How many of the sorted candidates a read tries: after a strong first
// candidate (4.0 or more) the points from the first weak one (2.0 or less) on are left out.
int tried_candidates(const float values[], int n);
// Appends a result entry; a full list takes no more.
void append_result(int xs[], int ys[], float values[], float codes[], int x, int y, float v, float code);

}  // namespace tavik
