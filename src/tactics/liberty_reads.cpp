#include "tactics/liberty_reads.h"

#include <cstdint>
#include <cstring>

#include "board/core.h"
#include "board/trace.h"
#include "tactics/board_key.h"
#include "tactics/eye_reads.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// The save slots of these reads.
constexpr int kFace3Attack = kSlotOneLib;                        // face3: the attacker's first move
constexpr int kFace3Defence = kSlotThreeLib;                     // face3: the defender's replies
constexpr int kFace1Defence = kSlotOneLib;                       // face1_face: the defender's move
constexpr int kTwoPlyAttack = kSlotTwoLibLife;                   // Is_face2_alive: the attack
constexpr int kAttack1 = kSlotTwoLibSurvivalFirst + 2;           // face2_alive: first attack
constexpr int kDefence1 = kSlotTwoLibSurvivalFirst + 3;          // first defence
constexpr int kAttack2 = kSlotTwoLibSurvivalFirst + 4;           // second attack
constexpr int kDefence2 = kSlotTwoLibSurvivalFirst;              // second defence; corner stone
constexpr int kAttack3 = kSlotTwoLibSurvivalFirst + 1;           // third attack
constexpr int kGondolDefence = kSlotAtariExtFirst + 3;           // gondol3: the defender's atari
constexpr int kExtension = kSlotAtariExtFirst + 2;               // the enemy's extension
constexpr int kRetake = kSlotAtariExtFirst + 1;                  // the defender's play back
constexpr int kRetakeAnswer = kSlotAtariExtFirst;                // the enemy's answer
static_assert(kSlotTwoLibSurvivalFirst + 4 == kSlotTwoLibSurvivalLast);
static_assert(kSlotAtariExtFirst + 3 == kSlotAtariExtLast);

// Up to two points: the defender's answers to one attack. With a stone
// beside it the first is the liberty of the enemy chain in d's atari list,
// and beside the cell of that chain's stone next to it (else 0).
struct Answers {
  int n = 0;
  int x[2];
  int y[2];
  int beside = 0;
};

// Does a stone of colour c on (x, y) take an enemy stone beside it, on a
// chain of one liberty or none? Then read_extension, which stops at such a
// stone, tells nothing there and writes nothing.
bool takes_beside(const GoEngine& e, int c, int x, int y) {
  if (!on_board(x, y)) return false;
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  auto takes = [&](int n) { return pan[n] == -c && e.dol_face[ids[n]] <= 1; };
  return takes(cell - 21) || takes(cell + 21) || takes(cell - 1) || takes(cell + 1);
}

// The answers after an attack against the chain d with two liberties, the
// other liberty being (ox, oy). False when d's side can capture one of two
// enemy chains in atari (the attack fails at once).
[[gnu::always_inline]] inline bool answer_list(GoEngine& e, int d, int ox, int oy, Answers& a) {
  int n = e.dol_dansu[d][0];
  a.n = 0;
  a.beside = 0;
  if (n >= 2) return false;
  if (n == 1) {
    int px = 0, py = 0;
    a.beside = one_face_and_stone(e, e.dol_dansu[d][1], &px, &py);
    a.x[a.n] = px;
    a.y[a.n++] = py;
    if (px == ox && py == oy) return true;
  }
  a.x[a.n] = ox;
  a.y[a.n++] = oy;
  return true;
}

// The two liberties of d as two_liberties gives them. With `listed` the face
// list holds them already, as d's own recount left it (see
// lists_own_liberties): in listing order, and just the two entries that
// two_liberties would write there again.
void liberties_of_two(GoEngine& e, int d, bool listed, int lx[2], int ly[2]) {
  if (!listed) {
    two_liberties(e, d, lx, ly);
    return;
  }
  for (int i = 0; i < 2; ++i) {
    lx[i] = e.point_list.x[i + 1];
    ly[i] = e.point_list.y[i + 1];
  }
}

// Third attack of face2_alive: does an attack on one of d's two liberties
// leave it no way out? (listed as for liberties_of_two.)
bool third_attack_succeeds(GoEngine& e, int d, bool listed) {
  int c = e.color_of_dol[d];
  int nx[2], ny[2];
  liberties_of_two(e, d, listed, nx, ny);
  for (int k = 0; k < 2; ++k) {
    if (!play_where_legal(e, nx[k], ny[k], d, -c, kAttack3)) continue;
    bool ok = e.dol_dansu[d][0] == 0 && make_face1(e, c, nx[1 - k], ny[1 - k]) < 2;
    recover(e, nx[k], ny[k], kAttack3);
    if (ok) return true;
  }
  return false;
}

// The first id of a full found set that no read wrote (no chain has this id).
constexpr int kFoundUnwritten = -1;

// Does the found set still hold the mark of read_extension, no read
// having written it since?
bool found_set_unwritten(const GoEngine& e) {
  return e.found_count == kFoundCap - 1 && e.found_list[1] == kFoundUnwritten;
}

// The stones of the chains that a stone of d's colour at a point joins, in
// the order the merge leaves them in the stone list of the chain that holds
// them: segments of whole chains (their ids) and the new stone (0).
struct MergeOrder {
  int n = 0;
  int seg[5];
};

