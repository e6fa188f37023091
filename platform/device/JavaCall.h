// A static call on a Java class as the Android bridge makes it: the class and method by
// name and the arguments boxed as Java strings, ints, doubles, booleans or int arrays, in
// order. The device plug-ins are reached through such calls; tests compare them whole.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nk {

using JavaValue = std::variant<std::string, std::int32_t, double, bool, std::vector<std::int32_t>>;

// What the bridge raises for a call it cannot make (no such class or method, arguments of
// the wrong number or type) or that failed inside the plug-in.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JavaCall {
  std::string className;
  std::string method;
  std::vector<JavaValue> args;

  friend bool operator==(const JavaCall&, const JavaCall&) = default;

  // "method(\"id\", 3, 1.5, true, [1,0,...])": for logs and test messages.
  std::string Describe() const;

  // The argument at index as type T; JavaException when it is missing or of another type.
  template <class T>
  const T& Arg(std::size_t index) const {
    if (index >= args.size()) Fail(index, "missing");
    const T* value = std::get_if<T>(&args[index]);
    if (!value) Fail(index, "of another type");
    return *value;
  }
  // JavaException unless the call has exactly count arguments.
  void ExpectArgCount(std::size_t count) const;

 private:
  [[noreturn]] void Fail(std::size_t index, std::string_view what) const;
};

}  // namespace nk
