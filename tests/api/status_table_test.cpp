// Every status code and text of the host requests, through the functions of
// the test program (with the codes) and through the shared library (texts
// and results; no export returns the code).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "api_surface.h"
#include "platform/local_clock.h"

namespace tavik::test {
namespace {

constexpr int kKeep = 1000;  // the code stays what it was
// As a row's want_text it means the call must leave the message as it was. It is recognised by
// comparing pointers, so it has to stay distinct from every real text.
const char* const kSameText = nullptr;

// The escapes spell out the exact bytes of the message, so the comparison does not depend on the
// encoding of this source.
const char kThinking[] = "Computer \xbb\xfd\xb0\xa2\xc1\xdf";

using Moves = std::vector<std::pair<int, int>>;

// Black takes the white stone on (5,5) from (6,5): white may not retake at once.
const Moves kKoShape = {{4, 5}, {6, 4}, {5, 4}, {6, 6}, {5, 6}, {7, 5}, {19, 19}, {5, 5}, {6, 5}};
// White (1,2) and (2,1) with two liberties each; black to move.
const Moves kCornerSuicide = {{10, 10}, {1, 2}, {10, 11}, {2, 1}};

// One case of the table: setup brings the host to a state, call makes the single request under
// test, and the three want_ fields describe the answer. What the setup itself returns or reports
// is not part of the expectation.
struct Row {
  const char* what;
  std::function<void(const Api&)> setup;
  std::function<int(const Api&)> call;
  int want_return;
  // Compared only through an interface that offers status_code; kKeep stands for the code read
  // just before the call.
  int want_code;
  const char* want_text;
  bool needs_think = false;  // only where a think can be held open
};

// Starts a game with handicap 0, komi 6 and level 3, then plays the moves in turn, black first;
// (0,0) is a pass. A failed ASSERT leaves only this helper, so the row's call still runs
// afterwards.
void started(const Api& a, const Moves& moves = {}, int undo_pair = 0) {
  ASSERT_EQ(a.init_game(0, 6, 3, undo_pair), 1);
  for (const auto& [x, y] : moves) ASSERT_EQ(a.put_stone(x, y), 1) << x << "," << y;
}

// Level 0 is refused, and after that refusal requests answer "Not Initialized". That differs from
// the state after release(), where the text is "TavikInitGame Not Called".
void unstarted(const Api& a) { ASSERT_EQ(a.init_game(0, 0, 0, 0), 0); }

// Leaves a think in progress for white, after one black stone on (4,4). It calls begin_think
// without testing the pointer, so a row using it must set needs_think.
void thinking(const Api& a) {
  started(a, {{4, 4}});
  ASSERT_TRUE(a.begin_think());
  ASSERT_EQ(a.is_thinking(), 1);
}

// Drops the chosen point, since the rows see it through the message text.
int computer(const Api& a) {
  int x = 0;
  int y = 0;
  return a.play_computer(&x, &y);
}

std::vector<Row> rows() {
  using A = const Api&;
  // A result alone can be ambiguous: get_pan gives -1 both for a white stone and for a bad
  // coordinate, and only code and text (1 "GetPan Ok" against -5) separate them. In the ko row the
  // nine moves of kKoShape leave white to move, with (19,19) as black's spare move so that white
  // fills (5,5) before being taken. The total row expects 3: the start entry, one stone and one
  // pass.
  return {
      {"init: handicap above 9", [](A a) { started(a); }, [](A a) { return a.init_game(10, 0, 1, 0); }, 0,
       kKeep, "Invalid handicap (10)"},
      {"init: handicap below 0", [](A a) { started(a); }, [](A a) { return a.init_game(-1, 0, 1, 0); }, 0,
       kKeep, "Invalid handicap (-1)"},
      {"init: handicap is tested first", [](A a) { started(a); },
       [](A a) { return a.init_game(11, 11, 11, 0); }, 0, kKeep, "Invalid handicap (11)"},
      {"init: komi above 9", [](A a) { started(a); }, [](A a) { return a.init_game(0, 10, 1, 0); }, 0, kKeep,
       "Invalid komi (10)"},
      {"init: komi below 0", [](A a) { started(a); }, [](A a) { return a.init_game(0, -1, 9, 0); }, 0, kKeep,
       "Invalid komi (-1)"},
      {"init: level 0", [](A a) { started(a); }, [](A a) { return a.init_game(9, 9, 0, 0); }, 0, kKeep,
       "Invalid level (0)"},
      {"init: level 6", [](A a) { started(a); }, [](A a) { return a.init_game(0, 0, 6, 0); }, 0, kKeep,
       "Invalid level (6)"},
      {"init: accepted", [](A) {}, [](A a) { return a.init_game(2, 6, 3, 0); }, 1, kKeep,
       "InitGame Ok(handicap=2,komi=6,level=3)"},
      {"init: while thinking", thinking, [](A a) { return a.init_game(0, 0, 1, 0); }, 0, -3, kThinking, true},

      {"put: not initialised", unstarted, [](A a) { return a.put_stone(4, 4); }, 0, -1, "Not Initialized"},
      {"put: x above 19", [](A a) { started(a); }, [](A a) { return a.put_stone(20, 1); }, 0, -5,
       "Range overflow(x=20, y=1)"},
      {"put: y below 0", [](A a) { started(a); }, [](A a) { return a.put_stone(3, -1); }, 0, -5,
       "Range overflow(x=3, y=-1)"},
      {"put: only x is 0", [](A a) { started(a); }, [](A a) { return a.put_stone(0, 5); }, 0, -5,
       "Range overflow(x=0, y=5)"},
      {"put: only y is 0", [](A a) { started(a); }, [](A a) { return a.put_stone(5, 0); }, 0, -5,
       "Range overflow(x=5, y=0)"},
      {"put: occupied", [](A a) { started(a, {{4, 4}}); }, [](A a) { return a.put_stone(4, 4); }, 0, -6,
       "Already Exist Stone(x=4, y=4)"},
      {"put: suicide", [](A a) { started(a, kCornerSuicide); }, [](A a) { return a.put_stone(1, 1); }, 0,
       -7, "Commit suiside(x=1, y=1)"},
      {"put: ko retaken at once", [](A a) { started(a, kKoShape); }, [](A a) { return a.put_stone(5, 5); },
       0, -8, "Pae (x=5, y=5)"},
      {"put: stone", [](A a) { started(a); }, [](A a) { return a.put_stone(4, 4); }, 1, kKeep,
       "Put Stone Ok"},
      {"put: a pass is never occupied, suicide or ko", [](A a) { started(a, kKoShape); },
       [](A a) { return a.put_stone(0, 0); }, 1, kKeep, "Put Stone Ok"},
      {"put: while thinking", thinking, [](A a) { return a.put_stone(10, 10); }, 0, -3, kThinking, true},

      {"pass: not initialised", unstarted, [](A a) { return a.pass(); }, 0, -1, "Not Initialized"},
      {"pass: while thinking", thinking, [](A a) { return a.pass(); }, 0, -3, kThinking, true},
      {"pass: passed", [](A a) { started(a); }, [](A a) { return a.pass(); }, 1, 1, "Pass Ok"},

      {"undo: not initialised", unstarted, [](A a) { return a.undo(); }, 0, -1, "Not Initialized"},
      {"undo: while thinking", thinking, [](A a) { return a.undo(); }, 0, -3, kThinking, true},
      {"undo: nothing to take back", [](A a) { started(a); }, [](A a) { return a.undo(); }, 0, -4,
       "\xc2\xf8\xc1\xa1\xbc\xf6\xb0\xa1 \xc3\xe6\xba\xd0\xc4\xa1 \xb8\xf8\xc7\xd5\xb4\xcf\xb4\xd9 (1)"},
      {"undo: undone", [](A a) { started(a, {{4, 4}}); }, [](A a) { return a.undo(); }, 1, 1, "Undo Ok"},

      {"total: not initialised", unstarted, [](A a) { return a.total_points(); }, 0, -1, "Not Initialized"},
      {"total: record entries", [](A a) { started(a, {{4, 4}, {0, 0}}); },
       [](A a) { return a.total_points(); }, 3, 1, kSameText},

      {"pan: x 0", [](A a) { started(a); }, [](A a) { return a.get_pan(0, 1); }, -1, -5,
       "invalid parameter(x=0, y=1)"},
      {"pan: y 20", [](A a) { started(a); }, [](A a) { return a.get_pan(1, 20); }, -1, -5,
       "invalid parameter(x=1, y=20)"},
      {"pan: stone", [](A a) { started(a, {{4, 4}, {5, 5}}); }, [](A a) { return a.get_pan(5, 5); }, -1, 1,
       "GetPan Ok"},
      {"pan: while thinking", thinking, [](A a) { return a.get_pan(4, 4); }, 1, 1, "GetPan Ok", true},

      {"owner: x 20", [](A a) { started(a); }, [](A a) { return a.get_owner(20, 1); }, -1, -5,
       "invalid parameter(x=20, y=1)"},
      {"owner: y -3", [](A a) { started(a); }, [](A a) { return a.get_owner(1, -3); }, -1, -5,
       "invalid parameter(x=1, y=-3)"},
      {"owner: unmarked stone", [](A a) { started(a, {{4, 4}}); }, [](A a) { return a.get_owner(4, 4); }, 1,
       1, "GetOwner Ok"},
      {"owner: unmarked empty point", [](A a) { started(a); }, [](A a) { return a.get_owner(9, 9); }, 0, 1,
       "GetOwner Ok"},

      {"computer: not initialised", unstarted, computer, 0, -1, "Not Initialized"},
      {"computer: no x pointer", [](A a) { started(a); },
       [](A a) {
         // The other pointer is valid, so the refusal comes from the null one alone.
         int y = 0;
         return a.play_computer(nullptr, &y);
       },
       0, -2, "Invalid Parameter (x,y)"},
      {"computer: no y pointer", [](A a) { started(a); },
       [](A a) {
         int x = 0;
         return a.play_computer(&x, nullptr);
       },
       0, -2, "Invalid Parameter (x,y)"},
      {"computer: first move", [](A a) { started(a); }, computer, 1, 1, "PlayComputer Ok(4,4)"},
      {"computer: while thinking", thinking, computer, 0, -3, kThinking, true},

      {"release: while thinking", thinking, [](A a) { return a.release(); }, 0, -3, kThinking, true},
  };
}

// Runs each test twice: parameter false uses the functions linked into the test program, true the
// shared library.
struct StatusTable : ::testing::TestWithParam<bool> {
  const Api* api = GetParam() ? library_api() : &core_api();
  // A fatal failure here skips the test body but not TearDown, which is why TearDown tests api for
  // null.
  void SetUp() override {
    ASSERT_NE(api, nullptr) << library_path();
    // The library reads the real clock; the test program's clock opens on (4,4).
    hold_local_clock(LocalTime{2024, 5, 17, 12, 0, 10});
  }
  void TearDown() override {
    // A held think has to end first, because release() is refused while one is running.
    if (api && api->end_think) api->end_think();
    if (api) api->release();
    release_local_clock();
  }
};

TEST_P(StatusTable, EveryRow) {
  const Api& a = *api;
  const bool codes = a.status_code != nullptr;
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.what);
    if (row.needs_think && a.begin_think == nullptr) continue;
    // Each row starts without a game, so nothing carries over from the row before.
    a.release();
    row.setup(a);
    // These reads come before the code and text are saved because they are requests too:
    // total_points sets the code to 1 on a started game, and get_pan writes its own text. Saved
    // earlier, the "before" values would not be those the call finds.
    const std::string board = host_board(a);
    const int entries = a.total_points();
    const int code_before = codes ? a.status_code() : 0;
    const std::string text_before = a.err_string();

