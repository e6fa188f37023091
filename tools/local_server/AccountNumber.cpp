/*
 * Parses a whole user id as a positive decimal number or throws.
 */
#include "tools/local_server/AccountNumber.h"

#include <charconv>

#include "tools/local_server/Database.h"

namespace nk::localserver {

std::int64_t AccountNumber(std::string_view userId) {
  std::int64_t number = 0;
  const char* end = userId.data() + userId.size();
  const auto [ptr, error] = std::from_chars(userId.data(), end, number);
  // "12a" reads as 12 but stops before the "a", so it throws, as do "" and "0".
  if (error != std::errc() || ptr != end || number <= 0)
    throw DatabaseError("local server: an account id is not an account number");
  return number;
}

}  // namespace nk::localserver
