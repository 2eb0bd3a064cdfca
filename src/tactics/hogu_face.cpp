#include "tactics/hogu_face.h"

#include <cstdint>
#include <cstring>

#include "board/liberty.h"
#include "board/points.h"
#include "board/trace.h"
#include "choice/candidates.h"
#include "links/cut_tests.h"
#include "tactics/eye_reads.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// Appends a point unless the list is full.
void add_point(FaceCopy& p, int x, int y) {
  if (p.n >= kFaceCopyCap - 1) return;
  ++p.n;
  p.x[p.n] = x;
  p.y[p.n] = y;
}

// Whether the chain already stands in the friend list.
bool listed(const int friends[], int id) {
  for (int i = 1; i <= friends[0]; ++i)
    if (friends[i] == id) return true;
  return false;
}

// Appends the friend unless the list is full; false when it could not.
bool take_friend(int friends[], int id) {
  if (friends[0] >= kFoundCap - 1) return false;
  friends[++friends[0]] = id;
  return true;
}

// What the tiger's-mouth liberty (x,y) of the chain adds: the spare liberties
// of the friends around it, less one for each own diagonal stone that touches
// it only through a lone own stone beside an empty point.
int hogu_point_gain(GoEngine& e, int chain, int x, int y, int friends[]) {
  const int c = e.color_of_dol[chain];
  int g = hogu_friend_gain(e, chain, x + 1, y, friends);
  g += hogu_friend_gain(e, chain, x - 1, y, friends);
  g += hogu_friend_gain(e, chain, x, y + 1, friends);
  g += hogu_friend_gain(e, chain, x, y - 1, friends);
  for (int dx = -1; dx <= 1; dx += 2)
    for (int dy = -1; dy <= 1; dy += 2) {
      if (e.pan[x + dx][y + dy] != c) continue;
      const int a = e.pan[x + dx][y], b = e.pan[x][y + dy];
      if (a == c && b == 0) --g;
      if (b == c && a == 0) --g;
    }
  return g;
}

