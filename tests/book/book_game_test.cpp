// The opening book in play: the engine's first moves at the lowest level.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "api/game.h"
#include "book/book.h"
#include "book_fixture.h"
#include "choice/analysis.h"
#include "joseki/jung_map.h"
#include "platform/local_clock.h"

namespace tavik::test {
namespace {

// The points the book marks for the side to move, the engine playing colour side.
Points book_answers(const GoEngine& e, int side) {
  auto copy = std::make_unique<GoEngine>(e);
  copy->cur_side = side;
  MoveMap map = {};
  opening_book_moves(*copy, map);
  return cells_with(map, kBookMoveValue);
}

// Plays the engine against itself from an empty board and returns its first moves.
std::string opening(GoGame& g, int level, int count, int& from_book, int& book_known) {
  EXPECT_EQ(g.init_game_params(0, 6, level, 0), 1);
  g.reset_game();
  std::string moves;
  for (int m = 1; m <= count; ++m) {
    const int side = m % 2 == 1 ? 1 : -1;
    const Points book = book_answers(g.engine, side);
    int x = 0;
    int y = 0;
    EXPECT_EQ(g.play_computer(&x, &y), 1) << g.status_text;
    EXPECT_EQ(g.get_pan(x, y), side) << "move " << m << " is not on the board";
    if (!book.empty()) {
      ++book_known;
      for (const auto& p : book) from_book += p == std::make_pair(x, y);
    }
    moves += (moves.empty() ? "" : " ") + book_text({{x, y}});
  }
  return moves;
}

// The jung map of the think carries the book's moves.
TEST(BookGame, TheJungMapHoldsTheBookMoves) {
  auto e = new_engine();
  set_stones(*e, "(4,4)", "");
  e->cur_side = -1;
  MoveMap jung = {};
  make_jung_map(*e, jung);
  EXPECT_EQ(book_text(cells_with(jung, kBookMoveValue)), "(4,16) (16,4) (16,16) (16,17) (17,16)");
}

// A book move on a stone is marked as the book writes it, but the opening
// shortcut never plays it: it takes the best book point the board allows.
TEST(BookGame, ABookMoveOnAStoneIsNeverPlayed) {
  auto e = new_engine();
  play_stone(*e, 1, 4, 3);
  play_stone(*e, -1, 4, 17);
  play_stone(*e, 1, 16, 4);
  play_stone(*e, -1, 3, 5);
  e->cur_side = 1;
  e->level = 1;
  MoveMap jung = {};
  make_jung_map(*e, jung);
  ASSERT_EQ(jung[16][4], kBookMoveValue) << "the book's move on the engine's own stone";
  ASSERT_TRUE(opening_book_shortcut(*e, jung));
  EXPECT_EQ(e->pan[e->chosen_x][e->chosen_y], 0);
  EXPECT_EQ(jung[e->chosen_x][e->chosen_y], kBookMoveValue);
}

// At level 1 every move the book knows an answer to is a book move, and it is legal.
TEST(BookGame, FirstMovesComeFromTheBookAtLevelOne) {
  hold_local_clock(LocalTime{2031, 2, 28, 9, 15, 10});
  auto g = std::make_unique<GoGame>();
  int from_book = 0;
  int known = 0;
  const std::string moves = opening(*g, 1, 6, from_book, known);
  EXPECT_GE(known, 5) << moves;
  EXPECT_EQ(from_book, known) << moves;
  release_local_clock();
}

// The first five moves of each colour at levels 1 and 5, printed for the record
// (run by hand: it plays twenty moves at level 5).
TEST(BookGame, DISABLED_PrintTheFirstMoves) {
  hold_local_clock(LocalTime{2031, 2, 28, 9, 15, 10});
  auto g = std::make_unique<GoGame>();
  for (int level : {1, 5}) {
    int from_book = 0;
    int known = 0;
    const std::string moves = opening(*g, level, 10, from_book, known);
    std::printf("level %d: %s (book knew %d, played %d)\n", level, moves.c_str(), known, from_book);
  }
  release_local_clock();
}

}  // namespace
}  // namespace tavik::test
