#include "board/board.h"

#include <cstring>

#include "board/atari.h"
#include "board/atari_steps.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/stones.h"
#include "tactics/board_key.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace stones {

namespace {

// Appends (x,y) to the stone list of chain d; a full list takes no more.
void append_stone(GoEngine& e, int d, int x, int y) {
  if (e.dol_stones[d] >= kStoneCap - 1) {
    debug_trace("error in stone list of chain %d", d);
    return;
  }
  DolRecord* r = e.dol_ptr(d);
  const int k = ++e.dol_stones[d];
  r->stone_x[k] = x;
  r->stone_y[k] = y;
  forget_chain_term(e, d, k);
}

// Moves the stones of chain from to chain to in a merge: the chain plane names
// to on each of them, and they go, in from's order, to the end of to's stone
// list as far as it has room. This is append_stone for each stone in turn:
// the stones that fit are counted at once, and the first of them is the only
// one that can forget a print term, which leaves the later ones none to forget.
void append_chain_stones(GoEngine& e, int from, int to) {
  const DolRecord* src = e.dol_ptr(from);
  DolRecord* dst = e.dol_ptr(to);
  const int n = e.dol_stones[from] < kStoneCap ? e.dol_stones[from] : kStoneCap - 1;
  int* ids = &e.dol_pan[0][0];
  const int k0 = e.dol_stones[to];
  const int room = kStoneCap - 1 - k0;
  const int fit = n < room ? n : (room > 0 ? room : 0);
  for (int k = 1; k <= fit; ++k) {
    const int x = src->stone_x[k], y = src->stone_y[k];
    ids[cell_of(x, y)] = to;
    dst->stone_x[k0 + k] = x;
    dst->stone_y[k0 + k] = y;
  }
  if (fit < n) [[unlikely]] {
    debug_trace("error in stone list of chain %d", to);
    for (int k = fit + 1; k <= n; ++k) ids[cell_of(src->stone_x[k], src->stone_y[k])] = to;
  }
  if (fit == 0) return;
  e.dol_stones[to] = k0 + fit;
  forget_chain_term(e, to, k0 + 1);
}

// Gives a chain opened by a game stone the record a reset engine holds, so
// that nothing of a trial chain that used the same id before carries over.
void open_fresh_chain(GoEngine& e, int d) {
  std::memset(static_cast<void*>(e.dol_ptr(d)), 0, sizeof(DolRecord));
  e.dol_status[d] = 0;
  e.dol_value[d] = 0.0f;
  e.dol_value2[d] = 0.0f;
  e.hogu_face[d] = 0;
  // Its links (and their kept copy) start at 0, and so do the links of the
  // chains below it to it.
  const int s = e.link_slot[d];
  for (int k = 0; k < kLinkSlotCap; ++k) {
    e.link_rows[s][k] = 0.0f;
    e.link_prev_rows[s][k] = 0.0f;
  }
  e.link_self[d] = 0.0f;
  e.link_prev_self[d] = 0.0f;
  for (int k = 1; k < kLinkSlotCap; ++k)
    if (e.link_slot_owner[k] != 0 && e.link_slot_owner[k] < d) e.link_rows[k][s] = 0.0f;
}

// The liberties of a lone stone at (x,y), listed in the face list in the
// order count_face lists them (a lone stone's liberties never repeat).
int count_lone_stone_faces(GoEngine& e, int x, int y) {
  const int* pan = &e.pan[0][0];
  const int cell = cell_of(x, y);
  FaceList& l = e.point_list;
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const int c = cell + kStepCell[i];
    if (pan[c] != 0 || !cell_on_board(c)) continue;
    ++n;
    l.x[n] = x + kStepX[i];
    l.y[n] = y + kStepY[i];
  }
  l.count = n;
  return n;
}

