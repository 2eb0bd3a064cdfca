#include "links/liberty_safety.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/liberty.h"
#include "board/points.h"
#include "board/random_play.h"
#include "board/slots.h"
#include "board/trial.h"
#include "support/engine_compare.h"
#include "tactics/liberty_reads.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// A black chain on the line y = 6 pressed by white from both sides: the
// liberty count sets a floor under the safety, which the territory form does
// not have; from ten liberties on the safety is 1.0 at once.
TEST(LibertySafety, FloorsByLibertiesAndOneFromTen) {
  struct Case {
    const char* diagram;
    int liberties;
    float want;
  };
  const Case cases[] = {
      {". O O O O O O .\n. X X X X X O .\n. . . . . . . .\nO O O O O O O O", 6, 0.92f},
      {". O O O O O O .\n. X X X X X X O\n. . . . . . . .\nO O O O O O O O", 7, 0.95f},
      {". . O O O O O .\n. X X X X X X O\n. . . . . . . .\nO O O O O O O O", 8, 0.97f},
      {". . . O O O O .\n. X X X X X X O\n. . . . . . . .\nO O O O O O O O", 9, 0.97f},
      {". . . . . . . .\n. . X X X X . .\n. . . . . . . .\n. . . . . . . .", 10, 1.0f},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, at(5, 5));
    const int d = chain_at(*e, 7, 6);
    ASSERT_EQ(e->dol_face[d], c.liberties) << board_text(*e);
    EXPECT_EQ(dol_face_safety(*e, d), c.want) << board_text(*e);
    const float b = dol_face_safety_b(*e, d);
    if (c.liberties < 10)
      EXPECT_LT(b, c.want) << c.liberties << " liberties" << board_text(*e);
    else
      EXPECT_EQ(b, 1.0f);
  }
}

TEST(LibertySafety, TenLibertiesTouchNeitherScratchList) {
  auto e = strong_position(". X X X X .", at(4, 10));
  const int d = chain_at(*e, 5, 10);
  e->point_list.count = 77;
  e->found_count = 55;
  EXPECT_EQ(dol_face_safety(*e, d), 1.0f);
  EXPECT_EQ(dol_face_safety_b(*e, d), 1.0f);
  EXPECT_EQ(e->point_list.count, 77);
  EXPECT_EQ(e->found_count, 55);
}

TEST(LibertySafety, AnEnemyInAtariHeldByTheChainAddsNothingNextToALiberty) {
  // The white stone (6,5) is in atari and in the atari list of black (5,5).
  auto e = strong_position(R"(
      . . X .
      . X O X
      . . . .
  )", at(4, 4));
  const int d = chain_at(*e, 5, 5), w = chain_at(*e, 6, 5);
  ASSERT_EQ(e->dol_face[w], 1);
  ASSERT_EQ(e->dol_dansu[d][0], 1);
  int f = 0, a = 0;
  enemy_adjacent_score(*e, d, w, &f, &a);
  enemy_outer_score(*e, d, w, &f, &a);
  EXPECT_EQ(f, 0);
  e->dol_dansu[d][0] = 0;
  enemy_adjacent_score(*e, d, w, &f, &a);
  EXPECT_EQ(f, 4);
  enemy_outer_score(*e, d, w, &f, &a);
  EXPECT_EQ(f, 6);
  EXPECT_EQ(a, 0);
}

TEST(LibertySafety, ScoreTablesByTheOtherChainsLiberties) {
  // Lone stones of 1..4 liberties and chains of 5 and 6 liberties.
  auto e = strong_position(R"(
      X O . . . . .
      . . . X X . .
      . . . . . . .
      . O X . . . .
      . . . . X X X
  )", at(1, 1));
  struct Case {
    int x, y, libs;
    int own_adj_for, own_adj_against, own_out_for, own_out_against;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 4, 0, 2}, {3, 4, 3, 0, 0, 0, 0}, {4, 2, 6, 4, 0, 2, 0},
      {5, 5, 8, 4, 0, 2, 0},
  };
  for (const Case& c : cases) {
    const int other = chain_at(*e, c.x, c.y);
    ASSERT_EQ(e->dol_face[other], c.libs) << c.x << "," << c.y << board_text(*e);
    int f = 0, a = 0;
    own_adjacent_score(*e, 0, other, &f, &a);
    EXPECT_EQ(f, c.own_adj_for);
    EXPECT_EQ(a, c.own_adj_against);
    f = a = 0;
    own_outer_score(*e, 0, other, &f, &a);
    EXPECT_EQ(f, c.own_out_for);
    EXPECT_EQ(a, c.own_out_against);
  }
  // White (2,1) has 2 liberties, white (2,4) has 3.
  int f = 0, a = 0;
  enemy_adjacent_score(*e, chain_at(*e, 1, 1), chain_at(*e, 2, 1), &f, &a);
  enemy_outer_score(*e, chain_at(*e, 1, 1), chain_at(*e, 2, 4), &f, &a);
  EXPECT_EQ(f, 2);
  EXPECT_EQ(a, 0);
}

