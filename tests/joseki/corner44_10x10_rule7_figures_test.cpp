// The figures of the 10x10 4-4 rules of 7 to 18 stones recomputed from their
// leaves: per member the leaves, points, values, turns, maps and the most
// entries of one call; per branch of rules 7 and 8 its leaves and the points
// with their value ranges; per row of rules 9 to 12 its entries in order; and
// that every leaf names a whole corner of its count with its point empty.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "corner44_10x10_figures.h"
#include "joseki_fixture.h"
#include "support/diagram.h"

namespace tavik {
namespace corner44_10x10_rule7_figures_cases {

// The engine the figures are recomputed on, made once.
GoEngine& scratch() {
  // Made once and shared by the tests of this file. The test of the fifteenth stone writes to its
  // pattern_count, so the value left there depends on which test ran before; code that reads the
  // count must first set it to zero, as that test does.
  static const auto e = test::new_engine();
  return *e;
}

// One row of a branch table, which sums a branch up: how many leaves it has, and per point the
// count with the lowest and highest value. The order of the leaves is not recorded, so swapping
// two leaves inside a branch does not show here.
struct BlockFrame {
  int block;
  int leaves;
  const char* points;
};

// One row of a rule of 9 to 12 stones, with its entries spelled out in the order of the leaves.
// Unlike the branch tables this pins the order, the repeats and the turn of each entry, so
// swapping two different leaves of a row changes the text.
struct RowEntries {
  int block;
  const char* entries;
};

// The branch tables of rules 7 and 8: block, leaves, and per point "(x,y) leaves low-high".
const std::vector<BlockFrame> kFrames7 = {
    {1, 1, "(2,9) 1 23.00-23.00"},  // P1
    {2, 6, "(2,5) 2 35.00-35.00; (3,4) 2 30.00-35.00; (3,5) 1 35.00-35.00; (3,8) 1 30.00-30.00"},  // P2
    {3, 2, "(2,5) 2 30.00-30.00"},  // P3
    {4, 17, "(2,2) 1 27.00-27.00; (2,3) 3 26.90-27.00; (2,4) 4 26.00-37.00; (2,5) 1 27.00-27.00; (3,2) 2 26.00-27.00; (3,3) 2 26.30-26.30; (3,5) 3 27.00-37.00; (5,2) 1 26.50-26.50"},  // P4
    {5, 37, "(2,5) 1 25.00-25.00; (2,6) 2 24.50-25.00; (3,3) 1 24.00-24.00; (3,4) 3 24.00-27.00; (3,5) 8 24.00-29.90; (3,7) 2 26.30-26.50; (3,8) 1 27.50-27.50; (4,2) 1 27.50-27.50; (4,3) 2 26.80-27.00; (4,5) 3 27.50-37.00; (5,3) 4 14.00-27.50; (5,4) 3 27.50-37.00; (5,6) 2 23.30-30.00; (6,2) 1 27.20-27.20; (6,6) 1 27.00-27.00; (7,3) 2 26.00-27.00"},  // P5
    {6, 29, "(2,2) 2 26.00-28.00; (2,3) 5 13.50-27.00; (2,4) 3 26.00-37.00; (2,5) 2 27.00-28.00; (3,2) 2 26.00-27.00; (3,3) 4 23.00-26.70; (3,5) 4 19.00-37.00; (4,5) 1 32.00-32.00; (4,8) 1 22.90-22.90; (5,2) 3 18.90-26.70; (5,6) 1 19.00-19.00; (5,8) 1 23.00-23.00"},  // P6
    {7, 37, "(2,4) 1 23.80-23.80; (2,5) 1 14.00-14.00; (3,3) 1 24.30-24.30; (3,4) 1 26.50-26.50; (3,5) 9 24.00-29.70; (3,7) 2 26.50-26.50; (3,8) 1 26.80-26.80; (4,2) 1 25.00-25.00; (4,3) 6 24.00-31.00; (4,5) 6 27.50-35.00; (5,3) 3 21.00-31.00; (5,4) 1 33.00-33.00; (5,6) 3 27.50-31.00; (6,2) 1 25.00-25.00"},  // P7
    {8, 54, "(2,2) 2 35.00-38.00; (2,3) 1 30.00-30.00; (2,4) 2 26.00-26.50; (2,5) 5 29.00-38.00; (2,6) 6 22.50-34.00; (3,2) 1 26.00-26.00; (3,3) 1 29.00-29.00; (3,4) 3 26.00-33.80; (3,5) 4 24.30-26.00; (3,9) 2 22.50-26.70; (4,2) 1 30.00-30.00; (4,3) 5 22.50-33.80; (4,5) 1 26.00-26.00; (4,8) 1 23.40-23.40; (4,9) 2 24.50-26.70; (5,2) 2 22.50-22.50; (5,3) 3 26.00-40.00; (5,4) 3 27.00-40.00; (5,8) 2 23.50-24.50; (6,3) 1 40.00-40.00; (6,4) 3 23.50-24.00; (7,3) 1 24.50-24.50; (7,4) 1 24.50-24.50; (7,6) 1 23.30-23.30"},  // P8
    {9, 2, "(4,8) 1 32.00-32.00; (5,5) 1 32.00-32.00"},  // P9
    {10, 7, "(2,2) 1 30.00-30.00; (4,2) 2 30.00-30.00; (5,2) 1 30.00-30.00; (5,3) 3 26.00-30.00"},  // P10
    {11, 3, "(2,4) 1 26.00-26.00; (2,9) 1 25.50-25.50; (5,3) 1 26.00-26.00"},  // P11
    {12, 3, "(2,4) 1 27.00-27.00; (3,8) 1 17.50-17.50; (5,3) 1 27.00-27.00"},  // P12
    {13, 1, "(4,5) 1 31.00-31.00"},  // P13
    {14, 20, "(2,6) 1 25.50-25.50; (3,3) 1 19.00-19.00; (3,5) 1 26.00-26.00; (3,7) 1 25.50-25.50; (3,8) 1 35.00-35.00; (3,9) 1 23.00-23.00; (3,10) 2 23.00-23.50; (4,5) 2 35.00-36.00; (4,9) 3 23.00-24.50; (5,4) 1 29.00-29.00; (5,6) 3 23.50-29.00; (5,7) 1 19.00-19.00; (5,8) 1 29.00-29.00; (6,3) 1 29.00-29.00"},  // P14
    {21, 1, "(5,6) 1 30.00-30.00"},  // T1
    {22, 16, "(2,3) 1 14.50-14.50; (2,4) 1 26.90-26.90; (2,5) 2 14.00-30.00; (2,6) 1 30.00-30.00; (3,3) 2 28.00-29.90; (5,2) 1 27.00-27.00; (5,4) 1 23.80-23.80; (6,3) 1 27.00-27.00; (7,3) 2 22.70-23.60; (7,4) 1 22.70-22.70; (8,3) 3 22.60-23.70"},  // T2
    {23, 7, "(2,4) 3 30.00-30.30; (3,3) 1 29.90-29.90; (4,3) 2 30.50-30.50; (5,2) 1 30.50-30.50"},  // T3
    {24, 4, "(4,6) 2 18.00-22.50; (4,7) 1 23.00-23.00; (4,8) 1 18.00-18.00"},  // T4
    {25, 1, "(3,9) 1 22.00-22.00"},  // T5
    {26, 1, "(2,6) 1 22.00-22.00"},  // T6
    {27, 1, "(4,8) 1 25.00-25.00"},  // T7
    {28, 3, "(3,9) 1 24.00-24.00; (3,10) 1 23.00-23.00; (4,9) 1 22.00-22.00"},  // T8
};
// The same figures with the branches of the rule of seven joined. For (2,2), P4 gives 1 leaf, P6
// gives 2, P8 gives 2 and P10 gives 1, which makes 6, with values from 26.00 in P6 to 38.00 in P8.
// The literal is cut at a fixed width, even inside numbers, and the pieces join without a
// separator, so an edit must keep the spaces exactly.
const char* const kCandidates7 =
    "(2,2) 6 26.00-38.00; (2,3) 10 13.50-30.00; (2,4) 16 23.80-37.00; (2,5) 16 14.00-38.00; (2,6) 11 22.0"
    "0-34.00; (2,9) 2 23.00-25.50; (3,2) 5 26.00-27.00; (3,3) 13 19.00-29.90; (3,4) 9 24.00-35.00; (3,5) "
    "30 19.00-37.00; (3,7) 5 25.50-26.50; (3,8) 5 17.50-35.00; (3,9) 5 22.00-26.70; (3,10) 3 23.00-23.50;"
    " (4,2) 5 25.00-30.00; (4,3) 15 22.50-33.80; (4,5) 14 26.00-37.00; (4,6) 2 18.00-22.50; (4,7) 1 23.00"
    "-23.00; (4,8) 5 18.00-32.00; (4,9) 6 22.00-26.70; (5,2) 9 18.90-30.50; (5,3) 15 14.00-40.00; (5,4) 9"
    " 23.80-40.00; (5,5) 1 32.00-32.00; (5,6) 10 19.00-31.00; (5,7) 1 19.00-19.00; (5,8) 4 23.00-29.00; ("
    "6,2) 2 25.00-27.20; (6,3) 3 27.00-40.00; (6,4) 3 23.50-24.00; (6,6) 1 27.00-27.00; (7,3) 5 22.70-27."
    "00; (7,4) 2 22.70-24.50; (7,6) 1 23.30-23.30; (8,3) 3 22.60-23.70";
// The blocks go from 1 to 8 and then from 21 to 28, the second group being labelled T with the
// block number less 20. Their leaves add up to 247, which is also the sum of the three turn counts
// the test expects for eight stones, 110, 92 and 45.
const std::vector<BlockFrame> kFrames8 = {
    {1, 38, "(2,2) 1 28.00-28.00; (2,3) 5 26.00-35.00; (2,5) 3 26.50-28.00; (2,8) 1 25.50-25.50; (3,2) 2 22.00-35.00; (3,3) 1 25.50-25.50; (3,5) 4 22.50-30.00; (3,8) 2 25.50-30.00; (4,2) 1 19.00-19.00; (4,3) 3 19.00-26.00; (4,5) 2 23.50-32.00; (4,6) 4 26.00-30.00; (4,7) 2 18.90-30.00; (4,8) 1 26.00-26.00; (5,3) 1 35.00-35.00; (5,4) 2 26.00-26.00; (5,6) 1 26.00-26.00; (6,6) 1 26.00-26.00; (9,3) 1 19.00-19.00"},  // P1
    {2, 9, "(2,5) 1 34.00-34.00; (2,6) 1 25.00-25.00; (3,7) 1 34.00-34.00; (4,2) 1 35.00-35.00; (4,5) 3 26.00-32.00; (4,6) 1 32.00-32.00; (5,2) 1 35.00-35.00"},  // P2
    {3, 19, "(2,2) 1 28.00-28.00; (2,3) 3 28.00-31.90; (2,5) 2 26.50-28.00; (3,2) 1 22.00-22.00; (3,4) 1 23.50-23.50; (3,5) 3 22.50-30.00; (4,2) 1 19.00-19.00; (4,3) 1 26.50-26.50; (4,5) 2 32.00-34.00; (5,3) 1 35.00-35.00; (5,4) 2 26.50-27.00; (9,3) 1 19.00-19.00"},  // P3
    {4, 13, "(2,5) 1 34.00-34.00; (2,6) 1 25.00-25.00; (3,7) 1 34.00-34.00; (4,5) 4 26.00-36.00; (4,6) 1 32.00-32.00; (5,3) 2 40.00-40.00; (5,4) 2 36.00-40.00; (6,2) 1 39.90-39.90"},  // P4
    {5, 14, "(2,6) 1 29.00-29.00; (3,7) 1 30.00-30.00; (4,3) 1 22.50-22.50; (4,5) 2 27.00-35.00; (5,2) 1 27.00-27.00; (5,3) 1 18.00-18.00; (6,3) 5 18.00-30.00; (6,4) 1 21.00-21.00; (7,4) 1 22.50-22.50"},  // P5
    {6, 59, "(1,4) 1 33.00-33.00; (2,2) 2 20.50-28.00; (2,3) 4 26.00-32.00; (2,4) 3 27.00-27.00; (2,5) 2 28.00-29.00; (3,2) 3 20.50-32.00; (3,4) 1 25.00-25.00; (3,5) 10 27.50-40.00; (3,7) 1 32.90-32.90; (3,10) 2 18.50-22.00; (4,2) 1 24.00-24.00; (4,3) 3 27.50-40.00; (4,5) 4 23.00-34.00; (4,6) 5 23.90-27.00; (5,2) 1 26.90-26.90; (5,3) 1 33.00-33.00; (5,4) 3 23.50-34.00; (5,5) 1 34.00-34.00; (5,6) 3 25.00-37.00; (5,7) 2 27.00-27.00; (6,4) 3 23.50-25.00; (6,6) 1 27.00-27.00; (8,3) 2 23.00-24.00"},  // P6
    {7, 23, "(2,4) 1 26.80-26.80; (2,5) 1 26.00-26.00; (3,3) 1 19.00-19.00; (3,7) 3 25.00-25.50; (3,10) 1 23.50-23.50; (4,3) 3 26.80-28.00; (4,9) 2 23.50-24.50; (5,2) 1 28.00-28.00; (5,7) 2 19.00-24.00; (6,3) 4 24.00-30.00; (6,4) 2 25.50-26.00; (6,6) 1 26.50-26.50; (6,7) 1 26.50-26.50"},  // P7
    {8, 6, "(2,3) 1 29.00-29.00; (2,5) 1 37.50-37.50; (3,5) 1 34.00-34.00; (3,7) 1 37.50-37.50; (4,2) 1 37.00-37.00; (5,4) 1 37.00-37.00"},  // P8
    {21, 24, "(2,2) 3 32.00-33.00; (2,3) 5 30.00-34.00; (2,4) 2 30.00-34.00; (3,2) 2 30.00-32.00; (3,5) 1 32.00-32.00; (4,3) 1 33.00-33.00; (4,5) 1 34.00-34.00; (5,2) 4 33.00-34.00; (5,3) 1 33.00-33.00; (6,3) 1 21.00-21.00; (6,4) 1 33.00-33.00; (6,5) 1 32.90-32.90; (8,3) 1 21.00-21.00"},  // T1
    {22, 6, "(2,2) 1 34.00-34.00; (2,6) 1 34.00-34.00; (3,2) 2 24.00-32.00; (4,2) 1 24.00-24.00; (4,5) 1 32.00-32.00"},  // T2
    {23, 5, "(2,2) 1 32.00-32.00; (2,4) 1 34.00-34.00; (3,2) 1 24.00-24.00; (3,6) 1 34.00-34.00; (4,2) 1 24.00-24.00"},  // T3
    {24, 23, "(2,2) 1 34.00-34.00; (2,3) 4 34.00-35.00; (2,6) 3 34.00-35.00; (3,2) 1 34.00-34.00; (3,3) 2 34.00-34.00; (3,6) 3 34.00-35.00; (4,3) 4 34.00-35.00; (4,5) 2 34.00-35.00; (5,2) 2 33.90-34.00; (5,3) 1 34.00-34.00"},  // T4
    {25, 2, "(3,9) 2 22.00-22.00"},  // T5
    {26, 1, "(2,6) 1 22.00-22.00"},  // T6
    {27, 3, "(3,7) 1 23.00-23.00; (4,8) 2 23.00-23.00"},  // T7
    {28, 2, "(6,2) 1 25.50-25.50; (9,3) 1 24.00-24.00"},  // T8
};
// Joined over the branches of the rule of eight. For (2,6), P2, P4, P5, T2 and T6 give one leaf
// each and T4 gives three, which makes 8, from 22.00 in T6 to 35.00 in T4. A leaf moved between
// branches leaves this text alone but changes two rows of the table above.
const char* const kCandidates8 =
    "(1,4) 1 33.00-33.00; (2,2) 10 20.50-34.00; (2,3) 22 26.00-35.00; (2,4) 7 26.80-34.00; (2,5) 11 26.00"
    "-37.50; (2,6) 8 22.00-35.00; (2,8) 1 25.50-25.50; (3,2) 12 20.50-35.00; (3,3) 4 19.00-34.00; (3,4) 2"
    " 23.50-25.00; (3,5) 19 22.50-40.00; (3,6) 4 34.00-35.00; (3,7) 9 23.00-37.50; (3,8) 2 25.50-30.00; ("
    "3,9) 2 22.00-22.00; (3,10) 3 18.50-23.50; (4,2) 7 19.00-37.00; (4,3) 16 19.00-40.00; (4,5) 21 23.00-"
    "36.00; (4,6) 11 23.90-32.00; (4,7) 2 18.90-30.00; (4,8) 3 23.00-26.00; (4,9) 2 23.50-24.50; (5,2) 10"
    " 26.90-35.00; (5,3) 8 18.00-40.00; (5,4) 10 23.50-40.00; (5,5) 1 34.00-34.00; (5,6) 4 25.00-37.00; ("
    "5,7) 4 19.00-27.00; (6,2) 2 25.50-39.90; (6,3) 10 18.00-30.00; (6,4) 7 21.00-33.00; (6,5) 1 32.90-32"
    ".90; (6,6) 3 26.00-27.00; (6,7) 1 26.50-26.50; (7,4) 1 22.50-22.50; (8,3) 3 21.00-24.00; (9,3) 3 19."
    "00-24.00";
// The rows of rules 9 to 12: block and entries in order, "value@(x,y)" with = (k == c) or ! (k != c).
const std::vector<RowEntries> kRows9 = {
    {1, "32.00@(6,3)!"},
    {2, "35.00@(2,7)!"},
    {3, "25.00@(2,2)= 25.00@(3,2)! 24.80@(8,4)= 24.00@(2,3)! 31.00@(3,3)"},
    {4, "34.00@(2,5) 34.00@(4,8)! 34.00@(3,8)= 34.30@(3,3)"},
    {5, "30.00@(2,3) 30.00@(6,2)! 30.00@(4,2)= 26.00@(2,3) 30.00@(2,3)"},
    {6, "28.50@(4,3)! 28.50@(1,3)= 34.00@(4,5)! 34.00@(4,3)= 32.00@(4,5)! 32.00@(2,5)= 32.00@(2,5)"},
    {7, "21.00@(2,6)! 21.00@(5,2)!"},
    {8, "24.00@(6,3) 23.50@(6,3)! 23.50@(3,4)= 26.50@(3,5)= 26.50@(5,7)! 27.00@(4,5)! 27.00@(3,4)="},
    {9, "29.00@(4,5) 26.00@(3,7)! 23.00@(5,7)="},
    {10, "34.00@(3,5)"},
    {11, "24.50@(2,3)"},
    {12, "25.00@(2,2)= 25.00@(3,2)! 30.00@(2,3) 30.00@(5,2)! 30.00@(4,2)= 32.00@(5,2)! 32.00@(4,2)= 32.00@(5,2)! 32.00@(4,2)= 26.00@(2,3) 30.00@(2,3)"},
    {13, "28.50@(4,3)! 28.50@(1,3)= 34.00@(4,5)! 34.00@(4,3)= 32.00@(4,5)! 32.00@(2,5)= 32.00@(4,3)! 32.00@(2,5)= 22.50@(5,4)! 22.50@(2,6)="},
    {14, "26.00@(5,3)= 26.00@(4,5)! 25.00@(5,3)! 25.00@(7,4)= 35.00@(5,4)= 26.80@(3,7) 26.80@(4,3) 26.00@(3,7)= 26.00@(2,6)! 26.00@(6,4)= 26.00@(6,5)! 29.00@(4,5) 26.50@(3,3) 26.50@(6,2)= 26.50@(5,2)! 30.00@(6,4) 26.00@(3,7)! 23.00@(5,7)= 30.00@(3,8)! 26.50@(3,8)= 32.00@(4,5)"},
    {15, "40.00@(2,3) 35.00@(4,3)= 35.00@(4,2)! 22.00@(3,5)! 22.00@(2,6)= 40.00@(2,5)! 40.00@(2,6)="},
    {16, "28.00@(5,7)= 28.00@(4,6)! 29.00@(3,5)= 29.00@(6,6)! 29.00@(5,7)= 29.00@(4,6)! 30.00@(3,5)"},
    {17, "32.00@(3,5)"},
    {18, "28.00@(4,5) 27.00@(3,2)"},
    {19, "33.00@(1,3)! 33.00@(1,4)= 28.00@(6,3) 29.00@(2,3) 37.00@(5,4)! 37.00@(4,2)="},
    {20, "29.00@(2,4)! 29.00@(2,3)= 35.00@(5,4)! 35.00@(2,3)="},
    {21, "29.00@(2,3)"},
    {22, "34.00@(3,8)! 34.00@(3,8)! 34.00@(4,8) 28.00@(6,6)! 28.00@(5,8)= 26.00@(6,3)"},
    {23, "26.00@(2,5) 28.00@(5,2)! 28.00@(4,3)= 26.00@(2,5) 28.00@(5,2)! 28.00@(4,3)="},
    {24, "19.00@(3,3)! 19.00@(2,5)="},
    {25, "37.00@(3,3)! 37.00@(2,7)="},
    {26, "38.00@(5,8)! 38.00@(3,7)= 40.00@(4,5)"},
    {27, "26.00@(4,6)!"},
    {28, "20.00@(5,2) 26.50@(5,3) 25.50@(2,5)"},
    {29, "34.00@(2,3) 34.00@(2,2)! 34.00@(5,3)= 34.00@(2,3)! 34.00@(5,2)= 34.00@(4,5)! 34.00@(4,3)= 35.00@(4,5)! 35.00@(4,3)= 34.00@(2,3)"},
    {30, "34.00@(3,6) 34.00@(3,2)! 34.00@(2,6)= 34.00@(2,3)! 33.90@(3,6)! 34.00@(2,6)= 34.00@(4,3)! 34.00@(3,3)= 34.00@(4,3)! 34.00@(3,3)= 34.00@(2,3)! 34.00@(2,6)="},
    {31, "26.00@(3,7)= 26.00@(3,7)= 26.00@(2,5)="},
};
// Row 13 has 25.00@(4,3) once with each mark. An entry loses its mark only if the following leaf
// is flagged as its repeat under the other turn, or if the leaf itself is for either turn; two
// ordinary leaves with the same entry stay two entries, one counted for each side.
const std::vector<RowEntries> kRows10 = {
    {1, "35.00@(2,6)="},
    {2, "35.00@(3,4)="},
    {3, "19.00@(2,6)="},
    {4, "22.00@(5,6)= 21.50@(9,3)= 22.00@(8,3) 28.00@(3,5)"},
    {5, "23.00@(5,6)= 28.00@(3,3)= 24.00@(3,8)= 24.50@(2,8)= 26.00@(3,5)= 26.00@(3,5)="},
    {6, "27.00@(2,5) 27.00@(2,5) 23.50@(2,2)= 23.50@(4,2)! 23.50@(4,2)= 23.50@(5,2)!"},
    {7, "23.00@(3,7)"},
    {8, "35.00@(3,4)= 35.00@(2,4)! 35.00@(3,5)"},
    {9, "24.00@(2,4)="},
    {10, "28.50@(3,5) 34.00@(3,5)"},
    {11, "22.00@(3,7)= 22.00@(2,6)!"},
    {12, "33.00@(3,5) 33.00@(3,5)"},
    {13, "25.00@(4,3)= 25.00@(4,3)! 24.90@(5,2)!"},
    {14, "24.50@(4,10)= 24.50@(2,4)! 24.00@(2,4)= 24.00@(3,3)!"},
    {15, "36.00@(3,7)= 36.00@(5,6)! 34.00@(4,3)"},
    {16, "35.00@(3,5)= 35.00@(6,6)! 35.00@(5,5)"},
    {17, "29.00@(4,5)"},
    {18, "25.00@(2,5) 26.80@(6,6) 28.00@(6,6)! 28.00@(5,8)= 28.00@(5,2)! 28.00@(4,3)= 28.00@(4,2)! 28.00@(5,2)="},
    {19, "40.00@(6,4) 35.00@(5,2)"},
    {20, "35.00@(2,7)! 35.00@(2,6)="},
    {21, "25.00@(4,2)! 19.00@(7,4)= 28.00@(3,3)"},
    {22, "24.00@(2,6)= 24.00@(2,7)!"},
    {23, "26.50@(5,2)! 26.50@(5,3)= 33.00@(6,3) 26.50@(6,3)"},
    {24, "21.00@(3,4) 30.00@(2,5)"},
    {25, "30.00@(5,2) 30.00@(3,1)! 30.00@(1,4)= 30.00@(1,2)! 30.00@(2,5)="},
    {26, "33.00@(4,2)! 33.00@(3,2)= 38.00@(3,6)! 38.00@(4,6)="},
    {27, "25.00@(3,2)! 25.00@(2,6)= 24.90@(3,2)= 27.00@(5,2)"},
    {28, "33.00@(6,2)! 33.00@(5,2)= 33.00@(2,2)! 33.00@(2,2)= 32.90@(2,6)="},
    {29, "34.00@(3,6) 34.00@(2,3) 34.50@(4,3)! 34.50@(2,6)="},
    {30, "35.00@(4,2)! 35.00@(3,3)="},
    {31, "25.00@(3,8)"},
    {32, "26.00@(3,7)= 26.00@(3,7)= 26.00@(2,5)="},
};
// Row 17 is the longest here and shows how the turn counts arise: of its eleven entries four end
// in =, four in ! and three in neither. Over all 23 rows the counts come to 29, 32 and 20.
const std::vector<RowEntries> kRows11 = {
    {1, "30.00@(3,2)!"},
    {2, "21.00@(2,3)! 23.00@(3,10)! 26.00@(3,9)! 21.00@(3,8)!"},
    {3, "27.00@(2,4)= 27.00@(3,2)! 26.90@(2,7)!"},
    {4, "33.00@(6,2)! 33.00@(4,2)= 33.00@(5,2)! 33.00@(4,2)="},
    {5, "26.50@(5,4) 33.00@(5,3)! 33.00@(4,2)="},
    {6, "31.00@(3,3) 23.50@(6,3)"},
    {7, "29.00@(4,5) 23.00@(8,4)= 23.00@(6,6)! 22.90@(3,2)!"},
    {8, "21.90@(4,8)= 22.00@(6,5)= 22.00@(5,7)!"},
    {9, "33.00@(4,2)= 33.00@(5,2)! 33.50@(4,2)= 33.50@(5,3)! 33.50@(5,2)! 33.50@(4,2)="},
    {10, "26.50@(5,4)"},
    {11, "24.50@(3,8) 20.00@(2,5) 35.00@(2,6) 33.00@(4,6) 35.00@(4,2)! 35.00@(2,5)="},
    {12, "19.00@(2,6)"},
    {13, "26.00@(6,4)= 26.00@(5,4)! 30.00@(4,5) 25.00@(2,5)"},
    {14, "23.00@(3,7)= 23.00@(4,7)! 23.00@(8,3)= 23.00@(4,7)!"},
    {15, "35.00@(3,8) 24.50@(3,4) 24.50@(4,5)= 24.50@(2,6)!"},
    {16, "26.00@(3,2)"},
    {17, "28.00@(7,3) 26.00@(6,3)! 26.00@(5,3)= 32.00@(3,5) 26.00@(5,3)= 26.00@(6,3)! 40.00@(6,4) 38.00@(5,2)= 38.00@(6,3)! 38.00@(5,5)= 38.00@(4,5)!"},
    {18, "28.00@(4,9) 21.00@(5,8)= 21.00@(5,8)! 20.90@(2,5)! 26.80@(6,3)! 26.80@(5,8)= 32.00@(3,9)= 32.00@(3,10)!"},
    {19, "28.00@(4,2)! 28.00@(5,2)="},
    {20, "30.00@(5,3)! 30.00@(6,2)="},
    {21, "35.00@(5,6)! 35.00@(2,7)="},
    {22, "27.50@(2,3)"},
    {23, "27.00@(2,8)= 27.00@(2,8)= 27.00@(3,5)= 27.00@(3,8)="},
};
// The last row has block number 100, outside the run from 1 to 16, but it counts as a block like
// the others. The table therefore has 17 rows, and the test compares that number with the blocks
// found in the leaves.
const std::vector<RowEntries> kRows12 = {
    {1, "30.00@(3,2)!"},
    {2, "21.00@(2,9)= 25.00@(2,5)= 30.00@(1,7)= 35.00@(3,8)= 30.00@(1,7)="},
    {3, "25.00@(6,2)= 19.00@(6,2)! 33.00@(5,4) 33.00@(2,5)= 24.00@(2,5)! 33.00@(2,5)= 24.00@(2,5)!"},
    {4, "23.50@(4,2) 35.00@(2,4)! 35.00@(5,4)="},
    {5, "29.00@(6,2)= 22.50@(6,3)!"},
    {6, "18.00@(7,5)= 17.50@(8,3)= 18.00@(6,4)! 17.50@(7,3)! 25.00@(5,4)= 30.00@(5,6)= 30.00@(4,8)!"},
    {7, "40.00@(2,6)= 40.00@(2,5)! 20.00@(3,7)= 20.00@(4,2)!"},
    {8, "28.00@(6,6) 33.00@(3,9)= 33.00@(3,10)! 29.00@(6,2)! 29.00@(5,2)= 29.00@(6,2)! 29.00@(3,2)="},
    {9, "35.50@(6,3)"},
    {10, "23.00@(4,8)"},
    {11, "36.00@(7,4) 34.00@(6,4)"},
    {12, "32.00@(4,3) 32.00@(1,4)! 32.00@(1,5)= 23.00@(6,3)! 25.00@(6,2)="},
    {13, "30.00@(2,2) 30.00@(3,1)! 30.00@(4,1)="},
    {14, "34.00@(3,2) 26.80@(5,3)! 26.70@(5,2)! 30.00@(5,2)="},
    {15, "23.00@(8,4)= 23.00@(9,4)= 25.00@(9,3)="},
    {16, "27.00@(2,8)= 27.00@(2,8)= 27.00@(3,5)= 27.00@(3,8)="},
    {100, "32.00@(5,3)!"},
};

// The distinct whole-corner positions the leaves name, their choices expanded.
int stone_sets(const LeafRule& rule) {
  // A position is kept as a sorted list of numbers, so the order in which a leaf names its stones
  // does not matter. Neither the turn nor a map test goes into the list, so leaves that differ
  // only in those fall together: the 253 leaves of the rule of seven give 212 positions.
  std::set<std::vector<int>> sets;
  // Leaves flagged as a repeat under the other turn are not skipped here, as they are in the
  // functions below. The set absorbs positions it already has, so they cannot raise the count.
  for (int i = 0; i < rule.count; ++i)
    for (const auto& pos : test::leaf_positions(rule.leaves[i])) {
      std::vector<int> v;
      // Packs cell and colour into one number: (3,6) becomes 66 for colour 1 and -66 for colour
      // -1. The factor 20 keeps cells apart as long as the second coordinate stays below 20.
      // Stones outside the region are dropped, so two leaves that differ only there count as one
      // position.
      for (auto& [p, col] : pos)
        if (test::in_region(p.first, p.second)) v.push_back((p.first * 20 + p.second) * col);
      std::sort(v.begin(), v.end());
      sets.insert(v);
    }
  return static_cast<int>(sets.size());
}

// Whether the leaf reads a cell above the region.
bool reads_above(const CornerLeaf& l) {
  // All five masks are searched, those that forbid a stone as well as those that demand one, since
  // either kind makes the leaf depend on the cell. One cell outside the region is enough. Map
  // tests are not looked at here.
  for (const LeafMask* m : {&l.k, &l.x, &l.occupied, &l.not_k, &l.not_x})
    for (auto p : test::mask_cells(*m))
      if (!test::in_region(p.first, p.second)) return true;
  // The groups of alternatives keep their cells in plain arrays and not in masks, so they need a
  // loop of their own. One alternative outside the region already counts as a read, whatever the
  // rest of the group holds.
  for (int i = 0; i < l.nany; ++i)
    for (int j = 0; j < l.any[i].n; ++j)
      if (!test::in_region(l.any[i].x[j], l.any[i].y[j])) return true;
  return false;
}

// The entries of one block in order, "value@(x,y)" with = or ! for the turn;
// a leaf whose next leaf is the same entry reached under the other turn is
// written without a mark.
std::string block_entries(const LeafRule& rule, int block) {
  // Walks the whole table and filters by block, so the leaves of a block need not lie together,
  // and the text keeps the order of the table.
  std::string s;
  for (int i = 0; i < rule.count; ++i) {
    const CornerLeaf& l = rule.leaves[i];
    // A repeat leaf is skipped because the leaf before it already stands for both. Writing it too
    // would list the entry twice and make the turn counts of the test too high.
    if (l.block != block || (l.flags & kLeafAgain)) continue;
    // Looks one leaf ahead, with the bound tested first so that the last leaf does not read past
    // the table. This works only while a repeat directly follows the leaf it repeats; a leaf put
    // between the two would lose its mark in place of the right one.
    const bool both = i + 1 < rule.count && (rule.leaves[i + 1].flags & kLeafAgain);
    char buf[32];
    // Only the first entry of a leaf is written. The mark is left out when the next leaf repeats
    // this one, and also when the leaf itself is for neither turn alone, so the two ways of saying
    // either turn look the same in the text.
    std::snprintf(buf, sizeof buf, "%s%.2f@(%d,%d)%s", s.empty() ? "" : " ", l.entry[0].value, l.entry[0].x,
                  l.entry[0].y, both ? "" : l.turn == LeafTurn::Own ? "=" : l.turn == LeafTurn::Other ? "!" : "");
    s += buf;
  }
  return s;
}

// Leaves with a map test, and leaves reading above the region.
std::pair<int, int> map_and_above_leaves(const LeafRule& rule) {
  int maps = 0, above = 0;
  for (int i = 0; i < rule.count; ++i) {
    const CornerLeaf& l = rule.leaves[i];
    // A repeat shares the entry of the leaf before it, so a pair of leaves counts once for maps
    // and once for cells outside the region.
    if (l.flags & kLeafAgain) continue;
    maps += l.nmap > 0;
    above += reads_above(l);
  }
  return {maps, above};
}

// The figures every member shares with the family's table.
void expect_member(const test::LeafFigures& f, int n) {
  // The family's table is indexed by the number of stones itself, so n must be the stone count of
  // the rule and not its place in the test's list. The most entries of one call are left to the
  // callers, because the rule of fifteen has to be treated apart.
  const Corner10Member& m = kCorner10MemberFigures[n];
  EXPECT_EQ(f.leaves, m.leaves) << n;
  EXPECT_EQ(static_cast<int>(f.points.size()), m.points) << n;
  EXPECT_EQ(f.low, m.low) << n;
  EXPECT_EQ(f.high, m.high) << n;
  EXPECT_EQ(f.reasons, 0) << n;
  EXPECT_EQ(f.ends, 0) << n;
}

// Checks both rules at three depths: totals, the points of the whole rule, and each branch. A
// wrong leaf usually shows in several of them, and the branch messages, which carry the block
// number, tell where to look.
TEST(Corner44x10Figures, SevenAndEightStones) {
  struct Member {
    const LeafRule& rule;
    const std::vector<BlockFrame>& frames;
    const char* candidates;
    int own, other, either, values, sets, maps, above, authored;
  };
  // The first three numbers split the appends by turn: 93, 110 and 50 make 253 for seven stones,
  // and 110, 92 and 45 make 247 for eight. They are followed by the distinct values, the distinct
  // positions, the leaves with a map test and the leaves reading outside the region.
  const Member members[] = {
      {kCorner10Rule7, kFrames7, kCandidates7, 93, 110, 50, 56, 212, 13, 3, 214},
      {kCorner10Rule8, kFrames8, kCandidates8, 110, 92, 45, 37, 220, 9, 1, 219},
  };
  for (const Member& m : members) {
    const int n = m.rule.stones;
    const test::LeafFigures f = test::leaf_figures(scratch(), m.rule);
    expect_member(f, n);
    EXPECT_EQ(f.most_appends, kCorner10MemberFigures[n].most_appends) << n;
    EXPECT_TRUE(f.miscounted.empty()) << n << " " << f.miscounted.front();
    EXPECT_TRUE(f.occupied.empty()) << n << " " << f.occupied.front();
    EXPECT_EQ(f.own_sites, m.own) << n;
    EXPECT_EQ(f.other_sites, m.other) << n;
    EXPECT_EQ(f.either_sites, m.either) << n;
    EXPECT_EQ(static_cast<int>(f.values.size()), m.values) << n;
    EXPECT_EQ(stone_sets(m.rule), m.sets) << n;
    EXPECT_EQ(map_and_above_leaves(m.rule), std::make_pair(m.maps, m.above)) << n;
    EXPECT_EQ(f.authored, m.authored) << n;
    EXPECT_EQ(test::point_figures_text(f.points), m.candidates) << n;
    // The loop below visits only the written blocks, so a block found in the leaves but not in the
    // table would go unnoticed there. Equal sizes close that gap: 22 blocks for seven stones and
    // 16 for eight.
    EXPECT_EQ(f.block_leaves.size(), m.frames.size()) << n;
    for (const BlockFrame& b : m.frames) {
      // A written block that has no leaves is reported as 0 against the written number. Calling
      // at() without asking count() first would throw and end the test before the remaining blocks
      // are compared.
      EXPECT_EQ(f.block_leaves.count(b.block) ? f.block_leaves.at(b.block) : 0, b.leaves) << n << " block " << b.block;
      // For the same reason a block without points falls back to an empty map. Its type is spelled
      // out because both arms of the conditional must agree.
      EXPECT_EQ(test::point_figures_text(f.block_points.count(b.block) ? f.block_points.at(b.block)
                                                                        : std::map<std::pair<int, int>, test::PointFigure>{}),
                b.points)
          << n << " block " << b.block;
    }
  }
  const test::LeafFigures seven = test::leaf_figures(scratch(), kCorner10Rule7);
  EXPECT_EQ(seven.thresholds.at({'F', 9, 3}), (std::set<double>{0.1}));
  EXPECT_EQ(seven.thresholds.at({'F', 3, 10}), (std::set<double>{-0.8, -0.7, -0.65, 0.07, 0.14}));
  // The cell has second coordinate 11, so a map can be read past the ten lines on which the stones
  // of the corner are placed.
  EXPECT_EQ(seven.thresholds.at({'S', 3, 11}), (std::set<double>{50}));
  EXPECT_EQ(seven.thresholds.at({'N', 3, 10}), (std::set<double>{0, 1}));
  EXPECT_EQ(seven.thresholds.at({'N', 3, 11}), (std::set<double>{1}));
  // Counts the cells looked up above, so a map test on a further cell fails here even if the five
  // listed sets still agree.
  EXPECT_EQ(seven.thresholds.size(), 5u);
  const test::LeafFigures eight = test::leaf_figures(scratch(), kCorner10Rule8);
  EXPECT_EQ(eight.thresholds.at({'F', 3, 10}), (std::set<double>{-0.8, -0.7, 0.07}));
  EXPECT_EQ(eight.thresholds.at({'S', 3, 11}), (std::set<double>{50}));
  EXPECT_EQ(eight.thresholds.at({'N', 3, 10}), (std::set<double>{1}));
  EXPECT_EQ(eight.thresholds.at({'N', 10, 3}), (std::set<double>{1}));
  EXPECT_EQ(eight.thresholds.size(), 4u);
}

TEST(Corner44x10Figures, NineToTwelveStones) {
  struct Member {
    const LeafRule& rule;
    const std::vector<RowEntries>& rows;
    int own, other, either, values;
  };
  const Member members[] = {
      {kCorner10Rule9, kRows9, 56, 60, 39, 30},
      {kCorner10Rule10, kRows10, 42, 26, 27, 26},
      {kCorner10Rule11, kRows11, 29, 32, 20, 27},
      {kCorner10Rule12, kRows12, 30, 20, 10, 23},
  };
  // The rows are compared as text, and the turn counts are then taken from the same text, so they
  // also check the marks that block_entries sets.
  for (const Member& m : members) {
    const int n = m.rule.stones;
    const test::LeafFigures f = test::leaf_figures(scratch(), m.rule);
    expect_member(f, n);
    EXPECT_EQ(f.most_appends, kCorner10MemberFigures[n].most_appends) << n;
    EXPECT_TRUE(f.miscounted.empty()) << n << " " << f.miscounted.front();
    EXPECT_EQ(static_cast<int>(f.values.size()), m.values) << n;
    // With the row count equal to the number of blocks, and each row compared by its own block
    // number, no block of the rule can be left out of the table.
    EXPECT_EQ(f.block_leaves.size(), m.rows.size()) << n;
    int own = 0, other = 0, either = 0;
    for (const RowEntries& r : m.rows) {
      const std::string s = block_entries(m.rule, r.block);
      EXPECT_EQ(s, r.entries) << n << " row " << r.block;
      // Every entry has exactly one closing bracket, and the character after it is the mark. The
      // conditional picks one of the three counters, which is then raised. Row 4 of the rule of
      // nine adds one to own, one to other and two to either. The last entry may end the text,
      // hence the test of i + 1 before the character is read.
      for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == ')') (i + 1 < s.size() && s[i + 1] == '=' ? own : i + 1 < s.size() && s[i + 1] == '!' ? other : either)++;
    }
    EXPECT_EQ(own, m.own) << n;
    EXPECT_EQ(other, m.other) << n;
    EXPECT_EQ(either, m.either) << n;
    // Only the second number, the leaves reading outside the region, is checked here: two for
    // eleven stones and none for nine, ten and twelve.
    EXPECT_EQ(map_and_above_leaves(m.rule).second, n == 11 ? 2 : 0) << n;
  }
  // Only the leaf after row 9 of the rule of twelve proposes a point its own stones hold.
  const test::LeafFigures twelve = test::leaf_figures(scratch(), kCorner10Rule12);
  EXPECT_EQ(twelve.occupied.size(), 2u);  // its two choices of the stone on (2,2) or (3,2)
  // The rule of twelve is left out of this loop because of the two positions counted just above.
  // Pointers are listed so that the rules are not copied into the list.
  for (const LeafRule* r : {&kCorner10Rule9, &kCorner10Rule10, &kCorner10Rule11})
    EXPECT_TRUE(test::leaf_figures(scratch(), *r).occupied.empty()) << r->stones;
  EXPECT_EQ(test::leaf_figures(scratch(), kCorner10Rule10).thresholds.at({'F', 8, 3}),
            (std::set<double>{0.0, 0.1, 0.15, 0.72, 0.75}));
  EXPECT_EQ(twelve.thresholds.at({'F', 9, 3}), (std::set<double>{-0.5, -0.06, 0.54, 0.668}));
  EXPECT_EQ(twelve.thresholds.at({'N', 3, 10}), (std::set<double>{0}));
  EXPECT_EQ(test::leaf_figures(scratch(), kCorner10Rule11).thresholds.at({'N', 3, 11}), (std::set<double>{0}));
}

// These rules are compared by totals only, without a table of rows. Their turn counts add up to
// 40, 20, 21, 4 and 8 for thirteen to seventeen stones, and no map threshold may occur in any of
// them.
TEST(Corner44x10Figures, ThirteenToEighteenStones) {
  struct Member {
    const LeafRule& rule;
    int own, other, either;
  };
  const Member members[] = {
      {kCorner10Rule13, 19, 14, 7}, {kCorner10Rule14, 9, 5, 6}, {kCorner10Rule15, 7, 8, 6},
      {kCorner10Rule16, 3, 0, 1},   {kCorner10Rule17, 4, 4, 0},
  };
  for (const Member& m : members) {
    const int n = m.rule.stones;
    const test::LeafFigures f = test::leaf_figures(scratch(), m.rule);
    expect_member(f, n);
    EXPECT_EQ(f.authored, 0) << n;
    EXPECT_EQ(f.own_sites, m.own) << n;
    EXPECT_EQ(f.other_sites, m.other) << n;
    EXPECT_EQ(f.either_sites, m.either) << n;
    EXPECT_TRUE(f.occupied.empty()) << n;
    EXPECT_TRUE(f.thresholds.empty()) << n;
    // The four tail leaves of fifteen stones name one stone fewer than the count.
    EXPECT_EQ(f.miscounted.size(), n == 15 ? 6u : 0u) << n;
    // For fifteen stones the tail leaves a stone open, so the figure worked out from the named
    // stones alone is not compared. The next test finds it by trying the open stone on each free
    // cell.
    if (n != 15) EXPECT_EQ(f.most_appends, kCorner10MemberFigures[n].most_appends) << n;
  }
  // A rule without leaves has no lowest or highest value to compare, so it is kept out of the list
  // above and only its emptiness is checked.
  EXPECT_EQ(kCorner10Rule18.count, 0);
}

// With the fifteenth stone of the tail of fifteen stones on every free cell,
// in either colour, one call appends at most two entries.
TEST(Corner44x10Figures, TheFreeStoneOfFifteen) {
  // Takes the figure from real calls: for each position of the tail and each free cell the rule is
  // called four times, with two colours for the stone and two for the side to move.
  GoEngine& e = scratch();
  PatternCandidates cand = {};
  int most = 0;
  for (int i = 0; i < kCorner10Rule15.count; ++i) {
    const CornerLeaf& l = kCorner10Rule15.leaves[i];
    // Block 3 is the tail, whose leaves name fourteen stones. The other blocks are not tried, so
    // if the tail is given another number this test has to follow.
    if (l.block != 3) continue;
    for (const auto& pos : test::leaf_positions(l))
      for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
          // The loops cover the full square from 1 to 10, but the region leaves out some cells of
          // it, and a stone there would not belong to the corner being counted.
          if (!test::in_region(x, y)) continue;
          // The board starts empty for every cell tried. Filling it once outside the loops would
          // leave the stone of the cell before in place, and the count would pass fifteen.
          CornerBoard board = {};
          for (auto& [p, col] : pos) board[p.first][p.second] = col;
          // A cell held by a named stone is passed over; writing to it would replace that stone
          // and leave only fourteen on the board. For the second colour the same cell is simply
          // overwritten, so it needs no clearing.
          if (board[x][y] != 0) continue;
          for (int col : {1, -1}) {
            board[x][y] = col;
            for (int c : {1, -1}) {
              // The rule adds its entries to the engine's running count, so it must start at zero
              // for each call. Without this the maximum would grow with the number of calls and
              // the buffers would fill up.
              e.pattern_count = 0;
              joseki44_10x10_rule_15(e, cand.values, cand.xs, cand.ys, board, c);
              most = std::max(most, e.pattern_count);
            }
          }
        }
  }
  // Equality and not an upper bound: at least one placing of the stone must reach two entries, so
  // the test also fails if the tail stops matching.
  EXPECT_EQ(most, 2);
}

}  // namespace
}  // namespace tavik
