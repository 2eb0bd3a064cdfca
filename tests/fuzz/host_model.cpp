/*
 * Plays random or scripted calls against the library and compares what comes back with a model of
 * the game held in m_. The call_ methods make a library call, work out from m_ the answer and
 * status text it should give, move m_ on, and return the first difference as text, or an empty
 * string. The step, game, fill_record and engine_game methods choose the calls and stop at the
 * first difference, because later predictions build on a model that agrees with the library. The
 * model's text carries over from call to call, so a call that leaves m_.text alone is expected to
 * leave the library's text alone too. Random choices come from pick_, so a seeded picker repeats a
 * run as long as the library answers the same.
 */
#include "fuzz/host_model.h"

#include <climits>
#include <cstring>

#include "support/handicap.h"

namespace tavik::test {
namespace {

// Stones a game holds, handicap stones included, and record entries, the start entry included.
constexpr int kStoneLimit = 1000;
// With the start entry taken off, 2001 entries leave room for 2000 moves, so a game at the stone
// limit can still record passes.
constexpr int kRecordLimit = 2 * kStoneLimit + 1;
// The terminator must lie within this many bytes, so a text has at most 1023 characters.
constexpr int kTextCap = 1024;

const char kThinking[] = "Computer \xbb\xfd\xb0\xa2\xc1\xdf";
// Held as raw bytes because texts are compared byte for byte. call_undo appends the number of
// record entries and the closing parenthesis.
const char kUndoShort[] = "\xc2\xf8\xc1\xa1\xbc\xf6\xb0\xa1 \xc3\xe6\xba\xd0\xc4\xa1 \xb8\xf8\xc7\xd5\xb4\xcf\xb4\xd9 (";

// "(x=1, y=2)" as the status texts write a point.
std::string point_text(int x, int y) { return "(x=" + std::to_string(x) + ", y=" + std::to_string(y) + ")"; }

// What went wrong in a call, with its arguments.
std::string differ(const std::string& call, const std::string& what) { return call + ": " + what; }

// "got a, want b" for two answers.
std::string got_want(long long got, long long want) {
  return "answered " + std::to_string(got) + ", want " + std::to_string(want);
}

}  // namespace

// Seven draws in eight lie on the board. The rest come from the table, whose values at the ends of
// int would overflow in arithmetic done ahead of a range check.
int HostDriver::coordinate() {
  static const int kHostile[] = {0, -1, -19, 20, 21, 400, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1};
  if (pick_(8) != 0) return 1 + pick_(19);
  return kHostile[pick_(static_cast<int>(sizeof kHostile / sizeof kHostile[0]))];
}

// Five draws in six lie in lo..hi, both ends included.
int HostDriver::setting(int lo, int hi) {
  static const int kHostile[] = {-1, 10, 11, 100, INT_MIN, INT_MAX};
  if (pick_(6) != 0) return lo + pick_(hi - lo + 1);
  const int v = kHostile[pick_(static_cast<int>(sizeof kHostile / sizeof kHostile[0]))];
  // The entries 10 and 11 stand for the values just outside the range: setting(1, 5) turns them
  // into 6 and 0, setting(0, 9) into 10 and -1. The other entries are used as they are.
  return v == 10 ? hi + 1 : v == 11 ? lo - 1 : v;
}

// Before a start there is no position to ask, so any board point will do, and call_put then
// expects a refusal.
std::pair<int, int> HostDriver::legal_point() {
  if (!m_.started) return {1 + pick_(19), 1 + pick_(19)};
  for (int tries = 0; tries < 80; ++tries) {
    const int x = 1 + pick_(19);
    const int y = 1 + pick_(19);
    if (m_.ref().check(x, y) == 0) return {x, y};
  }
  // On a crowded board 80 random draws can miss the few legal points left. The full scan settles
  // it, so (0,0) means that the side to move has no legal point at all.
  std::vector<std::pair<int, int>> all;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (m_.ref().check(x, y) == 0) all.push_back({x, y});
  if (all.empty()) return {0, 0};
  return all[static_cast<std::size_t>(pick_(static_cast<int>(all.size())))];
}

// Callers must test x for 0, which means nothing suitable turned up, or no game is running; (0,0)
// passed on to call_put would be a pass.
std::pair<int, int> HostDriver::refused_point() {
  if (!m_.started) return {0, 0};
  const RefGo& r = m_.ref();
  // A ko that bars the side to move is a single point which random draws would seldom hit, so it
  // is returned directly half the time.
  if (r.ko_colour == r.to_move && pick_(2) == 0) return {r.ko_x, r.ko_y};
  for (int tries = 0; tries < 100; ++tries) {
    const int x = 1 + pick_(19);
    const int y = 1 + pick_(19);
    const int c = r.check(x, y);
    // The first 41 draws accept only suicide (-7) or the ko (-8). Taken points (-6) are so common
    // that they would otherwise crowd out the rarer refusals.
    if (c == -7 || c == -8 || (c == -6 && tries > 40)) return {x, y};
  }
  return {0, 0};
}

std::string HostDriver::check_text(const char* after) {
  const char* t = f_.err_string();
  if (t == nullptr) return differ(after, "the status text is a null pointer");
  // The bounded search has to come before the comparison with m_.text, which reads on until it
  // meets a terminator.
  const void* end = std::memchr(t, '\0', kTextCap);
  if (end == nullptr) return differ(after, "the status text is not terminated within 1024 bytes");
  if (m_.text != t) return differ(after, "status text \"" + std::string(t) + "\", want \"" + m_.text + "\"");
  return "";
}

// Reading the board replaces the library's status text, so a caller that wants to check the text
// of its own call must run check_text first, as call_undo and call_computer do.
std::string HostDriver::check_board(const char* after) {
  if (!m_.object) return "";
  static const RefGo kEmpty;
  // With an object but no started game, the board must read as empty.
  const RefGo& r = m_.started ? m_.ref() : kEmpty;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int got = f_.get_pan(x, y);
      if (got != r.board[x][y])
        return differ(after, "point " + std::to_string(x) + "," + std::to_string(y) + " " +
                                 got_want(got, r.board[x][y]) + "\nrules:\n" + r.diagram());
    }
  // The 361 reads above leave this text behind. Asking for the total keeps it while a game runs
  // and replaces it with "Not Initialized" otherwise.
  m_.text = "GetPan Ok";
  const int total = f_.total_points();
  const int want = m_.started ? static_cast<int>(m_.steps.size()) : 0;
  if (!m_.started) m_.text = "Not Initialized";
  if (total != want) return differ(after, "record entries " + got_want(total, want));
  return check_text(after);
}

