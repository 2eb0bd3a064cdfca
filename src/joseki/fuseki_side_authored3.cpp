// The authored patterns of the half board for 3 stones. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/fuseki_side.h"

namespace tavik {

const TreeRule kSideAuthored3{3, {0, 0}, nullptr, 0};

}  // namespace tavik