// Every row of the four tables, for another chain of 1 to 7 liberties (the
// liberty count is all they read).
TEST(LibertySafety, TheFourScoreTablesRowByRow) {
  auto e = strong_position("X", at(10, 10));
  const int d = chain_at(*e, 10, 10), other = 50;
  using Tally = void (*)(GoEngine&, int, int, int*, int*);
  const Tally tables[4] = {own_adjacent_score, own_outer_score, enemy_adjacent_score,
                           enemy_outer_score};
  // {for, against} per table, for 1..7 liberties.
  const int want[7][4][2] = {
      {{0, 4}, {0, 2}, {4, 0}, {2, 0}}, {{0, 2}, {0, 1}, {2, 0}, {1, 0}},
      {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {{2, 0}, {1, 0}, {0, 4}, {0, 2}},
      {{3, 0}, {2, 0}, {0, 6}, {0, 4}}, {{4, 0}, {2, 0}, {0, 8}, {0, 5}},
      {{4, 0}, {2, 0}, {0, 8}, {0, 5}},
  };
  for (int libs = 1; libs <= 7; ++libs)
    for (int t = 0; t < 4; ++t) {
      e->dol_face[other] = libs;
      int f = 0, a = 0;
      tables[t](*e, d, other, &f, &a);
      EXPECT_EQ(f, want[libs - 1][t][0]) << "table " << t << ", " << libs << " liberties";
      EXPECT_EQ(a, want[libs - 1][t][1]) << "table " << t << ", " << libs << " liberties";
    }
}

TEST(LibertySafety, APointScoreNeverExceedsOne) {
  // (10,10) between four black chains of six liberties each, in black's influence.
  auto e = strong_position(R"(
      . . X . .
      . . X . .
      X X . X X
      . . X . .
      . . X . .
  )", at(8, 8));
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) e->force_map[x][y] = 1.0f;
  const int d = chain_at(*e, 10, 8);
  ASSERT_EQ(e->dol_face[d], 6);
  EXPECT_FLOAT_EQ(face_point_score(*e, 10, 10, d), 1.0f) << board_text(*e);
  // An open point of a lone stone: 16 open points around it score 16 x 5/11.
  auto open = strong_position("X", at(10, 10));
  EXPECT_FLOAT_EQ(face_point_score(*open, 10, 11, chain_at(*open, 10, 10)),
                  float(float(12 * 0.45454545454545453) * 0.1));
}

// face_point_score as the four tallies add up: a stone of another own chain
// or an enemy stone next to the point or one step beyond an empty neighbour
// by its table, each empty playing point there as open.
float plain_point_score(GoEngine& e, int x, int y, int dol) {
  const int c = e.color_of_dol[dol];
  int open = 0, f = 0, a = 0;
  auto tally = [&](int px, int py, bool adjacent) {
    const int p = e.pan[px][py], other = e.dol_pan[px][py];
    if (p == c) {
      if (other != dol) (adjacent ? own_adjacent_score : own_outer_score)(e, dol, other, &f, &a);
      return false;
    }
    if (p == -c) {
      (adjacent ? enemy_adjacent_score : enemy_outer_score)(e, dol, other, &f, &a);
      return false;
    }
    return on_board(px, py);
  };
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    const int nx = x + dx, ny = y + dy;
    if (!tally(nx, ny, true)) continue;
    open += 1 + tally(nx + dx, ny + dy, false) + tally(nx + dy, ny + dx, false) + tally(nx - dy, ny - dx, false);
  }
  float score = open * 0.45454545454545453 + f * 0.9 - a * 1.1;
  if (score < 0) {
    score = 0;
  } else {
    const float force = c * e.force_map[x][y];
    if (force > 0.95)
      score = score * (1 + (force - 0.95) * 3 + 0.15);
    else if (force > 0.8)
      score = score * (1 + (force - 0.8));
  }
  if (score > 10) score = 10;
  return score * 0.1;
}

// The point score keeps both tallies in one word, reads each table by the
// liberty count and tells an empty point from an enemy stone only after the
// own colour. On random boards with random force, at every playing point for
// every chain and for id 0 (colour 0, whose colour an empty point has): the
// score of the tallies added one by one, and the enemy chains in atari that
// the chain holds in its atari list are met.
TEST(LibertySafety, PointScoresMatchTheTalliesAddedOneByOne) {
  auto e = new_engine();
  RandomPoints pick(13);
  std::mt19937 force(5);
  int held = 0;
  ASSERT_EQ(e->color_of_dol[0], 0);
  for (int round = 0; round < 3; ++round) {
    random_stones(*e, pick, 40);
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) e->force_map[x][y] = std::uniform_real_distribution<float>(-1.0f, 1.0f)(force);
    for (int d = 0; d <= e->dolnumber; ++d) {
      if (d > 0 && e->dol_stones[d] <= 0) continue;
      for (int i = 1; i <= e->dol_dansu[d][0] && i <= kDansuCap; ++i) held += e->dol_face[e->dol_dansu[d][i]] == 1;
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          ASSERT_EQ(face_point_score(*e, x, y, d), plain_point_score(*e, x, y, d))
              << "chain " << d << " at " << x << "," << y << "\n" << board_text(*e);
    }
  }
  EXPECT_GT(held, 0);
}

// Corner liberty (1,1) of black: no own neighbour with two liberties; the black
// stone (2,1) straight in from the edge makes it worth 1 unless a strong white
// chain stands on the diagonal (2,2).
TEST(LibertySafety, CornerLibertyGrades) {
  struct Case {
    const char* name;
    const char* diagram;
    int want;
  };
  const Case cases[] = {
      {"weak white diagonal", ". X O\nO O .\nX X .", 1},
      {"strong white diagonal", ". X O\nO O .\n. . .", 0},
      {"no black stone straight in", ". O .\n. . .\n. . .", 0},
  };
  for (const Case& c : cases) {
    auto e = strong_position(c.diagram, at(1, 1));
    EXPECT_EQ(is_real_face(*e, 1, 1, X), c.want) << c.name << board_text(*e);
  }
}

TEST(LibertySafety, RealFacesClosedByStrongStones) {
  auto e = strong_position(R"(
      . X .
      X . X
      . X .
  )", at(9, 9));
  // Four strong black stones and no white pressure.
  EXPECT_EQ(is_real_face(*e, 10, 10, X), 3) << board_text(*e);
  EXPECT_EQ(is_real_face(*e, 10, 10, O), 0);
  EXPECT_EQ(is_real_face(*e, 12, 12, X), 0);
}

