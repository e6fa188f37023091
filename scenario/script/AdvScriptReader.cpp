/*
 * Turns the start of a script text into one command and reports how many units that took.
 * AdvScpInspect skips line feeds, gives plain text to CmdReadMessage, and looks up a tag through
 * SearchCmdName; the table's form for that command decides what is read next. Tags with arguments
 * go to ReadArguments, which may first cut out quoted texts and then lets CmdReadGetPrm split the
 * rest into pairs for StoreValue. Counts always refer to the text as given, even where a shortened
 * copy was parsed, because the caller advances its address by them.
 */
#include "scenario/script/AdvScriptReader.h"

#include "platform/core/Log.h"
#include "platform/text/IntParse.h"
#include "platform/text/Utf16.h"

namespace nk {
namespace {

constexpr char16_t kLf = u'\n';
constexpr std::u16string_view kNameEnds = u" ]";

// A piece of script for a log line: its first units only, so a broken script cannot flood
// the log.
std::string Excerpt(std::u16string_view text) {
  constexpr std::size_t kMax = 24;
  return Utf16ToUtf8(text.substr(0, kMax)) + (text.size() > kMax ? "…" : "");
}

// Line feeds in the script are only layout; a line break in the shown message comes from [r].
void AppendWithoutLineFeeds(std::u16string& out, std::u16string_view text) {
  for (char16_t c : text)
    if (c != kLf) out += c;
}

void AppendName(std::u16string& out, const std::string* name) {
  if (name) out += Utf8ToUtf16(*name);
}

// A tag's name at the start of text (which starts with "[").
struct TagName {
  std::u16string_view name;
  // Units through the blank or "]" that ends the name.
  int consumed = 0;
  // Tells whether arguments can follow: true for "[p]", false for "[wait time=5]", where the blank
  // ends the name.
  bool endedAtBracket = false;
  // No blank or "]" follows the "[" anywhere.
  bool unterminated = false;
};

// The search starts at 1 to pass the "[", so text must not be empty. "[wait time=5]" gives the
// name "wait" and 6 units consumed; "[p]" gives "p" and 3.
TagName ScanName(std::u16string_view text) {
  const std::size_t end = text.find_first_of(kNameEnds, 1);
  if (end == std::u16string_view::npos) return {text.substr(1), static_cast<int>(text.size()), false, true};
  return {text.substr(1, end - 1), static_cast<int>(end + 1), text[end] == u']', false};
}

void StoreValue(AdvScpCmd& cmd, std::size_t slot, const AdvScpArg& arg, std::u16string_view value) {
  switch (arg.kind) {
    case AdvScpCmdPrmType::PRM_NUMBER: {
      const std::optional<int> number = ParseInt32(value);
      if (!number) {
        Log::Warning("Script: {}={} is not a whole number; the argument keeps {}", Utf16ToUtf8(arg.name),
                     Excerpt(value), cmd.Arg[slot]);
        return;
      }
      cmd.Arg[slot] = *number;
      return;
    }
    // The first text that is not empty stays. This protects a quoted text that ReadArguments has
    // already stored: cutting the quotes from storage="a01" layer=1 leaves "storage= layer=1",
    // where "layer" is offered as the value of "storage" and must not replace "a01".
    case AdvScpCmdPrmType::PRM_FILENAME:
    case AdvScpCmdPrmType::PRM_DISPTEXT:
      // An empty text counts as none, so the "" that "modelcreate" and "splitvoice" start
      // their file name with gives way to the script's value.
      if (!cmd.ArgText[slot] || cmd.ArgText[slot]->empty()) cmd.ArgText[slot] = std::u16string(value);
      return;
    // Label names are kept without their "*", so "*scene2" is stored as "scene2". Unlike a file
    // name, a later value replaces an earlier one.
    case AdvScpCmdPrmType::PRM_LABELTEXT: {
      std::u16string label;
      for (char16_t c : value)
        if (c != u'*') label += c;
      cmd.ArgText[slot] = std::move(label);
      return;
    }
  }
}

}  // namespace

// The consumed units are returned even when no command is found, so the caller can move past the
// tag's name. An empty name, as in "[]", gives CMD_NONE without a log line.
int AdvScriptReader::SearchCmdName(std::u16string_view text, AdvScpCmdList& id) {
  id = AdvScpCmdList::CMD_NONE;
  const TagName tag = ScanName(text);
  if (tag.unterminated || tag.name.empty()) return tag.consumed;
  const AdvScpCmdTable::Lookup lookup = AdvScpCmdTable::Find(tag.name);
  if (lookup.commandlessAlias) Log::Warning("Script: [{}] names no command; the tag is passed over", Excerpt(tag.name));
  if (lookup.id == AdvScpCmdList::CMD_NONE && !lookup.commandlessAlias)
    Log::Warning("{}: [{}", kUnknownCommand, Excerpt(tag.name));
  id = lookup.id;
  return tag.consumed;
}

// Collects text until [p], a tag that is no message part, or the end. "Hi[r]you[p]x" gives "Hi", a
// line feed and "you", with Arg slot 0 set to 1 and 11 units consumed. When nothing is collected
// cmd stays untouched, though the result can still be above 0 for skipped line feeds or absent
// names.
int AdvScriptReader::CmdReadMessage(std::u16string_view text, AdvScpCmd& cmd, const AdvHeroineNames& names) {
  std::u16string s;
  bool page = false;
  std::size_t k = 0;
  const std::size_t n = text.size();
  while (k < n) {
    while (k < n && text[k] == kLf) ++k;
    if (k >= n) break;
    if (text[k] != u'[') {
      std::size_t next = text.find(u'[', k);
      if (next == std::u16string_view::npos) next = n;
      AppendWithoutLineFeeds(s, text.substr(k, next - k));
      k = next;
      continue;
    }
    const TagName tag = ScanName(text.substr(k));
    if (tag.unterminated) {
      // No tag can follow: the rest is text.
      Log::Warning("Script: \"[\" without a blank or \"]\" after it; read as text: {}", Excerpt(text.substr(k)));
      AppendWithoutLineFeeds(s, text.substr(k));
      k = n;
      break;
    }
    if (tag.name == u"r") {
      s += kLf;
    } else if (tag.name == u"p") {
      page = true;
      k += static_cast<std::size_t>(tag.consumed);
      break;
    } else if (tag.name == u"lastname") {
      AppendName(s, names.lastName);
    } else if (tag.name == u"firstname") {
      AppendName(s, names.firstName);
    } else {
      // Any other tag ends the message and is not consumed, so the next read starts at its "[".
      break;
    }
    k += static_cast<std::size_t>(tag.consumed);
  }
  if (!s.empty() || page) {
    cmd.CmdID = AdvScpCmdList::CMD_MESSAGE;
    cmd.Arg.assign(1, page ? 1 : 0);
    cmd.ArgText.assign(1, std::move(s));
  }
  return static_cast<int>(k);
}

// Positions are searched anew in each round because the erase shifts them. A quote whose partner
// is missing or lies beyond the first "]" ends the loop and stays in the text. From storage="a01"]
// it removes 5 units, the quotes included, and leaves "storage=]".
int AdvScriptReader::CutDoubleQuotationText(std::u16string& text, std::vector<std::u16string>& quoted) {
  int removed = 0;
  for (;;) {
    const std::size_t close = text.find(u']', 1);
    if (close == std::u16string::npos) break;
    const std::size_t open = text.find(u'"');
    if (open == std::u16string::npos || open >= close) break;
    const std::size_t end = text.find(u'"', open + 1);
    if (end == std::u16string::npos || end >= close) break;
    quoted.emplace_back(text.substr(open + 1, end - open - 1));
    text.erase(open, end - open + 1);
    removed += static_cast<int>(end - open + 1);
  }
  return removed;
}

// Blanks and "=" separate pieces alike, so "time=5" and "time 5" read the same. A piece that
// follows a known name is its value; one that neither follows a name nor is one is ignored.
int AdvScriptReader::CmdReadGetPrm(std::u16string_view text, AdvScpCmd& cmd, std::span<const AdvScpArg> args) {
  const std::size_t close = text.find(u']');
  if (close == std::u16string_view::npos) return 0;
  const std::u16string_view inside = text.substr(0, close);
  // Each piece is compared with the names in its own turn, also when it serves as the value
  // of the name before it.
  constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  std::size_t pending = kNoSlot;
  std::size_t start = 0;
  while (start < inside.size()) {
    const std::size_t end = inside.find_first_of(u" =", start);
    const std::size_t stop = end == std::u16string_view::npos ? inside.size() : end;
    const std::u16string_view piece = inside.substr(start, stop - start);
    start = stop + 1;
    if (piece.empty()) continue;
    if (pending != kNoSlot) StoreValue(cmd, pending, args[pending], piece);
    pending = kNoSlot;
    for (std::size_t slot = 0; slot < args.size(); ++slot) {
      if (piece != args[slot].name) continue;
      pending = slot;
      break;
    }
  }
  // A quoted value leaves its name behind without one: "storage=]".
  if (pending != kNoSlot && !cmd.ArgText[pending])
    Log::Warning("Script: argument {} has no value; it keeps its default", Utf16ToUtf8(args[pending].name));
  return static_cast<int>(close + 1);
}

// Writes to cmd's slots by index, so they must be sized before the call.
int AdvScriptReader::ReadArguments(std::u16string_view text, AdvScpCmd& cmd, const AdvScpCmdInfo& info) {
  if (info.form == AdvCmdForm::Unread) {
    // Arguments are not read, but they are no message text either.
    const std::size_t close = text.find(u']');
    return close == std::u16string_view::npos ? 0 : static_cast<int>(close + 1);
  }
  if (info.emptyFileName) {
    cmd.Arg[0] = 0;
    cmd.ArgText[1] = std::u16string();
  }
  if (info.quoted != AdvQuoted::None) {
    // Only the text up to the tag's "]" can hold its quotes; cut them from a copy of that.
    const std::size_t close = text.find(u']', 1);
    if (close != std::u16string_view::npos) {
      std::u16string tag(text.substr(0, close + 1));
      std::vector<std::u16string> quoted;
      const int removed = CutDoubleQuotationText(tag, quoted);
      if (!quoted.empty()) {
        // Only the first quoted text is used; further ones are cut and dropped. Both returns add
        // the removed units back: storage="a01"] has 14 units, of which 5 are cut and 9 remain in
        // the copy.
        cmd.ArgText[static_cast<std::size_t>(info.quotedSlot)] = std::move(quoted.front());
        if (info.quoted == AdvQuoted::ReplacesParsing) return removed + static_cast<int>(tag.find(u']')) + 1;
        return removed + CmdReadGetPrm(tag, cmd, info.args);
      }
    }
  }
  return CmdReadGetPrm(text, cmd, info.args);
}

// cmd must come in fresh: nothing here resets it, and a CMD_MESSAGE left from an earlier read
// would be taken for a new message.
int AdvScriptReader::AdvScpInspect(std::u16string_view text, AdvScpCmd& cmd, const AdvHeroineNames& names) {
  const std::size_t n = text.size();
  std::size_t p = 0;
  for (;;) {
    while (p < n && text[p] == kLf) ++p;
    if (p >= n) return static_cast<int>(p);
    if (text[p] != u'[') {
      p += static_cast<std::size_t>(CmdReadMessage(text.substr(p), cmd, names));
      if (cmd.CmdID == AdvScpCmdList::CMD_MESSAGE) return static_cast<int>(p);
      continue;
    }
    const TagName tag = ScanName(text.substr(p));
    if (tag.unterminated) {
      p += static_cast<std::size_t>(CmdReadMessage(text.substr(p), cmd, names));
      return static_cast<int>(p);
    }
    AdvScpCmdList id = AdvScpCmdList::CMD_NONE;
    const std::size_t nameStart = p;
    p += static_cast<std::size_t>(SearchCmdName(text.substr(p), id));
    const AdvScpCmdInfo& info = AdvScpCmdTable::Get(id);
    switch (info.form) {
      case AdvCmdForm::MessagePart: {
        // [r] and [p] where a read begins have no effect; a name starts a message.
        if (id == AdvScpCmdList::CMD_LASTNAME || id == AdvScpCmdList::CMD_FIRSTNAME) p = nameStart;
        // After [r] or [p] the position is already past the tag, so "[p]Hello[p]" gives the
        // message "Hello". For a name it is back at the "[", so that CmdReadMessage inserts the
        // name.
        p += static_cast<std::size_t>(CmdReadMessage(text.substr(p), cmd, names));
        if (cmd.CmdID == AdvScpCmdList::CMD_MESSAGE) return static_cast<int>(p);
        continue;
      }
      case AdvCmdForm::NoArguments:
        if (id != AdvScpCmdList::CMD_NONE) {
          cmd.CmdID = id;
          return static_cast<int>(p);
        }
        // Passes over the alias tag's arguments too, which would otherwise be read as message
        // text.
        if (!tag.endedAtBracket && AdvScpCmdTable::Find(tag.name).commandlessAlias) {
          const std::size_t close = text.find(u']', p);
          if (close != std::u16string_view::npos) p = close + 1;
        }
        continue;
      case AdvCmdForm::Message:
        continue;
      case AdvCmdForm::Arguments:
      case AdvCmdForm::Unread: {
        cmd.CmdID = id;
        cmd.Arg.assign(static_cast<std::size_t>(info.slots), 0);
        cmd.ArgText.assign(static_cast<std::size_t>(info.slots), std::nullopt);
        // When no "]" follows, ReadArguments returns 0 and the position stays just behind the
        // name's blank.
        if (!tag.endedAtBracket) return static_cast<int>(p) + ReadArguments(text.substr(p), cmd, info);
        // No arguments may be parsed here: in "[wait]Hello[p]" the search for "]" would run on to
        // the one of [p] and swallow the message.
        if (info.form == AdvCmdForm::Arguments) {
          if (info.emptyFileName) cmd.ArgText[1] = std::u16string();
          Log::Warning("Script: [{}] written without arguments; they keep their defaults", Utf16ToUtf8(info.keyword));
        }
        return static_cast<int>(p);
      }
    }
  }
}

}  // namespace nk