// The order of the tests matters, as the first bad setting decides the text: handicap 10 with
// level 0 expects "Invalid handicap (10)". A refused start leaves the steps of a running game
// untouched. undo_pair is never refused; any value but 0 turns it on.
std::string HostDriver::call_init(int handicap, int komi, int level, int undo_pair) {
  const std::string call = "TavikInitGame(" + std::to_string(handicap) + "," + std::to_string(komi) + "," +
                           std::to_string(level) + "," + std::to_string(undo_pair) + ")";
  const int got = f_.init_game(handicap, komi, level, undo_pair);
  // Set even when the start is refused, since from then on calls expect "Not Initialized" instead
  // of the text from before the first start.
  m_.object = true;
  int want = 0;
  if (handicap < 0 || handicap > 9) {
    m_.text = "Invalid handicap (" + std::to_string(handicap) + ")";
  } else if (komi < 0 || komi > 9) {
    m_.text = "Invalid komi (" + std::to_string(komi) + ")";
  } else if (level < 1 || level > 5) {
    m_.text = "Invalid level (" + std::to_string(level) + ")";
  } else {
    want = 1;
    m_.text = "InitGame Ok(handicap=" + std::to_string(handicap) + ",komi=" + std::to_string(komi) +
              ",level=" + std::to_string(level) + ")";
    m_.started = true;
    m_.undo_pair = undo_pair != 0;
    // The start entry counts as a pass entry, so an engine that passes as its first move must
    // answer (0,0), not (-1,0).
    HostModel::Step start{RefGo{}, true};
    for (const auto& [x, y] : handicap_stones(handicap)) start.ref.place_black(x, y);
    // From two handicap stones on, the other side (-1) moves first; with 0 or 1 it is Black (1).
    start.ref.to_move = handicap >= 2 ? -1 : 1;
    m_.steps.assign(1, start);
    ++counts_.games;
  }
  if (want == 0) ++counts_.refusals;
  if (got != want) return differ(call, got_want(got, want));
  return check_text(call.c_str());
}

