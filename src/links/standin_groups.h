// Stand-ins for the chain services that the group sizes read, until their
// owning Parts are built in this folder. They keep the
// interfaces and give neutral answers; see each function for what it does not do yet.
#pragma once
#include "links/empty_cut.h"
#include "links/atari_status.h"
#include "links/link_row.h"

#include "board/engine.h"

namespace tavik {





}  // namespace tavik
