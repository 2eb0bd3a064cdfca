// The older trial reading of marked points: an own stone, the enemy's most
// pressing reply and the own answer to it are played, the local chains are
// read again and the groups around them rebuilt, and the point is worth what
// the chains of both colours gain or lose by the sequence.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/stone_safety.h"
#include "endgame/unwired.h"
#include "groups/eye_space.h"
#include "groups/final_safety.h"
#include "groups/mal_build.h"
#include "groups/safety_parts.h"
#include "links/chain_safety.h"
#include "links/link_matrix.h"
#include "tactics/hogu_face.h"
#include "tactics/race_value.h"
#include "tactics/status.h"
#include "territory/force.h"
#include "territory/mal_extension.h"

namespace tavik {
namespace {

int chain_top(const GoEngine& e) { return e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1; }

bool on_board19(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

bool move_listed(const int xs[], const int ys[], int n, int x, int y) {
  for (int i = 1; i <= n && i < kDolMoveCap; ++i)
    if (xs[i] == x && ys[i] == y) return true;
  return false;
}

// A well-settled chain counts nearly in full, a weak one little.
double chain_weight(float s) {
  if (s > 0.75f) return s - 0.6;
  if (s > 0.5f) return (s - 0.5) * 0.4 + 0.05;
  return 0.1 * s;
}

// The group's safety, flattened above 0.6.
double group_weight(float p) {
  if (p > 0.8f) return 0.6;
  if (p > 0.6f) return (p - 0.6) * 0.3 + 0.54;
  if (p > 0.45f) return (p - 0.45) * 0.6 + 0.45;
  return p;
}

// The worth of the chains of value above 0.1: own chains add it weighted by their
// safety and their group's, enemy chains take twice as much away.
float weighted_worth(GoEngine& e) {
  double sum = 0;
  for (int d = 1; d <= chain_top(e); ++d) {
    if (e.dol_stones[d] < 1 || !(e.dol_value[d] > 0.1f)) continue;
    const int m = e.mal_dol[d];
    const float p = valid_mal(m) ? e.mal_ptr(m)->saf : 0.0f;
    const double v = group_weight(p) * chain_weight(e.dol_ptr(d)->safety) * e.dol_value[d];
    sum += e.color_of_dol[d] == e.cur_side ? v : -2 * v;
  }
  return static_cast<float>(sum);
}

// One trial stone of the sequence and the local planes saved around it.
struct TrialStone {
  int x = 0, y = 0, slot = 0;
  bool played = false;
  LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
  LocalFloatBuffer force, black_sum, white_sum;
};

bool play_trial(GoEngine& e, TrialStone& t, int x, int y, int keep, int colour, int slot) {
  t.x = x, t.y = y, t.slot = slot;
  t.played = on_board19(x, y) && fmake_do(e, x, y, keep, colour, slot);
  return t.played;
}

// The liberty of the first chain in d's atari list, or (0, 0) when the list is empty.
bool first_atari_liberty(GoEngine& e, int d, int* x, int* y) {
  if (!valid_dol(d) || e.dol_dansu[d][0] < 1) return false;
  *x = 0, *y = 0;
  get_one_face(e, e.dol_dansu[d][1], x, y);
  return on_board19(*x, *y);
}


// The nonzero link entries of a block of link rows, kept so that the rows can be
// put back exactly after a reading that rebuilds them.
template <int kCap>
struct KeptLinks {
  struct Entry {
    unsigned short row, col;
    float value;
  };
  int rows = 0, cols = 0, count = 0;
  Entry entries[kCap];
};

// Keeps the entries 1..cols of rows 1..rows; false when they do not fit.
template <int kCap, class Row>
bool keep_links(KeptLinks<kCap>& k, int rows, int cols, Row row) {
  k.rows = rows, k.cols = cols, k.count = 0;
  for (int r = 1; r <= rows; ++r) {
    const auto link = row(r);
    for (int c = 1; c <= cols; ++c) {
      if (link[c] == 0.0f) continue;
      if (k.count == kCap) return false;
      k.entries[k.count++] = {static_cast<unsigned short>(r), static_cast<unsigned short>(c), link[c]};
    }
  }
  return true;
}

template <int kCap, class Row>
void put_back_links(const KeptLinks<kCap>& k, Row row) {
  for (int r = 1; r <= k.rows; ++r)
    for (int c = 1; c <= k.cols; ++c) row(r)[c] = 0.0f;
  for (int i = 0; i < k.count; ++i) row(k.entries[i].row)[k.entries[i].col] = k.entries[i].value;
}

// The backups of a chain's killing and saving moves, which keeping its lists over a reading overwrites.
struct KeptBackups {
  int kill = 0, save = 0;
  int kill_x[kDolMoveCap], kill_y[kDolMoveCap], save_x[kDolMoveCap], save_y[kDolMoveCap];
  void keep(const DolRecord& r) {
    kill = r.kill_backup, save = r.save_backup;
    std::copy(r.kill_backup_x, r.kill_backup_x + kDolMoveCap, kill_x);
    std::copy(r.kill_backup_y, r.kill_backup_y + kDolMoveCap, kill_y);
    std::copy(r.save_backup_x, r.save_backup_x + kDolMoveCap, save_x);
    std::copy(r.save_backup_y, r.save_backup_y + kDolMoveCap, save_y);
  }
  void put_back(DolRecord& r) const {
    r.kill_backup = kill, r.save_backup = save;
    std::copy(kill_x, kill_x + kDolMoveCap, r.kill_backup_x);
    std::copy(kill_y, kill_y + kDolMoveCap, r.kill_backup_y);
    std::copy(save_x, save_x + kDolMoveCap, r.save_backup_x);
    std::copy(save_y, save_y + kDolMoveCap, r.save_backup_y);
  }
};

auto dol_link_row(GoEngine& e) {
  return [&e](int d) { return dol_link_row_of(e, d); };
}
auto mal_link_row(GoEngine& e) {
  return [&e](int m) { return e.mal_ptr(m)->mal_link; };
}

}  // namespace

void trial_read_marked_points(GoEngine& e, int g, MoveMap map, float weight) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || map[x][y] != 1 || is_illegal_point(e, x, y, e.cur_side)) continue;
      map[x][y] = static_cast<int>(trial_read_point_value(e, g, x, y) * weight * 100);
    }
}