    EXPECT_EQ(row.call(a), row.want_return);
    // Read at once, before the board checks below replace the message.
    const std::string got = a.err_string();
    if (row.want_text == kSameText) {
      // This branch must come first: want_text is null here and cannot be compared as a string.
      EXPECT_EQ(got, text_before);
    } else if (!codes && std::string(row.what) == "computer: first move") {
      // With the real clock the opening point varies, so either of two is accepted.
      EXPECT_TRUE(got == "PlayComputer Ok(4,4)" || got == "PlayComputer Ok(4,3)") << got;
    } else {
      EXPECT_EQ(got, row.want_text);
    }
    if (codes) {
      // Checked ahead of the total_points and board reads below, which would overwrite the code.
      EXPECT_EQ(a.status_code(), row.want_code == kKeep ? code_before : row.want_code);
    }
    // A refused request changes nothing of the game.
    if (row.want_return == 0 && a.total_points() != 0) {
      // Rows without a started game have no entries and are left out. Getters that answer 0 pass
      // through here as well, and they too must leave the board alone.
      EXPECT_EQ(host_board(a), board);
      EXPECT_EQ(a.total_points(), entries);
    }
    // Without this the next row's release() would be refused and its setup would meet the old
    // game. It runs after every row, including those that began no think.
    if (a.end_think) a.end_think();
  }
}

