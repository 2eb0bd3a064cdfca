// The older game document: one game on the 19x19 board with its header
// texts, komi, handicap, per-point comments and move numbers, the scores of
// its last count, and a work area of its own (its board, chains and the
// tables of its evaluator). The library holds one, built when it is loaded
// and freed when it is unloaded; nothing a host calls reaches it.
#pragma once

#include <cstdint>

#include "legacy/legacy_file.h"
#include "legacy/legacy_work_area.h"
#include "platform/game_types.h"

namespace tavik {

// Results of putting or setting a stone.
inline constexpr int kLegacyDone = 1;
inline constexpr int kLegacySuicide = -1;
inline constexpr int kLegacyOccupied = -2;
inline constexpr int kLegacyOffBoard = -3;
inline constexpr int kLegacyKo = -4;
// The document has no room for the move: no work area, or a table of the
// work area (chain ids, stones of a chain, the ko record) is full.
inline constexpr int kLegacyNoRoom = -5;
// The colour is neither black (+1) nor white (-1).
inline constexpr int kLegacyBadColour = -6;

// The document's own per-point cell (20x+y), of move numbers and comments.
constexpr int legacy_doc_cell(int x, int y) { return 20 * x + y; }

class LegacyGoDoc {
 public:
  // Empty texts, a 19x19 board, handicap 0, komi 0.0 and a zeroed work area
  // (none when it cannot be had: then every operation refuses).
  LegacyGoDoc();
  ~LegacyGoDoc();
  LegacyGoDoc(const LegacyGoDoc&) = delete;
  // Copies the game (see legacy_doc_assign).
  LegacyGoDoc& operator=(const LegacyGoDoc& other);

  int32_t board_size = kLegacyBoardSize;
  int32_t handicap_points[5][2] = {};
  int32_t cur_x = 0;
  int32_t cur_y = 0;
  int32_t move_no[400] = {};
  int32_t move_count = 0;
  GameString black_name;
  GameString white_name;
  GameString date;
  GameString place;
  double komi = 0.0;
  double score_margin = 0.0;
  GameString event;
  int32_t game_number = 0;
  GameString comments[400];
  uint16_t black_score = 0;
  uint16_t white_score = 0;
  uint16_t black_prisoners = 0;
  uint16_t white_prisoners = 0;
  int8_t result = 0;
  LegacyWorkArea* work = nullptr;
  int32_t handicap = 0;
  int8_t last_colour = -1;
  // Set while a capture has more chains to recount than the recount list
  // holds: then every chain is recounted.
  bool recount_overflow = false;
};

// The document of the library, from load to unload.
extern LegacyGoDoc legacy_doc;

// Copies the other game into this one: the work area byte for byte, move
// numbers and comments of the board's points, the move count, header texts,
// handicap, komi, margin, event, game number, scores and result.
void legacy_doc_assign(LegacyGoDoc& d, const LegacyGoDoc& other);
// Starts a game: comments and move numbers cleared, the work area zeroed,
// the handicap stones placed; black to play, or white after a handicap of 2 or more.
void legacy_new_game(LegacyGoDoc& d);
// Komi 5.5, no moves, all scores 0.
void legacy_reset_counters(LegacyGoDoc& d);
// Plays a stone of the colour at (x,y), or passes at (0,0): 1, or a refusal code.
int legacy_put_stone(LegacyGoDoc& d, int x, int y, int colour);
// Sets a stone of the colour at (x,y) without the suicide and ko tests: 1, or a refusal code.
int legacy_doc_set_stone(LegacyGoDoc& d, int x, int y, int colour);
// Whether the document believes black is to play.
bool legacy_is_black_to_play(const LegacyGoDoc& d);
// Gives (x,y) the comment and makes it the current point.
void legacy_set_comment(LegacyGoDoc& d, int x, int y, const GameString& text);
// Gives (x,y) the comment; the current point stays.
void legacy_store_comment(LegacyGoDoc& d, int x, int y, const GameString& text);
// Empties every comment (all = 1), or those that do not begin with a digit.
void legacy_clear_comments(LegacyGoDoc& d, int all);
// Writes the game record's header (players, date, place, komi, time, rules,
// margin, event, game number, handicap, territories) and an empty node.
bool legacy_write_sgf_header(const LegacyGoDoc& d, LegacyFile* file, int time,
                             int black_territory, int white_territory);
// Reads one property value up to its closing "]", honouring escapes.
GameString legacy_read_sgf_value(const LegacyGoDoc& d, LegacyFile* file);
// The result of the last count as Korean text (code page 949).
GameString legacy_result_text(const LegacyGoDoc& d);

}  // namespace tavik
