#include "tactics/search_targets.h"

#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/core.h"
#include "links/pair_links.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/liberty_shortcuts.h"
#include "tactics/race_urgency.h"
#include "tactics/search_leaf.h"

namespace tavik {

namespace {

// A search path move that stands for a pass.
constexpr int kPassMove = 10000;

// Raises chain c to n: when its urgency is at most n, urgency n and weight factor n.
void raise_to(GoEngine& e, int c, int n) {
  if (e.dol_urgency[c] <= n) {
    e.dol_urgency[c] = n;
    e.dol_target_weight[c] = static_cast<float>(n);
  }
}

// Multiplies a chain's urgency (truncated) and weight factor by f.
void scale(GoEngine& e, int c, double f) {
  e.dol_urgency[c] = static_cast<int>(e.dol_urgency[c] * f);
  e.dol_target_weight[c] *= static_cast<float>(f);
}

// The board as the reads of one node find it, stamped at the first read
// (e.tx_stamp): neither the pass nor the candidate values of the node leave a
// stone of their own on the board, so the board, its atari lists and its
// chains' statuses and stone orders (the chain print the stamp keeps) stand
// as they stood at its start, and a node that reads nothing stamps nothing.
void take_stamp(GoEngine& e) {
  if (e.tx_stamp_taken) return;
  stamp_board(e, e.tx_stamp);
  e.tx_stamp_taken = true;
  e.tx_stamp_handed = false;
}

// Takes a stamp handed by a search leaf as the node's stamp, when it was
// taken on this board. The search loop makes a pass with a list only right
// after a step down from the node above (deep 2 on) or at its root (deep 1);
// the first one of every search (at its root) and every pass drop the stamp.
// So a stamp still handed was taken in this search or in one it called,
// after the last pass. Since then no search move was played (each one
// counts), and the trial depth is the one the stamp was taken at: the board
// of the search has taken no stone, and the trial stones of every read and
// of every search that began since then were taken back. So the board and
// its atari lists stand as the stamp holds them. Its chain print is taken
// again by the first read, as for a fresh stamp.
bool take_handed_stamp(GoEngine& e, bool loop_pass) {
  const bool handed = loop_pass && e.deep >= 2 && e.tx_stamp_handed && e.tx_handed_nodes == e.search_node_count &&
                      e.tx_handed_depth == e.trial_depth;
  e.tx_stamp_handed = false;
  return handed;
}

// The class of a two-liberty chain: 2 when it survives, else 0.
int two_liberty_class(GoEngine& e, int d) {
  take_stamp(e);
  return face2_alive_on(e, d, &e.tx_stamp) ? 2 : 0;
}
// The class of a one-liberty chain: 1 when it escapes, else 0. Its reads
// stamp the boards of their own trial stones, so the node's board is left
// for a two-liberty read to stamp.
int one_liberty_class(GoEngine& e, int d) { return face1_face(e, d) ? 1 : 0; }

// Leaves the class of chain c of one or two liberties to be read when it is
// first asked: the reads find the board of the pass either way.
void leave_unread(GoEngine& e, int c, bool read[]) {
  if (read[c]) return;
  e.dol_tx_class[c] = kTxClassUnread;
  read[c] = true;
}

// The class of chain c of one or two liberties, read now unless it is read already.
int class_now(GoEngine& e, int c, bool read[]) {
  if (!read[c]) {
    e.dol_tx_class[c] = e.dol_face[c] == 2 ? two_liberty_class(e, c) : one_liberty_class(e, c);
    read[c] = true;
  }
  return tx_class(e, c);
}

// Puts chain d into the enemy list, fewest liberties first (ties keep the lower number first).
void add_enemy(const GoEngine& e, int d, int& count, int enemies[]) {
  int pos = count + 1;
  while (pos > 1 && e.dol_face[enemies[pos - 1]] > e.dol_face[d]) --pos;
  if (pos > kRaceEnemies) return;
  const int last = count < kRaceEnemies ? count + 1 : kRaceEnemies;
  for (int i = last; i > pos; --i) enemies[i] = enemies[i - 1];
  enemies[pos] = d;
  if (count < kRaceEnemies) ++count;
}

// The closing steps of the target pass for chain d (on the board) of the
// node of chain dol (colour t, lt liberties): an urgency lowered for a chain
// in atari that cannot extend, safety by liberties, and a lower urgency for
// the target's friends when the target is short of liberties. unasked is the
// last chain whose safety test was left out after the last one asked.
void close_chain(GoEngine& e, int d, int dol, int t, int lt, int& unasked) {
  if (lt >= 3 && e.dol_face[d] == 1 && e.dol_weight[d] >= 3 && e.dol_dansu[d][0] == 0) {
    int lx = 0, ly = 0;
    get_one_face(e, d, &lx, &ly);
    if (is_illegal_point(e, lx, ly, e.color_of_dol[d])) {
      if (lt >= 4) {
        e.dol_urgency[d] = 2;
        e.dol_target_weight[d] = 2.0f;
      } else {
        if (e.dol_urgency[d] > 6) e.dol_urgency[d] = 6;
        if (e.dol_target_weight[d] > 6.0f) e.dol_target_weight[d] = 6.0f;
      }
    }
  }
  if (e.dol_urgency[d] >= 1) {
    // Safety by liberties lowers only an urgency above 2 or a weight factor
    // above 2; the point list of the last test left out after the last one
    // asked is written at the end, as the whole run of tests leaves it.
    if (e.dol_urgency[d] <= 2 && e.dol_target_weight[d] <= 2.0f) {
      unasked = d;
    } else {
      unasked = 0;
      if (dol_safe_by_faces(e, d)) {
        if (e.dol_urgency[d] > 2) {
          e.dol_urgency[d] = static_cast<int>(e.dol_urgency[d] * 0.3);
          if (e.dol_urgency[d] < 2) e.dol_urgency[d] = 2;
        }
        if (e.dol_target_weight[d] > 2.0f) {
          e.dol_target_weight[d] *= 0.3f;
          if (e.dol_target_weight[d] < 2.0f) e.dol_target_weight[d] = 2.0f;
        }
      }
    }
  }
  if (lt <= 3 && d != dol && e.color_of_dol[d] == t) {
    const int u = e.dol_urgency[d];
    if (u >= 5) scale(e, d, u >= 16 ? 0.5 : u >= 9 ? 0.6 : 0.7);
  }
}

// Drops an urgency of at most 2 and a weight factor of at most 2 of chain d (on the board) to 0.
void last_cut(GoEngine& e, int d) {
  const int u = e.dol_urgency[d];
  const float w = e.dol_target_weight[d];
  e.dol_urgency[d] = u <= 2 ? 0 : u;
  e.dol_target_weight[d] = w <= 2.0f ? 0.0f : w;
}

#if defined(__SSE2__)
// Appends to out the ids d..d+3 whose lane of keep is set, lowest first.
inline void append_lanes(__m128i keep, int d, int out[], int& n) {
  unsigned bits = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(keep)));
  while (bits != 0) {
    out[n++] = d + std::countr_zero(bits);
    bits &= bits - 1;
  }
}
#endif

