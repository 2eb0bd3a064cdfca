/*
 * Turns ASCII pictures into engine positions and prints boards, maps and point lists back as text.
 * A picture is parsed into cells, each stone is played through play_move, and the finished board
 * is compared with the picture. The printers fill a flat list of 361 texts, x by x, which frame
 * lays out in rows of y. Engines from position() sit in one shared list that a test listener
 * empties when the test ends.
 */
#include "support/diagram.h"

#include <gtest/gtest.h>

#include "board/board.h"

namespace tavik::test {

namespace {

// The engines made by position(): freed when the running test ends.
std::vector<std::unique_ptr<GoEngine>>& test_engines() {
  static std::vector<std::unique_ptr<GoEngine>> engines;
  return engines;
}

struct FreeTestEngines : ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { test_engines().clear(); }
};

// Runs before main, so that the listener is in place when the first test ends. The flag itself
// carries nothing, and gtest owns and deletes the listener.
const bool kListenerAdded = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreeTestEngines);
  return true;
}();

struct Cell {
  int x, y, colour;
};

// Lines without cells do not advance row, so the line break after the opening of a raw string
// costs nothing. With origin (5,5), the second cell of the third filled line becomes (6,7).
std::vector<Cell> parse(std::string_view diagram, At origin) {
  std::vector<Cell> cells;
  int row = 0;
  size_t start = 0;
  while (start <= diagram.size()) {
    size_t end = diagram.find('\n', start);
    if (end == std::string_view::npos) end = diagram.size();
    std::string_view line = diagram.substr(start, end - start);
    int col = 0;
    for (char ch : line) {
      if (ch == ' ' || ch == '\t' || ch == '\r') continue;
      int colour = 0;
      if (ch == 'X') {
        colour = 1;
      } else if (ch == 'O') {
        colour = -1;
      } else if (ch != '.' && ch != '+') {
        ADD_FAILURE() << "unknown diagram cell '" << ch << "' in row " << row;
      }
      cells.push_back({origin.x + col, origin.y + row, colour});
      ++col;
    }
    if (col > 0) ++row;
    start = end + 1;
  }
  return cells;
}

// Right-aligns a text in a cell of the given width.
std::string cell(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Lays out 19x19 cells (index 19(x-1) + (y-1)) with x across and y down.
std::string frame(size_t cell_width, const std::vector<std::string>& cells) {
  std::string out = "   ";
  for (int x = 1; x <= 19; ++x) out += cell(std::to_string(x), cell_width);
  out += "   (x across, y down)\n";
  for (int y = 1; y <= 19; ++y) {
    out += cell(std::to_string(y), 2) + " ";
    // Cells are stored column by column: (3,2) is at index 2 * 19 + 1 = 39.
    for (int x = 1; x <= 19; ++x) out += cell(cells[(x - 1) * 19 + (y - 1)], cell_width);
    out += '\n';
  }
  return out;
}

const char* stone_char(int c) { return c == 1 ? "X" : c == -1 ? "O" : "."; }

// The board's cells for frame: X, O or '.'.
std::vector<std::string> board_cells(const GoEngine& e) {
  std::vector<std::string> cells;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) cells.push_back(stone_char(e.pan[x][y]));
  return cells;
}

// Serves both table sizes, as points 1..19 exist in each. The widest number sets the column: with
// -12 as the widest, the cells are 4 wide, one blank included.
template <class Map>
std::string numbers_text(const Map& m) {
  std::vector<std::string> cells;
  size_t width = 1;
  for (int x = 1; x <= 19; ++x) {
    for (int y = 1; y <= 19; ++y) {
      cells.push_back(m[x][y] == 0 ? std::string(".") : std::to_string(m[x][y]));
      if (cells.back().size() > width) width = cells.back().size();
    }
  }
  return frame(width + 1, cells);
}

}  // namespace

std::unique_ptr<GoEngine> new_engine() {
  auto e = std::make_unique<GoEngine>();
  clear_engine(*e);
  e->cur_side = -1;
  e->level = 1;
  return e;
}

void place(GoEngine& e, std::string_view diagram, At origin) {
  const std::vector<Cell> cells = parse(diagram, origin);
  const int captured = e.captured_black + e.captured_white;
  for (const Cell& c : cells) {
    if (c.colour == 0) continue;
    // cur_side names the side that moved last, so it takes the opposite colour. This lets several
    // stones of one colour follow each other.
    e.cur_side = -c.colour;
    if (!play_move(e, c.x, c.y)) ADD_FAILURE() << "diagram stone at (" << c.x << "," << c.y << ") refused";
  }
  e.cur_side = -1;
  // The count catches stones captured outside the picture when e held stones before; the cell
  // comparison catches the ones inside it, and demands that '.' cells are empty.
  bool same = e.captured_black + e.captured_white == captured;
  for (const Cell& c : cells) same = same && e.pan[c.x][c.y] == c.colour;
  if (!same) ADD_FAILURE() << "the diagram has a chain without liberties:\n" << diagram << "\nbecame\n" << board_text(e);
}

GoEngine& position(std::string_view diagram, At origin) {
  // Growing the list moves only the owning pointers, so references returned earlier in the same
  // test stay valid.
  test_engines().push_back(new_position(diagram, origin));
  return *test_engines().back();
}

GoEngine& board(std::string_view diagram) { return position(diagram, at(1, 1)); }

std::unique_ptr<GoEngine> new_position(std::string_view diagram, At origin) {
  auto e = new_engine();
  place(*e, diagram, origin);
  return e;
}

void play_stone(GoEngine& e, int colour, int x, int y) {
  e.cur_side = -colour;
  if (!play_move(e, x, y)) ADD_FAILURE() << "stone at (" << x << "," << y << ") refused\n" << board_text(e);
}

std::string board_text(const GoEngine& e) { return frame(3, board_cells(e)); }

std::string map_text(const int (&m)[21][21]) { return numbers_text(m); }

std::string map_text(const int (&m)[20][20]) { return numbers_text(m); }

std::string points_text(const GoEngine& e, const Points& points) {
  std::vector<std::string> cells = board_cells(e);
  for (auto [x, y] : points) {
    if (x < 1 || x > 19 || y < 1 || y > 19) continue;
    std::string& c = cells[(x - 1) * 19 + (y - 1)];
    c = e.pan[x][y] == 1 ? "x" : e.pan[x][y] == -1 ? "o" : "*";
  }
  return frame(3, cells);
}

std::vector<int> found_ids(const GoEngine& e) {
  return std::vector<int>(e.found_list + 1, e.found_list + 1 + e.found_count);
}

Points face_points(const GoEngine& e) {
  Points p;
  for (int i = 1; i <= e.point_list.count; ++i) p.emplace_back(e.point_list.x[i], e.point_list.y[i]);
  return p;
}

std::vector<int> atari_list(const GoEngine& e, int d) {
  // Entry 0 holds the count and the chains follow from index 1, so a count of 3 copies entries 1
  // to 3.
  return std::vector<int>(e.dol_dansu[d] + 1, e.dol_dansu[d] + 1 + e.dol_dansu[d][0]);
}

int chain_at(const GoEngine& e, int x, int y) { return e.dol_pan[x][y]; }

}  // namespace tavik::test
