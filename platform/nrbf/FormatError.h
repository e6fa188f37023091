// The reader's one error: what was wrong and where. Messages name record types, offsets and
// counts, never the stream's contents, so they can be logged.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace nk::nrbf {

class FormatError : public std::runtime_error {
 public:
  FormatError(const std::string& what, std::size_t offset)
      : std::runtime_error(what + " at byte " + std::to_string(offset)), offset_(offset) {}
  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

}  // namespace nk::nrbf
