#include "groups/safety_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>

#include "groups/attack_target.h"
#include "groups/safety_corrections.h"
#include "links/pair_links.h"
#include "support/groups.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// One eye-space value g per piece of every band of the combined anti/ext
// figure s (no early-game raise, no capture potential): the result is
// t + (1 - t) x s x 0.93 with t the piece's value.
TEST(SafetyFromParts, EveryPieceOfEveryBand) {
  struct Case {
    const char* band;
    float anti, ext;
    double s;
    float g;
    double t;
  };
  const Case cases[] = {
      // ext below 0.03: anti is ignored, s = 0
      {"s<0.01 full", 0.5f, 0.0f, 0, 55, 1.0},
      {"s<0.01 upper", 0.5f, 0.0f, 0, 30, 10 * 0.022 + 0.35},
      {"s<0.01 middle", 0.5f, 0.0f, 0, 15, 5 * 0.035},
      {"s<0.01 else", 0.5f, 0.0f, 0, 10, 0},
      {"s<0.035 full", 0, 0.04f, 0.024, 65, 1.0},
      {"s<0.035 upper", 0, 0.04f, 0.024, 30, 10 * 0.016 + 0.35},
      {"s<0.035 middle from 12", 0, 0.04f, 0.024, 12, 0.11},
      {"s<0.035 lower", 0, 0.04f, 0.024, 8, 1.5 * 0.02},
      {"s<0.035 else", 0, 0.04f, 0.024, 6, 0},
      {"s<0.08 full above 60 only", 0, 0.09f, 0.054, 60, 40 * 0.016 + 0.35},
      {"s<0.08 middle", 0, 0.09f, 0.054, 14, 2 * 0.026 + 0.14},
      {"s<0.08 lower", 0, 0.09f, 0.054, 6, 0.02},
      {"s<0.08 else", 0, 0.09f, 0.054, 3, 0},
      // ext above 0.1 lifts s to 0.13
      {"s<0.15 upper", 0, 0.2f, 0.13, 30, 10 * 0.016 + 0.36},
      {"s<0.15 middle", 0, 0.2f, 0.13, 13, 0.024 + 0.17},
      {"s<0.15 lower", 0, 0.2f, 0.13, 7, 2 * 0.019 + 0.025},
      {"s<0.15 else", 0, 0.2f, 0.13, 4, 4 * 0.005},
      {"s<0.25 full", 0, 0.3f, 0.18, 70, 1.0},
      {"s<0.25 upper", 0, 0.3f, 0.18, 30, 10 * 0.016 + 0.37},
      {"s<0.25 middle", 0, 0.3f, 0.18, 15, 3 * 0.023 + 0.19},
      {"s<0.25 lower", 0, 0.3f, 0.18, 8, 3 * 0.02 + 0.05},
      {"s<0.25 else", 0, 0.3f, 0.18, 4, 4 * 0.01},
      {"s<0.35 full above 50", 0, 0.5f, 0.3, 55, 1.0},
      {"s<0.35 upper", 0, 0.5f, 0.3, 30, 10 * 0.02 + 0.4},
      {"s<0.35 middle", 0, 0.5f, 0.3, 12, 0.215},
      {"s<0.35 lower", 0, 0.5f, 0.3, 6, 0.02 + 0.075},
      {"s<0.35 else", 0, 0.5f, 0.3, 2, 2 * 0.015},
      {"s>=0.35 upper", 0.5f, 0.5f, 0.6, 25, 5 * 0.02 + 0.4},
      {"s>=0.35 middle", 0.5f, 0.5f, 0.6, 14, 2 * 0.02 + 0.24},
      {"s>=0.35 lower", 0.5f, 0.5f, 0.6, 6, 0.02 + 0.1},
      {"s>=0.35 else", 0.5f, 0.5f, 0.6, 2, 2 * 0.02},
  };
  auto e = new_engine();
  for (const Case& c : cases) {
    const double want = c.t + (1 - c.t) * c.s * 0.93;
    EXPECT_NEAR(safety_from_parts(*e, c.anti, c.ext, 0, c.g, 0), want, 1e-6) << c.band;
  }
}