// With no game object even get_pan(0,0) answers 0, whereas a started game gives -1 for a bad
// coordinate.
TEST_P(StatusTable, WithoutAGameObjectEveryRequestAnswersZero) {
  const Api& a = *api;
  // The result is not checked, as there may be no game to release at this point; the second
  // release() below must then answer 0.
  a.release();
  int x = 5;
  int y = 5;
  EXPECT_EQ(a.put_stone(4, 4), 0);
  EXPECT_EQ(a.play_computer(&x, &y), 0);
  EXPECT_EQ(a.pass(), 0);
  EXPECT_EQ(a.undo(), 0);
  EXPECT_EQ(a.total_points(), 0);
  EXPECT_EQ(a.get_pan(4, 4), 0);
  EXPECT_EQ(a.get_pan(0, 0), 0);
  EXPECT_EQ(a.get_owner(4, 4), 0);
  EXPECT_EQ(a.is_thinking(), 0);
  EXPECT_EQ(a.release(), 0);
  EXPECT_STREQ(a.err_string(), "TavikInitGame Not Called");
  // The refused play_computer must not write through its pointers.
  EXPECT_EQ(x, 5);
  if (a.status_code) {
    EXPECT_EQ(a.status_code(), 0);
  }
}

// The name generator turns the parameter into the suffix Core or Library in the test names.
INSTANTIATE_TEST_SUITE_P(Api, StatusTable, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Library" : "Core"; });

}  // namespace
}  // namespace tavik::test