// Writes d's stone list as the merge of its stone on (x, y) leaves it: its
// own stones, then the segments of merged after the first (0 for the stone
// itself); the number of stones.
[[gnu::always_inline]] inline int write_merged_stones(GoEngine& e, int d, int x, int y, const MergeOrder& merged) {
  DolRecord* r = e.dol_ptr(d);
  int k = e.dol_stones[d];
  // The places past the count are written over: a kept print term that read
  // them is taken again.
  forget_chain_term(e, d, k + 1);
  for (int j = 1; j < merged.n; ++j) {
    if (merged.seg[j] == 0) {
      ++k;
      r->stone_x[k] = x;
      r->stone_y[k] = y;
    } else {
      each_dol_stone(e, merged.seg[j], [&](int sx, int sy) {
        ++k;
        r->stone_x[k] = sx;
        r->stone_y[k] = sy;
      });
    }
  }
  return k;
}

// The found set as the spread of d's atari lists leaves it (d in atari):
// each stone in list order, its neighbours in the steps of kSlotCell, each
// enemy chain once.
[[gnu::noinline]] void spread_found_set(GoEngine& e, int d) {
  const int enemy = -e.color_of_dol[d];
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  int* found = e.found_list;
  int n = 0;
  each_dol_stone(e, d, [&](int x, int y) {
    const int sc = cell_of(x, y);
    for (int i = 0; i < 4; ++i) {
      const int nc = sc + kSlotCell[i];
      if (pan[nc] != enemy) continue;
      const int id = ids[nc];
      if (!list_holds(found, n, id) && n < kFoundCap - 1) found[++n] = id;
    }
  });
  e.found_count = n;
}

// What d's extension on its liberty tells before it is played: three
// liberties or more, still one liberty (in atari), or play it to see.
enum class Extension { kPlay, kThree, kAtari };

// d, in atari, extends on its liberty (x, y) in `slot`, capturing nothing.
// kThree when d gets three liberties or more: then the face list and the
// found set are left as that trial stone leaves them when it is played and
// taken back: the face list holds d's liberties as its recount after the
// merge lists them, the found set the enemy chains beside d and its
// liberties, as the atari lists of d's enemies are mended after the merge.
// kAtari when d keeps one liberty, the stone joining d first (so that the
// merges change no stone list but d's) and no enemy chain beside it falling
// to atari: then the stone's own chain d is the only one in atari beside it,
// and the atari lists spread from d alone, so the found set holds the enemy
// chains beside d's stones in the order the spread meets them, and the face
// list d's liberties. kPlay when none of that holds (the face list may then
// hold the liberties the stone's own recount writes there): then the stone
// is played. On a point closed to the stone (no liberty and no capture) it
// is kPlay with nothing written. With found_later a kThree extension does
// not read the enemy chains and leaves the found set marked as unwritten
// (see found_set_unwritten), for a caller that reads it only after writing
// it again, and reads once more without found_later when the mark stays.
Extension read_extension(GoEngine& e, int d, int x, int y, int slot, bool found_later) {
  if (e.dol_face[d] != 1 || !on_board(x, y)) return Extension::kPlay;
  const int c = e.color_of_dol[d];
  if (c != 1 && c != -1) return Extension::kPlay;
  int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  if (pan[cell] != 0) return Extension::kPlay;
  // The own chains beside the point in the order the stone joins them, each
  // with the chain that holds it after the joins so far (as join merges).
  int chain[4], holder[4];
  MergeOrder order[4];
  int chains = 0, at = -1, stones = 1;
  // The empty points beside the stone, and the liberties the joined chains
  // bring at most (all of theirs but (x, y)).
  int open = 0, most = 0;
  // An enemy chain beside the point with two liberties falls to atari.
  bool enemy_falls = false;
  auto holder_of = [&](int id) {
    for (int k = 0; k < chains; ++k)
      if (chain[k] == id) return k;
    return -1;
  };
  for (int i = 0; i < 4; ++i) {
    const int n = cell + kJoinCell[i];
    const int v = pan[n];
    if (v == 0) {
      open += cell_on_board(n);
      continue;
    }
    const int id = ids[n];
    if (v != c) {
      if (v != -c || id == 0 || e.dol_face[id] <= 1) return Extension::kPlay;
      enemy_falls = enemy_falls || e.dol_face[id] == 2;
      continue;
    }
    if (id == 0) return Extension::kPlay;
    int k = holder_of(id);
    if (k < 0) {
      k = chains++;
      chain[k] = id;
      holder[k] = k;
      order[k].n = 1;
      order[k].seg[0] = id;
      stones += e.dol_stones[id];
      most += e.dol_face[id] - 1;
    }
    while (holder[k] != k) k = holder[k];
    if (at < 0) {
      at = k;
      order[k].seg[order[k].n++] = 0;
      continue;
    }
    if (k == at) continue;
    const int a = chain[at], b = chain[k];
    int survivor;
    if (a == d || b == d) {
      survivor = d;
    } else if (e.dol_status[a] != e.dol_status[b]) {
      survivor = e.dol_status[a] > e.dol_status[b] ? a : b;
    } else {
      survivor = a < b ? a : b;
    }
    const int keep = survivor == a ? at : k, gone = survivor == a ? k : at;
    for (int j = 0; j < order[gone].n; ++j) order[keep].seg[order[keep].n++] = order[gone].seg[j];
    holder[gone] = keep;
    at = keep;
  }
  if (at < 0 || chain[at] != d || stones >= kStoneCap - 1) return Extension::kPlay;
  // Too few liberties, and the stone cannot give three.
  most += open;
  // The empty points beside the stone are liberties of d: two of them, and d
  // is out of atari.
  const bool atari_told = !enemy_falls && chain[0] == d && open <= 1;
  // No liberty, and nothing to capture: the point is closed to the stone.
  if (most == 0 || (most < 3 && !atari_told) || !atari_journal_has_room(e)) return Extension::kPlay;
  const int own = e.dol_stones[d];
  const int k = write_merged_stones(e, d, x, y, order[at]);
  // With the stone standing, d's recount writes the face list, and the
  // enemies are read as the mended or spread atari lists read them.
  pan[cell] = c;
  e.dol_stones[d] = k;
  const int libs = count_face(e, d);
  const bool three = libs >= 3;
  const bool atari = libs == 1 && atari_told;
  if (three && found_later) {
    e.found_count = kFoundCap - 1;
    e.found_list[1] = kFoundUnwritten;
  } else if (three) {
    e.found_count = 0;
    dol_side_enemy_jump(e, d);
  } else if (atari) {
    spread_found_set(e, d);
  }
  e.dol_stones[d] = own;
  pan[cell] = 0;
  if (!three && !atari) return Extension::kPlay;
  // The slot and the journal as the stone's take-back leaves them.
  e.slot_played[slot] = 0;
  if (e.trial_depth == 0) e.atari_log_count = 0;
  return three ? Extension::kThree : Extension::kAtari;
}

}  // namespace