// From the second safety computation on and before move 61 the anti/ext
// figure is raised by the stage of the game (less for a small eye space);
// the capture potential is compressed above 0.15.
TEST(SafetyFromParts, EarlyGameRaiseAndCapturePotential) {
  auto e = new_engine();
  e->first_safety_done = 1;
  e->move_number = 20;
  const double u = (0.3 - 0.23) * 1.8 + 0.26;
  const double t = 0.6 + 0.4 * u;
  EXPECT_NEAR(safety_from_parts(*e, 0, 0.5f, 0, 30, 0.35f), t + (1 - t) * 0.25, 1e-6);
  const double u_small = 0.3 + (u - 0.3) * 5 * 0.1;  // g = 5: a tenth of the raise per point
  EXPECT_NEAR(safety_from_parts(*e, 0, 0.5f, 0, 5, 0), 0.075 + 0.925 * u_small, 1e-6);
  e->move_number = 61;
  EXPECT_NEAR(safety_from_parts(*e, 0, 0.5f, 0, 30, 0), 0.6 + 0.4 * 0.3 * 0.93, 1e-6);
  e->first_safety_done = 0;
  EXPECT_NEAR(safety_from_parts(*e, 0, 0.5f, 0, 65, 0.9f), 1.0, 1e-9);
}

// Groups without a board: stone counts and one safe chain each, the figures set by hand.
struct LinkFixture : ::testing::Test {
  std::unique_ptr<GoEngine> e = new_engine();

  MalRecord* group(int m, float anti, float ext, float gung, float saf) {
    MalRecord* r = e->mal_ptr(m);
    e->mal_stones[m] = 5;
    e->color_of_mal[m] = 1;
    r->anti_value = anti;
    r->ext_value = ext;
    r->gung = gung;
    r->eye_space = gung;
    r->saf = saf;
    r->mal_link[m] = 1.0f;
    // one chain of many liberties, safe
    const int d = 100 + m;
    e->mal_dol_count[m] = 1;
    r->mal_dols[1] = d;
    e->dol_stones[d] = 1;
    e->dol_face[d] = 20;
    e->dol_status[d] = 4;
    if (e->malnumber < m) e->malnumber = m;
    return r;
  }
  void link(int a, int b, float v) {
    e->mal_ptr(a)->mal_link[b] = v;
    e->mal_ptr(b)->mal_link[a] = v;
  }
};

TEST_F(LinkFixture, AGroupWithoutLinksKeepsItsOwnSafety) {
  group(1, 0.2f, 0.2f, 10, 0.3f)->trial_delta = 0.7f;
  group(2, 0.2f, 0.2f, 30, 0.8f);
  link(1, 2, 0.1f);  // not above 0.15: no link
  EXPECT_NEAR(mal_link_safety(*e, 1, 1, 0.3f), 0.3, 1e-6);
  EXPECT_EQ(e->mal_ptr(1)->trial_delta, 0.0f);
}

// m-k 0.5, m-b 0.6, k-b 0.9: k's link is explained by b's, so the two count
// once, as the better of them alone; with k and b unlinked both count.
TEST_F(LinkFixture, DependentLinksCountOnce) {
  group(1, 0.1f, 0.1f, 8, 0.2f);
  group(2, 0.3f, 0.3f, 30, 0.7f);  // k
  group(3, 0.3f, 0.3f, 25, 0.7f);  // b
  link(1, 2, 0.5f);
  link(1, 3, 0.6f);
  link(2, 3, 0.9f);
  const double both_dependent = mal_link_safety(*e, 1, 0, 0.2f);
  link(2, 3, 0.0f);
  const double both_independent = mal_link_safety(*e, 1, 0, 0.2f);
  link(1, 2, 0.0f);
  const double b_alone = mal_link_safety(*e, 1, 0, 0.2f);
  link(1, 2, 0.5f);
  link(1, 3, 0.0f);
  const double k_alone = mal_link_safety(*e, 1, 0, 0.2f);
  EXPECT_DOUBLE_EQ(both_dependent, std::max(b_alone, k_alone));
  EXPECT_GT(both_independent, both_dependent + 0.01);
}

