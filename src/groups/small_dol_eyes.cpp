/*
 * Judges small chains by the eye left behind once their stones are gone, and from that derives the
 * gain of capturing them, their status and their eye-shape value. Chains of one or two stones are
 * read by lifting the stones or by trying killing moves, while larger ones are graded from size,
 * liberties and enemy influence. The readings work on the engine's one shared board and its
 * scratch lists, so temporary changes to stones, chain status or small_dol_reading are undone
 * before a function returns. The last part decides whether a weak chain can be ignored and whether
 * a trial stone links to a group.
 */
#include "groups/small_dol_eyes.h"
#include "groups/eye_helpers.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/eye_regions.h"
#include "groups/eye_space.h"
#include "links/cut_tests.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// The direct eye test of a small chain: its stones lifted from the board.
int lifted_eye_test(GoEngine& e, int d, int x, int y, int captor, bool dead) {
  // The flag belongs to this one test and is cleared at the end rather than put back to its former
  // value, so calls of this function must not nest.
  e.small_dol_reading = dead ? 1 : 0;
  const int c = e.color_of_dol[d];
  int lx[3] = {0, 0, 0}, ly[3] = {0, 0, 0}, n = 0;
  each_dol_stone(e, d, [&](int sx, int sy) {
    // Only pan is emptied; dol_pan and the chain record stay, so the saved points and c are enough
    // to put the stones back. The check skips a stone that is no longer this chain's on the trial
    // board, which the restoring loop would otherwise bring back. Three slots are enough because
    // only chains of one or two stones are read this way.
    if (n < 3 && e.pan[sx][sy] == c && e.dol_pan[sx][sy] == d) {
      lx[n] = sx;
      ly[n++] = sy;
      e.pan[sx][sy] = 0;
    }
  });
  const int r = e.dol_stones[d] == 1 ? diag_eye_test(e, x, y, captor) : captured_area_eye_test(e, x, y, captor);
  for (int i = 0; i < n; ++i) e.pan[lx[i]][ly[i]] = c;
  e.small_dol_reading = 0;
  return r;
}

// The eye test of one stone of a chain of one or two stones.
int stone_eye_test(GoEngine& e, int d, int x, int y) {
  const int c = e.color_of_dol[d], en = -c;
  const int status = e.dol_status[d];
  const DolRecord* rec = e.dol_ptr(d);
  int kx[2], ky[2], nk = 0;
  // The killing moves are stored from index 1, and at most two that the enemy can play now are
  // kept, which is what bounds kx and ky.
  for (int i = 1; i <= rec->kill_count && i < kDolMoveCap && nk < 2; ++i) {
    const int px = rec->kill_x[i], py = rec->kill_y[i];
    if (!empty_point(e, px, py) || (px == x && py == y) || is_illegal_point(e, px, py, en)) continue;
    kx[nk] = px;
    ky[nk++] = py;
  }
  // Without a usable killing move, or with status 0 or 4, nothing is played and the stones are
  // lifted from the position as it stands.
  if (nk == 0 || status == 0 || status == 4) return lifted_eye_test(e, d, x, y, en, status == 0);
  // The result starts at the worst code and only rises: a real eye after one killing move ends the
  // search, while a doubtful one is held in case the next move does better.
  int r = kEyeFalse;
  bool lowered_any = false;
  for (int k = 0; k < nk; ++k) {
    const int px = kx[k], py = ky[k];
    int lowered = 0, lowered_status = 0;
    const int safe = count_safe_cross(e, px, py, c);
    // A one-stone chain always has its neighbours checked. A two-stone chain has them checked only
    // when the killing move has a safe count below 4, or below 3 if it lies on the first line.
    if (e.dol_stones[d] == 1 || (safe < 4 && (!on_line1(px, py) || safe < 3))) {
      e.found_count = 0;
      side_dol_cross(e, c, px, py);
      for (int i = 1; i <= e.found_count; ++i) {
        const int j = e.found_list[i];
        if (j == d) continue;
        // Leaving here needs no recover: the trial stone is not down yet, and the round before has
        // already put back the status it lowered.
        if (e.dol_face[j] == 1 && e.eye_gain_pass == 1) return kEyeReal;
        // When several neighbours have two liberties and status 2 or more, the last one found is
        // the one lowered.
        if (e.dol_face[j] == 2 && e.dol_status[j] >= 2) lowered = j;
      }
      if (lowered != 0) {
        lowered_status = e.dol_status[lowered];
        // The neighbour counts as two grades weaker during the trial, so 3 becomes 1. The old
        // value must be restored after the trial, also when a real eye ends the loop early, or
        // later readings would see the lowered status.
        e.dol_status[lowered] = lowered_status >= 2 ? lowered_status - 2 : 0;
        lowered_any = true;
      }
    }
    bool done = false;
    if (fmake_do(e, px, py, 1, en, kSlotEyeGain)) {
      const int t = lifted_eye_test(e, d, x, y, en, e.dol_status[d] == 0);
      if (t == kEyeReal) {
        r = kEyeReal;
        done = true;
      } else if (t == kEyeDoubtful) {
        r = kEyeDoubtful;
      }
      const int nd = e.dol_pan[px][py];
      if (!done && e.eye_gain_pass == 1 && e.dol_dansu[nd][0] > 0) {
        // Counts the chain's colour in the three by three square around the trial stone. With at
        // most two such stones the result becomes real, or doubtful if the first dansu entry is
        // this chain; with more it becomes doubtful only if that entry is another chain.
        int c3 = 0;
        for (int ax = px - 1; ax <= px + 1; ++ax)
          for (int ay = py - 1; ay <= py + 1; ++ay)
            if (on_board(ax, ay) && e.pan[ax][ay] == c) ++c3;
        const int first = e.dol_dansu[nd][1];
        if (c3 <= 2) {
          if (first == d) {
            r = kEyeDoubtful;
          } else {
            r = kEyeReal;
            done = true;
          }
        } else if (first != d) {
          r = kEyeDoubtful;
        }
      }
      recover(e, px, py, kSlotEyeGain);
    }
    if (lowered != 0) e.dol_status[lowered] = lowered_status;
    if (done) return r;
  }
  // If a neighbour was lowered and the enemy is the side to move, the result goes up one grade:
  // false becomes doubtful and doubtful becomes real.
  if (lowered_any && en == e.cur_side) {
    if (r == kEyeDoubtful)
      r = kEyeReal;
    else if (r == kEyeFalse)
      r = kEyeDoubtful;
  }
  return r;
}

