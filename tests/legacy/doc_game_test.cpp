// The older game document: moves and passes with their refusal codes, the
// handicap stones, comments, the result text, the game-record header and
// the property-value reader, and the document the library holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "doc_support.h"
#include "legacy/legacy_board.h"
#include "legacy/legacy_doc.h"

namespace tavik::test {
namespace {

// Plays, refuses, captures and annotates on a game document, then reads its counters, arrays and
// texts directly to see what each call left behind. Positions are built with stones that are set,
// which leaves the move count at 0, while legacy_put_stone plays a move and advances the counters.
// Black is 1 and white is -1, and a play at (0,0) is a pass. The board in the work area is indexed
// with legacy_cell, but comments and move numbers in the document are indexed with
// legacy_doc_cell, so the two must not be mixed.
TEST(DocGame, PassCountsAMoveAndOffBoardIsRefused) {
  auto d = new_doc();
  ASSERT_EQ(legacy_put_stone(*d, 4, 4, 1), kLegacyDone);
  EXPECT_EQ(legacy_put_stone(*d, 0, 0, -1), kLegacyDone);
  EXPECT_EQ(d->move_count, 2);
  // The pass takes a move number like a stone does: as the second move it writes 2 into slot 0,
  // and the current point becomes (0,0).
  EXPECT_EQ(d->move_no[0], 2);
  EXPECT_EQ(d->move_no[legacy_doc_cell(4, 4)], 1);
  EXPECT_EQ(d->work->move_number, 2);
  EXPECT_EQ(d->cur_x, 0);
  EXPECT_EQ(d->cur_y, 0);
  EXPECT_EQ(d->last_colour, -1);
  // One zero coordinate does not make a pass: (0,5) and (5,0) are refused just like 20, the first
  // line past the board, and the negative -1.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {20, 3}, {3, 20}, {-1, 4}}) {
    EXPECT_EQ(legacy_put_stone(*d, x, y, 1), kLegacyOffBoard) << x << "," << y;
    EXPECT_EQ(legacy_doc_set_stone(*d, x, y, 1), kLegacyOffBoard) << x << "," << y;
  }
  EXPECT_EQ(d->move_count, 2);
}

// Each refusal leaves the document as it was.
TEST(DocGame, RefusalCodesComeInTheirOrder) {
  auto d = doc_position(R"(
      . X .
      X . .
  )");
  const std::string before = doc_board(*d);
  // Both neighbours of the corner, (2,1) and (1,2), are black, so a white stone there would have
  // no liberty and take nothing.
  EXPECT_EQ(legacy_put_stone(*d, 1, 1, -1), kLegacySuicide);
  EXPECT_EQ(legacy_put_stone(*d, 2, 1, -1), kLegacyOccupied);
  EXPECT_EQ(legacy_put_stone(*d, 2, 1, 1), kLegacyOccupied);
  EXPECT_EQ(legacy_put_stone(*d, 5, 5, 0), kLegacyBadColour);
  EXPECT_EQ(legacy_put_stone(*d, 5, 5, 2), kLegacyBadColour);
  // The colour is checked for a pass too, so (0,0) with colour 3 does not slip through as a move.
  EXPECT_EQ(legacy_put_stone(*d, 0, 0, 3), kLegacyBadColour);
  EXPECT_EQ(legacy_doc_set_stone(*d, 5, 5, 0), kLegacyBadColour);
  EXPECT_EQ(legacy_doc_set_stone(*d, 2, 1, -1), kLegacyOccupied);
  // Setting a stone at (0,0) reports success but is no pass: the board, the move count and the
  // work area's move number all stay as they were.
  EXPECT_EQ(legacy_doc_set_stone(*d, 0, 0, 1), kLegacyDone);
  EXPECT_EQ(doc_board(*d), before);
  EXPECT_EQ(d->move_count, 0);
  EXPECT_EQ(d->work->move_number, 0);
  // Black's own point is no suicide: the stone joins chains with liberties.
  EXPECT_EQ(legacy_put_stone(*d, 1, 1, 1), kLegacyDone);
}

TEST(DocGame, KoRecaptureIsRefusedUntilAMoveElsewhere) {
  auto d = doc_position(kDocKo, 5, 5);
  // Black takes white (6,6) at (7,6); white may not take back at (6,6) at once.
  ASSERT_EQ(legacy_put_stone(*d, 7, 6, 1), kLegacyDone);
  EXPECT_EQ(d->work->board[legacy_cell(6, 6)], 0);
  // The counter belongs to the side that captures: black_prisoners counts white stones taken by
  // black, and white_prisoners the reverse.
  EXPECT_EQ(d->black_prisoners, 1);
  EXPECT_EQ(legacy_put_stone(*d, 6, 6, -1), kLegacyKo);
  // One move by each side brings the turn back to white with the ban on (6,6) lifted.
  ASSERT_EQ(legacy_put_stone(*d, 15, 15, -1), kLegacyDone);
  ASSERT_EQ(legacy_put_stone(*d, 15, 16, 1), kLegacyDone);
  EXPECT_EQ(legacy_put_stone(*d, 6, 6, -1), kLegacyDone) << "the ko may be taken after a move elsewhere";
  EXPECT_EQ(d->work->board[legacy_cell(7, 6)], 0);
  EXPECT_EQ(d->white_prisoners, 1);
}

TEST(DocGame, HandicapStonesOfEachHandicap) {
  // The index is the handicap, and 0 and 1 place nothing. Order matters, because the chain ids are
  // compared with it below. The centre stone comes last where it is used (5, 7 and 9), and 6 and 8
  // leave it out.
  const std::vector<std::vector<std::pair<int, int>>> want = {
      {}, {}, {{16, 4}, {4, 16}}, {{16, 4}, {4, 16}, {4, 4}},
      {{16, 4}, {4, 16}, {4, 4}, {16, 16}},
      {{16, 4}, {4, 16}, {4, 4}, {16, 16}, {10, 10}},
      {{16, 4}, {4, 16}, {4, 4}, {16, 16}, {4, 10}, {16, 10}},
      {{16, 4}, {4, 16}, {4, 4}, {16, 16}, {4, 10}, {16, 10}, {10, 10}},
      {{16, 4}, {4, 16}, {4, 4}, {16, 16}, {4, 10}, {16, 10}, {10, 4}, {10, 16}},
      {{16, 4}, {4, 16}, {4, 4}, {16, 16}, {4, 10}, {16, 10}, {10, 4}, {10, 16}, {10, 10}}};
  for (int h = 0; h <= 9; ++h) {
    SCOPED_TRACE("handicap " + std::to_string(h));
    LegacyGoDoc d;
    // The handicap must be set before legacy_new_game, which reads it to place the stones.
    d.handicap = h;
    legacy_new_game(d);
    std::set<std::pair<int, int>> stones;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        const int v = d.work->board[legacy_cell(x, y)];
        ASSERT_GE(v, 0);
        if (v == 1) stones.insert({x, y});
      }
    EXPECT_EQ(stones, (std::set<std::pair<int, int>>(want[h].begin(), want[h].end())));
    // Placed in table order: the chain ids follow it.
    for (size_t k = 0; k < want[h].size(); ++k)
      EXPECT_EQ(doc_chain(d, want[h][k].first, want[h][k].second), static_cast<int>(k) + 1);
    // The colour to play is derived from the last colour. With handicap stones black counts as
    // having just played, so white is next; without them the last colour is white and black opens.
    EXPECT_EQ(d.last_colour, h >= 2 ? 1 : -1);
    EXPECT_EQ(d.work->side_colour, h >= 2 ? 1 : -1);
    EXPECT_EQ(legacy_is_black_to_play(d), h < 2);
    // Handicap stones are part of the starting position and do not count as moves.
    EXPECT_EQ(d.move_count, 0);
    EXPECT_EQ(d.handicap_points[4][0], 10);
  }
}

