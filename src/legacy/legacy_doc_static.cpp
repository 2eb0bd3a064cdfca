#include "legacy/legacy_doc.h"

namespace tavik {

// Built when the library is loaded and freed when it is unloaded.
LegacyGoDoc legacy_doc;

}  // namespace tavik
