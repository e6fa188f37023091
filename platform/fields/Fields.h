// Field lists: one list per record names its fields in order, and every reader and writer
// of the record walks that list. A record declares it with NK_FIELDS(a, b, c), which writes
//
//   template <class Self, class V> static void Fields(Self& self, V& v) {
//     v.Field("a", self.a); v.Field("b", self.b); v.Field("c", self.c);
//   }
//
// (each field keyed by its member's own name), or writes that function by hand where a field
// needs more than its name (a date format, say: v.Field("date", self.date, "yyyy/MM/dd")),
// with NK_FOR_EACH(NK_FIELD_OF_SELF, a, b) for the plain ones.
// Self is the record or the const record; a visitor V has one Field overload per type it
// knows. The JSON reader and writer take the keys from the list, the CSV row reader the
// order and the count of the cells.
#pragma once

#include <cstddef>
#include <string_view>

// NK_FOR_EACH(m, a, b, c) is m(a) m(b) m(c), for up to 256 arguments.
#define NK_FIELDS_PARENS ()
#define NK_FIELDS_EXPAND(...) NK_FIELDS_EXPAND4(NK_FIELDS_EXPAND4(NK_FIELDS_EXPAND4(NK_FIELDS_EXPAND4(__VA_ARGS__))))
#define NK_FIELDS_EXPAND4(...) NK_FIELDS_EXPAND3(NK_FIELDS_EXPAND3(NK_FIELDS_EXPAND3(NK_FIELDS_EXPAND3(__VA_ARGS__))))
#define NK_FIELDS_EXPAND3(...) NK_FIELDS_EXPAND2(NK_FIELDS_EXPAND2(NK_FIELDS_EXPAND2(NK_FIELDS_EXPAND2(__VA_ARGS__))))
#define NK_FIELDS_EXPAND2(...) NK_FIELDS_EXPAND1(NK_FIELDS_EXPAND1(NK_FIELDS_EXPAND1(NK_FIELDS_EXPAND1(__VA_ARGS__))))
#define NK_FIELDS_EXPAND1(...) __VA_ARGS__
#define NK_FOR_EACH(macro, ...) __VA_OPT__(NK_FIELDS_EXPAND(NK_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define NK_FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(NK_FOR_EACH_AGAIN NK_FIELDS_PARENS(macro, __VA_ARGS__))
#define NK_FOR_EACH_AGAIN() NK_FOR_EACH_STEP

#define NK_FIELD_OF_SELF(member) v.Field(#member, self.member);

// The record's field list: its members, keyed by their names, in this order. Members of a
// base class may be listed like the record's own.
#define NK_FIELDS(...)                     \
  template <class Self, class V>           \
  static void Fields(Self& self, V& v) {   \
    NK_FOR_EACH(NK_FIELD_OF_SELF, __VA_ARGS__) \
  }

namespace nk {

// How a JSON writer gives an optional field that holds nothing: it leaves the key out, or
// writes null where the reader expects the key with a null.
enum class EmptyField { Omitted, Null };

// Counts the fields of a list; it takes any field, with any extra arguments.
struct FieldCounter {
  std::size_t count = 0;
  template <class T, class... Options>
  void Field(std::string_view, T&, const Options&...) {
    ++count;
  }
};

// A record with a field list.
template <class T>
concept FieldRecord = requires(T& record, FieldCounter& counter) { T::Fields(record, counter); };

// How many fields T's list names (for a CSV row: how many cells it reads).
template <FieldRecord T>
std::size_t FieldCount() {
  static const std::size_t count = [] {
    T record{};
    FieldCounter counter;
    T::Fields(record, counter);
    return counter.count;
  }();
  return count;
}

}  // namespace nk
