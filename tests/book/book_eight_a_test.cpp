// The first book tree of 8 stones: whole lists of telling boards, the frame of
// every branch counted on its rows, the (3,15) sub-book against the (4,15)
// sub-book, and the limits that hold over every position its entries name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "book/book.h"
#include "book_fixture.h"
#include "book_frames8a.h"

namespace tavik::test {
namespace {

GoEngine& engine() {
  // One engine serves all tests of this file, created on first use. What a test leaves in it is
  // still there for the next one, so TheDriverReadsTheFirstTree takes its stones off the board
  // again.
  static auto e = new_engine();
  return *e;
}

// The cells of a test, "(a,b) (c,d)".
std::string cells(const BookTerm& t) {
  // The cells stay in the order of the row and a group is written with spaces, as "(15,16)
  // (15,17)". The frame and the twin tables below must use this same form.
  Points p;
  for (int c = 0; c < t.count; ++c) p.emplace_back(t.x[c], t.y[c]);
  return book_text(p);
}

// The stones of a board written "(a,b) (c,d)|(e,f)" as tests in the book's
// notation, a|b standing for a stone on a or on b.
std::string stone_tests(const char* colour, const std::string& s) {
  // Splits the text at spaces and writes one test for each token. With the colour "opponent",
  // "(16,16) (16,5)|(17,5)" becomes "opponent (16,16); opponent one of (16,5) (17,5)".
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = s.find(' ', i);
    if (j == std::string::npos) j = s.size();
    std::string token = s.substr(i, j - i);
    i = j + 1;
    if (token.empty()) continue;
    // The group has to be recognised before the next statement turns its "|" into a space.
    const bool group = token.find('|') != std::string::npos;
    std::replace(token.begin(), token.end(), '|', ' ');
    out += std::string(out.empty() ? "" : "; ") + colour + (group ? " one of " : " ") + token;
  }
  return out;
}

// own and opponent use the notation of stone_tests. moves is the complete expected list as text,
// so its order and its repeats count, and an empty text means that the tree gives no move.
struct EightCase {
  const char* what;
  const char* own;
  const char* opponent;
  const char* moves;
};

// Whole lists of the tree, for every alternative board and either colour of the engine.
TEST(BookEightA, WholeListsOfTellingBoards) {
  // A point may stand in a list more than once, as in "(4,9) (17,16) (4,9) (17,16)", because each
  // matching entry appends its moves without regard to those already there. Removing repeats or
  // reordering the rows would change these texts.
  const EightCase cases[] = {
      {"plain entry of the block in full", "(4,4) (17,4) (17,14) (12,4)", "(16,16) (4,16) (15,4) (6,3)", "(8,3)"},
      {"levels 4 and 5 as one pair; an answer in the lower right", "(4,4) (16,4) (3,14) (4,9)", "(16,16) (4,16) (3,6) (14,3)", "(17,6)"},
      {"a final group test", "(4,4) (16,3) (16,15) (6,4)", "(16,17) (4,16) (3,6) (16,5)|(17,5)", "(17,7)"},
      {"a skip test; one final, two entries", "(4,4) (16,3) (17,5) (6,4)", "(16,17) (5,16)|(5,17) (3,6) (3,16)", "(4,9) (16,15)"},
      {"twelve positions, three entries", "(4,4) (17,4) (15,3) (10,17)", "(16,16) (5,16)|(5,17) (3,16) (9,3)|(10,3)|(11,3)|(9,4)|(10,4)|(11,4)", "(17,10) (13,17) (3,10)"},
      {"the own group at level 7 on (9,4)", "(4,4) (16,3) (17,5) (9,4)", "(17,17) (3,16) (6,3) (5,16)|(5,17)", "(5,3)"},
      {"the own group on (8,3), also under the skip", "(4,4) (16,3) (17,5) (8,3)", "(17,17) (3,16) (6,3) (5,16)|(5,17)", "(5,3) (5,3)"},
      {"the key (17,17) with (3,15) alone", "(4,4) (16,3) (4,17) (6,4)", "(17,17) (3,15) (3,6) (16,5)", "(17,5)"},
      {"the key (15,16)", "(4,4) (16,4) (17,16) (6,4)", "(15,16) (4,16) (3,6) (14,3)", "(12,3)"},
      {"the most moves", "(4,4) (17,4) (16,15) (6,4)", "(16,17) (4,17) (3,6) (3,15)|(4,15)", "(15,3) (4,9) (15,3) (4,9) (17,17)"},
      {"the most moves with (16,4)", "(4,4) (16,4) (16,15) (6,4)", "(16,17) (4,17) (3,6) (3,15)|(4,15)", "(4,9) (4,9) (17,17) (17,17) (4,9)"},
      {"one position in two blocks", "(4,4) (16,3) (17,5) (6,4)", "(15,16) (5,16)|(5,17) (3,6) (3,16)", "(4,9) (17,16) (4,9) (17,16)"},
      {"descriptions that disagree", "(4,4) (16,3) (17,5) (16,15)", "(16,17) (4,17) (4,15) (6,3)", "(9,4) (8,3) (9,4) (8,3)"},
      {"four sub-books, one move", "(4,4) (17,4) (15,3) (16,15)", "(16,17) (3,15) (15,4) (4,17)", "(14,4) (14,4) (14,4) (14,4)"},
      {"the first part before the second", "(4,4) (17,4) (5,16) (15,3)", "(16,16) (3,16) (15,4) (6,3)", "(9,4)"},
      {"a guard failed, the blocks after it read", "(4,4) (16,3) (16,15) (6,4)", "(16,17) (3,15)|(4,15) (3,6) (16,5)|(17,5)", "(17,7)"},
      {"the gate", "(4,3) (17,4) (17,14) (12,4)", "(16,16) (4,16) (15,4) (6,3)", ""},
      {"a stone off its point", "(4,4) (17,4) (17,14) (12,4)", "(16,16) (4,16) (15,4) (7,3)", ""},
      {"(15,17): a skip-test block", "(4,4) (16,3) (17,16) (6,4)", "(15,17) (5,16)|(5,17) (3,6) (16,5)", "(17,5)"},
      {"(15,17): the last stone on (17,5)", "(4,4) (16,3) (17,16) (6,4)", "(15,17) (5,16)|(5,17) (3,6) (17,5)", "(14,4)"},
      {"(15,17): the last stone on (16,6)", "(4,4) (16,3) (17,16) (6,4)", "(15,17) (5,16)|(5,17) (3,6) (16,6)", ""},
      {"(15,17): one final, two entries", "(4,4) (16,3) (4,15) (9,4)", "(15,17) (4,17) (6,3) (17,16)", "(17,5) (5,3)"},
      {"(4,15): the block in full", "(4,4) (16,4) (16,17) (6,4)", "(4,15) (16,15) (3,6) (14,3)", "(12,3)"},
      {"(4,15): a final group", "(4,4) (17,4) (4,17) (6,4)", "(4,15) (17,16) (3,6) (15,3)|(15,4)", "(13,3)"},
      {"(3,15): a skip test below (16,16)", "(4,4) (16,16) (4,17) (6,3)", "(3,15) (15,3)|(15,4) (3,6) (14,17)", "(17,14)"},
      {"(4,16): a level-4 group, two entries", "(4,4) (17,4) (15,3) (6,3)", "(4,16) (15,16)|(15,17) (3,6) (17,16)", "(4,9) (17,10)"},
      {"(4,16): single points", "(4,4) (16,4) (15,16) (6,3)", "(4,16) (17,16) (3,6) (14,3)", "(11,4)"},
      {"(4,17)", "(4,4) (16,16) (4,15) (4,9)", "(4,17) (16,3) (3,6) (14,17)", "(17,14)"},
      {"the most moves from the upper-left keys", "(4,4) (16,4) (16,15) (6,4)", "(4,15)|(3,15) (16,17) (3,6) (4,17)", "(4,9) (4,9) (17,17) (17,17) (4,9)"},
      {"the most moves with (17,4)", "(4,4) (17,4) (16,15) (6,4)", "(4,15)|(3,15) (16,17) (3,6) (4,17)", "(15,3) (4,9) (15,3) (4,9) (17,17)"},
      {"one position, four move orders", "(4,4) (16,3) (17,5) (17,16)", "(15,17) (3,16) (5,16)|(5,17) (6,3)", "(9,4) (8,3) (8,3) (8,3)"},
      {"two sub-books of the upper left", "(4,4) (4,15) (12,3) (16,4)", "(15,17) (4,17) (14,3) (3,6)", "(3,8) (4,9)"},
      {"both trees: the first part's move", "(4,4) (16,4) (17,16) (6,4)", "(15,17) (3,16) (3,6) (14,3)", "(12,3)"},
      {"both trees: the first part's move, again", "(4,4) (16,4) (17,16) (12,3)", "(15,17) (3,16) (14,3) (5,16)", "(15,3)"},
      {"the gate below (15,17)", "(4,3) (16,3) (17,16) (6,4)", "(15,17) (5,16)|(5,17) (3,6) (16,5)", ""},
  };
  for (const EightCase& c : cases) {
    // The stones are made into an entry row so that entry_positions can expand the groups. The
    // move (1,1) just completes the row's text and is not compared with anything.
    const BookRow r = book_text::row(stone_tests("own", c.own) + "; " + stone_tests("opponent", c.opponent) + " -> (1,1)",
                                     BookOrigin::Written);
    // Each position behind the groups must give the same list. The case with a group of two and a
    // group of six stands for 12 boards, and with both colours it is read 24 times.
    for (const EntryPosition& p : entry_positions(r))
      for (int colour : {1, -1}) {
        SCOPED_TRACE(std::string(c.what) + (colour > 0 ? ", black" : ", white"));
        EXPECT_EQ(book_text(read_position(engine(), opening_book_8a, colour, p)), c.moves);
      }
  }
  // The tree counts no stones: a ninth stone given to it directly changes nothing.
  EXPECT_EQ(book_text(read_tree(engine(), opening_book_8a, 1, "(4,4) (16,3) (17,16) (6,4) (10,10)",
                                "(15,17) (5,16) (3,6) (16,5)")),
            "(17,5)");
  // The most moves: four from the sub-book of the key (16,17), the fifth from the
  // upper-left key's; with the engine's (16,4) three and two.
  const struct {
    const char *own, *opponent, *keys;
  } most[] = {
      {"(4,4) (17,4) (16,15) (6,4)", "(16,17) (4,17) (3,6) (3,15)", "(16,17) (16,17) (16,17) (16,17) (3,15)"},
      {"(4,4) (17,4) (16,15) (6,4)", "(16,17) (4,17) (3,6) (4,15)", "(16,17) (16,17) (16,17) (16,17) (4,15)"},
      {"(4,4) (16,4) (16,15) (6,4)", "(16,17) (4,17) (3,6) (3,15)", "(16,17) (16,17) (16,17) (3,15) (3,15)"},
  };
  for (const auto& m : most) {
    const BookBoard b(1, m.own, m.opponent);
    std::string keys;
    // The callback receives the matching rows in the order they are read. The key is added once
    // for each move of a row, so the text has one key per listed move and shows which sub-book
    // gave it.
    read_book_tree(kBookTree8a, b.cells, 1, [&](const BookRow& r) {
      for (int k = 0; k < r.move_count; ++k) keys += (keys.empty() ? "" : " ") + cells(r.terms[1]);
    });
    EXPECT_EQ(keys, m.keys) << m.own << " / " << m.opponent;
  }
  // Every stone's colour swapped while the engine's colour stays: nothing.
  EXPECT_EQ(book_text(read_tree(engine(), opening_book_8a, 1, "(16,16) (4,16) (15,4) (6,3)", "(4,4) (17,4) (17,14) (12,4)")),
            "");
}

// One entry row as the frame reads it.
struct EntryView {
  // key and own name the branch, block_opp and block_own the block within it, pair the next two
  // stones and last the final test. They come from the terms 1 to 7 of the row, and moves is the
  // text of the row's moves.
  std::string key, own, block_opp, block_own, pair, last, moves;
  int skip = 0;  // the skip test of the branch guarding the row, or 0
};

// The entry rows of the tree, each with the block it stands in; an entry below a
// skip test may name one point of the skip test's group: the point that leaves
// its move empty (counted in *narrowed).
std::vector<EntryView> entry_views(int* narrowed = nullptr) {
  std::vector<EntryView> out;
  std::string skip_group;
  int skip_end = -1;
  int skip_no = 0;
  std::string branch;
  int narrow = 0;
  for (int i = 0; i < kBookTree8a.count; ++i) {
    const BookRow& r = kBookTree8a.rows[i];
    if (r.kind == BookRowKind::Skip) {
      // A skip row does not name its branch, so the branch is taken from the row after it. This
      // needs a skip row to be followed directly by an entry that it guards.
      const BookRow& next = kBookTree8a.rows[i + 1];
      const std::string b = cells(next.terms[1]) + cells(next.terms[2]);
      // The numbers of the skip tests start again at 1 in each branch. The reset must happen here,
      // before the increment, as well as at an entry, because a branch can open with either kind
      // of row.
      if (b != branch) skip_no = 0;
      branch = b;
      skip_group = cells(r.terms[0]);
      skip_end = i + r.skip;
      ++skip_no;
      continue;
    }
    if (r.kind != BookRowKind::Entry) continue;
    EntryView v;
    v.key = cells(r.terms[1]);
    v.own = cells(r.terms[2]);
    if (v.key + v.own != branch) skip_no = 0;
    branch = v.key + v.own;
    v.block_opp = cells(r.terms[3]);
    // Rows beyond skip_end keep the skip number 0. Inside the range, the entry takes the number of
    // the latest skip test.
    if (i <= skip_end) {
      v.skip = skip_no;
      // An entry that names part of the group is shown with the whole group, so that it stays in
      // the block of its neighbours. The count lets the test insist that there are exactly 3 such
      // rows.
      if (v.block_opp != skip_group && skip_group.find(v.block_opp) != std::string::npos) {
        v.block_opp = skip_group;
        ++narrow;
      }
    }
    v.block_own = cells(r.terms[4]);
    v.pair = cells(r.terms[5]) + " " + cells(r.terms[6]);
    v.last = cells(r.terms[7]);
    v.moves = book_text(entry_moves(r));
    out.push_back(v);
  }
  // The pointer may be null, as it is by default, when the caller does not need the count.
  if (narrowed) *narrowed = narrow;
  return out;
}

// Each branch: its blocks in order with their entries and skip tests, its pairs,
// final tests and entries; then the totals of the two halves of the tree.
TEST(BookEightA, FramesOfTheBranches) {
  int narrowed = 0;
  const std::vector<EntryView> views = entry_views(&narrowed);
  EXPECT_EQ(narrowed, 3);
  struct Seen {
    // A vector, because the frame also fixes the order of the blocks within a branch.
    std::vector<std::pair<std::string, std::string>> blocks;
    // For each block, the number of moves it carries and the number of the skip test that guards
    // it, 0 if there is none.
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> entries_skip;
    std::set<std::string> pairs;
    int finals = 0;
    int entries = 0;
  };
  std::map<std::string, Seen> seen;
  // The map sorts its branches by name, so the order in which the rows introduce them is kept here
  // and compared with the frame.
  std::vector<std::string> branch_order;
  for (const EntryView& v : views) {
    const std::string b = v.key + " " + v.own;
    if (seen.find(b) == seen.end()) branch_order.push_back(b);
    Seen& s = seen[b];
    const auto block = std::make_pair(v.block_opp, v.block_own);
    if (std::find(s.blocks.begin(), s.blocks.end(), block) == s.blocks.end()) {
      s.blocks.push_back(block);
      // The first entry of a block sets its skip number, and the check below requires the same
      // number from the later ones. A skip range that ended in the middle of a block would fail
      // there.
      s.entries_skip[block].second = v.skip;
    }
    EXPECT_EQ(s.entries_skip[block].second, v.skip) << b << " " << v.block_opp;
    // The moves are text by now, and each has one opening bracket, so "(4,9) (17,10)" counts as 2.
    const int moves = static_cast<int>(std::count(v.moves.begin(), v.moves.end(), '('));
    s.entries_skip[block].first += moves;
    // The block is part of the name, so the same pair in two blocks of a branch counts twice.
    s.pairs.insert(v.block_opp + "/" + v.block_own + "/" + v.pair);
    ++s.finals;
    s.entries += moves;
  }
  // The loop below indexes branch_order by the rows of the frame, so the test must stop here if
  // the lengths differ. The block count inside the loop is asserted for the same reason.
  ASSERT_EQ(branch_order.size(), std::size(kFrame8a));
  int part = 0;
  int blocks[2] = {};
  int pairs[2] = {};
  int finals[2] = {};
  int entries[2] = {};
  std::map<std::string, int> by_key;
  for (std::size_t k = 0; k < std::size(kFrame8a); ++k) {
    const Branch8a& f = kFrame8a[k];
    const std::string b = std::string(f.key) + " " + f.own;
    SCOPED_TRACE(b);
    EXPECT_EQ(branch_order[k], b);
    const Seen& s = seen[b];
    ASSERT_EQ(s.blocks.size(), static_cast<std::size_t>(f.block_count));
    for (int j = 0; j < f.block_count; ++j) {
      const Block8a& fb = f.blocks[j];
      EXPECT_EQ(s.blocks[j], std::make_pair(std::string(fb.opponent), std::string(fb.own)));
      EXPECT_EQ(s.entries_skip.at(s.blocks[j]), std::make_pair(fb.entries, fb.skip)) << fb.opponent << " " << fb.own;
    }
    EXPECT_EQ(static_cast<int>(s.pairs.size()), f.pairs);
    EXPECT_EQ(s.finals, f.finals);
    EXPECT_EQ(s.entries, f.entries);
    // part changes to 1 at the first branch of the key (15,17) and stays there. The totals
    // therefore depend on the frame listing the keys (16,16), (16,17), (17,17) and (15,16) before
    // the other five.
    if (std::string(f.key) == "(15,17)") part = 1;
    blocks[part] += f.block_count;
    pairs[part] += f.pairs;
    finals[part] += static_cast<int>(s.finals);
    entries[part] += s.entries;
    by_key[f.key] += s.entries;
  }
  EXPECT_EQ(blocks[0], 81);
  EXPECT_EQ(blocks[1], 103);
  EXPECT_EQ(pairs[0], 441);
  EXPECT_EQ(pairs[1], 479);
  EXPECT_EQ(finals[0], 997);
  EXPECT_EQ(finals[1], 1235);
  EXPECT_EQ(entries[0], 1093);
  EXPECT_EQ(entries[1], 1256);
  // The first four keys sum to 1093 and the other five to 1256, the same totals as for the two
  // parts.
  const std::map<std::string, int> keys = {{"(16,16)", 241}, {"(16,17)", 349}, {"(17,17)", 263}, {"(15,16)", 240},
                                           {"(15,17)", 214}, {"(4,15)", 323},  {"(3,15)", 318},  {"(4,16)", 130},
                                           {"(4,17)", 271}};
  EXPECT_EQ(by_key, keys);
  // One gate, no early stop; 13 skip tests below the first four keys and 14 below the other five.
  int roots = 0;
  int skips[2] = {};
  for (int i = 0; i < kBookTree8a.count; ++i) {
    const BookRow& r = kBookTree8a.rows[i];
    EXPECT_NE(r.kind, BookRowKind::Stop);
    EXPECT_FALSE(r.else_);
    // The one root row must be the first row and test the engine's own stone on (4,4). That is the
    // gate behind the cases with (4,3), which expect no moves.
    if (r.kind == BookRowKind::Root) {
      ++roots;
      EXPECT_EQ(i, 0);
      EXPECT_EQ(cells(r.terms[0]), "(4,4)");
      EXPECT_EQ(r.terms[0].colour, 1);
    }
    if (r.kind == BookRowKind::Skip) {
      // As in entry_views, the key of a skip test is read from the entry that follows it.
      const std::string key = cells(kBookTree8a.rows[i + 1].terms[1]);
      skips[key == "(16,16)" || key == "(16,17)" || key == "(17,17)" || key == "(15,16)" ? 0 : 1]++;
      EXPECT_EQ(r.terms[0].colour, -1);
      EXPECT_FALSE(r.terms[0].absent);
    }
  }
  EXPECT_EQ(roots, 1);
  EXPECT_EQ(skips[0], 13);
  EXPECT_EQ(skips[1], 14);
}

// Every entry names eight stones, own and opponent's in turn, on points 3 to 17,
// and appends points that its positions leave empty.
TEST(BookEightA, EntriesNameEightStonesAndEmptyPoints) {
  int entries = 0;
  for (int i = 0; i < kBookTree8a.count; ++i) {
    const BookRow& r = kBookTree8a.rows[i];
    if (r.kind != BookRowKind::Entry) continue;
    SCOPED_TRACE("row " + std::to_string(i));
    // Asserted because the loop below reads eight terms. The other tests also use the terms 1 to 7
    // of an entry by index.
    ASSERT_EQ(r.term_count, 8);
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(r.terms[k].colour, k % 2 == 0 ? 1 : -1);
      for (int c = 0; c < r.terms[k].count; ++c)
        EXPECT_TRUE(r.terms[k].x[c] >= 3 && r.terms[k].x[c] <= 17 && r.terms[k].y[c] >= 3 && r.terms[k].y[c] <= 17);
    }
    const std::vector<EntryPosition> positions = entry_positions(r);
    EXPECT_FALSE(positions.empty());
    for (const auto& [x, y] : entry_moves(r)) {
      ++entries;
      EXPECT_TRUE(x >= 3 && x <= 17 && y >= 3 && y <= 17) << book_text({{x, y}});
      // A move must be empty in each position the row stands for, so it may not lie on any point
      // of a group the row names. This is why an entry whose move is one point of a skip group has
      // to name the other point alone.
      for (const EntryPosition& p : positions)
        for (const auto& s : p.stones) EXPECT_NE(s.first, std::make_pair(x, y));
    }
  }
  EXPECT_EQ(entries, 1093 + 1256);
}

