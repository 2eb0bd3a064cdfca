// The think at level 3 facing a stone the opponent's last move put in atari:
// it runs out when the stone can be saved, and plays elsewhere when the
// stone is lost in a ladder.
#include <gtest/gtest.h>

#include <memory>

#include "choice/think.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

TEST(AtariThink, SavesTheStoneOrPlaysElsewhere) {
  struct Case {
    const char* what;
    const char* diagram;  // white's (11,10) is played last and puts black's (10,10) in atari
    bool saved;
  };
  const Case cases[] = {
      {"running out gains liberties", R"(
          . . . . .
          . . O . .
          . O X . .
          . . . . .
          . . . . .
      )", true},
      {"a ladder", R"(
          . . . . .
          . . O . .
          . O X . .
          . . . O .
          . . . . .
      )", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto e = new_position(c.diagram, at(8, 8));
    // Stones on the fourth lines bring the game past its first ten moves.
    const int fillers[][3] = {{1, 4, 4}, {-1, 4, 16}, {1, 16, 4}, {1, 16, 16}};
    for (const auto& f : fillers) play_stone(*e, f[0], f[1], f[2]);
    play_stone(*e, 1, 16, 10);
    play_stone(*e, -1, 10, 16);
    play_stone(*e, 1, 4, 10);
    play_stone(*e, -1, 11, 10);
    e->cur_side = 1;
    e->level = 3;
    auto maps = std::make_unique<CandidateMaps>();
    think_with(*e, *maps);
    const int stone = e->dol_pan[10][10];
    ASSERT_EQ(e->pan[e->chosen_x][e->chosen_y], 0) << board_text(*e);
    if (c.saved) {
      // The stone can run out: its only liberty is played at once, and its group is the focus.
      EXPECT_EQ(e->dol_status[stone], 2);
      EXPECT_EQ(e->urgent_move_flag, 1);
      EXPECT_EQ(e->endangered_mal, e->mal_dol[stone]);
      EXPECT_EQ(e->chosen_x, 10);
      EXPECT_EQ(e->chosen_y, 11);
    } else {
      // Captured even if black runs first: no rescue, and the move goes elsewhere.
      EXPECT_EQ(e->dol_status[stone], 0);
      EXPECT_EQ(e->urgent_move_flag, 0);
      EXPECT_FALSE(e->chosen_x == 10 && e->chosen_y == 11) << board_text(*e);
    }
  }
}

}  // namespace
}  // namespace tavik::test
