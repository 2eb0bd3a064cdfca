#include "legacy/legacy_file.h"

#include <algorithm>
#include <cstring>

namespace tavik {

// Hands out the next bytes of the held text.
std::size_t LegacyMemoryFile::Read(void* buf, std::size_t count) {
  const std::size_t n = std::min(count, bytes_.size() - pos_);
  if (n > 0) std::memcpy(buf, bytes_.data() + pos_, n);
  pos_ += n;
  return n;
}

// Appends the bytes to the held text.
void LegacyMemoryFile::Write(const void* buf, std::size_t count) {
  bytes_.append(static_cast<const char*>(buf), count);
}

}  // namespace tavik
