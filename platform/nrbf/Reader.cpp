/*
 * Turns a serialized object stream into linked values in two passes. The first walks the records
 * in order, checks their form and stores objects, strings and arrays under their ids, with members
 * kept raw. The second starts at the root id, follows the references and builds the results; it
 * has to wait because a reference may name a record that comes later. Both passes draw on one
 * budget that bounds how far the input can expand. Malformed input ends in a FormatError with a
 * byte offset, and no partial result is returned.
 */
#include "platform/nrbf/Reader.h"

#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "platform/nrbf/Primitives.h"
#include "platform/text/Utf16.h"

namespace nk::nrbf {
namespace {

// A member or element before references are followed.
struct RawValue {
  enum class Kind { Null, Primitive, Reference };
  // The kind says which field counts: primitive for Primitive, id for Reference, neither for Null.
  // The offset serves error messages.
  Kind kind = Kind::Null;
  Value primitive;
  std::int32_t id = 0;
  std::size_t offset = 0;
};

// What a class record states about its members: memberNames[i] and memberTypes[i] belong together.
// Instances that name the layout by id share it, so it must not change once registered.
struct ClassLayout {
  std::string name;
  std::string library;
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
};

// The values stand in the layout's member order, one for each member type. A class record found
// inside another record's value is inlined, and Resolve passes that on as valueType.
struct RawClass {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<RawValue> values;
  bool inlined = false;
};

// For a string array the primitive field is a filler (Int32) and carries no meaning.
struct RawArray {
  Array::Kind kind;
  PrimitiveType primitive;
  std::vector<RawValue> items;  // primitives, or string references and nulls
};

struct RawNode {
  std::variant<std::string, RawClass, RawArray> data;
  std::size_t offset = 0;
};

// The wire width of a type of the primitives table.
std::size_t PrimitiveSize(PrimitiveType type) {
  // Stays 0 when the table has no entry for the type; PrimitiveTypeByte relies on that to refuse
  // it.
  std::size_t size = 0;
  WithPrimitive(type, [&](auto entry) { size = entry.kSize; });
  return size;
}

// Good for one Read: the position, the ids and the budget are not reset. It views the bytes
// without copying them, so they must outlive it.
class StreamReader {
 public:
  // The budget grows with the input, and the constant leaves room for tiny streams: 100 bytes give
  // 8 * 100 + 4096 = 4896 units.
  explicit StreamReader(std::span<const std::uint8_t> bytes)
      : bytes_(bytes), budget_(8 * bytes.size() + 4096) {}

  ObjectPtr Read() {
    if (ReadRecordType() != RecordType::SerializedStreamHeader) Fail("the stream does not begin with its header");
    const std::int32_t rootId = Int32();
    Int32();  // header id: not used by object streams
    const std::int32_t major = Int32(), minor = Int32();
    if (major != 1 || minor != 0) Fail("unknown format version");
    while (true) {
      const std::size_t at = pos_;
      const RecordType type = ReadRecordType();
      if (type == RecordType::MessageEnd) break;
      // Steps back over the type byte just peeked at, because TopLevelRecord reads it again
      // itself.
      pos_ = at;
      TopLevelRecord(0);
    }
    if (pos_ != bytes_.size()) Fail("bytes after the end record");
    // By now every record is stored, so forward references can be followed. Records the root does
    // not lead to have been checked for form but are never resolved.
    Value root = Resolve(rootId, 0, 0);
    const ObjectPtr* object = root.As<ObjectPtr>();
    if (!object) Fail("the root is not a class object", 0);
    return *object;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw FormatError(what, pos_); }
  [[noreturn]] void Fail(const std::string& what, std::size_t at) const { throw FormatError(what, at); }