// The edge shape that makes a dead first-line stone's eye doubtful.
bool edge_stone_doubtful(const GoEngine& e, int x, int y, int c) {
  // Off the board reads as 2, which is neither empty nor a colour, so a point beyond the corner
  // fails the empty test and passes the "not own" test.
  auto at = [&](int px, int py) { return on_board(px, py) ? e.pan[px][py] : 2; };
  auto strong_own = [&](int px, int py) {
    return on_board(px, py) && e.pan[px][py] == c && libs_at(e, px, py) >= 4;
  };
  // Along each edge the stone lies on: (ux,uy) along the edge, (ix,iy) inward.
  const int frames[4][4] = {{0, 1, 1, 0}, {0, 1, -1, 0}, {1, 0, 0, 1}, {1, 0, 0, -1}};
  const bool edges[4] = {x == 1, x == 19, y == 1, y == 19};
  for (int f = 0; f < 4; ++f) {
    if (!edges[f]) continue;
    for (int s = -1; s <= 1; s += 2) {
      const int ux = frames[f][0] * s, uy = frames[f][1] * s, ix = frames[f][2], iy = frames[f][3];
      // For a stone on (1,5) looking towards higher y, the shape needs (1,6) empty, (1,7) not of
      // its colour, and a stone of its colour with four or more liberties on (2,7). A corner stone
      // is tried along both of its edges.
      if (at(x + ux, y + uy) != 0) continue;
      if (at(x + 2 * ux, y + 2 * uy) == c) continue;
      if (strong_own(x + 2 * ux + ix, y + 2 * uy + iy)) return true;
    }
  }
  return false;
}

// The base of a one- or two-stone chain by its eye tests; r gets the combined code.
int small_base(GoEngine& e, int d, bool direct, int* r_out, int* count_out = nullptr) {
  const int c = e.color_of_dol[d];
  int codes[2] = {kEyeReal, kEyeReal}, n = 0;
  const DolRecord* rec = e.dol_ptr(d);
  for (int i = 1; i <= e.dol_stones[d] && i <= 2; ++i) {
    const int x = rec->stone_x[i], y = rec->stone_y[i];
    codes[n++] = direct ? lifted_eye_test(e, d, x, y, -c, true) : stone_eye_test(e, d, x, y);
  }
  if (n == 1) {
    int r = codes[0];
    if (!direct && r == kEyeReal && e.dol_status[d] == 0 && on_line1(rec->stone_x[1], rec->stone_y[1]) &&
        edge_stone_doubtful(e, rec->stone_x[1], rec->stone_y[1], c))
      r = kEyeDoubtful;
    *r_out = r;
    return r == kEyeFalse ? 0 : r == kEyeDoubtful ? 1 : 2;
  }
  int count = 0;
  // Two stones share one penalty: 2 for a false eye and 1 for a doubtful one. Real plus doubtful
  // gives 1 and base 1, while two doubtful eyes give 2 and base 0, the same as one false eye.
  for (int i = 0; i < n; ++i) count += codes[i] == kEyeFalse ? 2 : codes[i] == kEyeDoubtful ? 1 : 0;
  *r_out = count == 1 ? kEyeDoubtful : count >= 2 ? kEyeFalse : kEyeReal;
  if (count_out != nullptr) *count_out = count;
  return count >= 2 ? 0 : count == 1 ? 1 : 2;
}

