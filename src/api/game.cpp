#include "api/game.h"

#include <cstdarg>
#include <cstring>

#include "api/game_texts.h"
#include "board/core.h"
#include "board/points.h"
#include "choice/analysis.h"
#include "choice/house_count.h"
#include "platform/fresh_pages.h"
#include "platform/local_clock.h"

namespace tavik {
namespace {

// Index of point (x,y) in the host's board.
int host_cell(int x, int y) { return 19 * (x - 1) + (y - 1); }

// The status text of a refused stone.
const char* refusal_text(int refusal) {
  switch (refusal) {
    case kStatusRange:
      return kTextRange;
    case kStatusOccupied:
      return kTextOccupied;
    case kStatusSuicide:
      return kTextSuicide;
    default:
      return kTextKo;
  }
}

}  // namespace

// The status that refuses a stone of colour on (x,y), or kStatusOk.
int stone_refusal(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y)) return kStatusRange;
  if (e.pan[x][y] != 0) return kStatusOccupied;
  if (is_illegal_point(e, x, y, colour)) return kStatusSuicide;
  // The ko test asks about a stone of cur_side.
  const int side = e.cur_side;
  e.cur_side = colour;
  const bool ko = is_pe_forbidden(e, x, y);
  e.cur_side = side;
  return ko ? kStatusKo : kStatusOk;
}

// Creates the game object with no game started.
GoGame::GoGame() { game_ctor(); }

// Destroys the game object.
GoGame::~GoGame() { game_dtor(); }

// Builds the empty game object: no game yet, every board cleared.
void GoGame::game_ctor() {
  static constexpr int kPoints[5][2] = {{16, 4}, {4, 16}, {4, 4}, {16, 16}, {10, 10}};
  std::memcpy(handicap_points, kPoints, sizeof handicap_points);
  clear_boards();
  engine_ptr = &engine;
  std::memset(owner_snapshot, 0, sizeof owner_snapshot);
  report_text[0] = '\0';
  format_status(status_text, sizeof status_text, "%s", kTextCreated);
  initialised = 0;
}

// Lets the library forget the game's view.
void GoGame::game_dtor() {
  if (current_view() == &view) set_current_view(nullptr);
}

// Clears the host's board, the move index, the view block and the engine,
// and points the view at the engine.
void GoGame::clear_boards() {
  std::memset(api_pan, 0, sizeof api_pan);
  std::memset(move_index, 0, sizeof move_index);
  std::memset(static_cast<void*>(&view), 0, sizeof view);
  // The same clear as clear_engine, done by fresh pages: a game then holds
  // memory only for the records its chains, groups and moves use.
  zero_fresh_pages(&engine, sizeof engine);
  view.view_engine = &engine;
}

// Writes the status code and text.
void GoGame::set_status(int code, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  vformat_status(status_text, sizeof status_text, format, args);
  va_end(args);
  status = code;
}

// Writes the status text and keeps the code.
void GoGame::set_text(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  vformat_status(status_text, sizeof status_text, format, args);
  va_end(args);
}

// Checks the settings of a new game and, when they are valid, takes them over.
// A refused call changes nothing but the status text.
int GoGame::init_game_params(int handicap_count, int komi_points, int game_level, int undo_pair) {
  if (thinking) {
    set_status(kStatusThinking, kTextThinking);
    return 0;
  }
  if (handicap_count < 0 || handicap_count > 9) {
    set_text(kTextBadHandicap, handicap_count);
    return 0;
  }
  if (komi_points < 0 || komi_points > 9) {
    set_text(kTextBadKomi, komi_points);
    return 0;
  }
  if (game_level < 1 || game_level > 5) {
    set_text(kTextBadLevel, game_level);
    return 0;
  }
  level = game_level;
  handicap = static_cast<std::int8_t>(handicap_count);
  komi = static_cast<float>(komi_points) + 0.5f;
  black_name = kTextHumanName;
  white_name = kTextEngineName;
  time_limit = 60;
  game_number = 0;
  result_code = 0;
  black_territory = 0;
  white_territory = 0;
  black_total = 0.0f;
  white_total = 0.0f;
  const LocalTime now = local_now();
  char date[64];
  format_status(date, sizeof date, kTextDate, now.year, now.month, now.day);
  date_text = date;
  current_index = 0;
  thinking = 0;
  record.clear();
  std::memset(api_pan, 0, sizeof api_pan);
  std::memset(move_index, 0, sizeof move_index);
  undo_single = undo_pair == 0 ? 1 : 0;
  set_text(kTextInitOk, handicap_count, komi_points, game_level);
  return 1;
}