TEST(DocGame, CaptureEmptiesTheCommentsOfTheCapturedPointsOnly) {
  auto d = doc_position(R"(
      . X X O
      X O O .
      . X X .
  )");
  // Every point gets a comment, empty ones included, so a comment lost anywhere else would show.
  // The text begins with a digit, so the capture has to empty even comments that
  // legacy_clear_comments with 0 would keep.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) legacy_store_comment(*d, x, y, "7 note");
  // White's chain (2,2)-(3,2) has its last liberty at (4,2), so this move takes two stones.
  ASSERT_EQ(legacy_put_stone(*d, 4, 2, 1), kLegacyDone);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const bool taken = (x == 2 || x == 3) && y == 2;
      EXPECT_EQ(d->comments[legacy_doc_cell(x, y)].empty(), taken) << x << "," << y;
    }
  EXPECT_EQ(d->black_prisoners, 2);
  EXPECT_EQ(d->cur_x, 4);
  EXPECT_EQ(d->cur_y, 2);
  EXPECT_EQ(d->last_colour, 1);
}

TEST(DocGame, ClearingCommentsKeepsThoseThatBeginWithADigit) {
  auto d = new_doc();
  legacy_set_comment(*d, 1, 1, "12");
  legacy_set_comment(*d, 2, 1, "a move");
  legacy_set_comment(*d, 3, 1, "\xc8\xe6");  // a Korean character: its lead byte is negative
  legacy_set_comment(*d, 4, 1, "");
  legacy_set_comment(*d, 20, 1, "off the board");
  // Setting a comment moves the current point, but the refused one at (20,1) does not, so it stays
  // at 4 from the last valid call.
  EXPECT_EQ(d->cur_x, 4);
  legacy_store_comment(*d, 5, 1, "0");
  EXPECT_EQ(d->cur_x, 4) << "storing a comment leaves the current point";
  // With 0 only the first character decides: "12" and "0" survive. With 1, further down, the digit
  // no longer protects a comment.
  legacy_clear_comments(*d, 0);
  EXPECT_EQ(d->comments[legacy_doc_cell(1, 1)], "12");
  EXPECT_EQ(d->comments[legacy_doc_cell(2, 1)], "");
  EXPECT_EQ(d->comments[legacy_doc_cell(3, 1)], "");
  EXPECT_EQ(d->comments[legacy_doc_cell(4, 1)], "");
  EXPECT_EQ(d->comments[legacy_doc_cell(5, 1)], "0");
  legacy_clear_comments(*d, 1);
  EXPECT_EQ(d->comments[legacy_doc_cell(1, 1)], "");
}

