#include "links/atari_status.h"

#include <gtest/gtest.h>

#include "board/core.h"
#include "links/link_fixture.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// A black chain in atari on (10,3) (one stone, or two down to (10,4)) inside
// one white chain; White captures on (10,2), and the point beyond it is (10,1)
// on the edge. The point the capture leaves decides the judgement: a real
// white eye ends it at 0; a false eye next to a one-stone chain is judged by
// the room and the white stones around (10,1); a doubtful eye by the black
// walls beside (10,2); a false eye next to a two-stone chain by the room alone.
struct Case {
  const char* name;
  const char* diagram;  // top-left cell (8,1)
  int asker;            // 1: the chain's own side asks, -1: the capturer
  int want;
  At other = at(0, 0);  // a black chain of its own safety and status
  float safety = 0.95f;
  int status = 4;
};

constexpr const char* kFalseEye = R"(
    . . . . .
    . X . X .
    . O X O .
    . O O O .
)";
constexpr const char* kFalseEyeTwoStones = R"(
    . . . . .
    . X . X .
    . O X O .
    . O X O .
    . O O O .
)";
constexpr const char* kNeighbourOnTheEdge = R"(
    X . . . .
    . X . X .
    . O X O .
    . O O O .
)";
constexpr const char* kWalled = R"(
    . . . . X
    . X . . X
    . O X O .
    . O O O .
)";

// Every chain has safety 0.95 and a group of 0.9 unless the case says so; the
// black chain has status 2 and the capture as its one killing move.
int judge(const Case& k) {
  auto e = link_position(k.diagram, at(8, 1));
  int m = 0;
  for (int d = 1; d <= e->dolnumber; ++d) {
    if (e->dol_stones[d] <= 0) continue;
    e->dol_ptr(d)->safety = 0.95f;
    set_group(*e, ++m, {d}, 0.9f);
  }
  if (k.other.x > 0) {
    const int o = chain_at(*e, k.other.x, k.other.y);
    e->dol_ptr(o)->safety = k.safety;
    e->dol_status[o] = k.status;
  }
  const int d = chain_at(*e, 10, 3);
  e->dol_status[d] = 2;
  DolRecord* r = e->dol_ptr(d);
  r->kill_count = 1;
  r->kill_x[1] = 10, r->kill_y[1] = 2;
  // The board is restored after the nested capture and wall trials.
  if (k.diagram == kWalled)
    return unchanged_but(*e, {"eye_pan"}, [&] { return atari_dol_status(*e, d, k.asker); });
  return atari_dol_status(*e, d, k.asker);
}

TEST(AtariStatus, TheEyeLeftByTheCaptureChoosesTheJudgement) {
  const Case cases[] = {
      {"real eye", R"(
          . . . . .
          . O . O .
          . O X O .
          . O O O .
      )", 1, 0},
      // A false eye: two strong black stones diagonal to the captured stone.
      {"false eye, no room and no white stone near", kFalseEye, 1, 2},
      {"false eye, a black neighbour of doubtful safety", kNeighbourOnTheEdge, 1, 1, at(8, 1), 0.83f},
      {"false eye, a weak black neighbour", kNeighbourOnTheEdge, 1, 0, at(8, 1), 0.79f},
      {"false eye, a white stone next to the point beyond", R"(
          . . . O .
          . X . X .
          . O X O .
          . O O O .
      )", 1, 0},
      {"false eye, a white stone a jump beyond", R"(
          . . . . O
          . X . X .
          . O X O .
          . O O O .
      )", 1, 1},
      // A doubtful eye: one of the black diagonals is not strong (status 3).
      {"doubtful eye, no wall beside the capture", kFalseEye, 1, 0, at(9, 2), 0.95f, 3},
      {"doubtful eye, walled", kWalled, 1, 2},
      {"doubtful eye, walled, asked by the capturer", kWalled, -1, 1},
      {"doubtful eye, walled, three open points", R"(
          . . . . .
          . X . . X
          . O X O .
          . O O O .
      )", 1, 1},
      {"two stones, false eye", kFalseEyeTwoStones, 1, 2},
      {"two stones, false eye, asked by the capturer", kFalseEyeTwoStones, -1, 1},
  };
  for (const Case& k : cases) EXPECT_EQ(judge(k), k.want) << k.name;
}

}  // namespace
}  // namespace tavik::test
