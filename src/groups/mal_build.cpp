#include "groups/mal_build.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/core.h"
#include "board/points.h"

namespace tavik {

namespace {

// Whether m names a record that may hold a real or trial group.
bool real_mal_id(int m) { return m >= 1 && m <= kMalLast; }

// Appends the stones of chain d to group m's stone list and marks them on mal_pan.
void append_dol_stones(GoEngine& e, int m, int d) {
  MalRecord* r = e.mal_ptr(m);
  each_dol_stone(e, d, [&](int x, int y) {
    if (e.mal_stones[m] >= kStoneCap - 1) {
      debug_trace("error in group stones %d", m);
      return;
    }
    const int n = ++e.mal_stones[m];
    r->mal_stone_x[n] = x;
    r->mal_stone_y[n] = y;
    e.mal_pan[x][y] = m;
  });
}

// Appends chain d to group m's chain list and points the chain at the group.
void append_dol(GoEngine& e, int m, int d) {
  if (e.mal_dol_count[m] >= kMalDolCap - 1) {
    debug_trace("error in group chains %d", m);
    return;
  }
  e.mal_ptr(m)->mal_dols[++e.mal_dol_count[m]] = d;
  e.mal_dol[d] = m;
}

// The link of chain a to chain b, read in a's row.
float dol_link(const GoEngine& e, int a, int b) {
  if (!valid_dol(a) || !valid_dol(b) || a == 0 || b == 0) return 0.0f;
  return dol_link_at(e, a, b);
}

// Sets the zone of an empty point to 2, and adds it to the face list when asked.
void mark_area(GoEngine& e, MalRecord* r, int x, int y, bool listed) {
  if (listed) add_face_point(e, x, y);
  r->zone[x][y] = 2;
}

// Marks the empty orthogonal neighbours of (x,y) as area, and beside each
// x-neighbour the diagonal points reached through two empty points.
void expand_area(GoEngine& e, MalRecord* r, int x, int y, bool listed) {
  for (int sx : {-1, 1}) {
    const int nx = x + sx;
    if (!empty_point(e, nx, y)) continue;
    mark_area(e, r, nx, y, listed);
    if (y >= 2 && empty_point(e, x, y - 1) && empty_point(e, nx, y - 1)) mark_area(e, r, nx, y - 1, listed);
    if (y <= 18 && empty_point(e, x, y + 1) && empty_point(e, nx, y + 1)) mark_area(e, r, nx, y + 1, listed);
  }
  if (empty_point(e, x, y - 1)) mark_area(e, r, x, y - 1, listed);
  if (empty_point(e, x, y + 1)) mark_area(e, r, x, y + 1, listed);
}

// For a stone on a 4-4 point with no safe stone on or next to the 3-3 point,
// adds the chains on and next to the 2-2 point to the found set.
void add_corner_chains(GoEngine& e, int x, int y) {
  const bool low_x = x == 4, high_x = x == 16, low_y = y == 4, high_y = y == 16;
  if (!(low_x || high_x) || !(low_y || high_y)) return;
  const int x3 = low_x ? 3 : 17, y3 = low_y ? 3 : 17;
  const int x2 = low_x ? 2 : 18, y2 = low_y ? 2 : 18;
  if (count_safe_cross(e, x3, y3, 1) != 0 || count_safe_cross(e, x3, y3, -1) != 0) return;
  side_dol_cross(e, 1, x2, y2);
  side_dol_cross(e, -1, x2, y2);
}

}  // namespace

// Forgets every group: no group has stones or chains, no point or chain belongs to one.
void clear_mal_tables(GoEngine& e) {
  e.malnumber = 0;
  for (int m = 1; m <= kMalLast; ++m) {
    e.mal_stones[m] = 0;
    e.mal_dol_count[m] = 0;
    MalRecord* r = e.mal_ptr(m);
    r->urgent_flag = 0;
    r->read_mark = 0;
    r->aghr_life = 0;
    r->dead_neighbour_raise = 0;
    r->map_pass_prev = 0.0f;
    r->map_pass_value = 0.0f;
  }
  for (auto& col : e.mal_pan)
    for (int& cell : col) cell = 0;
  for (int& m : e.mal_dol) m = 0;
}

// Rebuilds the groups from the chains on the board.
void rebuild_mals(GoEngine& e) {
  clear_mal_tables(e);
  const int top = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int d = 1; d <= top; ++d)
    if (e.dol_stones[d] >= 1) make_mal(e, d);
  e.real_dolnumber = e.dolnumber;
  e.real_malnumber = e.malnumber;
  for (int m = 1; m <= e.malnumber; ++m) {
    make_mal_zone(e, m);
    MalRecord* r = e.mal_ptr(m);
    for (int n = 1; n <= e.malnumber; ++n) r->mal_link[n] = 0.0f;
  }
  for (int m = 1; m <= e.malnumber; ++m)
    if (e.mal_stones[m] > 0) e.mal_ptr(m)->face_sum = mal_face_sum(e, m);
  fill_mal_connections(e);
  seed_mal_safety(e);
}