TEST(DocGame, ResultTextInKorean) {
  struct Case {
    int result;
    double margin;
    const char* text;
  };
  // A half point is written as the whole part followed by different words, so 0.5 prints 0 and 6.5
  // prints 6. A result code such as 3, which is neither a win nor a draw, gives an empty text.
  const Case cases[] = {
      {1, 0.5, "\xc8\xe6 0\xc1\xfd \xb9\xdd\xbd\xc2"},    // black wins by half a point
      {2, 12.0, "\xb9\xe9 12\xc1\xfd \xbd\xc2"},          // white wins by 12
      {1, 3.0, "\xc8\xe6 3\xc1\xfd \xbd\xc2"},
      {2, 6.5, "\xb9\xe9 6\xc1\xfd \xb9\xdd\xbd\xc2"},
      {0, 0.0, "\xb9\xab\xbd\xc2\xba\xce"},                // a draw
      {3, 1.0, ""},
  };
  for (const Case& c : cases) {
    LegacyGoDoc d;
    d.result = static_cast<int8_t>(c.result);
    d.score_margin = c.margin;
    EXPECT_EQ(legacy_result_text(d), c.text) << c.result << " " << c.margin;
  }
}

TEST(DocGame, HeaderBytesWithEscapedTexts) {
  LegacyGoDoc d;
  // The KM[5.5] expected below comes from this reset, since nothing here sets the komi and a
  // freshly built document has 0.0.
  legacy_reset_counters(d);
  // The texts hold the characters that need care: a closing bracket and a backslash get a
  // backslash in front, while the opening bracket in the event stays as it is.
  d.black_name = "Kim]";
  d.white_name = "Lee\\";
  d.date = "2026-12-15";
  d.place = "Seoul";
  d.event = "Cup [3]";
  d.game_number = 7;
  d.handicap = 2;
  d.score_margin = 12.5;
  LegacyMemoryFile f;
  // The three numbers end up in TM, TB and TW, in that order.
  EXPECT_TRUE(legacy_write_sgf_header(d, &f, 3600, 40, 31));
  EXPECT_EQ(f.bytes(),
            "(;GM[1]FF[1]SZ[19]PB[Kim\\]]\r\nPW[Lee\\\\]\r\nDT[2026-12-15]\r\nPC[Seoul]\r\n"
            "KM[5.5]\r\nTM[3600]\r\nRU[Japanese]\r\nRE[12.5]\r\nEV[Cup [3\\]]\r\nGN[7]\r\n"
            "HA[2]\r\nTB[40]\r\nTW[31];\r\n)");
  // Whole numbers are written without a fraction.
  d.komi = 0.0;
  d.score_margin = 3.0;
  LegacyMemoryFile g;
  legacy_write_sgf_header(d, &g, 0, 0, 0);
  EXPECT_NE(g.bytes().find("KM[0]\r\n"), std::string::npos);
  EXPECT_NE(g.bytes().find("RE[3]\r\n"), std::string::npos);
  // The reader gives back what the writer escaped.
  LegacyMemoryFile back(f.bytes().substr(f.bytes().find("PB[") + 3));
  // Skipping three bytes puts the reader on the first byte of the value. It has to pass over the
  // escaped bracket in Kim\]] and stop at the second one.
  EXPECT_EQ(legacy_read_sgf_value(d, &back), "Kim]");
  LegacyMemoryFile event(f.bytes().substr(f.bytes().find("EV[") + 3));
  EXPECT_EQ(legacy_read_sgf_value(d, &event), "Cup [3]");
  LegacyMemoryFile white(f.bytes().substr(f.bytes().find("PW[") + 3));
  // The stored bytes are Lee\\], so the second backslash must be used up by the first. If it
  // escaped the bracket instead, the value would run on into the next property.
  EXPECT_EQ(legacy_read_sgf_value(d, &white), "Lee\\");
}

