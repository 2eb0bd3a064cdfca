#include "board/engine.h"

#include <cstdio>
#include <cstring>
#ifdef TAVIK_LINK_SHADOW
#include <dlfcn.h>
#endif

namespace tavik {

// Zeroes the whole context and every record of its pools.
void clear_engine(GoEngine& e) { std::memset(static_cast<void*>(&e), 0, sizeof(GoEngine)); }

// Whether chain d holds a link slot or a free one is left for it.
static bool slot_ready(const GoEngine& e, int d) {
  return (d >= 0 && d < kDolCap && e.link_slot[d] != 0) || e.link_slot_free_count > 0 ||
         e.link_slots_opened < kLinkSlotCap - 1;
}

bool link_slot_left(const GoEngine& e) { return slot_ready(e, e.dolnumber + 1); }

bool open_link_slot(GoEngine& e, int d) {
  if (d <= 0 || d >= kDolCap) return false;
  if (e.link_slot[d] != 0) return true;
  int s;
  if (e.link_slot_free_count > 0) {
    s = e.link_slot_free[--e.link_slot_free_count];
  } else if (e.link_slots_opened < kLinkSlotCap - 1) {
    s = ++e.link_slots_opened;
  } else {
    return false;
  }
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
  e.link_slot[d] = 0;
  e.link_slot_owner[s] = 0;
  e.link_slot_free[e.link_slot_free_count++] = static_cast<std::int16_t>(s);
}

#ifdef TAVIK_LINK_SHADOW
__attribute__((noinline)) void shadow_link_check(const GoEngine& e, int i, int j, float v, bool prev) {
  const float want = (prev ? e.shadow_link_prev : e.shadow_link)[i][j];
  if (std::memcmp(&want, &v, sizeof v) == 0) return;
  static void* seen[256];
  static int seen_count = 0;
  void* at = __builtin_return_address(0);
  for (int k = 0; k < seen_count; ++k)
    if (seen[k] == at) return;
  if (seen_count < 256) seen[seen_count++] = at;
  Dl_info info{};
  dladdr(at, &info);
  std::fprintf(stderr, "at +%lx ", static_cast<unsigned long>(static_cast<char*>(at) - static_cast<char*>(info.dli_fbase)));
  auto& n = const_cast<GoEngine&>(e).shadow_mismatches;
  if (n++ < 400)
    std::fprintf(stderr, "link%s[%d][%d] reads %g, was %g (stones %d %d, slots %d %d, dolnumber %d real %d depth %d)\n",
                 prev ? "_prev" : "", i, j, v, want, e.dol_stones[i], e.dol_stones[j], e.link_slot[i], e.link_slot[j],
                 e.dolnumber, e.real_dolnumber, e.trial_depth);
}
#endif

}  // namespace tavik