// The outputs of the eye gain by the chain's status.
int eye_gain_outputs(GoEngine& e, int d, int base, int* a, int* b) {
  // Halves are whole-number divisions: base 3 at status 1 gives a = 3, b = 1 and returns 9 / 2 =
  // 4, and at status 3 without a usable capture it gives 1. From status 4 up both outputs are 0,
  // yet base is still returned.
  switch (e.dol_status[d]) {
    case 0:
      *a = base;
      *b = base;
      return 2 * base;
    case 1:
      *a = base;
      *b = base / 2;
      return 3 * base / 2;
    case 2:
      *a = base;
      *b = 0;
      return base;
    case 3:
      *a = (e.aghr_failed == 1 && e.dol_ptr(d)->kill_count > 0) ? base : base / 2;
      *b = 0;
      return *a;
    default:
      *a = 0;
      *b = 0;
      return base;
  }
}

bool stone_on(const GoEngine& e, int x, int y, int colour) { return on_board(x, y) && e.pan[x][y] == colour; }

}  // namespace

// Whether a stone of the chain has three or four neighbours of its colour.
bool dol_has_packed_stone(GoEngine& e, int dol) {
  const int c = e.color_of_dol[dol];
  bool packed = false;
  each_dol_stone(e, dol, [&](int x, int y) {
    int n = 0;
    each_neighbour(x, y, [&](int nx, int ny) { n += stone_on(e, nx, ny, c) ? 1 : 0; });
    if (n >= 3) packed = true;
  });
  return packed;
}

// The eye gain of capturing the chain.
int dol_eye_gain(GoEngine& e, int d, int* a, int* b, int flag) {
  // Under flag 0 a chain of status 4 or more ends here with no gain. Other flags still go on to
  // value it.
  if (flag == 0 && (d == 0 || e.dol_status[d] >= 4)) {
    *a = 0;
    *b = 0;
    return 0;
  }
  if (!valid_dol(d) || e.dol_stones[d] == 0) {
    if (flag != 1) *a = *b = 0;
    return 0;
  }
  const int c = e.color_of_dol[d], en = -c;
  const int stones = e.dol_stones[d];
  int base;
  if (stones > 5) {
    base = 4;
  } else if (stones >= 3) {
    collect_dol_faces2(e, d);
    int nf = 0;
    for (int i = 1; i <= e.point_list.count; ++i) {
      const int px = e.point_list.x[i], py = e.point_list.y[i];
      bool touches = false;
      each_neighbour(px, py, [&](int nx, int ny) {
        if (on_board(nx, ny) && e.dol_pan[nx][ny] == d && e.pan[nx][ny] == c) touches = true;
      });
      // force_map is signed by colour, so multiplying by en keeps the points where the enemy's
      // influence exceeds 0.3. Points touching the chain are left out.
      if (!touches && en * e.force_map[px][py] > 0.3f) ++nf;
    }
    // Three stones with 0, 1, 2 or 3 such points give sums of 3, 4, 5 and 6, and so base 2, 2, 3
    // and 4. Four or five stones without a packed stone get 4 whatever the sum.
    if (stones + nf >= 6 || (stones >= 4 && !dol_has_packed_stone(e, d)))
      base = 4;
    else
      base = stones + nf > 4 ? 3 : 2;
  } else {
    int r = kEyeReal, count = 0;
    base = small_base(e, d, false, &r, &count);
    const int status = e.dol_status[d];
    const DolRecord* rec = e.dol_ptr(d);
    // A dead two-stone chain on its last liberty can still be worth an eye that the stone-by-stone
    // tests miss. The enemy plays that liberty, and the shape counts if the new chain has more
    // than two liberties and one of the noted empty points is a hogu edge with no further hogu
    // edge beside it.
    if (stones == 2 && count == 2 && e.dol_face[d] == 1 && status == 0) {
      int lx = 0, ly = 0;
      get_one_face(e, d, &lx, &ly);
      if (on_board(lx, ly) && (!is_illegal_point(e, lx, ly, c) || !is_hogu_edge(e, c, lx, ly))) {
        // The empty neighbours are noted before the trial stone goes down, so points that the play
        // itself opens are not among them.
        int qx[4], qy[4], nq = 0;
        each_empty_neighbour(e, lx, ly, [&](int nx, int ny) {
          qx[nq] = nx;
          qy[nq++] = ny;
        });
        if (fmake_do(e, lx, ly, 1, en, kSlotEyeGain)) {
          bool shape = false;
          if (e.dol_face[e.dol_pan[lx][ly]] > 2) {
            for (int q = 0; q < nq && !shape; ++q) {
              if (!is_hogu_edge(e, en, qx[q], qy[q])) continue;
              bool inner = false;
              each_empty_neighbour(e, qx[q], qy[q], [&](int nx, int ny) {
                if (is_hogu_edge(e, en, nx, ny)) inner = true;
              });
              if (!inner) shape = true;
            }
          }
          // The trial is taken back before the shape is acted on, so neither way out leaves the
          // stone on the board.
          recover(e, lx, ly, kSlotEyeGain);
          if (shape) {
            *a = 2;
            *b = 0;
            return flag != 0 ? 2 : 4;
          }
        }
      }
    }
    bool to_outputs = false;
    if (r == kEyeDoubtful) {
      if (status == 2) {
        // At status 2 a doubtful eye rises from base 1 to 2 when a killing move lies diagonally
        // next to a stone of the chain.
        bool diagonal_kill = false;
        for (int i = 1; i <= rec->kill_count && i < kDolMoveCap; ++i)
          each_dol_stone(e, d, [&](int sx, int sy) {
            const int dx = rec->kill_x[i] - sx, dy = rec->kill_y[i] - sy;
            if ((dx == 1 || dx == -1) && (dy == 1 || dy == -1)) diagonal_kill = true;
          });
        if (diagonal_kill && base < 2) ++base;
      } else {
        to_outputs = true;
      }
    }
    if (!to_outputs && status == 2) {
      for (int k = 1; k <= eye_point_count(e); ++k) {
        const int px = eye_point_x(e, k), py = eye_point_y(e, k);
        if (!on_board(px, py)) continue;
        bool own_near = stone_on(e, px, py, c);
        int held = edge_count(px, py);  // each edge line counts as one enemy neighbour
        each_neighbour(px, py, [&](int nx, int ny) {
          if (stone_on(e, nx, ny, c)) own_near = true;
          if (stone_on(e, nx, ny, en)) ++held;
        });
        // The point must have no stone of the chain's colour on or beside it and at least three
        // enemy sides. On the first line the edge supplies one, so two enemy stones are enough
        // there.
        if (own_near || held <= 2) continue;
        bool diagonal = false;
        auto diag_to_p = [&](int qx, int qy) {
          const int dx = qx - px, dy = qy - py;
          if ((dx == 1 || dx == -1) && (dy == 1 || dy == -1)) diagonal = true;
        };
        for (int i = 1; i <= rec->kill_count && i < kDolMoveCap; ++i) diag_to_p(rec->kill_x[i], rec->kill_y[i]);
        each_dol_stone(e, d, diag_to_p);
        if (!diagonal) continue;
        if (flag == 1) return base;
        *a = base >= 2 ? 4 : base == 1 ? 2 : 0;
        *b = 0;
        return base;
      }
    }
  }
  if (flag == 1) return base;
  return eye_gain_outputs(e, d, base, a, b);
}