// count_face of chain d, reading in the same walk the enemy chains that
// dol_side_enemy_jump finds around it, in its order: those next to a stone,
// and those next to a liberty when the liberty is met first. Both walks take
// the stones in order and their neighbours in the usual order, and a liberty
// is new to both at the same step.
int count_face_and_jump(GoEngine& e, int d, EnemyJumpSet& jump) {
  int c = valid_dol(d) ? -e.color_of_dol[d] : 0;
  if (c == 0) c = 2;  // the colour the chain queries read for no colour
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  FaceList& l = e.point_list;
  PointBits seen = kBorderCells;
  int n = 0;
  int found = 0;
  int last = 0, before = 0;  // the last two chains met: they are in the set
  auto add = [&](int cell) __attribute__((always_inline)) {
    const int id = ids[cell];
    if (pan[cell] != c || id == last || id == before) return;  // a stone is on a chain
    before = last;
    last = id;
    if (!list_holds(jump.ids, found, id) && found < kFoundCap - 1) jump.ids[++found] = id;
  };
  // The neighbour s of a stone, the point (lx,ly); back leads from s to the
  // stone, which never holds the enemy colour.
  auto step = [&](int s, int back, int lx, int ly) __attribute__((always_inline)) {
    if (pan[s] == c) {
      add(s);
    } else if (pan[s] == 0 && seen.insert_cell(s)) {
      ++n;  // a chain's liberties are distinct points: the list never fills
      l.x[n] = lx;
      l.y[n] = ly;
      if (back != 1) add(s + 1);
      if (back != -1) add(s - 1);
      if (back != 21) add(s + 21);
      if (back != -21) add(s - 21);
    }
  };
  each_dol_stone(e, d, [&](int x, int y) {
    const int cell = cell_of(x, y);
    step(cell + 1, -1, x, y + 1);
    step(cell - 1, 1, x, y - 1);
    step(cell + 21, -21, x + 1, y);
    step(cell - 21, 21, x - 1, y);
  });
  l.count = n;
  jump.count = found;
  jump.valid = true;
  return n;
}

// The stone on (x,y), on no chain yet, joins chain b of its first own neighbour.
[[gnu::always_inline]] inline void join_first(GoEngine& e, int x, int y, int b, Kind kind) {
  e.dol_pan[x][y] = b;
  if (kind == Kind::kWeighted) raise_dol_weight(e, b);
  append_stone(e, b, x, y);
  e.joined_dols[0] = b;
  if (e.dol_face[b] == 1) e.merge_atari_flag = 1;
}

// The chain in atari that the stone on (x,y) joins to another leaves atari:
// it goes out of the lists of the enemy chains next to it (read with the
// stone off the board). Out of line, with its list of chains, since few joins
// bring such a chain.
[[gnu::noinline]] void drop_absorbed_from_lists(GoEngine& e, int x, int y, int absorbed) {
  const int c = e.pan[x][y];
  e.pan[x][y] = 0;
  IdList enemies;
  enemies[0] = 0;
  dol_enemy_dols_to_list(e, absorbed, enemies);
  for (int i = 1; i <= enemies[0]; ++i) remove_dansu(e, enemies[i], absorbed);
  e.pan[x][y] = c;
}

}  // namespace

void join(GoEngine& e, int x, int y, int nx, int ny, int keep, Kind kind) {
  const int a = e.dol_pan[x][y];
  const int b = e.dol_pan[nx][ny];
  if (a == 0) {
    join_first(e, x, y, b, kind);
    return;
  }
  if (a == b) return;
  for (int i = 1; i <= 3; ++i) {
    if (e.joined_dols[i] == 0) {
      e.joined_dols[i] = b;
      break;
    }
  }
  if (e.dol_face[b] == 1) e.merge_atari_flag = 1;

  int survivor;
  if (a == keep || b == keep) {
    survivor = keep;
  } else if (kind == Kind::kTrial && e.dol_status[a] != e.dol_status[b]) {
    survivor = e.dol_status[a] > e.dol_status[b] ? a : b;
  } else {
    survivor = a < b ? a : b;
  }
  const int absorbed = survivor == a ? b : a;

  if (e.dol_face[absorbed] == 1) [[unlikely]]
    drop_absorbed_from_lists(e, x, y, absorbed);
  const int* list = e.dol_dansu[absorbed];
  for (int i = 1; i <= list[0] && i <= kDansuCap; ++i) add_dansu(e, survivor, list[i]);

  if (kind != Kind::kGame) {
    e.dol_value[survivor] += e.dol_value[absorbed];
    e.dol_value2[survivor] += e.dol_value2[absorbed];
    e.dol_value[absorbed] = 0.0f;
    e.dol_value2[absorbed] = 0.0f;
  }
  if (kind == Kind::kWeighted) merge_dol_weight(e, absorbed, survivor, keep);
  append_chain_stones(e, absorbed, survivor);
  e.dol_stones[absorbed] = 0;
  if (kind == Kind::kGame) close_link_slot(e, absorbed);
}

