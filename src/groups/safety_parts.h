// Group safety from the group's own parts (anti and ext figures, eye space,
// capture potential) and from its links to friendly groups.
#pragma once

#include <cstdint>
#include <cstring>

#include "board/engine.h"

namespace tavik {

// The safety that a group (or a linked pair) draws from its anti and ext
// figures, its eye space g and its capture potential p; the life code does
// not enter it.
double safety_from_parts(GoEngine& e, float anti, float ext, int life_code, float g, float p);

// Stores the group's safety from its own parts (p_saf), a small one-chain
// group scaled by the shape of its liberties and its chain's status.
void make_mal_p_saf(GoEngine& e, int mal);

// The safety that two linked groups would have as one group (0..1).
double mal_pair_link_gain(GoEngine& e, int m1, int m2);

// The pair link gains of one sweep of link safeties over the groups, while no
// group's parts, area, chain liberties or trial point change. The gain of two
// groups of one colour and of different gung is the same either way round (the
// group of smaller gung gives up the shared eye space, and every other term is
// symmetric), so a group's gain with a lower group is the one that group read.
struct PairGainCache {
  static constexpr int kPerGroup = 8;  // gains kept per group, with higher groups
  unsigned char count[kMalCap];
  std::int16_t other[kMalCap][kPerGroup];
  double gain[kMalCap][kPerGroup];

  // Forgets the gains of groups 1..groups.
  void clear(int groups) { std::memset(count, 0, sizeof(unsigned char) * (groups + 1)); }
};

// Lists in linked[], in id order, the live groups other than mal that mal's
// row links above 0.15, and returns how many.
int strongly_linked_groups(const GoEngine& e, int mal, int linked[]);

// mal_link_safety with linked[0..count-1], the groups strongly_linked_groups lists for mal.
double link_safety_over(GoEngine& e, int mal, int flag, float ps, const int linked[], int count,
                        PairGainCache* cache);

// The group's safety once its two best mutually independent links are
// counted, from the own-part safety ps; flag 1 also writes trial_delta. The
// cache, when given, shares pair gains across one sweep over the groups.
double mal_link_safety(GoEngine& e, int mal, int flag, float ps, PairGainCache* cache = nullptr);

// The link safeties (flag 0) of the groups kept through the pair values of one
// candidate: the trial board and every group's parts stand still between the
// calls and only group links change, so a group's value is kept while its link
// row and the links among the groups it links to hold their saved values (mal_link_prev).
struct KeptLinkSafety {
  static constexpr int kLinked = 8;  // a group linked to more groups keeps no value
  unsigned char known[kMalCap];
  float ps[kMalCap];
  double value[kMalCap];
  std::int16_t linked[kMalCap][kLinked + 1];  // count, then the groups its row links above 0.15
  signed char same[kMalCap];  // for the current call: -1 not compared yet, 0 changed, 1 as saved

  // Forgets every kept value.
  void clear() { std::memset(known, 0, sizeof known); }
  // Starts a call: every link row is compared with its saved copy again.
  void begin_call() { std::memset(same, -1, sizeof same); }
};
// mal_link_safety (flag 0) of the group, kept in kept while the links it reads
// hold their saved values.
double kept_mal_link_safety(GoEngine& e, int mal, float ps, KeptLinkSafety& kept, PairGainCache* cache = nullptr);
// Keeps the eye values that linked groups' areas share from one reading to
// the next while no area changes, unless already kept; true when this call
// started the keeping (and so ends it with close_link_safety_memo).
bool open_link_safety_memo(GoEngine& e);
// Ends the keeping: later readings sum every shared eye value again.
void close_link_safety_memo(GoEngine& e);

// How stable the group's surroundings are (0.2..1): 1 when no zone point is
// contested, lower as the chains around contested points run short of liberties.
double mal_stability(GoEngine& e, int mal);

// The worth-weighted mean safety of the group's chains.
double mal_mean_dol_safety(GoEngine& e, int mal);

}  // namespace tavik