// The status 0..4 of a small chain judged by its size and eye shape.
int small_dol_status(GoEngine& e, int d) {
  const int saved = e.dol_status[d];
  // The chain is read as dead, whatever its present status, and the saved value comes back at the
  // single exit. An early return added in between would leave it at 0.
  e.dol_status[d] = 0;
  const int stones = e.dol_stones[d], libs = e.dol_face[d];
  int result;
  if (stones >= 6) {
    result = 4;
  } else if (stones >= 4) {
    // With a packed stone, 4 stones and 2 liberties give 2, while 4 and 3 or 5 and 2 add up to 7
    // and give 3. From a sum of 8, or without a packed stone, the status is 4.
    result = (stones + libs < 8 && dol_has_packed_stone(e, d)) ? (stones + libs == 7 ? 3 : 2) : 4;
  } else if (stones == 3) {
    result = libs > 3 ? 3 : 2;
  } else if (stones == 0) {
    result = 0;
  } else {
    int r = kEyeReal;
    result = small_base(e, d, true, &r);
  }
  e.dol_status[d] = saved;
  return result;
}

// The eye-shape value of a one-stone chain in a few fixed shapes.
float small_dol_eye_shape(GoEngine& e, int d) {
  // The value 2.0 means that no fixed shape matched. The matches return 0.0 or 0.2, and
  // dol_eye_shape_value takes anything below 1 as final.
  if (e.dol_stones[d] != 1) return 2.0f;
  const int c = e.color_of_dol[d], en = -c;
  const int x = e.dol_ptr(d)->stone_x[1], y = e.dol_ptr(d)->stone_y[1];
  auto strong_enemy = [&](int px, int py) { return stone_on(e, px, py, en) && e.dol_status[e.dol_pan[px][py]] == 4; };
  auto s4 = [&](int colour, int px, int py) {
    if (!on_board(px, py)) return 0;
    return colour == 1 ? e.strong4_black[px][py] : e.strong4_white[px][py];
  };
  auto pressure = [&](int px, int py) { return s4(en, px, py) - s4(c, px, py); };
  // Between two strong enemy stones along one axis (u), own stones diagonally on one side.
  for (int axis = 0; axis < 2; ++axis) {
    const int ux = axis == 0 ? 1 : 0, uy = axis == 0 ? 0 : 1;
    const int vx = uy, vy = ux;
    if (!strong_enemy(x - ux, y - uy) || !strong_enemy(x + ux, y + uy)) continue;
    // For a stone on (10,10) between strong enemies on (9,10) and (11,10), own stones on (9,9) and
    // (11,9) make the test read the pressure on the open side, at (10,11). If both sides have such
    // a pair, the second reading replaces the first.
    int t = 0;
    if (stone_on(e, x - ux - vx, y - uy - vy, c) && stone_on(e, x + ux - vx, y + uy - vy, c))
      t = pressure(x + vx, y + vy);
    if (stone_on(e, x - ux + vx, y - uy + vy, c) && stone_on(e, x + ux + vx, y + uy + vy, c))
      t = pressure(x - vx, y - vy);
    if (t == 3) return 0.0f;
    if (t == 2) return 0.2f;
  }
  // On the first line with a strong enemy stone straight inward.
  const int frames[4][4] = {{1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 1, 0}, {0, -1, 1, 0}};
  const bool edges[4] = {x == 1, x == 19, y == 1, y == 19};
  for (int f = 0; f < 4; ++f) {
    if (!edges[f]) continue;
    const int ix = frames[f][0], iy = frames[f][1], ax = frames[f][2], ay = frames[f][3];
    if (!strong_enemy(x + ix, y + iy)) continue;
    for (int s = -1; s <= 1; s += 2) {
      if (!stone_on(e, x + ix + s * ax, y + iy + s * ay, c)) continue;
      const int t = pressure(x - s * ax, y - s * ay);
      if (t == 2) return 0.0f;
      if (t == 1) return 0.2f;
    }
  }
  return 2.0f;
}

