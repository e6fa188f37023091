// A model description or bundle that cannot be read; the message names the model and the
// part of the file that is wrong.
#pragma once

#include <stdexcept>

namespace nk {

class ModelFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace nk