float trial_read_point_value(GoEngine& e, int g, int x, int y) {
  const int own = e.cur_side, enemy = -own;
  const int top = chain_top(e);
  // The link rows the refresh rebuilds: those of the chains up to top, over the
  // ids the three trial stones can add. A board with more links than the copy
  // holds is not read.
  KeptLinks<16384> kept_links;
  if (!keep_links(kept_links, top, std::min(top + 3, kDolCap - 1), dol_link_row(e))) return 0.0f;
  float kept_value[kDolCap], kept_safety[kDolCap];
  int kept_status[kDolCap], kept_hogu[kDolCap];
  for (int d = 1; d <= top; ++d) {
    kept_hogu[d] = e.hogu_face[d];
    kept_value[d] = e.dol_value[d];
    kept_safety[d] = e.dol_ptr(d)->safety;
    kept_status[d] = e.dol_status[d];
  }
  for (int d = 1; d <= top; ++d) {
    if (e.dol_stones[d] < 1) continue;
    e.dol_value[d] = (e.dol_value[d] + e.dol_value2[d]) * 0.5f;
    const DolRecord* r = e.dol_ptr(d);
    const int s = kept_status[d];
    if (e.color_of_dol[d] == own && (s == 2 || s == 3) && move_listed(r->save_x, r->save_y, r->save_count, x, y))
      e.dol_status[d] = 4;
    if (e.color_of_dol[d] == enemy && (s == 1 || s == 2) && move_listed(r->kill_x, r->kill_y, r->kill_count, x, y))
      e.dol_status[d] = 0;
  }
  auto put_back_chains = [&]() {
    for (int d = 1; d <= top; ++d) {
      e.dol_value[d] = kept_value[d];
      e.dol_ptr(d)->safety = kept_safety[d];
      e.dol_status[d] = kept_status[d];
      e.hogu_face[d] = kept_hogu[d];
    }
  };

  TrialStone stones[3];  // the own stone, the enemy reply, the own answer
  TrialStone& first = stones[0];
  TrialStone& reply = stones[1];
  TrialStone& answer = stones[2];
  if (!play_trial(e, first, x, y, 1, own, kSlotTrialReadOwn)) {
    put_back_chains();
    return 0.0f;
  }
  const int n = e.dol_pan[x][y];

  // The enemy chains the stone puts in atari, and the most valuable of them.
  e.found_count = 0;
  side_dol_cross_libs(e, enemy, x, y, 1);
  double v = 0;
  int b = 0;
  for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) {
    const int d = e.found_list[i];
    v += e.dol_value2[d];
    if (b == 0 || e.dol_value2[d] > e.dol_value2[b]) b = d;
  }

  const float g_size = valid_mal(g) ? e.mal_ptr(g)->size : 0.0f;
  if (v <= 0.4 * g_size && v <= 15) {
    // No atari worth saving: the enemy presses on the stone's weaker liberty.
    if (e.dol_dansu[n][0] == 0 && e.dol_face[n] == 2) {
      int lx[kPointListCap] = {}, ly[kPointListCap] = {};
      collect_dol_faces_into(e, n, lx, ly);
      int best = 0;
      double best_f = 1.05;
      for (int i = 1; i <= lx[0] && i <= 2; ++i) {
        const double f = stone_safety_factor(e, lx[i], ly[i], enemy);
        if (f > best_f) best_f = f, best = i;
      }
      if (best != 0 && play_trial(e, reply, lx[best], ly[best], 1, enemy, kSlotTrialReadReply)) {
        const int other = best == 1 ? 2 : 1;
        if (other <= lx[0]) play_trial(e, answer, lx[other], ly[other], n, own, kSlotTrialReadAnswer);
      }
    }
  } else if (b != 0) {
    // The enemy saves the chain most worth saving, by extending or by capturing.
    int rx = 0, ry = 0;
    if (!first_atari_liberty(e, b, &rx, &ry)) get_one_face(e, b, &rx, &ry);
    if (play_trial(e, reply, rx, ry, 1, enemy, kSlotTrialReadReply)) {
      int ax = 0, ay = 0;
      if (first_atari_liberty(e, e.dol_pan[rx][ry], &ax, &ay))
        play_trial(e, answer, ax, ay, n, own, kSlotTrialReadAnswer);
    }
  }
  if (!reply.played) {
    // The enemy captures an own chain that its neighbours hold in atari when the race is worth it.
    e.found_count = 0;
    side_dol_jump(e, enemy, x, y);
    IdList around = {};
    around[0] = std::min(e.found_count, kFoundCap - 1);
    for (int i = 1; i <= around[0]; ++i) around[i] = e.found_list[i];
    for (int i = 1; i <= around[0]; ++i) {
      const int d = around[i];
      if (e.dol_dansu[d][0] < 1) continue;
      const int target = e.dol_dansu[d][1];
      if (chain_capture_race_value(e, target) > 6) {
        int rx = 0, ry = 0;
        get_one_face(e, target, &rx, &ry);
        play_trial(e, reply, rx, ry, 1, enemy, kSlotTrialReadReply);
      }
      break;
    }
  }

  // The new stones' chains read again; the stone's own move lists are kept.
  const bool lists_kept = e.dol_stones[n] == 1 || reply.played;
  KeptBackups backups;
  if (lists_kept) {
    backups.keep(*e.dol_ptr(n));
    save_dol_move_lists(e, n);
    read_dol_status(e, n, 1, 1);
    if (reply.played && e.dol_stones[e.dol_pan[reply.x][reply.y]] == 1)
      read_dol_status(e, e.dol_pan[reply.x][reply.y], 1, 1);
    if (answer.played && e.dol_stones[e.dol_pan[answer.x][answer.y]] == 1)
      read_dol_status(e, e.dol_pan[answer.x][answer.y], 1, 1);
  }

  // The local planes, the tiger's mouths, the links and the eye values around the stones.
  for (TrialStone& t : stones)
    if (t.played)
      save_local_maps(e, t.x, t.y, t.s4b, t.s8b, t.s4w, t.s8w, t.s4, t.s8, t.force, t.black_sum, t.white_sum);
  update_hoguface(e);
  build_dol_links(e);
  FloatMap kept_eye_black, kept_eye_white;
  std::copy(&e.eye_value_black[0][0], &e.eye_value_black[0][0] + 21 * 21, &kept_eye_black[0][0]);
  std::copy(&e.eye_value_white[0][0], &e.eye_value_white[0][0] + 21 * 21, &kept_eye_white[0][0]);
  for (const TrialStone& t : stones) {
    if (!t.played) continue;
    for (int px = t.x - 1; px <= t.x + 1; ++px)
      for (int py = t.y - 1; py <= t.y + 1; ++py) {
        if (!on_board19(px, py) || e.pan[px][py] != 0) continue;
        e.eye_value_black[px][py] = static_cast<float>(eye_point_value(e, px, py, 1));
        e.eye_value_white[px][py] = static_cast<float>(eye_point_value(e, px, py, -1));
      }
  }

  // The chains that count: those in g's zone and those near the stones.
  int marks[kDolCap] = {};
  if (valid_mal(g)) {
    const MalRecord* gr = e.mal_ptr(g);
    for (int px = 1; px <= 19; ++px)
      for (int py = 1; py <= 19; ++py) {
        const int z = gr->zone[px][py];
        if ((z == -1 || z == 1 || z == 3) && e.pan[px][py] != 0) marks[e.dol_pan[px][py]] = 1;
      }
  }
  for (const TrialStone& t : stones) {
    if (!t.played) continue;
    for (int px = t.x - 2; px <= t.x + 2; ++px)
      for (int py = t.y - 2; py <= t.y + 2; ++py)
        if (on_board19(px, py) && e.pan[px][py] != 0) marks[e.dol_pan[px][py]] = 1;
  }
  for (int d = 1; d <= chain_top(e); ++d)
    if (!marks[d]) e.dol_value[d] = 0.0f;

  const float before = weighted_worth(e);
  const int kept_malnumber = e.malnumber;
  float value = trial_group_reeval(e, marks) - before;
  e.malnumber = kept_malnumber;
  if (reply.played && !answer.played) value *= 3.5f;

  std::copy(&kept_eye_black[0][0], &kept_eye_black[0][0] + 21 * 21, &e.eye_value_black[0][0]);
  std::copy(&kept_eye_white[0][0], &kept_eye_white[0][0] + 21 * 21, &e.eye_value_white[0][0]);
  for (int i = 2; i >= 0; --i) {
    TrialStone& t = stones[i];
    if (!t.played) continue;
    recover(e, t.x, t.y, t.slot);
    restore_local_maps(e, t.x, t.y, t.s4b, t.s8b, t.s4w, t.s8w, t.s4, t.s8, t.force, t.black_sum, t.white_sum);
  }
  put_back_chains();
  put_back_links(kept_links, dol_link_row(e));
  if (lists_kept) {
    restore_dol_move_lists(e, n);
    backups.put_back(*e.dol_ptr(n));
  }
  return value;
}

