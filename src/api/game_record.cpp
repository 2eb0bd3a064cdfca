// The game record in SGF text form.
#include <cstdio>
#include <istream>
#include <ostream>

#include "api/game.h"

namespace tavik {

// Writes the game record as SGF text: the header properties, then the moves,
// ten to a line; every pass, the engine's included, is written as tt.
int GoGame::write_game_record(std::ostream& out) const {
  char buf[64];
  out << "(;GM[1]FF[1]SZ[19]";
  out << "PB[" << black_name << "]\r\n";
  out << "PW[" << white_name << "]\r\n";
  out << "DT[" << date_text << "]\r\n";
  out << "PC[" << place << "]\r\n";
  std::snprintf(buf, sizeof buf, "KM[%.1f]\r\n", static_cast<double>(komi));
  out << buf;
  std::snprintf(buf, sizeof buf, "TM[%d]\r\n", static_cast<int>(time_limit));
  out << buf;
  out << "RU[Japanese]\r\n";
  out << "RE[]\r\n";
  out << "EV[" << event << "]\r\n";
  std::snprintf(buf, sizeof buf, "GN[%d]\r\nHA[%d]\r\nTB[%d]\r\nTW[%d]", game_number,
                static_cast<int>(handicap), black_territory, white_territory);
  out << buf;
  for (std::size_t i = 1; i < record.size(); ++i) {
    if (i % 10 == 1) out << "\r\n";
    const MoveRecordEntry& m = record[i];
    if (m.colour != -1 && m.colour != 1) continue;
    out << (m.colour == -1 ? ";B[" : ";W[");
    if (m.x < 1 || m.y < 1) {
      out << "tt";
    } else {
      out << static_cast<char>(0x60 + m.x) << static_cast<char>(0x60 + m.y);
    }
    out << ']';
  }
  out << ')';
  return 1;
}

// Reads one SGF property value up to and including its ']' (or to the end of
// the input) and returns it without the ']'.
GameString GoGame::read_record_value(std::istream& in) {
  GameString value;
  for (int ch = in.get(); ch != std::char_traits<char>::eof(); ch = in.get()) {
    if (ch == ']') break;
    value.push_back(static_cast<char>(ch));
  }
  return value;
}

}  // namespace tavik