  std::size_t Remaining() const { return bytes_.size() - pos_; }
  // Members, elements and copied string bytes together stay within a fixed multiple of the
  // input's size, however the stream repeats null runs or references.
  void Charge(std::size_t units, std::size_t at) {
    // Comparing before subtracting keeps the unsigned budget from wrapping below zero.
    if (units > budget_) Fail("the stream expands beyond its size", at);
    budget_ -= units;
  }
  void Need(std::size_t n) const {
    // The position never passes the end, so Remaining cannot wrap; comparing n with it also avoids
    // the overflow that pos_ + n could have.
    if (n > Remaining()) Fail("the stream ends inside a record");
  }
  std::uint8_t Byte() {
    Need(1);
    return bytes_[pos_++];
  }
  template <class T>
  T Fixed() {
    Need(sizeof(T));
    T v;
    // Copying the bytes works at an unaligned position, where reading through a cast pointer would
    // not be allowed. The host's byte order is used, which WithPrimitive asserts to be
    // little-endian.
    std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  std::int32_t Int32() { return Fixed<std::int32_t>(); }
  RecordType ReadRecordType() { return static_cast<RecordType>(Byte()); }

  std::int32_t Count(const char* what, std::size_t bytesPerItem) {
    const std::int32_t n = Int32();
    if (n < 0) Fail(std::string("negative ") + what);
    // Dividing the bytes left, instead of multiplying the count, cannot overflow. With 11 bytes
    // left and 2 per item, a count of 5 passes and 6 fails, before anything is allocated for it.
    if (static_cast<std::size_t>(n) > Remaining() / bytesPerItem) Fail(std::string(what) + " larger than the stream");
    return n;
  }

  // The length comes in groups of 7 bits, lowest first, with the top bit marking that another byte
  // follows: AC 02 gives 0x2C + (2 << 7) = 300. It counts bytes, not characters.
  std::string String() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t b = Byte();
      // The fifth byte may add three bits at most, which keeps the length below 2^31.
      if (shift == 28 && (b & 0xF8) != 0) Fail("bad string length");
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
      if (shift == 28) Fail("bad string length");
    }
    // Checked before the copy, so a false length cannot cause a large allocation.
    Need(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    if (!IsValidUtf8(s)) Fail("a string is not valid UTF-8");
    pos_ += length;
    return s;
  }

  // Decodes one value through the table entry for its type. The position moves on only after
  // decoding succeeds, and a refused value is reported at its first byte.
  Value Primitive(PrimitiveType type) {
    Value value;
    const bool known = WithPrimitive(type, [&](auto entry) {
      using Entry = decltype(entry);
      Need(Entry::kSize);
      const std::size_t at = pos_;
      const auto decoded = Entry::Decode(bytes_.data() + at);
      if (!decoded) Fail(Entry::kInvalid, at);
      pos_ += Entry::kSize;
      value = Value(*decoded);
    });
    if (!known) Fail("unsupported primitive type");
    return value;
  }

  PrimitiveType PrimitiveTypeByte() {
    const auto type = static_cast<PrimitiveType>(Byte());
    // Refusing unknown types here also guarantees ArrayRecord a width above 0 to divide by. The
    // byte is already consumed, hence pos_ - 1.
    if (PrimitiveSize(type) == 0) Fail("unsupported primitive type " + std::to_string(static_cast<int>(type)), pos_ - 1);
    return type;
  }

  // Libraries and objects share one set of ids, so a library and a string cannot both be 3.
  // Uniqueness also means that the later emplace calls keyed by id do insert.
  void NewId(std::int32_t id, std::size_t at) {
    if (id == 0) Fail("object id 0", at);
    if (!ids_.insert(id).second) Fail("object id used twice", at);
  }

  void Library() {
    const std::size_t at = pos_;
    const std::int32_t id = Int32();
    NewId(id, at);
    libraries_.emplace(id, String());
  }

  // The library's record must stand earlier in the stream than its first use, unlike an object
  // reference, which may point forward.
  const std::string& LibraryName(std::int32_t id, std::size_t at) const {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail("reference to an unknown library", at);
    return it->second;
  }

  // A record at the top level of the stream, or a record holding a member value (which
  // is then returned as a reference to the record's id).
  RawValue TopLevelRecord(int depth) {
    // Nested records recurse through ValueRecord, so this limit is what bounds the call stack
    // while parsing.
    if (depth > kMaxDepth) Fail("records nested too deeply");
    while (true) {
      const std::size_t at = pos_;
      const RecordType type = ReadRecordType();
      switch (type) {
        case RecordType::BinaryLibrary:
          Library();
          continue;  // a library record may stand before the record it serves
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithId:
          return ClassRecord(type, at, depth);
        case RecordType::BinaryObjectString: {
          const std::int32_t id = Int32();
          NewId(id, at);
          nodes_.emplace(id, RawNode{String(), at});
          return {RawValue::Kind::Reference, {}, id, at};
        }
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleString:
          return ArrayRecord(type, at, depth);
        case RecordType::MemberReference:
        case RecordType::ObjectNull:
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
        case RecordType::SerializedStreamHeader:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::BinaryArray:
        case RecordType::MemberPrimitiveTyped:
        case RecordType::MessageEnd:
        case RecordType::ArraySingleObject:
          break;
      }
      // Reached by the record types listed above and by a byte that matches no record type, since
      // the switch has no default.
      Fail("unexpected record type " + std::to_string(static_cast<int>(type)), at);
    }
  }

