// Third-line contact values: second-line moves under an own third-line group
// that an enemy third-line stone touches or approaches along the line.
#include <initializer_list>

#include "legacy/old_point_passes.h"

namespace tavik {
namespace {

// The shared frame of the three stakes: 0 above the cut-off, the two slopes around the knee, the own weakness.
double third_line_stake(GoEngine& e, int a, int b, double cut, double knee, double low, double high_from,
                        double high) {
  const double sa = e.mal_ptr(e.mal_dol[a])->saf;
  const MalRecord* gb = e.mal_ptr(e.mal_dol[b]);
  const double sb = gb->saf, zb = gb->size;
  // The group safety is a float: it meets the cut-off and the knee as floats.
  if (gb->saf > static_cast<float>(cut)) return 0.0;
  double v = gb->saf <= static_cast<float>(knee) ? zb * sb * low : (high_from - sb) * zb * high;
  if (sa < 0.2) v *= sa * 5;
  return v * 100;
}

}  // namespace

// The stake of blocking under own chain a beside the touching enemy chain b.
float third_line_contact_stake(GoEngine& e, int a, int b) {
  return static_cast<float>(third_line_stake(e, a, b, 0.7, 0.3, 3.3, 0.8, 2.5));
}

// The same stake where the point beside is crowded.
float third_line_contact_stake_low(GoEngine& e, int a, int b) {
  return static_cast<float>(third_line_stake(e, a, b, 0.65, 0.25, 2.4, 0.65, 1.5));
}

// The stake of blocking under the gap between own chain a and the approaching enemy chain b.
float third_line_gap_stake(GoEngine& e, int a, int b) {
  double v = third_line_stake(e, a, b, 0.7, 0.3, 3.3, 0.8, 2.5);
  const int mb = e.mal_dol[b];
  double cnt = e.mal_stones[mb];
  for (int j = 1; j <= e.malnumber; ++j) {
    const double l = e.mal_ptr(mb)->mal_link[j];
    if (j != mb && e.mal_stones[j] > 0 && e.color_of_mal[j] == e.color_of_mal[mb] && l > 0.3) cnt += e.mal_stones[j] * l;
  }
  if (e.mal_dol_count[mb] >= 2) {
    if (cnt < 2.1) v *= 0.5;
  } else {
    v = cnt >= 3.1 ? 0.0 : v * 0.5;
  }
  return static_cast<float>(v);
}

// Adds into final_map1 the second-line blocks of colour c under its third-line groups touched or approached along the line.
void third_line_shape_values(GoEngine& e, int c, float weight) {
  const IntMap& s4own = c == 1 ? e.strong4_black : e.strong4_white;
  const IntMap& s8e = c == 1 ? e.strong8_white : e.strong8_black;
  const int en = -c;
  // The four third lines: the third-line point and the second-line point at k, and the step along.
  struct Line {
    bool along_y;  // the line runs along y (x fixed)
    int third, second;
  };
  static constexpr Line kLines[4] = {{true, 3, 2}, {false, 3, 2}, {true, 17, 18}, {false, 17, 18}};
  for (int d : {1, -1}) {
    const int k0 = d == 1 ? 2 : 3, k1 = d == 1 ? 17 : 18;
    for (int k = k0; k <= k1; ++k) {
      float w = weight;
      for (const Line& ln : kLines) {
        auto pt = [&](int line, int along, int* x, int* y) {
          *x = ln.along_y ? line : along;
          *y = ln.along_y ? along : line;
        };
        int sx, sy, qx, qy;
        pt(ln.third, k, &sx, &sy);
        pt(ln.second, k, &qx, &qy);
        if (e.pan[sx][sy] != c || e.mal_stones[e.mal_pan[sx][sy]] < 2 || s4own[qx][qy] != 1) continue;
        int nx, ny;
        pt(ln.second, k + 3 * d, &nx, &ny);
        const int n = s8e[nx][ny];
        if (n == 0) break;
        if (n >= 2) w *= 1.5f;
        int ax, ay, bx, by, q2x, q2y;
        pt(ln.third, k + d, &ax, &ay);
        pt(ln.third, k + 2 * d, &bx, &by);
        pt(ln.second, k + d, &q2x, &q2y);
        const int own = e.dol_pan[sx][sy];
        if (e.pan[ax][ay] == en) {
          const int b = e.dol_pan[ax][ay];
          float v;
          if (e.strong4_both[q2x][q2y] == 1 && e.pan[q2x][q2y] == 0) v = third_line_contact_stake(e, own, b);
          else if (e.strong4_both[q2x][q2y] <= 2) v = third_line_contact_stake_low(e, own, b);
          else continue;
          e.final_map1[qx][qy] = static_cast<int>(e.final_map1[qx][qy] + v * w);
        } else if (e.pan[ax][ay] == 0 && e.pan[bx][by] == en && (d == 1 ? k <= 16 : k >= 4)) {
          if (e.strong4_both[q2x][q2y] == 0 && e.pan[q2x][q2y] == 0)
            e.final_map1[q2x][q2y] =
                static_cast<int>(e.final_map1[q2x][q2y] + third_line_gap_stake(e, own, e.dol_pan[bx][by]) * w);
        }
      }
    }
  }
}

}  // namespace tavik
