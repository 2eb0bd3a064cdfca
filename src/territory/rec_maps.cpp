// The rec maps: for every empty point, how much a stone of the side to move
// there strengthens the own chains and weakens the enemy chains around it,
// from the estimated safety of every chain that matters before and after a
// trial stone, weighted by the chains' worth.
#include <cstring>

#include "board/core.h"
#include "board/points.h"
#include "choice/candidates.h"
#include "groups/weight_curves.h"
#include "groups/space_change.h"
#include "groups/point_control.h"
#include "groups/attack_target.h"
#include "choice/stone_safety.h"
#include "links/liberty_safety.h"
#include "links/chain_safety.h"
#include "links/link_row.h"
#include "links/link_window.h"
#include "links/life_value.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_shortcuts.h"
#include "territory/force.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// The chains of one point evaluation: the set whose safety is estimated and
// the lists it is built from.
struct RecChains {
  int own[5];    // own chains on and next to the point, count in entry 0
  int atari[5];  // enemy chains in atari next to it, count in entry 0
  int set[kRecChainCap];  // the chain set, count in entry 0
  float before[kRecChainCap];
};

// Appends id to a 1-based list with its count in entry 0 unless it is full.
void append_id(int list[], int cap, int id) {
  if (list[0] >= cap - 1) {
    debug_trace("rec chain list full", id);
    return;
  }
  list[++list[0]] = id;
}

// The largest max(saf, p_saf) of the groups of colour c found around (x,y), and how many there are.
float best_mal_figure(GoEngine& e, int x, int y, int c, int* found) {
  e.found_count = 0;
  side_mal_jump_diag(e, c, x, y);
  *found = e.found_count;
  float best = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const MalRecord* r = e.mal_ptr(e.found_list[k]);
    const float v = r->saf > r->p_saf ? r->saf : r->p_saf;
    if (v > best) best = v;
  }
  return best;
}

// The count and the largest saf of the groups of colour c found around (x,y).
float best_mal_saf(GoEngine& e, int x, int y, int c, int* found) {
  e.found_count = 0;
  side_mal_jump_diag(e, c, x, y);
  *found = e.found_count;
  float best = 0.0f;
  for (int k = 1; k <= e.found_count; ++k)
    if (e.mal_ptr(e.found_list[k])->saf > best) best = e.mal_ptr(e.found_list[k])->saf;
  return best;
}

// The list position of chain d in the chain set; 0 when it is not there.
int set_index(const RecChains& r, int d) {
  for (int k = 1; k <= r.set[0]; ++k)
    if (r.set[k] == d) return k;
  return 0;
}

// The liberty safety of a chain as the fill reads it.
float fill_liberty_safety(GoEngine& e, int d, int mode) {
  return mode == 0 ? dol_face_safety(e, d) : dol_face_safety_b(e, d);
}

// Builds the chain lists of the point (x,y) for the side to move c.
void collect_rec_chains(GoEngine& e, int x, int y, int c, RecChains& r) {
  r.own[0] = r.atari[0] = r.set[0] = 0;
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  for (int k = 1; k <= e.found_count; ++k) append_id(r.own, 5, e.found_list[k]);
  e.found_count = 0;
  side_dol_cross_libs(e, -c, x, y, 1);
  for (int k = 1; k <= e.found_count; ++k) append_id(r.atari, 5, e.found_list[k]);

  e.found_count = 0;
  for (int k = 1; k <= r.own[0]; ++k) add_found_id(e, r.own[k]);
  for (int k = 1; k <= r.atari[0]; ++k) add_found_id(e, r.atari[k]);
  const int two_groups = e.found_count;
  side_dol_cross(e, -c, x, y);
  const int three_groups = e.found_count;
  side_dol_jump_diag(e, 1, x, y);
  side_dol_jump_diag(e, -1, x, y);
  int first[kFoundCap];
  for (int k = 1; k <= three_groups; ++k) first[k] = e.found_list[k];
  for (int k = 1; k <= three_groups; ++k) dol_side_enemy_cross(e, first[k]);

  for (int k = 1; k <= e.found_count; ++k) {
    const int d = e.found_list[k];
    if (k > two_groups && e.dol_ptr(d)->safety > 0.98f && e.dol_face[d] >= 3) continue;
    append_id(r.set, kRecChainCap, d);
  }
}