int libs_after_extension(GoEngine& e, int d, int x, int y, int slot) {
  if (!valid_dol(d) || e.dol_face[d] != 2 || !on_board(x, y) || !atari_journal_has_room(e)) return 0;
  const int c = e.color_of_dol[d];
  if (c != 1 && c != -1) return 0;
  int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  if (pan[cell] != 0) return 0;
  // d first, the stone, then the other own chains in the order they join.
  MergeOrder merged;
  merged.n = 1;
  merged.seg[0] = d;
  int stones = 1 + e.dol_stones[d];
  for (int i = 0; i < 4; ++i) {
    const int n = cell + kJoinCell[i];
    const int v = pan[n];
    if (v == 0) continue;
    const int id = ids[n];
    if (v != c) {
      if (v != -c || id == 0 || e.dol_face[id] <= 2) return 0;
      continue;
    }
    if (merged.n == 1) {
      if (id != d) return 0;
      merged.seg[merged.n++] = 0;
      continue;
    }
    bool seen = id == d;
    for (int j = 2; j < merged.n; ++j) seen = seen || merged.seg[j] == id;
    if (seen) continue;
    if (id == 0 || e.dol_face[id] <= 1) return 0;
    merged.seg[merged.n++] = id;
    stones += e.dol_stones[id];
  }
  if (merged.n == 1 || stones >= kStoneCap - 1) return 0;
  const int own = e.dol_stones[d];
  pan[cell] = c;
  e.dol_stones[d] = write_merged_stones(e, d, x, y, merged);
  const int libs = count_face(e, d);
  if (libs == 1) spread_found_set(e, d);
  e.dol_stones[d] = own;
  pan[cell] = 0;
  // d keeps its other liberty: the stone is never refused.
  if (libs < 1) return 0;
  e.slot_played[slot] = 0;
  if (e.trial_depth == 0) e.atari_log_count = 0;
  return libs;
}