// The safeties kept from an earlier board must be the ones a fresh reading
// gives after every kind of change: a stone next to a chain, a stone beside a
// long chain far from the chain read, a capture, a force change at a liberty,
// and the take-back of each.
TEST(LibertySafety, KeptAnswersMatchAFreshReadingAfterEachChange) {
  auto e = strong_position(R"(
      . . . . . . . . . . . .
      . X X X X X X X X . O .
      . O . . . . . . X . . .
      . . . X . . O . . . X O
      . O X O . . . . X . . .
      . . O . . . . . . . O .
  )", at(3, 3));
  // Reads every chain through the memo, then again with the memo emptied (and
  // put back afterwards): both must give the same safeties and leave the same
  // found set and face list.
  auto kept_memo = std::make_unique<GoEngine::FaceSafetyMemo>();
  auto same_as_fresh = [&](const char* step) {
    for (int d = 1; d <= e->dolnumber; ++d) {
      if (e->dol_stones[d] == 0) continue;
      for (int k = 0; k < 2; ++k) {
        auto read = [&] { return k == 0 ? dol_face_safety(*e, d) : dol_face_safety_b(*e, d); };
        const float kept = read();
        const int found = e->found_count, first_found = e->found_list[1];
        const FaceList points = e->point_list;
        *kept_memo = e->face_memo;
        std::memset(static_cast<void*>(&e->face_memo), 0, sizeof e->face_memo);
        EXPECT_EQ(kept, read()) << step << ", chain " << d << ", weighting " << k << board_text(*e);
        e->face_memo = *kept_memo;
        ASSERT_EQ(e->found_count, found) << step << ", chain " << d;
        if (found >= 1) EXPECT_EQ(e->found_list[1], first_found) << step << ", chain " << d;
        ASSERT_EQ(e->point_list.count, points.count) << step << ", chain " << d;
        for (int i = 1; i <= points.count; ++i) {
          EXPECT_EQ(e->point_list.x[i], points.x[i]);
          EXPECT_EQ(e->point_list.y[i], points.y[i]);
        }
      }
    }
  };
  same_as_fresh("first reading");
  same_as_fresh("second reading");
  struct Change {
    const char* name;
    int x, y, colour;
  };
  const Change trials[] = {
      {"white next to the black stone", 7, 6, -1},
      {"white beside the far end of the long chain", 12, 5, -1},
      {"black capturing the white stone", 6, 8, 1},
      {"a lone stone far from every chain", 15, 10, 1},
  };
  for (const Change& t : trials) {
    ASSERT_TRUE(fmake_do(*e, t.x, t.y, 1, t.colour, kSlotTrialSeqLast)) << t.name;
    same_as_fresh(t.name);
    recover(*e, t.x, t.y, kSlotTrialSeqLast);
    same_as_fresh(t.name);
  }
  // A force the point score does not read (below 0.8 either way), then one it reads.
  const float kept_force = e->force_map[5][5];
  const float forces[] = {0.5f, -0.7f, 0.99f, -0.9f, kept_force};
  for (float f : forces) {
    e->force_map[5][5] = f;
    same_as_fresh("a force at a liberty");
  }
}

// The point score reads the force only above 0.8 for the chain's colour, so
// the memo keeps its answers across force changes within 0.8 for that colour
// and drops them when the force before or after reaches past 0.8 for it. The force is set on a liberty of each lone stone; each step must
// give every chain the answer of a reading with an empty memo.
TEST(LibertySafety, KeptAnswersFollowTheForceEachColourReads) {
  auto e = strong_position(R"(
      . . . . . . . . .
      . . X . . . O . .
      . . . . . . . . .
  )", at(5, 5));
  const int black = chain_at(*e, 7, 6), white = chain_at(*e, 11, 6);
  const int libs[2][2] = {{6, 6}, {12, 6}};
  auto set_force = [&](float f) {
    for (const auto& p : libs) e->force_map[p[0]][p[1]] = f;
  };
  auto kept_memo = std::make_unique<GoEngine::FaceSafetyMemo>();
  const float forces[] = {0.2f, -0.9f, 0.2f, 0.9f, 0.5f, -0.5f, -0.96f, -0.85f, 0.97f, 0.0f, 0.8f, -0.8f, 0.7f};
  bool raised[2] = {false, false};
  for (float f : forces) {
    set_force(f);
    for (int d : {black, white}) {
      const float kept = dol_face_safety(*e, d);
      *kept_memo = e->face_memo;
      std::memset(static_cast<void*>(&e->face_memo), 0, sizeof e->face_memo);
      EXPECT_EQ(kept, dol_face_safety(*e, d)) << "force " << f << ", chain " << d << board_text(*e);
      e->face_memo = *kept_memo;
    }
    // Each colour reads the force where it stands past 0.8 for it.
    const float scores[2] = {face_point_score(*e, 6, 6, black), face_point_score(*e, 12, 6, white)};
    set_force(0.0f);
    if (scores[0] > face_point_score(*e, 6, 6, black)) raised[0] = true;
    if (scores[1] > face_point_score(*e, 12, 6, white)) raised[1] = true;
    set_force(f);
  }
  EXPECT_TRUE(raised[0] && raised[1]) << "the forces must reach past 0.8 for both colours";
}

