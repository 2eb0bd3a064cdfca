// Liberty counts, the trial liberty counts with captures, and the point collectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/core.h"
#include "board/points.h"
#include "board/random_play.h"
#include "support/diagram.h"
#include "support/engine_compare.h"
#include "support/groups.h"

namespace tavik::test {
namespace {

constexpr int kBlack = 1, kWhite = -1;

TEST(Liberties, CornerStoneAndItsOneLiberty) {
  GoEngine& e = position("X", at(1, 1));
  const int d = chain_at(e, 1, 1);
  EXPECT_EQ(count_face(e, d), 2);
  EXPECT_EQ(face_points(e), (Points{{1, 2}, {2, 1}}));
  int x = 0, y = 0;
  get_one_face(e, d, &x, &y);  // (2,1) is found first, (1,2) last
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(1, 2));
}

TEST(Liberties, FreeSidePointsStopAtTheMaximum) {
  GoEngine& e = position("X X X X X X", at(5, 10));
  const int d = chain_at(e, 5, 10);
  ASSERT_EQ(e.dol_face[d], 14);
  EXPECT_EQ(find_dol_free_side_point(e, d, 10), 10);
  EXPECT_EQ(e.point_list.count, 10);  // only the entries written count
  EXPECT_EQ(find_dol_free_side_point(e, d, 101), 14);
  EXPECT_EQ(e.point_list.count, 14);
  EXPECT_EQ(find_dol_free_side_point(e, d, 50), 14);
}

// The ko shape: black at (3,2) captures the white stone at (2,2).
constexpr const char* kKo = R"(
    . X O .
    X O . O
    . X O .
)";

// The free sides of a lone stone, listed without the walk marks: its empty
// neighbours in the usual order up to the maximum (cut to its liberties up to
// 100), in the corner, on the edge and among other stones; the face list past
// the points listed and every other byte but the walk marks as they were. The
// form that takes the liberty set lists the same and sets every liberty and
// border cell, and no other.
TEST(Liberties, FreeSidesOfALoneStoneStopAtTheMaximumAndTheEdge) {
  const struct {
    const char* diagram;
    At origin, stone;
  } cases[] = {
      {"X", at(1, 1), at(1, 1)},
      {". X O", at(9, 1), at(10, 1)},
      {"X", at(10, 10), at(10, 10)},
      {R"(
          . O .
          . X .
          X . .
      )", at(9, 9), at(10, 10)},
  };
  DiffOptions all_but_marks = every_byte();
  all_but_marks.skip = {"liberty_mark", "liberty_round"};
  for (const auto& c : cases) {
    auto board = new_position(c.diagram, c.origin);
    const int d = chain_at(*board, c.stone.x, c.stone.y);
    ASSERT_EQ(board->dol_stones[d], 1);
    for (int i = 0; i < kPointListCap; ++i) {  // a face list left by an earlier query
      board->point_list.x[i] = 30 + i;
      board->point_list.y[i] = 40 + i;
    }
    board->point_list.count = 7;
    for (int maximum : {-1, 0, 1, 2, 3, 4, 5, 101}) {
      const int limit = maximum <= 100 ? std::min(maximum, board->dol_face[d]) : maximum;
      auto plain = copy_engine(*board);
      int n = 0;
      const int x = c.stone.x, y = c.stone.y;
      for (auto [nx, ny] : {std::pair{x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}})
        if (n < limit && on_board(nx, ny) && plain->pan[nx][ny] == 0) {
          ++n;
          plain->point_list.x[n] = nx;
          plain->point_list.y[n] = ny;
        }
      plain->point_list.count = n;
      auto fast = copy_engine(*board);
      EXPECT_EQ(find_dol_free_side_point(*fast, d, maximum), n) << c.diagram << " maximum " << maximum;
      EXPECT_EQ(engine_diff(*plain, *fast, all_but_marks), "") << c.diagram << " maximum " << maximum;
      auto with_set = copy_engine(*board);
      ChainLiberties libs;
      EXPECT_EQ(find_dol_free_side_point(*with_set, d, maximum, libs), n) << c.diagram << " maximum " << maximum;
      EXPECT_EQ(engine_diff(*plain, *with_set, every_byte()), "") << c.diagram << " maximum " << maximum;
      EXPECT_EQ(libs.dol, d);
      EXPECT_EQ(libs.colour, kBlack);
      EXPECT_EQ(libs.count, board->dol_face[d]);
      for (int cell = 0; cell < 21 * 21; ++cell) {
        const int lx = cell / 21, ly = cell % 21;
        const bool liberty = board->pan[lx][ly] == 0 && std::abs(lx - x) + std::abs(ly - y) == 1;
        EXPECT_EQ(libs.cells.has_cell(cell), !cell_on_board(cell) || liberty)
            << c.diagram << " at " << lx << "," << ly;
      }
    }
  }
}