namespace {

// Does the defender's play at (x, y) in `slot` hold against further attacks?
// `deeper` reads a reply that leaves exactly two liberties, told whether the
// face list holds them (see liberties_of_two); an extension to three
// liberties may leave the found set unwritten (found_later). With a cell
// beside, the point is a liberty of an enemy chain in d's atari list, the
// cell that of its stone next to the point.
template <typename Deeper>
bool answer_holds(GoEngine& e, int d, int x, int y, int slot, bool found_later, int beside, Deeper deeper) {
  int c = e.color_of_dol[d];
  // A stone that read_extension tells has a liberty and is legal; on a point
  // where it would have none, the read writes nothing, and the stone makes
  // the legality test itself (the slot is free: refused, it stays unplayed).
  // A stone that takes is not told: the read is left out. The stone on
  // beside lies next to the point: where it is taken, takes_beside would
  // answer yes, and is not asked.
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const bool takes =
      beside != 0 && ((pan[beside] == -c && e.dol_face[ids[beside]] <= 1) || takes_beside(e, c, x, y));
  if (!takes) {
    const Extension told = read_extension(e, d, x, y, slot, found_later);
    if (told != Extension::kPlay) return told == Extension::kThree;
  }
  if (!fmake_do(e, x, y, d, c, slot)) return false;
  int f = e.dol_face[d];
  bool holds = f >= 3 || (f == 2 && deeper(lists_own_liberties(e, d, x, y, slot)));
  recover(e, x, y, slot);
  return holds;
}

// Does one attack at (x, y), against d with the other liberty (ox, oy),
// succeed? The attacker plays into attack_slot, the defender's answers into
// defence_slot; `deeper` reads an answer that leaves two liberties, and
// found_later goes to the answers.
template <typename Deeper>
bool attack_succeeds(GoEngine& e, int d, int x, int y, int ox, int oy, int attack_slot,
                     int defence_slot, bool found_later, Deeper deeper) {
  int c = e.color_of_dol[d];
  if (!play_where_legal(e, x, y, d, -c, attack_slot)) return false;
  bool success = false;
  Answers a;
  if (answer_list(e, d, ox, oy, a)) {
    bool held = false;
    for (int k = 0; k < a.n && !held; ++k)
      held = answer_holds(e, d, a.x[k], a.y[k], defence_slot, found_later, k == 0 ? a.beside : 0, deeper);
    // gondol3_at answers no for a chain of three stones or more, before it reads anything.
    success = !held && !(a.n == 1 && e.dol_stones[d] < 3 && gondol3_at(e, a.x[0], a.y[0], d));
  }
  recover(e, x, y, attack_slot);
  return success;
}

// Second attack of face2_alive: can the attacker catch d, now with two
// liberties, by a second attack? (found_later goes to the answers, listed as
// for liberties_of_two.)
bool second_attack_succeeds(GoEngine& e, int d, bool found_later, bool listed) {
  int mx[2], my[2];
  liberties_of_two(e, d, listed, mx, my);
  for (int j = 0; j < 2; ++j) {
    if (attack_succeeds(e, d, mx[j], my[j], mx[1 - j], my[1 - j], kAttack2, kDefence2, found_later,
                        [&](bool known) { return !third_attack_succeeds(e, d, known); }))
      return true;
  }
  return false;
}

// Occupied orthogonal neighbours of (x, y), plus one per first-line coordinate.
int wall_count(const GoEngine& e, int x, int y) {
  int n = edge_count(x, y);
  n += e.pan[x - 1][y] != 0;
  n += e.pan[x + 1][y] != 0;
  n += e.pan[x][y - 1] != 0;
  n += e.pan[x][y + 1] != 0;
  return n;
}

// Can the attacker fill the three-walled liberty (lx, ly) of d?
bool liberty_fillable(GoEngine& e, int d, int lx, int ly) {
  int c = e.color_of_dol[d];
  int ex = 0, ey = 0;
  if (!first_empty_neighbour(e, lx, ly, kJoinX, kJoinY, &ex, &ey)) {
    debug_trace("error in rangr");
    return false;
  }
  if (wall_count(e, ex, ey) < 2) return true;
  fmake_do(e, lx, ly, d, c, kAttack3);
  bool fillable = false;
  if (play_where_legal(e, ex, ey, d, -c, kAttack1)) {
    fillable = libs_at(e, ex, ey) != 1 && e.dol_face[d] < 2 && e.dol_dansu[d][0] == 0;
    recover(e, ex, ey, kAttack1);
  }
  recover(e, lx, ly, kAttack3);
  return fillable;
}

// Do the chains around the liberty (lx, ly) keep d alive in the corner check?
bool corner_liberty_helped(GoEngine& e, int d, int lx, int ly, int walls) {
  int c = e.color_of_dol[d];
  e.found_count = 0;
  side_dol_cross(e, c, lx, ly);
  for (int i = 1; i <= e.found_count; ++i) {
    int f = e.found_list[i];
    if (f != d && e.dol_face[f] >= 2) return true;
    if (e.dol_face[f] == 1 && e.dol_dansu[f][0] != 0 && walls <= 3) return true;
  }
  e.found_count = 0;
  side_dol_cross(e, -c, lx, ly);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_face[e.found_list[i]] <= 2) return true;
  return false;
}

// The corner check of a two-liberty chain with diagonal liberties (x1, y1)
// and (x2, y2), the attacker's stone on the corner point: does d live?
bool corner_check_with_stone(GoEngine& e, int d, int x1, int y1, int x2, int y2, int cx, int cy) {
  if (libs_at(e, cx, cy) <= 2) return true;
  int w1 = wall_count(e, x1, y1), w2 = wall_count(e, x2, y2);
  if (corner_liberty_helped(e, d, x1, y1, w1)) return true;
  if (corner_liberty_helped(e, d, x2, y2, w2)) return true;
  if (w1 <= 2) return true;
  if (w1 == 3 && !liberty_fillable(e, d, x1, y1)) return true;
  if (w2 <= 2) return true;
  if (w2 >= 4) return false;
  return !liberty_fillable(e, d, x2, y2);
}

// The corner check of face2_alive for a chain that the reading found alive.
bool corner_check(GoEngine& e, int d, int x1, int y1, int x2, int y2) {
  int c = e.color_of_dol[d];
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_face[e.found_list[i]] <= 2) return true;
  int adx = x1 - x2, ady = y1 - y2;
  if (!((adx == 1 || adx == -1) && (ady == 1 || ady == -1))) return true;
  int cx = x1, cy = y2;
  if (e.pan[x1][y2] != 0 && e.dol_pan[x1][y2] == d) {
    cx = x2;
    cy = y1;
  }
  if (e.pan[cx][cy] != 0) return true;
  fmake_do(e, cx, cy, d, -c, kDefence2);
  bool alive = corner_check_with_stone(e, d, x1, y1, x2, y2, cx, cy);
  recover(e, cx, cy, kDefence2);
  return alive;
}