// The branches run in the order of precedence of the refusals: no game, then a full record, which
// stops even a pass, then the rules, and the stone limit last.
std::string HostDriver::call_put(int x, int y) {
  const std::string call = "TavikPutStone(" + std::to_string(x) + "," + std::to_string(y) + ")";
  const int got = f_.put_stone(x, y);
  int want = 0;
  const bool pass = x == 0 && y == 0;
  // Without an object the answer is 0 and the text stays as it was, hence the empty branch here
  // and in the other calls.
  if (!m_.object) {
  } else if (!m_.started) {
    m_.text = "Not Initialized";
  } else if (static_cast<int>(m_.steps.size()) >= kRecordLimit) {
    m_.text = "Move record full " + point_text(x, y);
    ++counts_.record_full;
  } else if (pass) {
    want = 1;
    m_.text = "Put Stone Ok";
    HostModel::Step next{m_.ref(), true};
    next.ref.pass();
    m_.steps.push_back(next);
    ++counts_.passes;
  } else {
    // (0,0) was taken as a pass above, so it never gets the range text. A point the rules refuse
    // gets the text of that rule even when the stone limit is reached too.
    const int refusal = m_.ref().check(x, y);
    if (refusal == -5) m_.text = "Range overflow" + point_text(x, y);
    else if (refusal == -6) m_.text = "Already Exist Stone" + point_text(x, y);
    else if (refusal == -7) m_.text = "Commit suiside" + point_text(x, y);
    else if (refusal == -8) m_.text = "Pae " + point_text(x, y), ++counts_.ko_refusals;
    else if (m_.ref().stones >= kStoneLimit) m_.text = "Move record full " + point_text(x, y), ++counts_.stones_full;
    else {
      want = 1;
      m_.text = "Put Stone Ok";
      // The move is played on a copy, so the earlier steps keep their positions, ko and stone
      // counts, and an undo needs only to drop entries.
      HostModel::Step next{m_.ref(), false};
      if (next.ref.play(x, y) > 0) ++counts_.captures;
      m_.steps.push_back(next);
      ++counts_.stones;
      if (next.ref.stones > counts_.most_stones) counts_.most_stones = next.ref.stones;
    }
  }
  if (want == 0) ++counts_.refusals;
  if (got != want) return differ(call, got_want(got, want) + " (" + m_.text + ")");
  return check_text(call.c_str());
}

// Has the same effect on the record as call_put(0, 0), but expects a different success text.
std::string HostDriver::call_pass() {
  const int got = f_.pass();
  int want = 0;
  if (!m_.object) {
  } else if (!m_.started) {
    m_.text = "Not Initialized";
  } else if (static_cast<int>(m_.steps.size()) >= kRecordLimit) {
    m_.text = "Move record full " + point_text(0, 0);
    ++counts_.record_full;
  } else {
    want = 1;
    m_.text = "Pass Ok";
    HostModel::Step next{m_.ref(), true};
    next.ref.pass();
    m_.steps.push_back(next);
    ++counts_.passes;
  }
  if (want == 0) ++counts_.refusals;
  if (got != want) return differ("TavikPass()", got_want(got, want));
  return check_text("TavikPass()");
}