float trial_group_reeval(GoEngine& e, const int marks[]) {
  const int top = chain_top(e);
  float kept_safety[kDolCap];
  for (int d = 1; d <= top; ++d) kept_safety[d] = e.dol_ptr(d)->safety;
  update_dol_safety(e);
  // The rebuild sees the marked chains alone, none of them in a group yet.
  int kept_group[kDolCap], kept_stones[kDolCap];
  IntMap kept_mal_pan;
  std::copy(&e.mal_pan[0][0], &e.mal_pan[0][0] + 21 * 21, &kept_mal_pan[0][0]);
  for (int d = 1; d <= top; ++d) {
    kept_group[d] = e.mal_dol[d];
    kept_stones[d] = e.dol_stones[d];
    if (marks[d]) e.mal_dol[d] = 0;
    else e.dol_stones[d] = 0;
  }
  const int kept_malnumber = e.malnumber;
  const int first_new = e.malnumber + 1;
  // The records the rebuild opens start as a fresh engine holds them, so that
  // nothing of an earlier reading is read before this one writes it.
  int opened = 0;
  for (int d = 1; d <= top; ++d) opened += marks[d] && e.dol_stones[d] >= 1;
  for (int m = first_new; m < first_new + opened && m <= kMalLast; ++m) *e.mal_ptr(m) = MalRecord{};
  for (int d = 1; d <= top; ++d)
    if (marks[d] && e.dol_stones[d] >= 1) make_mal(e, d);
  for (int d = 1; d <= top; ++d) e.dol_stones[d] = kept_stones[d];
  const int last_new = std::min(e.malnumber, kMalLast);
  // The link rows of the groups that were there before, over every group the
  // rebuild can reach; a board with more group links than the copy holds is not rebuilt.
  KeptLinks<8192> kept_links;
  // Puts back the group count, the group ids, the group plane and the chain safeties.
  auto put_back_groups = [&]() {
    e.malnumber = kept_malnumber;
    for (int d = 1; d <= top; ++d) {
      e.mal_dol[d] = kept_group[d];
      e.dol_ptr(d)->safety = kept_safety[d];
    }
    std::copy(&kept_mal_pan[0][0], &kept_mal_pan[0][0] + 21 * 21, &e.mal_pan[0][0]);
  };
  if (!keep_links(kept_links, std::min(kept_malnumber, kMalLast), last_new, mal_link_row(e))) {
    put_back_groups();
    return 0.0f;
  }

  for (int m = first_new; m <= last_new; ++m) {
    make_mal_zone(e, m);
    MalRecord* r = e.mal_ptr(m);
    for (int k = 1; k <= last_new && k < kMalCap; ++k) r->mal_link[k] = 0.0f;
  }
  fill_mal_connections(e);
  for (int m = first_new; m <= last_new; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    MalRecord* r = e.mal_ptr(m);
    const float ext = mal_extension_moves(e, m, 1);
    r->anti_value = 0.6f * ext;
    r->eye_space = static_cast<float>(mal_eye_space_value_old(e, m));
    r->gung = r->eye_space;
    r->life_code = r->eye_space > 24 ? 4 : r->eye_space > 15 ? 3 : r->eye_space > 10 ? 2 : 1;
    r->p = mal_capture_potential(e, m);
    make_mal_p_saf(e, m);
    r->saf = static_cast<float>(mal_link_safety(e, m, 0, r->p_saf));
  }
  float snapshot[kMalCap] = {};
  for (int m = 1; m <= last_new && m < kMalCap; ++m) snapshot[m] = e.mal_stones[m] > 0 ? e.mal_ptr(m)->saf : 0.0f;
  for (int m = first_new; m <= last_new; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    float out = snapshot[m];
    final_make_mal_safety(e, m, snapshot, &out);
    e.mal_ptr(m)->saf = out;
  }
  const float worth = weighted_worth(e);
  put_back_links(kept_links, mal_link_row(e));
  put_back_groups();
  return worth;
}

}  // namespace tavik
