// Writes an object graph as a binary object stream of the published format (MS-NRBF): the
// stream header, a library record before the first class of each library, the root class
// record with member types, value-type members inside it, strings as string records, and
// referred objects and arrays after it in the order first referred to, then the end record.
// A member whose value does not fit its declared type is a programming error
// (std::invalid_argument).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/nrbf/Value.h"

namespace nk::nrbf {

std::vector<std::uint8_t> WriteStream(const Object& root);

}  // namespace nk::nrbf