// A stone can change the safety of a chain only within four steps along the
// lines of one of its stones, or through a chain whose stones come that
// close: the memo keeps the other answers. After a stone of either colour on
// every point around a few chains, and after its take-back, every kept
// answer must be the one a fresh reading gives, with the same found set and
// face list; a reach shorter by one step fails here.
TEST(LibertySafety, KeptAnswersMatchAFreshReadingAfterAStoneOnEveryPoint) {
  auto e = strong_position(R"(
      . . . . . . . . . .
      . . X X . . . . . .
      . . . X . O . . . .
      . . . . . . . X . .
      . O . . . . X X . .
      . . X . . O . . . .
      . . X O . . . . O .
      . . . . . X . . . .
      . . . . . . . . . .
  )", at(3, 3));
  auto kept_memo = std::make_unique<GoEngine::FaceSafetyMemo>();
  int compared = 0;
  auto same_as_fresh = [&](int px, int py, int colour) {
    for (int d = 1; d <= e->dolnumber; ++d) {
      if (e->dol_stones[d] == 0) continue;
      for (int k = 0; k < 2; ++k) {
        auto read = [&] { return k == 0 ? dol_face_safety(*e, d) : dol_face_safety_b(*e, d); };
        const float kept = read();
        const int found = e->found_count;
        const FaceList points = e->point_list;
        int found_ids[kFoundCap];
        for (int i = 1; i <= found && i < kFoundCap; ++i) found_ids[i] = e->found_list[i];
        *kept_memo = e->face_memo;
        std::memset(static_cast<void*>(&e->face_memo), 0, sizeof e->face_memo);
        const float fresh = read();
        ASSERT_EQ(kept, fresh) << "stone " << colour << " at " << px << "," << py << ", chain " << d
                               << ", weighting " << k << board_text(*e);
        ASSERT_EQ(e->found_count, found) << px << "," << py << ", chain " << d;
        for (int i = 1; i <= found && i < kFoundCap; ++i) {
          ASSERT_EQ(e->found_list[i], found_ids[i]);
        }
        ASSERT_EQ(e->point_list.count, points.count) << px << "," << py << ", chain " << d;
        for (int i = 1; i <= points.count; ++i) {
          ASSERT_EQ(e->point_list.x[i], points.x[i]);
          ASSERT_EQ(e->point_list.y[i], points.y[i]);
        }
        e->face_memo = *kept_memo;
        ++compared;
      }
    }
  };
  same_as_fresh(0, 0, 0);
  for (int x = 2; x <= 13; ++x)
    for (int y = 2; y <= 12; ++y)
      for (int colour : {1, -1}) {
        if (e->pan[x][y] != 0 || !fmake_do(*e, x, y, 1, colour, kSlotTrialSeqLast)) continue;
        same_as_fresh(x, y, colour);
        recover(*e, x, y, kSlotTrialSeqLast);
        same_as_fresh(x, y, colour);
        if (HasFatalFailure()) return;
      }
  EXPECT_GT(compared, 1000);
}

// A run of reads on a standing board brings the memo up to the board once:
// after each change it must answer every chain as a reading with an empty
// memo does, the chains that hold an enemy in atari (read past the memo)
// among them.
TEST(LibertySafety, ARunOfReadsAnswersAsFreshReadingsAfterEachChange) {
  auto e = strong_position(R"(
      . . . . . . . . . .
      . X X X X X . O . .
      . O . . . . X . . .
      . . . X . O . . X O
      . O X O X . . . . .
      . . . . . . . . O .
  )", at(3, 3));
  auto kept_memo = std::make_unique<GoEngine::FaceSafetyMemo>();
  auto same_as_fresh = [&](const char* step) {
    float run[kDolCap] = {};
    dol_face_safeties(*e, e->dolnumber, run);
    *kept_memo = e->face_memo;
    std::memset(static_cast<void*>(&e->face_memo), 0, sizeof e->face_memo);
    for (int d = 1; d <= e->dolnumber; ++d) {
      if (e->dol_stones[d] == 0) continue;
      EXPECT_EQ(run[d], dol_face_safety(*e, d)) << step << ", chain " << d << board_text(*e);
    }
    e->face_memo = *kept_memo;
  };
  same_as_fresh("first run");
  same_as_fresh("second run");
  struct Change {
    const char* name;
    int x, y, colour;
  };
  const Change trials[] = {
      {"white next to the long chain", 6, 5, -1},
      {"black capturing the white stone in atari", 6, 8, 1},
      {"white beside the black stone", 11, 5, -1},
  };
  for (const Change& t : trials) {
    ASSERT_TRUE(fmake_do(*e, t.x, t.y, 1, t.colour, kSlotTrialSeqLast)) << t.name;
    same_as_fresh(t.name);
    recover(*e, t.x, t.y, kSlotTrialSeqLast);
    same_as_fresh(t.name);
  }
  bool atari_held = false;
  for (int d = 1; d <= e->dolnumber; ++d) atari_held |= e->dol_stones[d] > 0 && e->dol_dansu[d][0] > 0;
  EXPECT_TRUE(atari_held) << board_text(*e);
}

