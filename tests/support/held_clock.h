// A local clock that stops the engine's move where it reads the time, so that
// a test can look at the library while a think is under way.
//
//   hold_think_at_clock();                 // the next clock read waits
//   std::thread t([] { host_play_computer(&x, &y); });
//   ASSERT_TRUE(wait_until_think_held());
//   ...                                    // calls made while the engine thinks
//   let_held_think_go(); t.join(); release_local_clock();
#pragma once

namespace tavik::test {

// Lets the next reads of the local clock wait until let_held_think_go.
void hold_think_at_clock();
// Waits (at most a minute) until a read of the clock is waiting; false when none came.
bool wait_until_think_held();
// Lets the waiting clock read go on.
void let_held_think_go();

}  // namespace tavik::test
