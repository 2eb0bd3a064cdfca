// The think: the move choice of one engine move, and the working maps it fills.
#pragma once

#include "board/engine.h"

namespace tavik {

// The working set of one think: the component maps the producers fill, the
// combined and choice maps, the connection factors and the candidate lists.
// Lists are 1-based; slot 0 holds the sentinel and one slot behind the last
// entry is scratch, so 18 candidates fit in 20 slots.
struct CandidateMaps {
  MoveMap jung;        // joseki, fuseki and opening-book values
  MoveMap se;          // influence and framework value
  MoveMap sunsu_make;  // sente-making value
  MoveMap mal_life;    // life and death of groups
  MoveMap jip;         // territory value
  MoveMap esc;         // escape value of groups
  MoveMap esc2;        // second escape value
  MoveMap esc3;        // third escape value
  MoveMap end;         // endgame and side moves
  MoveMap rec;         // territory-gain value
  MoveMap pierce;      // cut and push-through shape value
  MoveMap kill;        // capture and rescue of chains
  MoveMap conn;        // connection value
  MoveMap anti_conn;   // cutting value
  MoveMap type;        // local shape-type value
  MoveMap combined;    // one value per empty legal point
  MoveMap choice;      // the map the candidates are taken from
  float connf[20][20];  // connection factor per point
  int val[20];          // candidate values
  int cand_x[20];
  int cand_y[20];
  int urgent_val[20];  // values of the rescue path
};

// The passes of the think that run only from a playing level on.
enum class LevelGate { kSavingMoves, kRecRefill, kConnMap, kWeakPairs };

// Whether the gated pass runs at the engine's level.
bool gate_open(const GoEngine& e, LevelGate g);

// Whether the answer next to the opponent's last stone with best value `best` stands.
bool defence8_answer_stands(const GoEngine& e, int best);

// Chooses the engine's move for cur_side: leaves it in chosen_x, chosen_y,
// or sets pass_flag.
void think(GoEngine& e);

// Runs the think on a working set the caller provides; every map starts at 0.
void think_with(GoEngine& e, CandidateMaps& c);

}  // namespace tavik