// After the defender's play at (px, py) (keep id `keep`), the enemy chain en
// plays (qx, qy): is en then in atari? Both stones are taken back.
bool retake_catches(GoEngine& e, int en, int px, int py, int qx, int qy, int keep, int c) {
  bool found = false;
  fmake_do(e, px, py, keep, c, kRetake);
  int at = e.dol_pan[px][py];
  int n = e.dol_dansu[en][0];
  if (n == 0 || (n == 1 && e.dol_dansu[en][1] == at)) {
    fmake_do(e, qx, qy, en, -c, kRetakeAnswer);
    found = e.dol_face[en] == 1;
    recover(e, qx, qy, kRetakeAnswer);
  }
  recover(e, px, py, kRetake);
  return found;
}

// The chains of colour `colour` with exactly `faces` liberties on the
// neighbours of (x, y), order (x-1,y), (x+1,y), (x,y-1), (x,y+1), each once.
int neighbour_chains_with_faces(const GoEngine& e, int x, int y, int colour, int faces, int out[4]) {
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (e.pan[nx][ny] != colour) continue;
    int g = e.dol_pan[nx][ny];
    if (e.dol_face[g] != faces) continue;
    bool seen = false;
    for (int k = 0; k < n; ++k) seen = seen || out[k] == g;
    if (!seen) out[n++] = g;
  }
  return n;
}

// Is en's atari list empty or exactly the one chain d?
bool atari_list_empty_or(const GoEngine& e, int en, int d) {
  int n = e.dol_dansu[en][0];
  return n == 0 || (n == 1 && e.dol_dansu[en][1] == d);
}

// Defence candidates of face3, each point once (1-based).
inline constexpr int kFace3CandCap = 100;  // entries 1..99
struct PointSet {
  int n = 0;
  int x[kFace3CandCap];
  int y[kFace3CandCap];
};

// Appends a defence candidate unless it is there or the list is full.
void add_candidate(PointSet& s, int x, int y) {
  for (int i = 1; i <= s.n; ++i)
    if (s.x[i] == x && s.y[i] == y) return;
  if (s.n >= kFace3CandCap - 1) return;
  ++s.n;
  s.x[s.n] = x;
  s.y[s.n] = y;
}

// One attack of face3 on liberty i of d: does it fail?
bool face3_attack_fails(GoEngine& e, int d, const FaceCopy& libs, int i) {
  int c = e.color_of_dol[d];
  FoundCopy enemies;
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  copy_found(e, enemies);
  for (int k = 1; k <= enemies.n; ++k)
    if (e.dol_face[enemies.id[k]] <= 2) return true;
  for (int j = 1; j <= libs.n; ++j) {
    if (j == i) continue;
    const int told = libs_after_extension(e, d, libs.x[j], libs.y[j], kFace3Defence);
    bool works = told >= 3;
    if (told == 0) {
      fmake_do(e, libs.x[j], libs.y[j], d, c, kFace3Defence);
      works = e.dol_face[d] >= 3;
      recover(e, libs.x[j], libs.y[j], kFace3Defence);
    }
    if (works) return true;
  }
  PointSet cand;
  for (int j = 1; j <= libs.n; ++j) {
    if (j == i) continue;
    int x = libs.x[j], y = libs.y[j];
    add_candidate(cand, x, y);
    for (int s = 0; s < 4; ++s) {
      int nx = x + kJoinX[s], ny = y + kJoinY[s];
      if (on_board(nx, ny) && e.pan[nx][ny] == 0) add_candidate(cand, nx, ny);
    }
  }
  for (int k = 1; k <= enemies.n; ++k) {
    int en = enemies.id[k];
    if (e.dol_face[en] > 3) continue;
    FaceCopy el;
    copy_faces(e, en, e.dol_face[en], el);
    for (int m = 1; m <= el.n; ++m) add_candidate(cand, el.x[m], el.y[m]);
  }
  for (int k = 1; k <= cand.n; ++k) {
    if (!play_where_legal(e, cand.x[k], cand.y[k], d, c, kFace3Defence)) continue;
    bool works = false;
    if (e.dol_face[d] >= 3) debug_trace("error in face3");
    else works = e.dol_face[d] == 2 && face2_alive(e, d);
    recover(e, cand.x[k], cand.y[k], kFace3Defence);
    if (works) return true;
  }
  return false;
}

// The defender's play at (x, y) in the face1_face slot: does d live? (takes
// as for answer_holds.)
bool face1_move_lives(GoEngine& e, int d, int x, int y, bool takes) {
  int c = e.color_of_dol[d];
  if (!takes || !takes_beside(e, c, x, y)) {
    const Extension told = read_extension(e, d, x, y, kFace1Defence, false);
    if (told != Extension::kPlay) return told == Extension::kThree;
  }
  fmake_do(e, x, y, d, c, kFace1Defence);
  int f = e.dol_face[d];
  bool lives = f >= 3 || (f == 2 && face2_alive(e, d));
  recover(e, x, y, kFace1Defence);
  return lives;
}