// The raise factor of the link from a chain to a safe chain d of its colour,
// before the chain set is counted; false when the link raises nothing.
bool link_raise(const GoEngine& e, int f, int d, int mode, float link, float sd, float* u_out) {
  if (sd <= 0.8f || link <= 0.2f) return false;
  if (mode == 1 && sd <= 0.83f) return false;
  float u = link > 0.5f ? (link - 0.5f) * 1.4f + 0.3f : 0.6f * link;
  if (u > 0.98f) u *= 1.2f;
  if (mode == 1) {
    if (e.dol_face[d] <= 2 || e.dol_face[f] <= 2) {
      u *= 0.65f;
    } else if (e.dol_face[d] <= 3 || e.dol_face[f] <= 3) {
      u *= 0.85f;
    }
  }
  *u_out = u;
  return true;
}

// The working safety s raised by one link of factor u to a chain of safety sd.
float raised_by_link(float s, float u, float sd, int mode) {
  return mode == 0 ? s + 3 * u * (1 - s) * (sd - 0.8f) : s + 3 * u * (1 - s) * (sd - 0.83f);
}

// The estimate of chain f from its safety s raised by its links: corrected and compressed.
float finish_estimate(GoEngine& e, int f, float s, const float working[]) {
  const int c = e.color_of_dol[f];
  float out = s;
  adjust_dol_safety(e, f, s, const_cast<float*>(working), &out);
  s = out;
  if (c == -e.cur_side && dol_group_saf(e, f) < 0.05f) s = dol_group_saf(e, f) * s * 20;
  s = protected_face_bonus(e, f, s);
  return static_cast<float>(weight_curve_24(e, s));
}

// The estimated safety of chain f from its working safety raised by its
// links (row, its link row) to safe chains of its colour, corrected and compressed.
float estimate_with_row(GoEngine& e, int f, int mode, const float working[], const RecChains& r,
                        const float row[]) {
  float s = working[f];
  const int c = e.color_of_dol[f];
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (d == f || e.dol_stones[d] <= 0 || e.color_of_dol[d] != c) continue;
    float u = 0.0f;
    if (!link_raise(e, f, d, mode, row[d], working[d], &u)) continue;
    if (set_index(r, d) != 0) u *= 1.3f;
    s = raised_by_link(s, u, working[d], mode);
  }
  return finish_estimate(e, f, s, working);
}

// The estimated safety of chain f from its working safety raised by its
// links to safe chains of its colour, corrected and compressed.
float estimate_chain(GoEngine& e, int f, int mode, const float working[], const RecChains& r) {
  float row[kDolCap];
  dol_link_row(e, f, row);
  return estimate_with_row(e, f, mode, working, r, row);
}

// The chain estimates before the trial stone within one fill. The board and
// the working safeties are the same at every point, so a chain's raising
// links are found once, and its estimate is kept by which of the linked
// chains the point's chain set holds.
struct BeforeEstimates {
  static constexpr int kLinks = 12;
  static constexpr int kSlots = 256;
  static constexpr int kKept = 4;
  struct Entry {
    int n;  // raising links, -1 when there are more than kLinks
    int ids[kLinks];
    float u[kLinks];
    float sd[kLinks];
    int kept;
    unsigned masks[kKept];
    float values[kKept];
  };
  short slot_of[kDolCap] = {};  // 0: no entry yet, else the entry index + 1
  int used = 0;
  Entry entries[kSlots];
};

// The estimate of chain f before the trial stone, from the fill's kept links and values.
float estimate_before(GoEngine& e, int f, int mode, const float working[], const RecChains& r,
                      BeforeEstimates& memo) {
  if (f <= 0 || f >= kDolCap) return estimate_chain(e, f, mode, working, r);
  if (memo.slot_of[f] == 0) {
    if (memo.used >= BeforeEstimates::kSlots) return estimate_chain(e, f, mode, working, r);
    float row[kDolCap];
    dol_link_row(e, f, row);
    BeforeEstimates::Entry& en = memo.entries[memo.used];
    memo.slot_of[f] = static_cast<short>(++memo.used);
    en.n = 0;
    en.kept = 0;
    const int c = e.color_of_dol[f];
    for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
      if (d == f || e.dol_stones[d] <= 0 || e.color_of_dol[d] != c) continue;
      float u = 0.0f;
      if (!link_raise(e, f, d, mode, row[d], working[d], &u)) continue;
      if (en.n >= BeforeEstimates::kLinks) {
        en.n = -1;
        break;
      }
      en.ids[en.n] = d;
      en.u[en.n] = u;
      en.sd[en.n] = working[d];
      ++en.n;
    }
    if (en.n < 0) return estimate_with_row(e, f, mode, working, r, row);
  }
  BeforeEstimates::Entry& en = memo.entries[memo.slot_of[f] - 1];
  if (en.n < 0) return estimate_chain(e, f, mode, working, r);
  unsigned mask = 0;
  for (int k = 0; k < en.n; ++k)
    if (set_index(r, en.ids[k]) != 0) mask |= 1u << k;
  for (int k = 0; k < en.kept; ++k)
    if (en.masks[k] == mask) return en.values[k];
  float s = working[f];
  for (int k = 0; k < en.n; ++k) {
    float u = en.u[k];
    if ((mask >> k) & 1u) u *= 1.3f;
    s = raised_by_link(s, u, en.sd[k], mode);
  }
  const float v = finish_estimate(e, f, s, working);
  if (en.kept < BeforeEstimates::kKept) {
    en.masks[en.kept] = mask;
    en.values[en.kept] = v;
    ++en.kept;
  }
  return v;
}

