#include "legacy/legacy_doc.h"

#include <cstdlib>
#include <cstring>

#include "legacy/legacy_board.h"

namespace tavik {

// The work area is one zeroed block; without it the document refuses every move.
LegacyGoDoc::LegacyGoDoc()
    : work(static_cast<LegacyWorkArea*>(std::calloc(1, sizeof(LegacyWorkArea)))) {}

// Frees the work area; the comments and header texts go after it.
LegacyGoDoc::~LegacyGoDoc() { std::free(work); }

LegacyGoDoc& LegacyGoDoc::operator=(const LegacyGoDoc& other) {
  legacy_doc_assign(*this, other);
  return *this;
}

// Copies the game; the board size, handicap points, current point and last
// colour stay this document's own.
void legacy_doc_assign(LegacyGoDoc& d, const LegacyGoDoc& other) {
  if (&d == &other) return;
  if (d.work && other.work) std::memcpy(d.work, other.work, sizeof(LegacyWorkArea));
  for (int x = 1; x <= d.board_size; ++x)
    for (int y = 1; y <= d.board_size; ++y) {
      d.move_no[legacy_doc_cell(x, y)] = other.move_no[legacy_doc_cell(x, y)];
      d.comments[legacy_doc_cell(x, y)] = other.comments[legacy_doc_cell(x, y)];
    }
  d.move_count = other.move_count;
  d.black_name = other.black_name;
  d.white_name = other.white_name;
  d.date = other.date;
  d.place = other.place;
  d.handicap = other.handicap;
  d.komi = other.komi;
  d.score_margin = other.score_margin;
  d.event = other.event;
  d.game_number = other.game_number;
  d.black_score = other.black_score;
  d.white_score = other.white_score;
  d.black_prisoners = other.black_prisoners;
  d.white_prisoners = other.white_prisoners;
  d.result = other.result;
}

// An empty board with the handicap stones: corners first, then the sides and
// the centre as the handicap asks.
void legacy_new_game(LegacyGoDoc& d) {
  legacy_clear_comments(d, 1);
  constexpr int kPoints[5][2] = {{16, 4}, {4, 16}, {4, 4}, {16, 16}, {10, 10}};
  std::memcpy(d.handicap_points, kPoints, sizeof kPoints);
  std::memset(d.move_no, 0, sizeof d.move_no);
  d.last_colour = -1;
  d.move_count = 0;
  d.cur_x = 0;
  d.cur_y = 0;
  if (!d.work) return;
  std::memset(d.work, 0, sizeof(LegacyWorkArea));
  d.work->side_colour = -1;
  if (d.handicap < 2) return;
  const int corners = d.handicap < 4 ? d.handicap : 4;
  for (int k = 0; k < corners; ++k) legacy_play_stone(d, kPoints[k][0], kPoints[k][1], 1, 1);
  if (d.handicap == 5) legacy_play_stone(d, 10, 10, 1, 1);
  if (d.handicap >= 6) {
    legacy_play_stone(d, 4, 10, 1, 1);
    legacy_play_stone(d, 16, 10, 1, 1);
    if (d.handicap == 7) legacy_play_stone(d, 10, 10, 1, 1);
    if (d.handicap >= 8) {
      legacy_play_stone(d, 10, 4, 1, 1);
      legacy_play_stone(d, 10, 16, 1, 1);
      if (d.handicap == 9) legacy_play_stone(d, 10, 10, 1, 1);
    }
  }
  d.work->side_colour = 1;
  d.last_colour = 1;
}

// Komi 5.5 and no moves or scores yet.
void legacy_reset_counters(LegacyGoDoc& d) {
  d.komi = 5.5;
  d.move_count = 0;
  d.black_score = 0;
  d.white_score = 0;
  d.black_prisoners = 0;
  d.white_prisoners = 0;
}

// Black plays next when white (or nobody) placed the last stone.
bool legacy_is_black_to_play(const LegacyGoDoc& d) { return d.last_colour == -1; }

void legacy_set_comment(LegacyGoDoc& d, int x, int y, const GameString& text) {
  if (x < 1 || y < 1 || x > d.board_size || y > d.board_size) return;
  d.cur_x = x;
  d.cur_y = y;
  d.comments[legacy_doc_cell(x, y)] = text;
}

void legacy_store_comment(LegacyGoDoc& d, int x, int y, const GameString& text) {
  if (x < 1 || y < 1 || x > d.board_size || y > d.board_size) return;
  d.comments[legacy_doc_cell(x, y)] = text;
}

// With all = 0 a comment that begins with a digit is kept (move numbers
// written as comments), and every other non-empty one emptied.
void legacy_clear_comments(LegacyGoDoc& d, int all) {
  for (int x = 1; x <= d.board_size; ++x)
    for (int y = 1; y <= d.board_size; ++y) {
      GameString& c = d.comments[legacy_doc_cell(x, y)];
      if (all == 1) {
        c.clear();
        continue;
      }
      const signed char first = c.empty() ? 0 : static_cast<signed char>(c[0]);
      if (!c.empty() && !(first >= '0' && first <= '9')) c.clear();
    }
}

}  // namespace tavik
