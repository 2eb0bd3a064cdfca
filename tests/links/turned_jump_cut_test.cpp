// The jump family of the cut passes in every turn of the board: the pass
// looks for the shapes only at points with own stones on two neighbours at
// right angles, and each of the eight ways the shape can lie is found.
#include <gtest/gtest.h>

#include "links/cut_passes.h"
#include "links/link_fixture.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Black's wall on (9,11)-(9,12), M on (11,12) and Q on (12,11); White cuts
// on (11,11) from the chain above, which has six liberties.
constexpr const char* kJumpCut = R"(
    . . . O . . .
    . . . O . . .
    . X . . X . .
    . X . X . O .
    . . O O O . .
)";

// Sets the link of chains a and b both ways.
void link_both(GoEngine& e, int a, int b, float v) {
  set_dol_link_at(e, a, b, v);
  set_dol_link_at(e, b, a, v);
}

TEST(JumpCut, TheCutIsFoundInEveryTurnOfTheShape) {
  auto flat = link_position(kJumpCut, at(8, 9));
  auto e = new_engine();
  for (int k = 1; k <= 8; ++k) {
    turn_into(*e, *flat, k);
    const At cut = turned(at(11, 11), k);
    const int m = chain_at(*e, turned(at(11, 12), k).x, turned(at(11, 12), k).y);
    const int p = chain_at(*e, turned(at(9, 11), k).x, turned(at(9, 11), k).y);
    const int q = chain_at(*e, turned(at(12, 11), k).x, turned(at(12, 11), k).y);
    const int cutter = chain_at(*e, turned(at(11, 10), k).x, turned(at(11, 10), k).y);
    link_both(*e, m, p, 0.95f);
    link_both(*e, m, q, 0.95f);
    link_both(*e, p, q, 0.7f);
    jump_cut_links(*e, cut.x, cut.y, 1);
    EXPECT_LE(dol_link_at(*e, p, q), 0.79f) << "turn " << k << board_text(*e);
    EXPECT_LE(dol_link_at(*e, m, p), 0.79f) << "turn " << k;
    EXPECT_EQ(e->dol_ptr(cutter)->cut_mark, 1) << "turn " << k;
  }
}

}  // namespace
}  // namespace tavik::test
