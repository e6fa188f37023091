// Reading the server's JSON replies: a reply record through its field list (DecodeReply), or
// one key of an untyped reply (ReadReplyField). Values are read through their text form; a
// key the reply lacks, or holds null, leaves the field at its initial value (see
// platform/fields/JsonFieldReader.h). A value that cannot be read as the field's type throws
// ReplyDecodeError naming the key, never the value (replies carry tokens).
#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/fields/FieldError.h"
#include "platform/fields/JsonFieldReader.h"

namespace nk {

using ReplyDecodeError = FieldError;

inline constexpr std::string_view kReplyFieldLabel = "reply field";

// One key of a reply object into field.
template <class T>
void ReadReplyField(const nlohmann::json& object, std::string_view key, T& field) {
  JsonFieldReader(object, kReplyFieldLabel).Field(key, field);
}

// One number of a reply read as T, for replies whose other fields still count: T{} for null
// or a missing key, and T{} (logged under origin) for a value that does not read as T.
template <class T>
T ReplyNumber(const nlohmann::json& object, std::string_view key, std::string_view origin) {
  T value{};
  try {
    ReadReplyField(object, key, value);
  } catch (const ReplyDecodeError& e) {
    Log::Warning("{}: {}", origin, e.what());
    return T{};
  }
  return value;
}

// The value of key when it is present and not null.
inline const nlohmann::json* ReplyValue(const nlohmann::json& object, std::string_view key) {
  return JsonFieldReader(object).Value(key);
}

// The reply body as a JSON object; anything else throws ReplyDecodeError.
inline nlohmann::json ParseReplyObject(std::string_view body) { return ParseJsonObject(body, "the reply"); }

// Each row of the list under key that reads as the record T, handed to take in reply order.
// A row that is no object or does not read (or that take refuses by throwing
// ReplyDecodeError) is logged under origin, by its index, and left out; a list the reply lacks
// reads as empty, and so (logged) does a value that is no list.
template <FieldRecord T, class Take>
void ReadReplyRows(const nlohmann::json& reply, std::string_view key, std::string_view origin, Take take) {
  const nlohmann::json* list = ReplyValue(reply, key);
  if (!list) return;
  if (!list->is_array()) {
    Log::Warning("{}: \"{}\" is not a list; read as empty", origin, key);
    return;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    try {
      if (!(*list)[i].is_object()) throw ReplyDecodeError("not an object");
      T row;
      ReadJsonFields((*list)[i], row, kReplyFieldLabel);
      take(row);
    } catch (const ReplyDecodeError& e) {
      Log::Warning("{}: row {} of \"{}\" is left out: {}", origin, i, key, e.what());
    }
  }
}

// A reply record read from a body: T{} with the reply's fields over it.
template <FieldRecord T>
T DecodeReply(std::string_view body) {
  T record;
  ReadJsonFields(ParseReplyObject(body), record, kReplyFieldLabel);
  return record;
}

}  // namespace nk
