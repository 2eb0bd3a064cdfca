/*
 * Compares the chain tables of an engine with what the board itself shows and describes the first
 * disagreement. Four checks run in a fixed order, and the later ones lean on the earlier: chain
 * ids serve as array indexes only after points() has bounded them, and atari_lists() relies on
 * dol_face only after chains() has recounted the liberties. A failing check writes its message
 * into the shared stream, adds the board and returns false, which ends the run.
 */
#include "support/consistency.h"

#include <sstream>
#include <vector>

#include "board/points.h"
#include "support/diagram.h"

namespace tavik::test {

namespace {

struct Checker {
  const GoEngine& e;
  bool complete;
  std::ostringstream fault;

  bool fail() {
    fault << "\n" << board_text(e);
    return false;
  }

  bool border() {
    // Rows and columns 0 and 20 form the ring around the board. points() steps into it from edge
    // stones without a bounds test and counts on finding zeros there.
    for (int i = 0; i <= 20; ++i) {
      for (int j = 0; j <= 20; ++j) {
        if (on_board(i, j)) continue;
        if (e.pan[i][j] != 0 || e.dol_pan[i][j] != 0 || e.mal_pan[i][j] != 0) {
          fault << "border cell (" << i << "," << j << ") is not empty";
          return fail();
        }
      }
    }
    return true;
  }

  bool points() {
    // This comes first because dolnumber is the upper bound for the ids below, and those index
    // tables of kDolCap entries.
    if (e.dolnumber < 0 || e.dolnumber >= kDolCap) {
      fault << "dolnumber " << e.dolnumber << " outside the chain table";
      return fail();
    }
    for (int x = 1; x <= 19; ++x) {
      for (int y = 1; y <= 19; ++y) {
        const int c = e.pan[x][y], d = e.dol_pan[x][y];
        if (c == 0) {
          if (d != 0) {
            fault << "empty point (" << x << "," << y << ") carries chain " << d;
            return fail();
          }
          continue;
        }
        if (c != 1 && c != -1) {
          fault << "point (" << x << "," << y << ") holds " << c;
          return fail();
        }
        // Id 0 belongs to empty points, so a stone needs 1..dolnumber. Testing it here keeps the
        // read of color_of_dol[d] below inside the table.
        if (d < 1 || d > e.dolnumber) {
          fault << "stone (" << x << "," << y << ") carries chain id " << d << " (dolnumber " << e.dolnumber << ")";
          return fail();
        }
        if (e.color_of_dol[d] != c) {
          fault << "stone (" << x << "," << y << ") of colour " << c << " in chain " << d << " of colour "
                << e.color_of_dol[d];
          return fail();
        }
        for (int k = 0; k < 4; ++k) {
          const int nx = x + kStepX[k], ny = y + kStepY[k];
          if (e.pan[nx][ny] == c && e.dol_pan[nx][ny] != d) {
            fault << "neighbouring stones (" << x << "," << y << ") and (" << nx << "," << ny
                  << ") of one colour in chains " << d << " and " << e.dol_pan[nx][ny];
            return fail();
          }
        }
      }
    }
    return true;
  }

  // Counts the empty points next to the chain's listed stones, each once through seen. For stones
  // at (3,3), (3,4) and (4,3) on an otherwise empty board, (4,4) touches two of them, so 8
  // contacts give 7 liberties.
  int fresh_liberties(int d) const {
    bool seen[21][21] = {};
    int n = 0;
    const DolRecord* r = e.dol_ptr(d);
    for (int k = 1; k <= e.dol_stones[d]; ++k) {
      for (int i = 0; i < 4; ++i) {
        const int nx = r->stone_x[k] + kStepX[i], ny = r->stone_y[k] + kStepY[i];
        if (on_board(nx, ny) && e.pan[nx][ny] == 0 && !seen[nx][ny]) {
          seen[nx][ny] = true;
          ++n;
        }
      }
    }
    return n;
  }

  bool chains() {
    int on_board_count[kDolCap] = {};
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (e.pan[x][y] != 0) ++on_board_count[e.dol_pan[x][y]];
    for (int d = 1; d <= e.dolnumber; ++d) {
      const int n = e.dol_stones[d];
      // The stone lists start at index 1, so n itself must stay below kStoneCap. Later loops run
      // to n without another test.
      if (n < 0 || n >= kStoneCap) {
        fault << "chain " << d << " has " << n << " stones";
        return fail();
      }
      if (on_board_count[d] != n) {
        fault << "chain " << d << " lists " << n << " stones, the board has " << on_board_count[d];
        return fail();
      }
      if (n == 0) continue;
      const DolRecord* r = e.dol_ptr(d);
      bool listed[21][21] = {};
      for (int k = 1; k <= n; ++k) {
        const int x = r->stone_x[k], y = r->stone_y[k];
        if (!on_board(x, y) || e.dol_pan[x][y] != d || e.pan[x][y] == 0) {
          fault << "stone " << k << " (" << x << "," << y << ") of chain " << d << " is not on the board as that chain";
          return fail();
        }
        // Distinct entries together with the equal count above prove that the list is exactly the
        // set of points carrying id d.
        if (listed[x][y]) {
          fault << "chain " << d << " lists (" << x << "," << y << ") twice";
          return fail();
        }
        listed[x][y] = true;
      }
      // Connected: a walk from the first stone over the chain's points reaches all.
      bool reached[21][21] = {};
      // A point is marked when it is pushed, so it enters the stack once at most. Only the n
      // points of chain d qualify, and n is below kStoneCap, so the stack cannot overflow.
      int stack_x[kStoneCap], stack_y[kStoneCap], top = 0, count = 0;
      stack_x[top] = r->stone_x[1];
      stack_y[top++] = r->stone_y[1];
      reached[r->stone_x[1]][r->stone_y[1]] = true;
      while (top > 0) {
        --top;
        const int x = stack_x[top], y = stack_y[top];
        ++count;
        for (int i = 0; i < 4; ++i) {
          const int nx = x + kStepX[i], ny = y + kStepY[i];
          if (on_board(nx, ny) && e.dol_pan[nx][ny] == d && !reached[nx][ny]) {
            reached[nx][ny] = true;
            stack_x[top] = nx;
            stack_y[top++] = ny;
          }
        }
      }
      if (count != n) {
        fault << "chain " << d << " is not connected (" << count << " of " << n << " stones reached)";
        return fail();
      }
      const int libs = fresh_liberties(d);
      if (e.dol_face[d] != libs || libs == 0) {
        fault << "chain " << d << " at (" << r->stone_x[1] << "," << r->stone_y[1] << ") has dol_face "
              << e.dol_face[d] << ", counted " << libs << " liberties";
        return fail();
      }
    }
    return true;
  }

