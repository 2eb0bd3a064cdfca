// Sunsu/husu life grades: how a group fares when its owner moves first (the
// defence read) and when the opponent moves first (the attack read), as one
// grade 1, 3..9 (never 2), with the group's two vital-move lists.
#pragma once

#include "board/engine.h"

namespace tavik {

// The figures the grade is read from: the defence result S, the attack result
// H, the life code L at the start of the reads, and the words of the table rows.
struct GradeReads {
  int s = 0;
  int h = 0;
  int l = 0;
  bool own_turn = false;    // the group's colour is the side to move
  bool weak_enemy = false;  // an enemy chain beside the group is not settled (status other than 4)
  float size = 0.0f;
  float ext_value = 0.0f;
  float first_sunsu_value = 0.0f;  // value of the first point of the defence read
  float first_husu_value = 0.0f;   // value of the first point of the attack read
  int move_number = 0;
  bool sunsu_reached_3 = false;
  bool husu_reached_3 = false;
};

// Which read list the grade asks to cut to its first entry (when that entry's
// code exceeds the code of its last entry).
enum class GradeCut { none, husu_list, sunsu_list };

// The grade 1, 3..9 of the reads; *cut tells which list the row cuts.
int grade_from_reads(const GradeReads& g, GradeCut* cut);

// The group's life grade by its defence and attack reads (stored in
// life_grade), with its vital-move lists sunsu_moves and husu_moves.
int eval_mal_sunsu_husu(GoEngine& e, int mal);

}  // namespace tavik
