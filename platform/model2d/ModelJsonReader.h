// Strict reading of one JSON object of a model description: each key read is marked, and
// Finish refuses the keys nobody read, so a misspelt key fails instead of being ignored.
// Every error names its path in the file ("drawables[3].bind[0]: ...").
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace nk {

class ModelJsonReader {
 public:
  // Throws ModelFormatError when value is not an object.
  ModelJsonReader(const nlohmann::json& value, std::string path);

  const std::string& path() const { return path_; }
  // "path.key", or "path[index]".
  std::string PathOf(std::string_view key) const;
  static std::string PathOf(const std::string& array, std::size_t index);
  [[noreturn]] static void Fail(const std::string& path, const std::string& message);

  bool Has(std::string_view key) const;
  // Null when absent.
  const nlohmann::json* Find(std::string_view key);
  const nlohmann::json& Required(std::string_view key);

  std::string String(std::string_view key, const std::string& fallback);
  std::string RequiredString(std::string_view key);
  float Number(std::string_view key, float fallback);
  float RequiredNumber(std::string_view key);
  int Integer(std::string_view key, int fallback, int minimum, int maximum);
  bool Bool(std::string_view key, bool fallback);
  Vec2 Point(std::string_view key, Vec2 fallback);
  // An array (empty when absent: the reader's own, valid while the reader is).
  const nlohmann::json& Array(std::string_view key);

  // Conversions of values found elsewhere (array items), with their path.
  static float ToNumber(const nlohmann::json& value, const std::string& path);
  static int ToInteger(const nlohmann::json& value, const std::string& path, int minimum, int maximum);
  static std::string ToString(const nlohmann::json& value, const std::string& path);
  static Vec2 ToPoint(const nlohmann::json& value, const std::string& path);
  // A list of exactly count numbers.
  static std::vector<float> ToNumbers(const nlohmann::json& value, const std::string& path, std::size_t count);
  // 1 to 64 characters of A-Z a-z 0-9 _ . -
  static std::string ToId(const nlohmann::json& value, const std::string& path);

  void Finish() const;

 private:
  const nlohmann::json& value_;
  std::string path_;
  std::vector<std::string> read_;
  // Not a function's static: a model is read on worker threads, which may still be at work
  // while the process's statics are destroyed at exit.
  nlohmann::json empty_ = nlohmann::json::array();
};

}  // namespace nk
