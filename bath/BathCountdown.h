// The running bath as the running-bath screen steps it, apart from the screen: the countdown
// of the current timer segment over the user record's saved fields (its end on the device's
// clock, its set time, the time left and the pause, kept as a Deadline, so a restart finds
// it), the timed lines of the companion, the end of the time, the bath time collected for the
// record, extensions and the choice of the screen that follows the end.
//
// A timer segment is counted into the record once: in full when its time runs out (seen by
// the per-frame step or by a reopening), or by the time passed in it when the bath ends early
// or is extended before zero. The closing line plays once per segment.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bath/BathTalkType.h"
#include "platform/core/Deadline.h"

namespace nk {

class Clock;
struct UserInformationRepository;

class BathCountdown {
 public:
  // The whole seconds left at which each companion (1 to 5) starts its counted-down line, so
  // that it ends at zero.
  static constexpr std::array<int, 5> kCountDownAt = {22, 18, 16, 20, 24};
  static constexpr std::string_view kTimerLabel = "タイマー　";
  static constexpr std::string_view kPauseLabel = "一時停止";
  static constexpr std::string_view kRestartLabel = "再スタート";
  static constexpr std::string_view kZeroSe = "SE_005";

  // What the screen does once a line it handed to the talk box has ended.
  enum class After { TalkEnd, CountDownEnd, BathTimeEndDialog };
  struct Line {
    std::string key;
    After after = After::TalkEnd;
    bool operator==(const Line&) const = default;
  };

  // What one frame of the running bath asks of the screen.
  struct Frame {
    std::vector<Line> lines;
    bool zeroSe = false;
    bool save = false;
    std::optional<std::string> timerText;
  };

  // What the screen shows as it opens.
  struct Opening {
    bool timed = false;
    std::string timerText;
    std::string pauseLabel{kPauseLabel};
    // The time ran out while the screen was closed: the time-up dialog, no sound, no line.
    bool timeUp = false;
    // A new start: the opening line "bath_mode_" + the companion.
    bool openingLine = false;
    // Returned to a running bath: the companion stands off screen at once.
    bool returned = false;
  };

  explicit BathCountdown(UserInformationRepository& user) : user_(user) {}

  // The countdown over the user record's fields.
  static Deadline DeadlineOf(UserInformationRepository& user);
  // "MM:SS" of whole seconds (125: "02:05").
  static std::string ViewTime(int seconds);
  // "タイマー　" and the whole seconds of left, 00:00 once it is not positive.
  static std::string TimerText(double left);

  // Resets the four line flags and chooses the talk type by the set time.
  void BtahVoiceType();
  BathTalkType talkType() const { return talkType_; }

  // The screen opens after the menu named before (the menu manager's current one).
  Opening Open(std::string_view before, const Clock& clock);
  // One frame while the screen is shown; tapLockArmed: the screen has become active.
  Frame Step(const Clock& clock, bool tapLockArmed, int characterId);
  // The counted-down line ended: the closing line when the time is up (once a segment).
  std::optional<Line> CountDownEnd(const Clock& clock, int characterId);
  // The pause button: pauses or resumes (nothing once the time is up); the new label.
  std::optional<std::string> TogglePause(const Clock& clock);
  // The user confirmed the end: counts what the segment has not counted yet and names the
  // screen that follows ("BathAnnser", or "BathTimerAgain" for an untimed bath of a style
  // whose time the user enters).
  std::string_view Finish(const Clock& clock);
  // A new timer segment of seconds from now; the one it replaces is counted first.
  void Extend(const Clock& clock, int seconds);

  // Seconds left of the segment (negative once past), refreshing remainingTime and
  // elapsedTime.
  double Refresh(const Clock& clock);
  bool countDownTalking() const { return countdoentalk_; }
  bool segmentCounted() const { return counted_; }

 private:
  bool Timed() const;
  void Count(int seconds);
  void CountPassed(const Clock& clock);

  UserInformationRepository& user_;
  BathTalkType talkType_ = BathTalkType::Type1;
  bool voiceThirtySecondAfter_ = true;
  bool voiceThreeMinute_ = true;
  bool voiceThirtySecondBefore_ = true;
  bool voiceCountDown_ = true;
  bool countdoentalk_ = false;
  bool isAutoStop_ = false;
  bool counted_ = false;
  bool closingPlayed_ = false;
};

}  // namespace nk
