// Eye points and eye regions: which empty points around a group are real,
// doubtful or false eyes (-11, -10, -12), and the walk that weighs the cells
// of a group's eye-space regions.
#pragma once

#include "board/engine.h"

namespace tavik {

inline constexpr int kEyeReal = -11;
inline constexpr int kEyeDoubtful = -10;
inline constexpr int kEyeFalse = -12;

// The label of a cell outside every region in a region index map; regions run
// 1..kEyeRegionCap - 1, so no region number meets it.
inline constexpr int kNoRegion = kEyeRegionCap;
// Whether a label names a region.
inline bool is_region(int label) { return label >= 1 && label < kEyeRegionCap; }

// The doubtful eye points: count, then x in entries 1..49 and y in entries 50..98.
inline int eye_point_count(const GoEngine& e) { return e.eye_points1[0]; }
inline int eye_point_x(const GoEngine& e, int k) { return e.eye_points1[k]; }
inline int eye_point_y(const GoEngine& e, int k) { return e.eye_points1[kEyePointCap - 1 + k]; }
// Appends a doubtful eye point; a full list takes no more.
void add_eye_point(GoEngine& e, int x, int y);

// Strong enemy stones on the diagonals of (x,y) for colour c, the edge counting one.
int strong_enemy_diagonals(GoEngine& e, int x, int y, int colour);
// Whether (x,y) is a real (-11), doubtful (-10) or false (-12) eye of the
// colour; writes eye_pan and, with record 1, lists false eye points.
int false_eye_test(GoEngine& e, int x, int y, int colour, int record, int walls);
// The same eye test without writes.
int diag_eye_test(GoEngine& e, int x, int y, int colour);

// The answers of the diagonal points of the eye test (whether the opponent
// has a hogu there, whether the opponent controls it) for colour c, [c == 1 ?
// 0 : 1][x][y], kept while one routine tests many eye points of one unchanged
// board with eye_read_mode 0: 0 not yet asked, 1 no, 2 yes. The pressure
// grades of the control test's neighbour points are kept as the grade plus 1.
// A zeroed memo is empty.
struct DiagEyeMemo {
  signed char hogu[2][21][21];
  signed char controlled[2][21][21];
  signed char grade[2][21][21];
};
// Holds eye_read_mode at 0, the plain eye test, while it lives, and puts the
// caller's mode back after.
class EyeReadModeZero {
 public:
  explicit EyeReadModeZero(GoEngine& e) : e_(e), saved_(e.eye_read_mode) { e.eye_read_mode = 0; }
  ~EyeReadModeZero() { e_.eye_read_mode = saved_; }
  EyeReadModeZero(const EyeReadModeZero&) = delete;
  EyeReadModeZero& operator=(const EyeReadModeZero&) = delete;

 private:
  GoEngine& e_;
  int saved_;
};
// diag_eye_test with eye_read_mode 0, answering the diagonal points from the
// memo and adding the answers it works out.
int diag_eye_test(GoEngine& e, int x, int y, int colour, DiagEyeMemo& memo);
// The eye test of a point beside a chain lifted off the board for reading.
int captured_area_eye_test(GoEngine& e, int x, int y, int colour);
// The walls (0..4) of an eye-space point of the group: own stones beside it and the edge.
int eye_wall_count(GoEngine& e, int x, int y, int mal);
// The eye weight (0..12) of one cell of the group's eye space.
int eye_cell_weight(GoEngine& e, int x, int y, int mal);
// Whether a first-line point is pinched by two strong enemy stones on the second line.
bool edge_eye_pincer_test(GoEngine& e, int x, int y, int mal);
// Whether an open side of (x,y) is flanked by a point the enemy controls.
bool open_side_diag_controlled(GoEngine& e, int x, int y, int mal);
// The weight of a first-line cell raised by 2 where the edge extends the eye space.
int edge_eye_extension_bonus(GoEngine& e, int x, int y, int mal, int weight);
// Walks the region of candidate cells reached from (x,y), weighs every cell,
// and returns the region's total weight.
int walk_eye_region(GoEngine& e, int x, int y, int mal);
// Lowers the values of regions that hold attackable doubtful eye points.
void doubtful_point_region_cut(GoEngine& e, int mal, int* region_value, const int* region_index);

}  // namespace tavik
