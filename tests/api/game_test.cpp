// The game object directly: its start, the engine's move request, the
// owner marks, the game record and the operations no host call reaches.
#include "api/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/capacity.h"
#include "platform/local_clock.h"

namespace tavik {
namespace {

using Moves = std::vector<std::pair<int, int>>;

struct GameTest : ::testing::Test {
  std::unique_ptr<GoGame> g = std::make_unique<GoGame>();

  void SetUp() override { hold_local_clock(LocalTime{2031, 2, 28, 9, 15, 10}); }
  void TearDown() override { release_local_clock(); }

  void start(int handicap = 0, int komi = 6, int level = 3, int undo_pair = 0) {
    ASSERT_EQ(g->init_game_params(handicap, komi, level, undo_pair), 1);
    g->reset_game();
  }
  void play(const Moves& moves) {
    for (const auto& [x, y] : moves) ASSERT_EQ(g->put_stone(x, y), 1) << x << "," << y << ": " << g->status_text;
  }
  std::pair<int, int> computer() {
    int x = 99;
    int y = 99;
    EXPECT_EQ(g->play_computer(&x, &y), 1);
    return {x, y};
  }
  std::string text() const { return g->status_text; }
};

TEST_F(GameTest, NewObjectIsClearedAndNotStarted) {
  EXPECT_EQ(text(), "Tavik AI Created");
  EXPECT_EQ(g->status, 0);
  EXPECT_EQ(g->initialised, 0);
  EXPECT_EQ(g->thinking, 0);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      EXPECT_EQ(g->get_pan(x, y), 0);
      EXPECT_EQ(g->get_owner(x, y), 0);
    }
}

TEST_F(GameTest, EngineOpensByTheClockSeconds) {
  const std::pair<int, int> cases[] = {{0, 4}, {30, 4}, {31, 3}, {59, 3}};
  for (const auto& [second, want_y] : cases) {
    SCOPED_TRACE("second " + std::to_string(second));
    hold_local_clock(LocalTime{2031, 2, 28, 9, 15, second});
    start();
    EXPECT_EQ(computer(), std::make_pair(4, want_y));
    EXPECT_EQ(text(), "PlayComputer Ok(4," + std::to_string(want_y) + ")");
    EXPECT_EQ(g->status, 1);
    EXPECT_EQ(g->get_pan(4, want_y), 1);
    ASSERT_EQ(g->record.size(), 2u);
    EXPECT_EQ(g->record[1].colour, -1) << "minus the colour of black";
    EXPECT_EQ(g->record[1].x, 4);
    EXPECT_EQ(g->record[1].y, want_y);
    EXPECT_EQ(g->engine.move_number, 1);
    EXPECT_EQ(g->engine.move_pan[4][want_y], 1);
    EXPECT_EQ(g->view.board_mirror[4][want_y], 1);
  }
}

TEST_F(GameTest, EnginePassIsMinusOneAfterAStoneAndZeroAfterAPass) {
  start();
  play({{10, 10}});
  // No room left in the move history: the engine passes.
  g->engine.move_number = kMaxGameMoves;
  EXPECT_EQ(computer(), std::make_pair(-1, 0));
  EXPECT_EQ(text(), "PlayComputer Ok(-1,0)");
  EXPECT_EQ(g->record.back().colour, 1) << "minus the colour of white";
  EXPECT_EQ(g->record.back().x, -1);
  EXPECT_EQ(g->record.back().y, 0);
  ASSERT_EQ(g->pass_move(), 1);  // black passes
  EXPECT_EQ(computer(), std::make_pair(0, 0));
  EXPECT_EQ(g->record.size(), 5u);
  EXPECT_EQ(g->record.back().x, 0);
  EXPECT_EQ(g->engine.cur_side, -1);
}

// The first move reads only the clock; every later request thinks, and the
// think starts from cleared candidate marks on the points (the border cells
// keep theirs). The stone it plays is the next entry of the move history.
TEST_F(GameTest, ThinkClearsTheCandidateMarksOfThePointsOnly) {
  start();
  g->engine.point_mark[5][5] = 7;
  EXPECT_EQ(computer(), std::make_pair(4, 4));
  EXPECT_EQ(g->engine.point_mark[5][5], 7) << "no think for the first move";
  EXPECT_EQ(g->engine.think_initialised, 0);
  play({{16, 16}});
  g->engine.point_mark[0][3] = 9;
  g->engine.point_mark[20][7] = 9;
  g->engine.point_mark[5][5] = 7;
  const auto [x, y] = computer();
  ASSERT_GE(x, 1) << "an open board has points worth a stone";
  EXPECT_EQ(g->engine.point_mark[5][5], 0);
  EXPECT_EQ(g->engine.point_mark[0][3], 9);
  EXPECT_EQ(g->engine.point_mark[20][7], 9);
  EXPECT_EQ(g->engine.think_initialised, 1);
  EXPECT_EQ(g->engine.move_number, 3);
  EXPECT_EQ(g->engine.move_x[3], x);
  EXPECT_EQ(g->engine.move_y[3], y);
  EXPECT_EQ(g->engine.move_x[2], 16);
  EXPECT_EQ(g->engine.cur_side, 1) << "black, the engine, moved last";
}

TEST_F(GameTest, FullMoveHistoryRefusesStonesAndKeepsTheGame) {
  start();
  play({{3, 3}, {4, 4}});
  g->engine.move_number = kMaxGameMoves;
  const std::vector<MoveRecordEntry> record = g->record;
  EXPECT_EQ(g->put_stone(10, 10), 0);
  EXPECT_EQ(g->status, kStatusHistoryFull);
  EXPECT_EQ(text(), "Move record full (x=10, y=10)");
  EXPECT_EQ(g->get_pan(10, 10), 0);
  EXPECT_EQ(g->engine.pan[10][10], 0);
  EXPECT_EQ(g->record.size(), record.size());
  EXPECT_EQ(g->engine.cur_side, -1) << "white moved last";
  // A pass still goes, and so does undo.
  EXPECT_EQ(g->pass_move(), 1);
  EXPECT_EQ(g->undo_moves(), 1);
  EXPECT_EQ(g->get_pan(4, 4), -1);
}

TEST_F(GameTest, RequestsThatChangeTheGameWaitForTheThink) {
  start();
  play({{4, 4}});
  int x = 0;
  int y = 0;
  ASSERT_EQ(g->begin_computer_move(&x, &y), 1);
  EXPECT_EQ(g->thinking, 1);
  EXPECT_EQ(g->put_stone(5, 5), 0);
  EXPECT_EQ(g->status, kStatusThinking);
  EXPECT_EQ(g->pass_move(), 0);
  EXPECT_EQ(g->undo_moves(), 0);
  EXPECT_EQ(g->count_game(0), 0);
  EXPECT_EQ(g->init_game_params(0, 0, 1, 0), 0);
  EXPECT_EQ(text(), "Computer \xbb\xfd\xb0\xa2\xc1\xdf");
  EXPECT_EQ(g->begin_computer_move(&x, &y), 0);
  EXPECT_EQ(g->record.size(), 2u);
  g->think_computer_move();
  EXPECT_EQ(g->end_computer_move(&x, &y), 1);
  EXPECT_EQ(g->thinking, 0);
  EXPECT_EQ(g->put_stone(5, 5), 1);
}

// While the engine thinks (and recounts), the host reads the marks of the
// count it had before.
TEST_F(GameTest, OwnerMarksReadDuringAThinkAreThoseBeforeIt) {
  start();
  play({{4, 4}});
  g->engine.owner_pan[9][9] = -1;
  int x = 0;
  int y = 0;
  ASSERT_EQ(g->begin_computer_move(&x, &y), 1);
  g->engine.owner_pan[9][9] = 1;
  EXPECT_EQ(g->get_owner(9, 9), -1);
  g->think_computer_move();
  g->end_computer_move(&x, &y);
  EXPECT_EQ(g->get_owner(9, 9), g->engine.owner_pan[9][9]);
}

TEST_F(GameTest, OwnerOfMarkedDeadAndUnmarkedPoints) {
  start();
  play({{4, 4}, {16, 16}, {4, 5}});
  // A dead black chain belongs to white; unmarked stones to their colour.
  EXPECT_EQ(g->get_dead_mark(4, 4), 1);
  EXPECT_EQ(g->toggle_dead_dol(4, 5), -1);
  EXPECT_EQ(g->get_dead_mark(4, 4), -1);
  EXPECT_EQ(g->engine.owner_pan[4][4], 2);
  EXPECT_EQ(g->get_owner(4, 4), -1);
  EXPECT_EQ(g->get_owner(4, 5), -1);
  EXPECT_EQ(g->get_owner(16, 16), -1);
  EXPECT_EQ(text(), "GetOwner Ok");
  // Marked territory of an empty point, and an empty point without a mark.
  g->engine.owner_pan[10][10] = 1;
  EXPECT_EQ(g->get_owner(10, 10), 1);
  EXPECT_EQ(g->get_owner(10, 11), 0);
  // Toggled back, the chain is alive and its marks are gone.
  EXPECT_EQ(g->toggle_dead_dol(4, 4), 1);
  EXPECT_EQ(g->get_owner(4, 4), 1);
  EXPECT_EQ(g->engine.owner_pan[4][5], 0);
  // Empty and off-board points are neither marked nor toggled.
  EXPECT_EQ(g->toggle_dead_dol(9, 9), 0);
  EXPECT_EQ(g->get_dead_mark(9, 9), 0);
  EXPECT_EQ(g->toggle_dead_dol(0, 25), 0);
  EXPECT_EQ(g->get_dead_mark(20, 20), 0);
}

TEST_F(GameTest, LastSideTellsWhoMovedLast) {
  start();
  EXPECT_EQ(g->is_last_side_white(), 1) << "after the reset";
  play({{4, 4}});
  EXPECT_EQ(g->is_last_side_white(), 0);
  play({{0, 0}});
  EXPECT_EQ(g->is_last_side_white(), 1);
  ASSERT_EQ(g->undo_moves(), 1);
  EXPECT_EQ(g->is_last_side_white(), 0);
}

TEST_F(GameTest, GameRecordIsWrittenAsSgf) {
  start(2, 6, 3, 0);
  // Eleven entries after the start: a stone, passes of both kinds, stones.
  play({{3, 3}, {17, 17}, {3, 17}, {0, 0}, {17, 3}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}});
  g->engine.move_number = kMaxGameMoves;  // the engine passes after a stone: (-1,0)
  computer();
  std::ostringstream out;
  EXPECT_EQ(g->write_game_record(out), 1);
  const std::string want =
      "(;GM[1]FF[1]SZ[19]PB[\xbb\xe7\xb6\xf7]\r\n"
      "PW[Tavik]\r\n"
      "DT[2031\xb3\xe2 2\xbf\xf9 28\xc0\xcf]\r\n"
      "PC[]\r\n"
      "KM[6.5]\r\n"
      "TM[60]\r\n"
      "RU[Japanese]\r\n"
      "RE[]\r\n"
      "EV[]\r\n"
      "GN[0]\r\n"
      "HA[2]\r\n"
      "TB[0]\r\n"
      "TW[0]"
      "\r\n;W[cc];B[qq];W[cq];B[tt];W[qc];B[jj];W[kk];B[ll];W[mm];B[nn]"
      "\r\n;W[tt])";
  EXPECT_EQ(out.str(), want);
}