// Puts chain d into a group: it joins the groups of the earlier chains linked to it at 0.8 or more.
void make_mal(GoEngine& e, int d) {
  if (!valid_dol(d) || d == 0 || e.dol_stones[d] <= 0) {
    debug_trace("error in make_mal %d", d);
    return;
  }
  bool placed = false;
  for (int j = 1; j < d; ++j) {
    if (dol_link_at(e, d, j) >= kMalJoinLink && merge_into_mal(e, d, j)) placed = true;
  }
  if (placed) return;
  if (e.malnumber >= kMalLast) {
    debug_trace("error in group count %d", e.malnumber);
    return;
  }
  const int m = ++e.malnumber;
  e.mal_dol_count[m] = 0;
  e.mal_stones[m] = 0;
  append_dol(e, m, d);
  append_dol_stones(e, m, d);
  e.color_of_mal[m] = e.color_of_dol[d];
}

// Joins chain d to the group of the earlier chain j.
bool merge_into_mal(GoEngine& e, int d, int j) {
  if (!valid_dol(d) || !valid_dol(j)) return false;
  const int target = e.mal_dol[j];
  const int own = e.mal_dol[d];
  // A chain without stones has no group: there is nothing to join.
  if (!real_mal_id(target) || e.dol_stones[j] <= 0) return false;
  if (own == 0) {
    append_dol_stones(e, target, d);
    append_dol(e, target, d);
    return true;
  }
  if (own == target) return true;
  // The group that d entered first absorbs j's group.
  const MalRecord* gone = e.mal_ptr(target);
  const int stones = e.mal_stones[target];
  MalRecord* keep = e.mal_ptr(own);
  for (int k = 1; k <= stones; ++k) {
    if (e.mal_stones[own] >= kStoneCap - 1) break;
    const int n = ++e.mal_stones[own];
    keep->mal_stone_x[n] = gone->mal_stone_x[k];
    keep->mal_stone_y[n] = gone->mal_stone_y[k];
    e.mal_pan[gone->mal_stone_x[k]][gone->mal_stone_y[k]] = own;
  }
  e.mal_stones[target] = 0;
  const int chains = e.mal_dol_count[target];
  for (int k = 1; k <= chains; ++k) append_dol(e, own, gone->mal_dols[k]);
  e.mal_dol_count[target] = 0;
  return true;
}