std::string HostDriver::call_undo() {
  const int got = f_.undo();
  int want = 0;
  if (!m_.object) {
  } else if (!m_.started) {
    m_.text = "Not Initialized";
  } else if (m_.steps.size() < 2) {
    // A started game always holds its start entry, so the number written here is 1.
    m_.text = kUndoShort + std::to_string(m_.steps.size()) + ")";
  } else {
    want = 1;
    m_.text = "Undo Ok";
    const std::size_t back = m_.undo_pair ? 2 : 1;
    // The start entry is never removed: with undo_pair on, 5 entries become 3, while 2 entries
    // become 1 rather than 0.
    m_.steps.resize(m_.steps.size() > back ? m_.steps.size() - back : 1);
    ++counts_.undos;
  }
  if (want == 0) ++counts_.refusals;
  if (got != want) return differ("TavikUndo()", got_want(got, want));
  if (std::string why = check_text("TavikUndo()"); !why.empty()) return why;
  // An undo gives back the earlier position exactly.
  return want == 1 ? check_board("TavikUndo()") : "";
}

// The engine's choice cannot be predicted, so the model takes over the move it reports after
// checking that the rules and the limits allow it.
std::string HostDriver::call_computer(bool null_x, bool null_y) {
  const std::string call = std::string("TavikPlayComputer(") + (null_x ? "null" : "&x") + "," +
                           (null_y ? "null" : "&y") + ")";
  // 77 is neither a board coordinate nor part of a pass, so any result written by a refused call
  // shows up.
  int x = 77;
  int y = 77;
  const int got = f_.play_computer(null_x ? nullptr : &x, null_y ? nullptr : &y);
  int want = 0;
  if (!m_.object) {
  } else if (!m_.started) {
    m_.text = "Not Initialized";
  } else if (null_x || null_y) {
    m_.text = "Invalid Parameter (x,y)";
  } else if (static_cast<int>(m_.steps.size()) >= kRecordLimit) {
    m_.text = "Move record full " + point_text(0, 0);
    ++counts_.record_full;
  } else {
    want = 1;
  }
  // This has to precede any use of x and y, which hold a move only if the call succeeded.
  if (got != want) return differ(call, got_want(got, want));
  if (want == 0) {
    ++counts_.refusals;
    if (!null_x && !null_y && (x != 77 || y != 77)) return differ(call, "a refused call wrote its results");
    return check_text(call.c_str());
  }
  ++counts_.engine_moves;
  // Kept for engine_game, which counts passes in a row.
  engine_passed_ = x <= 0;
  m_.text = "PlayComputer Ok(" + std::to_string(x) + "," + std::to_string(y) + ")";
  if (x > 0) {
    if (m_.ref().check(x, y) != 0)
      return differ(call, "the engine played an illegal stone on " + std::to_string(x) + "," +
                              std::to_string(y) + "\n" + m_.ref().diagram());
    if (m_.ref().stones >= kStoneLimit) return differ(call, "the engine played past the stone limit");
    HostModel::Step next{m_.ref(), false};
    if (next.ref.play(x, y) > 0) ++counts_.captures;
    m_.steps.push_back(next);
  } else {
    // A pass: (0,0) after a pass entry, (-1,0) after anything else.
    const int want_x = m_.steps.back().pass_entry ? 0 : -1;
    if (x != want_x || y != 0)
      return differ(call, "the engine's pass answered (" + std::to_string(x) + "," + std::to_string(y) +
                              "), want (" + std::to_string(want_x) + ",0)");
    // Only a (0,0) pass is a pass entry. If the engine passes with (-1,0) after a stone and is
    // asked again at once, it must therefore answer (-1,0) again.
    HostModel::Step next{m_.ref(), x == 0};
    next.ref.pass();
    m_.steps.push_back(next);
  }
  // Asked before the text is checked, so the check below also shows that this query leaves the
  // move's text in place.
  if (f_.is_thinking() != 0) return differ(call, "still thinking after the move");
  if (std::string why = check_text(call.c_str()); !why.empty()) return why;
  return check_board(call.c_str());
}

std::string HostDriver::call_release() {
  const int got = f_.release();
  // Must be read before m_ is reset, which also brings back the text from before the first start.
  // A second release in a row thus expects 0 with that same text.
  const int want = m_.object ? 1 : 0;
  if (want == 1) ++counts_.releases;
  m_ = HostModel{};
  if (got != want) return differ("TavikRelease()", got_want(got, want));
  return check_text("TavikRelease()");
}

