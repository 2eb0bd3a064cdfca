#include "board/blocked_points.h"

#include <gtest/gtest.h>

#include "links/pair_links.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// A ko: the white stone on (6,6) is in atari with its one liberty on (7,6).
constexpr const char* kKo = R"(
    . X O .
    X O . O
    . X O .
)";

TEST(Hajrh, AnEnemyKoStoneWithThatLiberty) {
  auto e = strong_position(kKo, at(5, 5));
  EXPECT_TRUE(hajrh(*e, 6, 6, 7, 6, X)) << board_text(*e);
  // The ko stone of the asking colour itself, another liberty, a stone that is no ko stone.
  EXPECT_FALSE(hajrh(*e, 6, 6, 7, 6, O));
  EXPECT_FALSE(hajrh(*e, 6, 6, 6, 7, X));
  EXPECT_FALSE(hajrh(*e, 7, 5, 7, 6, X));
  // An empty point is traced and answers no.
  EXPECT_FALSE(hajrh(*e, 7, 6, 7, 6, X));
}

TEST(BlockedByStrongEnemy, ClosedSidesAndEnemyStrength) {
  struct Case {
    const char* name;
    const char* diagram;
    At origin;
    int x, y;
    bool want;
  };
  const Case cases[] = {
      {"four closed by one wide enemy chain", ". . . . .\n. O O O .\n. O . O .\n. . X . .", at(8, 8), 10, 10, true},
      {"no own side", ". O .\nO . O\n. O .", at(9, 9), 10, 10, false},
      {"only two closed sides", ". X .\nO . .\n. . .", at(9, 9), 10, 10, false},
      // In the corner the two edges close two sides.
      {"corner: enemy of 4 liberties, own chain of 3", ". O O\nX . .", at(1, 1), 1, 1, true},
      {"corner: enemy of 4 liberties, own chain of 4", ". O O\nX . .\nX . .", at(1, 1), 1, 1, false},
      {"corner: enemy of 3 liberties", ". O\nX .", at(1, 1), 1, 1, false},
      {"corner: enemy of 5 liberties", ". O O O\nX . . .\nX . . .", at(1, 1), 1, 1, true},
      {"corner: two own chains", ". X\nX .", at(1, 1), 1, 1, false},
      // Three closed sides, one enemy chain whose stones stand on both sides of the opening.
      {"enemy around the opening", ". O O O .\n. O . O .\n. O . O .\n. . X . .", at(8, 8), 10, 10, true},
      {"two enemy chains, opening not facing an own stone", ". O .\nX . O\n. . .", at(9, 9), 10, 10, false},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, c.origin);
    EXPECT_EQ(blocked_by_strong_enemy(*e, c.x, c.y, X), c.want) << c.name << board_text(*e);
  }
}

TEST(BlockedByStrongEnemy, TwoEnemyChainsFacingAnOwnStoneAskTheirLink) {
  // Open to the south, an own stone to the north: the two white stones decide by their link.
  auto e = strong_position(". X .\nO . O\n. . .", at(9, 9));
  const float link = dol_pair_link(*e, chain_at(*e, 9, 10), chain_at(*e, 11, 10));
  EXPECT_EQ(blocked_by_strong_enemy(*e, 10, 10, X), link > 0.95f) << board_text(*e);
  // With fewer than 7 liberties between them they do not block.
  auto narrow = strong_position("X X X\nO . O\nX . X", at(9, 9));
  EXPECT_FALSE(blocked_by_strong_enemy(*narrow, 10, 10, X)) << board_text(*narrow);
}

}  // namespace
}  // namespace tavik::test
