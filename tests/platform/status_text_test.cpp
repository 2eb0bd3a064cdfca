#include "platform/status_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tavik {
namespace {

TEST(StatusText, FormatsLikePrintf) {
  char buf[kStatusTextCap];
  EXPECT_EQ(format_status(buf, sizeof buf, "Range overflow(x=%d, y=%d)", 20, -1), 26);
  EXPECT_STREQ(buf, "Range overflow(x=20, y=-1)");
}

// A text longer than the buffer is cut to cap - 1 bytes and still terminated;
// the bytes after the buffer stay untouched.
TEST(StatusText, LongTextIsCutAndTerminated) {
  const std::string long_arg(3000, 'a');
  struct {
    char buf[kStatusTextCap];
    char guard[16];
  } box;
  std::memset(box.guard, 0x5a, sizeof box.guard);
  EXPECT_EQ(format_status(box.buf, sizeof box.buf, "x%sy", long_arg.c_str()), kStatusTextCap - 1);
  EXPECT_EQ(std::strlen(box.buf), static_cast<std::size_t>(kStatusTextCap - 1));
  EXPECT_EQ(box.buf[0], 'x');
  EXPECT_EQ(box.buf[kStatusTextCap - 2], 'a');
  for (char c : box.guard) EXPECT_EQ(c, 0x5a);

  char tiny[4];
  EXPECT_EQ(format_status(tiny, sizeof tiny, "%d", 123456), 3);
  EXPECT_STREQ(tiny, "123");
}

}  // namespace
}  // namespace tavik