// The entries a change from the kept board keeps, by the plain rule: a
// point counts as changed where its stone or chain differs, and so does every
// point of a chain named at or next to a changed point, of a chain whose
// liberty count differs, or of a chain only one board holds; an entry goes
// when one of its stones lies within four steps along the lines of a changed
// point, or within two of an empty point whose force the point scores of the
// entry's colour (as its kept stones show it) can tell apart.
std::vector<int> entries_kept_by_rule(const GoEngine& e, const GoEngine::FaceSafetyMemo& m) {
  const int last = std::min(e.dolnumber, kDolCap - 1);
  std::vector<bool> dirty(kDolCap, false);
  auto mark = [&](int id) {
    if (id > 0 && id < kDolCap) dirty[id] = true;
  };
  // force_changed[0] for black, [1] for white.
  bool changed[21][21] = {}, force_changed[2][21][21] = {};
  for (int x = 0; x <= 20; ++x)
    for (int y = 0; y <= 20; ++y) {
      const float a = m.force[x][y], b = e.force_map[x][y];
      for (int side = 0; side < 2; ++side) {
        const int c = side == 0 ? 1 : -1;
        auto read = [c](float f) { return c * f > 0.8; };
        force_changed[side][x][y] = e.pan[x][y] == 0 && m.pan[x][y] == 0 && a != b && (read(a) || read(b));
      }
      if (e.pan[x][y] == m.pan[x][y] && e.dol_pan[x][y] == m.dol_pan[x][y]) continue;
      changed[x][y] = true;
      for (int k = 0; k < 5; ++k) {
        const int nx = x + (k == 1) - (k == 2), ny = y + (k == 3) - (k == 4);
        if (nx < 0 || nx > 20 || ny < 0 || ny > 20) continue;
        mark(e.dol_pan[nx][ny]);
        mark(m.dol_pan[nx][ny]);
      }
    }
  for (int id = 1; id <= std::max(last, m.last); ++id)
    if (id > last || id > m.last || e.dol_face[id] != m.faces[id]) mark(id);
  for (int x = 0; x <= 20; ++x)
    for (int y = 0; y <= 20; ++y) {
      const int id = e.dol_pan[x][y];
      if (id > 0 && id < kDolCap && dirty[id]) changed[x][y] = true;
    }
  auto reached = [&](int cx, int cy, int side) {
    for (int x = 0; x <= 20; ++x)
      for (int y = 0; y <= 20; ++y) {
        const int steps = std::abs(x - cx) + std::abs(y - cy);
        if ((changed[x][y] && steps <= 4) || (force_changed[side][x][y] && steps <= 2)) return true;
      }
    return false;
  };
  std::vector<int> kept;
  for (int i = 0; i < m.count; ++i) {
    const int d = m.ids[i];
    const int first = m.stones[d][1];
    const int side = m.pan[first / 21][first % 21] == 1 ? 0 : 1;
    bool hit = false;
    for (int k = 1; k <= m.stones[d][0] && !hit; ++k) hit = reached(m.stones[d][k] / 21, m.stones[d][k] % 21, side);
    if (!hit) kept.push_back(d);
  }
  return kept;
}

// The position of the memo drop tests, with its lower left corner at origin.
std::unique_ptr<GoEngine> memo_drop_position(At origin) {
  return strong_position(R"(
      . . . . . . . . . . . .
      . X X X . . . O . . X .
      . O . . . X . . . O . .
      . . . X . O . . X . . O
      . O X O . . . X . . X .
      . . . . . . . . . O . .
      . X . . O . X . . . . .
  )", origin);
}

// The chain read to bring the memo up to the board: the first that reads
// through the memo (no enemy in atari beside it, fewer than ten liberties).
int memo_reader(const GoEngine& e) {
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0 && e.dol_dansu[d][0] == 0 && e.dol_face[d] < 10) return d;
  return 0;
}

// Reads every chain through the memo.
void fill_memo(GoEngine& e) {
  for (int d = 1; d <= e.dolnumber; ++d)
    if (e.dol_stones[d] > 0) dol_face_safety(e, d);
}

// The changes the memo drop tests make, each followed by check(step): a trial
// stone of either colour on every other column of the area and its take-back,
// then a liberty count of every chain but the reader raised by hand and put back.
template <typename Check>
void change_stones_and_counts(GoEngine& e, int reader, At from, At to, Check check) {
  for (int x = from.x; x <= to.x; x += 2)
    for (int y = from.y; y <= to.y; ++y) {
      if (e.pan[x][y] != 0 || !fmake_do(e, x, y, 1, (x + y) % 2 == 0 ? 1 : -1, kSlotTrialSeqLast)) continue;
      check("stone at " + std::to_string(x) + "," + std::to_string(y));
      recover(e, x, y, kSlotTrialSeqLast);
      check("stone lifted at " + std::to_string(x) + "," + std::to_string(y));
    }
  for (int d = 1; d <= e.dolnumber; ++d) {
    if (e.dol_stones[d] == 0 || d == reader) continue;
    const int kept_faces = e.dol_face[d];
    e.dol_face[d] = kept_faces + 1;
    check("liberty count of chain " + std::to_string(d));
    e.dol_face[d] = kept_faces;
    check("liberty count of chain " + std::to_string(d) + " put back");
  }
}

// After a change, the first read through the memo keeps exactly the entries
// the plain rule keeps, in their order, and the kept board is this board bit
// for bit: trial stones, a liberty count written by hand for chains at every
// place of the id order (no stone moves, so only the count comparison can
// tell), and forces either side of 0.8 for each colour on empty points and
// under stones.
TEST(LibertySafety, TheMemoDropsExactlyTheEntriesAChangeReaches) {
  // Near the first lines and near the last ones, where a row's last points lie.
  for (const At origin : {at(3, 3), at(6, 13)}) {
    auto e = memo_drop_position(origin);
    const int ox = origin.x, oy = origin.y;
    const int reader = memo_reader(*e);
    ASSERT_NE(reader, 0);
    auto fill = [&] { fill_memo(*e); };
    int compared = 0;
    auto check = [&](const std::string& step) {
      auto before = std::make_unique<GoEngine::FaceSafetyMemo>(e->face_memo);
      std::vector<int> want = entries_kept_by_rule(*e, *before);
      want.erase(std::remove(want.begin(), want.end(), reader), want.end());
      dol_face_safety(*e, reader);
      std::vector<int> got;
      for (int i = 0; i < e->face_memo.count; ++i)
        if (e->face_memo.ids[i] != reader) got.push_back(e->face_memo.ids[i]);
      EXPECT_EQ(got, want) << step << board_text(*e);
      // The kept board is this board, bit for bit.
      ASSERT_EQ(std::memcmp(e->face_memo.pan, e->pan, sizeof e->pan), 0) << step;
      ASSERT_EQ(std::memcmp(e->face_memo.dol_pan, e->dol_pan, sizeof e->dol_pan), 0) << step;
      ASSERT_EQ(std::memcmp(e->face_memo.force, e->force_map, sizeof e->force_map), 0) << step;
      ASSERT_EQ(std::memcmp(e->face_memo.faces, e->dol_face, sizeof(int) * (e->dolnumber + 1)), 0) << step;
      for (int d = 1; d < kDolCap; ++d)
        if (d != reader && e->face_memo.known[d] != 0) {
          ASSERT_EQ(std::memcmp(e->face_memo.stones[d], before->stones[d], sizeof before->stones[d]), 0) << step;
          ASSERT_EQ(std::memcmp(e->face_memo.value[d], before->value[d], sizeof before->value[d]), 0) << step;
        }
      ++compared;
      fill();
    };
    fill();
    change_stones_and_counts(*e, reader, at(ox - 1, std::max(oy - 1, 1)), at(ox + 11, std::min(oy + 6, 19)), check);
    // 0 and -0 are one force to the scores but not one bit pattern.
    for (int x = ox; x <= ox + 10; x += 2)
      for (int y = oy; y <= oy + 5; y += 2) {
        const float kept_force = e->force_map[x][y];
        for (float f : {0.5f, 0.95f, -0.9f, -0.7f, 0.0f, -0.0f, kept_force}) {
          e->force_map[x][y] = f;
          check("force " + std::to_string(f) + " at " + std::to_string(x) + "," + std::to_string(y));
        }
      }
    EXPECT_GT(compared, 200);
  }
}

