// The typewriter text of a message window, shared by the scenario player and the talk box.
// A message is broken into lines of 20 characters (with the original's counter quirk: later
// paragraphs ask for more characters after a break), speed tags "<speed=N>" inside it change
// the seconds per character from their position on, characters appear by the time elapsed
// since the message started (not frame by frame), and once the text passes three lines it
// moves up so that the newest three are in view. All lengths and positions are UTF-16 units.
//
// The text's rectangle grows with its content, one line at least; its parent is expected to
// show three lines of it (a mask of that height).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/canvas/Rect.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class AdvMsgText final : public Component {
 public:
  static constexpr std::u16string_view SPEED_TAG = u"<speed=";
  // A break goes in before each 21st character of a line.
  static constexpr int kBreakEvery = 21;
  static constexpr int kVisibleLines = 3;

  Ref<Text> messageText;
  Ref<Text> tiptText;
  // Seconds per character; taken when a message starts.
  float intervalForCharacterDisplay = 0.15f;

  // Empties the message text and records its anchored position as the start position.
  void Init();
  // Starts a new message (UTF-8), typed into tiptText when tips is set, else into
  // messageText; messageText is emptied either way. An empty text clears the window.
  void SetText(std::string_view text, bool tips = false);
  // One typing and scrolling step; run once per frame while the message is in play.
  void TextUpdate();
  // Characters remain to be shown.
  bool isUpdate() const { return dispLength < originalLength; }
  void ForceDisp();
  // The message text back at its start position, for the next page.
  void SetTextPosInit();
  // 0: 60, 1: 72, anything else: 18.
  void ChangeTxtSize(int size);
  // The nine-cell grid: 0 upper left .. 4 middle centre .. 8 lower right; other values
  // change nothing.
  void ChangeTxtPos(int alignment);

  // Starts a new typing run now, of the whole message at secondsPerCharacter.
  void ChangeTextDisplay(float secondsPerCharacter);
  void SetIntervalForCharacterDisplay(float seconds) { intervalForCharacterDisplay = seconds; }
  const std::u16string& GetText() const { return message; }
  void Enable(bool enable);
  // Sizes the message text's rectangle to hold n letters "a" side by side (its height kept),
  // leaving the text empty.
  void SetWidth(int n);

  // The line breaking of SetText.
  static std::u16string BreakLines(std::u16string_view text);
  // Finds and removes the speed tags of message; tags gets position -> seconds per character.
  static void DetectSpeedTags(std::u16string& message, std::map<int, float>& tags);
  // The text reads as a decimal number: an optional sign, digits, at most one point.
  static bool IsNumeric(std::u16string_view text);

  int shownLength() const { return dispLength; }
  int length() const { return originalLength; }
  const std::map<int, float>& speedTags() const { return textSpeedTagDic; }
  // The message text's rise above its start position.
  float scrolled() const;

 protected:
  void Awake() override { Init(); }

 private:
  Text* Display() const;
  // Fits the display rectangle's height to its text (one line at least); the height and
  // the line count.
  std::pair<float, int> FitHeight(Text& text);
  void MoveUp(float by);

  std::u16string message;
  Ref<Text> displayText;
  double startTime = 0;
  double currentTime = 0;
  double timeUntilDisplay = 0;
  int dispLength = 0;
  int originalLength = 0;
  int displayedTextLength = 0;
  std::map<int, float> textSpeedTagDic;
  float oldHeight = 0;
  float firstHeight = 0;
  bool forceDispFlag = false;
  int oldLineCount = 0;
  Vec2 defaultPos;
  // The last fitted layout, so an unchanged text is not laid out every frame.
  struct Fit {
    std::string text;
    int fontSize = 0;
    float width = 0;
    float height = 0;
    int lines = 0;
  } fit_;
};

}  // namespace nk
