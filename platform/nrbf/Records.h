// The numbers of the binary object format's records and types (MS-NRBF sections 2.1.2).
// Shared by the writer and the reader; nothing else needs them.
#pragma once

#include <cstdint>

namespace nk::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// Only the primitive types the app stores are listed (Primitives.h has their table); the
// reader rejects the others.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Double = 6,
  Int32 = 8,
  Int64 = 9,
  Single = 11,
  DateTime = 13,
};

}  // namespace nk::nrbf
