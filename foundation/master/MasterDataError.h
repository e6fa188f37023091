// The error of the master tables: a row that does not convert, a file that does not parse,
// and a lookup by an id (often from the server) that the table does not hold. Callers that
// take ids from outside catch it, or use the component getters' documented defaults.
#pragma once

#include <stdexcept>

namespace nk {

class MasterDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace nk
