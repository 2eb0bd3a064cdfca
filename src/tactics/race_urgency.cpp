#include "tactics/race_urgency.h"

#include "board/core.h"
#include "tactics/eye_reads.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_shortcuts.h"
#include "tactics/search_targets.h"

namespace tavik {

namespace {

// One run of the race rules: the engine, the target and the gain tables.
struct Race {
  GoEngine& e;
  int t;
  const int* best_gain;
  const int* second_gain;
  // Whether the rules end by setting the target's own urgency and weight
  // factor afresh, so that what the earlier rules give it is never read.
  bool target_set_last;

  // Whether the rules may leave chain c as it stands: the target, when the
  // last rules set its urgency and weight factor afresh.
  bool moot(int c) const { return target_set_last && c == t; }
  int& U(int c) { return e.dol_urgency[c]; }
  float& W(int c) { return e.dol_target_weight[c]; }
  int lib(int c) const { return e.dol_face[c]; }
  int stones(int c) const { return e.dol_stones[c]; }
  bool lost(int c) const { return tx_class(e, c) == 0; }
  int best(int c) const { return best_gain[c]; }
  int second(int c) const { return second_gain[c]; }
  int atari_count(int c) const { return e.dol_dansu[c][0]; }
  int atari(int c, int i) const { return e.dol_dansu[c][i]; }