// The eye-shape value of a chain from its enemy neighbours and killing moves.
float dol_eye_shape_value(GoEngine& e, int d) {
  const float v0 = small_dol_eye_shape(e, d);
  if (v0 < 1.0f) return v0;
  const int c = e.color_of_dol[d], en = -c;
  int list[kFoundCap];
  list[0] = 0;
  each_dol_stone(e, d, [&](int x, int y) {
    for (int px = x - 1; px <= x + 1; ++px)
      for (int py = y - 1; py <= y + 1; ++py)
        if (stone_on(e, px, py, en)) add_unique_to_list(list, e.dol_pan[px][py]);
  });
  double S = 0.0;
  int weak = 0, cuts = 0;
  for (int i = 1; i <= list[0]; ++i) {
    const int j = list[i];
    const int libs = e.dol_face[j];
    double value = libs == 1 ? 4.0 : libs == 2 ? 3.0 : libs == 3 ? 2.0 : libs == 4 ? 1.0 : 0.0;
    const double safety = e.dol_ptr(j)->safety;
    // Above 0.9 the safety fades a neighbour's value, but only its first two points. With safety
    // 0.95, u is 0.5, so a chain with one liberty drops from 4 to 3 and one with three liberties
    // from 2 to 1.
    if (safety > 0.9) {
      const double u = (1.0 - safety) * 10.0;
      value = value <= 2.0 ? value * u : (value - 2.0) + 2.0 * u;
    }
    S += value;
    if (e.hogu_face[j] < 4) ++weak;
    for (int k = i + 1; k <= list[0]; ++k)
      if (dol_link_at(e, list[k], j) < 0.75f) ++cuts;
  }
  // Well-linked neighbours weigh less: no cut pair leaves 0.325 of the sum, and few cuts for the
  // number of chains leave half. Three chains all cut from each other give 3 cuts against a limit
  // of 1, so the sum grows by 1.8.
  if (cuts == 0 || cuts <= list[0] - 2) {
    S *= 0.5;
    if (cuts == 0) S *= 0.65;
  } else if (cuts == 3) {
    S *= 1.8;
  }
  double F = 0.0;
  const int status = e.dol_status[d];
  const DolRecord* rec = e.dol_ptr(d);
  if (status >= 1 && status <= 3) {
    if (rec->kill_count == 0) {
      F = 2.0;
    } else {
      // F ends as the lowest score among the killing moves. It starts at 100 so that the first
      // score replaces it.
      F = 100.0;
      for (int k = 1; k <= rec->kill_count && k < kDolMoveCap; ++k) {
        const int kx = rec->kill_x[k], ky = rec->kill_y[k];
        e.found_count = 0;
        side_dol_cross(e, c, kx, ky);
        // Both colours go into one list: entries up to own_found are the chain's own colour and
        // the rest are enemy. That is how the loop below picks the own chains for m, the weakest
        // of them other than d, with 10 standing for none.
        const int own_found = e.found_count;
        side_dol_cross(e, en, kx, ky);
        double score = 0.0;
        int m = 10;
        for (int i = 1; i <= e.found_count; ++i) {
          const int j = e.found_list[i];
          const int libs = e.dol_face[j], hf = e.hogu_face[j];
          if (libs >= 6)
            score += 5;
          else if (libs == 5)
            score += 4;
          else if (libs == 4)
            score += hf >= 5 ? 3 : 2;
          else if (libs == 3)
            score += hf >= 5 ? 2 : hf == 4 ? 1 : 0;
          if (libs > 3) --weak;
          if (i <= own_found && j != d) {
            int f;
            if (libs < 3 || (libs == 3 && hf < 5))
              f = libs;
            else if (libs == 3)
              f = hf - 1;
            else
              f = hf;
            if (f < m) m = f;
          }
        }
        // These factors act on S inside the loop, so they apply again for each killing move that
        // qualifies.
        if (e.dol_face[d] == 1) {
          const int s4 = c == 1 ? e.strong4_black[kx][ky] : e.strong4_white[kx][ky];
          if (s4 >= 3) {
            if (e.dol_stones[d] == 1) {
              if (m > 2) S *= 0.5;
            } else {
              S *= 0.75;
            }
          } else if (s4 == 2 && own_found == 3) {
            score += (m == 1 || m == 2) ? 3.5 : m == 3 ? 2.0 : m == 4 ? 0.6 : 0.0;
          }
        }
        if (score < F) F = score;
      }
    }
  }
  if (weak >= 2 && e.dol_face[d] == 1) {
    S *= 3.0;
    // Low safety takes back part of the tripling: at safety 0.25 the two factors come to 3 * 0.5 =
    // 1.5.
    if (e.dol_ptr(d)->safety < 0.5f) S *= 2.0 * e.dol_ptr(d)->safety;
  }
  // F is never negative, so the divisor is at least 5. With S = 4 and F = 2, r is 14 / 7 = 2 and v
  // is 0.5 * 0.5 + 1.5 = 1.75. The pieces of the curve meet at 1.5, 3.5 and 5.5, so a changed
  // slope needs its offset changed too.
  const double r = S * 3.5 / (F + 5.0);
  double v;
  if (r > 5.5)
    v = (r - 5.5) * 0.15 + 3.0;
  else if (r > 3.5)
    v = (r - 3.5) * 0.25 + 2.5;
  else if (r > 1.5)
    v = (r - 1.5) * 0.5 + 1.5;
  else
    v = 0.8 * r + 0.3;
  if (v > 3.5) v = (v - 3.5) * 0.5 + 3.5;
  return static_cast<float>(v);
}

