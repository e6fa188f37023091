// A value that does not fit its field: a JSON value of another type, a cell that is no
// number, a text that is no JSON object. JSON messages name the key but never the value
// (server replies carry tokens); CSV messages quote the cell (tables hold no secrets).
#pragma once

#include <stdexcept>

namespace nk {

class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace nk
