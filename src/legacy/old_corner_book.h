// The rows of the corner sequence book: fixed answers for numbered move
// sequences in the corner around (1,19), in book order.
#pragma once

namespace tavik {

// One point of a row: (x, y) and the colour that must stand there
// (+1 black, -1 white, 0 empty); x 0 ends a list.
struct OldBookPoint {
  int x, y, colour;
};
constexpr OldBookPoint B(int x, int y) { return {x, y, 1}; }
constexpr OldBookPoint W(int x, int y) { return {x, y, -1}; }
constexpr OldBookPoint E(int x, int y) { return {x, y, 0}; }

// Rows written out with the book, and rows authored within its frame.
inline constexpr int kBookWritten = 0;
inline constexpr int kBookAuthored = 1;

// One book row: the sequence key and step it answers, the tests that must all
// hold, the black stones of which one must stand (when listed), the answer's
// value and point.
struct OldBookEntry {
  int key;
  int step;
  OldBookPoint tests[9];
  OldBookPoint alternatives[5];
  int value;
  int x, y;
  int origin;  // kBookWritten or kBookAuthored
};

// The book's rows in book order, and their number.
const OldBookEntry* corner_book_rows();
int corner_book_row_count();

}  // namespace tavik