  // U(c) := U(c) x f, truncated toward zero.
  void mul(int c, double f) { U(c) = static_cast<int>(U(c) * f); }
  void cap(int c, int n) {
    if (U(c) > n) U(c) = n;
  }
  // F(e): the two-liberty chains of the target's colour touching e or one of its liberties.
  void two_liberty_friends(int en, FoundCopy& out) {
    dol_side_enemy_libs(e, en, 2);
    copy_found(e, out);
  }
  // How many chains of F(e) are lost at this node, counted up to limit: the
  // classes beyond it are left to be read when they are asked. F(e) is
  // listed even when limit is 0, so the found set stands as a full count leaves it.
  int lost_friends(int en, int limit) {
    FoundCopy f;
    two_liberty_friends(en, f);
    int n = 0;
    for (int i = 1; i <= f.n && n < limit; ++i) n += lost(f.id[i]) ? 1 : 0;
    return n;
  }
  // Raises each chain f of F(e): lost +a, weighty (weight 3+) +b, else +c
  // unless face2_hogu_safe holds (then zero_safe ? U(f) := 0 : unchanged).
  // Returns whether F(e) was not empty.
  bool raise_friends(int en, int a, int b, int c, bool zero_safe) {
    FoundCopy f;
    two_liberty_friends(en, f);
    for (int i = 1; i <= f.n; ++i) {
      const int g = f.id[i];
      // Of weight 3 or more, the target would only be raised: the mouth
      // test, whose found set and point list stand after it, is not asked.
      if (moot(g) && e.dol_weight[g] >= 3) continue;
      if (lost(g)) {
        U(g) += a;
      } else if (e.dol_weight[g] >= 3) {
        U(g) += b;
      } else if (face2_hogu_safe(e, g)) {
        if (zero_safe) U(g) = 0;
      } else {
        U(g) += c;
      }
    }
    return f.n > 0;
  }
};

// The entry of a 3+ / 2 / 1 column (or row) choice by stones.
int by_stones(int n, int three, int two, int one) { return n >= 3 ? three : n == 2 ? two : one; }
float by_stones_f(int n, float three, float two, float one) { return n >= 3 ? three : n == 2 ? two : one; }

// ---- phase 1, own target ----

// Per atari entry x of a three-liberty enemy e.
void own_three_entry(Race& r, int en, int x) {
  const int b = r.best(en);
  const bool multi = r.stones(x) >= 2;
  const bool list = r.atari_count(x) > 0;
  int inc;
  if (b <= 0) {
    r.mul(en, 0.4);
    inc = multi ? (list ? 20 : 10) : (list ? 13 : 5);
  } else if (b == 1) {
    r.mul(en, 0.5);
    inc = multi ? (list ? 13 : 7) : (list ? 8 : 3);
  } else {
    r.mul(en, 0.6);
    inc = multi ? (list ? 7 : 0) : (list ? 5 : 0);
  }
  // A raise of 0 leaves the urgency as it is whatever the class.
  if (inc != 0 && !r.lost(x)) r.U(x) += inc;
}

// Per atari entry x of a two-liberty enemy e with two or more entries.
void own_two_entry(Race& r, int en, int x) {
  const int b = r.best(en);
  if (r.stones(x) >= 2) {
    if (b <= 0) {
      r.mul(en, 0.25);
      if (!r.lost(x)) r.U(x) += 25;
    } else if (b == 1) {
      r.mul(en, 0.4);
      if (!r.lost(x)) r.U(x) += 18;
    } else {
      r.mul(en, 0.6);
      if (!r.lost(x)) r.U(x) += 10;
    }
    return;
  }
  if (b <= 0) {
    r.mul(en, 0.5);
  } else if (b == 1) {
    r.mul(en, 0.8);
  }
  r.U(x) += r.lost(x) ? 2 : b <= 0 ? 15 : b == 1 ? 11 : 6;
}

// A two-liberty enemy e with one atari entry x.
void own_two_single_entry(Race& r, int en, int x) {
  const int b = r.best(en);
  if (r.stones(x) >= 2) {
    if (b <= 0) {
      r.mul(en, 0.25);
      if (!r.lost(x)) r.U(x) += 40;
    } else if (b == 1) {
      r.mul(en, 0.4);
      if (!r.lost(x)) r.U(x) += 30;
    } else {
      r.mul(en, 0.6);
      if (!r.lost(x)) r.U(x) += 15;
    }
  } else {
    if (b <= 0) {
      r.mul(en, 0.5);
      if (!r.lost(x)) r.U(x) += 30;
    } else if (b == 1) {
      r.mul(en, 0.8);
      if (!r.lost(x)) r.U(x) += 22;
    } else if (!r.lost(x)) {
      r.U(x) += 10;
    }
    if (r.lost(x)) r.U(x) += 4;
    const int k = kill(r.e, x);
    if (k >= 4) {
      r.mul(en, 0.5);
      r.mul(x, 1.6);
    } else if (k == 3) {
      r.mul(en, 0.7);
      r.mul(x, 1.4);
    }
  }
  if (r.stones(en) == 2) {
    r.mul(x, 0.8);
  } else if (r.stones(en) == 1) {
    r.mul(x, 0.5);
  }
}

void phase1_own(Race& r, int en) {
  const int l = r.lib(en), n = r.atari_count(en), s2 = r.second(en);
  if (l >= 4) {
    if (n > 0) {
      r.U(en) = 0;
    } else {
      r.mul(en, s2 >= 3 ? 0.1 : s2 == 2 ? 0.2 : 0.3);
    }
  } else if (l == 3) {
    if (n >= 2) {
      r.W(en) = 0.3f;
      for (int i = 1; i <= n && i <= kDansuCap; ++i) own_three_entry(r, en, r.atari(en, i));
    } else if (n == 1) {
      const int x = r.atari(en, 1);
      if (r.best(en) >= 2) {
        r.mul(en, 0.2);
      } else {
        const int sx = r.stones(x);
        r.mul(en, sx >= 3 ? 0.2 : sx == 2 ? 0.4 : 0.6);
        if (!r.lost(x)) {
          r.U(x) += by_stones(sx, 5, 4, 3);
        } else if (sx == 1) {
          r.U(x) += 2;
        }
      }
    } else if (s2 >= 3) {
      r.mul(en, 0.25);
    } else if (s2 == 2) {
      r.mul(en, 0.5);
    } else {
      FoundCopy f;
      r.two_liberty_friends(en, f);
      for (int i = 1; i <= f.n; ++i)
        if (!r.moot(f.id[i]) && r.lost(f.id[i])) r.U(f.id[i]) += s2 == 1 ? 4 : 5;
      if (s2 == 1) {
        if (f.n > 0) {
          r.mul(en, 0.3);
        } else {
          r.W(en) = 0.4f;
        }
      } else if (f.n > 0) {
        r.W(en) = 0.5f;
      } else {
        r.U(en) = 50;
        r.W(en) = 0.4f;
      }
    }
  } else if (l == 2) {
    if (n >= 2) {
      r.W(en) = 0.5f;
      for (int i = 1; i <= n && i <= kDansuCap; ++i) own_two_entry(r, en, r.atari(en, i));
    } else if (n == 1) {
      own_two_single_entry(r, en, r.atari(en, 1));
    } else if (r.lost(en)) {
      r.U(en) = by_stones(r.stones(en), 100, 50, 30);
      r.W(en) = 0.25f;
    } else if (s2 >= 3) {
      r.mul(en, 0.4);
    } else if (s2 == 2) {
      if (r.raise_friends(en, 4, 2, 2, true)) {
        r.mul(en, 0.4);
      } else {
        r.W(en) = 0.5f;
      }
    } else if (s2 == 1) {
      if (r.raise_friends(en, 8, 3, 3, true)) {
        r.W(en) = 0.5f;
      } else {
        r.U(en) = 30;
        r.W(en) = 0.5f;
      }
    } else {
      if (r.raise_friends(en, 22, 8, 8, false)) {
        r.mul(en, 2.0);
        r.W(en) = 0.5f;
      } else {
        r.U(en) = 50;
        r.W(en) = 0.5f;
      }
    }
  } else {
    const int s = r.stones(en);
    r.U(en) = by_stones(s, 100, 60, 30);
    r.W(en) = by_stones_f(s, 0.1f, 0.15f, 0.2f);
  }
}

// ---- phase 1, enemy target ----

// Per atari entry x of a two-liberty enemy e with two or more entries.
void enemy_two_entry(Race& r, int en, int x) {
  const int s2 = r.second(en);
  int inc;
  if (r.stones(x) >= 2) {
    r.mul(en, s2 <= 0 ? 0.25 : s2 == 1 ? 0.4 : 0.6);
    inc = r.lost(x) ? 5 : s2 <= 0 ? 40 : s2 == 1 ? 25 : 15;
  } else {
    if (s2 <= 0) {
      r.mul(en, 0.5);
    } else if (s2 == 1) {
      r.mul(en, 0.8);
    }
    inc = r.lost(x) ? 3 : s2 <= 0 ? 22 : s2 == 1 ? 16 : 9;
  }
  r.U(x) += inc;
}

// The raise of U(x) by stones(e) (row) and stones(x) (column) in one of the
// three matrices of a two-liberty enemy with one atari entry.
int single_entry_raise(int best, int se, int sx) {
  static constexpr int kRaise[3][3][3] = {
      {{60, 45, 30}, {30, 25, 20}, {20, 14, 8}},
      {{40, 26, 14}, {20, 14, 10}, {14, 10, 6}},
      {{20, 14, 8}, {10, 8, 6}, {8, 7, 5}},
  };
  const int m = best <= 0 ? 0 : best == 1 ? 1 : 2;
  const int row = se >= 3 ? 0 : se == 2 ? 1 : 2;
  const int col = sx >= 3 ? 0 : sx == 2 ? 1 : 2;
  return kRaise[m][row][col];
}

// A two-liberty enemy e with one atari entry x.
void enemy_two_single_entry(Race& r, int en, int x) {
  const int sx = r.stones(x);
  if (sx >= 3) {
    r.mul(en, 0.3);
  } else if (sx == 2) {
    r.mul(en, 0.5);
  } else {
    const int k = kill(r.e, x);
    r.mul(en, k >= 4 ? 0.3 : k == 3 ? 0.5 : 0.8);
  }
  const int b = r.best(en);
  if (r.lost(en)) {
    if (b <= 0) {
      r.mul(en, 0.8);
      if (!r.lost(x)) {
        r.U(x) += by_stones(sx, 60, 45, 30);
      } else if (sx >= 2) {
        debug_trace("error in matching life, Enemy dead? ");
      }
    } else if (b == 1) {
      r.mul(en, 1.2);
      r.U(x) += r.lost(x) ? 30 : by_stones(sx, 40, 30, 20);
    } else {
      if (!r.lost(x)) r.U(x) += by_stones(sx, 20, 16, 12);
      r.mul(en, 1.5);
    }
    return;
  }
  const int s2 = r.second(en);
  if (s2 == 1) {
    if (!r.lost(x)) r.U(x) += by_stones(sx, 20, 15, 10);
  } else if (s2 <= 0) {
    if (b >= 2) r.mul(en, 1.3);
    if (!r.lost(x)) r.U(x) += single_entry_raise(b, r.stones(en), sx);
    if (b <= 0) r.mul(en, 0.8);
  }
}

// A lost two-liberty enemy e with an empty atari list.
void enemy_two_lost(Race& r, int en) {
  static constexpr int kRaise[2][3][3] = {
      {{60, 45, 20}, {50, 32, 15}, {30, 16, 7}},
      {{40, 25, 10}, {30, 18, 7}, {20, 12, 6}},
  };
  FoundCopy f;
  r.two_liberty_friends(en, f);
  if (f.n == 0) {
    const int b = r.best(en);
    r.mul(en, b >= 2 ? 2.0 : b == 1 ? 1.7 : 1.4);
    return;
  }
  const int se = r.stones(en);
  const int row = se >= 3 ? 0 : se == 2 ? 1 : 2;
  for (int i = 1; i <= f.n; ++i) {
    const int g = f.id[i];
    if (r.moot(g)) continue;
    const int m = r.lost(g) ? 0 : 1;
    r.W(g) = m == 0 ? 0.6f : 0.7f;
    const int sg = r.stones(g);
    r.U(g) += kRaise[m][row][sg >= 3 ? 0 : sg == 2 ? 1 : 2];
  }
  r.mul(en, 1.2);
}

void phase1_enemy(Race& r, int en) {
  const int l = r.lib(en), n = r.atari_count(en), s2 = r.second(en);
  if (l >= 4) {
    if (n > 0 || s2 >= 2) {
      r.U(en) = 0;
    } else {
      r.mul(en, s2 == 1 ? 0.2 : 0.3);
    }
  } else if (l == 3) {
    if (n >= 2) {
      const int a = r.atari(en, 1), b = r.atari(en, 2);
      if (r.atari_count(a) > 0 && r.atari_count(b) > 0 && r.atari(a, 1) == r.atari(b, 1)) {
        if (s2 <= 0) {
          r.U(a) += r.stones(a) >= 2 ? 15 : 8;
          r.U(b) += r.stones(b) >= 2 ? 15 : 8;
        } else if (s2 == 1) {
          r.U(a) += r.stones(a) >= 2 ? 9 : 5;
          r.U(b) += r.stones(b) >= 2 ? 9 : 5;
        }
        r.mul(en, 0.3);
        r.W(en) = 0.0f;
      } else {
        // With a second gain of 2 or more no entry is raised, whatever its class.
        for (int i = 1; i <= n && i <= kDansuCap && s2 <= 1; ++i) {
          const int x = r.atari(en, i);
          if (r.lost(x)) continue;
          if (s2 <= 0) {
            r.U(x) += r.stones(x) >= 2 ? 8 : 5;
          } else if (s2 == 1) {
            r.U(x) += r.stones(x) >= 2 ? 6 : 3;
          }
        }
        if (s2 >= 2) {
          r.U(en) = 0;
          r.W(en) = 0.0f;
        } else if (s2 == 1) {
          r.mul(en, 0.5);
          r.W(en) = 0.5f;
        }
      }
    } else if (n == 1) {
      const int x = r.atari(en, 1);
      if (s2 >= 2 || r.stones(x) >= 3) {
        r.mul(en, 0.1);
      } else {
        r.mul(en, r.stones(x) == 2 ? 0.2 : 0.3);
      }
    } else if (s2 >= 3) {
      r.mul(en, 0.15);
    } else if (s2 == 2) {
      r.mul(en, 0.25);
    } else if (s2 == 1) {
      r.mul(en, r.best(en) >= 2 ? 0.8 : 0.6);
    } else if (r.best(en) == 1) {
      r.mul(en, 0.8);
    } else if (r.best(en) <= 0) {
      r.mul(en, 0.3);
      r.W(en) = 1.5f;
      FoundCopy f;
      r.two_liberty_friends(en, f);
      for (int i = 1; i <= f.n; ++i)
        if (!r.moot(f.id[i]) && r.lost(f.id[i])) r.U(f.id[i]) += 13;
    }
  } else if (l == 2) {
    const int lt = r.lib(r.t), st = r.second(r.t);
    if (n >= 2) {
      if (lt <= 2 && st == 0) {
        r.mul(en, 0.2);
        r.W(en) = 0.2f;
      } else if (lt <= 2 && st == 1) {
        r.mul(en, 0.35);
        r.W(en) = 0.35f;
      } else {
        r.W(en) = 0.3f;
        for (int i = 1; i <= n && i <= kDansuCap; ++i) enemy_two_entry(r, en, r.atari(en, i));
      }
    } else if (n == 1) {
      enemy_two_single_entry(r, en, r.atari(en, 1));
    } else if (r.lost(en)) {
      enemy_two_lost(r, en);
    } else if (s2 >= 3) {
      r.mul(en, 0.4);
    } else if (s2 == 2) {
      if (r.raise_friends(en, 7, 5, 5, false)) r.mul(en, 0.6);
    } else if (s2 == 1) {
      if (!r.raise_friends(en, 11, 6, 6, false)) r.mul(en, 1.5);
    } else {
      r.mul(en, r.raise_friends(en, 20, 7, 7, false) ? 1.5 : 2.0);
    }
  } else {
    const int se = r.stones(en);
    if (n > 0) {
      r.U(en) = by_stones(se, 50, 40, 30);
      r.W(en) = 0.1f;
      static constexpr int kRaise[3][3] = {{90, 70, 40}, {70, 50, 30}, {50, 40, 30}};
      const int row = se >= 3 ? 0 : se == 2 ? 1 : 2;
      for (int i = 1; i <= n && i <= kDansuCap; ++i) {
        const int x = r.atari(en, i);
        const int sx = r.stones(x);
        r.U(x) += kRaise[row][sx >= 3 ? 0 : sx == 2 ? 1 : 2];
        r.W(x) = 0.1f;
      }
    } else {
      r.U(en) = by_stones(se, 80, 60, 40);
      r.W(en) = 0.1f;
    }
  }
}

// ---- phase 2 ----
void phase2(Race& r, bool own, int en) {
  const int lt = r.lib(r.t), l = r.lib(en), s2 = r.second(en);
  if (own && lt == 3) {
    if (l == 3 && s2 == 1) {
      r.mul(en, 1.2);
      r.W(en) *= 0.8f;
    } else if (l == 3 && s2 <= 0) {
      r.mul(en, 1.5);
      r.W(en) *= 0.7f;
    } else if (l <= 2) {
      r.mul(en, 1.5);
    }
  } else if (own && lt == 2) {
    if (l == 3 && r.lost(r.t)) {
      r.mul(en, 0.7);
      r.W(en) *= 0.4f;
    } else if (l == 2 && r.lost(en)) {
      r.mul(en, 1.7);
      r.W(en) *= 0.2f;
    } else if (l == 2 && s2 < 2) {
      r.mul(en, 1.3);
      r.W(en) *= 0.4f;
    } else if (l == 1) {
      r.mul(en, 1.5);
      r.W(en) *= 0.5f;
    }
  } else if (!own && lt == 3) {
    if (l == 3 && s2 == 1) {
      r.mul(en, 1.2);
    } else if (l == 3 && s2 <= 0) {
      r.mul(en, 1.5);
    } else if (l <= 2) {
      r.mul(en, 1.7);
      if (r.best(en) >= 2) r.W(en) *= 0.4f;
    }
  } else if (!own && lt == 2 && r.lost(r.t)) {
    if (l == 2) {
      r.mul(en, 0.7);
    } else if (l == 1) {
      r.mul(en, 1.5);
    }
  } else if (!own && lt == 2 && r.second(r.t) >= 2) {
    const bool big = r.best(en) >= 2;
    if (l == 2 && s2 == 1) {
      r.mul(en, 1.2);
      r.W(en) *= big ? 0.4f : 0.7f;
    } else if (l == 2 && s2 <= 0) {
      r.mul(en, 1.5);
      r.W(en) *= big ? 0.3f : 0.5f;
    } else if (l == 1) {
      r.mul(en, 1.5);
      r.W(en) *= 0.3f;
    }
  } else if (!own && lt == 2) {
    if (l == 1) r.mul(en, 1.5);
  }
}

// ---- phase 3 ----
void phase3(Race& r, bool own, int enemy_count, const int enemies[]) {
  const int t = r.t, lt = r.lib(t);
  r.U(t) = 30;
  r.W(t) = 1.0f;
  if (own && lt == 3) {
    if (r.best(t) >= 2) {
      r.U(t) = 50;
    } else if (r.best(t) == 1) {
      r.U(t) = 40;
    }
    for (int i = 1; i <= enemy_count; ++i) {
      const int en = enemies[i], se = r.stones(en);
      if (se < 2) continue;
      if (r.lib(en) == 2 && r.lost(en)) {
        r.cap(t, se >= 3 ? 15 : 22);
      } else if (r.lib(en) == 2 && r.second(en) <= 1 && r.atari_count(en) == 0) {
        r.cap(t, se >= 3 ? 18 : 24);
      } else if (r.lib(en) == 1) {
        r.cap(t, se >= 3 ? 10 : 18);
      }
    }
  } else if (own && lt == 2) {
    for (int i = 1; i <= enemy_count; ++i) {
      const int en = enemies[i], se = r.stones(en);
      if (se < 2) continue;
      if (r.lib(en) == 2 && r.lost(en)) {
        r.cap(t, se >= 3 ? 20 : 25);
      } else if (r.lib(en) == 1) {
        r.cap(t, se >= 3 ? 12 : 22);
      }
    }
  } else if (!own && lt == 3) {
    if (r.atari_count(t) > 0) {
      const int a = r.atari(t, 1);
      if (r.lib(a) == 1 && r.stones(a) >= 2) r.cap(t, r.stones(a) >= 3 ? 12 : 20);
    } else {
      for (int i = 1; i <= enemy_count; ++i) {
        const int en = enemies[i];
        if (r.lib(en) != 3 || r.atari_count(en) != 0) continue;
        // The friends' classes count only where the second gain is 0 or less.
        if (r.lost_friends(en, r.second(en) <= 0 ? 1 : 0) == 0 && r.second(en) <= 0) r.U(t) = 60;
      }
    }
  } else if (!own && lt == 2) {
    if (r.atari_count(t) > 0) {
      const int a = r.atari(t, 1);
      if (r.stones(a) >= 2) {
        r.W(t) = 0.5f;
        r.cap(t, r.stones(a) >= 3 ? 16 : 24);
      }
    } else {
      for (int i = 1; i <= enemy_count; ++i) {
        const int en = enemies[i];
        if (r.lib(en) != 2 || r.atari_count(en) != 0 || !r.lost(en)) continue;
        // Two lost friends or more change nothing: the count stops at 2.
        const int k = r.lost_friends(en, 2);
        if (k == 0) {
          r.U(t) = 80;
        } else if (k == 1) {
          r.U(t) = 60;
        }
      }
    }
    if (r.lost(t)) r.U(t) = 100;
  } else if (!own && lt <= 1) {
    r.U(t) = 100;
  }
}

}  // namespace

void matching_life(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                   int enemy_count, const int enemies[], bool every_rule) {
  Race r{e, dol, best_gain, second_gain, !every_rule};
  const bool own = e.color_of_dol[dol] == e.cur_side;
  if (!own && e.color_of_dol[dol] != -e.cur_side) return;
  if (enemy_count > kRaceEnemies) enemy_count = kRaceEnemies;
  for (int i = 1; i <= enemy_count; ++i) {
    if (own) {
      phase1_own(r, enemies[i]);
    } else {
      phase1_enemy(r, enemies[i]);
    }
  }
  for (int i = 1; i <= enemy_count; ++i) phase2(r, own, enemies[i]);
  phase3(r, own, enemy_count, enemies);
}

namespace {

// Whether one of the listed enemy chains has one liberty and two or more stones.
bool has_lost_enemy_block(const GoEngine& e, int enemy_count, const int enemies[]) {
  for (int i = 1; i <= enemy_count; ++i) {
    const int en = enemies[i];
    if (e.dol_face[en] <= 1 && e.dol_stones[en] >= 2) return true;
  }
  return false;
}

// The target's side for the older race rules: 1 own, -1 enemy, 0 neither.
int race_side(const GoEngine& e, int dol) {
  if (e.color_of_dol[dol] == e.cur_side) return 1;
  if (e.color_of_dol[dol] == -e.cur_side) return -1;
  return 0;
}

}  // namespace

// The older race rules that take the target down to 10 when it defends
// without a second gain against a one-liberty enemy block; the enemy
// chains and the weights are left as they are.
void matching_life_table1(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                          int enemy_count, const int enemies[]) {
  (void)best_gain;
  if (enemy_count > kRaceEnemies) enemy_count = kRaceEnemies;
  if (race_side(e, dol) != 1 || second_gain[dol] > 0) return;
  if (has_lost_enemy_block(e, enemy_count, enemies)) e.dol_urgency[dol] = 10;
}

// The second older form: the target goes down to 10 on either side when its
// second gain is 1 or less and an enemy block of one liberty stands beside it.
void matching_life_table2(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                          int enemy_count, const int enemies[]) {
  (void)best_gain;
  if (enemy_count > kRaceEnemies) enemy_count = kRaceEnemies;
  if (race_side(e, dol) == 0 || second_gain[dol] > 1) return;
  if (has_lost_enemy_block(e, enemy_count, enemies)) e.dol_urgency[dol] = 10;
}

// The extended older form: one pass of the per-enemy rules for the side to
// move, then, for a target the mover defends, its own urgency from its best
// gain (100 from 3, 50 or 40 from 2); no second pass and no target reset.
void matching_life_ext(GoEngine& e, int dol, const int best_gain[], const int second_gain[],
                       int enemy_count, const int enemies[]) {
  Race r{e, dol, best_gain, second_gain, false};
  const int side = race_side(e, dol);
  if (side == 0) return;
  if (enemy_count > kRaceEnemies) enemy_count = kRaceEnemies;
  for (int i = 1; i <= enemy_count; ++i) {
    if (side == 1) {
      phase1_own(r, enemies[i]);
    } else {
      phase1_enemy(r, enemies[i]);
    }
  }
  if (side != 1) return;
  if (best_gain[dol] >= 3) {
    r.U(dol) = 100;
  } else if (best_gain[dol] == 2) {
    r.U(dol) = second_gain[dol] == 2 ? 50 : 40;
  }
}

}  // namespace tavik