TEST(DocGame, ReaderStopsAtTheBracketOrTheEnd) {
  LegacyGoDoc d;
  LegacyMemoryFile f("abc]d");
  EXPECT_EQ(legacy_read_sgf_value(d, &f), "abc");
  // The closing bracket is consumed but not returned, which leaves the file at the byte after the
  // value.
  EXPECT_EQ(f.rest(), "d");
  LegacyMemoryFile g("abc");
  EXPECT_EQ(legacy_read_sgf_value(d, &g), "abc");
  // A backslash as the last byte has nothing to escape and is dropped.
  LegacyMemoryFile h("ab\\");
  EXPECT_EQ(legacy_read_sgf_value(d, &h), "ab");
  EXPECT_EQ(legacy_read_sgf_value(d, nullptr), "");
}

TEST(DocGame, AssignCopiesTheGameButNotTheCurrentPointOrTurn) {
  auto a = new_doc();
  ASSERT_EQ(legacy_put_stone(*a, 4, 4, 1), kLegacyDone);
  legacy_set_comment(*a, 5, 5, "5");
  a->black_name = "Park";
  a->komi = 6.5;
  a->result = 2;
  auto b = new_doc();
  // These values differ from those of a, whose current point is (5,5) and last colour 1, so an
  // assignment that copied them would be seen.
  b->cur_x = 9;
  b->last_colour = -1;
  *b = *a;
  EXPECT_EQ(std::memcmp(a->work, b->work, sizeof(LegacyWorkArea)), 0);
  EXPECT_EQ(b->comments[legacy_doc_cell(5, 5)], "5");
  EXPECT_EQ(b->move_no[legacy_doc_cell(4, 4)], 1);
  EXPECT_EQ(b->black_name, "Park");
  EXPECT_EQ(b->komi, 6.5);
  EXPECT_EQ(b->result, 2);
  EXPECT_EQ(b->cur_x, 9);
  EXPECT_EQ(b->last_colour, -1);
  // The contents are copied but not the pointer. With a shared area, a move in one document would
  // change the board of the other.
  EXPECT_NE(a->work, b->work);
}

