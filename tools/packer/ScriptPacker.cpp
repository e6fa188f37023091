/*
 * Runs scripts through the app's reader and takes the warnings it logs as the verdict. CheckScript
 * catches them with a log sink that lasts for one script, and both Run and CheckTalks build on it.
 * Run reports every problem of a story file and skips that file, while CheckTalks throws at the
 * first bad talk, as the table checks do. A story file that passes is encrypted, written and then
 * listed in the catalog.
 */
#include "tools/packer/ScriptPacker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

#include "foundation/assets/DownloadLabels.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "platform/core/Log.h"
#include "platform/crypto/Crypto.h"
#include "platform/text/Utf16.h"
#include "scenario/script/AdvScriptReader.h"
#include "scenario/script/AdvScriptText.h"

namespace nk::packer {
namespace {

namespace fs = std::filesystem;

// Collects the warnings logged while it lives; the previous sink is restored after.
class Problems {
 public:
  Problems() {
    // The sink holds a pointer to this object, so the object must stay where it is until the
    // destructor puts the previous sink back; hence the deleted copies.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) lines_.emplace_back(line);
    });
  }
  ~Problems() { Log::SetSink(previous_); }
  Problems(const Problems&) = delete;
  Problems& operator=(const Problems&) = delete;
  // Moves the lines out, so it is meant to be called once, when the reading is over.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  Log::Sink previous_;
  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> ScriptPacker::CheckScript(std::string_view script) {
  Problems problems;
  std::u16string text = Utf8ToUtf16(script);
  AdvScriptText::Preprocess(text);
  std::u16string_view rest = text;
  for (;;) {
    AdvScpCmd cmd;
    const int consumed = AdvScriptReader::AdvScpInspect(rest, cmd);
    // The count is clamped because remove_prefix past the end is undefined; a negative count turns
    // into a huge one and drops the whole rest. CMD_NONE is the loop's only exit, so the reader
    // has to return it when the text runs out.
    rest.remove_prefix(std::min<std::size_t>(static_cast<std::size_t>(consumed), rest.size()));
    if (cmd.CmdID == AdvScpCmdList::CMD_NONE) break;
  }
  return problems.Take();
}

void ScriptPacker::CheckTalks(std::string_view table) {
  HomeVoiceTextComponent component;
  // Parse throws by itself on a malformed table, so the talks are read only from a table that
  // parsed.
  const std::unique_ptr<HomeVoiceText> talks = component.Parse(table);
  for (std::size_t i = 0; i < talks->table.size(); ++i) {
    const auto& row = talks->table[i];
    const std::vector<std::string> problems = CheckScript(row.value);
    // Line 1 is the header.
    if (!problems.empty())
      throw std::runtime_error("line " + std::to_string(i + 2) + ": " + row.key + ": " + problems.front());
  }
}

void ScriptPacker::Run(const Encryption& cipher, const Write& write, std::vector<AssetEntry>& catalog) {
  std::error_code ec;
  // Content without a scenarios folder has no stories to pack, which is not a failure.
  if (!fs::is_directory(scenarios_, ec)) return;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(scenarios_, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  // The whole stem must match: "merlo_sc_12" and "merlo_sc_12_3" pass, "merlo_sc_12_" does not.
  static const std::regex kName("merlo_sc_[0-9]+(_[0-9]+)?");
  for (const fs::path& file : files) {
    const std::string name = file.stem().string();
    if (file.extension() != ".txt" || !std::regex_match(name, kName)) {
      fail_(file, std::string("a story file is named ") + kPrefix + " and the scenario id, .txt");
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open has its fail bit set and is reported here; otherwise the next test
    // would call it empty.
    if (!in.good() && !in.eof()) {
      fail_(file, "cannot be read");
      continue;
    }
    if (text.empty() || !IsValidUtf8(text)) {
      fail_(file, "a story file is UTF-8 text and not empty");
      continue;
    }
    const std::vector<std::string> problems = CheckScript(text);
    if (!problems.empty()) {
      for (const std::string& problem : problems) fail_(file, problem);
      continue;
    }
    const std::vector<std::uint8_t> bytes = cipher.EncryptStringToBytes(text);
    // Size and hash are taken from the encrypted bytes, the same ones that are written.
    AssetEntry entry{name, "scenario/" + name + ".bytes",
                     {std::string(Constants::DownloadLabels::Default), "scenario"},
                     static_cast<std::int64_t>(bytes.size()), crypto::Sha256Hex(bytes)};
    write(fs::path("content") / entry.file, bytes);
    catalog.push_back(std::move(entry));
  }
}

}  // namespace nk::packer
