#include "groups/standin_life_grades.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// The life grade of the group by its sunsu and husu reads; the stand-in keeps the grade it has.
int eval_mal_sunsu_husu(GoEngine& e, int mal) { return e.mal_ptr(mal)->life_grade; }

}  // namespace tavik