TEST_F(GameTest, RecordValueIsReadUpToItsBracket) {
  std::istringstream in("19]abc def]tail");
  EXPECT_EQ(GoGame::read_record_value(in), "19");
  EXPECT_EQ(GoGame::read_record_value(in), "abc def");
  EXPECT_EQ(GoGame::read_record_value(in), "tail");
  EXPECT_EQ(GoGame::read_record_value(in), "");
}

// The count: black walls off the lower left corner, white the upper right.
// The count reads no chain itself: it counts on the thinks of the game, so the
// engine plays one move first, as in any game a host would count.
TEST_F(GameTest, CountGameKeepsTheTerritoryTotals) {
  start();
  play({{1, 3}, {19, 17}, {2, 3}, {18, 17}, {3, 3}, {17, 17}, {3, 2}, {17, 18}, {3, 1}, {17, 19}});
  computer();
  EXPECT_EQ(g->count_game(0), 1);
  EXPECT_EQ(g->black_total, static_cast<float>(g->get_black_house()));
  EXPECT_EQ(g->white_total, static_cast<float>(g->get_white_house()));
  EXPECT_GE(g->black_total, 4.0f) << "the four points of the black corner";
  EXPECT_GE(g->white_total, 4.0f) << "the four points of the white corner";
  EXPECT_EQ(g->get_owner(1, 1), 1);
  EXPECT_EQ(g->get_owner(19, 19), -1);
  EXPECT_EQ(g->get_owner(10, 10), 0);
  // The analysis hands every chain its group's safety; mode 2 counts without it.
  const int d = g->engine.dol_pan[1][3];
  EXPECT_EQ(g->engine.dol_ptr(d)->mal_safety, g->engine.mal_ptr(g->engine.mal_dol[d])->saf);
  g->engine.dol_ptr(d)->mal_safety = 0.9f;
  EXPECT_EQ(g->count_game(2), 1);
  EXPECT_EQ(g->engine.dol_ptr(d)->mal_safety, 0.9f);
}

