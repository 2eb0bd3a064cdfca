#include "tactics/shape_territory.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "board/random_play.h"
#include "links/life_value.h"
#include "tactics/hogu_face.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

TEST(JipFt, CheapFormCombinesTheTrialMoveValues) {
  auto e = strong_position("X X O", at(5, 5));
  e->level = 2;
  e->cur_side = X;
  e->trial_move_value[5][5] = 10.0f;
  e->trial_move_value[6][5] = 4.0f;
  e->trial_move_value_opp[7][5] = 6.0f;  // a white stone counts minus the opponent's value
  struct Case {
    const char* name;
    At a, b, c;
    int colour;
    float want;
  };
  const Case cases[] = {
      // Three values of one sign: the largest plus half of each other.
      {"two black stones", at(5, 5), at(6, 5), at(1, 1), X, (10.0f + 4.0f / 2) * 2.0f * 0.7f},
      // Opposite signs add up.
      {"black and white", at(5, 5), at(7, 5), at(1, 1), X, (10.0f - 6.0f) * 2.0f * 0.7f},
      // For the opponent of the side to move the sign turns.
      {"asked for white", at(5, 5), at(6, 5), at(1, 1), O, -(10.0f + 2.0f) * 2.0f * 0.7f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(jip_ft(*e, c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y, c.colour, 2.0f), c.want) << c.name;
  // Three positive values a1 >= a2 >= a3, in any order of the points.
  auto three = strong_position("X X X", at(5, 5));
  three->level = 1;
  three->cur_side = X;
  three->trial_move_value[5][5] = 8.0f;
  three->trial_move_value[6][5] = 6.0f;
  three->trial_move_value[7][5] = 2.0f;
  EXPECT_FLOAT_EQ(jip_ft(*three, 7, 5, 5, 5, 6, 5, X, 1.0f), (8.0f + 3.0f + 1.0f) * 0.7f);
  // A settled position takes the cheap form at any level.
  three->level = 5;
  three->result_certainty = 0.6f;
  EXPECT_FLOAT_EQ(jip_ft(*three, 7, 5, 5, 5, 6, 5, X, 1.0f), (8.0f + 3.0f + 1.0f) * 0.7f);
}

TEST(JipFt, DeepFormLendsScratchGroupsOfItsOwn) {
  // A black stone without a group: it is lent the black shape scratch group
  // for the call; every table it changed for the call is put back.
  auto e = strong_position(". X .\n. . O", at(9, 9));
  e->level = 3;
  e->cur_side = X;
  e->move_number = 20;
  const int b = chain_at(*e, 10, 9);
  auto before = copy_engine(*e);
  const float v = jip_ft(*e, 10, 9, 11, 10, 0, 0, X, 1.0f);
  // The influence measure leaves its figure behind.
  before->force_delta = e->force_delta;
  EXPECT_EQ(engine_diff(*before, *e,
                        DiffOptions{false, {"found_count", "found_list", "point_list", "mal_pool", "color_of_mal",
                                            "oriented_force", "respread_count", "respread_x", "respread_y"}}),
            "");
  EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(e->color_of_mal[kMalScratchShapeBlack], 1);
  EXPECT_EQ(e->color_of_mal[kMalScratchShapeWhite], -1);
  EXPECT_EQ(e->mal_ptr(kMalScratchShapeBlack)->mal_dols[1], b);
  // No force around the stone: the provisional safety is t = 0.1 alone, none of it from the stone.
  EXPECT_FLOAT_EQ(e->mal_ptr(kMalScratchShapeBlack)->saf, 0.1f);
  EXPECT_FLOAT_EQ(e->mal_ptr(kMalScratchShapeBlack)->p_saf, 0.0f);
  // Chain record 0 and the chain safety's scratch group are not written.
  EXPECT_EQ(e->dol_ptr(0)->mal_safety, 0.0f);
  EXPECT_EQ(e->color_of_mal[kMalScratch2], 0);
  EXPECT_EQ(e->mal_dol[b], 0);
}

// The found set and the face list of the two engines agree up to their counts.
std::string lists_diff(const GoEngine& a, const GoEngine& b) {
  if (a.found_count != b.found_count) return "found_count";
  for (int i = 1; i <= a.found_count && i < kFoundCap; ++i)
    if (a.found_list[i] != b.found_list[i]) return "found_list[" + std::to_string(i) + "]";
  if (a.point_list.count != b.point_list.count) return "point_list.count";
  for (int i = 1; i <= a.point_list.count && i < kPointListCap; ++i)
    if (a.point_list.x[i] != b.point_list.x[i] || a.point_list.y[i] != b.point_list.y[i])
      return "point_list[" + std::to_string(i) + "]";
  return "";
}

// Over random middle games, the deep form that takes its life values again
// gives the value of the form that reads them all again, bit for bit, and
// leaves the same engine, found set and face list. The stones' chains carry
// the tiger's-mouth counts the game left (0 for a new chain), so the count a
// stone's own reading writes often changes a count that the life values of
// the stones before it could see.
TEST(JipFt, LifeValuesTakenAgainEqualTheValuesReadAgain) {
  int triples = 0, counts_changed = 0;
  for (const unsigned seed : {3u, 11u, 23u, 41u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int stage = 0; stage < 3; ++stage) {
      random_stones(*e, pick, 45);
      analyse(*e);
      init_force(*e);
      e->level = 5;
      e->cur_side = X;
      e->move_number = stage == 0 ? 60 : 150;
      std::vector<At> stones;
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          if (e->pan[x][y] != 0) stones.push_back(at(x, y));
      for (int t = 0; t < 12 && stones.size() >= 3; ++t) {
        const At a = stones[pick.below(static_cast<int>(stones.size()))];
        const At b = stones[pick.below(static_cast<int>(stones.size()))];
        const At c = stones[pick.below(static_cast<int>(stones.size()))];
        {
          auto probe = copy_engine(*e);
          for (const At p : {a, b, c}) {
            const int d = probe->dol_pan[p.x][p.y];
            if (find1hoguface(*probe, d, 10) != probe->hogu_face[d]) {
              ++counts_changed;
              break;
            }
          }
        }
        for (const int colour : {X, O}) {
          auto plain = copy_engine(*e);
          auto fast = copy_engine(*e);
          const float want = jip_ft_with(*plain, a.x, a.y, b.x, b.y, c.x, c.y, colour, 1.0f, true);
          const float got = jip_ft_with(*fast, a.x, a.y, b.x, b.y, c.x, c.y, colour, 1.0f, false);
          EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want))
              << got << " against " << want << "\n" << board_text(*e);
          EXPECT_EQ(engine_diff(*plain, *fast), "");
          EXPECT_EQ(lists_diff(*plain, *fast), "");
          ++triples;
        }
      }
    }
  }
  EXPECT_GT(triples, 100);
  EXPECT_GT(counts_changed, 10);
}