  // The value record of a member or array element that is not a primitive.
  RawValue ValueRecord(int depth) {
    const std::size_t at = pos_;
    const RecordType type = ReadRecordType();
    if (type == RecordType::ObjectNull) return {RawValue::Kind::Null, {}, 0, at};
    if (type == RecordType::MemberReference) {
      // Whether the id exists is not known yet, as its record may follow later; Resolve finds out.
      const std::int32_t id = Int32();
      if (id == 0) Fail("reference to id 0", at);
      return {RawValue::Kind::Reference, {}, id, at};
    }
    // The value is written in place: hand the whole record to TopLevelRecord, one level deeper,
    // and keep a reference to the id it registers. Null runs are refused there, so a class member
    // cannot be one.
    pos_ = at;
    return TopLevelRecord(depth + 1);
  }

  // Reads what a member type carries beyond its type byte: a primitive type, a class name, or a
  // class name with a library id. The others carry nothing, and their Int32 is a filler.
  MemberType TypeInfo(BinaryType binaryType) {
    switch (binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        return {binaryType, PrimitiveTypeByte(), {}, {}};
      case BinaryType::SystemClass:
        return MemberType::SystemClass(String());
      case BinaryType::Class: {
        std::string name = String();
        const std::size_t at = pos_;
        const std::int32_t library = Int32();
        return MemberType::Class(std::move(name), LibraryName(library, at));
      }
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        return {binaryType, PrimitiveType::Int32, {}, {}};
    }
    Fail("unknown member type");
  }

  RawValue ClassRecord(RecordType type, std::size_t at, int depth) {
    const std::int32_t id = Int32();
    // Claimed before the members are read, so a nested record cannot take the same id.
    NewId(id, at);
    std::shared_ptr<const ClassLayout> layout;
    if (type == RecordType::ClassWithId) {
      const std::int32_t metadataId = Int32();
      // Only records that state their members are entered in layouts_, so the id must be that of
      // such a record, not of another ClassWithId instance.
      auto it = layouts_.find(metadataId);
      if (it == layouts_.end()) Fail("class record refers to unknown metadata", at);
      layout = it->second;
    } else {
      auto fresh = std::make_shared<ClassLayout>();
      fresh->name = String();
      if (fresh->name.empty()) Fail("a class without a name", at);
      // Each member takes at least a name length and a type byte.
      const std::int32_t count = Count("member count", 2);
      std::set<std::string> seen;
      for (std::int32_t i = 0; i < count; ++i) {
        fresh->memberNames.push_back(String());
        if (!seen.insert(fresh->memberNames.back()).second) Fail("a member name appears twice", at);
      }
      std::vector<BinaryType> binaryTypes;
      // The type bytes of all members stand together, ahead of any details. For a primitive, a
      // string and a class come three type bytes, then the primitive's type, then the class name
      // and library id; reading both in one loop would misread the stream.
      for (std::int32_t i = 0; i < count; ++i) {
        const std::uint8_t b = Byte();
        if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) Fail("unknown member type", pos_ - 1);
        binaryTypes.push_back(static_cast<BinaryType>(b));
      }
      for (BinaryType binaryType : binaryTypes) fresh->memberTypes.push_back(TypeInfo(binaryType));
      if (type == RecordType::ClassWithMembersAndTypes) {
        const std::size_t libraryAt = pos_;
        fresh->library = LibraryName(Int32(), libraryAt);
      }
      // The writer states a class's members once; a second, different statement is damage.
      auto [known, added] = layoutsByName_.emplace(fresh->name + '\n' + fresh->library, fresh);
      if (!added && (known->second->memberNames != fresh->memberNames || known->second->memberTypes != fresh->memberTypes)) {
        Fail("a class is stated twice with different members", at);
      }
      layout = fresh;
      // Registered before the values are read, so a nested member of the same class can already
      // refer to this layout by id.
      layouts_.emplace(id, layout);
    }
    // Depth is 0 only for a record that Read started; anything deeper sits inside another record.
    RawClass raw{layout, {}, depth > 0};
    Charge(layout->memberTypes.size(), at);
    for (const MemberType& memberType : layout->memberTypes) {
      // A primitive member is its bare bytes with no record type in front; the others begin with a
      // record of their own.
      if (memberType.binaryType == BinaryType::Primitive) {
        const std::size_t valueAt = pos_;
        raw.values.push_back({RawValue::Kind::Primitive, Primitive(memberType.primitive), 0, valueAt});
        continue;
      }
      raw.values.push_back(ValueRecord(depth));
    }
    nodes_.emplace(id, RawNode{std::move(raw), at});
    return {RawValue::Kind::Reference, {}, id, at};
  }