// The links of the chains of the set after the trial stone: for each chain,
// the live chains of its colour (in id order) that its link row ties to it by
// more than 0.2; no other chain can raise its estimate.
struct SetLinks {
  static constexpr int kPool = 1024;
  int first[kRecChainCap + 1];  // pool index of the chain's first link
  int count[kRecChainCap + 1];
  int ids[kPool];
  float link[kPool];
  int used = 0;
};

// Lists into links the chains that chain f (entry k of the set) may be
// raised by; false when the pool is full.
bool list_set_links(GoEngine& e, int f, int k, SetLinks& links) {
  float row[kDolCap];
  dol_link_row(e, f, row);
  const int c = e.color_of_dol[f];
  links.first[k] = links.used;
  links.count[k] = 0;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (d == f || e.dol_stones[d] <= 0 || e.color_of_dol[d] != c || row[d] <= 0.2f) continue;
    if (links.used >= SetLinks::kPool) return false;
    links.ids[links.used] = d;
    links.link[links.used] = row[d];
    ++links.used;
    ++links.count[k];
  }
  return true;
}

// estimate_with_row from the listed links of entry k of the set: a link of
// 0.2 or less raises nothing, so the skipped chains change nothing.
float estimate_with_links(GoEngine& e, int f, int k, int mode, const float working[], const RecChains& r,
                          const SetLinks& links) {
  float s = working[f];
  for (int i = links.first[k]; i < links.first[k] + links.count[k]; ++i) {
    const int d = links.ids[i];
    float u = 0.0f;
    if (!link_raise(e, f, d, mode, links.link[i], working[d], &u)) continue;
    if (set_index(r, d) != 0) u *= 1.3f;
    s = raised_by_link(s, u, working[d], mode);
  }
  return finish_estimate(e, f, s, working);
}

using RecLinkStore = GoEngine::RecLinkStore;

// Keeps in the store the board that the link lists of the milder fill are
// found on, and starts an empty record of them.
void start_link_store(GoEngine& e) {
  RecLinkStore& s = e.rec_links;
  s.recording = 0;
  s.move_number = e.move_number;
  s.cur_side = e.cur_side;
  s.dolnumber = e.dolnumber;
  s.trial_depth = e.trial_depth;
  s.ko = e.move_number >= 0 && e.move_number < kMoveCap ? e.pe_dol[e.move_number] : 0;
  const IntMap* planes[6] = {&e.strong4_black, &e.strong8_black, &e.strong4_white,
                             &e.strong8_white, &e.strong4_both,  &e.strong8_both};
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y) {
      s.pan[x][y] = static_cast<std::int8_t>(e.pan[x][y]);
      s.dol_pan[x][y] = static_cast<std::int16_t>(e.dol_pan[x][y]);
      s.force[x][y] = e.force_map[x][y];
      for (int k = 0; k < 6; ++k) {
        const int v = (*planes[k])[x][y];
        // A plane value the copy cannot hold keeps nothing.
        if (v < -128 || v > 127) return;
        s.strong[k][x][y] = static_cast<std::int8_t>(v);
      }
    }
  // The trial stone's new chain takes id dolnumber + 1 with the safety its record holds.
  if (e.dolnumber < 0 || e.dolnumber + 1 >= RecLinkStore::kIds) return;
  for (int d = 0; d <= e.dolnumber; ++d) {
    if (e.dol_status[d] < -128 || e.dol_status[d] > 127 || e.hogu_face[d] < -128 || e.hogu_face[d] > 127) return;
    s.status[d] = static_cast<std::int8_t>(e.dol_status[d]);
    s.hogu[d] = static_cast<std::int8_t>(e.hogu_face[d]);
  }
  for (int d = 0; d <= e.dolnumber + 1; ++d) s.safety[d] = e.dol_ptr(d)->safety;
  std::memset(s.at, 0, sizeof(s.at));
  s.points = s.chains = s.links = 0;
  s.recording = 1;
}

