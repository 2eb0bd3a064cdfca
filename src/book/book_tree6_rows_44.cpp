// The book tree of 6 stones when the engine's first stone stands on the 4-4 point:
// the engine moved first and chooses its fourth stone.
// Rows marked W are written out in the book; rows marked A are authored inside its frame.
#include <iterator>

#include "book/book.h"

namespace tavik {

// Supplies the answers for a board of six stones with an own stone on (4,4). The one root row
// tests that stone, and without it the reading ends before the first entry. The 49 entries below
// are tested in turn and do not exclude one another, so the moves of every row that holds land on
// the list in table order. A row checks only the points it names: on a board with more than six
// stones, the extra ones would go unnoticed, so the caller has to pick the table by the number of
// stones.
const BookRow kBookTree6At44Rows[] = {
    W("root own (4,4)"),
    W("own (4,4); opponent (16,16); own (17,4); opponent (4,16); own (17,14); opponent (3,6) -> (6,4)"),
    W("own (4,4); opponent (16,16); own (17,4); opponent (4,16); own (17,14); opponent (15,4) -> (12,4)"),
    W("own (4,4); opponent (16,16); own (17,4); opponent (4,16); own (17,14); opponent (15,3) -> (12,4)"),
    W("own (4,4); opponent (16,16); own (17,4); opponent (4,16); own (15,3); opponent (10,17) -> (16,10)"),
    W("own (4,4); opponent (16,16); own (16,3); opponent (4,16); own (17,5); opponent (11,3) -> (13,3) (9,3)"),
    W("own (4,4); opponent (16,16); own (16,3); opponent (4,16); own (17,5); opponent (9,3) -> (11,3)"),
    W("own (4,4); opponent (16,16); own (16,3); opponent (3,16); own (17,5); opponent (10,3) -> (12,3) (5,16)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (4,16); own (3,14); opponent (3,6) -> (4,9)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (4,16); own (3,14); opponent (6,3) -> (8,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (4,16); own (3,14); opponent (14,3) -> (12,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (4,16); own (3,14); opponent (17,6) -> (14,4)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (4,17); own (4,15); opponent (3,6) -> (3,8)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (4,17); own (4,15); opponent (6,3) -> (8,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (4,17); own (4,15); opponent (14,3) -> (12,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (4,17); own (4,15); opponent (17,6) -> (14,4)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (3,16); own (5,16); opponent (3,6) -> (6,4)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (3,16); own (5,16); opponent (6,3) -> (8,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (3,16); own (5,16); opponent (14,3) -> (12,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (3,16); own (5,16); opponent (17,6) -> (14,4)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (3,17); own (4,14); opponent (3,6) -> (3,8)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (3,17); own (4,14); opponent (6,3) -> (8,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (3,17); own (4,14); opponent (14,3) -> (12,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent (3,17); own (4,14); opponent (17,6) -> (14,4)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent one of (5,16) (5,17); own (3,16); opponent (3,6) -> (4,9)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent one of (5,16) (5,17); own (3,16); opponent (6,3) -> (8,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent one of (5,16) (5,17); own (3,16); opponent (14,3) -> (12,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent one of (5,16) (5,17); own (3,16); opponent (17,6) -> (14,4)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent one of (3,15) (4,15); own (4,17); opponent (3,6) -> (6,4)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent one of (3,15) (4,15); own (4,17); opponent (6,3) -> (8,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent one of (3,15) (4,15); own (4,17); opponent (14,3) -> (12,3)"),
    W("own (4,4); opponent (16,16); own (16,4); opponent one of (3,15) (4,15); own (4,17); opponent (17,6) -> (14,4)"),
    W("own (4,4); opponent (16,17); own (17,4); opponent (3,16); own (16,15); opponent (15,4) -> (15,3) (12,4)"),
    W("own (4,4); opponent (16,17); own (16,4); opponent (4,16); own (16,15); opponent (17,6) -> (17,8)"),
    W("own (4,4); opponent (16,17); own (16,4); opponent (3,16); own (16,15); opponent one of (5,16) (5,17) -> (3,10) (17,17)"),
    W("own (4,4); opponent (16,17); own (16,4); opponent one of (5,16) (5,17); own (16,15); opponent (3,16) -> (3,10) (17,17)"),
    W("own (4,4); opponent (17,17); own (16,3); opponent (3,17); own (17,5); opponent one of (4,13) (4,14) -> (10,4) (10,17)"),
    W("own (4,4); opponent one of (15,16) (15,17); own (16,3); opponent one of (5,16) (5,17); own (17,5); opponent one of (10,3) (11,3) -> (3,16)"),
    W("own (4,4); opponent one of (15,16) (15,17); own (16,4); opponent (3,16); own (17,16); opponent one of (5,16) (5,17) -> (15,17)"),
    W("own (4,4); opponent one of (15,16) (15,17); own (16,4); opponent one of (3,15) (4,15); own (17,16); opponent (4,17) -> (15,17)"),
    W("own (4,4); opponent (4,15); own (17,4); opponent (15,16); own (4,17); opponent (17,16) -> (3,15)"),
    W("own (4,4); opponent (4,15); own (16,16); opponent (17,4); own (4,17); opponent one of (15,3) (15,4) -> (3,15)"),
    W("own (4,4); opponent (3,15); own (16,4); opponent (17,17); own (4,17); opponent (17,6) -> (16,9)"),
    W("own (4,4); opponent (3,15); own (17,4); opponent (15,16); own (4,17); opponent (17,16) -> (6,16)"),
    W("own (4,4); opponent (3,15); own (16,16); opponent one of (15,3) (15,4); own (4,17); opponent (17,4) -> (4,12)"),
    W("own (4,4); opponent (4,16); own (17,4); opponent (16,16); own (17,14); opponent (3,6) -> (6,3)"),
    W("own (4,4); opponent (4,16); own (17,4); opponent (16,16); own (17,14); opponent (15,4) -> (15,3)"),
    W("own (4,4); opponent (4,16); own (17,4); opponent (16,16); own (17,14); opponent (15,3) -> (12,4)"),
    W("own (4,4); opponent (3,16); own (16,4); opponent (16,17); own (16,15); opponent one of (5,16) (5,17) -> (17,17)"),
    W("own (4,4); opponent (3,17); own (16,16); opponent (17,3); own (4,14); opponent (17,14) -> (16,11)"),
};
// Rows that differ only in the order of play add up when they answer differently. Own (4,4),
// (17,4), (17,14) against opponent (16,16), (4,16), (3,6) fits a row near the top giving (6,4) and
// one near the end giving (6,3), so both moves are offered. With own (4,4), (16,4), (16,15)
// against (16,17), (3,16), (5,16), three rows hold and append five moves, (17,17) three times and
// (3,10) twice. Editing an answer therefore means looking for its twin rows as well.
const BookTree kBookTree6At44 = {kBookTree6At44Rows, static_cast<int>(std::size(kBookTree6At44Rows))};

}  // namespace tavik