// A chain id that indexes no chain lists nothing, and the liberty set names
// no chain, so that the counts beside it fall back to the plain count.
TEST(Liberties, FreeSidesOfNoChainSetNoChain) {
  GoEngine& e = position("X", at(10, 10));
  for (int d : {-1, kDolCap}) {
    ChainLiberties libs;
    libs.dol = 5;
    libs.colour = kBlack;
    libs.count = 4;
    EXPECT_EQ(find_dol_free_side_point(e, d, 101, libs), 0);
    EXPECT_EQ(libs.dol, -1);
    EXPECT_EQ(libs.colour, 3);
    EXPECT_EQ(libs.count, 0);
    for (int cell = 0; cell < 21 * 21; ++cell) EXPECT_EQ(libs.cells.has_cell(cell), !cell_on_board(cell));
  }
}

TEST(Liberties, TrialCountIncludesCapturesAndLeavesTheBoard) {
  GoEngine& e = position(kKo, at(1, 1));
  auto before = copy_engine(e);
  EXPECT_EQ(make_face1(e, kBlack, 3, 2), 1);  // the captured point
  EXPECT_EQ(make_face1(e, kWhite, 3, 2), 4);  // joins four white chains
  EXPECT_EQ(make_face1(e, kBlack, 1, 1), 1);  // joins two black chains, one liberty left
  EXPECT_EQ(found_ids(e), (std::vector<int>{chain_at(e, 1, 2), chain_at(e, 2, 1)}));
  EXPECT_EQ(make_face1(e, kBlack, 2, 2), 3);   // occupied
  EXPECT_EQ(make_face1(e, kBlack, 20, 2), 2);  // off the board
  EXPECT_EQ(make_face1(e, kBlack, 0, 2), 2);
  EXPECT_EQ(engine_diff(*before, e), "");

  const int listed[] = {0, chain_at(e, 1, 2)};
  EXPECT_EQ(make_face2(e, kBlack, 1, 1, 1, listed), 1);
  EXPECT_EQ(face_points(e), (Points{{1, 3}}));
}

// make_face1 against the stone played for real: at every empty point of a
// few random boards, for either colour, the count is the liberty count of
// the trial stone's chain (captures taken), and the found set holds the own
// chains on the point and its neighbours in the usual order.
TEST(Liberties, TrialCountMatchesTheStonePlayed) {
  for (unsigned seed : {5u, 11u, 23u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int round = 0; round < 5; ++round) {
      random_stones(*e, pick, 30);
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
          if (e->pan[x][y] != 0) continue;
          for (int colour : {kBlack, kWhite}) {
            const int count = make_face1(*e, colour, x, y);
            std::vector<int> own;
            for (auto [px, py] : {std::pair{x, y}, {x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}}) {
              const int id = e->dol_pan[px][py];
              const bool holds = (px == x && py == y) || e->pan[px][py] == colour;  // the stone itself
              if (holds && id != 0 && std::find(own.begin(), own.end(), id) == own.end())
                own.push_back(id);
            }
            EXPECT_EQ(found_ids(*e), own) << "seed " << seed << " at " << x << "," << y;
            if (!fmake_do(*e, x, y, 1, colour, kSlotTrial)) continue;
            EXPECT_EQ(count, e->dol_face[e->dol_pan[x][y]]) << "seed " << seed << " at " << x << "," << y;
            recover(*e, x, y, kSlotTrial);
          }
        }
    }
  }
}

