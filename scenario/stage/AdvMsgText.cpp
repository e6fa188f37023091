/*
 * Reveals a message over time in a text box and scrolls the box up once the lines outgrow it.
 * SetText breaks the lines, takes the speed tags out into a dictionary by position and starts the
 * clock. TextUpdate, called repeatedly, turns the time passed into a count of UTF-16 units, shows
 * that many and fits the height. ForceDisp skips the clock and leaves the scrolling to the next
 * TextUpdate. Init has to run before the position is reset, since it records defaultPos.
 */
#include "scenario/stage/AdvMsgText.h"

#include <algorithm>
#include <charconv>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/text/Utf16.h"
#include "scenario/script/AdvDefine.h"

namespace nk {
namespace {

constexpr char16_t kLf = u'\n';

float ParseSpeed(std::u16string_view digits) {
  std::string ascii;
  for (char16_t c : digits) ascii += static_cast<char>(c);
  // from_chars does not accept a leading plus sign.
  if (!ascii.empty() && ascii.front() == '+') ascii.erase(0, 1);
  float value = 0;
  std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  return value;
}

// The first count units of text, without half a surrogate pair at the end.
std::u16string_view Shown(std::u16string_view text, int count) {
  std::size_t n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(text.size())));
  // A cut between the halves of a pair would not be valid text: with a pair at units 4 and 5, a
  // count of 5 shows 4 units.
  if (n > 0 && n < text.size() && IsHighSurrogate(text[n - 1])) --n;
  return text.substr(0, n);
}

}  // namespace

void AdvMsgText::Init() {
  if (!messageText) return;
  messageText->SetText({});
  defaultPos = messageText->rectTransform().anchoredPosition;
}

Text* AdvMsgText::Display() const { return displayText ? displayText.get() : messageText.get(); }

std::u16string AdvMsgText::BreakLines(std::u16string_view text) {
  std::vector<std::u16string> paragraphs;
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = text.find(kLf, start);
    paragraphs.emplace_back(text.substr(start, lf == std::u16string_view::npos ? lf : lf - start));
    if (lf == std::u16string_view::npos) break;
    start = lf + 1;
  }
  int overCount = 0;
  const int paragraphCount = static_cast<int>(paragraphs.size());
  // The inserted line feed is itself the unit at a multiple of kBreakEvery, so a line holds one
  // character less: were that 4, "abcdefgh" would become "abc", "def", "gh". The loop reads the
  // size anew because inserts lengthen the paragraph. overCount runs on across paragraphs, up to
  // their number, and raises the length a later break needs.
  for (std::u16string& paragraph : paragraphs) {
    for (int j = 1; j <= static_cast<int>(paragraph.size()); ++j) {
      if (j % kBreakEvery != 0) continue;
      if (j + overCount <= static_cast<int>(paragraph.size()))
        paragraph.insert(static_cast<std::size_t>(j - 1), 1, kLf);
      if (overCount < paragraphCount) ++overCount;
    }
  }
  std::u16string joined;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) joined += kLf;
    joined += paragraphs[i];
  }
  return joined;
}

// At least one digit is required; a leading sign and one point are allowed. So "1." and ".5" pass,
// while "+" and "." do not.
bool AdvMsgText::IsNumeric(std::u16string_view text) {
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) text.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') {
      digit = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

void AdvMsgText::DetectSpeedTags(std::u16string& message, std::map<int, float>& tags) {
  std::size_t at = message.find(SPEED_TAG);
  while (at != std::u16string::npos) {
    const std::size_t numberStart = at + SPEED_TAG.size();
    std::size_t length = 0;
    while (numberStart + length < message.size() && IsNumeric(std::u16string_view(message).substr(numberStart, length + 1)))
      ++length;
    const float speed = length > 0 ? ParseSpeed(std::u16string_view(message).substr(numberStart, length)) : 0;
    tags[static_cast<int>(at)] = speed;
    // The tag is "<speed=", the number and the one character after it (normally ">"); a
    // number that runs to the end has none.
    const std::size_t tagEnd = std::min(numberStart + length + 1, message.size());
    const std::u16string tag = message.substr(at, tagEnd - at);
    std::u16string rest;
    rest.reserve(message.size());
    std::size_t from = 0;
    for (std::size_t found = message.find(tag); found != std::u16string::npos; found = message.find(tag, from)) {
      rest.append(message, from, found - from);
      from = found + tag.size();
    }
    rest.append(message, from);
    message = std::move(rest);
    // The search resumes at the same place, where the following text has moved up. Of two
    // different tags side by side, the later one overwrites the speed.
    at = message.find(SPEED_TAG, at);
  }
}

void AdvMsgText::SetText(std::string_view text, bool tips) {
  message.clear();
  if (messageText) messageText->SetText({});
  // Breaking comes before the tag search, so tag positions already count the inserted line feeds.
  message = BreakLines(Utf8ToUtf16(text));
  displayText = tips && tiptText ? tiptText : messageText;
  textSpeedTagDic.clear();
  DetectSpeedTags(message, textSpeedTagDic);
  startTime = engine().time().time;
  dispLength = 0;
  displayedTextLength = 0;
  originalLength = static_cast<int>(message.size());
  timeUntilDisplay = static_cast<double>(intervalForCharacterDisplay) * originalLength;
}