// The liberties lent by the friends diagonal to the stones of owner, counted
// for the chain.
int diagonal_gains(GoEngine& e, int chain, int owner, int friends[]) {
  const int c = e.color_of_dol[chain];
  const DolRecord* r = e.dol_ptr(owner);
  static constexpr int kDiag[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  int total = 0;
  for (int i = 1; i <= e.dol_stones[owner]; ++i)
    for (const auto& d : kDiag) {
      const int x = r->stone_x[i], y = r->stone_y[i];
      // diagonal_friend_gain lends nothing through a stone of the chain
      // itself or across a closed corner, and lists no friend then.
      if (e.pan[x + d[0]][y + d[1]] == c && e.dol_pan[x + d[0]][y + d[1]] != chain && e.pan[x][y + d[1]] == 0 &&
          e.pan[x + d[0]][y] == 0)
        total += diagonal_friend_gain(e, chain, x, y, d[0], d[1], friends);
    }
  return total;
}

// Gives the first-line rule of the gain list: a gain of one on the first line
// with both points along the edge empty stays only when enemy stones stand on
// both second-line points diagonally next to it.
[[gnu::always_inline]] inline int edge_gain(const GoEngine& e, int x, int y, int c, int g) {
  if (g != 1) return g;
  if (x == 1 || x == 19) {
    const int in = x == 1 ? 2 : 18;
    if (e.pan[x][y - 1] == 0 && e.pan[x][y + 1] == 0)
      return on_board(x, y - 1) && on_board(x, y + 1) && e.pan[in][y - 1] == -c &&
                     e.pan[in][y + 1] == -c
                 ? 1
                 : 0;
  }
  if (y == 1 || y == 19) {
    const int in = y == 1 ? 2 : 18;
    if (e.pan[x - 1][y] == 0 && e.pan[x + 1][y] == 0)
      return on_board(x - 1, y) && on_board(x + 1, y) && e.pan[x - 1][in] == -c &&
                     e.pan[x + 1][in] == -c
                 ? 1
                 : 0;
  }
  return g;
}

// The best gain elsewhere than the first of the listed liberties that is no
// tiger's mouth of colour c, not below -1 there; the best gain when every one
// is a tiger's mouth. The gains stand sorted from the best down, so elsewhere
// than the first liberty the best is the first gain, and the tiger's-mouth
// test, which only reads the board, is asked further only when that gain is
// below -1. The answer at the first liberty goes to *first_mouth when it is
// given; without it, that test is left out where both its answers give the
// first gain: the first gain is -1, or the second is as good.
int second_gain_of(GoEngine& e, int c, int listed, const int gain[], const int xs[], const int ys[],
                   int* first_mouth) {
  if (first_mouth == nullptr && (gain[1] == -1 || (gain[1] >= 0 && listed >= 2 && gain[2] == gain[1])))
    return gain[1];
  const bool mouth = is_empty_hogu_edge(e, c, xs[1], ys[1]);
  if (first_mouth != nullptr) *first_mouth = mouth ? 1 : 0;
  if (!mouth) return listed >= 2 && gain[2] > -1 ? gain[2] : -1;
  if (gain[1] >= -1) return gain[1];
  for (int i = 2; i <= listed; ++i)
    if (!is_empty_hogu_edge(e, c, xs[i], ys[i])) return -1;
  return gain[1];
}

// The liberty gain list of face_gain_list; first_mouth, when given, gets 1 or
// 0 when the list asks whether its first liberty is a tiger's mouth
// (is_hogu_edge), and is left as it is when the list does not ask. kept, when
// given, holds the chain's liberties listed on this same board.
[[gnu::always_inline]] inline void gain_list(GoEngine& e, int chain, int* best_gain, int* second_gain, int* gain_sum,
                                             int* first_mouth, const ListedLiberties* kept) {
  DolRecord* rec = e.dol_ptr(chain);
  const int L = e.dol_face[chain];
  const int c = e.color_of_dol[chain];
  *best_gain = 0;
  *second_gain = 0;
  *gain_sum = 0;
  rec->increase_face_count = 0;
  rec->extra_face = 0;
  if (L <= 0) return;

  ChainLiberties libs;
  int n;
  if (kept != nullptr) {
    // The face list is written back as the walk would write it, and the kept
    // points, all the chain's liberties, make its set.
    n = kept->faces.n;
    libs.dol = chain;
    libs.colour = c != 0 ? c : 3;
    libs.count = n;
    libs.cells = kBorderCells;
    for (int i = 1; i <= n; ++i) {
      const int x = kept->faces.x[i], y = kept->faces.y[i];
      e.point_list.x[i] = x;
      e.point_list.y[i] = y;
      libs.cells.insert(x, y);
    }
    e.point_list.count = n;
  } else {
    n = find_dol_free_side_point(e, chain, L, libs);
  }
  // The liberties, their gains and their sorting go straight into the
  // record when they fit there; a longer list is sorted whole first and
  // stored as far as it fits.
  FaceCopy spill;
  int spill_gain[kFaceCopyCap];
  const bool fits = n <= kFaceGainCap - 1;
  if (!fits) copy_face_list(e, n, spill);
  int* xs = fits ? rec->increase_face_x : spill.x;
  int* ys = fits ? rec->increase_face_y : spill.y;
  int* gain = fits ? rec->increase_face_gain : spill_gain;
  const int listed = fits ? n : spill.n;
  // The liberties are read where they stand (the trial counts leave the face
  // list as it is), and each goes in with its gain by the stable insertion
  // of sort_candidates as it is counted: that step for entry i reads entries
  // 1..i only, so the lists come out as sorting them whole leaves them.
  const int* from_x = fits ? e.point_list.x : spill.x;
  const int* from_y = fits ? e.point_list.y : spill.y;
  int sum = 0;
  for (int i = 1; i <= listed; ++i) {
    const int x = from_x[i], y = from_y[i];
    const int g = edge_gain(e, x, y, c, make_face1_at_liberty(e, c, x, y, libs) - L);
    if (g > 0) sum += g;
    insert_candidate(i, gain, xs, ys, g, x, y, [](int v, int w) { return v > w; });
  }

  const int stored = listed < kFaceGainCap - 1 ? listed : kFaceGainCap - 1;
  rec->increase_face_count = stored;
  if (!fits) {
    for (int i = 1; i <= stored; ++i) {
      rec->increase_face_x[i] = xs[i];
      rec->increase_face_y[i] = ys[i];
      rec->increase_face_gain[i] = gain[i];
    }
  }
  *gain_sum = sum;
  if (listed == 0) return;
  *best_gain = gain[1];

  if (L < 2) return;
  *second_gain = second_gain_of(e, c, listed, gain, xs, ys, first_mouth);
  rec->extra_face = *second_gain >= 2 ? *second_gain - 1 : 0;
}

}  // namespace