// The second stone's chain carries a stale tiger's-mouth count (0, as for a
// new chain), which its own reading sets to 3 or more. The first stone's life
// value reads that count, through a link test of a second-line point beside
// the white chain, so the value read before the count was set is not taken
// again: it is read afresh, as the plain form reads it.
TEST(JipFt, ALifeValueIsReadAgainWhenALaterStoneSetsACountItReads) {
  auto e = strong_position(R"(
      . X . X . . .
      . . X O . X O
      . . . O X . O
      . . X O . X O
      . . . O O X .
      . . . O O X X
      . . . X . X X
      . . O . . . O
      O O O . . . .
  )", at(13, 1));
  init_force(*e);
  e->level = 5;
  e->cur_side = X;
  e->move_number = 150;
  const int black = chain_at(*e, 18, 2), white = chain_at(*e, 17, 6);
  ASSERT_LT(e->hogu_face[white], 3);
  {
    auto probe = copy_engine(*e);
    ASSERT_GE(find1hoguface(*probe, white, 10), 3);
    const float stale = dol_life_value(*probe, black);
    probe->hogu_face[white] = 9;
    EXPECT_NE(dol_life_value(*probe, black), stale);
  }
  for (const int colour : {X, O}) {
    auto plain = copy_engine(*e);
    auto fast = copy_engine(*e);
    const float want = jip_ft_with(*plain, 18, 2, 17, 6, 0, 0, colour, 1.0f, true);
    const float got = jip_ft_with(*fast, 18, 2, 17, 6, 0, 0, colour, 1.0f, false);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want)) << got << " against " << want;
    EXPECT_EQ(engine_diff(*plain, *fast), "");
    EXPECT_EQ(lists_diff(*plain, *fast), "");
  }
}

}  // namespace
}  // namespace tavik::test