// Builds the zone map of group m and counts its open zone points.
void make_mal_zone(GoEngine& e, int m) {
  if (!real_mal_id(m)) {
    debug_trace("error in make_mal_zone %d", m);
    return;
  }
  MalRecord* r = e.mal_ptr(m);
  const int c = e.color_of_mal[m];
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) r->zone[x][y] = 0;
  e.point_list.count = 0;
  e.found_count = 0;
  each_mal_stone(e, m, [&](int x, int y) {
    for (int sx : {-1, 1})
      for (int sy : {-1, 1})
        if (empty_point(e, x + sx, y + sy)) r->zone[x + sx][y + sy] = 2;
    expand_area(e, r, x, y, true);
    side_dol_jump_diag(e, 1, x, y);
    side_dol_jump_diag(e, -1, x, y);
    for (int sx : {-1, 1})
      for (int sy : {-1, 1})
        if (on_board(x + sx, y + sy) && e.pan[x + sx][y + sy] != 0) add_found_id(e, e.dol_pan[x + sx][y + sy]);
    add_corner_chains(e, x, y);
  });
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    each_dol_stone(e, d, [&](int x, int y) {
      if (r->zone[x][y] != 0) return;
      if (e.pan[x][y] == -c) r->zone[x][y] = -1;
      else if (e.pan[x][y] == c) r->zone[x][y] = 3;
    });
  }
  const int n = e.point_list.count;
  for (int i = 1; i <= n; ++i) expand_area(e, r, e.point_list.x[i], e.point_list.y[i], false);
  each_mal_stone(e, m, [&](int x, int y) { r->zone[x][y] = 1; });
  int open = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (r->zone[x][y] != 2) continue;
      bool watched = false;
      each_neighbour(x, y, [&](int nx, int ny) {
        if (on_board(nx, ny) && e.pan[nx][ny] == -c && e.dol_ptr(e.dol_pan[nx][ny])->safety > 0.8f) watched = true;
      });
      if (!watched) ++open;
    }
  r->open_zone_count = static_cast<float>(open);
}

namespace {

// The best connection of chain d1 to the chains of group b: its best link plus
// the second link that a path through the best chain does not explain.
float dol_to_mal_link(const GoEngine& e, int d1, int b) {
  float best = 0.0f, second = 0.0f;
  int best_dol = 0, second_dol = 0;
  // A chain out of range links to nothing, so every link below reads 0 and none is kept.
  if (!valid_dol(d1) || d1 == 0) return 0.0f;
  const MalRecord* rb = e.mal_ptr(b);
  const float* row = e.link_rows[e.link_slot[d1]];
  for (int k = 1; k <= e.mal_dol_count[b]; ++k) {
    const int d2 = rb->mal_dols[k];
    // dol_link(e, d1, d2) with d1's checks and row taken once.
    const float v = !valid_dol(d2) || d2 == 0 ? 0.0f : d2 == d1 ? e.link_self[d1] : row[e.link_slot[d2]];
    if (v <= 0.37f && v <= best) continue;
    if (v <= best) {
      if (v <= second) continue;
      if (best * dol_link(e, d2, best_dol) * 1.06 < v) {
        second = v;
        second_dol = d2;
      }
      continue;
    }
    if (best_dol != 0) {
      if (v * dol_link(e, d2, best_dol) * 1.06 < dol_link(e, d1, best_dol)) {
        second = best;
        second_dol = best_dol;
      } else if (v * dol_link(e, d2, second_dol) * 1.06 >= dol_link(e, d1, second_dol)) {
        second = 0.0f;
        second_dol = 0;
      }
    }
    best = v;
    best_dol = d2;
  }
  if (best_dol == 0) return 0.0f;
  return best + (1.0f - best) * second;
}

// The connection of chain d1 to a group whose one chain is d2 when above 0,
// else 0: the one link read as dol_to_mal_link reads a first link, with no
// second link added (a link of 0 or below gives 0 either way).
float one_chain_one_way_link(const GoEngine& e, int d1, int d2) {
  if (!valid_dol(d1) || d1 == 0) return 0.0f;
  const float v = !valid_dol(d2) || d2 == 0 ? 0.0f : d2 == d1 ? e.link_self[d1] : e.link_rows[e.link_slot[d1]][e.link_slot[d2]];
  const float link = v + (1.0f - v) * 0.0f;
  return link > 0.0f ? link : 0.0f;
}

// The largest chain-to-group connection of a's chains to group b.
float one_way_link(const GoEngine& e, int a, int b) {
  float result = 0.0f;
  const MalRecord* ra = e.mal_ptr(a);
  if (e.mal_dol_count[b] == 1) {
    // The connection of each chain to b's one chain is the one link, when above 0.
    const int db = e.mal_ptr(b)->mal_dols[1];
    for (int k = 1; k <= e.mal_dol_count[a]; ++k) {
      const float v = one_chain_one_way_link(e, ra->mal_dols[k], db);
      if (v > result) result = v;
    }
    return result;
  }
  for (int k = 1; k <= e.mal_dol_count[a]; ++k) {
    const float v = dol_to_mal_link(e, ra->mal_dols[k], b);
    if (v > result) result = v;
  }
  return result;
}

// Raises a middling connection to 0.81 when a's one safe chain shares two of
// its liberties with stones of group b.
float raise_by_shared_liberties(GoEngine& e, int a, int b, float v) {
  if (e.mal_dol_count[a] != 1 || v >= 0.81f) return v;
  const MalRecord* ra = e.mal_ptr(a);
  int d = ra->mal_dols[1];
  if (!valid_dol(d) || e.dol_stones[d] <= 0) {
    const int sx = ra->mal_stone_x[1], sy = ra->mal_stone_y[1];
    d = on_board(sx, sy) ? e.dol_pan[sx][sy] : 0;
  }
  if (d <= 0 || !valid_dol(d) || e.dol_stones[d] <= 0 || e.dol_status[d] != 4) return v;
  const int n = find_dol_free_side_point(e, d, 200);
  int touching = 0;
  for (int i = 1; i <= n; ++i) {
    bool touches = false;
    each_neighbour(e.point_list.x[i], e.point_list.y[i], [&](int nx, int ny) {
      if (on_board(nx, ny) && e.pan[nx][ny] != 0 && e.mal_pan[nx][ny] == b) touches = true;
    });
    if (touches) ++touching;
  }
  return touching >= 2 ? 0.81f : v;
}

// The larger of the one-way connections of groups a and b, read out of line:
// most groups have one chain and take the short way instead.
[[gnu::noinline]] float larger_one_way_link(const GoEngine& e, int a, int b) {
  const float v = one_way_link(e, a, b);
  const float back = one_way_link(e, b, a);
  return back > v ? back : v;
}

// How firmly two different real groups a and b are connected, 0..1.
inline float pair_connection(GoEngine& e, int a, int b) {
  float v;
  if (e.mal_dol_count[a] == 1 && e.mal_dol_count[b] == 1) {
    const int da = e.mal_ptr(a)->mal_dols[1], db = e.mal_ptr(b)->mal_dols[1];
    v = one_chain_one_way_link(e, da, db);
    const float back = one_chain_one_way_link(e, db, da);
    if (back > v) v = back;
  } else {
    v = larger_one_way_link(e, a, b);
  }
  if (v > 1.0f) v = 1.0f;
  if (v <= 0.45f || v >= 0.85f) return v;
  v = raise_by_shared_liberties(e, a, b, v);
  return raise_by_shared_liberties(e, b, a, v);
}

}  // namespace