// For each liberty of the chain, how many liberties it gains by extending
// there, sorted by gain into the chain's record.
void face_gain_list(GoEngine& e, int chain, int* best_gain, int* second_gain, int* gain_sum) {
  gain_list(e, chain, best_gain, second_gain, gain_sum, nullptr, nullptr);
}

// The chain's liberties counting tiger's mouths and the friends next to them.
int find1hoguface(GoEngine& e, int chain, int limit) {
  if (!valid_dol(chain)) {
    debug_trace("error in find1hoguface", chain);
    return 5;
  }
  if (e.dol_stones[chain] == 0) debug_trace("ERROR in find1 hogu", chain);
  const int n = e.dol_face[chain];
  if (n >= 9 || n >= limit || n == 1) return n;

  const int c = e.color_of_dol[chain];
  // The liberties, empty board points, stay empty while they are read.
  FaceCopy libs;
  copy_faces(e, chain, n, libs);
  int friends[kFoundCap];
  friends[0] = 0;
  FaceCopy mouths;
  mouths.n = 0;
  int total = n;
  for (int i = 1; i <= libs.n; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    if (!is_empty_hogu(e, c, x, y)) continue;
    add_point(mouths, x, y);
    const int g = hogu_point_gain(e, chain, x, y, friends);
    if (g > 0) total += g;
  }
  total += diagonal_gains(e, chain, chain, friends);
  int h = mouths.n;
  if (h >= 2) {
    if (orthogonal_neighbours(mouths.x[1], mouths.y[1], mouths.x[2], mouths.y[2])) --h;
    total += h - 1;
  }
  return total;
}

// As find1hoguface with edge tiger's mouths, also counting the friends' own
// tiger's mouths; the liberty gain results go to a, max_gain and sum.
int find_hoguface(GoEngine& e, int chain, int limit, int* a, int* max_gain, int* sum) {
  return find_hoguface(e, chain, limit, a, max_gain, sum, nullptr);
}