// The liberties a stone of colour at the empty (x,y) would have, counted on
// the board: its captures lifted, then every empty point beside the stone or
// beside an own chain next to it, once.
int plain_trial_count(const GoEngine& e, int colour, int x, int y) {
  std::vector<int> lifted, joined;
  for (auto [nx, ny] : {std::pair{x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}}) {
    const int id = e.dol_pan[nx][ny];
    if (id == 0) continue;
    auto& to = e.pan[nx][ny] == colour ? joined : lifted;
    if ((e.pan[nx][ny] == colour || (e.pan[nx][ny] == -colour && e.dol_face[id] == 1)) &&
        std::find(to.begin(), to.end(), id) == to.end())
      to.push_back(id);
  }
  auto empty = [&](int px, int py) {
    if (!on_board(px, py) || (px == x && py == y)) return false;
    return e.pan[px][py] == 0 || std::find(lifted.begin(), lifted.end(), e.dol_pan[px][py]) != lifted.end();
  };
  Points seen;
  auto note = [&](int sx, int sy) {
    for (auto [nx, ny] : {std::pair{sx, sy + 1}, {sx, sy - 1}, {sx + 1, sy}, {sx - 1, sy}})
      if (empty(nx, ny) && std::find(seen.begin(), seen.end(), std::pair{nx, ny}) == seen.end())
        seen.push_back({nx, ny});
  };
  note(x, y);
  for (int d : joined)
    for (int k = 1; k <= e.dol_stones[d]; ++k) note(e.dol_ptr(d)->stone_x[k], e.dol_ptr(d)->stone_y[k]);
  return int(seen.size());
}

// make_face1 reads the largest chain the stone joins by its liberty count
// when the stone captures nothing. Against a plain count on the board, at
// every empty point of random boards for either colour, and at a capture that
// gives that chain back a liberty beside the stone: the same count, and where
// the stone joins a chain, the found set of the own chains and every other
// byte as it was but the walk marks.
TEST(Liberties, TrialCountByTheJoinedChainMatchesAPlainCount) {
  std::vector<std::unique_ptr<GoEngine>> boards;
  boards.push_back(new_position(R"(
      O . .
      X X .
      . . .
  )"));
  ASSERT_EQ(libs_at(*boards[0], 1, 1), 1);
  auto e = new_engine();
  RandomPoints pick(7);
  for (int round = 0; round < 2; ++round) {
    random_stones(*e, pick, 45);
    boards.push_back(copy_engine(*e));
  }
  DiffOptions all_but_marks = every_byte();
  all_but_marks.skip = {"liberty_mark", "liberty_round"};
  for (const auto& board : boards) {
    auto fast = copy_engine(*board);
    auto plain = copy_engine(*board);
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        if (board->pan[x][y] != 0) continue;
        for (int colour : {kBlack, kWhite}) {
          EXPECT_EQ(make_face1(*fast, colour, x, y), plain_trial_count(*plain, colour, x, y))
              << "at " << x << "," << y << "\n" << board_text(*board);
          plain->found_count = 0;
          for (auto [px, py] : {std::pair{x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}})
            if (plain->pan[px][py] == colour && !list_holds(plain->found_list, plain->found_count, plain->dol_pan[px][py]))
              plain->found_list[++plain->found_count] = plain->dol_pan[px][py];
          if (plain->found_count > 0) {
            EXPECT_EQ(engine_diff(*plain, *fast, all_but_marks), "") << "at " << x << "," << y;
          }
        }
      }
  }
}