// The drop looks at the stones of an entry only when one stands on a row the
// change reaches. After each change, the first read through the memo leaves
// the engine byte for byte as it does when it looks at the stones of every
// entry (each entry marked on every row), and each entry marks the rows of its
// stones: trial stones of either colour and their take-backs on every other
// line, and liberty counts written by hand.
TEST(LibertySafety, TheDropLooksOnlyAtEntriesOnTheRowsAChangeReaches) {
  auto e = memo_drop_position(at(3, 3));
  const int reader = memo_reader(*e);
  ASSERT_NE(reader, 0);
  auto fill = [&] { fill_memo(*e); };
  int dropped = 0, kept = 0;
  auto check = [&](const std::string& step) {
    auto every_row = copy_engine(*e);
    for (std::uint32_t& rows : every_row->face_memo.rows) rows = ~std::uint32_t{0};
    const std::vector<std::int16_t> held(e->face_memo.ids, e->face_memo.ids + e->face_memo.count);
    dol_face_safety(*e, reader);
    dol_face_safety(*every_row, reader);
    const GoEngine::FaceSafetyMemo& m = e->face_memo;
    for (int i = 0; i < m.count; ++i) {
      const int d = m.ids[i];
      std::uint32_t rows = 0;
      for (int k = 1; k <= m.stones[d][0]; ++k) rows |= std::uint32_t{1} << (m.stones[d][k] / 21);
      ASSERT_EQ(m.rows[d], rows) << step << ", chain " << d;
    }
    std::memcpy(every_row->face_memo.rows, m.rows, sizeof m.rows);
    ASSERT_EQ(engine_diff(*every_row, *e, every_byte()), "") << step << board_text(*e);
    for (const int d : held) (m.known[d] != 0 ? kept : dropped) += 1;
    fill();
  };
  fill();
  change_stones_and_counts(*e, reader, at(2, 2), at(14, 9), check);
  EXPECT_GT(dropped, 50);
  EXPECT_GT(kept, 200);
}

// The liberty safety as its rule reads, each test reading the board for
// itself: the real-liberty grade, the area score, the stone's count and the
// enemies beside each liberty, then the room to grow, the real liberties, the
// enemies held in atari and the curve; `floors` and the weights are those of
// dol_face_safety (true) or dol_face_safety_b (false).
float plain_face_safety(GoEngine& e, int dol, bool floors) {
  const double area_factor = floors ? 0.185 : 0.17, area_base = floors ? 0.2 : 0.24;
  const double real_bonus[2][5] = {{1.0, 0.7, 0.45, 0.2, 0.07}, {1.2, 0.9, 0.6, 0.3, 0.1}};
  const double curve = floors ? 1.4 : 1.3;
  const int L = e.dol_face[dol];
  if (L >= 10) return 1.0f;
  const int c = e.color_of_dol[dol];
  ChainLiberties own;
  find_dol_free_side_point(e, dol, L, own);
  const FaceList libs = e.point_list;
  const int n = libs.count;
  int real[10];
  float sum = 0.0f;
  int best = 0, second = 0, real_count = 0;
  for (int i = 1; i <= n; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    real[i] = is_real_face(e, x, y, c);
    if (real[i] >= 1) ++real_count;
    float v = face_area_score(e, x, y, dol) * area_factor;
    if (L <= 2) v = v * 0.85;
    v = v + area_base;
    int gain = make_face1_beside(e, c, x, y, own) - L;
    bool atari = false, strong = false;
    for (int k = 0; k < 4; ++k) {
      const int nx = x + kJoinX[k], ny = y + kJoinY[k];
      if (e.pan[nx][ny] != -c) continue;
      if (libs_at(e, nx, ny) == 1) atari = true;
      if (libs_at(e, nx, ny) >= 3) strong = true;
    }
    if (atari && gain > 1) gain = 1;
    if (floors) {
      if (gain < best) {
        if (gain > second) second = gain;
      } else {
        second = real[i] == 0 ? best : gain;
        best = gain;
      }
    } else if (gain > second) {
      if (gain > best && real[i] == 0) {
        if (best > second) second = best;
        best = gain;
      } else {
        second = gain;
      }
    }
    float term = v;
    if (floors && strong) {
      if (gain == 0) term = v * 0.8;
      else if (gain == -1) term = v * 0.6;
    } else if (floors) {
      if (gain == 0) term = v * 0.85;
      else if (gain == -1) term = v * 0.8;
    } else {
      if (gain == 0) term = v * 0.8;
      else if (gain == -1) term = v * 0.6;
    }
    sum += term;
  }
  if (L == 1) {
    if (best >= 2) sum = sum * 1.2;
    else if (best == 0) sum = sum * 0.7;
  } else {
    if (second >= 3) sum = sum * 1.4;
    else if (second == 2) sum = sum * 1.35;
    else if (second == 1) sum = sum * 1.13;
  }
  for (int i = 1; i < n; ++i) {
    if (real[i] < 2) continue;
    for (int j = i + 1; j <= n; ++j)
      if (std::abs(libs.x[i] - libs.x[j]) + std::abs(libs.y[i] - libs.y[j]) == 1) --real[i];
  }
  int R = 0;
  for (int i = 1; i <= n; ++i) R += real[i];
  const double* bonus = real_bonus[floors ? 1 : 0];
  if (R >= 6) sum += bonus[0];
  else if (R == 5) sum += bonus[1];
  else if (R == 4) sum += bonus[2];
  else if (R == 3) sum += bonus[3];
  else if (R == 2) sum += bonus[4];
  const int atari_count = e.dol_dansu[dol][0];
  float atari_sum = 0.0f;
  for (int i = 1; i <= atari_count && i <= kDansuCap; ++i) {
    const int en = e.dol_dansu[dol][i];
    const int stones = e.dol_stones[en];
    float t = stones >= 4 ? 0.9f : stones == 3 ? 0.75f : stones == 2 ? 0.6f : 0.5f;
    int fx = 0, fy = 0;
    get_one_face(e, en, &fx, &fy);
    int q = e.strong4_black[fx][fy] + e.strong4_white[fx][fy];
    if (on_line1(fx, fy)) ++q;
    t = t - 0.1 * q;
    if (face1_face(e, en)) t = t * 0.4;
    atari_sum += t;
  }
  if (L == 2) atari_sum = atari_sum * 0.75;
  else if (L == 1) atari_sum = atari_sum * (atari_count == 1 ? 0.5 : 0.35);
  sum += atari_sum;
  if (real_count < 2) {
    if (L == 3 || L == 1) sum = sum * 0.95;
    else if (L == 2 && n >= 2) sum = sum * ((libs.x[1] == libs.x[2] || libs.y[1] == libs.y[2]) ? 0.95 : 0.85);
    if (e.dol_stones[dol] == 1) sum = sum * 0.9;
  }
  const float s = sum * curve;
  float r;
  if (s > 2.0) r = (s - 2.0) * 0.05 + 0.92;
  else if (s > 1.0) r = (s - 1.0) * 0.12 + 0.8;
  else r = s * 0.8;
  r = r * 0.985;
  if (floors) {
    if ((L == 8 || L == 9) && r < 0.97) r = 0.97f;
    else if (L == 7 && r < 0.95) r = 0.95f;
    else if (L == 6 && r < 0.92) r = 0.92f;
  }
  return r > 1.0f ? 1.0f : r;
}

