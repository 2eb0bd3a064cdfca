/*
 * Clears the engine context and manages link-matrix slots, reusing returned ones before opening
 * new ones.
 */
#include "board/engine.h"

#include <cstring>

namespace tavik {

// Zeroes the whole context and every record of its pools.
void clear_engine(GoEngine& e) { std::memset(static_cast<void*>(&e), 0, sizeof(GoEngine)); }

bool open_link_slot(GoEngine& e, int d) {
  if (d <= 0 || d >= kDolCap) return false;
  if (e.link_slot[d] != 0) return true;
  int s;
  if (e.link_slot_free_count > 0) {
    s = e.link_slot_free[--e.link_slot_free_count];
  } else if (e.link_slots_opened < kLinkSlotCap - 1) {
    // Pre-increment makes 1 the first slot and 370 the last, keeping 0 for chains without one.
    s = ++e.link_slots_opened;
  } else {
    return false;
  }
  // Closing leaves old links in place, so a reused slot must be wiped here.
  for (int k = 0; k < kLinkSlotCap; ++k) {
    e.link_rows[s][k] = e.link_rows[k][s] = 0.0f;
    e.link_prev_rows[s][k] = e.link_prev_rows[k][s] = 0.0f;
  }
  e.link_slot[d] = static_cast<std::int16_t>(s);
  e.link_slot_owner[s] = static_cast<std::int16_t>(d);
  return true;
}

void close_link_slot(GoEngine& e, int d) {
  if (d <= 0 || d >= kDolCap || e.link_slot[d] == 0) return;
  const int s = e.link_slot[d];
  // Zeroing this makes a second close return early, so no slot is listed free twice.
  e.link_slot[d] = 0;
  e.link_slot_owner[s] = 0;
  e.link_slot_free[e.link_slot_free_count++] = static_cast<std::int16_t>(s);
}

}  // namespace tavik