// The liberty set that find_dol_free_side_point fills on its walk, read by
// make_face1_beside: the same face list as the plain walk, and at every
// liberty of every chain (and at points that are none) make_face1's count and
// found set, captures and joined chains included.
TEST(Liberties, CountBesideAChainMatchesTheFreshCount) {
  for (unsigned seed : {3u, 17u, 29u}) {
    auto e = new_engine();
    RandomPoints pick(seed);
    for (int round = 0; round < 6; ++round) {
      random_stones(*e, pick, 25);
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] <= 0) continue;
        ChainLiberties libs;
        for (int maximum : {2, e->dol_face[d], 101}) {
          const int listed = find_dol_free_side_point(*e, d, maximum, libs);
          const Points with_set = face_points(*e);
          EXPECT_EQ(find_dol_free_side_point(*e, d, maximum), listed);
          EXPECT_EQ(face_points(*e), with_set);
        }
        ASSERT_EQ(libs.count, count_face(*e, d));
        for (int x = 0; x <= 20; ++x)
          for (int y = 0; y <= 20; ++y) {
            const bool liberty = on_board(x, y) && libs.cells.has_cell(cell_of(x, y));
            if (!liberty && (x + y) % 7 != 0) continue;  // a sample of the other points
            for (int colour : {kBlack, kWhite}) {
              const int fresh = make_face1(*e, colour, x, y);
              const std::vector<int> fresh_found = found_ids(*e);
              e->found_count = 0;
              EXPECT_EQ(make_face1_beside(*e, colour, x, y, libs), fresh)
                  << "seed " << seed << " chain " << d << " at " << x << "," << y;
              if (on_board(x, y) && e->pan[x][y] == 0) {
                EXPECT_EQ(found_ids(*e), fresh_found);
              }
            }
          }
      }
    }
  }
}

// make_face1_at_liberty, which takes the point for a liberty of the chain,
// against make_face1_beside at every liberty of every chain that
// find_dol_free_side_point lists, for either colour, each on its own copy of
// random boards and of a capture beside a chain: the same counts, and every
// byte of the two engines the same.
TEST(Liberties, CountAtAListedLibertyMatchesTheCheckedCount) {
  std::vector<std::unique_ptr<GoEngine>> boards;
  boards.push_back(new_position(R"(
      . X .
      X O X
      . . .
      . X .
  )", at(4, 4)));
  auto e = new_engine();
  RandomPoints pick(13);
  for (int round = 0; round < 3; ++round) {
    random_stones(*e, pick, 40);
    boards.push_back(copy_engine(*e));
  }
  int captures = 0;
  for (const auto& board : boards)
    for (int d = 1; d <= board->dolnumber; ++d) {
      if (board->dol_stones[d] <= 0) continue;
      auto checked = copy_engine(*board);
      auto listed = copy_engine(*board);
      ChainLiberties libs, listed_libs;
      const int n = find_dol_free_side_point(*checked, d, 101, libs);
      ASSERT_EQ(find_dol_free_side_point(*listed, d, 101, listed_libs), n);
      for (int i = 1; i <= n; ++i) {
        const int x = checked->point_list.x[i], y = checked->point_list.y[i];
        for (int colour : {kBlack, kWhite}) {
          const int want = make_face1_beside(*checked, colour, x, y, libs);
          EXPECT_EQ(make_face1_at_liberty(*listed, colour, x, y, listed_libs), want)
              << "chain " << d << " at " << x << "," << y << "\n" << board_text(*board);
          for (auto [px, py] : {std::pair{x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}})
            if (colour == libs.colour && board->pan[px][py] == -colour && board->dol_face[board->dol_pan[px][py]] == 1)
              ++captures;
        }
      }
      EXPECT_EQ(engine_diff(*checked, *listed, every_byte()), "") << "chain " << d;
    }
  EXPECT_GT(captures, 0);
}

// A stone on a liberty of the two-stone chain joins it with two other
// chains that share a liberty with each other; one shares a liberty with the
// chain, the other one with the stone alone: each shared liberty counts
// once, from the set as from the board.
TEST(Liberties, CountBesideAChainJoiningTwoOthersCountsSharedLibertiesOnce) {
  GoEngine& e = position(R"(
      . . . . X . .
      . X X . X . .
      . . . X . . .
      . . . . . . O
  )", at(5, 5));
  const int d = chain_at(e, 6, 6);
  ChainLiberties libs;
  find_dol_free_side_point(e, d, 101, libs);
  ASSERT_EQ(libs.count, 6);
  const int fresh = make_face1(e, kBlack, 8, 6);
  ASSERT_EQ(fresh, 11);
  const std::vector<int> fresh_found = found_ids(e);
  ASSERT_EQ(fresh_found.size(), 3u);
  e.found_count = 0;
  EXPECT_EQ(make_face1_beside(e, kBlack, 8, 6, libs), fresh);
  EXPECT_EQ(found_ids(e), fresh_found);
  // One other chain only, beside a liberty the chain shares with it.
  EXPECT_EQ(make_face1_beside(e, kBlack, 7, 7, libs), make_face1(e, kBlack, 7, 7));
}

// A stone on a liberty of the two-stone chain that joins one other chain: a
// lone stone that shares liberties with the chain, a lone stone beside an
// enemy stone that shares none, and a chain of two. At each liberty, from the set and as a listed
// liberty, make_face1's count, and every byte but the walk marks as
// make_face1 leaves them.
TEST(Liberties, CountBesideAChainJoiningOneOtherMatchesTheFreshCount) {
  const char* const diagrams[] = {
      R"(
          . . . . .
          . X X . .
          . . . X .
          . . . . .
      )",
      R"(
          . . . . . .
          . X X . X O
          . . . . . .
      )",
      R"(
          . . . . . .
          . X X . . .
          . . . X X .
          . . . . . .
      )",
  };
  DiffOptions all_but_marks = every_byte();
  all_but_marks.skip = {"liberty_mark", "liberty_round"};
  for (const char* diagram : diagrams) {
    auto board = new_position(diagram, at(4, 4));
    const int d = chain_at(*board, 5, 5);
    ChainLiberties libs;
    const int n = find_dol_free_side_point(*board, d, 101, libs);
    const Points liberties = face_points(*board);
    ASSERT_EQ(n, 6);
    int joins = 0;
    for (auto [x, y] : liberties) {
      auto fresh = copy_engine(*board);
      const int want = make_face1(*fresh, kBlack, x, y);
      if (fresh->found_count == 2) ++joins;
      auto beside = copy_engine(*board);
      EXPECT_EQ(make_face1_beside(*beside, kBlack, x, y, libs), want) << diagram << " at " << x << "," << y;
      EXPECT_EQ(engine_diff(*fresh, *beside, all_but_marks), "") << diagram << " at " << x << "," << y;
      auto listed = copy_engine(*board);
      EXPECT_EQ(make_face1_at_liberty(*listed, kBlack, x, y, libs), want) << diagram << " at " << x << "," << y;
      EXPECT_EQ(engine_diff(*fresh, *listed, all_but_marks), "") << diagram << " at " << x << "," << y;
    }
    EXPECT_GT(joins, 0) << diagram;
  }
}

