// The engine's move request on one thread while the host keeps calling from
// another: the thinking flag is up exactly while the request runs, the
// requests that would change the game are refused, and the getters answer.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>

#include "api/host_api.h"
#include "platform/local_clock.h"
#include "support/held_clock.h"

namespace tavik {
namespace {

const char kThinking[] = "Computer \xbb\xfd\xb0\xa2\xc1\xdf";

TEST(ThinkingFlag, RaisedExactlyWhileTheEngineMoves) {
  host_release();
  ASSERT_EQ(host_init_game(0, 6, 1, 0), 1);
  EXPECT_EQ(host_is_thinking(), 0);
  test::hold_think_at_clock();

  int x = 7;
  int y = 7;
  int result = -99;
  std::thread request([&] { result = host_play_computer(&x, &y); });
  ASSERT_TRUE(test::wait_until_think_held()) << "the engine's move never reached its think";

  // The library lock is free while the engine thinks: every call answers.
  EXPECT_EQ(host_is_thinking(), 1);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  struct Refused {
    const char* what;
    int (*call)();
  };
  const Refused refused[] = {
      {"init", [] { return host_init_game(2, 0, 1, 0); }},
      {"put", [] { return host_put_stone(10, 10); }},
      {"pass", [] { return host_pass(); }},
      {"undo", [] { return host_undo(); }},
      {"release", [] { return host_release(); }},
      {"computer",
       [] {
         int x2 = 0;
         int y2 = 0;
         return host_play_computer(&x2, &y2);
       }},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.call(), 0);
    EXPECT_EQ(get_status_code(), -3);
    EXPECT_STREQ(host_err_string(), kThinking);
  }
  EXPECT_EQ(host_get_pan(4, 4), 0) << "the host's board changes when the move is recorded";
  EXPECT_EQ(host_get_owner(4, 4), 0);
  EXPECT_EQ(host_get_total_points(), 1);
  EXPECT_EQ(host_is_thinking(), 1);

  test::let_held_think_go();
  request.join();
  release_local_clock();

  EXPECT_EQ(result, 1);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 4);
  EXPECT_EQ(host_is_thinking(), 0);
  EXPECT_STREQ(host_err_string(), "PlayComputer Ok(4,4)");
  EXPECT_EQ(get_status_code(), 1);
  EXPECT_EQ(host_get_pan(4, 4), 1);
  EXPECT_EQ(host_get_total_points(), 2);
  // The game goes on from the recorded move.
  EXPECT_EQ(host_put_stone(16, 16), 1);
  EXPECT_EQ(host_get_pan(16, 16), -1);
  EXPECT_EQ(host_release(), 1);
}

}  // namespace
}  // namespace tavik
