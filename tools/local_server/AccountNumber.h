// The account number of a user id ("100001"), for the per-account tables of the features.
#pragma once

#include <cstdint>
#include <string_view>

namespace nk::localserver {

// Throws DatabaseError for an id that is not an account number.
std::int64_t AccountNumber(std::string_view userId);

}  // namespace nk::localserver