// How firmly groups a and b are connected, 0..1.
float mal_connection_value(GoEngine& e, int a, int b) {
  if (a == b) return 1.0f;
  if (!real_mal_id(a) || !real_mal_id(b)) return 0.0f;
  return pair_connection(e, a, b);
}

namespace {

// Whether some chain of group a has a link above 0 to some chain of group b,
// either way: groups without one are not connected at all.
bool any_link_between(const GoEngine& e, int a, int b) {
  const MalRecord* ra = e.mal_ptr(a);
  const MalRecord* rb = e.mal_ptr(b);
  for (int k = 1; k <= e.mal_dol_count[a]; ++k) {
    const int d1 = ra->mal_dols[k];
    for (int j = 1; j <= e.mal_dol_count[b]; ++j) {
      const int d2 = rb->mal_dols[j];
      if (dol_link(e, d1, d2) > 0.0f || dol_link(e, d2, d1) > 0.0f) return true;
    }
  }
  return false;
}

// Bit sets over group ids: which entries of a link row pass a bar. The rows
// hold only the words that ids up to top need, so a clear touches no more.
struct LinkBits {
  static constexpr int kWords = (kMalLast >> 6) + 1;
  std::uint64_t bits[(kMalLast + 1) * kWords];
  int words = kWords;
  // Empties rows 0..top, each of the words that ids up to top need.
  void clear(int top) {
    words = (top >> 6) + 1;
    std::memset(bits, 0, sizeof(bits[0]) * words * (top + 1));
  }
  // Sets the bit of id n in row m.
  void set(int m, int n) { bits[m * words + (n >> 6)] |= std::uint64_t{1} << (n & 63); }
  // The first id from n on (at most top) whose bit is set in row m, or top + 1.
  int next(int m, int n, int top) const {
    const std::uint64_t* row = bits + m * words;
    while (n <= top) {
      const int w = n >> 6;
      const std::uint64_t v = row[w] >> (n & 63);
      if (v != 0) {
        n += std::countr_zero(v);
        return n <= top ? n : top + 1;
      }
      n = (w + 1) << 6;
    }
    return top + 1;
  }
  // Calls f with every id from n on (at most top) whose bit is set in row m,
  // in id order. Each word is read once, so f must not change row m.
  template <class F>
  void each_from(int m, int n, int top, F f) const {
    if (n > top) return;
    const std::uint64_t* row = bits + m * words;
    const int last = top >> 6;
    int w = n >> 6;
    std::uint64_t v = row[w] & (~std::uint64_t{0} << (n & 63));
    for (;;) {
      while (v != 0) {
        const int k = (w << 6) + std::countr_zero(v);
        if (k > top) return;
        f(k);
        v &= v - 1;
      }
      if (++w > last) return;
      v = row[w];
    }
  }
};

// The marks of mark_linked_groups when no chain is listed twice: every listed
// chain's link row is scanned along the slots in runs of sixteen, and a link
// above 0 marks the pair of the two chains' groups, the same marks as reading
// each listed slot of the row. False (nothing marked) when a listed chain has
// no slot or shares its slot with another listed chain.
bool mark_by_row_scan(const GoEngine& e, const short group[], const short slot[], int used, LinkBits& linked) {
  if (used == 0) return true;
  int hi = 0;
  for (int a = 0; a < used; ++a) {
    if (slot[a] <= 0 || slot[a] >= kLinkSlotCap) return false;
    if (slot[a] > hi) hi = slot[a];
  }
  // The group of the listed chain holding each slot, 0 for the others.
  short slot_group[kLinkSlotCap];
  std::memset(slot_group, 0, sizeof(short) * (hi + 1));
  for (int a = 0; a < used; ++a) {
    if (slot_group[slot[a]] != 0) return false;
    slot_group[slot[a]] = group[a];
  }
  // The rows are read in runs of sixteen up to the run holding hi; the slots
  // past hi belong to no listed chain.
  const int end = ((hi - 1) >> 4 << 4) + 17;  // one past the last run
  const int scan_end = end <= kLinkSlotCap ? end : 1;  // rows too short for the last run are read one by one
  if (scan_end > hi + 1) std::memset(slot_group + hi + 1, 0, sizeof(short) * (scan_end - hi - 1));
#if defined(__SSE2__)
  // Per run, bit j for the slot s + j a listed chain holds: the other
  // entries mark nothing.
  std::uint32_t listed[kLinkSlotCap / 16 + 1];
  for (int s = 1, r = 0; s < scan_end; s += 16, ++r) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slot_group + s));
    const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slot_group + s + 8));
    const __m128i none = _mm_packs_epi16(_mm_cmpeq_epi16(lo, zero), _mm_cmpeq_epi16(up, zero));
    listed[r] = ~std::uint32_t(_mm_movemask_epi8(none)) & 0xffffu;
  }
