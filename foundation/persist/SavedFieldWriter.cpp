/*
 * Builds the class record that a save file holds, one member per visited field, in the order of
 * the calls. Each member carries its name, its declared type and its value, and the finished
 * object is then taken out for encoding. The declared types must match what SavedFieldReader
 * expects for the same kind of field, or the next load reports the file as corrupt.
 */
#include "foundation/persist/SavedFieldWriter.h"

namespace nk {

using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::Value;

SavedFieldWriter::SavedFieldWriter(std::string_view className) {
  object_.className = className;
  object_.libraryName = kLibrary;
}

void SavedFieldWriter::Field(std::string_view name, const std::string& value) {
  // An empty string is stored as null but still declared as a string, so the reader accepts the
  // member and turns it back into an empty one.
  object_.members.push_back({std::string(name), MemberType::String(), value.empty() ? Value() : Value(value)});
}

void SavedFieldWriter::Field(std::string_view name, int value) {
  object_.members.push_back({std::string(name), MemberType::Primitive(PrimitiveType::Int32), Value(std::int32_t{value})});
}

void SavedFieldWriter::Field(std::string_view name, bool value) {
  object_.members.push_back({std::string(name), MemberType::Primitive(PrimitiveType::Boolean), Value(value)});
}

void SavedFieldWriter::Field(std::string_view name, float value) {
  object_.members.push_back({std::string(name), MemberType::Primitive(PrimitiveType::Single), Value(value)});
}

void SavedFieldWriter::Field(std::string_view name, DateTime value) {
  object_.members.push_back({std::string(name), MemberType::Primitive(PrimitiveType::DateTime), Value(value)});
}

// The reader demands exactly the length its own array has. If a record's date array changes size,
// files written before the change no longer load as they are.
void SavedFieldWriter::Dates(std::string_view name, const DateTime* dates, std::size_t count) {
  auto array = std::make_shared<nrbf::Array>();
  array->kind = nrbf::Array::Kind::Primitive;
  array->primitive = PrimitiveType::DateTime;
  for (std::size_t i = 0; i < count; ++i) array->items.emplace_back(dates[i]);
  object_.members.push_back(
      {std::string(name), MemberType::PrimitiveArray(PrimitiveType::DateTime), Value(nrbf::ArrayPtr(array))});
}

void SavedFieldWriter::Field(std::string_view name, const std::optional<std::vector<std::string>>& value) {
  const MemberType type = MemberType::SystemClass(std::string(kStringList));
  if (!value) {
    // "None" is still declared as a list, with a null value, so the reader passes its type check
    // and clears the field.
    object_.members.push_back({std::string(name), type, Value()});
    return;
  }
  // A list is written as an object around a string array: two texts give "_items" with 2 entries
  // and a "_size" of 2. The reader checks the size against the items, so both must come from the
  // same vector.
  auto items = std::make_shared<nrbf::Array>();
  items->kind = nrbf::Array::Kind::String;
  for (const std::string& s : *value) items->items.emplace_back(s);
  auto list = std::make_shared<nrbf::Object>();
  list->className = kStringList;
  list->members.push_back({"_items", MemberType::StringArray(), Value(nrbf::ArrayPtr(items))});
  list->members.push_back(
      {"_size", MemberType::Primitive(PrimitiveType::Int32), Value(static_cast<std::int32_t>(value->size()))});
  // Part of the list's stored form; SavedFieldReader does not look at it.
  list->members.push_back({"_version", MemberType::Primitive(PrimitiveType::Int32), Value(std::int32_t{0})});
  object_.members.push_back({std::string(name), type, Value(nrbf::ObjectPtr(list))});
}

// The number is wrapped in an object named after the enumeration: 3 becomes an object whose
// "value__" is 3. The reader compares that class name with its own `enumType`, so both directions
// must pass the same name.
void SavedFieldWriter::Enum(std::string_view name, int value, std::string_view enumType) {
  auto boxed = std::make_shared<nrbf::Object>();
  boxed->className = enumType;
  boxed->libraryName = kLibrary;
  boxed->valueType = true;
  boxed->members.push_back({"value__", MemberType::Primitive(PrimitiveType::Int32), Value(std::int32_t{value})});
  object_.members.push_back(
      {std::string(name), MemberType::Class(std::string(enumType), std::string(kLibrary)), Value(nrbf::ObjectPtr(boxed))});
}

}  // namespace nk