// Lists in live, in chain order, the chains 1..n on the board that hold an
// urgency, a weight factor or a single liberty; returns their number.
int changeable_chains(const GoEngine& e, int n, int live[]) {
  int nl = 0;
  int d = 1;
#if defined(__SSE2__)
  // Four chains at a time: a lane is listed when its stones are above 0 and
  // its urgency or weight bits are not 0 or its liberties are 1.
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi32(1);
  for (; d + 3 <= n; d += 4) {
    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_urgency + d));
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_target_weight + d));
    const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_face + d));
    const __m128i st = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_stones + d));
    const __m128i blank = _mm_andnot_si128(_mm_cmpeq_epi32(f, one), _mm_cmpeq_epi32(_mm_or_si128(u, w), zero));
    const __m128i keep = _mm_andnot_si128(blank, _mm_cmpgt_epi32(st, zero));
    append_lanes(keep, d, live, nl);
  }
#endif
  for (; d <= n; ++d) {
    const bool blank = (e.dol_urgency[d] | std::bit_cast<std::int32_t>(e.dol_target_weight[d])) == 0 &&
                       e.dol_face[d] != 1;
    live[nl] = d;
    nl += (e.dol_stones[d] > 0) & !blank;
  }
  return nl;
}

}  // namespace

int first_classes(GoEngine& e, int n, int weighted[]) {
  int nw = 0;
  int d = 1;
#if defined(__SSE2__)
  // Four chains at a time, lane by lane as the single steps below.
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi32(1);
  const __m128i two = _mm_set1_epi32(2);
  const __m128i five = _mm_set1_epi32(5);
  const __m128 unit = _mm_set1_ps(1.0f);
  for (; d + 3 <= n; d += 4) {
    const __m128i st = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_stones + d));
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_weight + d));
    const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_face + d));
    const __m128i on = _mm_cmpgt_epi32(st, zero);
    // Class 1, or 2 (1 minus the all-ones lane) for three or more liberties on the board.
    const __m128i cls = _mm_sub_epi32(one, _mm_and_si128(on, _mm_cmpgt_epi32(l, two)));
    // By liberties: 0 from six on, w at five, else 2w; a weight of 3 or more stands.
    // (w plus w again but at five liberties, then 0 from six on).
    const __m128i by_faces =
        _mm_andnot_si128(_mm_cmpgt_epi32(l, five), _mm_add_epi32(w, _mm_andnot_si128(_mm_cmpeq_epi32(l, five), w)));
    const __m128i heavy = _mm_cmpgt_epi32(w, two);
    const __m128i urgency = _mm_or_si128(_mm_and_si128(heavy, w), _mm_andnot_si128(heavy, by_faces));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(e.dol_tx_class + d), cls);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(e.dol_urgency + d), urgency);
    _mm_storeu_ps(e.dol_target_weight + d, unit);
    append_lanes(_mm_and_si128(on, _mm_cmpgt_epi32(w, zero)), d, weighted, nw);
  }