// Whether the board stands as the store's lists were found on: the stones
// and chain ids, the strong-stone planes and the force, the chain statuses,
// tiger's-mouth liberties and safeties, the ko, the move and the side.
bool same_link_board(const GoEngine& e) {
  const RecLinkStore& s = e.rec_links;
  if (s.recording != 1 || s.move_number != e.move_number || s.cur_side != e.cur_side ||
      s.dolnumber != e.dolnumber || s.trial_depth != e.trial_depth || e.dolnumber + 1 >= RecLinkStore::kIds)
    return false;
  if (s.ko != (e.move_number >= 0 && e.move_number < kMoveCap ? e.pe_dol[e.move_number] : 0)) return false;
  const IntMap* planes[6] = {&e.strong4_black, &e.strong8_black, &e.strong4_white,
                             &e.strong8_white, &e.strong4_both,  &e.strong8_both};
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y) {
      if (s.pan[x][y] != e.pan[x][y] || s.dol_pan[x][y] != e.dol_pan[x][y] ||
          std::memcmp(&s.force[x][y], &e.force_map[x][y], sizeof(float)) != 0)
        return false;
      for (int k = 0; k < 6; ++k)
        if (s.strong[k][x][y] != (*planes[k])[x][y]) return false;
    }
  for (int d = 0; d <= e.dolnumber; ++d)
    if (s.status[d] != e.dol_status[d] || s.hogu[d] != e.hogu_face[d]) return false;
  for (int d = 0; d <= e.dolnumber + 1; ++d)
    if (std::memcmp(&s.safety[d], &e.dol_ptr(d)->safety, sizeof(float)) != 0) return false;
  return true;
}

// The found set and the face list as they stand: counts and the first entries.
struct LeftLists {
  FoundCopy found;
  FaceCopy points;
};

// Takes the found set and face list of e into l; false when either holds more entries than the store keeps.
bool take_left_lists(const GoEngine& e, LeftLists& l) {
  const int found_n = e.found_count, points_n = e.point_list.count;
  if (found_n < 0 || found_n > RecLinkStore::kLeft || points_n < 0 || points_n > RecLinkStore::kLeft) return false;
  copy_found(e, l.found);
  copy_face_list(e, points_n, l.points);
  return true;
}

// Whether two takes of the found set agree in count and entries.
bool same_found(const LeftLists& a, const LeftLists& b) {
  if (a.found.n != b.found.n) return false;
  for (int k = 1; k <= a.found.n; ++k)
    if (a.found.id[k] != b.found.id[k]) return false;
  return true;
}

// Whether two takes of the face list agree in count and entries.
bool same_points(const LeftLists& a, const LeftLists& b) {
  if (a.points.n != b.points.n) return false;
  for (int k = 1; k <= a.points.n; ++k)
    if (a.points.x[k] != b.points.x[k] || a.points.y[k] != b.points.y[k]) return false;
  return true;
}

// Keeps the links listed at (x,y) for the chain set of r, with the found set
// and face list before (was) and after the listing, unless the store is full.
void keep_point_links(GoEngine& e, int x, int y, const RecChains& r, const SetLinks& links, const LeftLists& was) {
  RecLinkStore& s = e.rec_links;
  LeftLists now;
  if (s.recording != 1 || s.points >= RecLinkStore::kPoints || !take_left_lists(e, now)) return;
  if (s.chains + r.set[0] > RecLinkStore::kChains || s.links + links.used > RecLinkStore::kLinks) return;
  RecLinkStore::Point& p = s.point[s.points];
  p.first = static_cast<std::int16_t>(s.chains);
  p.n = static_cast<std::int16_t>(r.set[0]);
  p.links = static_cast<std::int16_t>(s.links);
  for (int k = 1; k <= r.set[0]; ++k) {
    const int d = r.set[k];
    RecLinkStore::Chain& c = s.chain[s.chains + k - 1];
    c.id = static_cast<std::int16_t>(d);
    c.status = static_cast<std::int8_t>(e.dol_status[d]);
    c.count = 0;
    if (e.dol_stones[d] <= 0) continue;
    if (links.count[k] > 255 || e.dol_status[d] < -128 || e.dol_status[d] > 127) return;
    c.count = static_cast<std::uint8_t>(links.count[k]);
    for (int i = 0; i < links.count[k]; ++i) {
      s.link_id[s.links + i] = static_cast<std::int16_t>(links.ids[links.first[k] + i]);
      s.link[s.links + i] = links.link[links.first[k] + i];
    }
    s.links += links.count[k];
  }
  s.chains += r.set[0];
  p.found_n = static_cast<std::int16_t>(now.found.n);
  for (int k = 1; k <= now.found.n; ++k) p.found[k - 1] = static_cast<std::int16_t>(now.found.id[k]);
  p.points_n = static_cast<std::int16_t>(now.points.n);
  for (int k = 1; k <= now.points.n; ++k) {
    p.px[k - 1] = static_cast<std::int8_t>(now.points.x[k]);
    p.py[k - 1] = static_cast<std::int8_t>(now.points.y[k]);
  }
  p.changed = static_cast<std::uint8_t>((same_found(was, now) ? 0 : 1) | (same_points(was, now) ? 0 : 2));
  s.at[x][y] = static_cast<std::int16_t>(++s.points);
}