  // The one liberty of a chain in atari.
  std::pair<int, int> liberty(int d) const {
    const DolRecord* r = e.dol_ptr(d);
    for (int k = 1; k <= e.dol_stones[d]; ++k)
      for (int i = 0; i < 4; ++i) {
        const int nx = r->stone_x[k] + kStepX[i], ny = r->stone_y[k] + kStepY[i];
        if (on_board(nx, ny) && e.pan[nx][ny] == 0) return {nx, ny};
      }
    // Not reached for a chain in atari that has passed chains(). It is no usable point, since
    // owners() would step from it outside the tables.
    return {0, 0};
  }

  // The chains that must list chain a (in atari): the enemy chains next to a
  // or next to its liberty.
  std::vector<int> owners(int a) const {
    std::vector<int> out;
    const int enemy = -e.color_of_dol[a];
    // Border cells hold 0 and so never match enemy. The search through out keeps an owner that
    // touches chain a at several points from being added twice.
    auto add = [&](int x, int y) {
      if (e.pan[x][y] != enemy) return;
      const int f = e.dol_pan[x][y];
      for (int o : out)
        if (o == f) return;
      out.push_back(f);
    };
    const DolRecord* r = e.dol_ptr(a);
    for (int k = 1; k <= e.dol_stones[a]; ++k)
      for (int i = 0; i < 4; ++i) add(r->stone_x[k] + kStepX[i], r->stone_y[k] + kStepY[i]);
    auto [lx, ly] = liberty(a);
    for (int i = 0; i < 4; ++i) add(lx + kStepX[i], ly + kStepY[i]);
    return out;
  }

  bool atari_lists() {
    // Turns owners() round: must[f] collects the chains in atari that the list of f has to name,
    // so entries too many and entries missing are both judged against one set.
    std::vector<std::vector<int>> must(e.dolnumber + 1);
    for (int a = 1; a <= e.dolnumber; ++a)
      if (e.dol_stones[a] > 0 && e.dol_face[a] == 1)
        for (int f : owners(a)) must[f].push_back(a);
    for (int f = 1; f <= e.dolnumber; ++f) {
      if (e.dol_stones[f] == 0) continue;
      const int* list = e.dol_dansu[f];
      const int n = list[0];
      if (n < 0 || n > kDansuCap) {
        fault << "atari list of chain " << f << " has count " << n;
        return fail();
      }
      for (int i = 1; i <= n; ++i) {
        const int a = list[i];
        for (int j = 1; j < i; ++j) {
          if (list[j] == a) {
            fault << "atari list of chain " << f << " holds " << a << " twice";
            return fail();
          }
        }
        // The range test guards the table reads that follow it, as each && stops at the first
        // false.
        bool ok = a >= 1 && a <= e.dolnumber && e.dol_stones[a] > 0;
        ok = ok && e.color_of_dol[a] == -e.color_of_dol[f] && e.dol_face[a] == 1;
        bool near = false;
        for (int m : must[f]) near = near || m == a;
        if (!ok || !near) {
          fault << "atari list of chain " << f << " at (" << e.dol_ptr(f)->stone_x[1] << ","
                << e.dol_ptr(f)->stone_y[1] << ") holds chain " << a;
          if (a >= 1 && a < kDolCap)
            fault << " (" << e.dol_stones[a] << " stones, " << e.dol_face[a] << " liberties"
                  << (ok && !near ? ", not next to it or its liberty" : "") << ")";
          return fail();
        }
      }
      // A full list may have had no room for a chain, so only the entries it holds are judged, not
      // the ones it lacks.
      if (n == kDansuCap || !complete) continue;
      for (int a : must[f]) {
        bool listed = false;
        for (int i = 1; i <= n; ++i) listed = listed || list[i] == a;
        if (!listed) {
          fault << "chain " << a << " in atari at (" << e.dol_ptr(a)->stone_x[1] << "," << e.dol_ptr(a)->stone_y[1]
                << ") is missing from the atari list of chain " << f << " at (" << e.dol_ptr(f)->stone_x[1]
                << "," << e.dol_ptr(f)->stone_y[1] << ")";
          return fail();
        }
      }
    }
    return true;
  }
};

}  // namespace

std::string check_consistency(const GoEngine& e, bool complete_atari_lists) {
  Checker c{e, complete_atari_lists, {}};
  if (c.border() && c.points() && c.chains() && c.atari_lists()) return "";
  return c.fault.str();
}

bool atari_list_full(const GoEngine& e) {
  // The bound by kDolCap keeps the reads inside the tables even when dolnumber itself is wrong,
  // since this can be called without check_consistency.
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    if (e.dol_stones[d] > 0 && e.dol_dansu[d][0] >= kDansuCap) return true;
  return false;
}

}  // namespace tavik::test
