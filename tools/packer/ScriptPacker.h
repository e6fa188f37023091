// Packs the scenario scripts of content/scenarios: each story file ("merlo_sc_" and the
// scenario id, .txt) read with the app's own reader, so a command the reader would not know
// or an argument it could not read stops the build, then encrypted like the tables into the
// catalog under its name. The same check serves the talk scripts of the home voice table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/master/Encryption.h"
#include "platform/assets/AssetEntry.h"

namespace nk::packer {

class ScriptPacker {
 public:
  using Fail = std::function<void(const std::filesystem::path& file, const std::string& reason)>;
  using Write = std::function<void(const std::filesystem::path& relative, std::span<const std::uint8_t> bytes)>;

  static constexpr const char* kFolder = "scenarios";
  static constexpr const char* kPrefix = "merlo_sc_";

  // What the reader said about the script (preprocessed, every command read), one line
  // each; empty when it read cleanly.
  static std::vector<std::string> CheckScript(std::string_view script);
  // The same for every talk of the home voice table (CSV): "line N: key: problem".
  static void CheckTalks(std::string_view table);

  ScriptPacker(std::filesystem::path scenarios, Fail fail) : scenarios_(std::move(scenarios)), fail_(std::move(fail)) {}

  // Appends the catalog's entries of the story files it wrote.
  void Run(const Encryption& cipher, const Write& write, std::vector<AssetEntry>& catalog);

 private:
  std::filesystem::path scenarios_;
  Fail fail_;
};

}  // namespace nk::packer