#endif
  for (int a = 0; a < used; ++a) {
    const float* row = e.link_rows[slot[a]];
    const int ga = group[a];
    // Marks of a group with itself are never read.
    const auto mark = [&](int t) {
      const int gb = slot_group[t];
      if (gb != 0 && gb != ga && row[t] > 0.0f) linked.set(ga < gb ? ga : gb, ga < gb ? gb : ga);
    };
    int s = 1;
    // A float above 0 has bits other than 0: only the entries of a run whose
    // bits are not all 0 can hold a link.
#if defined(__SSE2__)
    for (int r = 0; s < scan_end; s += 16, ++r) {
      // The entries whose bits are all 0, one byte each in run order, of
      // which only the listed slots' entries are kept as nonzero.
      const __m128i* q = reinterpret_cast<const __m128i*>(row + s);
      const __m128i zero = _mm_setzero_si128();
      const __m128i z0 = _mm_cmpeq_epi32(_mm_loadu_si128(q), zero), z1 = _mm_cmpeq_epi32(_mm_loadu_si128(q + 1), zero);
      const __m128i z2 = _mm_cmpeq_epi32(_mm_loadu_si128(q + 2), zero), z3 = _mm_cmpeq_epi32(_mm_loadu_si128(q + 3), zero);
      const __m128i zeros = _mm_packs_epi16(_mm_packs_epi32(z0, z1), _mm_packs_epi32(z2, z3));
      std::uint32_t nonzero = ~std::uint32_t(_mm_movemask_epi8(zeros)) & listed[r];
      while (nonzero != 0) {
        mark(s + std::countr_zero(nonzero));
        nonzero &= nonzero - 1;
      }
    }
#else
    for (; s < scan_end; s += 16) {
      std::uint32_t w[16];
      std::memcpy(w, row + s, sizeof w);
      std::uint32_t any = 0;
      for (int j = 0; j < 16; ++j) any |= w[j];
      if (any == 0) continue;
      for (int j = 0; j < 16; ++j)
        if (w[j] != 0) mark(s + j);
    }
#endif
    for (; s <= hi; ++s) mark(s);
  }
  return true;
}

