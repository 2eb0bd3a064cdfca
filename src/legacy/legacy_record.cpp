#include <charconv>
#include <cmath>
#include <cstdio>

#include "legacy/legacy_doc.h"

namespace tavik {
namespace {

// The text as a property value: "]" and "\" are escaped with a "\".
GameString escaped(const GameString& text) {
  GameString out;
  for (const char c : text) {
    if (c == ']' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// The number as it is, in the shortest form that reads back the same ("5.5", "0", "12").
GameString number_text(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return GameString(buf, r.ptr);
}

void put(LegacyFile* file, const GameString& text) { file->Write(text.data(), text.size()); }

GameString formatted(const char* format, int v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

}  // namespace

// The header of the game record, piece by piece, ending in an empty node.
bool legacy_write_sgf_header(const LegacyGoDoc& d, LegacyFile* file, int time, int black_territory,
                             int white_territory) {
  if (!file) return false;
  put(file, "(;GM[1]FF[1]SZ[19]");
  put(file, "PB[" + escaped(d.black_name) + "]\r\n");
  put(file, "PW[" + escaped(d.white_name) + "]\r\n");
  put(file, "DT[" + escaped(d.date) + "]\r\n");
  put(file, "PC[" + escaped(d.place) + "]\r\n");
  put(file, "KM[" + number_text(d.komi) + "]\r\n");
  put(file, formatted("TM[%d]\r\n", time));
  put(file, "RU[Japanese]\r\n");
  put(file, "RE[" + number_text(d.score_margin) + "]\r\n");
  put(file, "EV[" + escaped(d.event) + "]\r\n");
  put(file, formatted("GN[%d]\r\n", d.game_number));
  put(file, formatted("HA[%d]\r\n", d.handicap));
  put(file, formatted("TB[%d]\r\n", black_territory));
  put(file, formatted("TW[%d];\r\n", white_territory));
  put(file, ")");
  return true;
}

// The bytes up to the closing "]" (which is consumed) or the end of the
// stream; a "\" takes the byte after it as it is.
GameString legacy_read_sgf_value(const LegacyGoDoc&, LegacyFile* file) {
  GameString text;
  if (!file) return text;
  char c = 0;
  while (file->Read(&c, 1) == 1) {
    if (c == ']') break;
    if (c == '\\' && file->Read(&c, 1) != 1) break;
    text += c;
  }
  return text;
}

// "Draw", or who won by how many points, with "and a half" when the margin has one.
GameString legacy_result_text(const LegacyGoDoc& d) {
  const double m = d.score_margin;
  const int t = static_cast<int>(m);
  const bool half = m - std::abs(t) > 0.0;
  switch (d.result) {
    case 0:
      return "\xb9\xab\xbd\xc2\xba\xce";
    case 1:
      return formatted(half ? "\xc8\xe6 %d\xc1\xfd \xb9\xdd\xbd\xc2" : "\xc8\xe6 %d\xc1\xfd \xbd\xc2", t);
    case 2:
      return formatted(half ? "\xb9\xe9 %d\xc1\xfd \xb9\xdd\xbd\xc2" : "\xb9\xe9 %d\xc1\xfd \xbd\xc2", t);
    default:
      return GameString();
  }
}

}  // namespace tavik
