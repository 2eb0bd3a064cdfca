#include "platform/status_text.h"

#include <cstdio>

namespace tavik {

// Formats into buf (cap bytes): a longer text is cut, and the result is always
// terminated. Returns the length of the text kept.
int vformat_status(char* buf, std::size_t cap, const char* format, std::va_list args) {
  if (cap == 0) return 0;
  const int n = std::vsnprintf(buf, cap, format, args);
  if (n < 0) {
    buf[0] = '\0';
    return 0;
  }
  const std::size_t kept = static_cast<std::size_t>(n) < cap ? static_cast<std::size_t>(n) : cap - 1;
  buf[kept] = '\0';
  return static_cast<int>(kept);
}

// The same with the arguments given directly.
int format_status(char* buf, std::size_t cap, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const int n = vformat_status(buf, cap, format, args);
  va_end(args);
  return n;
}

}  // namespace tavik