// find_hoguface reading the chain's liberties from walk, when it lists them on
// this same board, in place of listing them again.
int find_hoguface(GoEngine& e, int chain, int limit, int* a, int* max_gain, int* sum, const ListedLiberties* walk) {
  if (walk != nullptr && walk->dol != chain) walk = nullptr;
  *a = 0;
  *max_gain = 0;
  *sum = 0;
  if (!valid_dol(chain)) {
    debug_trace("error in find_hoguface", chain);
    return 5;
  }
  if (e.dol_stones[chain] == 0) debug_trace("ERROR in find hogu", chain);
  const int n = e.dol_face[chain];
  if (n >= limit) return n;
  // Whether the gain list found the first listed liberty to be a tiger's
  // mouth (-1 when it did not ask): nothing between changes the board.
  int first_mouth = -1;
  gain_list(e, chain, a, max_gain, sum, &first_mouth, walk);
  if (n == 1) return 1;

  const int c = e.color_of_dol[chain];
  const DolRecord* rec = e.dol_ptr(chain);
  int friends[kFoundCap];
  friends[0] = 0;
  FaceCopy mouths;
  mouths.n = 0;
  int total = n;
  // The listed liberties, and the friends' liberties below, are empty board
  // points. The answers at the first 32 listed liberties are kept (bit i - 1).
  unsigned listed_mouths = 0;
  for (int i = 1; i <= rec->increase_face_count; ++i) {
    const int x = rec->increase_face_x[i], y = rec->increase_face_y[i];
    if (i == 1 && first_mouth >= 0 ? first_mouth == 0 : !is_empty_hogu_edge(e, c, x, y)) continue;
    if (i <= 32) listed_mouths |= 1u << (i - 1);
    add_point(mouths, x, y);
    const int g = hogu_point_gain(e, chain, x, y, friends);
    if (g > 0) total += g;
  }
  total += diagonal_gains(e, chain, chain, friends);

  int flag = 0;
  int h = mouths.n;
  if (h >= 2) {
    for (int i = 1; i <= mouths.n && !flag; ++i)
      for (int j = i + 1; j <= mouths.n; ++j)
        if (orthogonal_neighbours(mouths.x[i], mouths.y[i], mouths.x[j], mouths.y[j])) {
          flag = 1;
          break;
        }
    if (flag) --h;
    total += h - 1;
  } else if (h == 1) {
    // A lone tiger's mouth whose only way out would make an empty triangle.
    int ex = 0, ey = 0;
    if (empty_neighbours(e, mouths.x[1], mouths.y[1], &ex, &ey) == 1 &&
        count_empty_triangles(e, ex, ey, c) >= 1)
      flag = 1;
  }
  if (total >= limit) return total;

  // The friends found so far lend their own tiger's mouths and diagonal friends.
  // A friend's liberty among the first 32 listed liberties of the chain was
  // asked above, on the board that still stands.
  const int kept = rec->increase_face_count < 32 ? rec->increase_face_count : 32;
  auto is_mouth = [&](int x, int y) {
    for (int i = 1; i <= kept; ++i)
      if (rec->increase_face_x[i] == x && rec->increase_face_y[i] == y) return (listed_mouths >> (i - 1) & 1u) != 0;
    return is_empty_hogu_edge(e, c, x, y);
  };
  const int before = friends[0];
  take_friend(friends, chain);
  FaceCopy flibs;
  for (int k = 1; k <= before; ++k) {
    const int f = friends[k];
    if (e.dol_face[f] == 2 && flag == 1) continue;
    if (e.dol_face[f] <= 2 && n <= 2) continue;
    copy_faces(e, f, e.dol_face[f], flibs);
    for (int i = 1; i <= flibs.n; ++i) {
      if (!is_mouth(flibs.x[i], flibs.y[i])) continue;
      const int g = hogu_point_gain(e, f, flibs.x[i], flibs.y[i], friends);
      if (g > 0) total += g;
    }
    total += diagonal_gains(e, chain, f, friends);
  }
  return total;
}

namespace {

// Sets chain d's effective liberty count as the full count does: -1 for a
// chain of no stones, the liberty count for one of one or of five and more,
// and for one of two to four a count of its tiger's mouths, taken again only
// where again(d) holds (the count it holds stands otherwise).
template <class Again>
[[gnu::always_inline]] inline void count_hogu_face(GoEngine& e, int d, Again again) {
  const int n = e.dol_face[d];
  if (e.dol_stones[d] == 0)
    e.hogu_face[d] = -1;
  else if (n == 1)
    e.hogu_face[d] = 1;
  else if (n >= 2 && n <= 4) {
    if (again(d)) e.hogu_face[d] = find1hoguface(e, d, 5);
  } else
    e.hogu_face[d] = n;
}

}  // namespace

// Refreshes the effective liberty count of every chain.
void update_hoguface(GoEngine& e) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) count_hogu_face(e, d, [](int) { return true; });
  e.hogu_face_key = hogu_face_board_key(e);
}