// Over every position the entries name: the first tree's moves stand first on
// the list of both trees, and together they never give more than five moves.
TEST(BookEightA, LimitsOverEveryNamedPosition) {
  // Positions are stored as sorted stones with their colours, so the same eight stones reached
  // through different rows or move orders are recognised and read once.
  std::set<std::vector<std::pair<std::pair<int, int>, int>>> seen;
  int most = 0;
  for (int i = 0; i < kBookTree8a.count; ++i) {
    const BookRow& r = kBookTree8a.rows[i];
    if (r.kind != BookRowKind::Entry) continue;
    // Taken by value, because the stones are sorted in place below.
    for (EntryPosition p : entry_positions(r)) {
      std::sort(p.stones.begin(), p.stones.end());
      if (!seen.insert(p.stones).second) continue;
      // The first tree is read alone here, and the same stones then go through the dispatcher for
      // both trees, so that the two lists can be compared.
      const Points first = read_position(engine(), opening_book_8a, 1, p);
      CornerBoard b = {};
      for (const auto& [pt, colour] : p.stones) b[pt.first][pt.second] = colour;
      int xs[kBookListSlots] = {};
      int ys[kBookListSlots] = {};
      // The side is set before each call, since the engine is shared and the stones on the board
      // are given as seen from colour 1.
      engine().cur_side = 1;
      opening_book_dispatch(engine(), xs, ys, b, 8);
      SCOPED_TRACE("position of row " + std::to_string(i));
      ASSERT_LE(engine().pattern_count, 5);
      ASSERT_GE(engine().pattern_count, static_cast<int>(first.size()));
      // The dispatcher's list starts at slot 1, so the tree's move k stands in slot k + 1. Moves
      // of the second tree may follow but not come before these.
      for (std::size_t k = 0; k < first.size(); ++k) EXPECT_EQ(std::make_pair(xs[k + 1], ys[k + 1]), first[k]);
      most = std::max(most, static_cast<int>(first.size()));
    }
  }
  // The limit of five is reached by the first tree on its own, so the bound checked in the loop
  // cannot be lowered.
  EXPECT_EQ(most, 5);
}

