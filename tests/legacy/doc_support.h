// Test helpers for the older game document: a diagram turned into a
// document position, the board printed back, and a check of the chain
// tables against the board.
//
// Diagrams are those of tests/support/diagram.h: X black, O white, '.' or
// '+' empty; x runs across, y down, the first cell is the origin point.
// The stones are set one by one, row by row, as an editor sets them (no
// suicide or ko test), on a document just started with legacy_new_game.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "legacy/legacy_doc.h"

namespace tavik::test {

// A ko: black at (x+2,y+1) of the origin takes the white stone at (x+1,y+1)
// and may not be taken back at once.
inline constexpr std::string_view kDocKo = R"(
    . X O .
    X O . O
    . X O .
)";

// A fresh document with no handicap, started with a new game.
std::unique_ptr<LegacyGoDoc> new_doc();
// A fresh document holding the diagram with its top-left cell at (ox,oy).
std::unique_ptr<LegacyGoDoc> doc_position(std::string_view diagram, int ox = 1, int oy = 1);
// Sets the diagram's stones into the document.
void doc_place(LegacyGoDoc& d, std::string_view diagram, int ox = 1, int oy = 1);
// The board as rows of X, O and '.'.
std::string doc_board(const LegacyGoDoc& d);
// The chain id on a point.
int doc_chain(const LegacyGoDoc& d, int x, int y);
// What is wrong with the chain tables against the board (empty when they
// agree): every stone has a chain, the stone lists match the chain map, and
// each chain's liberty count is the number of its distinct empty neighbours.
std::string doc_consistency(const LegacyGoDoc& d);

}  // namespace tavik::test
