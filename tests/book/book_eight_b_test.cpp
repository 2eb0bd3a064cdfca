// The second book of eight stones: whole lists of telling boards, its frame
// counted on its rows, its skip tests and early stops, the twin lines of the
// opponent's (5,16) and (5,17), and the limits over every position it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "book/book.h"
#include "book_fixture.h"
#include "book_frames8b.h"

namespace tavik::test {
namespace {

GoEngine& engine() {
  static auto e = new_engine();
  return *e;
}

// A test in the book's notation.
std::string term_text(const BookTerm& t) {
  std::string s = t.absent ? "no " : "";
  s += t.colour > 0 ? "own" : "opponent";
  if (t.count > 1) s += " one of";
  for (int k = 0; k < t.count; ++k) s += " (" + std::to_string(t.x[k]) + "," + std::to_string(t.y[k]) + ")";
  return s;
}

// The first n tests of a row, joined as the book writes them.
std::string prefix_text(const BookRow& r, int n) {
  std::string s;
  for (int k = 0; k < n && k < r.term_count; ++k) s += (k ? "; " : "") + term_text(r.terms[k]);
  return s;
}

// A whole row: its tests and its moves.
std::string row_text(const BookRow& r) {
  return prefix_text(r, r.term_count) + " -> " + book_text(entry_moves(r));
}

struct EightCase {
  const char* what;
  const char* own;
  const char* opponent;
  const char* moves;
};

// Whole lists of the second book, for every alternative board and either colour of the engine.
TEST(BookEightB, WholeListsOfTellingBoards) {
  const EightCase cases[] = {
      {"single points", "(4,3) (3,16) (15,4) (4,8)", "(16,16) (17,4) (3,5) (5,16)", "(5,17)"},
      {"levels 3 to 7 in one test, twice", "(4,3) (3,16) (5,17) (3,7)|(4,8)", "(16,16) (16,3) (3,5) (16,5)|(17,5)", "(3,4) (3,4)"},
      {"behind the guard (15,3)/(15,4)", "(4,3) (3,16) (17,4) (3,5)", "(16,16) (15,3)|(15,4) (4,5) (5,16)", "(5,17)"},
      {"a group of six at level 5", "(4,3) (4,16) (3,5) (16,5)", "(16,16) (16,3) (9,3)|(9,4)|(10,3)|(10,4)|(11,3)|(11,4) (3,14)", "(4,11)"},
      {"one test of seven levels", "(4,3) (16,4) (3,5) (12,3)", "(3,16) (15,16)|(15,17) (14,3) (17,16)", "(15,3)"},
      {"the block in full", "(4,3) (16,16) (4,15) (3,7)", "(4,17) (16,4) (3,5) (14,17)", "(17,14)"},
      {"one last stone with two entries, then the opponent's (3,16) key", "(4,3) (16,4) (16,15) (11,4)", "(16,17) (3,16) (14,3) (5,16)|(5,17)", "(15,3) (3,5) (15,3)"},
      {"behind the guard (16,5)/(17,5)", "(4,3) (16,16) (3,5) (14,17)", "(4,15) (16,5)|(17,5) (17,14) (4,17)", "(16,3)"},
      {"the most moves", "(4,3) (4,16) (3,5) (4,14)", "(16,16) (16,3) (6,17) (16,5)|(17,5)", "(10,3) (9,16) (10,3) (17,10) (9,16)"},
      {"two halves of the 4-3 lines describe one position", "(4,3) (4,16) (17,4) (4,8)", "(16,16) (15,4) (3,5) (3,14)", "(3,12) (3,12)"},
      {"behind the guard (15,3)/(15,4), the stone on (14,3)", "(4,3) (3,16) (17,4) (3,5)", "(16,16) (14,3) (4,5) (5,16)", ""},
      {"a stone moved off the entry", "(4,3) (3,16) (15,4) (4,8)", "(16,16) (17,4) (3,5) (6,16)", ""},
      {"keys not exclusive", "(4,3) (16,4) (16,15) (3,5)", "(16,17) (3,16) (4,5) (14,3)", "(17,6) (17,6)"},
      {"a move on the guard's point", "(4,3) (16,4) (16,17) (3,5)", "(3,16) (17,15)|(16,15) (4,5) (5,16)", "(17,15)"},
      {"the opponent's (3,15): its first entry", "(4,3) (16,16) (4,17) (3,5)", "(3,15) (16,4) (4,5) (14,17)", "(17,14)"},
      {"the opponent's (3,15): a block behind its skip test", "(4,3) (16,16) (3,5) (10,3)", "(3,15) (17,5)|(16,5) (16,3) (4,17)", "(10,17)"},
      {"behind the early stop, and earlier from the opponent's (16,16)", "(4,3) (4,16) (17,4) (4,8)", "(15,4)|(15,3) (16,16) (3,5) (3,14)", "(3,12) (3,12)"},
      {"behind both early stops", "(4,3) (16,16) (3,16) (3,5)", "(15,3)|(15,4) (5,16)|(5,17) (4,5) (14,17)", "(17,14)"},
      {"one position in three entries", "(4,3) (16,16) (4,17) (3,5)", "(3,15) (17,4) (14,17) (15,3)", "(17,14) (17,14) (17,14)"},
      {"one position, different moves", "(4,3) (16,16) (4,17) (3,5)", "(3,15) (17,4) (17,14) (15,3)", "(14,16) (14,17) (14,16)"},
      {"the early stop ends the call", "(4,3) (4,16) (17,4) (4,8)", "(14,4) (16,16) (3,5) (3,14)", ""},
      {"a stone moved off the entry", "(4,3) (16,16) (3,16) (3,5)", "(15,3) (6,16) (4,5) (14,17)", ""},
      {"the skip test of the opponent's (3,15) lines", "(4,3) (16,16) (3,5) (10,3)", "(3,15) (17,6) (16,3) (4,17)", ""},
      {"a move on the early stop's point", "(4,3) (4,16) (17,4) (4,8)", "(15,3)|(15,4) (16,17) (4,5) (16,15)", "(15,3)"},
      {"the last stone moved off the entry", "(4,3) (16,16) (4,17) (3,5)", "(3,15) (16,4) (4,5) (13,17)", ""},
      {"the engine's (4,4), the opponent's (3,16) and (15,16)", "(4,4) (16,4) (17,16) (6,4)", "(3,16) (15,16) (3,6) (14,3)", "(12,3)"},
      {"two opponent stones at levels 3 and 4", "(4,4) (17,4) (6,4)", "(3,16) (16,17) (16,15) (3,6) (5,16)", "(17,17)"},
      {"the engine on (16,15) in place of the opponent", "(4,4) (17,4) (16,15) (6,4)", "(3,16) (16,17) (3,6) (5,16)", ""},
      {"the opponent's (5,16) below the engine's (17,4): two blocks", "(4,4) (17,4) (3,16) (6,4)", "(5,16) (15,16) (3,6) (17,16)", "(5,17) (4,9)"},
      {"the same with the opponent's (5,17): its twin", "(4,4) (17,4) (3,16) (6,4)", "(5,17) (15,16) (3,6) (17,16)", "(4,14) (4,9)"},
      {"a position the first book also names: the opponent's (15,17)", "(4,4) (16,4) (17,16) (6,4)", "(15,17) (3,16) (3,6) (14,3)", "(12,3)"},
      {"a position the first book also names: the pair (14,3), (12,3)", "(4,4) (16,4) (17,16) (12,3)", "(15,17) (3,16) (14,3) (5,16)", "(3,10)"},
      {"a position the first book also names: the engine's (17,4)", "(4,4) (17,4) (5,16) (15,3)", "(16,16) (3,16) (15,4) (6,3)", "(3,6)"},
      {"a guard fails, the block after it holds", "(4,3) (3,16) (5,17) (17,10)", "(16,16) (17,3) (14,3)|(14,4) (3,5)|(4,5)", "(4,8)"},
      {"a skip test standing for the last stone", "(4,3) (3,16) (17,4) (5,17)", "(16,17) (15,3)|(15,4) (16,15)|(17,15) (3,5)|(4,5)", "(4,8)"},
      {"the opponent's (5,17) key: the engine's (8,16) in place of (5,17)", "(4,3) (16,16) (3,16) (8,16)", "(5,17) (16,4) (3,5) (14,17)", "(12,17)"},
      {"the opponent's (5,16) key: the engine's (5,17)", "(4,3) (16,16) (3,16) (5,17)", "(5,16) (16,4) (3,5) (14,17)", "(17,14)"},
      {"the opponent's (5,17) key: one position, two entries", "(4,3) (16,16) (3,16) (8,16)", "(5,17) (16,3) (3,5) (16,5)|(17,5)", "(3,7) (6,4)"},
      {"the opponent's (5,16) key: the counterpart of that position", "(4,3) (16,16) (3,16) (5,17)", "(5,16) (16,3) (3,5) (16,5)|(17,5)", "(6,16)"},
      {"the opponent's (5,17) key: the pair that the (5,16) key lacks", "(4,3) (16,16) (3,5) (17,17)", "(5,17) (16,5)|(17,5) (14,17) (16,3)", "(3,16)"},
      {"root: own (4,4) and (4,3)", "(4,4) (4,3) (16,16) (4,15)", "(4,17) (16,4) (3,5) (14,17)", ""},
      {"root: the opponent on (4,4)", "(4,3) (16,16) (4,15) (3,7)", "(4,4) (4,17) (16,4) (3,5)", ""},
  };
  for (const EightCase& c : cases)
    for (const std::string& own : stone_readings(c.own))
      for (const std::string& opp : stone_readings(c.opponent))
        for (int colour : {1, -1}) {
          SCOPED_TRACE(std::string(c.what) + ": own" + own + ", opponent" + opp + (colour > 0 ? ", black" : ", white"));
          EXPECT_EQ(book_text(read_tree(engine(), opening_book_8b, colour, own, opp)), c.moves);
        }
  // The tree counts no stones: a ninth stone given to it directly changes nothing.
  EXPECT_EQ(book_text(read_tree(engine(), opening_book_8b, 1, "(4,3) (3,16) (15,4) (4,8)",
                                "(16,16) (17,4) (3,5) (5,16) (10,10)")),
            "(5,17)");
}

// Reads a board through the dispatch of eight stones onto a list that already
// holds the given moves, as the first book of eight stones leaves it.
Points after_first_book(const Points& before, const char* own, const char* opp) {
  GoEngine& e = engine();
  BookBoard b(1, own, opp);
  int xs[kBookListSlots] = {};
  int ys[kBookListSlots] = {};
  e.cur_side = 1;
  e.pattern_count = 0;
  for (const auto& [x, y] : before) {
    ++e.pattern_count;
    xs[e.pattern_count] = x;
    ys[e.pattern_count] = y;
  }
  opening_book_8b(e, xs, ys, b.cells);
  Points p;
  for (int i = 1; i <= e.pattern_count; ++i) p.emplace_back(xs[i], ys[i]);
  return p;
}

// An early stop ends the call and keeps what the list held; a skip test that
// fails passes over its blocks only.
TEST(BookEightB, EarlyStopsKeepTheListAndSkipTestsPassOverTheirBlocksOnly) {
  const Points before = {{1, 1}, {2, 2}};
  // behind the first early stop: the stone on (14,4) ends the call, nothing is cleared
  EXPECT_EQ(book_text(after_first_book(before, "(4,3) (4,16) (17,4) (4,8)", "(14,4) (16,16) (3,5) (3,14)")),
            "(1,1) (2,2)");
  EXPECT_EQ(book_text(after_first_book(before, "(4,3) (4,16) (17,4) (4,8)", "(15,4) (16,16) (3,5) (3,14)")),
            "(1,1) (2,2) (3,12) (3,12)");
  // the second early stop, inside the last line: what came before it stays
  EXPECT_EQ(book_text(after_first_book(before, "(4,3) (16,16) (3,16) (3,5)", "(15,3) (6,16) (4,5) (14,17)")),
            "(1,1) (2,2)");
  // the dispatch of eight stones reads both books on one list
  GoEngine& e = engine();
  BookBoard b(1, "(4,3) (3,16) (15,4) (4,8)", "(16,16) (17,4) (3,5) (5,16)");
  int xs[kBookListSlots] = {};
  int ys[kBookListSlots] = {};
  e.cur_side = 1;
  opening_book_dispatch(e, xs, ys, b.cells, 8);
  EXPECT_EQ(e.pattern_count, 1);
  EXPECT_EQ(std::make_pair(xs[1], ys[1]), std::make_pair(5, 17));
  // the skip tests and stops of the rows: a stop ends the reading, a skip passes over its span
  int stops = 0;
  int skips = 0;
  for (int i = 0; i < kBookTree8b.count; ++i) {
    const BookRow& r = kBookTree8b.rows[i];
    if (r.kind == BookRowKind::Stop) {
      ++stops;
      // every entry after a stop, up to the end of its root, names the stop's group
      for (int j = i + 1; j < kBookTree8b.count && kBookTree8b.rows[j].kind != BookRowKind::Root; ++j) {
        const BookRow& s = kBookTree8b.rows[j];
        if (s.kind != BookRowKind::Entry) continue;
        bool names = false;
        for (int k = 0; k < s.term_count; ++k) names = names || term_text(s.terms[k]) == term_text(r.terms[0]);
        ASSERT_TRUE(names) << row_text(s);
      }
    }
    if (r.kind != BookRowKind::Skip) continue;
    ++skips;
    // the rows a skip test passes over all name its group, at one level
    int level = -1;
    for (int j = i + 1; j <= i + r.skip; ++j) {
      const BookRow& s = kBookTree8b.rows[j];
      if (s.kind != BookRowKind::Entry) continue;
      int at = -1;
      for (int k = 0; k < s.term_count; ++k)
        if (term_text(s.terms[k]) == term_text(r.terms[0])) at = k;
      ASSERT_GE(at, 0) << row_text(s);
      if (level < 0) level = at;
      ASSERT_EQ(at, level) << row_text(s);
    }
  }
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(skips, 24 + 16);
}

// The reading structure of the rows: each block as its stones down to level 4
// with its number of moves, and the skip tests of level 3 and the early stops in
// their places.
std::vector<std::string> structure() {
  std::vector<std::string> lines;
  std::string block;
  int moves = 0;
  auto flush = [&] {
    if (!block.empty()) lines.push_back(block + " = " + std::to_string(moves));
    block.clear();
    moves = 0;
  };
  for (int i = 0; i < kBookTree8b.count; ++i) {
    const BookRow& r = kBookTree8b.rows[i];
    if (r.kind == BookRowKind::Root) continue;
    if (r.kind == BookRowKind::Stop) {
      flush();
      lines.push_back("stop unless " + term_text(r.terms[0]));
      continue;
    }
    if (r.kind == BookRowKind::Skip) {
      int j = i + 1;
      while (kBookTree8b.rows[j].kind != BookRowKind::Entry) ++j;
      if (term_text(kBookTree8b.rows[j].terms[3]) == term_text(r.terms[0])) {
        flush();
        lines.push_back("skip unless " + term_text(r.terms[0]));
      }
      continue;
    }
    const std::string p = prefix_text(r, 5);
    if (p != block) flush();
    block = p;
    moves += r.move_count;
  }
  flush();
  return lines;
}

TEST(BookEightB, FrameOfEveryBranchAndBlock) {
  const std::vector<std::string> expected(std::begin(kFrame8bBlocks), std::end(kFrame8bBlocks));
  EXPECT_EQ(structure(), expected);
  // Branches in reading order: their blocks, leaves (ways down to the last stone) and moves.
  struct Run {
    std::string prefix;
    std::set<std::string> blocks;
    std::set<std::string> leaves;
    int finals = 0;
    int moves = 0;
    std::map<int, int> finals_by_moves;
  };
  std::vector<Run> runs;
  for (int i = 0; i < kBookTree8b.count; ++i) {
    const BookRow& r = kBookTree8b.rows[i];
    if (r.kind != BookRowKind::Entry) continue;
    ASSERT_EQ(r.term_count, 8) << row_text(r);
    const std::string p = prefix_text(r, 3);
    if (runs.empty() || runs.back().prefix != p) runs.push_back({p});
    Run& run = runs.back();
    run.blocks.insert(prefix_text(r, 5));
    run.leaves.insert(prefix_text(r, 7));
    ++run.finals;
    run.moves += r.move_count;
    ++run.finals_by_moves[r.move_count];
  }
  ASSERT_EQ(runs.size(), std::size(kFrame8bBranches));
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const Frame8bBranch& f = kFrame8bBranches[k];
    SCOPED_TRACE(f.prefix);
    EXPECT_EQ(runs[k].prefix, f.prefix);
    EXPECT_EQ(static_cast<int>(runs[k].blocks.size()), f.blocks);
    EXPECT_EQ(runs[k].moves, f.entries);
    if (f.leaves >= 0) {
      EXPECT_EQ(static_cast<int>(runs[k].leaves.size()), f.leaves);
    }
  }
  // The three parts: the engine's (4,4) lines, the first ten keys of its (4,3)
  // lines, and the rest of them.
  auto sum = [&](std::size_t from, std::size_t to, auto field) {
    int n = 0;
    for (std::size_t k = from; k < to; ++k) n += field(runs[k]);
    return n;
  };
  const auto blocks = [](const Run& r) { return static_cast<int>(r.blocks.size()); };
  const auto leaves = [](const Run& r) { return static_cast<int>(r.leaves.size()); };
  const auto finals = [](const Run& r) { return r.finals; };
  const auto moves = [](const Run& r) { return r.moves; };
  const auto two = [](const Run& r) { return r.finals_by_moves.count(2) ? r.finals_by_moves.at(2) : 0; };
  const auto three = [](const Run& r) { return r.finals_by_moves.count(3) ? r.finals_by_moves.at(3) : 0; };
  const std::size_t four_four = 8;  // branches of the engine's (4,4), read first
  const std::size_t first_half = four_four + 17;
  ASSERT_EQ(runs.size(), first_half + 10);
  // the engine's (4,3), first ten keys
  EXPECT_EQ(sum(four_four, first_half, blocks), 112);
  EXPECT_EQ(sum(four_four, first_half, leaves), 493);
  EXPECT_EQ(sum(four_four, first_half, finals), 1073);
  EXPECT_EQ(sum(four_four, first_half, moves), 1084);
  EXPECT_EQ(sum(four_four, first_half, two), 9);
  EXPECT_EQ(sum(four_four, first_half, three), 1);
  // the engine's (4,3), the rest, and its (4,4): one move per last stone
  EXPECT_EQ(sum(first_half, runs.size(), blocks), 59);
  EXPECT_EQ(sum(first_half, runs.size(), leaves), 261);
  EXPECT_EQ(sum(first_half, runs.size(), finals), 621);
  EXPECT_EQ(sum(first_half, runs.size(), moves), 621);
  EXPECT_EQ(sum(0, four_four, blocks), 41);
  EXPECT_EQ(sum(0, four_four, leaves), 193);
  EXPECT_EQ(sum(0, four_four, finals), 458);
  EXPECT_EQ(sum(0, four_four, moves), 458);
  // The keys of the engine's (4,3) in their order, with their moves.
  std::vector<std::string> keys;
  for (std::size_t k = four_four; k < runs.size(); ++k) {
    const std::string key = runs[k].prefix.substr(0, runs[k].prefix.rfind(';'));
    if (keys.empty() || keys.back().substr(0, keys.back().rfind(' ')) != key)
      keys.push_back(key + " 0");
    const std::size_t at = keys.back().rfind(' ');
    keys.back() = keys.back().substr(0, at + 1) + std::to_string(std::stoi(keys.back().substr(at + 1)) + runs[k].moves);
  }
  const std::vector<std::string> key_moves = {
      "own (4,3); opponent (16,16) 93",  "own (4,3); opponent (16,17) 131", "own (4,3); opponent (17,16) 95",
      "own (4,3); opponent (17,17) 50",  "own (4,3); opponent (4,16) 99",   "own (4,3); opponent (3,16) 1",
      "own (4,3); opponent (4,17) 72",   "own (4,3); opponent (3,16) 320",  "own (4,3); opponent (3,17) 52",
      "own (4,3); opponent (4,15) 171",  "own (4,3); opponent (3,15) 167",  "own (4,3); opponent (5,16) 95",
      "own (4,3); opponent (5,17) 95",   "own (4,3); opponent (17,4) 30",   "own (4,3); opponent (16,4) 12",
      "own (4,3); opponent (16,3) 48",   "own (4,3); opponent one of (15,3) (15,4) 174",
  };
  EXPECT_EQ(keys, key_moves);
}

// The skip tests by level and group: those before blocks, those before pairs
// of one opponent's stone and those that stand for a last stone.
TEST(BookEightB, SkipTestsByLevel) {
  std::map<std::string, int> found;
  bool four_three = false;
  int first_half_end = -1;
  for (int i = 0; i < kBookTree8b.count; ++i) {
    const BookRow& r = kBookTree8b.rows[i];
    if (r.kind == BookRowKind::Root) four_three = r.term_count == 2;
    if (r.kind == BookRowKind::Entry && four_three && first_half_end < 0 && term_text(r.terms[1]) == "opponent (3,15)")
      first_half_end = i;
    if (r.kind != BookRowKind::Skip) continue;
    int j = i + 1;
    while (kBookTree8b.rows[j].kind != BookRowKind::Entry) ++j;
    int at = 0;
    for (int k = 0; k < kBookTree8b.rows[j].term_count; ++k)
      if (term_text(kBookTree8b.rows[j].terms[k]) == term_text(r.terms[0])) at = k;
    const std::string part = !four_three ? "4-4" : first_half_end < 0 ? "4-3 first" : "4-3 rest";
    ++found[part + " level " + std::to_string(at) + ": " + term_text(r.terms[0])];
  }
  const std::map<std::string, int> expected = {
      {"4-3 first level 3: opponent one of (15,3) (15,4)", 8},
      {"4-3 first level 3: opponent one of (16,5) (17,5)", 6},
      {"4-3 first level 3: opponent one of (15,16) (15,17)", 2},
      {"4-3 first level 3: opponent one of (16,15) (17,15)", 2},
      {"4-3 first level 3: opponent one of (3,15) (4,15)", 1},
      {"4-3 first level 5: opponent one of (9,3) (9,4)", 2},
      {"4-3 first level 5: opponent one of (15,3) (15,4)", 1},
      {"4-3 first level 7: opponent one of (3,5) (4,5)", 2},
      {"4-3 rest level 3: opponent one of (16,5) (17,5)", 3},
      {"4-3 rest level 3: opponent one of (15,16) (15,17)", 3},
      {"4-3 rest level 3: opponent one of (16,15) (17,15)", 3},
      {"4-3 rest level 3: opponent one of (3,15) (4,15)", 1},
      {"4-4 level 3: opponent one of (15,16) (15,17)", 3},
      {"4-4 level 3: opponent one of (16,15) (17,15)", 2},
      {"4-4 level 3: opponent one of (15,3) (15,4)", 1},
  };
  EXPECT_EQ(found, expected);
}

// The rows of one branch, as text.
std::vector<std::string> branch_rows(const std::string& prefix) {
  std::vector<std::string> rows;
  for (int i = 0; i < kBookTree8b.count; ++i) {
    const BookRow& r = kBookTree8b.rows[i];
    if (r.kind == BookRowKind::Entry && prefix_text(r, 3) == prefix) rows.push_back(row_text(r));
  }
  return rows;
}

// The moves of a row as text, and the row with other moves.
std::string moves_of(const std::string& row) { return row.substr(row.find(" -> ") + 4); }
std::string with_moves(const std::string& row, const std::string& moves) {
  return row.substr(0, row.find(" -> ") + 4) + moves;
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

// The key (5,17) repeats the lines of the key (5,16) but for the differences the
// book lists, in the (4,3) lines below the engine's (16,16) and in the (4,4)
// lines below the engine's (17,4).
TEST(BookEightB, TwinLinesDifferExactlyAsListed) {
  const std::string b = "own (4,3); opponent (5,16); own (16,16)";
  const std::string block_164 = b + "; opponent (16,4); own (3,16); opponent (3,5); own (5,17)";
  const std::string block_163 = b + "; opponent (16,3); own (3,16); opponent (3,5); own (5,17)";
  const std::string block_174 = b + "; opponent (17,4); own (3,16); opponent (3,5); own (5,17)";
  const std::string block_165 = b + "; opponent one of (16,5) (17,5); own (3,5)";
  std::vector<std::string> expected;
  int dropped = 0;
  int renamed = 0;
  std::string last_of_165;
  for (const std::string& row : branch_rows(b)) {
    if (row.rfind(block_174, 0) == 0) {
      ++dropped;
      continue;
    }
    std::string c = replaced(row, "opponent (5,16)", "opponent (5,17)");
    if (row.rfind(block_164, 0) == 0 || row.rfind(block_163, 0) == 0) {
      c = replaced(c, "; own (5,17); ", "; own (8,16); ");
      ++renamed;
      if (row.rfind(block_164, 0) == 0 && row.find("; opponent (14,17) -> ") != std::string::npos) {
        EXPECT_EQ(moves_of(row), "(17,14)");
        c = with_moves(c, "(12,17)");
      }
      if (row.rfind(block_163, 0) == 0 && row.find("; opponent one of (16,5) (17,5) -> ") != std::string::npos) {
        EXPECT_EQ(moves_of(row), "(6,16)");
        // the move the book leaves open: the extension (3,7) against the approach on (3,5),
        // where the same position gets the pincer (6,4) in the last block
        c = with_moves(c, "(3,7)");
      }
    }
    expected.push_back(c);
    if (row.rfind(block_165, 0) == 0) last_of_165 = c;
  }
  // one more pair below the opponent's (16,5) or (17,5) with the engine's (3,5)
  const auto at = std::find(expected.begin(), expected.end(), last_of_165) + 1;
  const std::string c165 = replaced(block_165, "opponent (5,16)", "opponent (5,17)");
  expected.insert(at, {c165 + "; opponent (14,17); own (17,17); opponent (16,3) -> (3,16)",
                       c165 + "; opponent (14,17); own (17,17); opponent (3,16) -> (16,3)"});
  EXPECT_EQ(dropped, 2);
  EXPECT_GT(renamed, 2);
  EXPECT_EQ(branch_rows("own (4,3); opponent (5,17); own (16,16)"), expected);

  // (4,4) lines: the engine's (5,17) answers are left out, its seven moves (5,17) become (4,14)
  expected.clear();
  dropped = 0;
  int moved = 0;
  for (const std::string& row : branch_rows("own (4,4); opponent (5,16); own (17,4)")) {
    if (row.find("; own (5,17); ") != std::string::npos) {
      ++dropped;
      continue;
    }
    std::string m = replaced(row, "opponent (5,16)", "opponent (5,17)");
    if (moves_of(m) == "(5,17)") {
      m = with_moves(m, "(4,14)");
      ++moved;
    }
    expected.push_back(m);
  }
  EXPECT_EQ(dropped, 7);
  EXPECT_EQ(moved, 7);
  EXPECT_EQ(branch_rows("own (4,4); opponent (5,17); own (17,4)"), expected);
}

// Over every position the second book names: at most five moves in one call,
// and only for the one board the book gives; at most three for the positions of
// the lines after the opponent's (4,15), two below the engine's (4,4); every move
// on the board and on an empty point, but for the sixteen entries whose move is a
// point of one of their own groups.
TEST(BookEightB, LimitsOverEveryPosition) {
  GoEngine& e = engine();
  bool four_three = false;
  bool rest = false;
  int on_own_group = 0;
  int positions = 0;
  std::set<std::string> five;
  for (int i = 0; i < kBookTree8b.count; ++i) {
    const BookRow& r = kBookTree8b.rows[i];
    if (r.kind == BookRowKind::Root) four_three = r.term_count == 2;
    if (r.kind != BookRowKind::Entry) continue;
    if (four_three && term_text(r.terms[1]) == "opponent (3,15)") rest = true;
    bool own_group = false;
    for (const auto& [x, y] : entry_moves(r)) {
      EXPECT_TRUE(x >= 3 && x <= 17 && y >= 3 && y <= 17) << row_text(r);
      for (int k = 0; k < r.term_count; ++k)
        for (int c = 0; c < r.terms[k].count; ++c) own_group = own_group || (r.terms[k].x[c] == x && r.terms[k].y[c] == y);
    }
    on_own_group += own_group;
    for (const EntryPosition& p : entry_positions(r)) {
      ++positions;
      const Points moves = read_position(e, opening_book_8b, 1, p);
      const int n = static_cast<int>(moves.size());
      ASSERT_LE(n, 5) << row_text(r);
      EXPECT_NE(n, 4) << row_text(r);
      if (!four_three) EXPECT_LE(n, 2) << row_text(r);
      if (rest) EXPECT_LE(n, 3) << row_text(r);
      if (n == 5) {
        auto stones = p.stones;
        std::sort(stones.begin(), stones.end());
        std::string key;
        for (const auto& [pt, colour] : stones) key += book_text({pt}) + (colour > 0 ? "+" : "-");
        five.insert(key);
      }
      if (own_group) continue;
      for (const auto& m : entry_moves(r))
        for (const auto& [pt, colour] : p.stones) EXPECT_NE(pt, m) << row_text(r);
    }
  }
  // the board of the opponent's (16,16) and (16,3) with the engine's (4,16), (3,5) and
  // (4,14), the opponent's last stone on (16,5) or (17,5)
  EXPECT_EQ(five.size(), 2u);
  EXPECT_EQ(on_own_group, 16);
  EXPECT_GT(positions, 3000);
}

}  // namespace
}  // namespace tavik::test