// A one-chain group is capped by its chain's status whatever its links; an
// isolated group without ext fades towards 0.
TEST_F(LinkFixture, StatusCapsAndTheIsolatedGroup) {
  group(1, 0.1f, 0.1f, 8, 0.2f);
  group(2, 0.5f, 0.5f, 60, 1.0f);
  link(1, 2, 1.0f);
  e->mal_dol_count[1] = 1;
  e->mal_ptr(1)->mal_dols[1] = 7;
  const float caps[] = {0.05f, 0.15f, 0.25f, 0.4f};
  for (int status = 0; status <= 3; ++status) {
    e->dol_status[7] = status;
    EXPECT_NEAR(mal_link_safety(*e, 1, 0, 0.2f), caps[status], 1e-6) << "status " << status;
  }
  e->dol_status[7] = 4;
  EXPECT_GT(mal_link_safety(*e, 1, 0, 0.2f), 0.5);

  e->mal_dol_count[1] = 0;
  link(1, 2, 0.0f);
  e->mal_ptr(1)->ext_value = 0.01f;
  EXPECT_NEAR(mal_link_safety(*e, 1, 0, 0.05f), 0.01 * 0.05 * 50, 1e-6);
  EXPECT_NEAR(mal_link_safety(*e, 1, 0, 0.1f), 0.1 - 0.01 * 0.02 * 50, 1e-6);
}

// The kept link safeties of the pair values answer as fresh reads while the
// links change and come back: a change in the group's own row, or between two
// groups it links to, is seen; links as saved give the kept value.
TEST_F(LinkFixture, KeptLinkSafetyFollowsTheLinksItReads) {
  group(1, 0.1f, 0.1f, 8, 0.2f);
  group(2, 0.3f, 0.3f, 30, 0.7f);
  group(3, 0.3f, 0.3f, 25, 0.7f);
  group(4, 0.2f, 0.2f, 12, 0.4f);
  link(1, 2, 0.5f);
  link(1, 3, 0.6f);
  link(2, 3, 0.9f);
  link(3, 4, 0.5f);
  save_mal_links(*e);
  auto kept = std::make_unique<KeptLinkSafety>();
  kept->clear();
  struct Step {
    const char* what;
    int a, b;
    float v;
  };
  const Step steps[] = {
      {"as saved", 0, 0, 0},
      {"the group's own row", 1, 2, 0.3f},
      {"between two groups it links to", 2, 3, 0.0f},
      {"as saved again", 0, 0, 0},
      {"a new link of the group", 1, 4, 0.7f},
      {"between groups it does not link to", 2, 4, 0.8f},
  };
  for (const Step& s : steps) {
    restore_mal_links(*e);
    if (s.a != 0) link(s.a, s.b, s.v);
    kept->begin_call();
    for (int m = 1; m <= 4; ++m) {
      const double v = kept_mal_link_safety(*e, m, 0.2f, *kept);
      EXPECT_EQ(v, mal_link_safety(*e, m, 0, 0.2f)) << s.what << ", group " << m;
    }
  }
}