// Is one stone of the small enemy chain en pinched by the edge or strong
// diagonal stones of colour c?
bool pinched(const GoEngine& e, int en, int c) {
  const DolRecord* r = e.dol_ptr(en);
  for (int s = 1; s <= e.dol_stones[en]; ++s) {
    int x = r->stone_x[s], y = r->stone_y[s];
    int k = on_line1(x, y) ? 1 : 0;
    for (const auto& p : kDiagonal)
      if (e.pan[x + p[0]][y + p[1]] == c && libs_at(e, x + p[0], y + p[1]) >= 3) ++k;
    if (k >= 2) return true;
  }
  return false;
}

// The deepest nest of trial stones one two-liberty read plays, with a margin.
constexpr int kReadDepth = 12;

// Does every trial stone of a two-liberty read find a slot, journal room, a
// chain id and a link slot? Then the read's answer depends on the stones alone.
bool read_has_room(const GoEngine& e) {
  if (e.trial_depth + kReadDepth > kSlotCount) return false;
  if (e.atari_log_count > kAtariLogCap - (kReadDepth + 1) * kAtariLogPerStone) return false;
  if (e.dolnumber + kReadDepth >= kDolCap - 1) return false;
  // Room for a slot per stone needs no count of the ids that still want one.
  const int room = e.link_slot_free_count + (kLinkSlotCap - 1 - e.link_slots_opened);
  if (room >= kReadDepth) return true;
  int need = 0;
  for (int k = 1; k <= kReadDepth; ++k) need += e.link_slot[e.dolnumber + k] == 0;
  return room >= need;
}

bool face2_read(GoEngine& e, int d, const int lx[2], const int ly[2]);

// The two-liberty read of d where no memo may answer or keep it: rare, so
// kept out of the memo's path.
[[gnu::noinline, gnu::cold]] bool face2_read_unkept(GoEngine& e, int d) {
  int lx[2], ly[2];
  two_liberties(e, d, lx, ly);
  return face2_read(e, d, lx, ly);
}

// The serial of the long atari lists a memo entry names.
std::uint32_t kept_serial(const Face2MemoEntry& m) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(m.atari[0])) |
         static_cast<std::uint32_t>(static_cast<std::uint16_t>(m.atari[1])) << 16;
}

}  // namespace

bool face2_alive(GoEngine& e, int d) { return face2_alive_on(e, d, nullptr); }

bool face2_alive_on(GoEngine& e, int d, BoardStamp* stamp, BoardStamp* fresh) {
  if (!valid_dol(d)) {
    debug_trace("ERROR IN face2_alive");
    return false;
  }
  if (e.dol_stones[d] == 0) debug_trace("ERROR in alive2");
  if (e.dol_face[d] != 2) {
    debug_trace(" ERROR IN INPUT Is_face2_alive");
    return e.dol_face[d] >= 3;
  }
  if (e.dol_stones[d] < 1 || !read_has_room(e)) return face2_read_unkept(e, d);
  BoardStamp own;
  if (stamp == nullptr) {
    stamp = fresh != nullptr ? fresh : &own;
    stamp_board(e, *stamp);
  }
  if (!stamp->usable) return face2_read_unkept(e, d);
  const int atari_n = stamp->atari_n;
  // The move number in the tag keeps each entry to the think that wrote it.
  // d's two liberties in listing order need no place in it: the stones and
  // d's stone order, which the board and the print hold, settle them. So
  // they are listed only for a read, and an answer from the memo leaves the
  // face list as the read left it up to its count (a reader reads no further).
  const DolRecord* r = e.dol_ptr(d);
  const std::uint64_t tag = std::uint64_t{1} << 63 | static_cast<std::uint64_t>(d) |
                            static_cast<std::uint64_t>(e.dolnumber) << 11 |
                            static_cast<std::uint64_t>(r->stone_x[1]) << 42 |
                            static_cast<std::uint64_t>(r->stone_y[1]) << 47 |
                            static_cast<std::uint64_t>(e.move_number & 0x3FF) << 52;
  // The print of the chains is taken once for every stamp, so the board, the
  // print and the tag pick a pair of entries; a new answer goes into the one
  // that answered or was written less recently.
  static_assert(kFace2MemoWays == 2 && kFace2MemoSize % kFace2MemoWays == 0);
  if (!stamp->chains_taken) {
    stamp->chains = chain_print(e);
    stamp->chains_taken = true;
  }
  const std::uint64_t chains = stamp->chains;
  Face2MemoEntry* pair = &e.face2_memo[memo_index(*stamp, tag ^ chains, kFace2MemoBits - 1) * kFace2MemoWays];
  const std::uint32_t serial = stamp->atari_serial;
  for (int w = 0; w < kFace2MemoWays; ++w) {
    Face2MemoEntry& m = pair[w];
    if (m.tag != tag || m.chains != chains || !same_board_key(m.board, stamp->key)) continue;
    const bool same_atari =
        serial == 0 ? m.atari_n == atari_n && std::memcmp(m.atari, stamp->atari, sizeof(m.atari[0]) * atari_n) == 0
                    : m.atari_n == kFace2MemoAtariKept && kept_serial(m) == serial;
    if (!same_atari) continue;
    give_back_found_set(e, m.found, m.found_n);
    give_back_point_list(e, m.px, m.py, m.point_n);
    m.recent = 1;
    pair[1 - w].recent = 0;
    return m.alive != 0;
  }
  // The less recent entry is written.
  Face2MemoEntry* const kept = pair[0].recent != 0 ? &pair[1] : &pair[0];
  Face2MemoEntry& m = *kept;
  int lx[2], ly[2];
  two_liberties(e, d, lx, ly);
  const bool alive = face2_read(e, d, lx, ly);
  m.tag = 0;
  if (keep_found_set(e, m.found, m.found_n) && keep_point_list(e, m.px, m.py, m.point_n)) {
    // The read takes its stones back: the chains stand as they stood before it.
    m.chains = chains;
    m.board = stamp->key;
    if (serial == 0) {
      std::memcpy(m.atari, stamp->atari, sizeof(m.atari[0]) * atari_n);
      m.atari_n = static_cast<std::int8_t>(atari_n);
    } else {
      m.atari[0] = static_cast<std::int16_t>(serial & 0xFFFF);
      m.atari[1] = static_cast<std::int16_t>(serial >> 16);
      m.atari_n = kFace2MemoAtariKept;
    }
    m.tag = tag;
    m.alive = alive ? 1 : 0;
    m.recent = 1;
    pair[kept == &pair[0] ? 1 : 0].recent = 0;
  }
  return alive;
}