// Starts the game afresh: clears the engine, places the handicap stones and,
// for a new record, writes its start entry.
void GoGame::reset_game() {
  clear_boards();
  set_current_view(&view);
  engine.level = level;
  engine.komi_points = static_cast<int>(komi);
  engine.cur_side = -1;
  last_side = -1;

  // The corners first, then the sides, then the centre; every stone black.
  const auto place = [&](int x, int y) {
    engine.cur_side = -1;
    play_move(engine, x, y);
  };
  const int corners = handicap >= 4 ? 4 : handicap >= 2 ? handicap : 0;
  for (int i = 0; i < corners; ++i) place(handicap_points[i][0], handicap_points[i][1]);
  if (handicap >= 6) {
    place(4, 10);
    place(16, 10);
  }
  if (handicap >= 8) {
    place(10, 4);
    place(10, 16);
  }
  if (handicap == 5 || handicap == 7 || handicap == 9) place(handicap_points[4][0], handicap_points[4][1]);

  if (record.empty()) record_move(-engine.cur_side, 0, 0);
  initialised = 1;
}

// Refuses a request that would change the game before it has started or
// while the engine thinks; true when refused.
bool GoGame::refuse_change() {
  if (!initialised) {
    set_status(kStatusNotInitialized, kTextNotInitialized);
    return true;
  }
  if (thinking) {
    set_status(kStatusThinking, kTextThinking);
    return true;
  }
  return false;
}

// Plays the opponent's stone on (x,y), or a pass for (0,0), unless the point
// is off the board, taken, a suicide, a ko retaken at once, or the move
// history has no room left.
int GoGame::put_stone(int x, int y) {
  if (refuse_change() || refuse_full_record(x, y)) return 0;
  const bool pass = x == 0 && y == 0;
  if (!pass) {
    const int refusal = stone_refusal(engine, x, y, -engine.cur_side);
    if (refusal != kStatusOk) {
      set_status(refusal, refusal_text(refusal), x, y);
      return 0;
    }
  }
  const int c = engine.cur_side;
  // The board refuses a stone only when the move history has no room left.
  if (!play_move(engine, x, y)) {
    set_status(kStatusHistoryFull, kTextHistoryFull, x, y);
    return 0;
  }
  record_move(c, x, y);
  set_text(kTextPutOk);
  return 1;
}

// The opponent passes.
int GoGame::pass_move() {
  if (refuse_change() || !put_stone(0, 0)) return 0;
  set_status(kStatusOk, kTextPassOk);
  return 1;
}

// Takes back one record entry, or two when the game takes moves back in pairs,
// by replaying the record from the start.
int GoGame::undo_moves() {
  if (refuse_change()) return 0;
  if (current_index < 1) {
    set_status(kStatusUndoShort, kTextUndoShort, static_cast<int>(record.size()));
    return 0;
  }
  current_index -= undo_single ? 1 : 2;
  if (current_index < 0) current_index = 0;
  replay_record();
  copy_board_to_host();
  last_side = engine.cur_side;
  set_status(kStatusOk, kTextUndoOk);
  return 1;
}

// Rebuilds the position from the start by replaying the record up to the
// current index; later entries are dropped.
void GoGame::replay_record() {
  reset_game();
  record.resize(static_cast<std::size_t>(current_index) + 1);
  for (int i = 1; i <= current_index; ++i) {
    const MoveRecordEntry& m = record[static_cast<std::size_t>(i)];
    engine.cur_side = m.colour;
    if (m.x != 0 && m.y != 0) {
      play_move(engine, m.x, m.y);
      move_index[m.x][m.y] = i;
    } else {
      engine.cur_side = -engine.cur_side;
    }
  }
  rebuild_move_index();
}

// Appends a move to the record and copies the engine board for the host.
void GoGame::record_move(int colour, int x, int y) {
  copy_board_to_host();
  record.push_back(MoveRecordEntry{static_cast<std::int8_t>(colour), static_cast<std::int8_t>(x),
                                   static_cast<std::int8_t>(y)});
  current_index = static_cast<int>(record.size()) - 1;
  if (x >= 0 && x <= 19 && y >= 0 && y <= 19) move_index[x][y] = current_index;
  last_side = engine.cur_side;
}