// The shared eye space of two linked groups counts once, and the candidate's
// point value enters while the move safety core relinks.
TEST_F(LinkFixture, PairGainSharesTheEyeSpaceOnce) {
  MalRecord* a = group(1, 0, 0.5f, 10, 0.2f);
  MalRecord* b = group(2, 0, 0.5f, 20, 0.5f);
  e->mal_ptr(1)->eye_space = 10;
  const double apart = mal_pair_link_gain(*e, 1, 2);
  // 1 - (1 - 0.5)(1 - 0.5) = 0.75 ext: s = 0.45; g = 30
  EXPECT_NEAR(apart, 0.6 + 0.4 * 0.45 * 0.93, 1e-6);
  for (int y = 1; y <= 4; ++y) a->zone[5][y] = b->zone[5][y] = 2, e->eye_value_black[5][y] = 1.0f;
  // group 1 (the smaller gung) loses the 4 shared points: 10 -> 6, g = 26
  EXPECT_NEAR(mal_pair_link_gain(*e, 1, 2), 6 * 0.02 + 0.4 + (0.48) * 0.45 * 0.93, 1e-6);
  e->link_trial_flag = 1;
  e->link_trial_x = 5, e->link_trial_y = 1;
  e->link_trial_own = 4;
  e->cur_side = 1;
  EXPECT_NEAR(mal_pair_link_gain(*e, 1, 2), 0.6 + 0.4 * 0.45 * 0.93, 1e-6);
}

// A shared point counts wherever it stands on its line, from the first point
// to the last, also as the only shared point of its line.
TEST_F(LinkFixture, PairGainFindsTheSharedPointsAnywhereOnALine) {
  MalRecord* a = group(1, 0, 0.5f, 10, 0.2f);
  MalRecord* b = group(2, 0, 0.5f, 20, 0.5f);
  e->mal_ptr(1)->eye_space = 10;
  auto share = [&](int x, int y, bool both) {
    a->zone[x][y] = 2;
    b->zone[x][y] = both ? 2 : 0;
    e->eye_value_black[x][y] = 1.0f;
  };
  for (int y = 1; y <= 4; ++y) share(5, y, true);
  const double four = mal_pair_link_gain(*e, 1, 2);
  for (int y = 1; y <= 4; ++y) share(5, y, false);
  int x = 10;
  for (int y : {1, 16, 17, 19}) share(x++, y, true);
  share(9, 9, false);
  EXPECT_EQ(mal_pair_link_gain(*e, 1, 2), four);
}

// A sweep of link safeties that shares its pair gains gives every group the
// value of a sweep that reads each pair afresh. Two groups of equal gung, or
// of the two colours beside the trial point, value their pair differently
// either way round, and their gains are not shared.
TEST_F(LinkFixture, SharedPairGainsGiveTheSameSweep) {
  group(1, 0.1f, 0.1f, 8, 0.2f);
  MalRecord* b = group(2, 0.3f, 0.2f, 20, 0.5f);
  MalRecord* c = group(3, 0.2f, 0.3f, 20, 0.4f);
  MalRecord* d = group(4, 0.2f, 0.2f, 12, 0.3f);
  group(5, 0.3f, 0.3f, 25, 0.6f);
  e->color_of_mal[5] = -1;
  c->eye_space = 30;
  for (int y = 1; y <= 4; ++y) b->zone[5][y] = c->zone[5][y] = 2, e->eye_value_black[5][y] = 1.0f;
  d->zone[9][9] = 2;
  link(1, 2, 0.5f);
  link(1, 3, 0.6f);
  link(2, 3, 0.9f);
  link(3, 4, 0.5f);
  link(4, 5, 0.4f);
  link(1, 4, 0.3f);
  e->link_trial_flag = 1;
  e->link_trial_x = 9, e->link_trial_y = 9;
  e->link_trial_own = 3, e->link_trial_enemy = 2;
  e->cur_side = 1;
  EXPECT_NE(mal_pair_link_gain(*e, 2, 3), mal_pair_link_gain(*e, 3, 2));
  EXPECT_NE(mal_pair_link_gain(*e, 4, 5), mal_pair_link_gain(*e, 5, 4));
  auto cache = std::make_unique<PairGainCache>();
  cache->clear(5);
  for (int m = 1; m <= 5; ++m) {
    const double shared = mal_link_safety(*e, m, 0, 0.2f, cache.get());
    const double fresh = mal_link_safety(*e, m, 0, 0.2f);
    EXPECT_EQ(std::memcmp(&shared, &fresh, sizeof shared), 0) << "group " << m << ": " << shared << " " << fresh;
  }
}

