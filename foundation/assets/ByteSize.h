// A byte count with its larger units and the size text shown to the user.
#pragma once

#include <cstdint>
#include <string>

namespace nk {

struct ByteSize {
  std::int64_t Byte = 0;

  ByteSize() = default;
  explicit ByteSize(std::int64_t bytes) : Byte(bytes) {}

  // Integer division, truncating toward zero.
  std::int64_t KB() const { return Byte / 1024; }
  std::int64_t MB() const { return Byte / 1048576; }
  std::int64_t GB() const { return Byte / 1073741824; }
  double KBd() const { return static_cast<double>(Byte) / 1024; }
  // The whole kilobytes (or megabytes) divided, so the fraction below them is dropped.
  double MBd() const { return static_cast<double>(Byte / 1024) / 1024; }
  double GBd() const { return static_cast<double>(Byte / 1048576) / 1024; }

  // The largest unit whose count is strictly greater than 1, with one decimal ("4.8 MB",
  // "1024.0 KB"); below that the plain count ("500Byte").
  std::string SizeString() const;

  ByteSize operator+(const ByteSize& other) const { return ByteSize(Byte + other.Byte); }
  ByteSize operator-(const ByteSize& other) const { return ByteSize(Byte - other.Byte); }
  bool operator==(const ByteSize&) const = default;
};

}  // namespace nk
