// The trace routine of the engine.
#pragma once

namespace tavik {

// Receives the engine's internal inconsistencies ("error in ..." and up to
// fifteen arguments); it records nothing, and every caller goes on after it.
inline void debug_trace(const char* /*format*/, ...) {}

}  // namespace tavik
