// A hostile host: makes random calls of the eleven functions with good and
// bad arguments and checks every answer, every status text and the board
// against its own model of the game (the rules, the move record, undo).
//
//   HostDriver d(functions, [&](int n) { return pick(n); });
//   for (int i = 0; i < 5000; ++i)
//     if (std::string why = d.step(); !why.empty()) FAIL() << why;
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../../examples/host/tavik_loader.h"
#include "support/reference_go.h"

namespace tavik::test {

// How often each kind of call was made and what it met, for a test to show
// that a run reached what it should.
struct HostCounts {
  int calls = 0;
  int stones = 0;
  int captures = 0;
  int refusals = 0;      // calls answered 0 with a refusal text
  int ko_refusals = 0;   // a ko retaken at once
  int undos = 0;
  int passes = 0;
  int engine_moves = 0;  // the engine's stones and passes
  int games = 0;         // successful starts
  int releases = 0;
  int stones_full = 0;   // stones refused past the stone limit
  int record_full = 0;   // calls refused past the record limit
  int most_stones = 0;
};

// What a host can know of the library's one game.
struct HostModel {
  // One position of the game with the record entry that led to it.
  struct Step {
    RefGo ref;
    bool pass_entry;  // the entry is a pass with x and y 0
  };

  bool object = false;   // the library holds a game object
  bool started = false;  // a game was started on it
  bool undo_pair = false;
  std::vector<Step> steps;  // one per record entry, the start entry first
  std::string text = "TavikInitGame Not Called";

  const RefGo& ref() const { return steps.back().ref; }
};

// The source of choices: pick(n) is a number 0..n-1.
using Picker = std::function<int(int)>;

class HostDriver {
 public:
  HostDriver(const TavikFunctions& f, Picker pick) : f_(f), pick_(std::move(pick)) {}

  // Makes one random call and checks it; empty when everything agreed, else
  // what differed.
  std::string step();
  // Makes the calls of a whole game from a new start: stones, passes, the
  // engine's moves and undos, with hostile calls between them.
  std::string game(int level, int requests);
  // Fills the record: stones up to the stone limit, then passes up to the
  // record limit, and checks the refusals past them; ends with an undo storm.
  std::string fill_record();
  // The engine plays itself from a new start until two passes in a row or
  // the move limit, with an undo now and then.
  std::string engine_game(int level, int max_moves);
  // Releases the game, so that a run leaves the library as it found it.
  void finish();

  const HostCounts& counts() const { return counts_; }
  const HostModel& model() const { return m_; }

 private:
  std::string call_init(int handicap, int komi, int level, int undo_pair);
  std::string call_put(int x, int y);
  std::string call_pass();
  std::string call_undo();
  std::string call_computer(bool null_x, bool null_y);
  std::string call_release();
  std::string call_total();
  std::string call_get(bool owner, int x, int y);
  std::string call_thinking();
  // The status text must be terminated, short enough and the model's own.
  std::string check_text(const char* after);
  // The host's board and record count must be the model's.
  std::string check_board(const char* after);
  // A coordinate: mostly on the board, sometimes 0, negative, 20, or far out.
  int coordinate();
  // A legal point for the side to move, or (0,0) when it took too long to find one.
  std::pair<int, int> legal_point();
  // A point the rules refuse (taken, suicide or the ko), or (0,0).
  std::pair<int, int> refused_point();
  // A setting: mostly in range, sometimes just outside or far out.
  int setting(int lo, int hi);

  const TavikFunctions& f_;
  Picker pick_;
  HostModel m_;
  HostCounts counts_;
  bool engine_passed_ = false;  // the engine's last move was a pass
};

}  // namespace tavik::test
