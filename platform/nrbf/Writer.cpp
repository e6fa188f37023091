/*
 * Turns an object graph into bytes in one pass. WriteStream makes a fresh StreamWriter, whose
 * Write emits the header and the root, then drains a queue: writing a class may meet references to
 * objects or arrays, which get an id at once and are queued to be written later. One counter
 * numbers objects, arrays, strings and libraries alike. Maps remember the libraries, classes and
 * nodes already met, so that a second use refers back by id. This state runs through the whole
 * stream, so an instance serves for one Write.
 */
#include "platform/nrbf/Writer.h"

#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <stdexcept>

#include "platform/nrbf/Primitives.h"

namespace nk::nrbf {
namespace {

class StreamWriter {
 public:
  // A value that does not fit throws from deep inside. The bytes so far are dropped with the
  // writer, so the caller gets no partial stream.
  std::vector<std::uint8_t> Write(const Object& root) {
    Byte(RecordType::SerializedStreamHeader);
    Int32(1);   // root id: the root object is always the first id
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version
    // This is the first NextId() call of the stream, which yields the 1 the header has just
    // promised. Taking an id earlier would break that.
    WriteClass(root, NextId());
    while (!pending_.empty()) {
      // A copy, since the entry is popped before its node is written, and writing can append to
      // the queue.
      auto [id, node] = pending_.front();
      pending_.pop_front();
      if (auto* object = std::get_if<ObjectPtr>(&node)) {
        WriteClass(**object, id);
      } else {
        WriteArray(*std::get<ArrayPtr>(node), id);
      }
    }
    Byte(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  using Node = std::variant<ObjectPtr, ArrayPtr>;
  // Two libraries can each have a class of the same name, so the pair identifies a class.
  struct ClassKey {
    std::string name, library;
    auto operator<=>(const ClassKey&) const = default;
  };

  std::int32_t NextId() { return nextId_++; }

  void Byte(RecordType t) { out_.push_back(static_cast<std::uint8_t>(t)); }
  void Byte(std::uint8_t b) { out_.push_back(b); }
  void Int32(std::int32_t v) { Raw(&v, 4); }
  void Raw(const void* p, std::size_t n) {
    static_assert(std::endian::native == std::endian::little, "the format is little-endian");
    const auto* b = static_cast<const std::uint8_t*>(p);
    out_.insert(out_.end(), b, b + n);
  }
  // The length in bytes goes first, seven bits a byte from the lowest, with the top bit set while
  // more follow. 300 gives 0xAC 0x02; an empty string still gives one byte, 0, as the loop runs at
  // least once.
  void String(std::string_view s) {
    if (s.size() > 0x7FFFFFFF) throw std::invalid_argument("string too long for the stream");
    auto n = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t b = n & 0x7F;
      n >>= 7;
      if (n) b |= 0x80;
      Byte(b);
    } while (n);
    Raw(s.data(), s.size());
  }

  // Gives a library's id, writing its record on first use. That record must not land inside
  // another, so WriteClass calls this for the libraries it needs before it starts the class
  // record.
  std::int32_t LibraryId(const std::string& library) {
    auto it = libraries_.find(library);
    if (it != libraries_.end()) return it->second;
    const std::int32_t id = NextId();
    Byte(RecordType::BinaryLibrary);
    Int32(id);
    String(library);
    libraries_.emplace(library, id);
    return id;
  }

  // The value is written bare, with no record around it. It must be stored as exactly the table
  // entry's type: nothing is converted, and a null throws as well.
  void Primitive(PrimitiveType type, const Value& v, std::string_view member) {
    bool fits = false;
    WithPrimitive(type, [&](auto entry) {
      using Entry = decltype(entry);
      const auto* value = v.As<typename Entry::Type>();
      if (!value) return;
      std::uint8_t bytes[Entry::kSize];
      Entry::Encode(*value, bytes);
      Raw(bytes, Entry::kSize);
      fits = true;
    });
    if (!fits) throw std::invalid_argument("member " + std::string(member) + " does not hold its declared primitive");
  }

  void TypeInfo(const MemberType& type) {
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        Byte(static_cast<std::uint8_t>(type.primitive));
        return;
      case BinaryType::SystemClass:
        String(type.className);
        return;
      case BinaryType::Class:
        String(type.className);
        // WriteClass has entered the library beforehand; at() would throw for a missing one.
        Int32(libraries_.at(type.libraryName));
        return;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        return;
    }
  }