  RawValue ArrayRecord(RecordType type, std::size_t at, int depth) {
    const std::int32_t id = Int32();
    NewId(id, at);
    if (type == RecordType::ArraySinglePrimitive) {
      const std::int32_t length = Int32();
      const PrimitiveType primitive = PrimitiveTypeByte();
      if (length < 0) Fail("negative array length", at);
      // Bounds the length before reserve: with 80 bytes left, an Int64 array may have 10 items at
      // most.
      if (static_cast<std::size_t>(length) > Remaining() / PrimitiveSize(primitive)) Fail("array larger than the stream", at);
      RawArray raw{Array::Kind::Primitive, primitive, {}};
      Charge(static_cast<std::size_t>(length), at);
      raw.items.reserve(static_cast<std::size_t>(length));
      for (std::int32_t i = 0; i < length; ++i) raw.items.push_back({RawValue::Kind::Primitive, Primitive(primitive), 0, pos_});
      nodes_.emplace(id, RawNode{std::move(raw), at});
      return {RawValue::Kind::Reference, {}, id, at};
    }
    // A string array's elements take one byte at least, but a null run stands for many:
    // the length is bounded by the bytes left so the list stays within the input's size.
    const std::int32_t length = Count("array length", 1);
    RawArray raw{Array::Kind::String, PrimitiveType::Int32, {}};
    // Counts the items made, not the records read, because one null run can fill many places.
    while (raw.items.size() < static_cast<std::size_t>(length)) {
      const std::size_t elementAt = pos_;
      const RecordType element = ReadRecordType();
      if (element == RecordType::ObjectNullMultiple256 || element == RecordType::ObjectNullMultiple) {
        // Widened to 64 bits, so both the one-byte and the four-byte count fit and are compared
        // without overflow. With length 5 and 2 items present, a run of 1 to 3 is accepted; 0
        // would make no progress.
        const std::int64_t run = element == RecordType::ObjectNullMultiple256 ? Byte() : Int32();
        if (run < 1 || run > length - static_cast<std::int64_t>(raw.items.size())) Fail("null run past the array's end", elementAt);
        Charge(static_cast<std::size_t>(run), elementAt);
        raw.items.resize(raw.items.size() + static_cast<std::size_t>(run), RawValue{RawValue::Kind::Null, {}, 0, elementAt});
        continue;
      }
      pos_ = elementAt;
      Charge(1, elementAt);
      // The element may be a reference to a record not read yet, so whether it is a string is
      // checked in Resolve.
      raw.items.push_back(ValueRecord(depth));
    }
    nodes_.emplace(id, RawNode{std::move(raw), at});
    return {RawValue::Kind::Reference, {}, id, at};
  }

  Value ResolveRaw(const RawValue& raw, int depth) {
    switch (raw.kind) {
      case RawValue::Kind::Null:
        return Value();
      case RawValue::Kind::Primitive:
        return raw.primitive;
      case RawValue::Kind::Reference:
        // One more level per reference followed, so a long chain of objects meets the depth limit
        // in Resolve before it can exhaust the stack.
        return Resolve(raw.id, depth + 1, raw.offset);
    }
    return Value();
  }