// Marks in linked, for every pair of the live groups (ascending ids) one of
// whose chains has a link above 0 to a chain of the other either way, the bit
// of the lower id's row; false (nothing marked) when the chains are too many to list.
bool mark_linked_groups(const GoEngine& e, const int live[], int n_live, LinkBits& linked) {
  static constexpr int kEntries = 1024;
  short group[kEntries], id[kEntries], slot[kEntries];
  int used = 0;
  for (int i = 0; i < n_live; ++i) {
    const int m = live[i];
    const MalRecord* r = e.mal_ptr(m);
    for (int k = 1; k <= e.mal_dol_count[m]; ++k) {
      const int d = r->mal_dols[k];
      if (!valid_dol(d) || d == 0) continue;  // such an entry links to nothing
      if (used >= kEntries) return false;
      group[used] = static_cast<short>(m);
      id[used] = static_cast<short>(d);
      slot[used] = e.link_slot[d];
      ++used;
    }
  }
  // A chain listed in two groups links them by its link with itself.
  std::uint64_t seen[(kDolCap >> 6) + 1] = {};
  bool shared = false;
  for (int a = 0; a < used; ++a) {
    std::uint64_t& w = seen[id[a] >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (id[a] & 63);
    shared = shared || (w & bit) != 0;
    w |= bit;
  }
  if (!shared && mark_by_row_scan(e, group, slot, used, linked)) return true;
  for (int a = 0; a < used; ++a) {
    const float* row = e.link_rows[slot[a]];
    const int ga = group[a];
    if (!shared) {
      // Marks of a group with itself are never read.
      for (int b = 0; b < used; ++b)
        if (row[slot[b]] > 0.0f) linked.set(ga < group[b] ? ga : group[b], ga < group[b] ? group[b] : ga);
      continue;
    }
    for (int b = 0; b < used; ++b) {
      const int gb = group[b];
      if (gb == ga) continue;
      const bool link = id[a] == id[b] ? e.link_self[id[a]] > 0.0f : row[slot[b]] > 0.0f;
      if (link) linked.set(ga < gb ? ga : gb, ga < gb ? gb : ga);
    }
  }
  return true;
}

}  // namespace

