// The byte stream the older game document writes its game record to and
// reads property values from: the caller opens it; the document only writes
// whole texts and reads one byte at a time.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/game_types.h"

namespace tavik {

class LegacyFile {
 public:
  virtual ~LegacyFile() = default;
  // Reads up to count bytes into buf; returns how many were read, 0 at the end.
  virtual std::size_t Read(void* buf, std::size_t count) = 0;
  // Writes count bytes of buf.
  virtual void Write(const void* buf, std::size_t count) = 0;
};

// A stream held in memory: reads walk its bytes from the start, writes append.
class LegacyMemoryFile final : public LegacyFile {
 public:
  LegacyMemoryFile() = default;
  explicit LegacyMemoryFile(GameString bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(void* buf, std::size_t count) override;
  void Write(const void* buf, std::size_t count) override;
  // Everything the stream holds.
  const GameString& bytes() const { return bytes_; }
  // The bytes not read yet.
  GameString rest() const { return bytes_.substr(pos_); }

 private:
  GameString bytes_;
  std::size_t pos_ = 0;
};

}  // namespace tavik
