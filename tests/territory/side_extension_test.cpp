#include "territory/side_extension.h"

#include <gtest/gtest.h>

#include "groups/mal_build.h"
#include "support/diagram.h"

namespace tavik::test {
namespace {

// A black group at (5,5), a lone white stone at (12,12) with a weak group
// safety, and a black stone far away played last.
struct SideExtensionTest : ::testing::Test {
  std::unique_ptr<GoEngine> e = new_engine();
  int m = 0, white = 0;
  SideExtensionTest() {
    place(*e, "X", at(5, 5));
    place(*e, "O", at(12, 12));
    place(*e, "X", at(17, 3));
    place(*e, "O", at(3, 17));
    rebuild_mals(*e);
    m = e->mal_pan[5][5];
    white = chain_at(*e, 12, 12);
  }
};

// Open room with no enemy influence is worth 4 (times 0.4 on the first line);
// a point beside the group's stones is worth nothing as a point.
TEST_F(SideExtensionTest, PointValueOfOpenRoom) {
  EXPECT_FLOAT_EQ(extension_point_value(*e, m, 10, 8), 4.0f);
  EXPECT_FLOAT_EQ(extension_point_value(*e, m, 10, 1), 1.6f);
  EXPECT_FLOAT_EQ(extension_point_value(*e, m, 6, 6), 0.0f);
  // The twin takes 0.3 on the first line.
  EXPECT_FLOAT_EQ(extension_point_value_b(*e, m, 10, 8), 4.0f);
  EXPECT_FLOAT_EQ(extension_point_value_b(*e, m, 10, 1), 1.2f);
  EXPECT_TRUE(mal_near_point(*e, m, 4, 6));
  EXPECT_TRUE(mal_two_steps_from(*e, 7, 5, m));
  EXPECT_TRUE(extension_step_blocked(*e, m, 5, 6));
  EXPECT_FALSE(extension_step_blocked(*e, m, 6, 6));
}

// An enemy stone of a weak chain is worth (0.8 - link) x g, with g twice its
// chain's safety doubled for a stone of another group.
TEST_F(SideExtensionTest, PointValueOfAWeakEnemyStone) {
  e->dol_ptr(white)->mal_safety = 0.3f;
  EXPECT_NEAR(extension_point_value(*e, m, 12, 12), 0.8f * (2 * 0.3f) * 2, 1e-6);
  e->force_map[12][12] = 0.3f;  // black influence on it
  EXPECT_NEAR(extension_point_value(*e, m, 12, 12), 0.8f * (0.6f + 0.3f) * 2, 1e-6);
  e->force_map[12][12] = -0.3f;  // strongly white
  EXPECT_FLOAT_EQ(extension_point_value(*e, m, 12, 12), 0.0f);
}

// Three strong enemy stones around the point and no strong own stone leave no extension.
TEST_F(SideExtensionTest, CrowdedPointIsWorthNothing) {
  EXPECT_GT(side_extension_value(*e, m, 8, 8), 0.0f);
  e->strong4_white[8][8] = 3;
  EXPECT_FLOAT_EQ(side_extension_value(*e, m, 8, 8), 0.0f);
  e->strong4_black[8][8] = 1;
  EXPECT_GT(side_extension_value(*e, m, 8, 8), 0.0f);
}

// The zones of the other groups of the colour with stones lower the values of
// the nine points an extension reads, by their links; a group of the other
// colour, one without stones or one above malnumber lowers nothing.
TEST_F(SideExtensionTest, OtherOwnGroupsLowerTheExtensionByTheirLinks) {
  const float base = side_extension_value(*e, m, 8, 8);
  const float base_b = side_extension_value_b(*e, m, 8, 8);
  ASSERT_GT(base, 0.0f);
  const int other = e->mal_pan[17][3], white_group = e->mal_pan[12][12];
  ASSERT_NE(other, m);
  const int spare = e->malnumber + 1;
  const struct {
    int group;
    float link;
    bool stones;
    bool lowers;
  } cases[] = {
      {other, 0.5f, true, true},         {other, 0.0f, true, false},
      {other, 0.5f, false, false},       {white_group, 0.5f, true, false},
      {spare, 0.5f, true, false},
  };
  for (const auto& c : cases) {
    auto t = copy_engine(*e);
    if (c.group == spare) {
      t->color_of_mal[spare] = 1;
      t->mal_stones[spare] = 1;
    }
    if (!c.stones) t->mal_stones[c.group] = 0;
    for (int x = 6; x <= 10; ++x)
      for (int y = 6; y <= 10; ++y) t->mal_ptr(c.group)->zone[x][y] = 2;
    t->mal_ptr(m)->mal_link[c.group] = c.link;
    const float v = side_extension_value(*t, m, 8, 8);
    const float v_b = side_extension_value_b(*t, m, 8, 8);
    if (c.lowers) {
      EXPECT_LT(v, base) << c.group << " " << c.link;
      EXPECT_LT(v_b, base_b) << c.group << " " << c.link;
    } else {
      EXPECT_EQ(v, base) << c.group << " " << c.link << " " << c.stones;
      EXPECT_EQ(v_b, base_b) << c.group << " " << c.link << " " << c.stones;
    }
  }
}

TEST(SideExtensionModifiers, CompressAndEnemyStones) {
  auto e = new_position(R"(
      . . . . . .
      . O . . O O
      . . . . . .
  )", at(8, 8));
  float v = 6.0f;
  compress_point_value(*e, 1, &v);
  EXPECT_FLOAT_EQ(v, 4.0f);
  v = 4.0f;
  compress_point_value(*e, 1, &v);
  EXPECT_FLOAT_EQ(v, 3.5f);
  const int lone = chain_at(*e, 9, 9), pair = chain_at(*e, 12, 9);
  e->hogu_face[lone] = 5;
  v = 2.0f;  // four liberties, h 5: compressed to 0.84, then x 0.05
  enemy_stone_factor(*e, 1, 9, 9, &v);
  EXPECT_NEAR(v, 0.84f * 0.05f, 1e-6);
  e->hogu_face[pair] = 3;
  v = 1.0f;
  edge_enemy_stone_factor(*e, 1, 12, 9, &v);
  EXPECT_FLOAT_EQ(v, 0.4f);
  v = 1.0f;
  enemy_contact_factor(*e, 1, 10, 9, &v);
  EXPECT_FLOAT_EQ(v, 0.15f);  // (10,9) touches only the lone stone: k = 1, h 5
  v = 1.0f;
  e->hogu_face[lone] = 4;
  enemy_contact_factor(*e, 1, 10, 9, &v);
  EXPECT_FLOAT_EQ(v, 0.25f);
  v = 1.0f;
  diagonal_contact_factor(*e, 1, 10, 9, &v);
  EXPECT_FLOAT_EQ(v, 0.6f);
  v = 1.0f;
  enemy_contact_factor(*e, 1, 11, 9, &v);  // touches the pair only: h 3
  EXPECT_FLOAT_EQ(v, 0.5f);
}

}  // namespace
}  // namespace tavik::test
