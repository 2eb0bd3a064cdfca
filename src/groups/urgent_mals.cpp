#include "groups/urgent_mals.h"

#include <algorithm>

#include "board/points.h"
#include "board/queries.h"
#include "groups/gung.h"
#include "groups/mal_build.h"
#include "groups/small_dol_eyes.h"

namespace tavik {

namespace {

// The highest group id the marking walks.
int last_mal(const GoEngine& e) { return std::min(e.malnumber, kMalLast); }

// Whether the chain cannot be taken: alive, or nearly alive with no killing move.
bool held_dol(const GoEngine& e, int d) {
  return d != 0 && (e.dol_status[d] == 4 || (e.dol_status[d] == 3 && e.dol_ptr(d)->kill_count == 0));
}

// The eyes the captor would gain by taking the chain, read even for a live chain.
int capture_eye_gain(GoEngine& e, int d) {
  int a = 0;
  int b = 0;
  return dol_eye_gain(e, d, &a, &b, 1);
}

// Whether the group is of the colour to move.
bool own_mal(const GoEngine& e, int m) { return e.color_of_mal[m] == e.cur_side; }

// Marks group m urgent.
void make_urgent(GoEngine& e, int m) { e.mal_ptr(m)->urgent_flag = 1; }

// Takes group m's attack flag away.
void clear_flag(GoEngine& e, int m) { e.mal_ptr(m)->attack_flag = 0; }

// Asks for group m's capturing race to be read.
void mark_read(GoEngine& e, int m) { e.mal_ptr(m)->read_mark = 1; }

// m leaves the fight to the member x, which is losing safety: x loses a target
// flag and becomes urgent.
void member_takes_fight(GoEngine& e, const UrgentFigures& f, int m, int x) {
  clear_flag(e, m);
  if (f.flag[x] == 2) clear_flag(e, x);
  make_urgent(e, x);
}

// Whether a stone on one of m's attack points would make a strong trial move.
bool strong_attack_point(const GoEngine& e, int m) {
  const MalRecord* r = e.mal_ptr(m);
  const int n = std::min(r->sunsu_move_x[0], kVitalMoveCap - 1);
  for (int k = 1; k <= n; ++k) {
    const int x = r->sunsu_move_x[k], y = r->sunsu_move_y[k];
    if (on_board(x, y) && e.trial_move_value[x][y] > 4.0) return true;
  }
  return false;
}

// The figures over the weak members that the unflagged decisions share.
struct MemberTotals {
  double sigma;       // 2 plus each member's strength less 2
  bool weaker;        // some member is no stronger than m
  bool flagged;       // some member carries an attack flag
};

// Totals the weak members of m's fight.
MemberTotals member_totals(const UrgentFigures& f, int m, const int w[], int count) {
  MemberTotals t{2.0, false, false};
  for (int i = 1; i <= count; ++i) {
    t.sigma += f.strength[w[i]] - 2.0;
    t.weaker = t.weaker || f.strength[w[i]] <= f.strength[m];
    t.flagged = t.flagged || f.flag[w[i]] >= 1;
  }
  return t;
}

// An unflagged enemy group against its weak neighbours.
void decide_unflagged_enemy(GoEngine& e, const UrgentFigures& f, int m, const int w[], int count, int level) {
  const double sm = f.strength[m];
  const float tm = f.delta[m];
  const MemberTotals t = member_totals(f, m, w, count);
  if (level >= 1 && count == 1) {
    const int x = w[1];
    if (tm < 0.08) return;
    if (f.flag[x] >= 1 && f.strength[x] <= sm) return;
    make_urgent(e, m);
    if (f.flag[x] >= 1 && e.mal_ptr(x)->saf < e.mal_ptr(m)->saf) return;
    clear_flag(e, x);
    if (level == 2) clear_flag(e, m);
  } else if (level >= 1 && count >= 2) {
    if (t.weaker) {
      if (t.sigma < sm) {
        if (!t.flagged) make_urgent(e, m);
      } else if (tm >= 0.12) {
        for (int i = 1; i <= count; ++i)
          if (f.strength[w[i]] <= sm + 1) clear_flag(e, w[i]), make_urgent(e, w[i]);
      }
    } else {
      if (tm > 0.12)
        for (int i = 1; i <= count; ++i) clear_flag(e, w[i]);
      if (level == 2) make_urgent(e, m), clear_flag(e, m);
    }
  } else if (level == 0 && count >= 2) {
    bool weaker = false;
    for (int i = 1; i <= count; ++i) weaker = weaker || (f.strength[w[i]] <= sm && f.delta[w[i]] > 0.02);
    if (!weaker) return;
    if (t.sigma < sm) {
      if (!t.flagged)
        for (int i = 1; i <= count; ++i) make_urgent(e, w[i]);
    } else {
      for (int i = 1; i <= count; ++i)
        if (f.strength[w[i]] <= sm + 1) clear_flag(e, w[i]), make_urgent(e, w[i]);
    }
  }
}

// An unflagged own group against its weak neighbours.
void decide_unflagged_own(GoEngine& e, const UrgentFigures& f, int m, const int w[], int count, int level) {
  const double sm = f.strength[m];
  const float tm = f.delta[m];
  const MemberTotals t = member_totals(f, m, w, count);
  auto clear_targets = [&] {
    for (int i = 1; i <= count; ++i)
      if (f.flag[w[i]] == 2) clear_flag(e, w[i]);
  };
  if (level == 0 && count >= 2) {
    if (!(t.weaker && t.sigma >= sm)) return;
    clear_targets();
    for (int i = 1; i <= count; ++i)
      if (f.strength[w[i]] <= sm + 1) make_urgent(e, w[i]);
  } else if (level >= 1 && count >= 2) {
    if (t.weaker ? (t.sigma >= sm && tm < 0.04) : tm < 0.05) clear_targets();
  } else if (level >= 1 && count == 1) {
    const int x = w[1];
    const double sx = f.strength[x];
    const float tx = f.delta[x];
    const int fx = f.flag[x];
    if (sm <= sx) {
      make_urgent(e, m);
      const bool keep = tx <= 0.03 && tm <= 0.1 && 0.8 * sx < sm && (0.9 * sx < sm || fx != 2);
      if (!keep) clear_flag(e, x);
    } else if ((fx == 2 && tx > 0.1) || (fx == 1 && tx > 0.15)) {
      make_urgent(e, x), clear_flag(e, x);
    } else if (fx == 0 && tx <= 0.03) {
      if (sm < 1.2 * sx) make_urgent(e, m);
    } else if (fx == 0) {
      make_urgent(e, x), clear_flag(e, m);
    }
  }
}

// A flagged group whose safety would rise by its links: the fight goes to the
// side that the strengths and the backers favour.
void decide_flagged_rising(GoEngine& e, const UrgentFigures& f, int m, const int w[], int count, UrgentSupport sup) {
  const bool own = own_mal(e, m);
  const int k = f.flag[m] == 2 ? 1 : 0;
  const double sm = f.strength[m], s = sup.sum;
  bool matched = false;
  for (int i = 1; i <= count; ++i) {
    const int x = w[i];
    if (f.strength[x] > sm + k + (own ? 0 : 1)) continue;
    matched = true;
    if (f.delta[x] <= 0.03) {
      clear_flag(e, m);
      if (f.flag[x] == 0) make_urgent(e, m);
    } else {
      member_takes_fight(e, f, m, x);
    }
  }
  if (matched) return;
  bool below = false;
  for (int i = 1; i <= count; ++i) below = below || f.strength[w[i]] < s + k;
  if (!below) {
    for (int i = 1; i <= count; ++i) clear_flag(e, w[i]);
    if (sup.level == 0) return;
    if (!own) {
      if (sup.level == 1) {
        if (strong_attack_point(e, m)) make_urgent(e, m);
        else clear_flag(e, m);
      }
    } else {
      make_urgent(e, m);
      if (sup.level == 2) clear_flag(e, m);
    }
    return;
  }
  for (int i = 1; i <= count; ++i) {
    const int x = w[i];
    if (f.strength[x] > s - sm) continue;
    if (f.delta[x] <= 0.03) {
      if (f.flag[x] == 0) clear_flag(e, m), make_urgent(e, m);
      else if (own || f.flag[m] == 2) clear_flag(e, m);
      matched = true;
    } else if (!own) {
      if (e.mal_ptr(m)->attack_flag != 1 && e.mal_ptr(x)->attack_flag != 1)
        clear_flag(e, m), make_urgent(e, m), make_urgent(e, x);
      matched = true;
    } else if (f.flag[x] == 0) {
      clear_flag(e, m), make_urgent(e, x);
      matched = true;
    }
  }
  if (!matched) make_urgent(e, m);
}

// A flagged enemy group whose links would not raise it: weaker neighbours
// end its flag, or have their capturing race read.
void decide_flagged_enemy_steady(GoEngine& e, const UrgentFigures& f, int m, const int w[], int count) {
  const int k = f.flag[m] == 2 ? 1 : 0;
  const double sm = f.strength[m];
  for (int i = 1; i <= count; ++i) {
    const int x = w[i];
    const double sx = f.strength[x];
    if (sx > sm + k) continue;
    if (f.delta[x] <= 0.03) {
      if (f.flag[x] >= 1 || sx <= 0.7 * sm + k) {
        clear_flag(e, m);
      } else if (sx <= 0.85 * sm + k) {
        if (e.mal_ptr(m)->attack_flag != 1) clear_flag(e, m), mark_read(e, x);
      } else {
        mark_read(e, x);
      }
    } else {
      member_takes_fight(e, f, m, x);
    }
  }
}

// A flagged own group whose links would not raise it: weaker and less safe
// neighbours end its flag, or have their capturing race read.
void decide_flagged_own_steady(GoEngine& e, const UrgentFigures& f, int m, const int w[], int count) {
  const int k = f.flag[m] == 2 ? 1 : 0;
  const double sm = f.strength[m];
  const float saf_m = e.mal_ptr(m)->saf;
  for (int i = 1; i <= count; ++i) {
    const int x = w[i];
    const MalRecord* rx = e.mal_ptr(x);
    const double sx = f.strength[x];
    const float tx = f.delta[x];
    if (tx < 0.03 && rx->saf < 0.08 && f.flag[x] == 0 && rx->ext_value < 0.01) continue;
    if (!(sx <= 0.9 * sm + k && rx->saf < saf_m)) continue;
    if (tx <= 0.03) {
      if (f.flag[x] == 0) {
        if (sx > 0.7 * sm) mark_read(e, x);
      } else {
        clear_flag(e, m);
      }
    } else {
      member_takes_fight(e, f, m, x);
    }
  }
}

// Whether group m enters the marking at all: its vital moves do not already
// serve a chain fight, and it is weak and closed in or flagged.
bool urgent_candidate(const GoEngine& e, const UrgentFigures& f, int m) {
  const MalRecord* r = e.mal_ptr(m);
  if ((own_mal(e, m) ? r->husu_shared : r->sunsu_shared) != 0) return false;
  return (r->ext_value < 0.06 && r->saf < 0.5) || f.flag[m] >= 1;
}

}  // namespace

// Clears the attack flags of safe groups and takes every group's flag,
// strength and safety drop as the marking starts.
void start_urgent_figures(GoEngine& e, UrgentFigures& f) {
  for (int m = 0; m < kMalCap; ++m) f.flag[m] = 0, f.strength[m] = 0.0f, f.delta[m] = 0.0f;
  const int top = last_mal(e);
  for (int m = 1; m <= top; ++m) {
    MalRecord* r = e.mal_ptr(m);
    if ((r->saf > 0.53 && r->attack_flag == 1) || (r->saf > 0.5 && r->attack_flag == 2)) r->attack_flag = 0;
    f.flag[m] = r->attack_flag;
    f.delta[m] = r->trial_delta;
    if (e.mal_stones[m] <= 0) continue;
    float s = mal_strength(e, m);
    if (r->saf > 0.5) s += 6.0f;
    else if (r->saf > 0.38) s = static_cast<float>(s + (r->saf - 0.38) * 50.0);
    f.strength[m] = s;
  }
}

// The enemy groups around m that can take part in its fight, in found order.
int urgent_neighbours(GoEngine& e, int m, int out[]) {
  mal_side_enemy_mals_diag(e, m);
  const int close = e.found_count;
  mal_side_enemy_mals_jump2(e, m);
  const int found = std::min(e.found_count, kFoundCap - 1);
  int n = 0;
  for (int i = 1; i <= found; ++i) {
    const int g = e.found_list[i];
    if (!live_mal(e, g)) continue;
    if (i > close && e.mal_ptr(g)->saf >= 0.4) continue;
    out[++n] = g;
  }
  return n;
}

// Whether m's fight is worth marking.
bool urgent_fight_open(GoEngine& e, const UrgentFigures& f, int m, const int n[], int count) {
  const MalRecord* rm = e.mal_ptr(m);
  if (e.mal_dol_count[m] == 1) {
    const int d = single_dol(e, m);
    if (!held_dol(e, d) || capture_eye_gain(e, d) <= 1) return false;
    double room = 0;
    for (int i = 1; i <= count; ++i) room += e.mal_ptr(n[i])->eye_space + (f.flag[n[i]] >= 1 ? 100.0 : 0.0);
    if (room < 10) return false;
  }
  if (!own_mal(e, m) || !(rm->saf > 0.38 && f.flag[m] == 0)) return true;
  const double sm = f.strength[m];
  for (int i = 1; i <= count; ++i) {
    const int g = n[i];
    const MalRecord* rg = e.mal_ptr(g);
    if (!((e.mal_stones[g] > 3 || rg->p_size >= 15) && rg->saf < 0.07 && rg->ext_value < 0.01 &&
          f.delta[g] < 0.01))
      continue;
    const double sg = f.strength[g];
    if ((sg <= 5 && sm - 2.5 > sg) || (sg <= 7 && sm - 3.5 > sg) || (sg <= 9 && sm - 5 > sg)) return false;
  }
  return true;
}

// The weak neighbours among n that take part in m's fight, in n's order.
int weak_fight_members(GoEngine& e, const UrgentFigures& f, int m, const int n[], int count, int out[]) {
  const MalRecord* rm = e.mal_ptr(m);
  const bool own = own_mal(e, m);
  int w = 0;
  for (int i = 1; i <= count; ++i) {
    const int g = n[i];
    const MalRecord* rg = e.mal_ptr(g);
    if (!(rg->saf < 0.53 && f.strength[g] < 30)) continue;
    if (e.mal_dol_count[g] == 1) {
      const int d = single_dol(e, g);
      if (d == 0) continue;
      if (!own) {
        const int cache = e.dol_ptr(d)->status_cache;
        const bool pressed = rg->face_sum > rm->face_sum - 2 || f.delta[g] >= 0.01 || rg->saf >= 0.1 ||
                             rg->p_saf >= 0.02;
        const bool worth = e.dol_value[d] >= 10 || (cache >= 1 && f.flag[m] >= 1) || (cache >= 2 && rm->eye_space >= 5);
        if (!(held_dol(e, d) && pressed && worth)) continue;
      } else if (!(e.dol_value[d] >= 10)) {
        if (!held_dol(e, d)) continue;
        const int gain = capture_eye_gain(e, d);
        if (!((gain >= 1 && f.flag[m] >= 1) || (gain >= 2 && rm->eye_space >= 5))) continue;
      }
    }
    out[++w] = g;
  }
  return w;
}

// How well m's linked friends back it in the fight.
UrgentSupport urgent_support(GoEngine& e, const UrgentFigures& f, int m) {
  UrgentSupport sup{0, f.strength[m]};
  const MalRecord* rm = e.mal_ptr(m);
  const bool own = own_mal(e, m);
  const bool flagged = f.flag[m] >= 1;
  const bool levels = !flagged || f.delta[m] >= 0.05;
  const int top = last_mal(e);
  for (int j = 1; j <= top; ++j) {
    if (j == m || e.mal_stones[j] <= 0) continue;
    const MalRecord* rj = e.mal_ptr(j);
    const float link = rj->mal_link[m];
    if (!(link > 0.35 && f.strength[j] >= 4)) continue;
    sup.sum = static_cast<float>(sup.sum + (f.strength[j] - 2.0));
    if (!levels) continue;
    const bool solid = solid_mal(e, m) && solid_mal(e, j);
    const int codes = rm->life_code + rj->life_code;
    const bool weak_or_backed = rm->life_code < 3 || rj->p_saf > 0.15;
    if (!flagged && !own) {
      if (sup.level == 0) sup.level = 1;
      if (link > 0.45 && solid && codes > 3 && weak_or_backed) sup.level = 2;
    } else if (!flagged) {
      sup.level = link > 0.45 && solid && (codes > 3 || (codes == 3 && rj->face_sum > 4)) ? 2 : 1;
    } else if (!own) {
      if (solid && codes > 3 && weak_or_backed) sup.level = 1;
    } else if (link > 0.45 && solid && codes > 3) {
      const bool roomy = codes > 4 || (rj->stake_size > 15 && rj->eye_space > 5) || rj->eye_space > 9 ||
                         rj->ext_value > 0.04;
      sup.level = roomy ? 2 : 1;
    }
  }
  return sup;
}

// Settles m's fight with its weak neighbours w.
void decide_urgent_mal(GoEngine& e, const UrgentFigures& f, int m, const int w[], int count, UrgentSupport sup) {
  const bool own = own_mal(e, m);
  if (f.flag[m] == 0) {
    if (own) decide_unflagged_own(e, f, m, w, count, sup.level);
    else decide_unflagged_enemy(e, f, m, w, count, sup.level);
  } else if (f.delta[m] >= 0.05) {
    decide_flagged_rising(e, f, m, w, count, sup);
  } else if (own) {
    decide_flagged_own_steady(e, f, m, w, count);
  } else {
    decide_flagged_enemy_steady(e, f, m, w, count);
  }
}

// Marks the groups in an urgent fight between neighbouring weak groups and
// clears the attack flags the fights settle.
void mark_urgent_mals(GoEngine& e) {
  mark_mal_attack_moves(e);
  UrgentFigures f;
  start_urgent_figures(e, f);
  int near[kFoundCap];
  int weak[kFoundCap];
  const int top = last_mal(e);
  for (int m = 1; m <= top; ++m) {
    if (e.mal_stones[m] <= 0 || !urgent_candidate(e, f, m)) continue;
    const int n = urgent_neighbours(e, m, near);
    if (!urgent_fight_open(e, f, m, near, n)) continue;
    const int nw = weak_fight_members(e, f, m, near, n, weak);
    decide_urgent_mal(e, f, m, weak, nw, urgent_support(e, f, m));
  }
}

}  // namespace tavik