// The listing of the strong links reads eight links at a time: over random
// rows with links just below, at and above 0.15, dead groups and every count
// of groups, it lists what the link-by-link test lists, in the same order.
TEST(StronglyLinkedGroups, ListsWhatTheLinkByLinkTestLists) {
  auto e = new_engine();
  std::mt19937 rng(21);
  const float near[] = {0.0f, 0.1f, std::nextafter(0.15f, 0.0f), 0.15f, 0.2f, 0.9f, 1.0f};
  int listed_total = 0;
  for (int round = 0; round < 400; ++round) {
    const int n = 1 + int(rng() % (kMalCap - 1));
    e->malnumber = n;
    const int mal = 1 + int(rng() % n);
    float* row = e->mal_ptr(mal)->mal_link;
    for (int k = 0; k < kMalCap; ++k) {
      // links past malnumber are never listed, whatever they hold
      row[k] = rng() % 3 == 0 ? near[rng() % 7] : 0.0f;
      e->mal_stones[k] = rng() % 5 == 0 ? 0 : 3;
    }
    int want[kMalCap], got[kMalCap];
    int count = 0;
    for (int k = 1; k <= n; ++k)
      if (row[k] > 0.15 && k != mal && e->mal_stones[k] > 0) want[count++] = k;
    ASSERT_EQ(strongly_linked_groups(*e, mal, got), count) << "round " << round << " n " << n;
    for (int i = 0; i < count; ++i) ASSERT_EQ(got[i], want[i]) << "round " << round << " entry " << i;
    listed_total += count;
  }
  EXPECT_GT(listed_total, 1000);
}

// A one-chain group of at most four stones: its anti and ext figures are
// scaled by how its liberties open out, its p_saf by its chain's status.
TEST(MakeMalPSaf, SmallGroupsByTheShapeOfTheirLiberties) {
  struct Case {
    const char* name;
    const char* diagram;
    int gain;  // the best liberty gain of the black chain at (6,6)
    double factor;
  };
  const Case cases[] = {
      {"two liberties gained", ". . .\n. X .\n. . .", 2, 1.0},
      {"no liberty gained", ". . .\n. X .\n. . .", 0, 0.4},
      {"open centre", ". . .\n. X .\n. . .", 1, 1.0},
      {"enemy in atari next to a liberty", ". . . X\n. X . O X\n. . . X", 1, 1.0},
      {"enemy of two liberties, open beside", ". . . X\n. X . O X\n. . . .", 1, 1.5},
      {"enemy of two liberties, own stones beside", ". . . X\n. X . O .\n. . . X", 1, 2.0},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, at(5, 5));
    const int d = chain_at(*e, 6, 6);
    set_group(*e, 1, {d}, 0.3f);
    MalRecord* m = e->mal_ptr(1);
    m->anti_value = 0.1f, m->ext_value = 0.2f, m->gung = 8, m->p = 0.1f;
    DolRecord* r = e->dol_ptr(d);
    r->increase_face_count = 1;
    r->increase_face_gain[1] = c.gain;
    e->dol_status[d] = 4;
    make_mal_p_saf(*e, 1);
    const double want = safety_from_parts(*e, float(0.1f * c.factor), float(0.2f * c.factor), 0, 8, 0.1f);
    EXPECT_NEAR(m->p_saf, want, 1e-6) << c.name << board_text(*e);
  }
  // Strong enemy stones on every diagonal: no way out, x0.65; status 2: x0.7.
  auto e = strong_position(". . .\n. X .\n. . .", at(5, 5));
  const int d = chain_at(*e, 6, 6);
  set_group(*e, 1, {d}, 0.3f);
  MalRecord* m = e->mal_ptr(1);
  m->ext_value = 0.2f, m->gung = 8;
  e->dol_ptr(d)->increase_face_count = 1;
  e->dol_ptr(d)->increase_face_gain[1] = 1;
  for (int x = 5; x <= 7; x += 2)
    for (int y = 5; y <= 7; y += 2) e->strong8_white[x][y] = 1;
  e->dol_status[d] = 2;
  make_mal_p_saf(*e, 1);
  EXPECT_NEAR(m->p_saf, 0.7 * safety_from_parts(*e, 0, float(0.2f * 0.65), 0, 8, 0), 1e-6);
}

