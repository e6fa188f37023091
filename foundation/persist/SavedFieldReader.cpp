/*
 * Copies members of a decoded class record into the fields of a repository. Each overload looks
 * its member up by name, checks the declared type and then the value held, and writes the field
 * only after those checks. An absent member leaves the field alone, so the caller must fill in the
 * defaults beforehand. All mismatches leave through one method that throws the Corrupt fault,
 * which the manager answers by moving the file aside.
 */
#include "foundation/persist/SavedFieldReader.h"

#include "foundation/persist/SaveFileError.h"

namespace nk {

using nrbf::BinaryType;
using nrbf::PrimitiveType;

void SavedFieldReader::Fail(std::string_view name, std::string_view what) const {
  throw SaveFileError(SaveFileFault::Corrupt,
                      object_.className + "." + std::string(name) + ": " + std::string(what));
}

// Null means the record has no such member, which callers treat as "keep the default". A member
// that exists under another declared type does not come back as null but throws.
const nrbf::Member* SavedFieldReader::Find(std::string_view name, BinaryType expected) const {
  const nrbf::Member* member = object_.Find(name);
  if (member && member->type.binaryType != expected) Fail(name, "has another type");
  return member;
}

// Tests both the declared primitive type and the value actually held, and assigns last, so a
// failure leaves the field as it was. `fail` must not return, since the line after it dereferences
// `stored`.
template <class T>
static void ReadPrimitive(const nrbf::Member* member, PrimitiveType type, T& value, auto fail) {
  if (!member) return;
  const T* stored = member->value.As<T>();
  if (member->type.primitive != type || !stored) fail("has another type");
  value = *stored;
}

void SavedFieldReader::Field(std::string_view name, std::string& value) {
  const nrbf::Member* member = Find(name, BinaryType::String);
  if (!member) return;
  const std::string* text = member->value.As<std::string>();
  // A null string becomes empty, the counterpart of the writer, which stores empty strings as
  // null. Null and absent therefore differ: for a field that defaults to "None", an absent member
  // keeps "None" and a null one gives "".
  value = text ? *text : std::string();
}

void SavedFieldReader::Field(std::string_view name, int& value) {
  // Starts from the present value, so that an absent member hands the same number back.
  std::int32_t v = value;
  ReadPrimitive(Find(name, BinaryType::Primitive), PrimitiveType::Int32, v, [&](auto w) { Fail(name, w); });
  value = v;
}

void SavedFieldReader::Field(std::string_view name, bool& value) {
  ReadPrimitive(Find(name, BinaryType::Primitive), PrimitiveType::Boolean, value, [&](auto w) { Fail(name, w); });
}

void SavedFieldReader::Field(std::string_view name, float& value) {
  ReadPrimitive(Find(name, BinaryType::Primitive), PrimitiveType::Single, value, [&](auto w) { Fail(name, w); });
}

void SavedFieldReader::Field(std::string_view name, DateTime& value) {
  ReadPrimitive(Find(name, BinaryType::Primitive), PrimitiveType::DateTime, value, [&](auto w) { Fail(name, w); });
}

// Dates before a wrong item are already written when the throw comes. SaveDataUtil::Load fills its
// own copy of the record, so a half-filled array does not reach the repository.
void SavedFieldReader::Dates(std::string_view name, DateTime* dates, std::size_t count) {
  const nrbf::Member* member = Find(name, BinaryType::PrimitiveArray);
  if (!member) return;
  if (member->type.primitive != PrimitiveType::DateTime) Fail(name, "has another type");
  const nrbf::ArrayPtr* array = member->value.As<nrbf::ArrayPtr>();
  if (!array) return;  // null: the defaults stay
  if ((*array)->items.size() != count) Fail(name, "has another length");
  for (std::size_t i = 0; i < count; ++i) {
    const DateTime* date = (*array)->items[i].As<DateTime>();
    if (!date) Fail(name, "holds something else");
    dates[i] = *date;
  }
}

void SavedFieldReader::Field(std::string_view name, std::optional<std::vector<std::string>>& value) {
  const nrbf::Member* member = Find(name, BinaryType::SystemClass);
  if (!member) return;
  const nrbf::ObjectPtr* list = member->value.As<nrbf::ObjectPtr>();
  // A null list is a stored "none" and clears the field, unlike an absent member, which keeps the
  // default.
  if (!list) {
    value.reset();
    return;
  }
  const nrbf::Member* items = (*list)->Find("_items");
  const nrbf::Member* size = (*list)->Find("_size");
  if (!items || !size || items->type.binaryType != BinaryType::StringArray || !size->value.As<std::int32_t>()) {
    Fail(name, "is not a list of strings");
  }
  const std::int32_t count = *size->value.As<std::int32_t>();
  const nrbf::ArrayPtr* array = items->value.As<nrbf::ArrayPtr>();
  const std::size_t available = array ? (*array)->items.size() : 0;
  // The array may be longer than the list: with a _size of 3 and 4 items, only the first 3 are
  // read. A null array counts as 0 items, so it fits only a _size of 0.
  if (count < 0 || static_cast<std::size_t>(count) > available) Fail(name, "has a size past its items");
  // Gathered apart and moved in at the end, so a failed check leaves the old list in place.
  std::vector<std::string> texts;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string* s = (*array)->items[static_cast<std::size_t>(i)].As<std::string>();
    texts.push_back(s ? *s : std::string());
  }
  value = std::move(texts);
}

void SavedFieldReader::Enum(std::string_view name, int& value, std::string_view enumType) {
  const nrbf::Member* member = object_.Find(name);
  if (!member) return;
  // An enumeration is accepted in two forms: a bare Int32, or the object the writer makes, whose
  // number sits in its "value__" member.
  if (member->type.binaryType == BinaryType::Primitive && member->type.primitive == PrimitiveType::Int32) {
    value = *member->value.As<std::int32_t>();
    return;
  }
  if (member->type.binaryType != BinaryType::Class || member->type.className != enumType) Fail(name, "has another type");
  const nrbf::ObjectPtr* boxed = member->value.As<nrbf::ObjectPtr>();
  if (!boxed) Fail(name, "is null");
  const nrbf::Member* raw = (*boxed)->Find("value__");
  if (!raw || raw->type.binaryType != BinaryType::Primitive || raw->type.primitive != PrimitiveType::Int32) {
    Fail(name, "is not an enumeration value");
  }
  value = *raw->value.As<std::int32_t>();
}

}  // namespace nk