  void WriteClass(const Object& object, std::int32_t id) {
    if (object.className.empty()) throw std::invalid_argument("a class needs a name");
    // Libraries of the record itself and of its member types come first.
    if (!object.libraryName.empty()) LibraryId(object.libraryName);
    for (const Member& m : object.members) {
      if (m.type.binaryType == BinaryType::Class) LibraryId(m.type.libraryName);
    }
    const ClassKey key{object.className, object.libraryName};
    auto known = classes_.find(key);
    if (known != classes_.end()) {
      // Names, types and order must all match, because the short record carries no layout and its
      // values are read by the first one's.
      if (known->second.types != MemberTypes(object)) {
        throw std::invalid_argument("class " + object.className + " written twice with different members");
      }
      Byte(RecordType::ClassWithId);
      Int32(id);
      Int32(known->second.id);
    } else {
      // Entered before the member values are written, so that an object of the same class nested
      // among them already finds it.
      classes_.emplace(key, ClassInfo{id, MemberTypes(object)});
      Byte(object.libraryName.empty() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      Int32(id);
      String(object.className);
      Int32(static_cast<std::int32_t>(object.members.size()));
      for (const Member& m : object.members) String(m.name);
      for (const Member& m : object.members) Byte(static_cast<std::uint8_t>(m.type.binaryType));
      for (const Member& m : object.members) TypeInfo(m.type);
      // The library's record was written above, so this call just looks up the id.
      if (!object.libraryName.empty()) Int32(LibraryId(object.libraryName));
    }
    for (const Member& m : object.members) MemberValue(m);
  }

  std::vector<std::pair<std::string, MemberType>> MemberTypes(const Object& object) const {
    std::vector<std::pair<std::string, MemberType>> types;
    for (const Member& m : object.members) types.emplace_back(m.name, m.type);
    return types;
  }

  // Value-type objects recurse through WriteClass on the spot. Other objects and arrays leave a
  // reference, so a long chain of them does not deepen the call stack.
  void MemberValue(const Member& m) {
    const Value& v = m.value;
    auto mismatch = [&] { return std::invalid_argument("member " + m.name + " does not hold its declared type"); };
    if (m.type.binaryType == BinaryType::Primitive) {
      Primitive(m.type.primitive, v, m.name);
      return;
    }
    // Null fits any declared type but a primitive, which was handled above.
    if (v.IsNull()) {
      Byte(RecordType::ObjectNull);
      return;
    }
    if (const std::string* s = v.As<std::string>()) {
      if (m.type.binaryType != BinaryType::String && m.type.binaryType != BinaryType::Object) throw mismatch();
      StringRecord(*s);
      return;
    }
    if (const ObjectPtr* object = v.As<ObjectPtr>()) {
      // A declared class must match by name, while a member declared Object takes any object. An
      // ObjectPtr that is itself null throws: a null member is an empty Value.
      const bool classType = m.type.binaryType == BinaryType::Class || m.type.binaryType == BinaryType::SystemClass;
      if (!*object || (classType && (*object)->className != m.type.className) ||
          (!classType && m.type.binaryType != BinaryType::Object)) {
        throw mismatch();
      }
      if ((*object)->valueType) {
        WriteClass(**object, NextId());
        return;
      }
      Reference(*object);
      return;
    }
    if (const ArrayPtr* array = v.As<ArrayPtr>()) {
      if (!*array) throw mismatch();
      const bool fits = (*array)->kind == Array::Kind::String
                            ? m.type.binaryType == BinaryType::StringArray
                            : m.type.binaryType == BinaryType::PrimitiveArray && m.type.primitive == (*array)->primitive;
      if (!fits && m.type.binaryType != BinaryType::Object) throw mismatch();
      Reference(*array);
      return;
    }
    throw mismatch();
  }

  template <class Ptr>
  void Reference(const Ptr& node) {
    // Identity is the node's address: two members sharing a pointer share one record, while equal
    // but separate objects are each written.
    const void* key = node.get();
    auto it = ids_.find(key);
    std::int32_t id;
    if (it != ids_.end()) {
      id = it->second;
    } else {
      id = NextId();
      ids_.emplace(key, id);
      pending_.emplace_back(id, Node(node));
    }
    Byte(RecordType::MemberReference);
    Int32(id);
  }

  void StringRecord(std::string_view s) {
    Byte(RecordType::BinaryObjectString);
    // The id is new for each string; equal texts are not shared.
    Int32(NextId());
    String(s);
  }

  void WriteArray(const Array& array, std::int32_t id) {
    const auto length = static_cast<std::int32_t>(array.items.size());
    if (array.kind == Array::Kind::Primitive) {
      Byte(RecordType::ArraySinglePrimitive);
      Int32(id);
      Int32(length);
      Byte(static_cast<std::uint8_t>(array.primitive));
      for (const Value& item : array.items) Primitive(array.primitive, item, "array element");
      return;
    }
    Byte(RecordType::ArraySingleString);
    Int32(id);
    Int32(length);
    for (std::size_t i = 0; i < array.items.size();) {
      if (const std::string* s = array.items[i].As<std::string>()) {
        StringRecord(*s);
        ++i;
        continue;
      }
      if (!array.items[i].IsNull()) throw std::invalid_argument("a string array holds only strings and nulls");
      // Nulls in a row become one record: 1 as ObjectNull, 2 to 255 with a one-byte count, 256 or
      // more with an Int32. The item at i is null here, so the run is at least 1 and the loop
      // advances.
      std::size_t run = 0;
      while (i + run < array.items.size() && array.items[i + run].IsNull()) ++run;
      if (run == 1) {
        Byte(RecordType::ObjectNull);
      } else if (run < 256) {
        Byte(RecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(run));
      } else {
        Byte(RecordType::ObjectNullMultiple);
        Int32(static_cast<std::int32_t>(run));
      }
      i += run;
    }
  }

  // The id is that of the first object written of the class, which later ClassWithId records name
  // as the source of their layout.
  struct ClassInfo {
    std::int32_t id;
    std::vector<std::pair<std::string, MemberType>> types;
  };

  std::vector<std::uint8_t> out_;
  std::int32_t nextId_ = 1;
  std::map<std::string, std::int32_t> libraries_;
  std::map<ClassKey, ClassInfo> classes_;
  std::map<const void*, std::int32_t> ids_;
  // Nodes that have an id and a reference in the stream but no record yet.
  std::deque<std::pair<std::int32_t, Node>> pending_;
};

}  // namespace

std::vector<std::uint8_t> WriteStream(const Object& root) { return StreamWriter().Write(root); }

}  // namespace nk::nrbf