namespace {

// place, written out where the kind of stone is known.
[[gnu::always_inline]] inline void place_stone(GoEngine& e, int x, int y, int keep, int colour, Kind kind,
                                               EnemyJumpSet* jump) {
  e.pan[x][y] = colour;
  e.dol_pan[x][y] = 0;
  for (int& j : e.joined_dols) j = 0;
  e.merge_atari_flag = 0;
  bool joined = false;
  const int cell = cell_of(x, y);
  // One neighbour (nx,ny) on cell n, in the order of kJoinCell.
  auto side = [&](int n, int nx, int ny) __attribute__((always_inline)) {
    if ((&e.pan[0][0])[n] != colour) return;
    if (joined) {
      join(e, x, y, nx, ny, keep, kind);
      return;
    }
    // The first own neighbour: the stone joins its chain.
    join_first(e, x, y, (&e.dol_pan[0][0])[n], kind);
    joined = true;
  };
  side(cell - 21, x - 1, y);
  side(cell + 21, x + 1, y);
  side(cell - 1, x, y - 1);
  side(cell + 1, x, y + 1);
  if (!joined) {
    const int d = ++e.dolnumber;
    if (d > e.dol_high_water) e.dol_high_water = d;
    // A trial chain's id keeps its slot when the stone gives it back.
    if (e.link_slot[d] == 0 && !open_link_slot(e, d)) debug_trace("error in place: no link slot for chain %d", d);
    if (kind == Kind::kGame) open_fresh_chain(e, d);
    e.dol_pan[x][y] = d;
    e.color_of_dol[d] = colour;
    DolRecord* r = e.dol_ptr(d);
    r->stone_x[1] = x;
    r->stone_y[1] = y;
    forget_chain_term(e, d, 1);
    // The take-back of a trial stone gives its new chain's id back and puts
    // back no list of an id past the chain count, so only a game stone's new
    // list is journalled.
    if (kind == Kind::kGame) keep_atari_list(e, d);
    e.dol_dansu[d][0] = 0;
    e.dol_stones[d] = 1;
    e.dol_weight[d] = 0;  // a new chain carries no search weight left by an earlier chain of its id
    if (kind != Kind::kGame) {
      e.dol_status[d] = 4;
      e.dol_value[d] = 0.0f;
      e.dol_value2[d] = 0.0f;
      r->kill_count = 0;
      r->save_count = 0;
    }
  }
  const int d = e.dol_pan[x][y];
  const int old_libs = e.dol_face[d];
  if (!joined) {
    e.dol_face[d] = count_lone_stone_faces(e, x, y);
  } else if (jump != nullptr && e.merge_atari_flag == 1) {
    e.dol_face[d] = count_face_and_jump(e, d, *jump);
  } else {
    e.dol_face[d] = count_face(e, d);
  }
  if (kind == Kind::kWeighted && e.dol_stones[d] >= 2)
    update_dol_weights_after_move(e, old_libs, e.dol_face[d], d, x, y, keep);
}

// capture, written out where the kind of stone is known.
// A given scratch set holds the chains read around a chain that a capture
// brings out of atari; jump may be that same set, since it is read only when
// nothing was captured, and a recount follows a capture.
// With quick_setup the atari lists look for chains in atari beside the stone
// only when one may stand there: an enemy chain the stone brought down to one
// liberty (the others beside it lost one each, or were captured, and no
// recount reaches them), or the stone's own chain in atari.
[[gnu::always_inline]] inline void capture_stones(GoEngine& e, int x, int y, int slot, bool game, bool weighted,
                                                  const EnemyJumpSet* jump, EnemyJumpSet* scratch = nullptr,
                                                  bool quick_setup = false) {
  const int d = e.dol_pan[x][y];
  e.recount_count = 0;
  if (e.color_of_dol[d] != e.pan[x][y]) debug_trace("critical error in color of change_side");

  int captured[5];  // entries 1..k
  int k = 0;
  int first_size = 0;
  int handled[5];
  int nh = 0;
  bool fell = false;  // an enemy chain beside the stone is left with one liberty
  const int cell = cell_of(x, y);
  // Each enemy chain on the neighbours once, in the order of kJoinCell.
  auto side = [&](int n) __attribute__((always_inline)) {
    if ((&e.pan[0][0])[n] == 0) return;
    const int c = (&e.dol_pan[0][0])[n];
    if (c == d || list_holds(handled, nh, c)) return;
    handled[++nh] = c;
    if (--e.dol_face[c] != 0) [[likely]] {  // few stones capture
      if (quick_setup) fell |= e.dol_face[c] == 1;
      return;
    }
    captured[++k] = c;
    if (game) {
      if (k == 1) first_size = e.dol_stones[c];
      if (e.color_of_dol[c] == 1) {
        e.captured_black += e.dol_stones[c];
      } else {
        e.captured_white += e.dol_stones[c];
      }
      if (e.captured_last[0] == 0) {
        e.captured_last[0] = c;
        e.captured_last[2] = e.dol_stones[c];
      } else {
        e.captured_last[1] = c;
        e.captured_last[3] = e.dol_stones[c];
      }
    } else {
      e.slot_captured[slot][k] = c;
    }
    remove_dol(e, c);
    if (game) close_link_slot(e, c);
  };
  side(cell - 21);
  side(cell + 21);
  side(cell - 1);
  side(cell + 1);
  if (game) {
    e.pe_dol[e.move_number] = (k == 1 && first_size == 1) ? d : 0;
  } else {
    e.slot_captured_count[slot] = k;
    // join lists the chains a merge absorbs into from the second place on.
    e.slot_merged[slot] = e.joined_dols[1] != 0;
  }

  SlotRecord* rec = game ? nullptr : e.slot_ptr(slot);
  for (int i = 1; i <= e.recount_count; ++i) {
    const int r = e.recount_list[i];
    if (rec != nullptr) {
      rec->recount_ids[i] = r;
      rec->recount_faces[i] = e.dol_face[r];
      if (weighted) rec->recount_weights[i] = e.dol_weight[r];
    }
    if (e.dol_face[r] == 1) {
      // The chain leaves atari: the enemy chains around it are read with its
      // liberties (the list changes before the count leave the board as it is).
      EnemyJumpSet own;
      EnemyJumpSet& around = scratch != nullptr ? *scratch : own;
      around.valid = false;
      const int libs = count_face_and_jump(e, r, around);
      drop_dansu(e, r, &around);
      for (int j = 1; j <= k; ++j) remove_dansu(e, r, captured[j]);
      e.dol_face[r] = libs;
    } else {
      for (int j = 1; j <= k; ++j) remove_dansu(e, r, captured[j]);
      e.dol_face[r] = count_face(e, r);
    }
    if (weighted && e.dol_face[r] >= 3) {
      if (e.dol_weight[r] >= 15) {
        e.dol_weight[r] = 2;
      } else if (e.dol_weight[r] >= 6) {
        e.dol_weight[r] = 1;
      }
    }
  }
  // Chains are recounted only after a capture, and the take-back reads the
  // record only then.
  if (rec != nullptr && k != 0) rec->recount_ids[e.recount_count + 1] = 0;
  atari_steps::setup_atari_lists(e, x, y, k == 0 ? jump : nullptr, !quick_setup || fell || e.dol_face[d] == 1);
}

}  // namespace

