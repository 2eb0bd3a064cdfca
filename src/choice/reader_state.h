// The working state that the candidate reader shares with its two branches.
#pragma once

#include "board/engine.h"
#include "choice/lookahead.h"

namespace tavik {

// A point list with a value, a mark and an owner chain per point: count in
// x[0], points from entry 1, each point at most once; a full list takes no more.
struct ReadPoints {
  int x[kPointListCap];
  int y[kPointListCap];
  float v[kPointListCap];
  int mark[kPointListCap];
  int owner[kPointListCap];

  int count() const { return x[0]; }
  void clear() { x[0] = 0; }
  // The index of (px,py) in the list, 0 when it is not listed.
  int find(int px, int py) const {
    for (int i = 1; i <= x[0]; ++i)
      if (x[i] == px && y[i] == py) return i;
    return 0;
  }
  // Appends (px,py) unless it is listed or the list is full; its index, 0 when full.
  int add(int px, int py, float value, int m = 0, int o = 0) {
    const int i = find(px, py);
    if (i != 0) return i;
    if (x[0] >= kPointListCap - 1) return 0;
    const int n = ++x[0];
    x[n] = px;
    y[n] = py;
    v[n] = value;
    mark[n] = m;
    owner[n] = o;
    return n;
  }
};

// A shape-move list of the shape services: count in x[0], the best value in v[0].
struct ShapeList {
  int x[kPointListCap];
  int y[kPointListCap];
  float v[kPointListCap];
};

// The figures and lists of one candidate read.
struct CandidateRead {
  // The arguments.
  int x, y, colour;
  float rec, extra, balance, zone;
  int (*pierce)[20];
  int (*kill)[20];
  int (*opp_shape)[20];
  // The figures of the set-up.
  float ref, r1, p, pmax, p9, base;
  float tmv;  // the trial move value of the candidate point
  int n0;     // dolnumber before the candidate stone
  int d;      // the candidate chain
  float d_value;  // its worth before the read raised it
  int s0[kDolCap];
  int s1[kDolCap];
  IdList R, F, K, W, W2, C;
  int q;
  int best;
  float best_cap, sum_all, sum_np, capval;
  bool ko;
  int ka, kb;
};

// The liberty safeties of the chains with the capture chances of their enemy
// neighbours added, worked out only for the chains a balance reading asks
// for: each figure equals what the whole-board capture-chance pass gives it.
struct ChanceValues {
  float v[kDolCap];              // the finished figures, 0 where not asked for
  float base[kDolCap];           // the liberty safety before the chances
  float chance[kDolCap];         // the chain's own capture chance
  float spread[kDolCap];         // the chance the chain spreads to its enemy neighbours
  unsigned char known[kDolCap];  // 1 base, 2 chance and spread, 4 finished
  int last;
  // The liberty safeties are read as one run on the board of the reading:
  // whatever runs between two of them takes back the stones it plays and
  // reads no liberty safety.
  bool synced;

  // Forgets every figure of the board before.
  void reset(const GoEngine& e);
  // The liberty safety of chain d.
  float base_of(GoEngine& e, int d);
  // The capture chance chain d spreads to its enemy neighbours.
  float spread_of(GoEngine& e, int d);
  // Works out the figure of chain x: its enemy neighbours (next to it or one
  // empty point away) spread their chances in id order, then its own chance divides.
  void ask(GoEngine& e, int x);
};

// Whether (px,py) is in the chain's killing list.
bool in_kill_list(const GoEngine& e, int dol, int px, int py);
// Whether (px,py) is in the chain's saving list.
bool in_save_list(const GoEngine& e, int dol, int px, int py);
// Whether a reply of the opponent at (rx,ry) is playable against the candidate.
bool reply_legal(GoEngine& e, const CandidateRead& r, int rx, int ry);
// Whether an answer of colour at (ux,uy) to the reply (rx,ry) is playable.
bool answer_legal(GoEngine& e, int colour, int rx, int ry, int ux, int uy);
// Reads the chain with mover first and returns the result; a chain without stones counts as captured.
int read_chain(GoEngine& e, int dol, int mover, int mode, int flag, bool mark);
// Puts back every status of the read from the list (chains of the set-up and the two new ids).
void restore_statuses(GoEngine& e, const CandidateRead& r, const int statuses[]);
// Puts back the killing and saving lists of every chain of the set-up with stones.
void restore_move_lists(GoEngine& e, const CandidateRead& r, int except = 0);
// T := the candidate chain, then the engine's short chains of status above 2
// next to the reply standing on (rx,ry) or to its chain.
void threatened_chains(GoEngine& e, const CandidateRead& r, int rx, int ry, IdList T);
// The best shape gain of the engine's own shape moves around the candidate
// chain, read with the shape rules raised for the own side.
float candidate_shape_gain(GoEngine& e, const CandidateRead& r);
// The cut penalty of an answer value by the cut code c.
double cut_penalty(double val, int c);
// Lowers the candidate's look-ahead factor to v when v is smaller.
void lower_lookahead_factor(GoEngine& e, double v);

// Whether a reply worth pr is read for its value alone: near the best value,
// clearly above the worst (by margin), or marked.
bool reply_read_gate(float pr, float best, float worst, float margin, bool marked);
// The engine's own follow-up next to the safe enemy chains after the quiet
// replies: the bound res2 of the quiet branch's result.
float read_engine_followup(GoEngine& e, CandidateRead& r);
// The capture branch's result after its replies: the outcome minres compared
// with what the double or the single threat is worth.
float compare_with_threat(GoEngine& e, CandidateRead& r, float minres);
// The quiet branch: the candidate threatens no capture; *result := the worst outcome.
void read_quiet_branch(GoEngine& e, CandidateRead& r, float* result);
// The capture branch: the opponent can save the best threatened chain; *result := the worst outcome.
void read_capture_branch(GoEngine& e, CandidateRead& r, float* result);

}  // namespace tavik
