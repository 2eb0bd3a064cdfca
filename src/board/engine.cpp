#include "board/engine.h"

#include <cstring>

namespace tavik {

// Zeroes the whole context and every record of its pools.
void clear_engine(GoEngine& e) { std::memset(static_cast<void*>(&e), 0, sizeof(GoEngine)); }

}  // namespace tavik
