#include "territory/mal_extension.h"

#include <gtest/gtest.h>

#include "groups/mal_build.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "territory/force.h"

namespace tavik::test {
namespace {

// A black two-stone group in the open with a white stone nearby.
struct ExtensionTest : ::testing::Test {
  std::unique_ptr<GoEngine> e = new_position(R"(
      . . . . . . .
      . . . . . . .
      . . X X . . .
      . . . . . O .
      . . . . . . .
  )", at(6, 6));
  int m = 0;
  ExtensionTest() {
    make_strength_maps(*e);
    rebuild_mals(*e);
    m = e->mal_pan[8][8];
    e->mal_ptr(m)->saf_first = 1.0f;
    e->mal_ptr(m)->saf = 0.6f;
    e->mal_ptr(m)->size = 10.0f;
    e->dol_ptr(chain_at(*e, 8, 8))->safety = 1.0f;
  }
};

// The points are sorted, at least 0.03 each, lie by the group, and the figure
// is the record's; a read for the figure alone leaves the record as it was.
TEST_F(ExtensionTest, ExtensionPointsAndFigure) {
  const float figure = mal_extension_moves(*e, m, 1);
  const MalRecord* r = e->mal_ptr(m);
  const int n = r->ext_point_x[0];
  ASSERT_GT(n, 0);
  EXPECT_LE(n, 15);
  EXPECT_GT(figure, 0.0f);
  EXPECT_LE(figure, 1.0f);
  EXPECT_EQ(r->ext_value, figure);
  Points points;
  for (int k = 1; k <= n; ++k) {
    points.emplace_back(r->ext_point_x[k], r->ext_point_y[k]);
    EXPECT_GE(r->ext_point_value[k], 0.03f) << k;
    if (k > 1) {
      EXPECT_LE(r->ext_point_value[k], r->ext_point_value[k - 1]) << k;
    }
    EXPECT_EQ(e->pan[r->ext_point_x[k]][r->ext_point_y[k]], 0);
  }
  auto before = copy_engine(*e);
  EXPECT_EQ(mal_extension_moves(*e, m, 0), figure) << points_text(*e, points);
  EXPECT_EQ(engine_diff(*before, *e, DiffOptions{false, {"mal_pool", "found_list", "found_count", "point_list"}}), "");
  for (int k = 0; k <= n; ++k) EXPECT_EQ(e->mal_ptr(m)->ext_point_value[k], before->mal_ptr(m)->ext_point_value[k]);
  EXPECT_EQ(e->mal_ptr(kMalScratchExtension)->ext_value, figure);
  EXPECT_EQ(mal_extension_moves(*e, 60, 1), 0.0f);  // no stones
}

// A lone chain below 0.9 safety keeps that share of its figure.
TEST_F(ExtensionTest, WeakLoneChainScalesItsFigure) {
  const float full = mal_extension_moves(*e, m, 1);
  e->dol_ptr(chain_at(*e, 8, 8))->safety = 0.45f;
  EXPECT_NEAR(mal_extension_moves(*e, m, 1), full * 0.45f / 0.9f, 1e-6);
  e->dol_ptr(chain_at(*e, 8, 8))->safety = 0.9f;
  EXPECT_EQ(mal_extension_moves(*e, m, 1), full);
}

// The replies are read with trial stones that are all taken back; the figure
// left after each reply is at most the extension figure, sorted upward; the
// reply pass flag is down again afterwards.
TEST_F(ExtensionTest, RepliesAndTheFigureLeft) {
  mal_extension_moves(*e, m, 1);
  auto before = copy_engine(*e);
  e->face_point_pass = 0;
  mal_face_point_values(*e, m);
  EXPECT_EQ(e->face_point_pass, 0);
  EXPECT_EQ(engine_diff(*before, *e, DiffOptions{false, {"mal_pool", "found_list", "found_count", "point_list"}}), "");
  const MalRecord* r = e->mal_ptr(m);
  const int n = r->anti_point_x[0];
  ASSERT_GT(n, 0);
  EXPECT_LE(n, 12);
  EXPECT_LE(r->anti_value, r->ext_value);
  EXPECT_EQ(r->anti_value, r->anti_point_value[1]);
  for (int k = 2; k <= n; ++k) EXPECT_GE(r->anti_point_value[k], r->anti_point_value[k - 1]);
  // Without extension points nothing is read.
  e->mal_ptr(m)->ext_point_x[0] = 0;
  e->face_point_pass = 1;
  mal_face_point_values(*e, m);
  EXPECT_EQ(r->anti_point_x[0], 0);
  EXPECT_EQ(r->anti_value, 0.0f);
  EXPECT_EQ(e->face_point_pass, 0);
}

TEST_F(ExtensionTest, PressureOfLooselyLinkedNeighbours) {
  const int w = e->mal_pan[11][9];
  MalRecord* r = e->mal_ptr(m);
  float v = 1.0f;
  r->saf = 0.7f;
  surrounding_mal_pressure(*e, m, &v);
  EXPECT_EQ(v, 1.0f);
  r->saf = 0.3f;
  surrounding_mal_pressure(*e, m, &v);
  EXPECT_NEAR(v, 0.3f + 2.3333f * 0.3f, 1e-6);  // no neighbour: P = 0
  r->mal_link[w] = 0.5f;
  e->mal_ptr(w)->p_saf = 0.6f;  // P = 0.5 x 0.6
  v = 1.0f;
  surrounding_mal_pressure(*e, m, &v);
  EXPECT_NEAR(v, 0.3f, 1e-6);
}

TEST_F(ExtensionTest, ReplyDamageByDistance) {
  const float vals[] = {0, 1.0f, 1.0f, 1.0f, 1.0f};
  const int xs[] = {0, 12, 13, 13, 14};
  const int ys[] = {0, 12, 12, 13, 12};
  // On (12,12), beside (13,12), diagonal to (13,13), two away from (14,12) in zone 0.
  EXPECT_FLOAT_EQ(reply_damage(*e, 12, 12, m, vals, xs, ys, 4), 1.0f + 0.7f + 0.4f + 0.5f);
}

}  // namespace
}  // namespace tavik::test