// One entry of the (4,15) or (3,15) sub-book without its key.
struct TwinRow {
  std::string own, block_opp, block_own, pair_opp, pair_own, last, moves;
  // Compares all seven texts, so two rows are equal only if their stones and their moves agree.
  bool operator==(const TwinRow&) const = default;
};

// The rows come in table order and without the key, the one field in which the two sub-books must
// differ. The level-4 stone is taken as the row names it and is not widened to a skip group.
std::vector<TwinRow> sub_book(const char* key) {
  std::vector<TwinRow> out;
  for (int i = 0; i < kBookTree8a.count; ++i) {
    const BookRow& r = kBookTree8a.rows[i];
    if (r.kind != BookRowKind::Entry || cells(r.terms[1]) != key) continue;
    out.push_back({cells(r.terms[2]), cells(r.terms[3]), cells(r.terms[4]), cells(r.terms[5]), cells(r.terms[6]),
                   cells(r.terms[7]), book_text(entry_moves(r))});
  }
  return out;
}

// The (3,15) sub-book is the (4,15) sub-book with these differences and no others.
TEST(BookEightA, TheThreeFifteenBookRepeatsTheFourFifteenBook) {
  // rows starts as the (4,15) sub-book and is edited step by step until it should equal the twin.
  // The order of the steps matters: the answers are changed first, because a row of moves may name
  // an answer that this step has just put in. For example, the row with the pair (15,3) (15,4) and
  // (4,12) exists only after (3,15) has become (4,12).
  std::vector<TwinRow> rows = sub_book("(4,15)");
  const std::vector<TwinRow> twin = sub_book("(3,15)");
  // where the engine answers on (3,15), the twin answers elsewhere
  const struct {
    const char *own, *block_opp, *block_own, *pair_opp, *from, *to;
    // The number of rows the change must touch, or -1 where one or more will do.
    int rows;
  } answers[] = {
      {"(16,4)", "(17,16)", "(4,17)", "(15,16) (15,17)", "(3,15)", "(6,16)", -1},
      {"(17,4)", "(17,16)", "(4,17)", "(15,16) (15,17)", "(3,15)", "(6,16)", -1},
      {"(17,4)", "(15,17)", "(4,17)", "(17,16)", "(3,15)", "(6,16)", -1},
      {"(17,4)", "(15,16)", "(4,17)", "(17,16)", "(3,15)", "(6,16)", 4},
      {"(16,16)", "(17,4)", "(4,17)", "(15,3) (15,4)", "(3,15)", "(4,12)", 4},
  };
  // single moves that differ, named with the pair as the twin has it
  const struct {
    const char *own, *block_opp, *block_own, *pair_opp, *pair_own, *last, *from, *to;
  } moves[] = {
      {"(16,4)", "(15,16)", "(17,16)", "(3,6)", "(6,4)", "(4,17)", "(15,17)", "(4,9)"},
      {"(16,4)", "(15,16)", "(17,16)", "(17,6)", "(16,9)", "(6,3)", "(8,3)", "(3,6)"},
      {"(16,4)", "(15,16)", "(17,16)", "(17,6)", "(16,9)", "(4,17)", "(15,17)", "(17,5)"},
      {"(16,4)", "(15,17)", "(17,16)", "(3,6)", "(6,4)", "(4,17)", "(16,15)", "(16,14)"},
      {"(16,4)", "(15,17)", "(17,16)", "(4,17)", "(16,14)", "(17,6)", "(14,4)", "(17,8)"},
      {"(17,4)", "(17,16)", "(4,17)", "(15,4)", "(15,3)", "(15,16) (15,17)", "(3,15)", "(6,16)"},
      {"(16,16)", "(17,4)", "(15,4)", "(17,14)", "(14,17)", "(4,17)", "(16,12)", "(16,11)"},
      {"(16,16)", "(17,4)", "(15,4)", "(14,17)", "(17,14)", "(4,17)", "(12,16)", "(11,16)"},
      {"(16,16)", "(17,4)", "(4,17)", "(15,3) (15,4)", "(4,12)", "(3,6)", "(6,3)", "(3,8)"},
      {"(16,16)", "(16,3)", "(16,5)", "(14,17)", "(17,14)", "(4,17)", "(11,17)", "(11,16)"},
  };
  // pairs the twin does not hold
  const struct {
    const char *own, *block_opp, *block_own, *pair_opp, *pair_own;
    int rows;
  } dropped[] = {
      {"(17,4)", "(15,16)", "(4,17)", "(17,16)", "(15,3)", 2},
      {"(17,4)", "(15,16)", "(4,17)", "(17,16)", "(4,12)", 4},
      {"(17,4)", "(17,16)", "(15,16)", "(4,17)", "(15,3)", 2},
  };
  for (const auto& a : answers) {
    int n = 0;
    for (TwinRow& r : rows)
      if (r.own == a.own && r.block_opp == a.block_opp && r.block_own == a.block_own && r.pair_opp == a.pair_opp &&
          r.pair_own == a.from) {
        r.pair_own = a.to;
        ++n;
      }
    EXPECT_GE(n, 1) << a.own << " " << a.block_opp;
    if (a.rows > 0) {
      EXPECT_EQ(n, a.rows) << a.own << " " << a.block_opp;
    }
  }
  // Each of these must match exactly one row, including the move it has now. A change that no
  // longer applies, or that fits two rows, therefore fails here and not as an unclear difference
  // at the end.
  for (const auto& m : moves) {
    int n = 0;
    for (TwinRow& r : rows)
      if (r.own == m.own && r.block_opp == m.block_opp && r.block_own == m.block_own && r.pair_opp == m.pair_opp &&
          r.pair_own == m.pair_own && r.last == m.last && r.moves == m.from) {
        r.moves = m.to;
        ++n;
      }
    EXPECT_EQ(n, 1) << m.own << " " << m.block_opp << " " << m.pair_opp << " " << m.last;
  }
  for (const auto& d : dropped) {
    // remove_if moves the kept rows to the front in their old order, which the comparison by index
    // needs. The number dropped is the distance from gone to the end, so it has to be taken before
    // the erase.
    const auto gone = std::remove_if(rows.begin(), rows.end(), [&](const TwinRow& r) {
      return r.own == d.own && r.block_opp == d.block_opp && r.block_own == d.block_own && r.pair_opp == d.pair_opp &&
             r.pair_own == d.pair_own;
    });
    EXPECT_EQ(rows.end() - gone, d.rows) << d.block_opp << " " << d.pair_own;
    rows.erase(gone, rows.end());
  }
  // after the opponent's (17,14) in block (16,3), (16,5) the twin has a second answer, (16,11)
  std::vector<TwinRow> added;
  auto last = rows.end();
  // The copies are collected first and inserted after the loop, because inserting into rows while
  // walking it could invalidate the iterator. last ends on the final matching row.
  for (auto it = rows.begin(); it != rows.end(); ++it)
    if (it->own == "(16,16)" && it->block_opp == "(16,3)" && it->pair_opp == "(17,14)" && it->pair_own == "(17,12)") {
      TwinRow copy = *it;
      copy.pair_own = "(16,11)";
      added.push_back(copy);
      last = it;
    }
  // Besides checking the number, this makes sure that last points at a row. Without a match it
  // would still be rows.end(), and last + 1 would lie beyond the vector.
  ASSERT_EQ(added.size(), 3u);
  // The copies go in as a block behind the (17,12) rows, with the same last stones and moves, so
  // the new answer follows the old one as it does in the twin.
  rows.insert(last + 1, added.begin(), added.end());
  ASSERT_EQ(rows.size(), twin.size());
  for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k], twin[k]) << "entry " << k << ": " << twin[k].block_opp << " "
                                                                           << twin[k].pair_opp << " " << twin[k].last;
}