  // Builds the value of an id once and hands out that result again for later references, so two
  // members naming the same object share it. The offset is that of the reference, for errors.
  Value Resolve(std::int32_t id, int depth, std::size_t at) {
    if (depth > kMaxDepth) Fail("references nested too deeply", at);
    if (auto done = resolved_.find(id); done != resolved_.end()) {
      // A string is copied for each further reference, so its length is charged again: a 1000-byte
      // string named 5 times costs 4000 units here. Objects and arrays are shared and cost nothing
      // more.
      if (const std::string* s = done->second.As<std::string>()) Charge(s->size(), at);
      return done->second;
    }
    auto it = nodes_.find(id);
    if (it == nodes_.end()) Fail("reference to a missing object", at);
    // Holds the ids on the current path. If 1 refers to 2 and 2 back to 1, the second visit to 1
    // finds it still unfinished and fails; without this the walk would recurse until the depth
    // limit.
    if (!resolving_.insert(id).second) Fail("a cycle of references", at);
    const RawNode& node = it->second;
    Value result;
    if (const std::string* s = std::get_if<std::string>(&node.data)) {
      result = Value(*s);
    } else if (const RawClass* raw = std::get_if<RawClass>(&node.data)) {
      auto object = std::make_shared<Object>();
      object->className = raw->layout->name;
      object->libraryName = raw->layout->library;
      object->valueType = raw->inlined;
      for (std::size_t i = 0; i < raw->values.size(); ++i) {
        const MemberType& type = raw->layout->memberTypes[i];
        Value v = ResolveRaw(raw->values[i], depth);
        // Checked after resolving, because a bare reference does not tell what it points to.
        CheckMemberValue(type, v, raw->values[i].offset);
        object->members.push_back({raw->layout->memberNames[i], type, std::move(v)});
      }
      result = Value(ObjectPtr(std::move(object)));
    } else {
      const RawArray& rawArray = std::get<RawArray>(node.data);
      auto array = std::make_shared<Array>();
      array->kind = rawArray.kind;
      array->primitive = rawArray.primitive;
      array->items.reserve(rawArray.items.size());
      for (const RawValue& item : rawArray.items) {
        Value v = ResolveRaw(item, depth);
        if (array->kind == Array::Kind::String && !v.IsNull() && !v.As<std::string>()) {
          Fail("a string array holds something else", item.offset);
        }
        array->items.push_back(std::move(v));
      }
      result = Value(ArrayPtr(std::move(array)));
    }
    // Off the path and into the finished results: a later reference to this id is sharing, not a
    // cycle.
    resolving_.erase(id);
    resolved_.emplace(id, result);
    return result;
  }

  void CheckMemberValue(const MemberType& type, const Value& v, std::size_t at) const {
    // Null fits any declared type here, Object accepts whatever was found, and a Primitive was
    // already decoded by its declared type.
    if (v.IsNull() || type.binaryType == BinaryType::Primitive || type.binaryType == BinaryType::Object) return;
    bool fits = false;
    switch (type.binaryType) {
      case BinaryType::String:
        fits = v.As<std::string>() != nullptr;
        break;
      case BinaryType::SystemClass:
      case BinaryType::Class: {
        const ObjectPtr* object = v.As<ObjectPtr>();
        fits = object && (*object)->className == type.className;
        break;
      }
      case BinaryType::StringArray: {
        const ArrayPtr* array = v.As<ArrayPtr>();
        fits = array && (*array)->kind == Array::Kind::String;
        break;
      }
      case BinaryType::PrimitiveArray: {
        const ArrayPtr* array = v.As<ArrayPtr>();
        fits = array && (*array)->kind == Array::Kind::Primitive && (*array)->primitive == type.primitive;
        break;
      }
      // An ObjectArray member is accepted only as null, since fits stays false; the other two
      // returned above.
      case BinaryType::ObjectArray:
      case BinaryType::Primitive:
      case BinaryType::Object:
        break;
    }
    if (!fits) Fail("a member's value does not match its declared type", at);
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t budget_;
  std::size_t pos_ = 0;
  std::unordered_set<std::int32_t> ids_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;
  // Keyed by class name and library, to compare repeated statements of a class.
  std::unordered_map<std::string, std::shared_ptr<const ClassLayout>> layoutsByName_;
  std::unordered_map<std::int32_t, RawNode> nodes_;
  // Finished values by id, filled only in the second pass.
  std::unordered_map<std::int32_t, Value> resolved_;
  std::unordered_set<std::int32_t> resolving_;
};

}  // namespace

// The result holds copies of the strings and values, so the bytes need to live only for this call.
ObjectPtr ReadStream(std::span<const std::uint8_t> bytes) { return StreamReader(bytes).Read(); }

}  // namespace nk::nrbf
