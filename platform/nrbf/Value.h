// The object graph of a binary object stream as the app uses it: class objects with typed,
// named members in order, strings, primitive arrays and string arrays. Nodes are immutable
// once built and may be shared (a stream can refer to one object twice); the reader never
// builds a cycle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/nrbf/Records.h"
#include "platform/text/DateTime.h"

namespace nk::nrbf {

struct Object;
struct Array;
using ObjectPtr = std::shared_ptr<const Object>;
using ArrayPtr = std::shared_ptr<const Array>;

// A member's declared type, as the class record states it.
struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
  std::string className;                           // for Class and SystemClass
  std::string libraryName;                         // for Class

  static MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static MemberType String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
  static MemberType StringArray() { return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}; }
  static MemberType PrimitiveArray(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }
  static MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}}; }
  static MemberType Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }
  bool operator==(const MemberType&) const = default;
};

// Null, a primitive, a string, a class object or an array.
struct Value {
  using Data = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, DateTime, std::string,
                            ObjectPtr, ArrayPtr>;
  Data data;

  Value() = default;
  template <class T>
  explicit Value(T v) : data(std::move(v)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
  template <class T>
  const T* As() const { return std::get_if<T>(&data); }
};

struct Member {
  std::string name;
  MemberType type;
  Value value;
};

struct Object {
  std::string className;
  // The library (assembly) of a user class; empty for a system class.
  std::string libraryName;
  // Value-type objects (enums, structs) are written inside their owner's record; other
  // objects are written after it and referred to.
  bool valueType = false;
  std::vector<Member> members;

  const Member* Find(std::string_view name) const {
    for (const Member& m : members) {
      if (m.name == name) return &m;
    }
    return nullptr;
  }
};

struct Array {
  enum class Kind { Primitive, String };
  Kind kind = Kind::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;  // for Kind::Primitive
  // Primitive arrays hold values of `primitive`; string arrays hold strings and nulls.
  std::vector<Value> items;
};

}  // namespace nk::nrbf
