#include "joseki/standin_corner44_10x10.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_7) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_8) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_9) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_10) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_11) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_12) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_13) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_14) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_15) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_16) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_17) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_18) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_19) {}

}  // namespace tavik
