#include <gtest/gtest.h>

#include <memory>

#include "choice/analysis.h"
#include "choice/think.h"
#include "support/diagram.h"
#include "tactics/status.h"

namespace tavik::test {
namespace {

// Four black stones closed in by a white ring of one chain, which black's
// outer wall surrounds in turn but for a gap below; black to move.
constexpr const char* kRingFight = R"(
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . X . . . . . . . . . . . O . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . X X X X X . . . . . . .
  . . . . . . X O O O O O X . . . . . .
  . . . . . . X O . X . O X . . . . . .
  . . . . . . X O X . X O X . . . . . .
  . . . . . . X O . X . O X . . . . . .
  . . . . . . X O O . O O X . . . . . .
  . . . . . . . . X . X X . . . . . . .
  . . . . . . . . O . O . . . . . . . .
  . . . . . . . . . O . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . O . . . . . . . . . . . . X . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
)";

// The analysis marks the urgent groups: the black stones inside the ring,
// backed by their wall and barely stronger than the ring, must be played now.
// The chains are read first, as the first think of a game reads them.
TEST(UrgentMarking, AnalysisMarksTheGroupInsideTheRing) {
  GoEngine& e = board(kRingFight);
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) read_dol_status(e, d, 2, 1), e.dol_ptr(d)->mal_safety = 0.4f;
  e.think_initialised = 1;
  e.cur_side = 1;
  e.level = 3;
  auto maps = std::make_unique<CandidateMaps>();
  analyse_position(e, maps->jung);
  EXPECT_EQ(e.mal_ptr(e.mal_pan[10][8])->urgent_flag, 1);
  EXPECT_EQ(e.mal_ptr(e.mal_pan[4][3])->urgent_flag, 0);  // a lone corner stone is in no fight
}

}  // namespace
}  // namespace tavik::test
