// The engine thinks on one thread while a second thread keeps calling every
// other host function: the calls that would change the game are refused with
// the thinking text, the getters answer, and nothing races (this program is
// also built with the thread checker).
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "api/host_api.h"
#include "platform/local_clock.h"
#include "support/held_clock.h"

namespace tavik {
namespace {

const std::string kThinking = "Computer \xbb\xfd\xb0\xa2\xc1\xdf";

// Whether a status text is one the library writes (its fixed part).
bool known_text(const std::string& t) {
  static const char* const kStarts[] = {
      "Computer \xbb\xfd\xb0\xa2\xc1\xdf", "Put Stone Ok", "Pass Ok", "Undo Ok", "GetPan Ok", "GetOwner Ok",
      "PlayComputer Ok(", "Already Exist Stone(", "Commit suiside(", "Pae (", "Range overflow(",
      "invalid parameter(", "Move record full (", "InitGame Ok(", "Not Initialized", "TavikInitGame Not Called",
      "\xc2\xf8\xc1\xa1\xbc\xf6\xb0\xa1 ", "Invalid Parameter (x,y)"};
  for (const char* s : kStarts)
    if (t.rfind(s, 0) == 0) return true;
  return false;
}

// One call of the hammering thread that would change the game; 0 when refused.
int changing_call(std::mt19937& rng, bool may_end_game) {
  const int x = 1 + static_cast<int>(rng() % 19);
  const int y = 1 + static_cast<int>(rng() % 19);
  switch (rng() % (may_end_game ? 7 : 5)) {
    case 0:
      return host_put_stone(x, y);
    case 1:
      return host_pass();
    case 2:
      return host_undo();
    case 3: {
      int cx = 0;
      int cy = 0;
      return host_play_computer(&cx, &cy);
    }
    case 4:
      return host_put_stone(0, 0);
    case 5:
      return host_init_game(0, 6, 1, 0);
    default:
      return host_release();
  }
}

// The getters, which always answer.
void getters(std::mt19937& rng) {
  const int x = 1 + static_cast<int>(rng() % 19);
  const int y = 1 + static_cast<int>(rng() % 19);
  const int pan = host_get_pan(x, y);
  EXPECT_TRUE(pan >= -1 && pan <= 1);
  const int owner = host_get_owner(x, y);
  EXPECT_TRUE(owner >= -1 && owner <= 1);
  EXPECT_GE(host_get_total_points(), 1);
  const int t = host_is_thinking();
  EXPECT_TRUE(t == 0 || t == 1);
}

TEST(HammeredThink, RefusalsWhileThinkingAreTheThinkingText) {
  host_release();
  ASSERT_EQ(host_init_game(0, 6, 3, 0), 1);
  test::hold_think_at_clock();

  std::atomic<bool> done{false};
  std::atomic<int> engine_moves{0};
  std::thread engine([&] {
    for (int i = 0; i < 12; ++i) {
      int x = 0;
      int y = 0;
      if (host_play_computer(&x, &y) == 1) ++engine_moves;
    }
    done = true;
  });

  // While the first move is held inside its think, every changing call is
  // refused with the thinking text, the game-ending ones included.
  ASSERT_TRUE(test::wait_until_think_held());
  std::mt19937 rng(3);
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(changing_call(rng, true), 0);
    EXPECT_EQ(std::string(host_err_string()), kThinking);
    getters(rng);
    EXPECT_EQ(host_is_thinking(), 1);
  }
  test::let_held_think_go();

  // Then the two threads run freely: every text is one the library writes,
  // and the thread checker sees no race. (Which refusal a free-running call
  // met cannot be told apart from the next think's texts, so the held think
  // above is where the refusals are checked.)
  while (!done) {
    changing_call(rng, false);
    const std::string text = host_err_string();
    EXPECT_TRUE(known_text(text)) << text;
    getters(rng);
  }
  engine.join();
  release_local_clock();
  EXPECT_GE(engine_moves.load(), 1);
  EXPECT_EQ(host_is_thinking(), 0);
  EXPECT_EQ(host_release(), 1);
}

TEST(HammeredThink, StatusTextStaysWhileOtherThreadsCallAndAfterRelease) {
  host_release();
  ASSERT_EQ(host_init_game(0, 6, 1, 0), 1);
  ASSERT_EQ(host_put_stone(4, 4), 1);
  const char* mine = host_err_string();
  ASSERT_STREQ(mine, "Put Stone Ok");
  std::thread other([] {
    std::mt19937 rng(9);
    for (int i = 0; i < 500; ++i) {
      changing_call(rng, false);
      EXPECT_TRUE(known_text(host_err_string()));
    }
    EXPECT_EQ(host_release(), 1);
    EXPECT_STREQ(host_err_string(), "TavikInitGame Not Called");
  });
  // This thread reads its text over and over while the other one writes others.
  for (int i = 0; i < 20000; ++i) ASSERT_EQ(std::memcmp(mine, "Put Stone Ok", 13), 0);
  other.join();
  // The released game took nothing of this thread's text with it.
  EXPECT_STREQ(mine, "Put Stone Ok");
  EXPECT_STREQ(host_err_string(), "TavikInitGame Not Called");
}

}  // namespace
}  // namespace tavik
