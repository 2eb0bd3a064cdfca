// The one-move life reads of a group: the owner's best defence move
// (read_mal_sunsu) and the opponent's best attack move (read_mal_husu), with
// the upkeep that keeps the group record right while a trial stone stands.
//
// Result lists: x (count in entry 0), y, value and code (the re-read life
// code of the point), 1-based, of kVitalListCap entries. enemy_dols is the
// counted list of the opponent chains on the group's zone cells of code -1.
#pragma once

#include "board/engine.h"
#include "groups/vital_lists.h"

namespace tavik {

// The best life code the owner reaches with one defence move, -100 when no
// tried move reaches code 2; the points that reach it go into the lists.
int read_mal_sunsu(GoEngine& e, int mal, int xs[], int ys[], float values[], float codes[], const int enemy_dols[]);
// The lowest life code the opponent forces with one attack move, 100 when no
// tried move stays below 5; the points that force it go into the lists.
int read_mal_husu(GoEngine& e, int mal, int xs[], int ys[], float values[], float codes[], const int enemy_dols[]);

// The stones a stone of colour at (x,y) would capture: the opponent chains of
// one liberty beside it, each once, all their stones (count in xs[0]).
void captured_stones_at(GoEngine& e, int x, int y, int colour, int xs[], int ys[]);
// Brings the group's chains, stones, zone and mal_pan up to date after a trial
// stone of colour stands on (x,y), with the stones it captured.
void mal_zone_after_trial(GoEngine& e, int mal, int x, int y, const int captured_xs[], const int captured_ys[],
                          int colour);
// Rebuilds the group's chains, stones, zone and mal_pan after that trial stone was taken back.
void update_mal_dol_list(GoEngine& e, int mal, int x, int y, const int captured_xs[], const int captured_ys[],
                         int colour);

}  // namespace tavik