void place(GoEngine& e, int x, int y, int keep, int colour, Kind kind, EnemyJumpSet* jump) {
  place_stone(e, x, y, keep, colour, kind, jump);
}

void capture(GoEngine& e, int x, int y, int slot, bool weighted, const EnemyJumpSet* jump) {
  capture_stones(e, x, y, slot, slot < 0, weighted, jump);
}

namespace {

// save_slot, written out where a trial stone is played. The slot keeps the
// chains beside the point, not the empty points' chain 0: no step writes
// chain 0's figures while the stone stands, and the save sets its stone
// count to 0, so the take-back would put back what chain 0 holds. The merge
// mark is left to the capture step, which a played stone always runs.
// For a point known to be on the board the sides off the board need no
// test: the border of the chain plane names chain 0, like an empty point.
[[gnu::always_inline]] inline void save_trial_slot(GoEngine& e, int x, int y, int slot, bool on_board_point) {
  e.dol_stones[0] = 0;
  const int cell = cell_of(x, y);
  const int* cells = &e.dol_pan[0][0];
  SlotSave& save = e.slot_save[slot];
  int kept[4];  // the ids saved so far, held apart from the slot for the repeat test
  int k = 0;
  // One side of the point, in the order of kSlotCell.
  auto side = [&](int n) __attribute__((always_inline)) {
    if (!on_board_point && !cell_on_board(n)) return;
    const int s = cells[n];
    if (s == 0) return;
    // A chain on two sides of the point is kept once.
    if ((k > 0 && kept[0] == s) || (k > 1 && kept[1] == s) || (k > 2 && kept[2] == s)) return;
    kept[k] = s;
    save.ids[k] = s;
    save.stones[k] = e.dol_stones[s];
    save.faces[k] = e.dol_face[s];
    save.value[k] = e.dol_value[s];
    save.value2[k] = e.dol_value2[s];
    ++k;
  };
  side(cell + 21);
  side(cell - 21);
  side(cell + 1);
  side(cell - 1);
  if (k < 4) save.ids[k] = -1;
  open_atari_epoch(e, slot);
  e.slot_played[slot] = 1;
}

}  // namespace

