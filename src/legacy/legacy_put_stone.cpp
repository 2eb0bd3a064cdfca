#include <cstring>

#include "legacy/legacy_board.h"
#include "legacy/legacy_doc.h"

namespace tavik {

// A move or a pass of the given colour, tested in the order: colour, pass,
// board, occupied, suicide, ko, room in the work area. The stones it
// captures lose their comments.
int legacy_put_stone(LegacyGoDoc& d, int x, int y, int colour) {
  if (colour != 1 && colour != -1) return kLegacyBadColour;
  if (!d.work) return kLegacyNoRoom;
  LegacyWorkArea& w = *d.work;
  const bool pass = x == 0 && y == 0;
  if (!pass) {
    if (x < 1 || y < 1 || x > d.board_size || y > d.board_size) return kLegacyOffBoard;
    if (w.board[legacy_cell(x, y)] != 0) return kLegacyOccupied;
    if (legacy_is_illegal_point(d, x, y, colour)) return kLegacySuicide;
    if (legacy_ko_test(d, x, y, colour) == 1) return kLegacyKo;
    if (!legacy_stone_has_room(d, x, y, colour)) return kLegacyNoRoom;
  }
  if (w.move_number + 1 >= kLegacyKoMoves) return kLegacyNoRoom;
  int32_t before[kLegacyCells];
  std::memcpy(before, w.board, sizeof before);
  ++w.move_number;
  if (!pass) legacy_play_stone(d, x, y, 1, colour);
  ++d.move_count;
  d.move_no[pass ? 0 : legacy_doc_cell(x, y)] = d.move_count;
  d.black_prisoners = static_cast<uint16_t>(w.captured_white);
  d.white_prisoners = static_cast<uint16_t>(w.captured_black);
  for (int px = 1; px <= d.board_size; ++px)
    for (int py = 1; py <= d.board_size; ++py)
      if (before[legacy_cell(px, py)] != 0 && w.board[legacy_cell(px, py)] == 0)
        legacy_set_comment(d, px, py, GameString());
  d.cur_x = x;
  d.cur_y = y;
  d.last_colour = static_cast<int8_t>(colour);
  return kLegacyDone;
}

// Sets a stone as an editor does: no suicide or ko test, no move counted.
int legacy_doc_set_stone(LegacyGoDoc& d, int x, int y, int colour) {
  if (x == 0 && y == 0) return kLegacyDone;
  if (x < 1 || y < 1 || x > d.board_size || y > d.board_size) return kLegacyOffBoard;
  if (colour != 1 && colour != -1) return kLegacyBadColour;
  if (!d.work) return kLegacyNoRoom;
  if (d.work->board[legacy_cell(x, y)] != 0) return kLegacyOccupied;
  return legacy_set_stone(d, x, y, 1, colour) ? kLegacyDone : kLegacyNoRoom;
}

}  // namespace tavik