// Fills links with the kept lists of (x,y) and leaves the found set and face
// list as the listing left them there; false, with nothing changed, unless
// the point's chain set and their statuses are as kept and the lists it leaves are known.
bool kept_point_links(GoEngine& e, int x, int y, const RecChains& r, SetLinks& links) {
  const RecLinkStore& s = e.rec_links;
  if (s.at[x][y] == 0) return false;
  const RecLinkStore::Point& p = s.point[s.at[x][y] - 1];
  if (p.n != r.set[0]) return false;
  for (int k = 1; k <= r.set[0]; ++k) {
    const RecLinkStore::Chain& c = s.chain[p.first + k - 1];
    if (c.id != r.set[k] || c.status != e.dol_status[r.set[k]]) return false;
  }
  // A list the listing left as it found it stands as the plain listing would
  // leave it only when it holds what the listing there left.
  LeftLists now;
  if (!take_left_lists(e, now)) return false;
  LeftLists kept;
  kept.found.n = p.found_n;
  for (int k = 1; k <= p.found_n; ++k) kept.found.id[k] = p.found[k - 1];
  kept.points.n = p.points_n;
  for (int k = 1; k <= p.points_n; ++k) {
    kept.points.x[k] = p.px[k - 1];
    kept.points.y[k] = p.py[k - 1];
  }
  if ((p.changed & 1) == 0 && !same_found(now, kept)) return false;
  if ((p.changed & 2) == 0 && !same_points(now, kept)) return false;
  links.used = 0;
  for (int k = 1; k <= r.set[0]; ++k) {
    const RecLinkStore::Chain& c = s.chain[p.first + k - 1];
    links.first[k] = links.used;
    links.count[k] = c.count;
    for (int i = 0; i < c.count; ++i) {
      links.ids[links.used] = s.link_id[p.links + links.used];
      links.link[links.used] = s.link[p.links + links.used];
      ++links.used;
    }
  }
  put_back_found(e, kept.found);
  put_back_face_list(e, kept.points);
  return true;
}

// The chains whose corrected safety the estimates after the trial stone
// read: marked by id and listed.
struct NeededChains {
  unsigned char mark[kDolCap] = {};
  int ids[kDolCap];
  int n = 0;
  // Marks chain d unless it is marked already.
  void add(int d) {
    if (d <= 0 || d >= kDolCap || mark[d]) return;
    mark[d] = 1;
    ids[n++] = d;
  }
};

// Marks the chains that the estimate of chain f (entry k of the set) reads:
// f, its listed links and, for the closest-liberty correction, the chains of
// its colour next to its liberties.
void mark_estimate_reads(GoEngine& e, int f, int k, const SetLinks& links, NeededChains& need) {
  need.add(f);
  for (int i = links.first[k]; i < links.first[k] + links.count[k]; ++i) need.add(links.ids[i]);
  if (e.dol_face[f] >= 6 || !valid_dol(f)) return;
  const int c = e.color_of_dol[f];
  FaceCopy libs;
  copy_faces(e, f, 10, libs);
  for (int i = 1; i <= libs.n; ++i) {
    e.found_count = 0;
    side_dol_cross(e, c, libs.x[i], libs.y[i]);
    for (int j = 1; j <= e.found_count; ++j) need.add(e.found_list[j]);
  }
}

