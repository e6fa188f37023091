/*
 * Tests the NRBF writer and reader against each other, against fixed bytes and against broken
 * input. Sample builds one object graph with many kinds of value, which the round trip, the record
 * check and the damage test write out. Stream puts bytes together by hand for input that is
 * malformed on purpose, and those bytes go straight to ReadStream. Bad input must surface as
 * FormatError, while a value that contradicts its declared type makes WriteStream throw
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace nk::nrbf {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kLibrary = "nukurin, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kStringList = "System.Collections.Generic.List`1[[System.String]]";

// An enum travels as a value-type object whose one Int32 member is called value__, the field name
// .NET uses.
ObjectPtr EnumValue(const std::string& type, std::int32_t value) {
  auto e = std::make_shared<Object>();
  e->className = type;
  e->libraryName = kLibrary;
  e->valueType = true;
  e->members.push_back({"value__", MemberType::Primitive(PrimitiveType::Int32), Value(value)});
  return e;
}

// Follows the private fields of the .NET list. _items is the backing array and may be longer than
// _size, so the size is passed separately and not taken from items. Sample passes five items with
// a size of 4, which makes the last slot spare capacity.
ObjectPtr StringList(std::vector<Value> items, std::int32_t size) {
  auto array = std::make_shared<Array>();
  array->kind = Array::Kind::String;
  array->items = std::move(items);
  auto list = std::make_shared<Object>();
  // libraryName stays unset, in line with the MemberType::SystemClass under which Sample declares
  // its lists.
  list->className = kStringList;
  list->members.push_back({"_items", MemberType::StringArray(), Value(ArrayPtr(array))});
  list->members.push_back({"_size", MemberType::Primitive(PrimitiveType::Int32), Value(size)});
  list->members.push_back({"_version", MemberType::Primitive(PrimitiveType::Int32), Value(std::int32_t{0})});
  return list;
}

// A record with one member of every kind the repositories store.
Object Sample() {
  auto dates = std::make_shared<Array>();
  dates->kind = Array::Kind::Primitive;
  dates->primitive = PrimitiveType::DateTime;
  // Local and Utc both appear because the kind is stored along with the time and could be lost on
  // its own.
  dates->items = {Value(DateTime()), Value(DateTime(2024, 5, 1, 6, 30, 0, 0, DateTimeKind::Local)),
                  Value(DateTime(2030, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc))};
  Object root;
  root.className = "SampleRepository";
  root.libraryName = kLibrary;
  // The values are picked so that a slip shows: a null string beside an empty one, a name of 4
  // letters but 12 UTF-8 bytes, a negative Int32, an Int64 that needs more than 32 bits. progress
  // and other share a class but hold 3 and 5, so mixed-up instances differ. dates is stored under
  // two names to make the writer deal with a shared object.
  root.members = {
      {"name", MemberType::String(), Value(std::string("ぬくりん"))},
      {"missing", MemberType::String(), Value()},
      {"empty", MemberType::String(), Value(std::string())},
      {"count", MemberType::Primitive(PrimitiveType::Int32), Value(std::int32_t{-1500})},
      {"flag", MemberType::Primitive(PrimitiveType::Boolean), Value(true)},
      {"volume", MemberType::Primitive(PrimitiveType::Single), Value(0.25f)},
      {"ratio", MemberType::Primitive(PrimitiveType::Double), Value(1.0 / 3)},
      {"big", MemberType::Primitive(PrimitiveType::Int64), Value(std::int64_t{1} << 40)},
      {"when", MemberType::Primitive(PrimitiveType::DateTime), Value(DateTime(2024, 2, 29, 12, 0, 0, 5, DateTimeKind::Utc))},
      {"progress", MemberType::Class("SampleRepository+Progress", kLibrary), Value(EnumValue("SampleRepository+Progress", 3))},
      {"other", MemberType::Class("SampleRepository+Progress", kLibrary), Value(EnumValue("SampleRepository+Progress", 5))},
      {"dates", MemberType::PrimitiveArray(PrimitiveType::DateTime), Value(ArrayPtr(dates))},
      {"sameDates", MemberType::PrimitiveArray(PrimitiveType::DateTime), Value(ArrayPtr(dates))},
      {"texts", MemberType::SystemClass(kStringList),
       Value(StringList({Value(std::string("a")), Value(), Value(), Value(std::string("b")), Value()}, 4))},
      {"noTexts", MemberType::SystemClass(kStringList), Value()},
  };
  return root;
}

TEST(Nrbf, RoundTripKeepsEveryMemberInOrder) {
  const Object sample = Sample();
  const Bytes bytes = WriteStream(sample);
  const ObjectPtr back = ReadStream(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->className, "SampleRepository");
  EXPECT_EQ(back->libraryName, kLibrary);
  ASSERT_EQ(back->members.size(), sample.members.size());
  // Compares by position, because Find below looks members up by name and would miss a changed
  // order.
  for (std::size_t i = 0; i < sample.members.size(); ++i) {
    EXPECT_EQ(back->members[i].name, sample.members[i].name);
    EXPECT_EQ(back->members[i].type, sample.members[i].type) << sample.members[i].name;
  }
  EXPECT_EQ(*back->Find("name")->value.As<std::string>(), "ぬくりん");
  EXPECT_TRUE(back->Find("missing")->value.IsNull());
  EXPECT_EQ(*back->Find("empty")->value.As<std::string>(), "");
  EXPECT_EQ(*back->Find("count")->value.As<std::int32_t>(), -1500);
  EXPECT_EQ(*back->Find("flag")->value.As<bool>(), true);
  EXPECT_EQ(*back->Find("volume")->value.As<float>(), 0.25f);
  EXPECT_EQ(*back->Find("ratio")->value.As<double>(), 1.0 / 3);
  EXPECT_EQ(*back->Find("big")->value.As<std::int64_t>(), std::int64_t{1} << 40);
  const DateTime when = *back->Find("when")->value.As<DateTime>();
  // The expected date is built without a kind, so the kind gets a check of its own.
  EXPECT_EQ(when, DateTime(2024, 2, 29, 12, 0, 0, 5));
  EXPECT_EQ(when.Kind(), DateTimeKind::Utc);
  const ObjectPtr progress = *back->Find("progress")->value.As<ObjectPtr>();
  EXPECT_EQ(*progress->Find("value__")->value.As<std::int32_t>(), 3);
  EXPECT_EQ(*(*back->Find("other")->value.As<ObjectPtr>())->Find("value__")->value.As<std::int32_t>(), 5);
  const ArrayPtr dates = *back->Find("dates")->value.As<ArrayPtr>();
  ASSERT_EQ(dates->items.size(), 3u);
  EXPECT_EQ(dates->items[1].As<DateTime>()->Kind(), DateTimeKind::Local);
  EXPECT_EQ(*dates->items[2].As<DateTime>(), DateTime(2030, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(*back->Find("sameDates")->value.As<ArrayPtr>(), dates);  // one array, referred to twice
  const ObjectPtr texts = *back->Find("texts")->value.As<ObjectPtr>();
  const ArrayPtr items = *texts->Find("_items")->value.As<ArrayPtr>();
  // All five slots come back, also the one past _size: the backing array is kept as stored and not
  // trimmed to the list's length.
  ASSERT_EQ(items->items.size(), 5u);
  EXPECT_EQ(*items->items[3].As<std::string>(), "b");
  EXPECT_TRUE(items->items[1].IsNull() && items->items[2].IsNull() && items->items[4].IsNull());
  EXPECT_TRUE(back->Find("noTexts")->value.IsNull());
  EXPECT_EQ(WriteStream(*back), bytes);  // what is read writes back byte for byte
}

TEST(Nrbf, WritesThePublishedRecords) {
  const Bytes bytes = WriteStream(Sample());
  // Header: record 0, root id 1, header id -1, version 1.0.
  const Bytes header = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  // The header takes 1 + 4 * 4 = 17 bytes, so index 17 below is the first byte of the record after
  // it.
  ASSERT_GT(bytes.size(), header.size());
  EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
  EXPECT_EQ(bytes[17], 12);  // the library record comes before the class that needs it
  EXPECT_EQ(bytes.back(), 11);  // message end
  const std::string text(bytes.begin(), bytes.end());
  // Searches for the name with its length byte in front: SampleRepository has 16 letters, 0x10.
  // The bare name also occurs inside SampleRepository+Progress, whose length byte differs. In
  // front of the length stand four id bytes, lowest first, and before them the record type, hence
  // the offsets 4 and 5.
  const std::size_t classAt = text.find("\x10SampleRepository");
  ASSERT_NE(classAt, std::string::npos);
  EXPECT_EQ(bytes[classAt - 5], 5);  // ClassWithMembersAndTypes, id 1
  EXPECT_EQ(bytes[classAt - 4], 1);
  EXPECT_NE(text.find(kStringList), std::string::npos);
}

TEST(Nrbf, WriterRejectsValuesThatDoNotFitTheirType) {
  Object root;
  root.className = "R";
  root.members.push_back({"n", MemberType::Primitive(PrimitiveType::Int32), Value(std::string("x"))});
  EXPECT_THROW(WriteStream(root), std::invalid_argument);
  // Replaces the member instead of adding one, so the first mismatch is gone and cannot cause the
  // second throw.
  root.members[0] = {"s", MemberType::String(), Value(std::int32_t{1})};
  EXPECT_THROW(WriteStream(root), std::invalid_argument);
}

// A hand-made stream, little-endian.
class Stream {
 public:
  // Returns the stream, as the other builders do, so a whole case can be written as one chained
  // expression.
  Stream& U8(std::uint8_t b) {
    bytes.push_back(b);
    return *this;
  }
  Stream& I32(std::int32_t v) {
    // The cast to unsigned makes the shift bring in zeros for negative values too. The lowest byte
    // goes first: 1 gives 01 00 00 00 and -1 gives FF FF FF FF.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // Writes the length as a single byte, which fits the format up to 127 bytes. Longer strings need
  // a length of several bytes, so keep the ones passed here short.
  Stream& Str(std::string_view s) {
    U8(static_cast<std::uint8_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // The root id defaults to 1, so a case whose main object has id 1 needs no argument.
  Stream& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  // A system class with one string member, the value record to follow.
  Stream& ClassWithString(std::int32_t id) { return U8(4).I32(id).Str("C").I32(1).Str("s").U8(1); }
  // Differs from ClassWithString in the declared member type, so an array, a reference or another
  // class may follow as the value.
  Stream& ClassWithObject(std::int32_t id) { return U8(4).I32(id).Str("C").I32(1).Str("o").U8(2); }
  // Public, so a case can copy the bytes out of a temporary chain before that is destroyed at the
  // end of the full expression.
  Bytes bytes;
};

TEST(Nrbf, HostileStreamsGiveAClearError) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Stream deep;
  deep.Header();
  // Each object is written in place as the member of the one before, so 100 levels are open at
  // once.
  for (int i = 1; i <= 100; ++i) deep.ClassWithObject(i);
  deep.U8(10).U8(11);
  Stream chain;  // every object refers to the next one: a long chain of references
  chain.Header();
  // The input itself hardly nests here; the depth appears when the references are followed. A
  // limit on nested records alone would therefore not catch it.
  for (int i = 1; i <= 100; ++i) chain.ClassWithObject(i).U8(9).I32(i + 1);
  // Gives the last reference a target, so that the length of the chain is the fault and not a
  // missing object.
  chain.ClassWithObject(101).U8(10).U8(11);
  Stream nullBomb;  // many arrays, each of the largest length its null runs allow
  nullBomb.Header().ClassWithString(1).U8(10);
  // An array record here takes 14 bytes and claims 5000 nulls. The 398 of them fill 5572 bytes but
  // would expand to 1990000 items. Each run fits its own array, so a check per array finds nothing
  // wrong and the total has to be bounded.
  for (int i = 2; i < 400; ++i) nullBomb.U8(17).I32(i).I32(5000).U8(14).I32(5000);
  nullBomb.U8(11);
  // Entries aim at one fault each, so a failure points at a single rule. In the date entry the two
  // halves form 0x3FFFFFFFFFFFFFFF ticks, about 4.6e18, where the year 9999 ends near 3.2e18. C0
  // AF is an overlong form that UTF-8 forbids. Cycles count as errors, whereas an array referred
  // to twice, as in Sample, is accepted.
  const Case cases[] = {
      {"empty", {}},
      {"header only", Stream().Header().bytes},
      {"wrong first record", Stream().U8(11).bytes},
      {"wrong version", Stream().U8(0).I32(1).I32(-1).I32(2).I32(0).U8(11).bytes},
      {"no root object", Stream().Header().U8(11).bytes},
      {"bytes after the end", Stream().Header().ClassWithString(1).U8(10).U8(11).U8(0).bytes},
      {"unknown record", Stream().Header().U8(99).bytes},
      {"unsupported record", Stream().Header().U8(7).bytes},
      {"negative member count", Stream().Header().U8(4).I32(1).Str("C").I32(-1).U8(11).bytes},
      {"member count past the end", Stream().Header().U8(4).I32(1).Str("C").I32(0x7FFFFFFF).U8(11).bytes},
      {"class without a name", Stream().Header().U8(4).I32(1).Str("").I32(0).U8(11).bytes},
      {"duplicate member", Stream().Header().U8(4).I32(1).Str("C").I32(2).Str("a").Str("a").U8(1).U8(1).U8(10).U8(10).U8(11).bytes},
      {"unknown member type", Stream().Header().U8(4).I32(1).Str("C").I32(1).Str("a").U8(8).U8(11).bytes},
      {"unsupported primitive", Stream().Header().U8(4).I32(1).Str("C").I32(1).Str("a").U8(0).U8(12).I32(0).I32(0).U8(11).bytes},
      {"Boolean 2", Stream().Header().U8(4).I32(1).Str("C").I32(1).Str("a").U8(0).U8(1).U8(2).U8(11).bytes},
      {"date past the year 9999",
       Stream().Header().U8(4).I32(1).Str("C").I32(1).Str("a").U8(0).U8(13).I32(-1).I32(0x3FFFFFFF).U8(11).bytes},
      {"string length past the end", Stream().Header().ClassWithString(1).U8(6).I32(2).U8(0x7F).U8(11).bytes},
      {"string length of six bytes",
       Stream().Header().ClassWithString(1).U8(6).I32(2).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).U8(11).bytes},
      {"string not UTF-8", Stream().Header().ClassWithString(1).U8(6).I32(2).Str("\xC0\xAF").U8(11).bytes},
      {"string member holding a class", Stream().Header().ClassWithString(1).ClassWithString(2).U8(10).U8(11).bytes},
      {"reference to a missing object", Stream().Header().ClassWithString(1).U8(9).I32(7).U8(11).bytes},
      {"object that refers to itself", Stream().Header().ClassWithObject(1).U8(9).I32(1).U8(11).bytes},
      {"two objects that refer to each other",
       Stream().Header().ClassWithObject(1).U8(9).I32(2).ClassWithObject(2).U8(9).I32(1).U8(11).bytes},
      {"id used twice", Stream().Header().ClassWithString(1).U8(6).I32(1).Str("x").U8(11).bytes},
      {"id 0", Stream().Header(0).ClassWithString(0).U8(10).U8(11).bytes},
      {"root is a string", Stream().Header(2).ClassWithString(1).U8(6).I32(2).Str("x").U8(11).bytes},
      {"unknown library", Stream().Header().U8(5).I32(1).Str("C").I32(0).I32(9).U8(11).bytes},
      {"unknown metadata", Stream().Header().U8(1).I32(1).I32(5).U8(11).bytes},
      {"negative array length", Stream().Header().ClassWithObject(1).U8(15).I32(2).I32(-1).U8(8).U8(11).bytes},
      {"array past the end", Stream().Header().ClassWithObject(1).U8(15).I32(2).I32(1000).U8(8).U8(11).bytes},
      {"null run past the array", Stream().Header().ClassWithObject(1).U8(17).I32(2).I32(2).U8(13).U8(3).U8(11).bytes},
      {"null run of zero", Stream().Header().ClassWithObject(1).U8(17).I32(2).I32(2).U8(13).U8(0).U8(11).bytes},
      {"string array holding a class",
       Stream().Header().ClassWithObject(1).U8(17).I32(2).I32(1).ClassWithString(3).U8(10).U8(11).bytes},
      {"null run as a member", Stream().Header().ClassWithObject(1).U8(13).U8(1).U8(11).bytes},
      {"nesting deeper than the bound", deep.bytes},
      {"reference chain longer than the bound", chain.bytes},
      {"null runs that expand past the input", nullBomb.bytes},
  };
  for (const Case& c : cases) {
    // The type matters: a std::bad_alloc or std::length_error caused by a huge count would fail
    // the test as well.
    EXPECT_THROW(ReadStream(c.bytes), FormatError) << c.what;
  }
}

TEST(Nrbf, EveryTruncationAndBitFlipIsHandled) {
  // Every byte position starts further reads of the stream, so the cost grows with the square of
  // its length; keep that in mind when adding to Sample.
  const Bytes bytes = WriteStream(Sample());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    // No shorter prefix may pass, because the message-end record is the very last byte.
    EXPECT_THROW(ReadStream(std::span(bytes.data(), n)), FormatError) << n;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      // A new copy for each flip, so the damage does not add up and a failure goes back to one
      // bit.
      Bytes damaged = bytes;
      damaged[i] ^= static_cast<std::uint8_t>(1 << bit);
      // No result is expected either way. What counts is that nothing but FormatError comes out of
      // the reader: any other exception passes this catch and fails the test.
      try {
        ReadStream(damaged);  // some flips still make a valid stream (a value changes)
      } catch (const FormatError&) {
      }
    }
  }
}

TEST(Nrbf, ErrorsNameTheOffsetNotTheContents) {
  // The byte 0xFF cannot occur in UTF-8, so the read fails on this very string, just when its text
  // could find its way into the message.
  const Bytes bytes = Stream().Header().ClassWithString(1).U8(6).I32(2).Str("secret\xff").U8(11).bytes;
  try {
    ReadStream(bytes);
    // FAIL returns from the test instead of throwing, so the catch below does not swallow it.
    FAIL() << "no error";
  } catch (const FormatError& e) {
    EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("at byte"), std::string::npos);
  }
}

}  // namespace
}  // namespace nk::nrbf
