#include "links/standin_link_matrix.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Rebuilds the connection strength between every pair of chains; the stand-in changes nothing.
void build_dol_links(GoEngine& e) {}

}  // namespace tavik