// add_capture_chance for the marked entries of values only: every chain that
// has a marked enemy neighbour spreads its chance to them in id order, and the
// marked chains are damped by their own chance; the other entries are left,
// unless the pairs are too many to list, when every entry is corrected.
// A chain next to a marked chain or one empty point away is one of its own
// such enemies, so the spreading chains are found from the marked ones.
void add_capture_chance_to(GoEngine& e, float* values, const NeededChains& need) {
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  float copy[kDolCap], chance[kDolCap];
  unsigned char known[kDolCap];
  std::memcpy(copy, values, sizeof(float) * (last + 1));
  // The (spreading chain, marked chain) pairs, sorted by the spreading chain.
  constexpr int kPairs = 2048;
  int from[kPairs], to[kPairs];
  int pairs = 0;
  for (int k = 0; k < need.n; ++k) {
    const int en = need.ids[k];
    known[en] = 0;
    if (en > last || e.dol_stones[en] <= 0) continue;
    e.found_count = 0;
    dol_side_enemy_jump(e, en);
    for (int i = 1; i <= e.found_count; ++i) {
      const int d = e.found_list[i];
      if (d > last || e.dol_stones[d] <= 0) continue;
      if (pairs >= kPairs) {
        // Too many to list: every entry gets the whole correction.
        add_capture_chance(e, values);
        return;
      }
      int at = pairs++;
      for (; at > 0 && from[at - 1] > d; --at) {
        from[at] = from[at - 1];
        to[at] = to[at - 1];
      }
      from[at] = d;
      to[at] = en;
    }
  }
  // Chain d spreads its chance to the marked chains of pairs i..j-1.
  auto spread_from = [&](int d, int i, int j) {
    const float c = own_capture_chance(e, d);
    if (need.mark[d]) {
      chance[d] = c;
      known[d] = 1;
    }
    const float c2 = spread_capture_chance(e, d, c, copy[d]);
    for (int k = i; k < j; ++k) values[to[k]] += c2 * (1.0f - values[to[k]]);
  };
  for (int i = 0; i < pairs;) {
    const int d = from[i];
    int j = i;
    while (j < pairs && from[j] == d) ++j;
    spread_from(d, i, j);
    i = j;
  }
  for (int k = 0; k < need.n; ++k) {
    const int d = need.ids[k];
    if (d > last || e.dol_stones[d] <= 0) continue;
    if (!known[d]) chance[d] = own_capture_chance(e, d);
    values[d] = values[d] / (1.0f + chance[d]);
  }
}

// Whether (x,y) is in the 1-based move list of n entries.
bool listed_move(int n, const int xs[], const int ys[], int x, int y) {
  for (int k = 1; k <= n && k < kDolMoveCap; ++k)
    if (xs[k] == x && ys[k] == y) return true;
  return false;
}

// The chain safeties of one fill with the capture chances of the board added:
// every point of the fill starts from the same board, so they are worked out
// once, on the first point that needs them.
struct ChancedSafety {
  float value[kDolCap];
  bool ready = false;
  BeforeEstimates before;
  int store = 0;  // 1: the fill keeps its link lists in the store; 2: it reads them there
};

void point_eval(GoEngine& e, int x, int y, int mode, float* chain_safety, float* weaken, float* strengthen,
                ChancedSafety* chanced);

// The weakening part a' and the strengthening part b' of one point, weighted
// by the groups around it.
void weighted_rec_parts(GoEngine& e, int x, int y, int mode, float* chain_safety, ChancedSafety* chanced,
                        float weight, float* a, float* b) {
  float weaken = 0.0f, strengthen = 0.0f;
  point_eval(e, x, y, mode, chain_safety, &weaken, &strengthen, chanced);
  const int c = e.cur_side;
  int found = 0;
  const float s = best_mal_figure(e, x, y, c, &found);
  float w = found > 0 && s < 0.1f ? 10 * s : 1.0f;
  const float en = best_mal_figure(e, x, y, -c, &found);
  if (found > 0 && en < 0.15f) w *= en * 6.67f;
  const float k = w * weight * 100;
  *a = k * weaken;
  *b = k * strengthen;
}

// Clears the rec map and fills it with the chosen reading and damping limit.
void fill_rec(GoEngine& e, MoveMap rec, float weight, int mode, float damping_limit) {
  fill_value_map(e, rec, 0);
  float chain_safety[kDolCap];
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    chain_safety[d] = e.dol_stones[d] > 0 ? fill_liberty_safety(e, d, mode) : 0.0f;
  ChancedSafety chanced;
  // The milder fill keeps its link lists; the full fill reads them where the
  // board stands as they were found on, and they are forgotten after it.
  if (mode == 1) {
    e.rec_links.recording = 0;
    // The think fills the rec map again with the full reading from level 5.
    if (e.level >= 5) start_link_store(e);
    chanced.store = e.rec_links.recording == 1 ? 1 : 0;
  } else {
    chanced.store = same_link_board(e) ? 2 : 0;
    e.rec_links.recording = 0;
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      float a = 0.0f, b = 0.0f;
      weighted_rec_parts(e, x, y, mode, chain_safety, &chanced, weight, &a, &b);
      e.rec_plane[x][y] = static_cast<int>(a);
      rec[x][y] = static_cast<int>(rec[x][y] + certainty_damped(e, a + b, damping_limit));
    }
}

