// Stand-in for the sunsu/husu life grades. What it does not do yet: read the
// group's vital moves; the grade stays as it is.
#pragma once

#include "board/engine.h"

namespace tavik {

// The life grade of the group by its sunsu and husu reads; the stand-in keeps the grade it has.
int eval_mal_sunsu_husu(GoEngine& e, int mal);

}  // namespace tavik
