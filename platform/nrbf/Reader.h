// Reads a binary object stream (MS-NRBF) that the writer wrote, treating it as untrusted:
// every read is bounds-checked, nesting and reference chains are bounded, no count is
// trusted beyond the bytes that remain, references must name objects of the stream, cycles
// are refused, and anything else throws FormatError. It accepts the records the writer
// uses (header, library, class records with member types, class-with-id, string, member
// reference, null runs, single-dimension primitive and string arrays, end) and the
// primitives Boolean, Int32, Int64, Single, Double and DateTime.
#pragma once

#include <cstdint>
#include <span>

#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Value.h"

namespace nk::nrbf {

// The deepest nesting of records (inline members, references) the reader follows.
inline constexpr int kMaxDepth = 64;

// The root object of the stream.
ObjectPtr ReadStream(std::span<const std::uint8_t> bytes);

}  // namespace nk::nrbf