// How much a stone of the side to move on (x,y) weakens enemy and strengthens
// own chains; the chanced safeties, when given, hold for the board as it stands.
void point_eval(GoEngine& e, int x, int y, int mode, float* chain_safety, float* weaken, float* strengthen,
                ChancedSafety* chanced) {
  *weaken = 0.0f;
  *strengthen = 0.0f;
  const int c = e.cur_side;
  if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, c)) return;
  const int hogu = is_hogu(e, c, x, y) ? 1 : is_hogu(e, -c, x, y) ? 2 : 0;

  int n_own = 0, n_enemy = 0;
  const float own_saf = best_mal_saf(e, x, y, c, &n_own);
  const float enemy_saf = best_mal_saf(e, x, y, -c, &n_enemy);
  if (enemy_saf < 0.03f && (n_own == 0 || (n_own == 1 && own_saf > 0.8f))) return;
  if (own_saf < 0.03f && (n_enemy == 0 || (n_enemy == 1 && enemy_saf > 0.8f))) return;

  const int dols = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  float values[kDolCap];
  int statuses[kDolCap];
  float working[kDolCap];
  std::memcpy(values, e.dol_value, sizeof(values));
  std::memcpy(statuses, e.dol_status, sizeof(statuses));
  std::memcpy(working, chain_safety, sizeof(float) * (dols + 1));

  RecChains r;
  collect_rec_chains(e, x, y, c, r);
  if (chanced == nullptr) {
    add_capture_chance(e, working);
  } else {
    if (!chanced->ready) {
      std::memcpy(chanced->value, working, sizeof(float) * (dols + 1));
      add_capture_chance(e, chanced->value);
      chanced->ready = true;
    }
    std::memcpy(working, chanced->value, sizeof(float) * (dols + 1));
  }
  for (int k = 1; k <= r.set[0]; ++k)
    r.before[k] = chanced != nullptr ? estimate_before(e, r.set[k], mode, working, r, chanced->before)
                                     : estimate_chain(e, r.set[k], mode, working, r);

  // The trial stone, keeping the id of the first listed own chain next to it.
  std::memcpy(working, chain_safety, sizeof(float) * (dols + 1));
  const int keep = adjacent_listed_dol(e, x, y, c, r.set);
  if (!fmake_do(e, x, y, keep, c, kSlotPointValue)) return;
  const int t = e.dol_pan[x][y];
  const bool single = e.dol_stones[t] == 1 && set_index(r, t) == 0;
  if (single) e.dol_status[t] = e.dol_face[t] == 1 ? 0 : 4;
  LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
  LocalFloatBuffer force, black_sum, white_sum;
  save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  int touched[kRecChainCap + 1];
  int old_hogu[kRecChainCap + 1];
  int n_touched = 0;
  auto refresh = [&](int d) {
    touched[++n_touched] = d;
    old_hogu[n_touched] = e.hogu_face[d];
    e.hogu_face[d] = find1hoguface(e, d, 10);
    working[d] = fill_liberty_safety(e, d, mode);
  };
  for (int k = 1; k <= r.set[0]; ++k)
    if (e.dol_stones[r.set[k]] > 0) refresh(r.set[k]);
  if (single) refresh(t);
  for (int k = 1; k <= r.set[0]; ++k) {
    const int d = r.set[k];
    const int st = e.dol_status[d];
    if (e.dol_stones[d] <= 0 || st < 1 || st > 3) continue;
    const DolRecord* rec = e.dol_ptr(d);
    if (e.color_of_dol[d] == c && listed_move(rec->save_count, rec->save_x, rec->save_y, x, y)) e.dol_status[d] = 4;
    if (e.color_of_dol[d] == -c && listed_move(rec->kill_count, rec->kill_x, rec->kill_y, x, y)) e.dol_status[d] = 0;
  }
  // Only the chains that the estimates below read need the capture chances.
  SetLinks links;
  bool listed = true;
  const int store = chanced != nullptr ? chanced->store : 0;
  if (store != 2 || !kept_point_links(e, x, y, r, links)) {
    LeftLists was;
    const bool keep = store == 1 && take_left_lists(e, was);
    for (int k = 1; k <= r.set[0] && listed; ++k)
      if (e.dol_stones[r.set[k]] > 0) listed = list_set_links(e, r.set[k], k, links);
    if (keep && listed) keep_point_links(e, x, y, r, links, was);
  }
  if (listed) {
    NeededChains need;
    for (int k = 1; k <= r.set[0]; ++k)
      if (e.dol_stones[r.set[k]] > 0) mark_estimate_reads(e, r.set[k], k, links, need);
    add_capture_chance_to(e, working, need);
  } else {
    add_capture_chance(e, working);
  }

  const float cap = mode == 0 ? 0.2f : 0.15f;
  auto capped = [&](float v) { return v > cap ? cap : v; };
  float weak_sum = 0.0f, strong_sum = 0.0f;
  for (int k = 1; k <= r.set[0]; ++k) {
    const int f = r.set[k];
    if (e.dol_stones[f] <= 0) continue;
    const float after = listed ? estimate_with_links(e, f, k, mode, working, r, links)
                               : estimate_chain(e, f, mode, working, r);
    if (f == t) {
      for (int i = 1; i <= r.own[0]; ++i) {
        const int o = r.own[i];
        const int at = set_index(r, o);
        if (at != 0) strong_sum += capped(after - r.before[at]) * values[o];
      }
    } else if (e.color_of_dol[f] == c) {
      strong_sum += capped(after - r.before[k]) * values[f];
    } else {
      weak_sum += capped(r.before[k] - after) * values[f];
    }
  }
  for (int i = 1; i <= r.atari[0]; ++i) {
    const int at = set_index(r, r.atari[i]);
    if (at == 0) continue;
    const float b = r.before[at] < 0.15f ? r.before[at] : 0.15f;
    weak_sum += b * values[r.atari[i]];
  }

  for (int k = n_touched; k >= 1; --k) e.hogu_face[touched[k]] = old_hogu[k];
  std::memcpy(e.dol_status, statuses, sizeof(int) * (dols + 1));
  recover(e, x, y, kSlotPointValue);
  restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  std::memcpy(e.dol_value, values, sizeof(float) * (dols + 1));

  const float g = static_cast<float>(weight_curve_27(e, e.trial_strength[x][y]));
  float weak = 5 * g * weak_sum, strong = 5 * g * strong_sum;
  if (hogu == 1) {
    weak *= 0.25f;
    strong *= 0.5f;
  } else if (hogu == 2) {
    weak *= 0.5f;
    if (strong > 0) strong *= 0.25f;
  }
  *weaken = weak;
  *strengthen = strong;
}

}  // namespace