// Rebuilds the record index of every stone from the record.
void GoGame::rebuild_move_index() {
  std::memset(move_index, 0, sizeof move_index);
  for (int i = 1; i <= current_index; ++i) {
    const MoveRecordEntry& m = record[static_cast<std::size_t>(i)];
    if (m.x >= 1 && m.y >= 1) move_index[m.x][m.y] = i;
  }
}

// True when the record has room for no further entry; the status then says
// so for the move on (x,y).
bool GoGame::refuse_full_record(int x, int y) {
  if (static_cast<int>(record.size()) < kRecordCap) return false;
  set_status(kStatusHistoryFull, kTextHistoryFull, x, y);
  return true;
}

// The number of record entries (the start entry included).
int GoGame::get_total_points() {
  if (!initialised) {
    set_status(kStatusNotInitialized, kTextNotInitialized);
    return 0;
  }
  status = kStatusOk;
  return static_cast<int>(record.size());
}

// The colour on (x,y) as the host sees it, or -1 for a point off the board.
int GoGame::get_pan(int x, int y) {
  if (!on_board(x, y)) {
    set_status(kStatusRange, kTextBadPoint, x, y);
    return -1;
  }
  set_status(kStatusOk, kTextGetPanOk);
  return api_pan[host_cell(x, y)];
}

// The owner of (x,y) by the last territory count: a marked point's owner, the
// colour of an unmarked stone, the opponent of a dead stone; -1 off the board.
// While the engine thinks, the marks of the count before the think are read.
int GoGame::get_owner(int x, int y) {
  if (!on_board(x, y)) {
    set_status(kStatusRange, kTextBadPoint, x, y);
    return -1;
  }
  set_status(kStatusOk, kTextGetOwnerOk);
  const int m = thinking ? owner_snapshot[x][y] : engine.owner_pan[x][y];
  const int cell = api_pan[host_cell(x, y)];
  if (m == 0) return cell;
  if (m == 2) return -cell;
  return m;
}

// Counts the territory of the position and keeps the totals; mode 2 counts
// without analysing the position first.
int GoGame::count_game(int mode) {
  if (thinking) {
    set_status(kStatusThinking, kTextThinking);
    return 0;
  }
  if (mode != 2) {
    for (int d = 1; d <= engine.dolnumber && d < kDolCap; ++d)
      if (engine.dol_stones[d] > 0) engine.dol_ptr(d)->mal_safety = 0.4f;
    analyse_for_score(engine);
  }
  count_house(engine, mode);
  black_total = static_cast<float>(engine.black_house);
  white_total = static_cast<float>(engine.white_house);
  return 1;
}

// Territory of black by the last count.
int GoGame::get_black_house() const { return engine.black_house; }

// Territory of white by the last count.
int GoGame::get_white_house() const { return engine.white_house; }

// White stones captured so far.
int GoGame::get_captured_white() const { return engine.captured_white; }

// Black stones captured so far.
int GoGame::get_captured_black() const { return engine.captured_black; }

// 0 for an empty point (or one off the board), -1 when the chain there is marked dead, else 1.
int GoGame::get_dead_mark(int x, int y) {
  status = kStatusOk;
  if (!on_board(x, y) || engine.pan[x][y] == 0) return 0;
  return engine.dol_dead[engine.dol_pan[x][y]] ? -1 : 1;
}

// Marks the chain on (x,y) dead (owner mark 2 on its stones, result -1), or
// alive again when it was marked (marks cleared, result 1); 0 for an empty point.
int GoGame::toggle_dead_dol(int x, int y) {
  status = kStatusOk;
  if (!on_board(x, y) || engine.pan[x][y] == 0) return 0;
  const int d = engine.dol_pan[x][y];
  const bool mark = engine.dol_dead[d] == 0;
  engine.dol_dead[d] = mark ? 1 : 0;
  const DolRecord* r = engine.dol_ptr(d);
  for (int k = 1; k <= engine.dol_stones[d]; ++k) engine.owner_pan[r->stone_x[k]][r->stone_y[k]] = mark ? 2 : 0;
  return mark ? -1 : 1;
}

// 1 when the last request left white as the side that moved last.
int GoGame::is_last_side_white() const { return last_side == -1 ? 1 : 0; }

// Formats a text into the report buffer and returns it.
const char* GoGame::format_report(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  vformat_status(report_text, sizeof report_text, format, args);
  va_end(args);
  return report_text;
}

// Copies the engine board, points 1..19, into the host's board.
void GoGame::copy_board_to_host() {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) api_pan[host_cell(x, y)] = engine.pan[x][y];
}

}  // namespace tavik
