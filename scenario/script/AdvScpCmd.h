// One command of the tag language as the reader returns it: its id, and for a command with
// arguments one number slot and one text slot per argument, in the order of the command
// table. A number argument's value stands in Arg, a text argument's in ArgText; a slot the
// script did not fill keeps 0 or none.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nk {

enum class AdvScpCmdList {
  CMD_NONE = 0,
  CMD_MESSAGE = 1,
  CMD_MSGNAME = 2,
  CMD_LF = 3,
  CMD_PAGE = 4,
  CMD_SELECT = 5,
  CMD_SELWAIT = 6,
  CMD_JUMP = 7,
  CMD_FILEJUMP = 8,
  CMD_WAIT = 9,
  CMD_BG = 10,
  CMD_STILL = 11,
  CMD_BG_SHAKE = 12,
  CMD_FEEL_ICON = 13,
  CMD_FADE_IN = 14,
  CMD_FADE_OUT = 15,
  CMD_SHAKE = 16,
  CMD_SHAKE_STOP = 17,
  CMD_PLAY_BGM = 18,
  CMD_STOP_BGM = 19,
  CMD_PLAY_SE = 20,
  CMD_STOP_SE = 21,
  CMD_PLAY_VOICE = 22,
  CMD_STOP_VOICE = 23,
  CMD_EFFECT = 24,
  CMD_EFFECT_DELETE = 25,
  CMD_FADE_SOUND_BGM = 26,
  CMD_FADE_SOUND_SE = 27,
  CMD_TXT_WINDOW_CHANGE = 28,
  CMD_TXT_SIZE_CHANGE = 29,
  CMD_TXT_POS_CHANGE = 30,
  CMD_TELOP_FADE_IN = 31,
  CMD_TELOP_FADE_OUT = 32,
  CMD_FLASH = 33,
  CMD_TIPS_DISPLAY = 34,
  CMD_TIPS_MESSAGE = 35,
  CMD_BLACKWINDOW_FADEIN = 36,
  CMD_BLACKWINDOW_FADEOUT = 37,
  CMD_BLACKWINDOW_ALIGMENT = 38,
  CMD_BU_FADE_TIME = 39,
  CMD_ANIM_EFFECT_DISPLAY = 40,
  CMD_ANIM_EFFECT_DELETE = 41,
  CMD_MODEL_CREATE = 42,
  CMD_MODEL_POSSET = 43,
  CMD_MODEL_FADEIN = 44,
  CMD_MODEL_FADEOUT = 45,
  CMD_MODEL_MOVING = 46,
  CMD_MODEL_MOVINGFADEIN = 47,
  CMD_MODEL_MOVINGFADEOUT = 48,
  CMD_MODEL_MOTIONCHANGE = 49,
  CMD_MODEL_EXPRESSION = 50,
  CMD_MODEL_DISPLAYORDER = 51,
  CMD_MODEL_DISPLAY = 52,
  CMD_MODEL_HIDE = 53,
  CMD_TOBECONTINUED = 54,
  CMD_STORYCLEAR = 55,
  CMD_MONOTONE = 56,
  CMD_SEPIA = 57,
  CMD_BLUR = 58,
  CMD_TITLE = 59,
  CMD_WINDOWCHANGE = 60,
  CMD_LASTNAME = 61,
  CMD_FIRSTNAME = 62,
  CMD_ANIMLOOP = 63,
  CMD_SPLITVOICE = 64,
  CMD_MODEL_CHEEK = 65,
  CMD_NUM = 66,
};

// How an argument's value is read and stored.
enum class AdvScpCmdPrmType {
  PRM_NUMBER = 0,     // a decimal integer with an optional sign; a repeat replaces it
  PRM_FILENAME = 1,   // a text; the first value wins
  PRM_DISPTEXT = 2,   // a text; the first value wins
  PRM_LABELTEXT = 3,  // a text without its "*"; a repeat replaces it
};

struct AdvScpCmd {
  AdvScpCmdList CmdID = AdvScpCmdList::CMD_NONE;
  std::vector<int> Arg;
  std::vector<std::optional<std::u16string>> ArgText;

  // The number at slot, 0 for a slot the command does not have.
  int Number(std::size_t slot) const { return slot < Arg.size() ? Arg[slot] : 0; }
  // The text at slot; null when the slot is none or the command does not have it.
  const std::u16string* Text(std::size_t slot) const {
    return slot < ArgText.size() && ArgText[slot] ? &*ArgText[slot] : nullptr;
  }
  // The text at slot as UTF-8; "" for none.
  std::string TextUtf8(std::size_t slot) const;
  // The text at slot is there and not empty.
  bool HasText(std::size_t slot) const {
    const std::u16string* text = Text(slot);
    return text && !text->empty();
  }
};

}  // namespace nk
