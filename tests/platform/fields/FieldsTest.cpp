/*
 * Checks the field lists that drive JSON and CSV conversion. A record names its members once,
 * through NK_FIELDS or a Fields template, and a visitor walks that list: JSON matches members by
 * key, CSV by position. Values are converted through their text, so a quoted number still reads as
 * a number. Failures arrive as FieldError, whose message names the field; the JSON message must
 * leave the value out, while the CSV message quotes the cell.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/fields/CsvRowReader.h"
#include "platform/fields/FieldError.h"
#include "platform/fields/Fields.h"
#include "platform/fields/JsonFieldReader.h"
#include "platform/fields/JsonFieldWriter.h"

namespace nk {
namespace {

// Has a field list of its own, which lets it be a member or a list element of Everything.
struct Item {
  int id = 0;
  std::string name;

  NK_FIELDS(id, name)
  bool operator==(const Item&) const = default;
};

// Every type the JSON visitors know, listed out of alphabetical order.
struct Everything {
  int zeta = 0;
  std::int64_t big = 0;
  float ratio = 0;
  std::string alpha;
  DateTime when;
  std::vector<int> ids;
  Item item;
  std::vector<Item> items;

  NK_FIELDS(zeta, big, ratio, alpha, when, ids, item, items)
  bool operator==(const Everything&) const = default;
};

TEST(JsonFields, WriteKeepsTheListsOrderAndReadsBackTheSameRecord) {
  // 1 << 40 does not fit in 32 bits. 9.1f must be written as 9.1, not as the 9.1000003... that
  // widening it to double would show.
  const Everything record{-7, std::int64_t{1} << 40, 9.1f, "ゆ\"う", DateTime(2024, 3, 3, 12, 0, 5),
                          {3, 1, 2}, {4, "a"}, {{5, "b"}, {6, ""}}};
  // ordered_json keeps the order of insertion, where plain json would sort the keys and put alpha
  // first.
  const nlohmann::ordered_json json = WriteJsonFields(record);
  EXPECT_EQ(json.dump(),
            R"({"zeta":-7,"big":1099511627776,"ratio":9.1,"alpha":"ゆ\"う","when":"2024-03-03 12:00:05",)"
            R"("ids":[3,1,2],"item":{"id":4,"name":"a"},"items":[{"id":5,"name":"b"},{"id":6,"name":""}]})");
  Everything back;
  // Plain json sorts the keys again, so this also shows that the reader finds fields by key and
  // not by order.
  ReadJsonFields(nlohmann::json::parse(json.dump()), back);
  EXPECT_EQ(back, record);
  // The nested item and the lists count as one field each.
  EXPECT_EQ(FieldCount<Everything>(), 8u);
}

// Optional values: an empty one leaves its key out, or writes null where its field says so.
struct Maybe {
  std::optional<int> left;
  std::optional<std::string> nulled;
  std::optional<double> halves;

  // Self is a template parameter so that one list serves both a const record being written and a
  // mutable one being read. The list is spelled out because nulled passes an extra argument.
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("left", self.left);
    v.Field("nulled", self.nulled, EmptyField::Null);
    v.Field("halves", self.halves);
  }
  bool operator==(const Maybe&) const = default;
};

TEST(JsonFields, AnEmptyOptionalIsLeftOutOrNullAndAValueReadsBack) {
  struct Case {
    Maybe record;
    const char* json;
  };
  // Zero, empty text and 0.0 are values and are written; only an optional without a value counts
  // as empty.
  const Case cases[] = {
      {{}, R"({"nulled":null})"},
      {{0, "", 0.0}, R"({"left":0,"nulled":"","halves":0.0})"},
      {{-3, "ゆ", 12.5}, R"({"left":-3,"nulled":"ゆ","halves":12.5})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteJsonFields(c.record).dump(), c.json);
    Maybe back;
    ReadJsonFields(nlohmann::json::parse(c.json), back);
    EXPECT_EQ(back, c.record) << c.json;
  }
  // Absent and null keep what the record held; a value of another type is an error.
  Maybe kept{4, "x", 1.5};
  // left is null and nulled is absent, so 4 and "x" stay; halves is converted from the text "2.5".
  ReadJsonFields(nlohmann::json::parse(R"({"left": null, "halves": "2.5"})"), kept);
  EXPECT_EQ(kept, (Maybe{4, "x", 2.5}));
  EXPECT_THROW(ReadJsonFields(nlohmann::json::parse(R"({"left": "many"})"), kept), FieldError);
  EXPECT_THROW(ReadJsonFields(nlohmann::json::parse(R"({"halves": [1]})"), kept), FieldError);
}

TEST(JsonFields, ValuesAreReadThroughTheirTextForm) {
  struct Case {
    const char* json;
    Everything expected;
  };
  // Starting values other than the defaults reveal a field that is reset when it should be kept.
  Everything base;
  base.zeta = 11;
  base.alpha = "kept";
  base.ids = {9};
  // Returns a changed copy of base, so each case states only its difference and the cases cannot
  // affect each other.
  auto with = [&](auto change) {
    Everything e = base;
    change(e);
    return e;
  };
  // Absent, null and unknown keys change nothing. A date that cannot be read also keeps the old
  // value, where a bad number would throw. A list is replaced, not appended to: ids goes from {9}
  // to {1, 2, 3}. A boolean read as text becomes "True", with a capital.
  const Case cases[] = {
      {R"({})", base},
      {R"({"zeta": null, "alpha": null, "ids": null, "item": null})", base},
      {R"({"zeta": "12"})", with([](Everything& e) { e.zeta = 12; })},
      {R"({"zeta": "+12"})", with([](Everything& e) { e.zeta = 12; })},
      {R"({"zeta": "-3"})", with([](Everything& e) { e.zeta = -3; })},
      {R"({"big": "-9000000000"})", with([](Everything& e) { e.big = -9000000000; })},
      {R"({"ratio": "9.5"})", with([](Everything& e) { e.ratio = 9.5f; })},
      {R"({"ratio": 21})", with([](Everything& e) { e.ratio = 21; })},
      {R"({"alpha": 5})", with([](Everything& e) { e.alpha = "5"; })},
      {R"({"alpha": 1.5})", with([](Everything& e) { e.alpha = "1.5"; })},
      {R"({"alpha": true})", with([](Everything& e) { e.alpha = "True"; })},
      {R"({"when": "2024-05-01"})", with([](Everything& e) { e.when = DateTime(2024, 5, 1); })},
      {R"({"when": "someday"})", base},
      {R"({"when": 20240501})", base},
      {R"({"ids": [1, "2", "+3"]})", with([](Everything& e) { e.ids = {1, 2, 3}; })},
      {R"({"ids": []})", with([](Everything& e) { e.ids.clear(); })},
      {R"({"item": {"id": "4", "other": [1]}})", with([](Everything& e) { e.item.id = 4; })},
      {R"({"items": [{"name": 7}]})", with([](Everything& e) { e.items = {{0, "7"}}; })},
      {R"({"unknown": {"deep": [1, 2]}})", base},
  };
  for (const Case& c : cases) {
    Everything record = base;
    ReadJsonFields(nlohmann::json::parse(c.json), record);
    EXPECT_EQ(record, c.expected) << c.json;
  }
}

TEST(JsonFields, AValueOfAnotherTypeNamesTheKeyButNotTheValue) {
  // Each body holds exactly one key, because the check below takes the first entry as the field at
  // fault. 2147483648 and -2147483649 lie one beyond either end of a 32-bit int, and
  // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit value.
  const char* bodies[] = {
      R"({"zeta": "12x"})",     R"({"zeta": 1.5})",          R"({"zeta": true})",        R"({"zeta": ""})",
      R"({"zeta": 2147483648})", R"({"zeta": "-2147483649"})", R"({"big": 18446744073709551615})",
      R"({"ratio": "warm"})",   R"({"ratio": [1]})",         R"({"alpha": {"a": 1}})",   R"({"alpha": [1]})",
      R"({"ids": 3})",          R"({"ids": ["x"]})",          R"({"item": 3})",           R"({"items": {"id": 1}})",
      R"({"items": [1]})",
  };
  for (const char* body : bodies) {
    Everything record;
    try {
      ReadJsonFields(nlohmann::json::parse(body), record, "reply field");
      // Reached only when nothing was thrown; without it a body accepted by mistake would pass
      // unnoticed.
      ADD_FAILURE() << "read " << body;
    } catch (const FieldError& e) {
      const std::string message = e.what();
      const std::string key = nlohmann::json::parse(body).begin().key();
      // For {"zeta": "12x"} the message must contain: reply field "zeta". The JSON form of the
      // value, "12x", must not appear in it.
      EXPECT_NE(message.find("reply field \"" + key + "\""), std::string::npos) << message;
      EXPECT_EQ(message.find(nlohmann::json::parse(body).begin().value().dump()), std::string::npos) << message;
    }
  }
  // Valid JSON that is not an object, such as 3 or a list, throws the same error type as text that
  // is no JSON at all.
  for (const char* text : {"", "not json", "[1, 2]", "\"text\"", "3"}) {
    EXPECT_THROW(ParseJsonObject(text), FieldError) << text;
  }
  EXPECT_TRUE(ParseJsonObject(R"({"a": 1})").is_object());
}

// A row of every cell type; the date takes its pattern as an extra argument.
struct Row {
  int id = 0;
  std::string name;
  bool flag = false;
  std::vector<std::string> names;
  DateTime date;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    // These four take columns 1 to 4 in this order, which leaves column 5 to date. Moving a name
    // here changes which cell it reads.
    NK_FOR_EACH(NK_FIELD_OF_SELF, id, name, flag, names)
    v.Field("date", self.date, "yyyy/MM/dd");
  }
};

// Copies a braced list into a vector. The views do not own their text, so the strings must outlive
// the result, as the literals used here do.
std::vector<std::string_view> Cells(std::initializer_list<std::string_view> cells) { return cells; }

TEST(CsvRowReader, TheListGivesTheCellsOrderAndCount) {
  EXPECT_EQ(FieldCount<Row>(), 5u);
  // Seven cells for five fields: the last two are ignored. Space around the number is dropped, and
  // "x::y" splits into "x", an empty name and "y".
  const auto cells = Cells({" -42 ", " a, b ", "1", "x::y", "2026/02/11", "extra", "cells"});
  const Row row = ReadCsvRow<Row>(cells);
  EXPECT_EQ(row.id, -42);
  EXPECT_EQ(row.name, " a, b ") << "texts are not trimmed";
  EXPECT_TRUE(row.flag);
  EXPECT_EQ(row.names, (std::vector<std::string>{"x", "", "y"}));
  EXPECT_EQ(row.date, DateTime(2026, 2, 11));

  // A flag is true for the exact cell "1"; these others give false without an error, even a 1 with
  // a space before it.
  for (const char* flag : {"0", "", "2", "true", " 1"}) {
    EXPECT_FALSE(ReadCsvRow<Row>(Cells({"1", "", flag, "", "2026/01/01"})).flag) << flag;
  }
  EXPECT_EQ(ReadCsvRow<Row>(Cells({"1", "", "", "", "2026/01/01"})).names, std::vector<std::string>{""})
      << "an empty list cell is one empty name";
}

TEST(CsvRowReader, ACellThatDoesNotConvertOrIsMissingIsAnError) {
  struct Case {
    std::vector<std::string_view> cells;
    const char* message;
  };
  // Columns are counted from 1. The first row has four cells, so date, the fifth field, is the one
  // reported. 2026/02/30 fits the pattern but is no day of the calendar, so it is refused too.
  const Case cases[] = {
      {{"1", "a", "1", "b"}, "no cell for date (column 5)"},
      {{}, "no cell for id (column 1)"},
      {{"x1", "a", "1", "b", "2026/01/01"}, "not an integer: \"x1\" (id, column 1)"},
      {{"1", "a", "1", "b", "2026-01-01"}, "not a date of the form yyyy/MM/dd: \"2026-01-01\" (date, column 5)"},
      {{"1", "a", "1", "b", "2026/02/30"}, "not a date"},
  };
  for (const Case& c : cases) {
    try {
      ReadCsvRow<Row>(c.cells);
      ADD_FAILURE() << c.message;
    } catch (const FieldError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(CsvRowReader, IntegerCellsAcceptSignsAndSurroundingSpaceOnly) {
  struct IntCase {
    const char* cell;
    bool ok;
    // Checked only when ok is true; the failing cases carry an unused 0.
    int value;
  };
  // 2147483647 and -2147483648 are the ends of int, and 2147483648 must throw instead of wrapping
  // round. The characters '/' and ':' stand right before '0' and right after '9' in ASCII, so they
  // catch a digit test that is off by one. The last cell is a full-width digit, which is not an
  // ASCII one.
  const IntCase cases[] = {{"42", true, 42},
                           {" 42 ", true, 42},
                           {"+7", true, 7},
                           {"-7", true, -7},
                           {"\t-0\t", true, 0},
                           {"007", true, 7},
                           {"0", true, 0},
                           {"9", true, 9},
                           {"12345678", true, 12345678},
                           {"00000000", true, 0},
                           {"99999999", true, 99999999},
                           {"87654321", true, 87654321},
                           {"12:4", false, 0},
                           {"1/2", false, 0},
                           {"123456 8", false, 0},
                           {"1234567\x80", false, 0},
                           {"999999999", true, 999999999},
                           {"2147483647", true, std::numeric_limits<int>::max()},
                           {"-2147483648", true, std::numeric_limits<int>::min()},
                           {"2147483648", false, 0},
                           {"99999999999999999999", false, 0},
                           {"", false, 0},
                           {" ", false, 0},
                           {"4 2", false, 0},
                           {"+-1", false, 0},
                           {"1.5", false, 0},
                           {"0x10", false, 0},
                           {"１", false, 0}};
  for (const IntCase& c : cases) {
    if (c.ok) {
      EXPECT_EQ(CsvRowReader::ToInt(c.cell), c.value) << '"' << c.cell << '"';
    } else {
      EXPECT_THROW(CsvRowReader::ToInt(c.cell), FieldError) << '"' << c.cell << '"';
    }
  }
}

}  // namespace
}  // namespace nk
