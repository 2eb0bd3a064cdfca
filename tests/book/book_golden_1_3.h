// The entries of the books of 1, 2 and 3 stones as the book writes them: the
// stones of each position, then the moves the tree appends for it.
#pragma once

namespace tavik::test {

// Fixes the expected answers of the three smallest books as plain text, so that a change to a
// stone test or to an answer shows up as a difference from a row here. Each row pairs a book
// number with one line of text, in which semicolons part the stone tests and an arrow parts them
// from the moves. Colours are relative to the side the engine plays, so one row serves for black
// and for white. Nothing here parses or checks the text; a reader has to split it at the arrow
// first, because book_points skips words and would return stones and moves as one list.
struct GoldenEntry {
  // Equals the number of stone tests in the text, a "one of" group counting as a single stone:
  // "own (4,4); opponent (4,16) -> ..." has two tests and stands under 2.
  int tree;
  // A string literal, so it lives as long as the program and is not freed. Points inside a group
  // are not always ascending, as in "(15,17) (15,16)", whereas term_points_text sorts them, so the
  // two texts match only after sorting.
  const char* entry;
};

// Within one book no position is named by two rows, so a new row must not repeat a point already
// listed after the same earlier stones. A group stands for one position per point: "opponent one
// of (3,3) (5,3) (5,4)" covers three, all answered by (16,16). Rows with equal answers may still
// stand apart, as (15,3) (15,4) and (16,5) (17,5) do after (4,3) and (4,16). Moves are not in
// coordinate order, so sorting them would lose what the row records. The array takes its size from
// the rows.
inline constexpr GoldenEntry kGoldenEntries[] = {
    {1, "opponent (4,4) -> (16,16) (17,16) (4,16)"},
    {1, "opponent (4,3) -> (16,16) (4,16)"},
    {1, "opponent one of (3,3) (5,3) (5,4) -> (16,16)"},
    {2, "own (4,4); opponent one of (16,16) (16,17) (17,17) -> (17,4) (16,4) (16,3)"},
    {2, "own (4,4); opponent one of (15,17) (15,16) -> (16,4) (16,3)"},
    {2, "own (4,4); opponent (4,16) -> (17,4) (16,4) (16,16)"},
    {2, "own (4,4); opponent one of (4,15) (3,15) -> (16,16) (17,4) (16,4)"},
    {2, "own (4,4); opponent one of (5,17) (5,16) -> (16,4) (17,4)"},
    {2, "own (4,4); opponent one of (4,17) (3,17) -> (16,4) (17,4) (16,16)"},
    {2, "own (4,4); opponent (3,16) -> (16,4) (17,4) (17,16)"},
    {2, "own (4,3); opponent (16,16) -> (4,16) (3,16)"},
    {2, "own (4,3); opponent (16,17) -> (16,4) (3,16) (4,16)"},
    {2, "own (4,3); opponent (17,16) -> (4,16) (3,16)"},
    {2, "own (4,3); opponent (17,17) -> (16,4) (4,16)"},
    {2, "own (4,3); opponent one of (15,17) (15,16) -> (4,16)"},
    {2, "own (4,3); opponent one of (16,15) (17,15) -> (4,16)"},
    {2, "own (4,3); opponent (4,16) -> (17,4) (16,4) (16,16)"},
    {2, "own (4,3); opponent (4,17) -> (17,4) (16,4) (16,16)"},
    {2, "own (4,3); opponent (3,16) -> (17,16) (16,16) (16,4)"},
    {2, "own (4,3); opponent (3,17) -> (16,4) (16,16)"},
    {2, "own (4,3); opponent one of (4,15) (3,15) -> (16,4) (16,16)"},
    {2, "own (4,3); opponent one of (5,17) (5,16) -> (16,4) (16,16)"},
    {2, "own (4,3); opponent (17,4) -> (3,16) (16,16) (4,16)"},
    {2, "own (4,3); opponent (16,3) -> (4,16) (16,16) (16,17)"},
    {2, "own (4,3); opponent (16,4) -> (4,16) (16,16) (3,16)"},
    {2, "own (4,3); opponent (17,3) -> (16,16) (4,16)"},
    {2, "own (4,3); opponent one of (15,4) (15,3) -> (16,16) (4,16)"},
    {2, "own (4,3); opponent one of (17,5) (16,5) -> (16,16) (4,16)"},
    {3, "opponent (4,4); own (16,16); opponent one of (16,3) (16,4) (16,5) (15,3) (15,4) (17,3) (17,4) (17,5) -> (4,16) (3,16)"},
    {3, "opponent (4,4); own (17,16); opponent one of (3,16) (4,16) (3,17) (4,17) (3,15) (4,15) (5,16) (5,17) -> (16,4)"},
    {3, "opponent (4,4); own (17,16); opponent one of (16,3) (16,4) (16,5) (15,3) (15,4) (17,3) (17,4) (17,5) -> (4,16)"},
    {3, "opponent (4,4); own (4,16); opponent (16,16) -> (16,4) (16,3) (17,4)"},
    {3, "opponent (4,4); own (4,16); opponent (16,17) -> (17,4) (16,4)"},
    {3, "opponent (4,4); own (4,16); opponent one of (15,16) (15,17) (16,15) (17,16) (17,15) (17,17) -> (16,3) (16,4)"},
    {3, "opponent (4,4); own (4,16); opponent one of (16,4) (16,3) (17,3) -> (17,16) (16,16)"},
    {3, "opponent (4,4); own (4,16); opponent (17,4) -> (16,17) (16,16)"},
    {3, "opponent (4,4); own (4,16); opponent one of (15,3) (15,4) (16,5) (17,5) -> (16,16)"},
    {3, "opponent (3,3); own (16,16); opponent (16,4) -> (3,16) (4,16)"},
    {3, "opponent (3,3); own (16,16); opponent one of (16,3) (16,5) (15,3) (15,4) (17,3) (17,4) (17,5) -> (3,16) (4,16)"},
    {3, "opponent (4,3); own (16,16); opponent (4,17) -> (16,4) (17,4)"},
    {3, "opponent (4,3); own (16,16); opponent (3,16) -> (16,3) (16,4)"},
    {3, "opponent (4,3); own (16,16); opponent (4,16) -> (17,4) (16,4)"},
    {3, "opponent (4,3); own (16,16); opponent (3,17) -> (16,4)"},
    {3, "opponent (4,3); own (16,16); opponent one of (3,15) (4,15) -> (17,4) (16,4)"},
    {3, "opponent (4,3); own (16,16); opponent one of (5,16) (5,17) -> (16,4)"},
    {3, "opponent (4,3); own (16,16); opponent (16,4) -> (3,16) (4,16)"},
    {3, "opponent (4,3); own (16,16); opponent one of (16,3) (16,5) (15,3) (15,4) (17,4) (17,5) -> (4,16) (3,16)"},
    {3, "opponent (4,3); own (16,16); opponent (17,3) -> (4,16)"},
    {3, "opponent (4,3); own (4,16); opponent one of (16,15) (16,17) (16,16) (17,15) -> (17,4) (16,4)"},
    {3, "opponent (4,3); own (4,16); opponent one of (15,16) (15,17) (17,16) (17,17) -> (16,4) (16,3)"},
    {3, "opponent (4,3); own (4,16); opponent one of (17,3) (17,4) -> (16,16) (17,16)"},
    {3, "opponent (4,3); own (4,16); opponent one of (15,3) (15,4) -> (16,16)"},
    {3, "opponent (4,3); own (4,16); opponent one of (16,5) (17,5) -> (16,16)"},
    {3, "opponent (4,3); own (4,16); opponent one of (16,3) (16,4) -> (16,16)"},
    {3, "opponent (5,3); own (16,16); opponent one of (16,5) (15,3) (15,4) (17,3) (17,5) (16,4) (16,3) (17,4) -> (4,16)"},
    {3, "opponent (5,3); own (16,16); opponent one of (3,15) (4,15) (3,16) (4,16) (5,16) (3,17) (4,17) (5,17) -> (16,4)"},
    {3, "opponent (5,4); own (16,16); opponent one of (16,5) (15,3) (15,4) (17,3) (17,5) (16,4) (16,3) (17,4) -> (4,16)"},
    {3, "opponent (5,4); own (16,16); opponent one of (3,15) (4,15) (3,16) (4,16) (5,15) (3,17) (4,17) (5,17) -> (16,4)"},
};

}  // namespace tavik::test