// Refreshes every chain's effective liberty count after the trial stone
// (x,y) of slot, as update_hoguface does, from the counts that stood for the
// board before it. A chain's count reads the board, the chain ids and the
// liberties of chains within three lines of its stones only, so a count is
// taken again only for chains near the stone, its captures, or a chain that
// touches either (the chains whose liberties change); the last chains of two,
// three and four liberties are counted again as well, which leaves the face
// list as the full recount leaves it.
void refresh_hoguface_after(GoEngine& e, int x, int y, int slot) {
  const int captured = e.slot_captured_count[slot];
  if (captured > 4) {
    update_hoguface(e);
    return;
  }
  std::uint32_t rows[21] = {};  // bit py of row px: a point that changed or a stone of a changed chain
  int seen[kFoundCap];
  seen[0] = 0;
  auto mark_chain = [&](int d) {
    for (int i = 1; i <= seen[0]; ++i)
      if (seen[i] == d) return;
    if (seen[0] < kFoundCap - 1) seen[++seen[0]] = d;
    each_dol_stone(e, d, [&](int px, int py) { rows[px] |= 1u << py; });
  };
  auto mark_beside = [&](int px, int py) {
    for (int i = 0; i < 4; ++i) {
      const int qx = px + kStepX[i], qy = py + kStepY[i];
      if (e.pan[qx][qy] == 1 || e.pan[qx][qy] == -1) mark_chain(e.dol_pan[qx][qy]);
    }
  };
  mark_chain(e.dol_pan[x][y]);
  mark_beside(x, y);
  // A captured chain, beside the stone, keeps its stones in its record; their
  // count stands in the slot's save.
  const SlotSave& save = e.slot_save[slot];
  for (int k = 1; k <= captured; ++k) {
    const int c = e.slot_captured[slot][k];
    int stones = -1;
    for (int i = 0; i < 4 && save.ids[i] != -1; ++i)
      if (save.ids[i] == c) {
        stones = save.stones[i];
        break;
      }
    if (stones < 0 || !valid_dol(c)) {
      update_hoguface(e);
      return;
    }
    const DolRecord* r = e.dol_ptr(c);
    for (int i = 1; i <= stones && i < kStoneCap; ++i) {
      rows[r->stone_x[i]] |= 1u << r->stone_y[i];
      mark_beside(r->stone_x[i], r->stone_y[i]);
    }
  }
  // The points within three lines of a marked one.
  std::uint32_t wide[21], near[21];
  for (int i = 0; i < 21; ++i) {
    const std::uint32_t m = rows[i];
    wide[i] = m | m << 1 | m << 2 | m << 3 | m >> 1 | m >> 2 | m >> 3;
  }
  for (int i = 0; i < 21; ++i) {
    std::uint32_t m = 0;
    for (int j = i - 3; j <= i + 3; ++j)
      if (j >= 0 && j < 21) m |= wide[j];
    near[i] = m;
  }
  const int last = e.dolnumber < kDolCap - 1 ? e.dolnumber : kDolCap - 1;
  int last2 = 0, last3 = 0, last4 = 0;
  for (int d = 1; d <= last; ++d) {
    if (e.dol_stones[d] == 0) continue;
    const int n = e.dol_face[d];
    if (n >= 2 && n <= 4) last2 = d;
    if (n == 3 || n == 4) last3 = d;
    if (n == 4) last4 = d;
  }
  for (int d = 1; d <= last; ++d)
    count_hogu_face(e, d, [&](int c) {
      if (c == last2 || c == last3 || c == last4) return true;
      const DolRecord* r = e.dol_ptr(c);
      for (int i = 1; i <= e.dol_stones[c] && i < kStoneCap; ++i)
        if ((near[r->stone_x[i]] >> r->stone_y[i] & 1u) != 0) return true;
      return false;
    });
}