// Whether every enemy group next to the chain is dead.
bool neighbour_mals_dead(GoEngine& e, int d) {
  dol_side_enemy_mals_cross(e, d);
  // An empty list gives true, so a chain with no enemy group beside it passes.
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.found_list[i];
    if (valid_mal(m) && e.mal_ptr(m)->saf > 0.08f) return false;
  }
  return true;
}

// Whether the weak chain may be left alone when (x,y) is played.
bool weak_dol_point_test(GoEngine& e, int d, int x, int y) {
  if (e.dol_status[d] < 3) return false;
  const int c = e.color_of_dol[d];
  // A high map value does not reject the point by itself. It passes on if the trial value is below
  // 5, at most 8 points were collected, and no nearby group found for the side to move has saf
  // above 0.1.
  if (e.final_map1[x][y] > 1499 || e.final_map2[x][y] > 1499 || e.final_map3[x][y] > 399) {
    e.point_list.count = 0;
    add_faces_square_via(e, x, y);
    if (e.trial_move_value[x][y] >= 5.0f || e.point_list.count > 8) return false;
    e.found_count = 0;
    side_mal_jump_diag(e, e.cur_side, x, y);
    for (int i = 1; i <= e.found_count; ++i)
      if (valid_mal(e.found_list[i]) && e.mal_ptr(e.found_list[i])->saf > 0.1f) return false;
  }
  // The chains linked to the weak chain.
  int L[kFoundCap];
  L[0] = 0;
  double E = 0.0;
  for (int j = 1; j <= e.dolnumber && j < kDolCap; ++j) {
    const int m = e.mal_dol[j];
    const bool alive = e.dol_stones[j] > 0 || (m >= 1 && m <= 99 && e.mal_stones[m] > 0);
    if (!alive || dol_link_at(e, j, d) <= 0.7f) continue;
    add_unique_to_list(L, j);
    if (valid_mal(m) && m != 0) {
      const MalRecord* r = e.mal_ptr(m);
      // One living group among the linked chains ends the test, but only through chains numbered
      // up to real_dolnumber. E keeps the largest ext_value seen and is added to the grade later.
      if (j <= e.real_dolnumber && (r->p_saf > 0.1f || r->saf > 0.45f)) return false;
      if (r->ext_value > E) E = r->ext_value;
    }
  }
  if (e.dol_stones[d] == 1 && L[0] == 1) return false;
  for (int i = 1; i <= L[0]; ++i) {
    dol_side_enemy_mals_square(e, L[i]);
    int groups[kFoundCap];
    // The groups are copied because the inner search for their neighbours writes to the same
    // found_list. Index 0 holds the count, hence the limit of one less than the capacity.
    groups[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
    for (int k = 1; k <= groups[0]; ++k) groups[k] = e.found_list[k];
    for (int k = 1; k <= groups[0]; ++k) {
      const int g = groups[k];
      if (!valid_mal(g) || g == 0) continue;
      const MalRecord* r = e.mal_ptr(g);
      if ((e.mal_dol_count[g] > 1 || e.mal_stones[g] > 3) && r->saf < 0.5f) return false;
      if (r->face_sum < 9 && r->saf < 0.5f) {
        mal_side_enemy_mals_diag(e, g);
        for (int q = 1; q <= e.found_count; ++q) {
          const int h = e.found_list[q];
          if (valid_mal(h) && (e.mal_ptr(h)->p_saf > 0.1f || e.mal_ptr(h)->saf > 0.45f)) return false;
        }
      }
    }
  }
  double S = 0.0;
  for (int i = 1; i <= L[0]; ++i) {
    // The list restarts for each linked chain, so an enemy chain found from two of them adds to S
    // twice.
    e.found_count = 0;
    dol_side_enemy_jump(e, L[i]);
    for (int k = 1; k <= e.found_count; ++k) {
      const int j = e.found_list[k];
      const int s = e.dol_status[j], libs = e.dol_face[j], cache = e.dol_ptr(j)->status_cache;
      const double by_cache3 = cache >= 2 ? 3 : cache == 1 ? 2 : 1;
      if (s < 2) {
        if (libs > 3) return false;
        S += libs == 3 ? 18 : cache >= 2 ? 12 : cache == 1 ? 7 : 3;
      } else if (s == 2) {
        S += libs > 3 ? 12 : libs == 3 ? 9 : cache >= 2 ? 6 : cache == 1 ? 4 : 2;
      } else {
        const double safety = e.dol_ptr(j)->safety;
        if (s >= 4 && safety >= 0.92f) continue;
        double v = libs >= 4 ? 6 : libs == 3 ? 5 : by_cache3 + (libs == 2 ? 1 : 0);
        // The factor runs from about 1 at safety 0.8 down to about 0.08 at 0.92, where the check
        // above drops the chain, so the weight fades out instead of jumping.
        if (s >= 4 && safety > 0.8f) v *= (0.93 - safety) * 7.7;
        S += v;
      }
    }
  }
  // Turns the pressure total into 0 to 0.5: a total of 20 gives 2 * 0.04 + 0.26 = 0.34, and the
  // 0.4 limit below is passed just above 21.5.
  auto grade = [](double t) {
    if (t < 10) return 0.0;
    if (t < 18) return (t - 10) * 0.032;
    if (t < 24) return (t - 18) * 0.04 + 0.26;
    return 0.5;
  };
  const double T = S + 200.0 * e.final_map1[x][y];
  double g = grade(T) + E;
  if (g > 0.4) return false;
  const int risk = stone_cut_risk_b(e, x, y, e.cur_side);
  g += risk >= 2 ? 0.16 : risk == 1 ? 0.09 : 0.0;
  if (g > 0.4) return false;
  double M = 0.0;
  for (int j = 1; j <= e.dolnumber && j < kDolCap; ++j) {
    if (e.dol_stones[j] == 0 || dol_group_saf(e, j) <= 0.45f) continue;
    for (int i = 1; i <= L[0]; ++i) {
      const double l = dol_link_at(e, j, L[i]);
      if (l > 0.35 && l > M) M = l;
    }
  }
  // The stronger the best link to a living group, the less the chain may be ignored: M of 0.4, 0.5
  // and 0.7 give 0.1, 0.2 and 0.35. With no such link M stays 0 and h is -0.3, so the final test
  // holds even at the top grade of 0.5.
  const double h = M > 0.6 ? M - 0.35 : M > 0.5 ? (M - 0.5) * 0.5 + 0.2 : M - 0.3;
  if (g + h > 0.4) return false;
  e.point_list.count = 0;
  for (int i = 1; i <= L[0]; ++i) collect_dol_face_squares(e, L[i]);
  // The points are read from a copy, so the sum does not depend on eye_point_value leaving the
  // shared list alone.
  int px[kPointListCap], py[kPointListCap];
  const int n = e.point_list.count;
  for (int i = 1; i <= n; ++i) {
    px[i] = e.point_list.x[i];
    py[i] = e.point_list.y[i];
  }
  double T2 = T;
  for (int i = 1; i <= n; ++i) T2 += eye_point_value(e, px[i], py[i], c);
  return h + grade(T2) <= 0.42;
}

namespace {

// The point (x,y) of the link tests, with everything off the table reading as empty.
struct LinkBoard {
  GoEngine& e;
  int mal, enemy;
  bool in_table(int x, int y) const { return x >= 0 && x <= 20 && y >= 0 && y <= 20; }
  bool ours(int x, int y) const { return on_board(x, y) && e.pan[x][y] != 0 && e.mal_pan[x][y] == mal; }
  bool enemy_stone(int x, int y) const { return on_board(x, y) && e.pan[x][y] == enemy; }
  bool blocks(int x, int y) const { return enemy_stone(x, y) && dol_settled_at(e, x, y); }
  int safe_cross(int x, int y) const { return on_board(x, y) && enemy != 2 ? count_safe_cross(e, x, y, enemy) : 0; }
};

int link_test(GoEngine& e, int mal, int colour, int x, int y, bool strict) {
  // Colour 0 has no opponent, so enemy becomes 2. That matches no stone and makes safe_cross
  // return 0.
  LinkBoard b{e, mal, colour == 0 ? 2 : -colour};
  const int dirs[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  bool doubtful = false;
  for (int k = 0; k < 4; ++k) {
    const int dx = dirs[k][0], dy = dirs[k][1];
    const int qx = dy != 0 ? 1 : 0, qy = dy != 0 ? 0 : 1;
    const int Ex = x + dx, Ey = y + dy;
    const int Tx = x + 2 * dx, Ty = y + 2 * dy;
    // For a stone on (10,10) and direction (0,1), E is (10,11) and T is (10,12). SP and SM are the
    // points beside E, KP and KM those beside T, and BP and BM those beside the stone itself.
    const int SPx = Ex + qx, SPy = Ey + qy, SMx = Ex - qx, SMy = Ey - qy;
    const int KPx = Tx + qx, KPy = Ty + qy, KMx = Tx - qx, KMy = Ty - qy;
    const int BPx = x + qx, BPy = y + qy, BMx = x - qx, BMy = y - qy;
    if (b.ours(Ex, Ey)) return 2;
    if (!on_board(Ex, Ey) || e.pan[Ex][Ey] != 0) continue;
    if (b.safe_cross(Ex, Ey) == 0) {
      // A diagonal link is certain unless a settled enemy chain holds one of the three points
      // named. Otherwise it stays doubtful while the remaining directions are tried.
      if (b.ours(SPx, SPy)) {
        doubtful = true;
        if (!(b.blocks(KPx, KPy) || b.blocks(BMx, BMy) || b.blocks(KMx, KMy))) return 2;
      }
      if (b.ours(SMx, SMy)) {
        doubtful = true;
        if (!(b.blocks(KMx, KMy) || b.blocks(BPx, BPy) || b.blocks(KPx, KPy))) return 2;
      }
      if (b.ours(Tx, Ty)) {
        doubtful = true;
        // A one-point jump fails to be certain only when the enemy has a stone on both sides of
        // it, and here any enemy stone counts, settled or not.
        const bool minus = b.enemy_stone(BMx, BMy) || b.enemy_stone(KMx, KMy);
        const bool plus = b.enemy_stone(BPx, BPy) || b.enemy_stone(KPx, KPy);
        if (!(minus && plus)) return 2;
      }
      // The strict form never calls a knight's-move link certain, only doubtful. In the first
      // direction it also skips the outer side when x is below 3 or above 17.
      const bool look_kp = !strict || k != 0 || x >= 3;
      const bool look_km = !strict || k != 0 || x <= 17;
      if (look_kp && b.ours(KPx, KPy)) {
        const bool blocked = b.blocks(BMx, BMy) || b.blocks(KMx, KMy);
        if (!strict) {
          doubtful = true;
          if (!blocked) return 2;
        } else if (!blocked) {
          doubtful = true;
        }
      }
      if (look_km && b.ours(KMx, KMy)) {
        const bool blocked = b.blocks(BPx, BPy) || b.blocks(KPx, KPy);
        if (!strict) {
          doubtful = true;
          if (!blocked) return 2;
        } else if (!blocked || k == 2) {
          doubtful = true;
        }
      }
    } else if (b.ours(Tx, Ty)) {
      // When the enemy has a safe count on the middle point, a jump still links if a point beside
      // it has none: certain with four or more liberties on the far chain, doubtful with three.
      const int L = e.dol_face[e.dol_pan[Tx][Ty]];
      for (int s = -1; s <= 1; s += 2) {
        const int px = Ex + s * qx, py = Ey + s * qy;
        // In the strict form the last direction also accepts a side point off the board as free.
        const bool free = strict && k == 3 ? (!on_board(px, py) || b.safe_cross(px, py) == 0)
                                           : (on_board(px, py) && b.safe_cross(px, py) == 0);
        if (!free) continue;
        if (L >= 4) return 2;
        if (L == 3) doubtful = true;
      }
    }
  }
  return doubtful ? 1 : 0;
}

}  // namespace

// Whether a trial stone on (x,y) links to the group: 2 linked, 1 doubtful, 0 not.
int trial_stone_links_mal(GoEngine& e, int mal, int colour, int x, int y) {
  return link_test(e, mal, colour, x, y, false);
}

// The stricter form of trial_stone_links_mal.
int trial_stone_links_mal2(GoEngine& e, int mal, int colour, int x, int y) {
  return link_test(e, mal, colour, x, y, true);
}

// Whether the chain on (x,y) has two or more liberties and status 3 or more.
bool dol_settled_at(GoEngine& e, int x, int y) {
  if (!on_board(x, y) || e.pan[x][y] == 0) return false;
  const int d = e.dol_pan[x][y];
  return e.dol_face[d] >= 2 && e.dol_status[d] >= 3;
}

// The eye weights on the chain's liberties.
int dol_liberty_eye_weight(GoEngine& e, int d) {
  if (d == 0 || !valid_dol(d) || e.dol_dansu[d][0] > 0) return 0;
  const int n = find_dol_free_side_point(e, d, 101);
  int sum = 0;
  for (int i = 1; i <= n; ++i) sum += e.eye_weight_map[e.point_list.x[i]][e.point_list.y[i]];
  // At status 2 or less the sum counts half, rounded towards zero.
  return e.dol_status[d] <= 2 ? sum / 2 : sum;
}

}  // namespace tavik