// Fills the link rows of all groups, with one indirect step through a third group.
void fill_mal_connections(GoEngine& e) {
  const int top = e.malnumber < kMalLast ? e.malnumber : kMalLast;
  for (int m = 1; m <= top; ++m) std::memset(&e.mal_ptr(m)->mal_link[1], 0, sizeof(float) * top);
  int live[kMalLast + 1];
  int n_live = 0;
  for (int m = 1; m <= top; ++m)
    if (e.mal_stones[m] > 0) live[n_live++] = m;
  // The rows only grow in the indirect step, so the entries above each bar
  // are kept as bit sets and visited in the order of the ids.
  static constexpr float kViaBar = 0.1f;  // the link to the middle group
  static constexpr float kOnBar = 0.15f;  // the link from the middle group on
  LinkBits via, on;
  via.clear(top);
  on.clear(top);
  // The pairs of groups some chain of which links to a chain of the other.
  LinkBits linked;
  linked.clear(top);
  if (!mark_linked_groups(e, live, n_live, linked)) {
    for (int i = 0; i < n_live; ++i)
      for (int j = i + 1; j < n_live; ++j)
        if (any_link_between(e, live[i], live[j])) linked.set(live[i], live[j]);
  }
  for (int i = 0; i < n_live; ++i) {
    const int m = live[i];
    linked.each_from(m, m + 1, top, [&](int n) {
      // mal_connection_value of two different live groups; the rows were cleared to 0 for the others.
      const float v = pair_connection(e, m, n);
      e.mal_ptr(m)->mal_link[n] = v;
      e.mal_ptr(n)->mal_link[m] = v;
      if (!(v <= kViaBar)) {
        via.set(m, n);
        via.set(n, m);
      }
      if (!(v <= kOnBar)) {
        on.set(m, n);
        on.set(n, m);
      }
    });
  }
  for (int m = 1; m < top; ++m) {
    MalRecord* rm = e.mal_ptr(m);
    for (int n = via.next(m, 1, top); n <= top; n = via.next(m, n + 1, top)) {
      if (n == m) continue;
      const MalRecord* rn = e.mal_ptr(n);
      // Row n of on stays as it is here: the step sets bits only in rows m and k, neither of which is n.
      on.each_from(n, m + 1, top, [&](int k) {
        if (k == n) return;
        const float p = rm->mal_link[n] * rn->mal_link[k];
        if (rm->mal_link[k] < p) {
          rm->mal_link[k] = p;
          e.mal_ptr(k)->mal_link[m] = p;
          if (p > kViaBar) {
            via.set(m, k);
            via.set(k, m);
          }
          if (p > kOnBar) {
            on.set(m, k);
            on.set(k, m);
          }
        }
      });
    }
  }
  for (int m = 1; m <= top; ++m) e.mal_ptr(m)->mal_link[m] = 1.0f;
}

// Seeds every group's safety from the group safety its first chain carried over.
void seed_mal_safety(GoEngine& e) {
  const int top = e.malnumber < kMalLast ? e.malnumber : kMalLast;
  for (int m = 1; m <= top; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    MalRecord* r = e.mal_ptr(m);
    const int d = r->mal_dols[1];
    if (d < 1 || d > e.dolnumber || !valid_dol(d)) continue;
    r->saf = e.dol_ptr(d)->mal_safety;
    r->p_saf = r->saf * 0.5f;
  }
}

// The liberty figure of group m.
int mal_face_sum(GoEngine& e, int m) {
  if (m <= 0 || m >= kMalInvalidFrom || e.mal_stones[m] <= 0) return 4;
  if (e.mal_dol_count[m] <= 0) return 2;
  const MalRecord* r = e.mal_ptr(m);
  int sum = 2;
  for (int k = 1; k <= e.mal_dol_count[m]; ++k) {
    const int d = r->mal_dols[k];
    if (valid_dol(d) && e.dol_stones[d] > 0) sum += e.dol_face[d] - 2;
  }
  return sum <= 0 ? e.mal_stones[m] + 2 : sum;
}

// The strength of group m from its liberty figure, room to extend and eye space.
float mal_strength(GoEngine& e, int m) {
  if (!valid_mal(m)) return 0.0f;
  const MalRecord* r = e.mal_ptr(m);
  const float ext = r->ext_value < 0.15f ? r->ext_value * 60.0f : 9.0f;
  return static_cast<float>(mal_face_sum(e, m)) + ext + 0.2f * r->eye_space;
}

}  // namespace tavik