void AdvMsgText::ChangeTextDisplay(float secondsPerCharacter) {
  startTime = engine().time().time;
  timeUntilDisplay = static_cast<double>(secondsPerCharacter) * originalLength;
}

void AdvMsgText::TextUpdate() {
  Text* display = Display();
  if (!display) return;
  if (firstHeight == 0) firstHeight = static_cast<float>(display->fontSize());
  if (dispLength < originalLength) {
    const double now = engine().time().time;
    currentTime = now;
    // A run of no length (an interval or a speed of 0, or less) shows the rest at once.
    const double done = timeUntilDisplay > 0 ? std::clamp((now - startTime) / timeUntilDisplay, 0.0, 1.0) : 1.0;
    // The time covers the full length, which gives a steady pace: 40 units at 0.05 s take 2 s, so
    // after 0.5 s 10 are shown. After a tag, the count so far is the base to which the new run is
    // added.
    dispLength = displayedTextLength + static_cast<int>(done * originalLength);
    const auto tag = textSpeedTagDic.find(dispLength);
    if (tag != textSpeedTagDic.end()) {
      startTime = now;
      timeUntilDisplay = static_cast<double>(tag->second) * originalLength;
      // The count may still stand at this position next frame; a tag left in place would then
      // restart the clock again.
      textSpeedTagDic.erase(tag);
      displayedTextLength = dispLength;
    }
  }
  // A run after a tag still spans the full length, so base 10 plus 40 units has to be cut back to
  // 40.
  dispLength = std::min(dispLength, originalLength);
  display->SetText(Utf16ToUtf8(Shown(message, dispLength)));

  const auto [height, lines] = FitHeight(*display);
  if (lines > kVisibleLines && height != oldHeight) {
    if (forceDispFlag) {
      const int shownFrom = std::max(oldLineCount, kVisibleLines);
      MoveUp((height - firstHeight) / static_cast<float>(lines - 1) * static_cast<float>(lines - shownFrom));
      forceDispFlag = false;
    } else {
      MoveUp(height - oldHeight);
    }
  }
  oldHeight = height;
  oldLineCount = lines;
}

// Measures the layout only when text, font size or width has changed, as TextUpdate asks on each
// call. Empty text still counts as one line of at least the font size.
std::pair<float, int> AdvMsgText::FitHeight(Text& text) {
  RectTransform& rect = text.rectTransform();
  const Fit key{text.text(), text.fontSize(), rect.rect().width};
  if (key.text != fit_.text || key.fontSize != fit_.fontSize || key.width != fit_.width) {
    const TextLayout layout = text.PreferredLayout();
    fit_ = key;
    fit_.height = std::max(layout.size.y, static_cast<float>(text.fontSize()));
    fit_.lines = std::max(layout.lineCount, 1);
  }
  if (rect.rect().height != fit_.height) rect.SetSizeWithCurrentAnchors(Axis::Vertical, fit_.height);
  return {fit_.height, fit_.lines};
}

void AdvMsgText::MoveUp(float by) {
  if (Text* display = Display()) display->rectTransform().anchoredPosition.y += by;
}

float AdvMsgText::scrolled() const {
  const Text* display = Display();
  return display ? display->rectTransform().anchoredPosition.y - defaultPos.y : 0;
}

void AdvMsgText::ForceDisp() {
  // At full length, TextUpdate leaves the clock and the remaining speed tags alone.
  dispLength = originalLength;
  if (Text* display = Display()) display->SetText(Utf16ToUtf8(message));
  forceDispFlag = true;
}

void AdvMsgText::SetTextPosInit() {
  if (messageText) messageText->rectTransform().anchoredPosition = defaultPos;
}

void AdvMsgText::ChangeTxtSize(int size) {
  if (!messageText) return;
  // A size other than 0 and 1 selects the small one.
  const int fontSize = size == 0   ? AdvDefine::MESSAGE_TEXT_SIZE
                       : size == 1 ? AdvDefine::MESSAGE_TEXT_LARGE_SIZE
                                   : AdvDefine::MESSAGE_TEXT_SMALLSIZE;
  messageText->SetFontSize(fontSize);
  // One line's height at the new size: the base of a forced display's scroll.
  firstHeight = static_cast<float>(fontSize);
}

void AdvMsgText::ChangeTxtPos(int alignment) {
  if (!messageText || alignment < 0 || alignment > 8) return;
  messageText->SetAlignment(static_cast<TextAnchor>(alignment));
}

void AdvMsgText::Enable(bool enable) { gameObject().SetActive(enable); }

// Makes the box as wide as n letters "a" in the current font; a negative n counts as 0. The text
// serves as the ruler and is left empty, so its former content is lost until it is set again.
void AdvMsgText::SetWidth(int n) {
  Text* text = messageText.get();
  if (!text) return;
  text->SetText(std::string(static_cast<std::size_t>(std::max(n, 0)), 'a'));
  // Measured on one line, as wide as the letters need, not as the rectangle allows.
  const HorizontalWrapMode wrap = text->horizontalOverflow();
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  const float width = text->PreferredSize().x;
  text->SetHorizontalOverflow(wrap);
  if (RectTransform* rect = RectTransform::Find(text->gameObject()))
    rect->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
  text->SetText({});
}

}  // namespace nk
