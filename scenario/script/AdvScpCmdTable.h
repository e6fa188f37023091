// The command table of the tag language, as data: for each command id its keyword, its
// arguments (name and kind, in slot order), whether a double-quoted first text may stand in
// for an argument, and the alias words. The reader (AdvScriptReader) is driven by it alone.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "scenario/script/AdvScpCmd.h"

namespace nk {

struct AdvScpArg {
  std::u16string_view name;
  AdvScpCmdPrmType kind;
};

// What a double-quoted text in a tag does for the command.
enum class AdvQuoted {
  None,             // quotes are not looked for
  ReplacesParsing,  // the quoted text fills its slot and no argument is parsed
  ThenParsing,      // the quoted text fills its slot, then the arguments are parsed
};

// How the reader treats a command's tag.
enum class AdvCmdForm {
  NoArguments,  // a tag without arguments: no slots, nothing read after the name
  Arguments,    // slots, and the arguments parsed up to the tag's "]"
  Unread,       // slots, but no argument is read ("effect", "effectfree")
  MessagePart,  // [r], [p], [lastname], [firstname]: part of message text
  Message,      // the message text itself (no keyword)
};

struct AdvScpCmdInfo {
  AdvScpCmdList id = AdvScpCmdList::CMD_NONE;
  std::u16string_view keyword;
  AdvCmdForm form = AdvCmdForm::NoArguments;
  // The number of slots of Arg and ArgText (CommandArgList's length).
  int slots = 0;
  std::span<const AdvScpArg> args;
  AdvQuoted quoted = AdvQuoted::None;
  int quotedSlot = 0;
  // "modelcreate" and "splitvoice": Arg slot 0 starts at 0 and ArgText slot 1 at "", so a
  // missing file name reads as empty text.
  bool emptyFileName = false;
};

class AdvScpCmdTable {
 public:
  static constexpr int CMD_NUM = static_cast<int>(AdvScpCmdList::CMD_NUM);

  // The entry of an id; ids outside the table get the entry of CMD_NONE.
  static const AdvScpCmdInfo& Get(AdvScpCmdList id);
  static const AdvScpCmdInfo& Get(int id);

  // The result of looking a tag's name up.
  struct Lookup {
    AdvScpCmdList id = AdvScpCmdList::CMD_NONE;
    // The name is an alias word that names no command ("quakec", "slide").
    bool commandlessAlias = false;
  };
  // The keywords of ids 2 to 65, then the aliases; exact comparison.
  static Lookup Find(std::u16string_view name);

  struct Alias {
    std::u16string_view word;
    AdvScpCmdList id;  // CMD_NONE for the words that name no command
  };
  static std::span<const Alias> Aliases();
};

}  // namespace nk