// A black stone in atari in the corner with its zone point beside it: the
// point counts against the group, and the stability bottoms out at 0.2,
// which the correction pass turns into a correction of 0.08.
TEST(Stability, AShakyCornerAndTheCorrectionItGives) {
  auto e = strong_position("X O", at(1, 1));
  set_group(*e, 1, {chain_at(*e, 1, 1)}, 0.8f);
  set_group(*e, 2, {chain_at(*e, 2, 1)}, 0.8f);
  EXPECT_DOUBLE_EQ(mal_stability(*e, 1), 1.0);  // no zone point yet
  e->mal_ptr(1)->zone[1][2] = 2;
  EXPECT_NEAR(mal_stability(*e, 1), 0.2, 1e-9);
  apply_safety_corrections(*e);
  EXPECT_NEAR(e->mal_ptr(1)->saf_correction, 0.08, 1e-6);
  EXPECT_NEAR(e->mal_ptr(1)->saf, 0.72, 1e-6);
  EXPECT_NEAR(e->mal_ptr(2)->saf, 0.8, 1e-6);  // stable: no correction
}

TEST(Stability, MeanChainSafetyIsWeightedByWorth) {
  auto e = strong_position("X . X", at(3, 3));
  const int a = chain_at(*e, 3, 3), b = chain_at(*e, 5, 3);
  set_group(*e, 1, {a, b}, 0.5f);
  e->dol_ptr(a)->safety = 0.2f, e->dol_value[a] = 3;
  e->dol_ptr(b)->safety = 0.8f, e->dol_value[b] = 1;
  EXPECT_NEAR(mal_mean_dol_safety(*e, 1), (0.2 * 3 + 0.8) / 4, 1e-6);
  e->dol_value[a] = e->dol_value[b] = 0.04f;
  EXPECT_EQ(mal_mean_dol_safety(*e, 1), 0.0);
}

// The correction fades from c above 0.35 to nothing at 0.1, without a clamp.
TEST(SafetyCorrections, ApplyByCorrection) {
  auto e = new_engine();
  e->mal_stones[1] = 1;
  struct Case {
    float c, v;
    double want;
  };
  const Case cases[] = {{0, 0.8f, 0.8},     {0.1f, 0.8f, 0.7},   {0.1f, 0.3f, 0.22},
                        {0.1f, 0.1f, 0.1},  {0.1f, 0.05f, 0.05}, {-0.01f, 0.995f, 1.005},
                        {0.11f, 1.0f, 0.89}};
  for (const Case& c : cases) {
    e->mal_ptr(1)->saf_correction = c.c;
    EXPECT_NEAR(apply(*e, 1, c.v), c.want, 1e-6) << c.c << " on " << c.v;
  }
}

// A record the correction pass did not reach (no stones in it, a scratch
// record, a trial group) keeps its last correction but gets none applied.
TEST(SafetyCorrections, OnlyRecordsOfThisPassAreCorrected) {
  auto e = new_engine();
  e->malnumber = 2;
  e->mal_stones[1] = 1;
  e->mal_ptr(2)->saf_correction = 0.1f;  // an earlier pass, no stones now
  e->mal_ptr(kMalScratch)->saf_correction = 0.1f;
  e->mal_ptr(kMalScratch)->correction_stamp = e->correction_stamp;
  apply_safety_corrections(*e);
  EXPECT_FLOAT_EQ(e->mal_ptr(2)->saf_correction, 0.1f);
  EXPECT_FLOAT_EQ(apply(*e, 2, 0.8f), 0.8f);
  EXPECT_FLOAT_EQ(apply(*e, kMalScratch, 0.8f), 0.8f);
  EXPECT_FLOAT_EQ(apply(*e, 1, 0.8f), 0.8f);  // stability 1: correction 0
}