// Over random middle games with random force, both liberty safeties of every
// chain, read afresh, are bit for bit those of the rule read test by test, and
// leave the engine as that reading leaves it; chains beside enemies in atari
// and with strong enemies beside a liberty are met.
TEST(LibertySafety, BothSafetiesAreTheRuleReadTestByTestOnRandomBoards) {
  int beside_atari = 0, beside_strong = 0;
  for (const unsigned seed : {8u, 21u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    std::mt19937 force(seed);
    for (int stage = 0; stage < 4; ++stage) {
      random_stones(*e, pick, 40);
      analyse(*e);
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) e->force_map[x][y] = std::uniform_real_distribution<float>(-1.0f, 1.0f)(force);
      auto plain = copy_engine(*e);
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] < 1) continue;
        for (const bool floors : {true, false}) {
          e->face_memo.known[d] = 0;
          const float want = plain_face_safety(*plain, d, floors);
          const float got = floors ? dol_face_safety(*e, d) : dol_face_safety_b(*e, d);
          ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want))
              << d << (floors ? "" : " (b)") << "\n" << board_text(*e);
          ASSERT_EQ(e->found_count, plain->found_count) << d;
          ASSERT_EQ(e->point_list.count, plain->point_list.count) << d;
        }
        const int c = e->color_of_dol[d];
        find_dol_free_side_point(*e, d, 9);
        const FaceList libs = e->point_list;
        for (int i = 1; i <= libs.count; ++i)
          for (int k = 0; k < 4; ++k) {
            const int nx = libs.x[i] + kJoinX[k], ny = libs.y[i] + kJoinY[k];
            if (e->pan[nx][ny] != -c) continue;
            beside_atari += libs_at(*e, nx, ny) == 1;
            beside_strong += libs_at(*e, nx, ny) >= 3;
          }
        find_dol_free_side_point(*plain, d, 9);
      }
      EXPECT_EQ(engine_diff(*plain, *e, DiffOptions{false, {"face_memo"}}), "");
    }
  }
  EXPECT_GT(beside_atari, 0);
  EXPECT_GT(beside_strong, 0);
}