std::uint64_t hogu_face_board_key(const GoEngine& e) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  auto mix = [&h](std::uint64_t w) { h = (h ^ w) * 0xFF51AFD7ED558CCDull; };
  // Whole words of a block, then its last bytes.
  auto mix_block = [&mix](const void* p, std::size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, b + i, 8);
      mix(w);
    }
    for (; i < n; ++i) mix(b[i]);
  };
  mix_block(e.pan, sizeof e.pan);
  mix_block(e.dol_pan, sizeof e.dol_pan);
  const int last = e.dolnumber < kDolCap - 1 ? e.dolnumber : kDolCap - 1;
  mix(static_cast<std::uint64_t>(e.dolnumber));
  mix_block(e.dol_stones, sizeof(int) * (last + 1));
  mix_block(e.dol_face, sizeof(int) * (last + 1));
  for (int d = 1; d <= last; ++d) {
    const int n = e.dol_stones[d] < kStoneCap ? e.dol_stones[d] : kStoneCap - 1;
    const DolRecord* r = e.dol_ptr(d);
    std::uint64_t w = 0;
    for (int k = 1; k <= n; ++k)
      w = (w + static_cast<std::uint64_t>(r->stone_x[k] * 32 + r->stone_y[k])) * 0x9E3779B97F4A7C15ull;
    if (n > 0) mix(w ^ static_cast<std::uint64_t>(n) << 56);
  }
  return h;
}

// The liberties that the friendly chain on (x,y) lends the chain through a
// shared tiger's mouth; the friend is listed in friends (count in entry 0).
int hogu_friend_gain(GoEngine& e, int chain, int x, int y, int friends[]) {
  if (e.pan[x][y] != e.color_of_dol[chain]) return 0;
  const int f = e.dol_pan[x][y];
  if (f == chain || listed(friends, f) || !take_friend(friends, f)) return 0;
  const int g = e.dol_face[f] - 2;
  return g > 0 ? g : 0;
}

// The liberties that the friendly chain diagonal to the chain's stone (x,y)
// in direction (dx,dy) lends it; the friend is listed in friends.
int diagonal_friend_gain(GoEngine& e, int chain, int x, int y, int dx, int dy, int friends[]) {
  const int c = e.color_of_dol[chain];
  if (e.pan[x + dx][y + dy] != c) return 0;
  const int f = e.dol_pan[x + dx][y + dy];
  if (f == chain || e.pan[x][y + dy] != 0 || e.pan[x + dx][y] != 0) return 0;
  if (listed(friends, f) || !take_friend(friends, f)) return 0;
  // How open the two ways round the diagonal are.
  int a = 0, b = 0;
  if (on_board(x + dx, y - dy) && e.pan[x + dx][y - dy] == 0 && e.pan[x][y - dy] != c) ++a;
  if (on_board(x + 2 * dx, y) && e.pan[x + 2 * dx][y] == 0 && e.pan[x + 2 * dx][y + dy] != c) ++a;
  if (on_board(x - dx, y + dy) && e.pan[x - dx][y + dy] == 0 && e.pan[x - dx][y] != c) ++b;
  if (on_board(x, y + 2 * dy) && e.pan[x][y + 2 * dy] == 0 && e.pan[x + dx][y + 2 * dy] != c) ++b;
  const int g = e.dol_face[f] + (a < b ? a : b) - 4;
  return g > 0 ? g : 0;
}

// A liberty count above n that the chain reaches with one stone at one of its
// liberties or at a liberty of the chains linked to it; 0 when none does.
int can_gain_faces(GoEngine& e, int chain, int n) {
  const int L = e.dol_face[chain];
  if (L > n) return L + 1;
  const int c = e.color_of_dol[chain];
  FaceCopy libs;
  copy_faces(e, chain, L, libs);
  for (int i = 1; i <= libs.n; ++i) {
    const int m = make_face1(e, c, libs.x[i], libs.y[i]);
    if (m > n) return m;
  }
  e.found_count = 0;
  for (int i = 1; i <= libs.n; ++i) add_hogu_linked_dols(e, libs.x[i], libs.y[i], chain);
  FoundCopy linked;
  copy_found(e, linked);
  FaceCopy flibs;
  for (int k = 1; k <= linked.n; ++k) {
    copy_faces(e, linked.id[k], e.dol_face[linked.id[k]], flibs);
    for (int i = 1; i <= flibs.n; ++i) {
      const int m = make_face1(e, c, flibs.x[i], flibs.y[i]);
      if (m > n) return m;
    }
  }
  return 0;
}

}  // namespace tavik
