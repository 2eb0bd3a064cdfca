// The older evaluator's analysis run: the support and connector passes on
// set strengths and links, and whole runs on small positions.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "doc_support.h"
#include "legacy/legacy_analysis.h"
#include "legacy/legacy_ownership.h"

namespace tavik::test {
namespace {

void link(LegacyWorkArea& w, int a, int b, float v) { w.chain_link[a][b] = w.chain_link[b][a] = v; }

// Four lone black stones far apart: chain 1 in atari-free space, chains 2 to 4 around.
std::unique_ptr<LegacyGoDoc> four_chains() {
  auto d = new_doc();
  doc_place(*d, "X", 4, 4);
  doc_place(*d, "X", 16, 4);
  doc_place(*d, "X", 4, 16);
  doc_place(*d, "X", 16, 16);
  return d;
}

TEST(DocAnalysis, ConnectorPassStoresItsFloats) {
  struct Case {
    const char* name;
    float s1, s2, s3;
    float l12, l13, l23;
    float strength;
    int status;
  };
  const Case cases[] = {
      {"between two strong chains not linked to each other", 0.4f, 0.99f, 0.99f, 0.5f, 0.5f, 0.2f, 0.85f, 4},
      {"a partner at 0.95 is not above 0.95", 0.4f, 0.99f, 0.95f, 0.5f, 0.5f, 0.2f, 0.57f, 2},
      {"partners linked at 0.3 do not count twice", 0.4f, 0.99f, 0.99f, 0.5f, 0.5f, 0.3f, 0.57f, 2},
      {"a firm link to a very strong chain", 0.6f, 0.95f, 0.0f, 0.9f, 0.0f, 0.0f, 0.85f, 4},
      {"a stored 0.57 counts as below 0.57: the rule applies again", 0.57f, 0.95f, 0.0f, 0.5f, 0.0f, 0.0f, 0.57f, 2},
      {"a stored 0.85 is not below 0.85", 0.85f, 0.99f, 0.99f, 0.9f, 0.9f, 0.0f, 0.85f, 0},
  };
  for (const Case& c : cases) {
    auto d = four_chains();
    LegacyWorkArea& w = *d->work;
    w.chain_strength[1] = c.s1;
    w.chain_strength[2] = c.s2;
    w.chain_strength[3] = c.s3;
    link(w, 1, 2, c.l12);
    link(w, 1, 3, c.l13);
    link(w, 2, 3, c.l23);
    legacy_connector_pass(*d);
    EXPECT_EQ(w.chain_strength[1], c.strength) << c.name;
    EXPECT_EQ(w.chain_status[1], c.status) << c.name;
  }
  // A chain raised to 0.85 owns its point in the ownership estimate: 0.85 is above 0.85 there.
  auto d = four_chains();
  d->work->chain_strength[1] = 0.85f;
  legacy_fill_owner_map(*d, 1);
  EXPECT_EQ(d->work->ownership[legacy_cell(4, 4)], 1.0f);
}

TEST(DocAnalysis, SupportPassAddsByLinkAndPartner) {
  auto d = four_chains();
  LegacyWorkArea& w = *d->work;
  w.chain_strength[1] = 0.5f;
  w.chain_strength[2] = 0.9f;
  w.chain_strength[3] = 0.8f;  // not above 0.8: no support
  w.chain_strength[4] = 0.3f;
  link(w, 1, 2, 0.9f);
  link(w, 1, 3, 0.9f);
  link(w, 4, 2, 0.3f);  // not above 0.4
  legacy_support_pass(*d);
  // 0.5 + 5 x (0.9 - 0.8) x (1 - 0.5) x (0.9 - 0.1) x 1.1
  EXPECT_NEAR(w.chain_strength[1], 0.5 + 5 * 0.1 * 0.5 * 0.8 * 1.1, 1e-5);
  EXPECT_EQ(w.chain_status[1], 2);
  EXPECT_EQ(w.chain_strength[4], 0.3f);
  // Two liberties: the factor is 4; one liberty: nothing.
  doc_place(*d, "O", 4, 5);
  doc_place(*d, "O", 3, 4);
  ASSERT_EQ(w.chain_libs[1], 2);
  w.chain_strength[1] = 0.5f;
  legacy_support_pass(*d);
  EXPECT_NEAR(w.chain_strength[1], 0.5 + 4 * 0.1 * 0.5 * 0.8 * 1.1, 1e-5);
  doc_place(*d, "O", 5, 4);
  ASSERT_EQ(w.chain_libs[1], 1);
  w.chain_strength[1] = 0.5f;
  legacy_support_pass(*d);
  EXPECT_EQ(w.chain_strength[1], 0.5f);
}

// A black group with two eyes in the corner, walled in by white.
TEST(DocAnalysis, TwoEyesMakeAGroupSafe) {
  auto d = doc_position(R"(
      . X . X O .
      X X X X O .
      O O O O O .
  )");
  legacy_group_strength(*d);
  LegacyWorkArea& w = *d->work;
  const int black = w.chain_group[doc_chain(*d, 2, 2)];
  const int white = w.chain_group[doc_chain(*d, 5, 1)];
  ASSERT_NE(black, white);
  EXPECT_GE(w.group_life[black], 4);
  EXPECT_EQ(w.group_safety[black], 1.0f);
  EXPECT_EQ(w.group_support[black], 1.0f);
  EXPECT_EQ(w.group_large_eye[black], 1);
  EXPECT_EQ(w.chain_status[doc_chain(*d, 5, 1)], 4);
  EXPECT_EQ(w.chain_strength[doc_chain(*d, 5, 1)], 0.99f);
  for (int g = 1; g <= w.group_count; ++g) {
    EXPECT_GE(w.group_support[g], w.group_safety[g]);
    EXPECT_LE(w.group_support[g], 1.0f);
  }
  // A second run rebuilds the same judgement from the board.
  auto again = std::make_unique<LegacyWorkArea>();
  std::memcpy(again.get(), d->work, sizeof(LegacyWorkArea));
  legacy_group_strength(*d);
  EXPECT_EQ(std::memcmp(again.get(), d->work, sizeof(LegacyWorkArea)), 0);
}

// A lone stone in atari is a group of one weak chain: life code 0 without reading.
TEST(DocAnalysis, AWeakLoneChainHasNoLifeCode) {
  auto d = doc_position(R"(
      . O .
      O X O
      . . .
  )", 9, 9);
  legacy_group_strength(*d);
  const LegacyWorkArea& w = *d->work;
  const int c = doc_chain(*d, 10, 10);
  ASSERT_LE(w.chain_status[c], 1);
  EXPECT_EQ(w.group_life[w.chain_group[c]], 0);
  EXPECT_LT(w.group_safety[w.chain_group[c]], 0.3f);
}

}  // namespace
}  // namespace tavik::test