// The driver reaches the first tree of 8 stones under a turned board.
TEST(BookEightA, TheDriverReadsTheFirstTree) {
  GoEngine& e = engine();
  Points black;
  Points white;
  const int k = 4;
  // The stones are those of the first case in WholeListsOfTellingBoards, each turned by the same
  // symmetry k. The expected move (8,3) is turned by it too, further down.
  for (const auto& [a, b] : book_points("(4,4) (17,4) (17,14) (12,4)")) {
    int x = 0, y = 0;
    book_symmetry(k, a, b, x, y);
    black.emplace_back(x, y);
  }
  for (const auto& [a, b] : book_points("(16,16) (4,16) (15,4) (6,3)")) {
    int x = 0, y = 0;
    book_symmetry(k, a, b, x, y);
    white.emplace_back(x, y);
  }
  set_stones(e, book_text(black), book_text(white));
  e.cur_side = 1;
  MoveMap map = {};
  opening_book_moves(e, map);
  // The engine is shared, so the turned stones are taken off again before the check.
  for (const auto& [px, py] : black) e.pan[px][py] = 0;
  for (const auto& [px, py] : white) e.pan[px][py] = 0;
  int x = 0, y = 0;
  book_symmetry(k, 8, 3, x, y);
  // The turned move has to be among the marked cells. Other cells may carry the same value without
  // failing the test.
  const Points marked = cells_with(map, kBookMoveValue);
  EXPECT_NE(std::find(marked.begin(), marked.end(), std::make_pair(x, y)), marked.end()) << book_text(marked);
}

}  // namespace
}  // namespace tavik::test