void save_slot(GoEngine& e, int x, int y, int slot) {
  save_trial_slot(e, x, y, slot, false);
  // A stone placed after this save may merge until its capture step says it did not.
  e.slot_merged[slot] = 1;
}

bool play_trial(GoEngine& e, int x, int y, int keep, int colour, int slot) {
  save_trial_slot(e, x, y, slot, true);
  EnemyJumpSet jump;
  jump.valid = false;
  place_stone(e, x, y, keep, colour, Kind::kTrial, &jump);
  capture_stones(e, x, y, slot, false, false, &jump, &jump, true);
  return true;
}

void play_weighted_trial(GoEngine& e, int x, int y, int keep, int colour, int slot) {
  place_stone(e, x, y, keep, colour, Kind::kWeighted, nullptr);
  capture_stones(e, x, y, slot, false, true, nullptr, nullptr, true);
}

}  // namespace stones

namespace {

// Lists chain d among the chains whose liberties are counted again, once.
[[gnu::always_inline]] inline void add_recount_id(GoEngine& e, int d) {
  if (list_holds(e.recount_list, e.recount_count, d)) return;
  // One entry stays free for the end mark of the slot's recount record.
  if (e.recount_count >= kRecountCap - 1) {
    debug_trace("recount list full");
    return;
  }
  e.recount_list[++e.recount_count] = d;
}

// How many sides of (x,y) are closed: the edge, or a stone of colour whose
// chain has two liberties or more.
int closed_sides(const GoEngine& e, int x, int y, int colour) {
  int closed = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (!on_board(nx, ny) || (e.pan[nx][ny] == colour && libs_at(e, nx, ny) >= 2)) ++closed;
  }
  return closed;
}

// Takes the chain of a suicide stone off the board again, with every trace of
// it in the atari lists, and gives its enemy neighbours their liberties back.
void undo_suicide(GoEngine& e, int d) {
  e.recount_count = 0;
  remove_dol(e, d);
  close_link_slot(e, d);
  for (int f = 1; f <= e.dolnumber; ++f)
    if (e.dol_stones[f] > 0) remove_dansu(e, f, d);
  keep_atari_list(e, d);
  e.dol_dansu[d][0] = 0;
  for (int i = 1; i <= e.recount_count; ++i) {
    const int r = e.recount_list[i];
    if (e.dol_face[r] == 1) drop_dansu(e, r);
    e.dol_face[r] = count_face(e, r);
  }
}

}  // namespace

bool play_move(GoEngine& e, int x, int y) {
  if (x == 0 && y == 0) {
    e.cur_side = -e.cur_side;
    return true;
  }
  const int colour = -e.cur_side;
  if (!on_board(x, y) || e.pan[x][y] != 0) {
    debug_trace("error in play_move: point (x=%d, y=%d)", x, y);
    return false;
  }
  if (e.move_number >= kMoveCap - 1 || stones::no_chain_id_left(e, x, y, colour)) {
    debug_trace("error in play_move: game tables full");
    return false;
  }
  e.cur_side = colour;
  const int n = ++e.move_number;
  e.move_x[n] = x;
  e.move_y[n] = y;
  e.move_pan[x][y] = n;
  make_dol(e, x, y, 1);
  return true;
}

