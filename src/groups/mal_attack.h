// Group attack reading: capturing races between weak groups, the small-space
// life test by tiger's-mouth trials, and life by capturing an adjacent chain.
#pragma once

#include "board/engine.h"

namespace tavik {

// The liberty scores of every group in a capturing race, kept for a run of
// race reads on a board that stands still, with the found set their reading left.
struct RaceScores {
  bool ready = false;
  int score[kMalCap];
  int found_count;
  int found_list[kFoundCap];
};

// Writes the race values of the group's fight into map; 2 when a value above 1000 was recorded, else 1.
// With scores, the groups' liberty scores are read once and kept there for the next reads.
int read_mal_attack(GoEngine& e, int mal, MoveMap map, float weight, RaceScores* scores = nullptr);
// The group's liberty score in a capturing race.
int mal_neighbour_dol_check(GoEngine& e, int mal);
// The group's liberties next to a stone of the other group.
int mal_shared_faces(GoEngine& e, int mal, int other);
// Whether the group lives in its small space by tiger's-mouth shapes.
bool aghr(GoEngine& e, int mal);
// Whether the tiger's-mouth shape of the points P holds with A and B played.
bool aghr_shape_test(GoEngine& e, int ax, int ay, int bx, int by, int n, int mal, int flag, int count,
                     const int* px, const int* py, int t);
// Whether capturing an adjacent enemy chain saves the group.
bool mal_lives_by_connection(GoEngine& e, int mal, int flag);
// Whether capturing the enemy chain leaves the group room for an eye.
bool captured_chain_eye_room(GoEngine& e, int mal, int chain, int flag);

}  // namespace tavik