struct CollectorCase {
  const char* name;
  const char* diagram;
  void (*collect)(GoEngine&, int, int);
  int x, y;
  Points want;
};

// The liberty walks tell a point met before by marks that carry over from
// walk to walk. Against a plain listing of each chain's liberties (stones in
// order, neighbours in the usual order, first meeting kept), on a fresh
// engine and across the rounds where the marks start again: count_face, the
// long free-side listing and make_face2 list the same points.
TEST(Liberties, WalksWithMarksListWhatAPlainWalkLists) {
  auto e = new_engine();
  RandomPoints pick(41);
  random_stones(*e, pick, 40);
  auto plain = [&](int d) {
    Points p;
    for (int k = 1; k <= e->dol_stones[d]; ++k) {
      const int x = e->dol_ptr(d)->stone_x[k], y = e->dol_ptr(d)->stone_y[k];
      for (auto [nx, ny] : {std::pair{x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}})
        if (on_board(nx, ny) && e->pan[nx][ny] == 0 && std::find(p.begin(), p.end(), std::pair{nx, ny}) == p.end())
          p.push_back({nx, ny});
    }
    return p;
  };
  // From a cleared engine's round 0, then from rounds near the end of the range.
  for (std::uint32_t start : {0u, UINT32_MAX - 6, UINT32_MAX - 3, UINT32_MAX - 1}) {
    e->liberty_round = start;
    for (int pass = 0; pass < 3; ++pass)
      for (int d = 1; d <= e->dolnumber; ++d) {
        if (e->dol_stones[d] <= 0) continue;
        const Points libs = plain(d);
        ASSERT_EQ(count_face(*e, d), int(libs.size())) << "start " << start << " chain " << d;
        EXPECT_EQ(face_points(*e), libs);
        find_dol_free_side_point(*e, d, 101);
        EXPECT_EQ(face_points(*e), libs);
        // A stone of the chain's colour on its last liberty, joined with the
        // chain, where it captures nothing: its own empty neighbours first.
        const int c = e->color_of_dol[d];
        const auto [sx, sy] = libs.back();
        const std::pair<int, int> around[] = {{sx - 1, sy}, {sx + 1, sy}, {sx, sy - 1}, {sx, sy + 1}};
        bool captures = false;
        Points joined;
        for (auto [nx, ny] : around) {
          if (e->pan[nx][ny] == -c && libs_at(*e, nx, ny) == 1) captures = true;
          if (on_board(nx, ny) && e->pan[nx][ny] == 0) joined.push_back({nx, ny});
        }
        if (captures) continue;
        for (auto q : libs)
          if (q != libs.back() && std::find(joined.begin(), joined.end(), q) == joined.end()) joined.push_back(q);
        const int chains[] = {0, d};
        EXPECT_EQ(make_face2(*e, c, sx, sy, 1, chains), int(joined.size()));
        EXPECT_EQ(face_points(*e), joined) << "start " << start << " chain " << d;
      }
  }
}