// add_capture_chance for the entries of the n listed chains only (see territory_maps.h).
void add_capture_chance_for(GoEngine& e, float* values, const int ids[], int n) {
  NeededChains need;
  for (int k = 0; k < n; ++k) need.add(ids[k]);
  add_capture_chance_to(e, values, need);
}

// How much a stone of the side to move on (x,y) weakens enemy and strengthens own chains.
void rec_point_eval(GoEngine& e, int x, int y, int mode, float* chain_safety, float* weaken,
                    float* strengthen) {
  point_eval(e, x, y, mode, chain_safety, weaken, strengthen, nullptr);
}

// A rec value t damped by the certainty of the result when it is at most the limit.
float certainty_damped(GoEngine& e, float t, float limit) {
  return t <= limit ? t * (1 - e.result_certainty) : t;
}

// Clears the rec map and fills it with the full reading.
void fill_rec_map(GoEngine& e, MoveMap rec, float weight) { fill_rec(e, rec, weight, 0, 100.0f); }

// Clears the rec map and fills it with the milder reading.
void fill_rec_map_b(GoEngine& e, MoveMap rec, float weight) { fill_rec(e, rec, weight, 1, 150.0f); }

// Overwrites the map with the rec values of the points around one group.
void fill_mal_rec_map(GoEngine& e, int mal, MoveMap map) {
  if (!valid_mal(mal) || e.mal_stones[mal] <= 0) return;
  const int side = e.cur_side;
  const int c = e.color_of_mal[mal];
  e.cur_side = c;
  float chain_safety[kDolCap];
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d)
    chain_safety[d] = e.dol_stones[d] > 0 ? dol_face_safety(e, d) : 0.0f;
  ChancedSafety chanced;
  auto value_point = [&](int x, int y) {
    if (!empty_point(e, x, y) || is_illegal_point(e, x, y, c)) return;
    float a = 0.0f, b = 0.0f;
    weighted_rec_parts(e, x, y, 0, chain_safety, &chanced, 1.0f, &a, &b);
    e.rec_plane[x][y] = static_cast<int>(a);
    map[x][y] = static_cast<int>(1.6f * a + b);
  };
  const MalRecord* rec = e.mal_ptr(mal);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int z = rec->zone[x][y];
      if (z == 2) value_point(x, y);
      if ((z != -1 && z != 3) || e.pan[x][y] == 0) continue;
      const int d = e.dol_pan[x][y];
      const int st = e.dol_status[d];
      if (st < 1 || st > 3) continue;
      const DolRecord* dr = e.dol_ptr(d);
      if (e.color_of_dol[d] == c) {
        for (int k = 1; k <= dr->save_count && k < kDolMoveCap; ++k) value_point(dr->save_x[k], dr->save_y[k]);
      } else {
        for (int k = 1; k <= dr->kill_count && k < kDolMoveCap; ++k) value_point(dr->kill_x[k], dr->kill_y[k]);
      }
    }
  e.cur_side = side;
}

}  // namespace tavik
