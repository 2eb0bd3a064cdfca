// Stand-ins for the capture search entry points that the eye readers of the
// group building call. They keep the contract of the real search (result in
// search_result: 7 lives, -7 captured, -1 ko, 0 undecided; nothing for an
// empty or unknown chain; the board as before) without reading any moves.
#pragma once
#include "tactics/search_weights.h"
#include "tactics/search_entry.h"

#include "board/engine.h"

namespace tavik {


}  // namespace tavik
