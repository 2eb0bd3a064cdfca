// Stand-ins for reading services that group safety calls before their
// builders' routines are merged: each keeps the contract (arguments, what it
// writes) with a simpler rule, see each function.
#pragma once
#include "tactics/status.h"
#include "tactics/race_value.h"
#include "tactics/search_weights.h"
#include "tactics/search_entry.h"

#include "board/engine.h"

namespace tavik {





}  // namespace tavik
