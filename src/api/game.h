// The game object: what the host sees of a game (its board, the move record,
// the settings and the status text) around the one engine of the game.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "api/game_view.h"
#include "board/engine.h"
#include "platform/game_types.h"
#include "platform/status_text.h"

namespace tavik {

// One entry of the move record. The colour is minus the colour of the side
// that moved; (0,0) is a pass, and an engine pass that follows a stone is
// (-1,0). Entry 0 is the start entry of the game.
struct MoveRecordEntry {
  std::int8_t colour;
  std::int8_t x;
  std::int8_t y;
};

// Status codes kept beside the status text.
inline constexpr int kStatusOk = 1;
inline constexpr int kStatusNotInitialized = -1;
inline constexpr int kStatusBadPointer = -2;
inline constexpr int kStatusThinking = -3;
inline constexpr int kStatusUndoShort = -4;
inline constexpr int kStatusRange = -5;
inline constexpr int kStatusOccupied = -6;
inline constexpr int kStatusSuicide = -7;
inline constexpr int kStatusKo = -8;
inline constexpr int kStatusHistoryFull = -9;

// Entries the move record holds, the start entry included: a whole game of
// kMaxGameMoves stones with as many passes. A host that keeps passing past it
// is refused with the record-full text.
inline constexpr int kRecordCap = 2 * kMaxGameMoves + 1;

// The status that refuses a stone of colour on (x,y): off the board, on a
// taken point, a suicide, or a ko retaken at once; kStatusOk when the stone
// may be played. The opponent's stones and the engine's own pass this test.
int stone_refusal(GoEngine& e, int x, int y, int colour);

// The game object is large (it embeds the engine): allocate it on the heap.
struct GoGame {
  GoGame();
  ~GoGame();
  GoGame(const GoGame&) = delete;
  GoGame& operator=(const GoGame&) = delete;

  // --- what the host drives ---

  // Checks the settings of a new game and, when they are valid, takes them over.
  int init_game_params(int handicap, int komi, int level, int undo_pair);
  // Starts the game afresh: clears the engine and places the handicap stones.
  void reset_game();
  // Plays the opponent's stone on (x,y), or a pass for (0,0).
  int put_stone(int x, int y);
  // The opponent passes.
  int pass_move();
  // Takes back one record entry, or two when the game takes moves back in pairs.
  int undo_moves();
  // Rebuilds the position from the start by replaying the record up to the current index.
  void replay_record();
  // Appends a move to the record and copies the engine board for the host.
  void record_move(int colour, int x, int y);
  // Rebuilds the record index of every stone from the record.
  void rebuild_move_index();
  // The number of record entries (the start entry included).
  int get_total_points();
  // True when the record has room for no further entry, stone or pass; the
  // status then says so for the move on (x,y).
  bool refuse_full_record(int x, int y);
  // The colour on (x,y) as the host sees it, or -1 for a point off the board.
  int get_pan(int x, int y);
  // The owner of (x,y) by the last territory count, or -1 for a point off the board.
  int get_owner(int x, int y);

  // The engine plays its move and returns it through x and y.
  int play_computer(int* x, int* y);
  // Checks a request for the engine's move and raises the thinking flag.
  int begin_computer_move(int* x, int* y);
  // Refreshes the engine after the opponent's move and lets it choose and play its move.
  void think_computer_move();
  // Records the engine's move (or pass), returns it and lowers the thinking flag.
  int end_computer_move(int* x, int* y);

  // --- what no host call reaches ---

  // Writes the game record as SGF text.
  int write_game_record(std::ostream& out) const;
  // Reads one SGF property value up to and including its ']' and returns it without the ']'.
  static GameString read_record_value(std::istream& in);
  // Counts the territory of the position (mode 2 skips the position analysis).
  int count_game(int mode);
  // Territory of black by the last count.
  int get_black_house() const;
  // Territory of white by the last count.
  int get_white_house() const;
  // White stones captured so far.
  int get_captured_white() const;
  // Black stones captured so far.
  int get_captured_black() const;
  // 0 for an empty point, -1 when the chain there is marked dead, else 1.
  int get_dead_mark(int x, int y);
  // Marks the chain on (x,y) dead, or alive again when it was marked.
  int toggle_dead_dol(int x, int y);
  // 1 when the last request left white as the side that moved last.
  int is_last_side_white() const;
  // Formats a text into the report buffer and returns it.
  const char* format_report(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Writes the status code and text.
  void set_status(int code, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // Writes the status text and keeps the code.
  void set_text(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // --- fields ---
  int handicap_points[5][2];
  int level = 0;
  std::int8_t thinking = 0;
  int last_side = 0;
  int api_pan[361];  // point (x,y) at 19(x-1)+(y-1)
  GoGameView view;
  GoEngine engine;
  GoEngine* engine_ptr;
  GameString black_name;
  GameString white_name;
  GameString place;
  GameString event;
  int game_number = 0;
  std::int16_t time_limit = 0;
  GameString date_text;
  float komi = 0.0f;
  std::int8_t handicap = 0;
  std::int8_t result_code = 0;
  GameArray<MoveRecordEntry> record;
  int move_index[20][20];  // record index of the move on each point; [0][0] for passes
  int current_index = 0;
  int black_territory = 0;
  int white_territory = 0;
  int undo_single = 1;
  float black_total = 0.0f;
  float white_total = 0.0f;
  char status_text[kStatusTextCap];
  int status = 0;
  int initialised = 0;

  // The owner marks as they were when the think began; read while it runs.
  IntMap owner_snapshot;
  // The buffer of format_report.
  char report_text[kStatusTextCap];

 private:
  // Builds the empty game object.
  void game_ctor();
  // Lets the library forget the game's view.
  void game_dtor();
  // Clears the host's board, the move index, the view block and the engine.
  void clear_boards();
  // Copies the engine board, points 1..19, into the host's board.
  void copy_board_to_host();
  // Refuses a request that would change the game before its start or during a think.
  bool refuse_change();
};

}  // namespace tavik