namespace {

// The five-ply read of face2_alive on the chain d with the liberties lx, ly;
// with found_later its extensions to three liberties may leave the found set
// unwritten.
bool face2_pattern(GoEngine& e, int d, const int lx[2], const int ly[2], bool found_later) {
  for (int i = 0; i < 2; ++i) {
    if (attack_succeeds(e, d, lx[i], ly[i], lx[1 - i], ly[1 - i], kAttack1, kDefence1, found_later,
                        [&](bool known) { return !second_attack_succeeds(e, d, found_later, known); }))
      return false;
  }
  int last = e.dolnumber;
  if (valid_dol(last) && e.dol_stones[last] > 0) {
    int sx = e.dol_ptr(last)->stone_x[1], sy = e.dol_ptr(last)->stone_y[1];
    if (on_board(sx, sy) && (e.pan[sx][sy] == 0 || e.dol_pan[sx][sy] == 0)) debug_trace("error");
  }
  return corner_check(e, d, lx[0], ly[0], lx[1], ly[1]);
}

// The five-ply read of face2_alive. Every step of it writes the found set
// before it reads it, so an extension whose found set no later step wrote
// again is the only one that leaves the mark: then the read is played again
// with every found set written.
bool face2_read(GoEngine& e, int d, const int lx[2], const int ly[2]) {
  const bool alive = face2_pattern(e, d, lx, ly, true);
  if (!found_set_unwritten(e)) return alive;
  return face2_pattern(e, d, lx, ly, false);
}

}  // namespace

bool Is_face2_alive(GoEngine& e, int d) {
  if (!valid_dol(d)) return false;
  if (e.dol_stones[d] == 0) debug_trace("ERROR in alive2");
  if (e.dol_face[d] != 2) {
    debug_trace(" ERROR IN INPUT Is_face2_alive");
    return e.dol_face[d] >= 3;
  }
  if (e.dol_dansu[d][0] != 0) return true;
  int c = e.color_of_dol[d];
  int lx[2], ly[2];
  two_liberties(e, d, lx, ly);
  for (int i = 0; i < 2; ++i) {
    if (!play_where_legal(e, lx[i], ly[i], d, -c, kTwoPlyAttack)) continue;
    int ox = lx[1 - i], oy = ly[1 - i];
    int n = e.dol_dansu[d][0];
    bool fails = n >= 2;
    if (n == 1) {
      int px = 0, py = 0;
      get_one_face(e, e.dol_dansu[d][1], &px, &py);
      fails = px != ox || py != oy;
    }
    bool lost = !fails && (!legal_for(e, ox, oy, c) || make_face1(e, c, ox, oy) <= 1);
    recover(e, lx[i], ly[i], kTwoPlyAttack);
    if (lost) return false;
  }
  return true;
}

bool face3(GoEngine& e, int d) {
  if (!valid_dol(d)) return false;
  int c = e.color_of_dol[d];
  FaceCopy libs;
  copy_faces(e, d, 3, libs);
  for (int i = 1; i <= libs.n; ++i) {
    if (!play_where_legal(e, libs.x[i], libs.y[i], d, -c, kFace3Attack)) continue;
    bool fails = face3_attack_fails(e, d, libs, i);
    recover(e, libs.x[i], libs.y[i], kFace3Attack);
    if (!fails) return false;
  }
  return true;
}

