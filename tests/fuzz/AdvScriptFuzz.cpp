// Fuzz target of the scenario script reader: any bytes as a script, through the preload
// scan, the five preprocessing steps, every jump label and the reading of every command.
// The reader must end, consume no more than it is given and keep its labels inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/text/Utf16.h"
#include "scenario/script/AdvScriptReader.h"
#include "scenario/script/AdvScriptText.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void ReadAll(std::u16string_view text, const nk::AdvHeroineNames& names) {
  std::size_t at = 0;
  for (;;) {
    nk::AdvScpCmd cmd;
    const int consumed = nk::AdvScriptReader::AdvScpInspect(text.substr(at), cmd, names);
    Check(consumed >= 0 && at + static_cast<std::size_t>(consumed) <= text.size());
    at += static_cast<std::size_t>(consumed);
    if (cmd.CmdID == nk::AdvScpCmdList::CMD_NONE) return;
    Check(consumed > 0);
    Check(cmd.Arg.size() == cmd.ArgText.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    nk::Log::SetMinimumLevel(nk::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  const std::u16string raw = nk::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)nk::AdvScriptText::ScanPreload(raw);
  std::u16string text = raw;
  const nk::AdvLabels labels = nk::AdvScriptText::Preprocess(text);
  Check(labels.names.size() == labels.addresses.size());
  const std::string last = "湯川";
  const std::string first = "ゆい";
  const nk::AdvHeroineNames names{&last, &first};
  ReadAll(text, names);
  for (int address : labels.addresses) {
    Check(address >= 0 && static_cast<std::size_t>(address) <= text.size());
    ReadAll(std::u16string_view(text).substr(static_cast<std::size_t>(address)), names);
  }
  return 0;
}