TEST(DocGame, NewGameClearsTheWholeWorkArea) {
  auto d = new_doc();
  // Filling with a nonzero byte makes any part that the new game fails to clear show up in the
  // byte comparison.
  std::memset(d->work, 0x5a, sizeof(LegacyWorkArea));
  legacy_new_game(*d);
  auto zero = std::make_unique<LegacyWorkArea>();
  // The side colour is the one nonzero field after a new game without handicap: white counts as
  // last to play, so black opens.
  zero->side_colour = -1;
  EXPECT_EQ(std::memcmp(d->work, zero.get(), sizeof(LegacyWorkArea)), 0);
}

// A document that could not have its work area refuses every move.
TEST(DocGame, WithoutAWorkAreaEveryMoveIsRefused) {
  LegacyGoDoc d;
  std::free(d.work);
  // The pointer must be null and not merely freed, because a missing work area is recognised by
  // null.
  d.work = nullptr;
  // A handicap of 4 makes the new game want to place stones, so it also has to cope with having no
  // board.
  d.handicap = 4;
  legacy_new_game(d);
  EXPECT_EQ(legacy_put_stone(d, 4, 4, 1), kLegacyNoRoom);
  EXPECT_EQ(legacy_put_stone(d, 0, 0, 1), kLegacyNoRoom);
  EXPECT_EQ(legacy_doc_set_stone(d, 4, 4, 1), kLegacyNoRoom);
  // The lower-level calls have no refusal code to give, so they answer false, or 0 for the ko
  // test.
  EXPECT_FALSE(legacy_play_stone(d, 4, 4, 1, 1));
  EXPECT_FALSE(legacy_remove_stone(d, 4, 4));
  EXPECT_EQ(legacy_ko_test(d, 4, 4, 1), 0);
  EXPECT_FALSE(legacy_point_allowed(d, 7, 4, 4, 1));
  EXPECT_EQ(d.move_count, 0);
}

// The document the library holds is there from the start, with a zeroed work area.
TEST(DocGame, TheLibraryDocumentIsBuiltAtLoad) {
  ASSERT_NE(legacy_doc.work, nullptr);
  EXPECT_EQ(legacy_doc.board_size, 19);
  EXPECT_EQ(legacy_doc.handicap, 0);
  EXPECT_EQ(legacy_doc.komi, 0.0);
  const auto zero = std::make_unique<LegacyWorkArea>();
  // Here even the side colour is 0, unlike after legacy_new_game, which sets it to -1. The check
  // therefore relies on no earlier test in the same process using legacy_doc.
  EXPECT_EQ(std::memcmp(legacy_doc.work, zero.get(), sizeof(LegacyWorkArea)), 0);
  EXPECT_TRUE(legacy_doc.comments[legacy_doc_cell(19, 19)].empty());
}

}  // namespace
}  // namespace tavik::test
