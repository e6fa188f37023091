// The reader of the tag language: turns script text (after preprocessing, in UTF-16 code
// units, so every count is one the scripts' addresses use) into one command at a time,
// driven by the command table alone. It keeps no state; each function returns how many
// units it consumed, never more than the text it was given.
//
// Where the language leaves a form undefined, the reader gives the command's defaults or id
// 0 and logs a line, and never reads past the end or drops message text: a "[" with no blank
// or "]" after it starts no tag, and it and the rest of the text are shown as message text;
// an argument name without a value, or a number that is no integer, keeps the slot's
// default; a command with arguments written as "[name]" reads none; the alias words without
// a command pass over their whole tag.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/script/AdvScpCmd.h"
#include "scenario/script/AdvScpCmdTable.h"

namespace nk {

// The heroine's names that [lastname] and [firstname] insert, as UTF-8; null for none.
struct AdvHeroineNames {
  const std::string* lastName = nullptr;
  const std::string* firstName = nullptr;
};

class AdvScriptReader {
 public:
  // Logged for a tag name that is neither a keyword nor an alias.
  static constexpr std::string_view kUnknownCommand = "一致するコマンド名が存在しない";

  // Reads one command from the start of text into cmd (CMD_NONE when none remains).
  static int AdvScpInspect(std::u16string_view text, AdvScpCmd& cmd, const AdvHeroineNames& names = {});
  // text starts with "[": the id of the tag's name (CMD_NONE for none), and the units
  // through the blank or "]" that ends the name.
  static int SearchCmdName(std::u16string_view text, AdvScpCmdList& id);
  // One message from the start of text: CMD_MESSAGE with its text in ArgText slot 0 and 1
  // in Arg slot 0 when it ended at [p]; CMD_NONE when it holds no text and no [p].
  static int CmdReadMessage(std::u16string_view text, AdvScpCmd& cmd, const AdvHeroineNames& names = {});
  // Cuts the double-quoted texts before the tag's "]" out of text, into quoted; returns the
  // units removed.
  static int CutDoubleQuotationText(std::u16string& text, std::vector<std::u16string>& quoted);
  // Parses "name=value" pairs up to text's first "]" into cmd's slots; returns the units
  // through that "]", or 0 when text has none.
  static int CmdReadGetPrm(std::u16string_view text, AdvScpCmd& cmd, std::span<const AdvScpArg> args);
  // The argument reader of a command with slots (CmdReadFunc): text is what follows the
  // blank after the tag's name.
  static int ReadArguments(std::u16string_view text, AdvScpCmd& cmd, const AdvScpCmdInfo& info);
};

}  // namespace nk
