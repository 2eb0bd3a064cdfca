// The book of 6 stones: its two arms, the complete subtrees the book writes out,
// boards that several entries meet, and boards that reach no entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "book/book.h"
#include "book_fixture.h"

namespace tavik::test {
namespace {

GoEngine& engine() {
  static auto e = new_engine();
  return *e;
}

struct SixCase {
  const char* what;
  const char* own;
  const char* opponent;
  const char* moves;
};

// Whole lists, the engine playing either colour.
TEST(BookSix, WholeListsOfTellingBoards) {
  const SixCase cases[] = {
      {"four entries meet: the largest list of the 4-3 arm", "(4,3) (4,16) (15,4)", "(16,17) (17,4) (16,15)",
       "(17,3) (3,5) (3,5) (17,3) (3,5) (3,5)"},
      {"the same with (17,15): row 8 takes the place of row 7", "(4,3) (4,16) (15,4)", "(16,17) (17,4) (17,15)",
       "(17,3) (3,5) (3,5) (17,3) (3,5) (3,5)"},
      {"three entries meet: the largest list of the 4-4 arm", "(4,4) (16,4) (16,15)", "(16,17) (3,16) (5,17)",
       "(3,10) (17,17) (3,10) (17,17) (17,17)"},
      {"a position written twice, in rows 1 and 18", "(4,4) (17,4) (17,14)", "(16,16) (4,16) (15,4)", "(12,4) (15,3)"},
      {"the same with the sixth stone on (3,6)", "(4,4) (17,4) (17,14)", "(16,16) (4,16) (3,6)", "(6,4) (6,3)"},
      {"own (4,4) and (4,3): only the 4-4 arm is read", "(4,4) (4,3) (3,16) (5,17)", "(16,16) (16,4) (4,11)", ""},
      {"opponent (4,4) with own (4,3) matches nothing", "(4,3) (16,4) (5,17)", "(4,4) (16,16) (3,9)", ""},
      {"a group of six points", "(4,3) (3,16) (5,17)", "(16,16) (16,4) (4,11)", "(3,5)"},
      {"the single test of three stones", "(4,3) (17,4) (3,5)", "(4,16) (16,16) (10,4)", "(15,3)"},
      {"a move on the engine's own stone is kept", "(4,3) (3,16) (5,17)", "(16,4) (17,15) (3,5)", "(4,8) (5,17)"},
      {"the counterpart below opponent (3,15)", "(4,3) (16,4) (4,17)", "(3,15) (16,16) (3,5)", "(6,16)"},
      {"an occupied point as the book move", "(4,4) (16,4) (17,16)", "(15,17) (3,16) (5,16)", "(15,17)"},
      {"one stone moved off the entry", "(4,3) (3,16) (5,17)", "(16,16) (16,4) (4,12)", ""},
  };
  for (const SixCase& c : cases)
    for (int own : {1, -1}) {
      SCOPED_TRACE(std::string(c.what) + (own > 0 ? ", black" : ", white"));
      EXPECT_EQ(book_text(read_tree(engine(), opening_book_6, own, c.own, c.opponent)), c.moves);
    }
  // A stone of the other colour: no entry names this board.
  EXPECT_EQ(book_text(read_tree(engine(), opening_book_6, 1, "(4,3) (3,16) (5,17) (4,11)", "(16,16) (16,4)")), "");
}

// A complete subtree as the book writes it: pairs of the fourth and fifth stones
// against the sixth stones tested in order, one entry per cell.
struct Subtree {
  const char* root_stones;  // own stones above the pairs, opponent stones above the pairs
  const char* opp_above;
  const char* sixth[5];
  struct Pair {
    const char* opponent;
    const char* own;
    const char* moves[5];
  } pairs[7];
};

// Whether the entries that meet the board include one appending exactly these moves.
bool met_with(const BookTree& t, const BookBoard& b, const std::string& moves) {
  bool found = false;
  read_book_tree(t, b.cells, 1, [&](const BookRow& r) { found = found || book_text(entry_moves(r)) == moves; });
  return found;
}

TEST(BookSix, CompleteSubtreesAsWritten) {
  const Subtree rows[] = {
      {"(4,3) (4,16)",
       "(15,16)",
       {"(4,5)", "(3,5)", "(3,14)", "(6,17)", nullptr},
       {{"(16,4)", "(17,16)", {"(3,5)", "(4,8)", "(3,12)", "(4,14)", nullptr}},
        {"(16,3)", "(17,16)", {"(3,5)", "(4,8)", "(3,12)", "(4,14)", "(16,5)>(15,17)"}},
        {"(17,4)", "(15,4)", {"(3,5)", "(4,8)", "(3,12)", "(4,14)", "(17,16)>(17,3) (3,5)"}},
        {"(17,3)", "(17,16)", {"(3,5)", "(4,8)", "(3,12)", "(4,14)", nullptr}},
        {"(17,5)", "(17,16)", {"(3,5)", "(4,8)", "(3,12)", "(4,14)", "(16,3)>(15,17)"}},
        {"(15,4)", "(17,4)", {"(3,5)", "(4,8)", "(3,12)", "(4,14)", "(17,16)>(15,3)"}},
        {"(15,3)", "(17,4)", {"(3,5)", "(4,8)", "(3,12)", "(4,14)", "(17,16)>(12,4)"}}}},
      {"(4,4) (16,4)",
       "(16,16)",
       {"(3,6)", "(6,3)", "(14,3)", "(17,6)", nullptr},
       {{"(4,16)", "(3,14)", {"(4,9)", "(8,3)", "(12,3)", "(14,4)", nullptr}},
        {"(4,17)", "(4,15)", {"(3,8)", "(8,3)", "(12,3)", "(14,4)", nullptr}},
        {"(3,16)", "(5,16)", {"(6,4)", "(8,3)", "(12,3)", "(14,4)", nullptr}},
        {"(3,17)", "(4,14)", {"(3,8)", "(8,3)", "(12,3)", "(14,4)", nullptr}},
        {"(5,17)", "(3,16)", {"(4,9)", "(8,3)", "(12,3)", "(14,4)", nullptr}},
        {"(3,15)", "(4,17)", {"(6,4)", "(8,3)", "(12,3)", "(14,4)", nullptr}},
        {nullptr, nullptr, {}}}},
  };
  for (const Subtree& s : rows) {
    const BookTree& t = book_points(s.root_stones)[0] == std::pair<int, int>{4, 4} ? kBookTree6At44 : kBookTree6At43;
    for (const auto& p : s.pairs) {
      if (p.opponent == nullptr) break;
      for (int k = 0; k < 5; ++k) {
        if (p.moves[k] == nullptr) continue;
        std::string sixth = k < 4 && s.sixth[k] ? s.sixth[k] : "";
        std::string moves = p.moves[k];
        if (const auto at = moves.find('>'); at != std::string::npos) {
          sixth = moves.substr(0, at);
          moves = moves.substr(at + 1);
        }
        const std::string own = std::string(s.root_stones) + " " + p.own;
        const std::string opp = std::string(s.opp_above) + " " + p.opponent + " " + sixth;
        SCOPED_TRACE(own + " / " + opp);
        EXPECT_TRUE(met_with(t, BookBoard(1, own, opp), moves));
        EXPECT_NE(book_text(read_tree(engine(), opening_book_6, -1, own, opp)).find(moves), std::string::npos);
      }
    }
  }
}

// The driver reaches the tree of 6 stones: a 4-3 board and a 4-4 board, the engine
// playing white, get the book's moves marked on the board.
TEST(BookSix, TheDriverReadsTheTreeOfSixStones) {
  for (const SixCase& c : {SixCase{"4-3", "(4,3) (4,16) (15,4)", "(16,17) (17,4) (16,15)", "(3,5) (17,3)"},
                           SixCase{"4-4", "(4,4) (17,4) (17,14)", "(16,16) (4,16) (15,4)", "(12,4) (15,3)"}}) {
    SCOPED_TRACE(c.what);
    auto e = new_engine();
    set_stones(*e, c.opponent, c.own);
    e->cur_side = -1;
    MoveMap map = {};
    opening_book_moves(*e, map);
    const Points marked = cells_with(map, kBookMoveValue);
    for (const auto& p : book_points(c.moves)) EXPECT_NE(std::find(marked.begin(), marked.end(), p), marked.end()) << book_text({p});
  }
}

}  // namespace
}  // namespace tavik::test