std::string HostDriver::call_total() {
  const int got = f_.total_points();
  int want = 0;
  if (m_.object && !m_.started) m_.text = "Not Initialized";
  if (m_.started) want = static_cast<int>(m_.steps.size());
  if (got != want) return differ("TavikGetTotalPoints()", got_want(got, want));
  return check_text("TavikGetTotalPoints()");
}

// Without an object the answer is 0 even for a point off the board; with one, such a point gives
// -1, whether or not a game was started.
std::string HostDriver::call_get(bool owner, int x, int y) {
  const std::string call = std::string(owner ? "TavikGetOwner(" : "TavikGetPan(") + std::to_string(x) + "," +
                           std::to_string(y) + ")";
  const int got = owner ? f_.get_owner(x, y) : f_.get_pan(x, y);
  const bool on = x >= 1 && x <= 19 && y >= 1 && y <= 19;
  if (!m_.object) {
    if (got != 0) return differ(call, got_want(got, 0) + " without a game");
  } else if (!on) {
    m_.text = "invalid parameter" + point_text(x, y);
    if (got != -1) return differ(call, got_want(got, -1) + " for a point off the board");
  } else {
    m_.text = owner ? "GetOwner Ok" : "GetPan Ok";
    const int stone = m_.started ? m_.ref().board[x][y] : 0;
    if (!owner && got != stone) return differ(call, got_want(got, stone));
    // The model has no opinion on who owns a point, so during a game any of -1, 0 and 1 is
    // accepted; before a start it must be 0.
    if (owner && (got < -1 || got > 1 || (!m_.started && got != 0)))
      return differ(call, got_want(got, stone) + " is no owner");
  }
  return check_text(call.c_str());
}

// Calls are made one after another and call_computer returns with its move done, so the answer is
// always 0, with or without a game.
std::string HostDriver::call_thinking() {
  const int got = f_.is_thinking();
  if (got != 0) return differ("TavikIsThinking()", got_want(got, 0));
  return check_text("TavikIsThinking()");
}

// One draw out of 1000 selects the call by range: 8 starts, 2 releases, 30 undos and so on, while
// the 670 values from 330 up play a legal point. Starts and releases are rare so that games have
// time to grow.
std::string HostDriver::step() {
  ++counts_.calls;
  const int r = pick_(1000);
  if (r < 8) {
    // The arguments are drawn last to first, one statement each, so that every
    // compiler draws the same sequence.
    const int undo_pair = pick_(3) == 0 ? setting(0, 1) : pick_(2);
    const int level = setting(1, 5);
    const int komi = setting(0, 9);
    const int handicap = setting(0, 9);
    return call_init(handicap, komi, level, undo_pair);
  }
  if (r < 10) return call_release();
  if (r < 40) return call_undo();
  if (r < 60) return call_pass();
  if (r < 70) return call_put(0, 0);
  // The engine's move is the one costly call: a think, once in a thousand
  // calls; a request with a null result pointer is refused at once.
  if (r == 79) return call_computer(false, false);
  if (r < 90) {
    const bool null_x = pick_(2) == 0;
    // At least one pointer is null: if x is given, y must be null, and if x is null, y is null
    // half the time.
    return call_computer(null_x, !null_x || pick_(2) == 0);
  }
  if (r < 130) return call_total();
  if (r < 160) {
    const int y = coordinate();
    const int x = coordinate();
    return call_get(pick_(2) == 0, x, y);
  }
  if (r < 170) return call_thinking();
  if (r < 230) {
    const int y = coordinate();
    const int x = coordinate();
    return call_put(x, y);
  }
  // When no refused point turns up, control falls through to a legal move.
  if (r < 330) {
    const auto [x, y] = refused_point();
    if (x != 0) return call_put(x, y);
  }
  const auto [x, y] = legal_point();
  if (x == 0) return call_pass();
  return call_put(x, y);
}

