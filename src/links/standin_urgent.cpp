#include "links/standin_urgent.h"

#include "links/link_row.h"

namespace tavik {


// After a trial stone at (x,y), the chain's link row into row; the stand-in takes the row as the link shapes give it now.
void trial_dol_link_row(GoEngine& e, int /*x*/, int /*y*/, int dol, int /*ignored*/, float row[]) { dol_link_row(e, dol, row); }

}  // namespace tavik