// Black group 1 next to white group 2 of one chain: by its chain's status and
// its liberty figure, the white group is or is not worth attacking.
TEST(AttackTarget, WeakEnemyGroupsWorthAttacking) {
  struct Case {
    const char* name;
    int status, face_sum;
    float saf, worth;
    int want;
  };
  const Case cases[] = {
      {"in a fight", 2, 2, 0.3f, 12, 2},           // s 0.25, f 1 x 3/4, w 9
      {"status 0 is never chosen", 0, 2, 0.25f, 20, 0},
      {"safe chain, half", 4, 2, 0.25f, 12, 2},    // w 4.5
      {"many liberties", 4, 10, 0.25f, 30, 0},     // f 0.125, w 2.5: not above
      {"too safe", 2, 2, 0.4f, 20, 0},
      {"too weak", 2, 2, 0.1f, 20, 0},
  };
  for (const Case& c : cases) {
    auto e = strong_position("X O", at(5, 5));
    set_group(*e, 1, {chain_at(*e, 5, 5)}, 0.5f);
    const int w = chain_at(*e, 6, 5);
    set_group(*e, 2, {w}, c.saf);
    e->dol_status[w] = c.status;
    e->dol_value2[w] = c.worth;
    e->mal_ptr(2)->face_sum = c.face_sum;
    e->mal_ptr(1)->attack_target = 9;
    pick_mal_attack_target(*e);
    EXPECT_EQ(e->mal_ptr(1)->attack_target, c.want) << c.name;
  }
}

TEST(AttackTarget, WorthOfTheChainsNextToAPoint) {
  auto e = strong_position(". X .\nX . O\n. X .", at(5, 5));
  EXPECT_DOUBLE_EQ(adjacent_dol_worth_sum(*e, 10, 10, 1), 2.0);
  const int b1 = chain_at(*e, 6, 5), b2 = chain_at(*e, 5, 6), w = chain_at(*e, 7, 6);
  e->dol_value[b1] = 3, e->dol_value[b2] = 5, e->dol_value[w] = 4;
  e->dol_value[chain_at(*e, 6, 7)] = 1;
  EXPECT_DOUBLE_EQ(adjacent_dol_worth_sum(*e, 6, 6, 1), 2.0 + 9 + 1.0);
  // a chain touching the point on two sides counts once
  auto f = strong_position("X X\nX .", at(5, 5));
  f->dol_value[chain_at(*f, 5, 5)] = 3;
  EXPECT_DOUBLE_EQ(adjacent_dol_worth_sum(*f, 6, 6, 1), 5.0);

  int list[kFoundCap] = {2, b2, w};
  float factors[kDolCap] = {};
  factors[b2] = 0.5f;
  e->dol_value[b2] = 21;
  float out = 0;
  listed_adjacent_dol_worth(*e, 6, 6, 1, list, factors, &out);
  EXPECT_FLOAT_EQ(out, 17 * 0.5f);
  EXPECT_DOUBLE_EQ(soft_cap13(*e, 21), 17.0);
  EXPECT_DOUBLE_EQ(soft_cap13(*e, 12), 12.0);
  EXPECT_EQ(adjacent_listed_dol(*e, 6, 6, 1, list), b2);
  EXPECT_EQ(adjacent_listed_dol(*e, 6, 6, -1, list), w);
  list[0] = 0;
  EXPECT_EQ(adjacent_listed_dol(*e, 6, 6, 1, list), 1);
}

}  // namespace
}  // namespace tavik::test
