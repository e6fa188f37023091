/*
 * Keeps the command table as constant data and answers two lookups on it: by id, a direct index
 * into the array, and by a tag's name, a binary search over a sorted list of keywords and aliases.
 * The argument arrays come first because the rows refer to them by span, and a row's slot count is
 * the length of its array. A compile-time check ties each row's position to its id. The sorted
 * list is built on the first lookup of a name that is not empty and then kept.
 */
#include "scenario/script/AdvScpCmdTable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace nk {
namespace {

using enum AdvScpCmdPrmType;

// An entry's position in one of these arrays is its slot, the index passed to AdvScpCmd::Number or
// Text. Reordering entries, or inserting one before the end, moves values away from the slots
// their readers ask for.
constexpr AdvScpArg kNameArgs[] = {{u"txt", PRM_DISPTEXT}};
// The quoted text of a link goes to slot 1, so a label at slot 0 and a quoted caption can stand in
// one tag. As txt keeps its first value, the quoted text wins over a txt argument.
constexpr AdvScpArg kLinkArgs[] = {{u"target", PRM_LABELTEXT}, {u"txt", PRM_DISPTEXT}};
constexpr AdvScpArg kJumpArgs[] = {{u"target", PRM_LABELTEXT}};
constexpr AdvScpArg kFilejumpArgs[] = {{u"layer", PRM_FILENAME}};
constexpr AdvScpArg kTimeArgs[] = {{u"time", PRM_NUMBER}};
constexpr AdvScpArg kStorageArgs[] = {{u"storage", PRM_FILENAME}};
// Shared by CMD_SHAKE and CMD_BG_SHAKE, so a change here reaches both tags and their aliases
// "quake" and "quakeb".
constexpr AdvScpArg kShakeArgs[] = {
    {u"time", PRM_NUMBER}, {u"hmax", PRM_NUMBER}, {u"vmax", PRM_NUMBER}, {u"repeat", PRM_NUMBER}};
constexpr AdvScpArg kFeeliconArgs[] = {{u"layer", PRM_NUMBER}, {u"id", PRM_NUMBER}};
// time stays at slot 0, as in kTimeArgs, so both fades carry it in the same place.
constexpr AdvScpArg kFadeoutArgs[] = {{u"time", PRM_NUMBER}, {u"color", PRM_NUMBER}};
constexpr AdvScpArg kStorageTimeArgs[] = {{u"storage", PRM_FILENAME}, {u"time", PRM_NUMBER}};
constexpr AdvScpArg kPlayseArgs[] = {{u"storage", PRM_FILENAME}, {u"loop", PRM_NUMBER}};
constexpr AdvScpArg kPlayvoiceArgs[] = {{u"storage", PRM_FILENAME}, {u"full", PRM_NUMBER}, {u"layer", PRM_NUMBER}};
constexpr AdvScpArg kSoundFadeArgs[] = {{u"storage", PRM_FILENAME}, {u"volume", PRM_NUMBER}, {u"time", PRM_NUMBER}};
constexpr AdvScpArg kChangewindowArgs[] = {{u"window", PRM_NUMBER}};
constexpr AdvScpArg kChangetxtsizeArgs[] = {{u"size", PRM_NUMBER}};
constexpr AdvScpArg kPosArgs[] = {{u"pos", PRM_NUMBER}};
// message is a label text: it loses its "*", and a repeat replaces the earlier value.
constexpr AdvScpArg kTelopfadeinArgs[] = {{u"displaytime", PRM_NUMBER}, {u"message", PRM_LABELTEXT}};
// color is a text here but a number in kFadeoutArgs. A flash's color is therefore read with
// Text(3), while Number(3) stays 0.
constexpr AdvScpArg kFlashArgs[] = {
    {u"speed", PRM_NUMBER}, {u"count", PRM_NUMBER}, {u"type", PRM_NUMBER}, {u"color", PRM_LABELTEXT}};
constexpr AdvScpArg kTipsdisplayArgs[] = {{u"display", PRM_NUMBER}, {u"title", PRM_LABELTEXT}};
constexpr AdvScpArg kMessageLabelArgs[] = {{u"message", PRM_LABELTEXT}};
// This time is stored as text, unlike the other time arguments: Text(0) gives it and Number(0) is
// 0.
constexpr AdvScpArg kBufadetimeArgs[] = {{u"time", PRM_LABELTEXT}};
constexpr AdvScpArg kEffectdisplayArgs[] = {{u"id", PRM_NUMBER}, {u"layer", PRM_NUMBER}, {u"pos", PRM_NUMBER}};
constexpr AdvScpArg kEffectdeleteArgs[] = {{u"id", PRM_NUMBER}};
// The file name must stay at slot 1, because emptyFileName presets that text slot and the row
// names it as the quoted slot.
constexpr AdvScpArg kModelcreateArgs[] = {{u"layer", PRM_NUMBER}, {u"storage", PRM_FILENAME}};
constexpr AdvScpArg kModelpossetArgs[] = {{u"layer", PRM_NUMBER}, {u"pos", PRM_NUMBER}};
constexpr AdvScpArg kLayerTimeArgs[] = {{u"layer", PRM_NUMBER}, {u"time", PRM_NUMBER}};
// Shared by the three moving commands, which therefore agree on all four slots.
constexpr AdvScpArg kMovingArgs[] = {
    {u"layer", PRM_NUMBER}, {u"time", PRM_NUMBER}, {u"stoppoint", PRM_NUMBER}, {u"direction", PRM_NUMBER}};
constexpr AdvScpArg kModelmotionchangeArgs[] = {{u"layer", PRM_NUMBER}, {u"motion", PRM_NUMBER}};
constexpr AdvScpArg kModelexpressionArgs[] = {{u"layer", PRM_NUMBER}, {u"expression", PRM_NUMBER}};
constexpr AdvScpArg kLayerArgs[] = {{u"layer", PRM_NUMBER}};
constexpr AdvScpArg kChangeArgs[] = {{u"change", PRM_NUMBER}};
constexpr AdvScpArg kBlurArgs[] = {{u"display", PRM_NUMBER}};
// Unlike the message of kMessageLabelArgs, this one keeps its first value when repeated.
constexpr AdvScpArg kTitleArgs[] = {{u"message", PRM_DISPTEXT}};
constexpr AdvScpArg kWindowchangeArgs[] = {{u"window", PRM_NUMBER}, {u"id", PRM_NUMBER}};
constexpr AdvScpArg kAnimloopArgs[] = {{u"loop", PRM_NUMBER}, {u"layer", PRM_NUMBER}};
// voice is at slot 1 for the same reason as storage in kModelcreateArgs. The numbers around it
// keep their own positions, so loop is Number(4) and slot 1 of Arg holds no argument.
constexpr AdvScpArg kSplitvoiceArgs[] = {{u"layer", PRM_NUMBER},      {u"voice", PRM_FILENAME}, {u"motion", PRM_NUMBER},
                                         {u"expression", PRM_NUMBER}, {u"loop", PRM_NUMBER},    {u"cheek", PRM_NUMBER}};
constexpr AdvScpArg kCheekArgs[] = {{u"layer", PRM_NUMBER}, {u"fade", PRM_NUMBER}};

// Get's answer for ids outside the table. Its default values equal those of the CMD_NONE row, so a
// caller cannot tell the two apart by content.
constexpr AdvScpCmdInfo kNone{};

// With no slots, Number gives 0 and Text gives null for whatever slot is asked.
constexpr AdvScpCmdInfo Plain(AdvScpCmdList id, std::u16string_view keyword) {
  return {id, keyword, AdvCmdForm::NoArguments, 0, {}, AdvQuoted::None, 0, false};
}
// Differs from Plain in the form alone, which is what tells the reader that the tag belongs to
// message text.
constexpr AdvScpCmdInfo Part(AdvScpCmdList id, std::u16string_view keyword) {
  return {id, keyword, AdvCmdForm::MessagePart, 0, {}, AdvQuoted::None, 0, false};
}
// The slot count is passed by hand because there is no argument array to measure. "effect" gets 5
// slots, whose numbers stay 0 and whose texts stay none.
constexpr AdvScpCmdInfo Unread(AdvScpCmdList id, std::u16string_view keyword, int slots) {
  return {id, keyword, AdvCmdForm::Unread, slots, {}, AdvQuoted::None, 0, false};
}
// The slot count comes from args, so the two cannot disagree: kShakeArgs gives 4 slots. quotedSlot
// counts only when quoted is not None, and must then be the index of a text argument.
// emptyFileName needs a command with at least two slots, the second a file name.
constexpr AdvScpCmdInfo Args(AdvScpCmdList id, std::u16string_view keyword, std::span<const AdvScpArg> args,
                             AdvQuoted quoted = AdvQuoted::None, int quotedSlot = 0, bool emptyFileName = false) {
  return {id, keyword, AdvCmdForm::Arguments, static_cast<int>(args.size()), args, quoted, quotedSlot, emptyFileName};
}

// Indexed by id; ids 0 and 1 have no keyword.
constexpr std::array<AdvScpCmdInfo, AdvScpCmdTable::CMD_NUM> kCommands{{
    Plain(AdvScpCmdList::CMD_NONE, u""),
    {AdvScpCmdList::CMD_MESSAGE, u"", AdvCmdForm::Message, 1, {}, AdvQuoted::None, 0, false},
    Args(AdvScpCmdList::CMD_MSGNAME, u"name", kNameArgs, AdvQuoted::ReplacesParsing, 0),
    Part(AdvScpCmdList::CMD_LF, u"r"),
    Part(AdvScpCmdList::CMD_PAGE, u"p"),
    Args(AdvScpCmdList::CMD_SELECT, u"link", kLinkArgs, AdvQuoted::ThenParsing, 1),
    Plain(AdvScpCmdList::CMD_SELWAIT, u"s"),
    Args(AdvScpCmdList::CMD_JUMP, u"jump", kJumpArgs, AdvQuoted::ReplacesParsing, 0),
    Args(AdvScpCmdList::CMD_FILEJUMP, u"filejump", kFilejumpArgs, AdvQuoted::ReplacesParsing, 0),
    Args(AdvScpCmdList::CMD_WAIT, u"wait", kTimeArgs),
    Args(AdvScpCmdList::CMD_BG, u"image", kStorageArgs, AdvQuoted::ReplacesParsing, 0),
    Args(AdvScpCmdList::CMD_STILL, u"still", kStorageArgs, AdvQuoted::ReplacesParsing, 0),
    Args(AdvScpCmdList::CMD_BG_SHAKE, u"imageshake", kShakeArgs),
    Args(AdvScpCmdList::CMD_FEEL_ICON, u"feelicon", kFeeliconArgs),
    Args(AdvScpCmdList::CMD_FADE_IN, u"fadein", kTimeArgs),
    Args(AdvScpCmdList::CMD_FADE_OUT, u"fadeout", kFadeoutArgs),
    Args(AdvScpCmdList::CMD_SHAKE, u"shake", kShakeArgs),
    Plain(AdvScpCmdList::CMD_SHAKE_STOP, u"shakestop"),
    Args(AdvScpCmdList::CMD_PLAY_BGM, u"fadeinbgm", kStorageTimeArgs, AdvQuoted::ThenParsing, 0),
    Args(AdvScpCmdList::CMD_STOP_BGM, u"fadeoutbgm", kStorageTimeArgs, AdvQuoted::ThenParsing, 0),
    Args(AdvScpCmdList::CMD_PLAY_SE, u"playse", kPlayseArgs, AdvQuoted::ThenParsing, 0),
    Args(AdvScpCmdList::CMD_STOP_SE, u"stopse", kStorageArgs, AdvQuoted::ReplacesParsing, 0),
    Args(AdvScpCmdList::CMD_PLAY_VOICE, u"playvoice", kPlayvoiceArgs, AdvQuoted::ThenParsing, 0),
    Args(AdvScpCmdList::CMD_STOP_VOICE, u"stopvoice", kStorageArgs, AdvQuoted::ReplacesParsing, 0),
    Unread(AdvScpCmdList::CMD_EFFECT, u"effect", 5),
    Unread(AdvScpCmdList::CMD_EFFECT_DELETE, u"effectfree", 1),
    Args(AdvScpCmdList::CMD_FADE_SOUND_BGM, u"fadesoundbgm", kSoundFadeArgs, AdvQuoted::ThenParsing, 0),
    Args(AdvScpCmdList::CMD_FADE_SOUND_SE, u"fadesoundse", kSoundFadeArgs, AdvQuoted::ThenParsing, 0),
    Args(AdvScpCmdList::CMD_TXT_WINDOW_CHANGE, u"changewindow", kChangewindowArgs),
    Args(AdvScpCmdList::CMD_TXT_SIZE_CHANGE, u"changetxtsize", kChangetxtsizeArgs),
    Args(AdvScpCmdList::CMD_TXT_POS_CHANGE, u"changetxtpos", kPosArgs),
    Args(AdvScpCmdList::CMD_TELOP_FADE_IN, u"telopfadein", kTelopfadeinArgs),
    Plain(AdvScpCmdList::CMD_TELOP_FADE_OUT, u"telopfadeout"),
    Args(AdvScpCmdList::CMD_FLASH, u"flash", kFlashArgs),
    Args(AdvScpCmdList::CMD_TIPS_DISPLAY, u"tipsdisplay", kTipsdisplayArgs),
    Args(AdvScpCmdList::CMD_TIPS_MESSAGE, u"tipstext", kMessageLabelArgs),
    Args(AdvScpCmdList::CMD_BLACKWINDOW_FADEIN, u"blackwindowfadein", kMessageLabelArgs),
    Plain(AdvScpCmdList::CMD_BLACKWINDOW_FADEOUT, u"blackwindowfadeout"),
    Args(AdvScpCmdList::CMD_BLACKWINDOW_ALIGMENT, u"blackwindowaligment", kPosArgs),
    Args(AdvScpCmdList::CMD_BU_FADE_TIME, u"bufadetime", kBufadetimeArgs),
    Args(AdvScpCmdList::CMD_ANIM_EFFECT_DISPLAY, u"effectdisplay", kEffectdisplayArgs),
    Args(AdvScpCmdList::CMD_ANIM_EFFECT_DELETE, u"effectdelete", kEffectdeleteArgs),
    Args(AdvScpCmdList::CMD_MODEL_CREATE, u"modelcreate", kModelcreateArgs, AdvQuoted::ThenParsing, 1, true),
    Args(AdvScpCmdList::CMD_MODEL_POSSET, u"modelposset", kModelpossetArgs),
    Args(AdvScpCmdList::CMD_MODEL_FADEIN, u"modelfadein", kLayerTimeArgs),
    Args(AdvScpCmdList::CMD_MODEL_FADEOUT, u"modelfadeout", kLayerTimeArgs),
    Args(AdvScpCmdList::CMD_MODEL_MOVING, u"modelmoving", kMovingArgs),
    Args(AdvScpCmdList::CMD_MODEL_MOVINGFADEIN, u"modelmovingfadein", kMovingArgs),
    Args(AdvScpCmdList::CMD_MODEL_MOVINGFADEOUT, u"modelmovingfadeout", kMovingArgs),
    Args(AdvScpCmdList::CMD_MODEL_MOTIONCHANGE, u"modelmotionchange", kModelmotionchangeArgs),
    Args(AdvScpCmdList::CMD_MODEL_EXPRESSION, u"modelexpression", kModelexpressionArgs),
    Args(AdvScpCmdList::CMD_MODEL_DISPLAYORDER, u"modeldisplayorder", kLayerArgs),
    Args(AdvScpCmdList::CMD_MODEL_DISPLAY, u"modeldisplay", kLayerArgs),
    Args(AdvScpCmdList::CMD_MODEL_HIDE, u"modelhide", kLayerArgs),
    Plain(AdvScpCmdList::CMD_TOBECONTINUED, u"tobecontinued"),
    Plain(AdvScpCmdList::CMD_STORYCLEAR, u"storyclear"),
    Args(AdvScpCmdList::CMD_MONOTONE, u"monotone", kChangeArgs),
    Args(AdvScpCmdList::CMD_SEPIA, u"sepia", kChangeArgs),
    Args(AdvScpCmdList::CMD_BLUR, u"blur", kBlurArgs),
    Args(AdvScpCmdList::CMD_TITLE, u"title", kTitleArgs),
    Args(AdvScpCmdList::CMD_WINDOWCHANGE, u"windowchange", kWindowchangeArgs),
    Part(AdvScpCmdList::CMD_LASTNAME, u"lastname"),
    Part(AdvScpCmdList::CMD_FIRSTNAME, u"firstname"),
    Args(AdvScpCmdList::CMD_ANIMLOOP, u"animloop", kAnimloopArgs),
    Args(AdvScpCmdList::CMD_SPLITVOICE, u"splitvoice", kSplitvoiceArgs, AdvQuoted::ThenParsing, 1, true),
    Args(AdvScpCmdList::CMD_MODEL_CHEEK, u"cheek", kCheekArgs),
}};

// Searched after the keywords, in this order. "quakec" and "slide" stand in the list
// without a command.
constexpr std::array<AdvScpCmdTable::Alias, 8> kAliases{{
    {u"button", AdvScpCmdList::CMD_SELECT},
    {u"quake", AdvScpCmdList::CMD_SHAKE},
    {u"quakeb", AdvScpCmdList::CMD_BG_SHAKE},
    {u"quakec", AdvScpCmdList::CMD_NONE},
    {u"slide", AdvScpCmdList::CMD_NONE},
    {u"playbgm", AdvScpCmdList::CMD_PLAY_BGM},
    {u"stopbgm", AdvScpCmdList::CMD_STOP_BGM},
    {u"voice", AdvScpCmdList::CMD_PLAY_VOICE},
}};

// Also catches a missing row: the array's length is fixed at CMD_NUM, so an unfilled last row has
// id 0 and differs from its index. With the rows of ids 3 and 4 swapped, i = 3 meets id 4 and the
// result is false.
constexpr bool IdsInOrder() {
  for (int i = 0; i < AdvScpCmdTable::CMD_NUM; ++i)
    if (static_cast<int>(kCommands[static_cast<std::size_t>(i)].id) != i) return false;
  return true;
}
// Get indexes by id without comparing it to the row, so a misplaced row has to stop the build.
static_assert(IdsInOrder(), "the command table is indexed by id");

// A word to search for and its answer. The order looks at the word alone, so equal spellings count
// as equal whatever they name, and Find can search with an empty lookup.
struct Name {
  std::u16string_view word;
  AdvScpCmdTable::Lookup lookup;
  bool operator<(const Name& other) const { return word < other.word; }
};

// Every keyword and alias with the lookup it gives, sorted for a binary search; a keyword
// comes before an alias of the same spelling, as the search order asks.
const std::vector<Name>& Names() {
  // Built once, on the first call; later calls return the same list.
  static const std::vector<Name> names = [] {
    std::vector<Name> all;
    // Starts at 2 because the first two rows have an empty keyword, which must not become a
    // searchable name.
    for (std::size_t i = 2; i < kCommands.size(); ++i) all.push_back({kCommands[i].keyword, {kCommands[i].id}});
    // The flag keeps a known word without a command apart from an unknown word, since both carry
    // CMD_NONE. "quakec" gives CMD_NONE with true, "button" gives CMD_SELECT with false.
    for (const auto& alias : kAliases) all.push_back({alias.word, {alias.id, alias.id == AdvScpCmdList::CMD_NONE}});
    // The sort has to be stable: equal words keep the order they were added in, and lower_bound
    // finds the first of them, the keyword. An unstable sort could put the alias in front.
    std::stable_sort(all.begin(), all.end());
    return all;
  }();
  return names;
}

}  // namespace