void make_dol(GoEngine& e, int x, int y, int keep) {
  if (!on_board(x, y) || e.pan[x][y] != 0) {
    debug_trace("error in make_dol: point (x=%d, y=%d)", x, y);
    return;
  }
  if (stones::no_chain_id_left(e, x, y, e.cur_side)) {
    debug_trace("error in make_dol: chain ids used up");
    return;
  }
  stones::place(e, x, y, keep, e.cur_side, stones::Kind::kGame);
  const int d = e.dol_pan[x][y];
  change_side(e, x, y);
  if (e.dol_face[d] == 0) {
    debug_trace("error in make_dol: suicide (x=%d, y=%d)", x, y);
    undo_suicide(e, d);
  }
}

void merge_dol(GoEngine& e, int x, int y, int nx, int ny, int keep) {
  stones::join(e, x, y, nx, ny, keep, stones::Kind::kGame);
}

void change_side(GoEngine& e, int x, int y) { stones::capture(e, x, y, -1); }

void remove_dol(GoEngine& e, int d) {
  const int enemy = -e.color_of_dol[d];
  int* pan = &e.pan[0][0];
  int* ids = &e.dol_pan[0][0];
  // add_recount_dol on the stone of cell n if it is an enemy stone.
  auto recount = [&](int n) __attribute__((always_inline)) {
    if (pan[n] == enemy) add_recount_id(e, ids[n]);
  };
  each_dol_stone(e, d, [&](int x, int y) {
    const int cell = cell_of(x, y);
    // The neighbours in the order of kStepCell.
    recount(cell + 1);
    recount(cell - 1);
    recount(cell + 21);
    recount(cell - 21);
    pan[cell] = 0;
    ids[cell] = 0;
  });
  e.dol_stones[d] = 0;
}

void add_recount_dol(GoEngine& e, int x, int y) { add_recount_id(e, e.dol_pan[x][y]); }

bool is_pe_forbidden(GoEngine& e, int x, int y) {
  if (!on_board(x, y)) return false;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (e.pan[nx][ny] != -e.cur_side || e.cur_side == 0) continue;
    const int c = e.dol_pan[nx][ny];
    if (e.dol_face[c] == 1 && e.dol_stones[c] == 1 && c == e.pe_dol[e.move_number]) return true;
  }
  return false;
}

bool is_pe_stone(GoEngine& e, int d) {
  if (!valid_dol(d) || e.dol_stones[d] != 1 || e.dol_face[d] != 1) return false;
  const DolRecord* r = e.dol_ptr(d);
  const int x = r->stone_x[1], y = r->stone_y[1];
  int lx = 0, ly = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    if (on_board(nx, ny) && e.pan[nx][ny] == 0) {
      lx = nx;
      ly = ny;
    }
  }
  if (lx == 0) return false;
  return closed_sides(e, lx, ly, e.color_of_dol[d]) == 3;
}

bool is_pe_stone_strong(GoEngine& e, int d) {
  if (!valid_dol(d) || e.dol_stones[d] != 1 || e.dol_face[d] != 1) return false;
  int lx = 0, ly = 0;
  get_one_face(e, d, &lx, &ly);
  if (lx == 0) return false;
  const int c = e.color_of_dol[d];
  int count = (lx == 1 || lx == 19) + (ly == 1 || ly == 19);
  bool strong = false;
  for (int i = 0; i < 4; ++i) {
    const int nx = lx + kJoinX[i], ny = ly + kJoinY[i];
    if (!on_board(nx, ny) || e.pan[nx][ny] != c) continue;
    const int n = e.dol_pan[nx][ny];
    if (e.dol_face[n] >= 2) ++count;
    if (e.dol_status[n] == 4 && e.dol_face[n] >= 3) strong = true;
  }
  return count == 3 && strong;
}

bool is_pe_point(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y)) return false;
  const int enemy = -colour;
  int closed = 0, px = 0, py = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kJoinX[i], ny = y + kJoinY[i];
    const int c = e.pan[nx][ny];
    if (!on_board(nx, ny) || c == colour || (c == enemy && libs_at(e, nx, ny) >= 2)) {
      ++closed;
    } else {
      px = nx;
      py = ny;
    }
  }
  if (closed != 3) return false;
  return closed_sides(e, px, py, colour) == 3;
}

}  // namespace tavik