// Over random middle games, through many trial stones of either colour and
// their take-backs and forces changed on empty points and under stones
// (either side of 0.8 for each colour): every read through the memo gives the
// safeties of a reading with an empty memo and leaves every engine byte as
// that reading does, but the memo's and the found set and face list past
// their counts (a kept answer puts back the lists up to their counts), and
// every entry the memo holds afterwards is what a fresh reading of its chain
// gives and leaves.
TEST(LibertySafety, TheMemoAnswersAsFreshReadingsThroughTrialStonesAndForces) {
  int steps = 0, entries = 0;
  for (const unsigned seed : {3u, 17u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    std::mt19937 random(seed);
    random_stones(*e, pick, 110);
    analyse(*e);
    const float forces[] = {0.5f, 0.79f, 0.81f, 0.9f, 0.97f, -0.5f, -0.79f, -0.81f, -0.9f, -0.97f, 0.0f};
    auto any = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // The engines agree byte for byte but where a kept answer may differ from a fresh one.
    auto same_engines = [](const GoEngine& fresh, const GoEngine& e) {
      std::string diff = engine_diff(fresh, e, DiffOptions{true, {"face_memo", "found_list", "point_list"}});
      if (diff.empty() && e.found_count >= 0 && e.found_count < kFoundCap)
        for (int i = 1; i <= e.found_count; ++i)
          if (e.found_list[i] != fresh.found_list[i]) diff = "found_list[" + std::to_string(i) + "]";
      if (diff.empty() && e.point_list.count != fresh.point_list.count) diff = "point_list.count";
      if (diff.empty())
        for (int i = 1; i <= e.point_list.count && i < kPointListCap; ++i)
          if (e.point_list.x[i] != fresh.point_list.x[i] || e.point_list.y[i] != fresh.point_list.y[i])
            diff = "point_list[" + std::to_string(i) + "]";
      return diff;
    };
    // Reads every chain through the memo in e and with an empty memo in a copy.
    auto same_as_fresh = [&](const std::string& step) {
      auto fresh = copy_engine(*e);
      std::memset(static_cast<void*>(&fresh->face_memo), 0, sizeof fresh->face_memo);
      float run[kDolCap] = {}, fresh_run[kDolCap] = {};
      const int n = std::min(e->dolnumber, kDolCap - 1);
      dol_face_safeties(*e, n, run);
      for (int d = 1; d <= n; ++d) {
        if (e->dol_stones[d] <= 0) continue;
        std::memset(static_cast<void*>(&fresh->face_memo), 0, sizeof fresh->face_memo);
        fresh_run[d] = dol_face_safety(*fresh, d);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(run[d]), std::bit_cast<std::uint32_t>(fresh_run[d]))
            << step << ", chain " << d << board_text(*e);
      }
      ASSERT_EQ(same_engines(*fresh, *e), "") << step;
      for (int d = 1; d <= n; ++d) {
        if (e->dol_stones[d] <= 0) continue;
        const float kept = dol_face_safety_b(*e, d);
        std::memset(static_cast<void*>(&fresh->face_memo), 0, sizeof fresh->face_memo);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(kept), std::bit_cast<std::uint32_t>(dol_face_safety_b(*fresh, d)))
            << step << ", chain " << d << " (b)";
        ASSERT_EQ(e->found_count, fresh->found_count) << step << ", chain " << d << " (b)";
        ASSERT_EQ(e->point_list.count, fresh->point_list.count) << step << ", chain " << d << " (b)";
      }
      ASSERT_EQ(same_engines(*fresh, *e), "") << step << " (b)";
      // Each entry held is a fresh reading of its chain, value and scratch lists.
      const GoEngine::FaceSafetyMemo& m = e->face_memo;
      for (int i = 0; i < m.count; ++i) {
        const int d = m.ids[i];
        for (int k = 0; k < 2; ++k) {
          if (((m.known[d] >> k) & 1) == 0) continue;
          std::memset(static_cast<void*>(&fresh->face_memo), 0, sizeof fresh->face_memo);
          const float v = k == 0 ? dol_face_safety(*fresh, d) : dol_face_safety_b(*fresh, d);
          ASSERT_EQ(std::bit_cast<std::uint32_t>(m.value[d][k]), std::bit_cast<std::uint32_t>(v))
              << step << ", entry " << d << " weighting " << k;
          ASSERT_EQ(m.found[d][0], fresh->found_count) << step << ", entry " << d;
          for (int j = 1; j <= m.found[d][0]; ++j) ASSERT_EQ(m.found[d][j], fresh->found_list[j]);
          ASSERT_EQ(m.points[d][0], fresh->point_list.count) << step << ", entry " << d;
          for (int j = 1; j <= m.points[d][0]; ++j) {
            ASSERT_EQ(m.points[d][2 * j - 1], fresh->point_list.x[j]);
            ASSERT_EQ(m.points[d][2 * j], fresh->point_list.y[j]);
          }
          ++entries;
        }
      }
      ++steps;
    };
    same_as_fresh("first reading");
    for (int round = 0; round < 60; ++round) {
      const int x = 1 + any(19), y = 1 + any(19), colour = any(2) == 0 ? 1 : -1;
      // Forces around the point, some under stones.
      float kept_force[3];
      int fx[3], fy[3];
      for (int i = 0; i < 3; ++i) {
        fx[i] = std::clamp(x - 2 + any(5), 1, 19), fy[i] = std::clamp(y - 2 + any(5), 1, 19);
        kept_force[i] = e->force_map[fx[i]][fy[i]];
        e->force_map[fx[i]][fy[i]] = forces[any(11)];
      }
      same_as_fresh("forces near " + std::to_string(x) + "," + std::to_string(y));
      if (HasFatalFailure()) return;
      for (int i = 2; i >= 0; --i) e->force_map[fx[i]][fy[i]] = kept_force[i];
      if (e->pan[x][y] != 0 || !fmake_do(*e, x, y, 1, colour, kSlotTrialSeqLast)) continue;
      same_as_fresh("stone at " + std::to_string(x) + "," + std::to_string(y));
      if (HasFatalFailure()) return;
      recover(*e, x, y, kSlotTrialSeqLast);
      same_as_fresh("stone lifted at " + std::to_string(x) + "," + std::to_string(y));
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(steps, 150);
  EXPECT_GT(entries, 10000);
}

TEST(LibertySafety, LeavesTheEngineAsItFoundIt) {
  // Black holds the white stone (7,6) in atari.
  auto e = strong_position(R"(
      . . X . .
      . X O X .
      . . . . .
  )", at(5, 5));
  unchanged(*e, [&] {
    for (int d = 1; d <= e->dolnumber; ++d) {
      if (e->dol_stones[d] == 0) continue;
      const float s = dol_face_safety(*e, d);
      EXPECT_GE(s, 0.0f);
      EXPECT_LE(s, 1.0f);
      dol_face_safety_b(*e, d);
    }
    return 0;
  });
}

}  // namespace
}  // namespace tavik::test