// The range check comes before the cast to an unsigned index, so a negative id gets kNone as well.
// The reference stays valid for the whole run.
const AdvScpCmdInfo& AdvScpCmdTable::Get(int id) {
  if (id < 0 || id >= CMD_NUM) return kNone;
  return kCommands[static_cast<std::size_t>(id)];
}

// Goes through the same range check, so CMD_NUM, which is an enum value but not a command, gets
// kNone.
const AdvScpCmdInfo& AdvScpCmdTable::Get(AdvScpCmdList id) { return Get(static_cast<int>(id)); }

// An unknown name gives CMD_NONE with commandlessAlias false. Case counts: "Jump" does not find
// "jump".
AdvScpCmdTable::Lookup AdvScpCmdTable::Find(std::u16string_view name) {
  if (name.empty()) return {};
  const auto& names = Names();
  const auto it = std::lower_bound(names.begin(), names.end(), Name{name, {}});
  // lower_bound gives the first word not less than name, which may be a different one: "playb"
  // lands on "playbgm". Only an equal word is a hit.
  return it == names.end() || it->word != name ? Lookup{} : it->lookup;
}

// Gives the aliases in their declared order, not the sorted order of Names.
std::span<const AdvScpCmdTable::Alias> AdvScpCmdTable::Aliases() { return kAliases; }

}  // namespace nk