#endif
  for (; d <= n; ++d) {
    const int w = e.dol_weight[d], l = e.dol_face[d];
    const int on = e.dol_stones[d] >= 1;
    e.dol_tx_class[d] = 1 + (on & (l >= 3));
    const int by_faces = l >= 6 ? 0 : l == 5 ? w : 2 * w;
    e.dol_urgency[d] = w >= 3 ? w : by_faces;
    e.dol_target_weight[d] = 1.0f;
    weighted[nw] = d;
    nw += on & (w >= 1);
  }
  return nw;
}

int tx_target_pass(GoEngine& e, int dol, int urgent[]) {
  const int t = e.color_of_dol[dol];
  const int s = e.cur_side;
  const int n = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  bool read[kDolCap];
  int best[kDolCap], second[kDolCap];
  // The chains on the board with search weight, in chain order.
  int weighted[kDolCap];
  // Every read of the node finds the board as it stands here.
  e.tx_stamp_taken = take_handed_stamp(e, urgent != nullptr);
  e.tx_class_depth = e.trial_depth;

  // The classes that need no read, the first urgencies and weight factors.
  // Nothing here reads or plays a stone, so the reads below find what they found before.
  for (int d = 1; d <= n; ++d) read[d] = false;
  const int nw = first_classes(e, n, weighted);
  // The race rules ask for the gains of the target and of weighted chains
  // only, and every weighted chain's gains are listed below.
  best[0] = second[0] = 0;
  best[dol] = second[dol] = 0;

  // The weighted chains of one or two liberties are read when their class
  // is first asked at this node: some never are.
  for (int i = 0; i < nw; ++i) {
    const int d = weighted[i];
    const int l = e.dol_face[d];
    if (l == 2 || l == 1) {
      read[d] = true;
      e.dol_tx_class[d] = kTxClassUnread;
    }
  }

  for (int i = 0; i < nw; ++i) {
    const int d = weighted[i];
    int sum = 0;
    face_gain_list(e, d, &best[d], &second[d], &sum);
  }

  int enemies[kRaceEnemies + 1] = {0, 0, 0, 0};
  int enemy_count = 0;
  for (int i = 0; i < nw; ++i) {
    const int d = weighted[i];
    if (e.color_of_dol[d] == -t && e.dol_weight[d] >= 15) add_enemy(e, d, enemy_count, enemies);
  }

  if (e.dol_face[dol] <= 1) {
    matching_life_short(e, dol, best, second, enemy_count, enemies);
  } else {
    matching_life(e, dol, best, second, enemy_count, enemies);
  }

  // A factor of 1 leaves an empty id's weight factor as it is.
  for (int d = 1; d <= n; ++d) {
    const int on = e.dol_stones[d] > 0;
    e.dol_target_weight[d] *= static_cast<float>(on * e.dol_urgency[d] + (1 - on));
  }

  const int lt = e.dol_face[dol];
  e.found_count = 0;
  dol_side_enemy_cross(e, dol);
  FoundCopy adjacent;
  copy_found(e, adjacent);
  for (int i = 1; i <= adjacent.n; ++i) {
    const int c = adjacent.id[i];
    const int l = e.dol_face[c];
    const int big = e.dol_stones[c] >= 3 ? 50 : e.dol_stones[c] == 2 ? 40 : 30;
    // A chain whose urgency stands above every raise its class could give
    // keeps it, and its class is read when it is first asked.
    if (l == 3) {
      raise_to(e, c, 2);
    } else if (l == 2) {
      const int lost = lt >= 3 ? big : 10;
      if (e.dol_urgency[c] > lost) {  // lost is 10 or more: above the 4 of a living chain too
        leave_unread(e, c, read);
      } else {
        raise_to(e, c, class_now(e, c, read) == 0 ? lost : 4);
      }
    } else if (l == 1) {
      if (lt < 2) {
        leave_unread(e, c, read);
        raise_to(e, c, 15);
      } else if (e.dol_urgency[c] > big) {
        leave_unread(e, c, read);
      } else {
        raise_to(e, c, class_now(e, c, read) == 1 ? big : 10);
      }
    }
    if (e.dol_urgency[c] >= 2) {
      int u = e.dol_urgency[c] / 2;
      if (u > 10) u = 10;
      for (int k = 1; k <= e.dol_dansu[c][0] && k <= kDansuCap; ++k) {
        const int a = e.dol_dansu[c][k];
        if (e.dol_urgency[a] < u) e.dol_urgency[a] = u;
        if (e.dol_target_weight[a] < static_cast<float>(u)) e.dol_target_weight[a] = static_cast<float>(u);
      }
    }
  }

  e.found_count = 0;
  for (int i = 1; i <= e.deep - 1 && i < kSlotCount; ++i) {
    const int mx = e.search_path_x[i], my = e.search_path_y[i];
    if (!on_board(mx, my)) {
      if (mx != kPassMove && my != kPassMove) debug_trace("error in tx");
      continue;
    }
    const int v = e.pan[mx][my];
    if (v != 0) add_found_id(e, e.dol_pan[mx][my]);
    side_dol_cross(e, v != 0 ? -v : 1, mx, my);
  }
  FoundCopy path;
  copy_found(e, path);
  for (int i = 1; i <= path.n; ++i) {
    const int c = path.id[i];
    const int l = e.dol_face[c];
    if (l == 3) {
      raise_to(e, c, 1);
    } else if (l == 2) {
      if (e.dol_urgency[c] > 5) leave_unread(e, c, read);
      else raise_to(e, c, class_now(e, c, read) == 0 ? 5 : 2);
    } else if (l == 1) {
      leave_unread(e, c, read);
      raise_to(e, c, 6);
    }
  }

  if (s == t && e.deep == 1) {
    for (int d = 1; d <= n; ++d) {
      if (d == dol || e.dol_stones[d] < 1 || dol_pair_link(e, dol, d) <= 0.9f) continue;
      if (e.dol_face[d] >= 3) {
        e.dol_urgency[d] = e.dol_urgency[d] < e.dol_urgency[dol] ? e.dol_urgency[dol] : 50;
      } else if (e.dol_face[d] == 2 && e.dol_urgency[d] < 20) {
        e.dol_urgency[d] = 20;
      }
    }
  }

  if (s == -t && e.deep == 1) {
    const int cls = tx_class(e, dol);
    if ((lt == 2 && (cls == 0 || cls == 1)) || (lt == 1 && cls == 0)) {
      scale(e, dol, 0.5);
      for (int d = 1; d <= n; ++d)
        if (e.dol_stones[d] > 0 && e.color_of_dol[d] == s && e.dol_weight[d] >= 1) scale(e, d, 2.0);
    }
  }

  // The chains the closing steps below can change: a chain off the board,
  // and one with urgency 0, weight factor +0 and more than one liberty, is
  // left as it stands by every one of them.
  int live[kDolCap];
  const int nl = changeable_chains(e, n, live);
  // Below eleven plies the steps run chain by chain: each reads and changes
  // only the urgency and the weight factor of its own chain.
  const bool shared_step = e.deep >= 11;
  int unasked = 0;
  for (int i = 0; i < nl; ++i) {
    const int d = live[i];
    close_chain(e, d, dol, t, lt, unasked);
    if (!shared_step) last_cut(e, d);
  }
  if (unasked != 0) list_safety_liberties(e, unasked);

  if (shared_step) {
    dol_side_shared_face(e, dol);
    FoundCopy shared;
    copy_found(e, shared);
    const bool deeper = e.deep >= 14;
    for (int i = 0; i < nl; ++i) {
      const int d = live[i];
      if (d == dol || e.color_of_dol[d] != t || e.dol_urgency[d] < 3) continue;
      const bool in = list_holds(shared.id, shared.n, d);
      scale(e, d, in ? (deeper ? 0.4 : 0.7) : (deeper ? 0.2 : 0.45));
    }
    for (int i = 0; i < nl; ++i) last_cut(e, live[i]);
  }

  // A chain on the board outside the live list has urgency 0: the urgent
  // chains are those of the list with urgency 2 or more.
  int nu = 0;
  if (urgent != nullptr)
    for (int i = 0; i < nl; ++i)
      if (e.dol_urgency[live[i]] >= 2 && nu < kFoundCap - 1) urgent[++nu] = live[i];
  return nu;
}

