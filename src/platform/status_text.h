// The status text that the game object keeps for its host.
#pragma once

#include <cstdarg>
#include <cstddef>

namespace tavik {

// Bytes of a status text, its terminating zero included.
inline constexpr int kStatusTextCap = 1024;

// Formats into buf (cap bytes): a longer text is cut, and the result is always
// terminated. Returns the length of the text kept.
int format_status(char* buf, std::size_t cap, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The same with an argument list.
int vformat_status(char* buf, std::size_t cap, const char* format, std::va_list args);

}  // namespace tavik
