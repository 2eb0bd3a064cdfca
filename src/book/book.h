// The opening book: for its first moves the engine looks the whole board up in
// book trees keyed by the number of stones, under each of the 8 symmetries, and
// marks every book move it finds with 10000 in a move map.
#pragma once

#include "board/engine.h"
#include "book/book_tree.h"

namespace tavik {

// The value a book move is marked with.
inline constexpr int kBookMoveValue = 10000;

// The board point that local point (a,b) of the board copy stands for under
// symmetry k (1 to 8), which is also where a book move (a,b) found under k lies.
void book_symmetry(int k, int a, int b, int& x, int& y);

// Copies the board into b as it looks under symmetry k: b(a,c) holds the point S_k(a,c).
void book_board(const GoEngine& e, int k, CornerBoard b);

// Looks the board up in the book under each symmetry and marks every book move
// found with 10000 in the map; nothing else of the map changes.
void opening_book_moves(GoEngine& e, MoveMap map);

// Clears the book move list and reads the tree of the board's stone count n.
void opening_book_dispatch(GoEngine& e, int xs[], int ys[], const CornerBoard b, int n);

// The book trees: each appends the book moves of the position to the lists.
void opening_book_1(GoEngine& e, int xs[], int ys[], const CornerBoard b);
void opening_book_2(GoEngine& e, int xs[], int ys[], const CornerBoard b);
void opening_book_3(GoEngine& e, int xs[], int ys[], const CornerBoard b);
void opening_book_4(GoEngine& e, int xs[], int ys[], const CornerBoard b);
void opening_book_5(GoEngine& e, int xs[], int ys[], const CornerBoard b);
void opening_book_6(GoEngine& e, int xs[], int ys[], const CornerBoard b);
void opening_book_7(GoEngine& e, int xs[], int ys[], const CornerBoard b);
void opening_book_8a(GoEngine& e, int xs[], int ys[], const CornerBoard b);
void opening_book_8b(GoEngine& e, int xs[], int ys[], const CornerBoard b);

// The rows of each tree, for the trees' readers and checks.
extern const BookTree kBookTree1;
extern const BookTree kBookTree2;
extern const BookTree kBookTree3;
extern const BookTree kBookTree4;
extern const BookTree kBookTree5;
// The book of 6 stones in its two arms: the engine's first stone on (4,4), else on (4,3).
extern const BookTree kBookTree6At44;
extern const BookTree kBookTree6At43;
extern const BookTree kBookTree7;
extern const BookTree kBookTree8a;
extern const BookTree kBookTree8b;

}  // namespace tavik