bool face1_face(GoEngine& e, int d) {
  if (!valid_dol(d)) {
    debug_trace("ERROR in face1_face");
    return false;
  }
  int c = e.color_of_dol[d];
  int lx = 0, ly = 0;
  get_one_face(e, d, &lx, &ly);
  int n = e.dol_dansu[d][0];
  if (n >= 2) return true;
  if (n == 1) {
    int en = e.dol_dansu[d][1];
    if (e.dol_stones[en] >= 3) return true;
    int px = 0, py = 0;
    get_one_face(e, en, &px, &py);
    if (px >= 20 || py >= 20) debug_trace("error");
    if (e.dol_stones[en] == 2 && (px != lx || py != ly)) return true;
    if (face1_move_lives(e, d, px, py, true)) return true;
  }
  if (!legal_for(e, lx, ly, c)) return false;
  return face1_move_lives(e, d, lx, ly, false);
}

bool gondol3_at(GoEngine& e, int x, int y, int d) {
  if (e.dol_dansu[d][0] != 0 || e.dol_stones[d] >= 3 || e.dol_face[d] >= 2) return false;
  int c = e.color_of_dol[d];
  int en[4];
  int n = neighbour_chains_with_faces(e, x, y, -c, 2, en);
  for (int k = 0; k < n; ++k) {
    int ax[2], ay[2];
    two_liberties(e, en[k], ax, ay);
    if (legal_for(e, ax[0], ay[0], c) && gondol3(e, ax[1], ay[1], ax[0], ay[0], d, en[k])) return true;
    if (legal_for(e, ax[1], ay[1], c) && gondol3(e, ax[0], ay[0], ax[1], ay[1], d, en[k])) return true;
  }
  return false;
}

bool gondol3(GoEngine& e, int x1, int y1, int x2, int y2, int d, int en) {
  int c = e.color_of_dol[d];
  fmake_do(e, x2, y2, d, c, kGondolDefence);
  bool result = false;
  if (e.dol_stones[d] < 3 && e.dol_face[d] != 1 && atari_list_empty_or(e, en, d) &&
      legal_for(e, x1, y1, -c)) {
    int s = e.dol_stones[d];
    fmake_do(e, x1, y1, en, -c, kExtension);
    if (e.dol_face[en] == 1) {
      result = true;
    } else if (e.dol_face[en] == 2 && s == 2 && e.dol_stones[d] == 0) {
      const DolRecord* r = e.dol_ptr(d);
      int s1x = r->stone_x[1], s1y = r->stone_y[1], s2x = r->stone_x[2], s2y = r->stone_y[2];
      if (e.pan[s1x][s1y] != 0 || e.pan[s2x][s2y] != 0) debug_trace("error in gondol3");
      result = retake_catches(e, en, s1x, s1y, s2x, s2y, 1, c) ||
               retake_catches(e, en, s2x, s2y, s1x, s1y, 1, c);
    }
    recover(e, x1, y1, kExtension);
  }
  recover(e, x2, y2, kGondolDefence);
  return result;
}

bool atari_extension_fails(GoEngine& e, int x, int y, int d) {
  if (e.dol_stones[d] >= 3 || e.dol_face[d] >= 2) return false;
  int c = e.color_of_dol[d];
  int en[4];
  int n = neighbour_chains_with_faces(e, x, y, -c, 1, en);
  for (int k = 0; k < n; ++k) {
    if (!atari_list_empty_or(e, en[k], d)) continue;
    int s = e.dol_stones[d];
    fmake_do(e, x, y, en[k], -c, kExtension);
    bool found = e.dol_face[en[k]] == 1;
    if (!found && e.dol_face[en[k]] == 2 && s == 2 && e.dol_stones[d] == 0) {
      int ax[2], ay[2];
      two_liberties(e, en[k], ax, ay);
      found = retake_catches(e, en[k], ax[1], ay[1], ax[0], ay[0], d, c) ||
              retake_catches(e, en[k], ax[0], ay[0], ax[1], ay[1], d, c);
    }
    recover(e, x, y, kExtension);
    if (found) return true;
  }
  return false;
}

bool enemy_neighbours_alive(GoEngine& e, int d, BoardStamp* taken) {
  int c = e.color_of_dol[d];
  FoundCopy enemies;
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  copy_found(e, enemies);
  // The reads take their trial stones back and kill plays none, so the board,
  // its atari lists and its chains stand as they stood: one stamp serves
  // every enemy.
  BoardStamp own;
  BoardStamp& stamp = taken != nullptr ? *taken : own;
  bool stamped = false;
  for (int k = 1; k <= enemies.n; ++k) {
    int en = enemies.id[k];
    int f = e.dol_face[en];
    if ((f != 2 && f != 3) || e.color_of_dol[en] != -c) continue;
    if (e.dol_stones[en] < 3) {
      if (e.search_mode > 3) continue;
      int need = e.search_mode == 3 ? 5 : 4;
      if (kill(e, en) < need) continue;
      if (pinched(e, en, c)) continue;
    }
    if (f == 2 && !stamped) {
      stamp_board(e, stamp);
      stamped = true;
    }
    if (f == 2 && !face2_alive_on(e, en, &stamp)) return false;
    if (f == 3 && !face3(e, en)) return false;
  }
  return true;
}

}  // namespace tavik
