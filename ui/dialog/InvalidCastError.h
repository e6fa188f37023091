// The error of a dialog parameter that holds a value of another type than the dialog reads.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace nk {

class InvalidCastError final : public std::runtime_error {
 public:
  InvalidCastError(std::string_view key, const std::type_info& wanted, const std::type_info& held);
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace nk