void list_safety_liberties(GoEngine& e, int d) {
  // The test returns at once for six or more liberties and for one; else
  // it lists at most six liberties, and its tiger's-mouth and neighbour
  // tests after that only read the board.
  const int n = e.dol_face[d];
  if (n < 6 && n != 1) find_dol_free_side_point(e, d, 6);
}

bool leaf_face2_alive(GoEngine& e, int d) {
  BoardStamp fresh{};
  fresh.atari_n = kUnstamped;
  const bool alive = face2_alive_on(e, d, nullptr, &fresh);
  if (fresh.atari_n != kUnstamped) hand_leaf_stamp(e, fresh);
  return alive;
}

int read_tx_class(GoEngine& e, int c) {
  if (e.trial_depth != e.tx_class_depth) debug_trace("error in tx class", c);
  // The read leaves a found set and a point list of its own: the asker's are put back.
  FoundCopy found;
  FaceCopy points;
  copy_found(e, found);
  copy_face_list(e, e.point_list.count, points);
  const int k = e.dol_face[c] == 2 ? two_liberty_class(e, c) : one_liberty_class(e, c);
  e.dol_tx_class[c] = k;
  put_back_found(e, found);
  put_back_face_list(e, points);
  return k;
}

void matching_life_short(GoEngine& e, int dol, const int* /*best_gain*/, const int* /*second_gain*/,
                         int enemy_count, const int enemies[]) {
  e.dol_urgency[dol] = 100;
  if (e.cur_side != e.color_of_dol[dol]) return;
  for (int i = 1; i <= enemy_count && i <= kRaceEnemies; ++i)
    if (e.dol_face[enemies[i]] == 1) e.dol_urgency[enemies[i]] = 200;
}

}  // namespace tavik