TEST(Collectors, GatherPointsInTheirOrder) {
  const CollectorCase cases[] = {
      {"faces", ". . .\n. X .\n. . .", add_point_faces, 2, 2, {{2, 3}, {2, 1}, {3, 2}, {1, 2}}},
      {"faces of an occupied point leave the point out", ". O .\n. X .\n. . .", add_point_faces2, 2, 2,
       {{2, 3}, {2, 4}, {3, 3}, {1, 3}, {3, 2}, {3, 1}, {4, 2}, {1, 2}, {1, 1}}},
      {"reach in the open", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .", add_point_reach2, 10, 10,
       {{10, 11}, {10, 12}, {9, 11}, {11, 11}, {10, 9}, {10, 8}, {9, 9}, {11, 9}, {11, 10}, {12, 10}, {9, 10},
        {8, 10}}},
      {"reach blocked beside the step", "X . .\n. . .\n. . .", add_point_reach2, 10, 10,
       {{10, 11}, {10, 12}, {9, 11}, {11, 11}, {10, 9}, {11, 9}, {11, 10}, {12, 10}, {9, 10}}},
      {"square via faces", ". . .\n. . .\n. . .", add_square_via_faces, 1, 1, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}},
      {"stones near a point", "X X .\n. . .\n. O .\n. . X\n. . X", add_stones_near_point, 2, 3,
       {{2, 3}, {2, 1}, {3, 4}}},
  };
  for (const CollectorCase& c : cases) {
    // The diagrams that do not concern (10,10) stand at (9,9): the stone of the
    // blocked reach lands on (9,9), beside the step to (10,11) and to (10,9).
    GoEngine& e = position(c.diagram, c.x == 10 ? at(9, 9) : at(1, 1));
    e.point_list.count = 0;
    c.collect(e, c.x, c.y);
    EXPECT_EQ(face_points(e), c.want) << c.name << "\n" << points_text(e, face_points(e));
  }
}

TEST(Gains, EyeAndSideFiguresOfAGroup) {
  GoEngine& e = position(R"(
      . X .
      X . .
      . . O
  )", at(1, 1));
  set_group(e, 1, {chain_at(e, 2, 1), chain_at(e, 1, 2)}, 0.5f);
  // Two own stones of 3 liberties and two edges: (3 + 3 + 3 + 3) x 1.5.
  EXPECT_EQ(eye_gain_point(e, 1, 1, 1), 18);
  EXPECT_EQ(e.eye_weight_map[1][1], 18);
  // An enemy stone next to the point spoils it.
  EXPECT_EQ(eye_gain_point(e, 3, 2, 1), 0);
  // An enemy stone with 4 liberties gives 7 / 4.
  EXPECT_EQ(point_side_gain(e, 3, 3, 1, kBlack), 1);
  EXPECT_EQ(point_side_gain(e, 0, 3, 1, kBlack), 0);

  const int xs[] = {1, 3}, ys[] = {0, 3};  // one listed point, occupied
  e.search_cand.count = 0;
  gain_candidates(e, 1, xs, ys);
  ASSERT_EQ(e.search_cand.count, 1);
  EXPECT_EQ(e.search_cand.value[1], 5);
  EXPECT_EQ(e.search_cand.x[1], 0);
}

}  // namespace
}  // namespace tavik::test