// About 4 requests in 100 go to the engine, 9 are undos, 3 passes, 14 random calls from step and
// 70 legal stones. A start made inside step can replace the game, even at another level, and the
// loop then carries on in the new one.
std::string HostDriver::game(int level, int requests) {
  const int undo_pair = pick_(2);
  const int komi = pick_(10);
  const int handicap = pick_(10);
  if (std::string why = call_init(handicap, komi, level, undo_pair); !why.empty()) return why;
  if (std::string why = check_board("the start"); !why.empty()) return why;
  for (int i = 0; i < requests; ++i) {
    const int r = pick_(100);
    std::string why;
    if (r < 4) why = call_computer(false, false);
    else if (r < 13) why = call_undo();
    else if (r < 16) why = call_pass();
    else if (r < 30) why = step();
    else {
      const auto [x, y] = legal_point();
      why = x == 0 ? call_pass() : call_put(x, y);
    }
    if (!why.empty()) return why;
    if (!m_.started) return "";  // a hostile call ended the game
  }
  return check_board("the game");
}

// Level 1 and no handicap, so all the stones come from the loop below. Refused stones add no entry
// and do not use up the record.
std::string HostDriver::fill_record() {
  if (std::string why = call_init(0, 6, 1, pick_(2)); !why.empty()) return why;
  // Stones up to the stone limit; the ko is retaken at once now and then.
  while (m_.ref().stones < kStoneLimit) {
    std::string why;
    const auto [rx, ry] = refused_point();
    if (rx != 0 && pick_(10) == 0) why = call_put(rx, ry);
    if (!why.empty()) return why;
    const auto [x, y] = legal_point();
    why = x == 0 ? call_pass() : call_put(x, y);
    if (!why.empty()) return why;
    // A board check costs 361 reads, so it runs only when the number of entries is a multiple of
    // 100.
    if (m_.steps.size() % 100 == 0)
      if (std::string b = check_board("filling the record"); !b.empty()) return b;
  }
  // Past the stone limit a stone is refused and the engine passes.
  const auto [x, y] = legal_point();
  if (x != 0)
    if (std::string why = call_put(x, y); !why.empty()) return why;
  // The record still has room, so this call must succeed; call_computer reports a stone here as
  // played past the limit.
  if (std::string why = call_computer(false, false); !why.empty()) return why;
  // Passes up to the record limit, and the refusals past it.
  while (static_cast<int>(m_.steps.size()) < kRecordLimit) {
    std::string why = pick_(2) == 0 ? call_pass() : call_put(0, 0);
    if (!why.empty()) return why;
  }
  // The braces make all four calls, in the order written, before the loop looks at the first
  // result. Each should meet the full record, even the stone on (3,3), as that test comes before
  // the rules.
  for (std::string why : {call_pass(), call_put(0, 0), call_computer(false, false), call_put(3, 3)})
    if (!why.empty()) return why;
  if (std::string why = check_board("the full record"); !why.empty()) return why;
  // An undo storm gives room again, and back each earlier position.
  for (int i = 0; i < 40; ++i)
    if (std::string why = call_undo(); !why.empty()) return why;
  // Shows that the record takes moves again once undos have made room.
  if (std::string why = call_pass(); !why.empty()) return why;
  return check_board("the undo storm");
}

// max_moves bounds the engine's moves; undos are extra. An undo drawn before the first move is a
// refusal, which call_undo checks like any other.
std::string HostDriver::engine_game(int level, int max_moves) {
  const int undo_pair = pick_(2);
  const int handicap = pick_(10);
  if (std::string why = call_init(handicap, 6, level, undo_pair); !why.empty()) return why;
  int passes_in_a_row = 0;
  for (int i = 0; i < max_moves && passes_in_a_row < 2; ++i) {
    if (pick_(25) == 0)
      if (std::string why = call_undo(); !why.empty()) return why;
    if (std::string why = call_computer(false, false); !why.empty()) return why;
    passes_in_a_row = engine_passed_ ? passes_in_a_row + 1 : 0;
  }
  return check_board("the engine's game");
}

// The answer is not compared, because this also runs after a reported difference, when the model
// may no longer match the library. The counts are kept.
void HostDriver::finish() {
  f_.release();
  m_ = HostModel{};
}

}  // namespace tavik::test