TEST_F(GameTest, CaptureGettersCountTakenStones) {
  start();
  // Black takes the white stone on (1,1).
  play({{1, 2}, {1, 1}, {2, 1}});
  EXPECT_EQ(g->get_captured_white(), 1);
  EXPECT_EQ(g->get_captured_black(), 0);
  EXPECT_EQ(g->get_pan(1, 1), 0);
}

TEST_F(GameTest, ReportIsFormattedIntoItsBuffer) {
  const char* r = g->format_report("%d %d %d %d %d %d %d %d %d %d %d %d %d %d %s", 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                   10, 11, 12, 13, 14, "end");
  EXPECT_STREQ(r, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 end");
  EXPECT_EQ(r, g->report_text);
  const std::string huge(5000, 'z');
  EXPECT_EQ(std::string(g->format_report("%s", huge.c_str())).size(), static_cast<std::size_t>(kStatusTextCap - 1));
}

TEST_F(GameTest, StartSetsTheGameTexts) {
  start(0, 9, 5, 1);
  EXPECT_EQ(g->komi, 9.5f);
  EXPECT_EQ(g->level, 5);
  EXPECT_EQ(g->engine.level, 5);
  EXPECT_EQ(g->undo_single, 0);
  EXPECT_EQ(g->black_name, "\xbb\xe7\xb6\xf7");
  EXPECT_EQ(g->white_name, "Tavik");
  EXPECT_EQ(g->date_text, "2031\xb3\xe2 2\xbf\xf9 28\xc0\xcf");
  EXPECT_EQ(g->time_limit, 60);
  ASSERT_EQ(g->record.size(), 1u);
  EXPECT_EQ(g->record[0].colour, 1);
  EXPECT_EQ(g->engine.cur_side, -1);
  start(3, 0, 1, 0);
  EXPECT_EQ(g->record[0].colour, -1) << "white moves first after handicap stones";
  EXPECT_EQ(g->engine.cur_side, 1);
  EXPECT_EQ(g->engine.move_number, 3);
}

}  // namespace
}  // namespace tavik
