/*
 * Steps a bath's timer over the user record and hands back what the screen should show, play or
 * save. Open either picks up the running segment or starts a new one, Step then runs each frame,
 * and the remaining calls answer buttons and finished lines. Two flags tie them together: counted_
 * keeps a segment from entering the total twice, and isAutoStop_ lets Step handle zero once.
 */
#include "bath/BathCountdown.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bath/BathAnnserManager.h"
#include "bath/BathExtensionManager.h"
#include "bath/BathPrivateTimerManager.h"
#include "bath/BathStyleManager.h"
#include "bath/BathTimerManager.h"
#include "bath/BathTopManager.h"
#include "foundation/persist/UserInformationRepository.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

bool In(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool StyleOf(const UserInformationRepository& user, BATHSTYLE style) { return user.bathStyle == style; }

}  // namespace

Deadline BathCountdown::DeadlineOf(UserInformationRepository& user) {
  return Deadline(user.alarmTime, user.saveTime, user.remainingTime, user.isPause);
}

// Minutes are not carried into hours: 3600 seconds give "60:00".
std::string BathCountdown::ViewTime(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::string BathCountdown::TimerText(double left) {
  const int whole = left > 0 ? static_cast<int>(std::trunc(left)) : 0;
  return std::string(kTimerLabel) + ViewTime(whole);
}

void BathCountdown::BtahVoiceType() {
  voiceThirtySecondAfter_ = voiceThreeMinute_ = voiceThirtySecondBefore_ = voiceCountDown_ = true;
  talkType_ = BathTalkTypeFor(user_.saveTime);
}

bool BathCountdown::Timed() const { return user_.saveTime != 0; }

// While paused, remainingTime holds the time to resume with, so it is not overwritten. Elapsed
// time is in whole seconds: with 300 set and 269.4 left it is 300 - 269 = 31.
double BathCountdown::Refresh(const Clock& clock) {
  const double left = DeadlineOf(user_).Left(clock);
  if (!user_.isPause) user_.remainingTime = static_cast<float>(left);
  user_.elapsedTime = user_.saveTime - static_cast<int>(std::trunc(left));
  return left;
}

void BathCountdown::Count(int seconds) {
  if (counted_) return;
  user_.totalBathTime += std::max(seconds, 0);
  counted_ = true;
}

// Below zero the full set time counts, not the time since the start. If more time is left than was
// set (90 of 60), elapsedTime is -30 and Count adds 0.
void BathCountdown::CountPassed(const Clock& clock) {
  if (!Timed() || counted_) return;
  const double left = Refresh(clock);
  Count(left > 0 ? std::min(user_.elapsedTime, user_.saveTime) : user_.saveTime);
}

// The previous menu's name decides the case. From the bath top or the hub, the running segment
// goes on with its flags; from the style, timer or extension screens, a new segment begins. After
// any other menu the returned Opening keeps its defaults.
BathCountdown::Opening BathCountdown::Open(std::string_view before, const Clock& clock) {
  user_.isBathing = true;
  user_.isBathEnd = false;
  BtahVoiceType();
  Opening out;
  if (In(before, {BathTopManager::kMenuName, MenuManager::kHubMenuName})) {
    out.returned = true;
    if (!Timed()) return out;
    out.timed = true;
    const double left = Refresh(clock);
    if (left <= 0) {
      // Step must not handle this zero again, or the sound and the closing line would follow the
      // dialog.
      isAutoStop_ = false;
      Count(user_.saveTime);
      user_.isSetting = true;
      out.timerText = TimerText(0);
      out.timeUp = true;
      return out;
    }
    user_.isSetting = false;
    isAutoStop_ = true;
    out.timerText = TimerText(left);
    out.pauseLabel = user_.isPause ? kRestartLabel : kPauseLabel;
    return out;
  }
  if (!In(before, {BathStyleManager::kMenuName, BathTimerManager::kMenuName, BathExtensionManager::kMenuName,
                   BathPrivateTimerManager::kMenuName}))
    return out;
  out.openingLine = true;
  // Only here does a segment become countable again, so the previous one must have been counted
  // before, as Extend does.
  counted_ = false;
  closingPlayed_ = false;
  countdoentalk_ = false;
  if (!Timed()) return out;
  out.timed = true;
  out.timerText = std::string(kTimerLabel) + ViewTime(user_.saveTime);
  isAutoStop_ = true;
  user_.isPause = false;
  return out;
}

BathCountdown::Frame BathCountdown::Step(const Clock& clock, bool tapLockArmed, int characterId) {
  Frame frame;
  if (StyleOf(user_, BATHSTYLE::SHOWER) || !Timed() || user_.isPause) return frame;
  const double left = Refresh(clock);
  if (left <= 0) {
    // Later frames at zero stop here, so the sound, the closing line and the count are not
    // repeated.
    if (!isAutoStop_) return frame;
    frame.timerText = TimerText(0);
    Count(user_.saveTime);
    frame.zeroSe = true;
    // If the counted-down line is still being spoken, the closing line waits; CountDownEnd hands
    // it out when that line ends.
    if (!countdoentalk_)
      if (std::optional<Line> closing = CountDownEnd(clock, characterId)) frame.lines.push_back(*closing);
    user_.isSetting = true;
    isAutoStop_ = false;
    return frame;
  }
  // Pausing makes the next Step return at the top, so the save is asked for once.
  if (user_.isBathEnd) {
    DeadlineOf(user_).Pause(clock);
    frame.save = true;
    return frame;
  }
  if (!tapLockArmed) return frame;
  const int s = static_cast<int>(std::trunc(left));
  const int e = user_.elapsedTime;
  const auto type = static_cast<int>(talkType_);
  const std::string c = std::to_string(characterId);
  // Many frames share the same whole second, so each flag lets its line through once. The match is
  // exact: if no frame falls in that second, the line is skipped. With 300 set, elapsed 30 means
  // 270 to just under 271 seconds left.
  if (voiceThirtySecondAfter_ && e == 30 && type >= static_cast<int>(BathTalkType::Type3)) {
    voiceThirtySecondAfter_ = false;
    frame.lines.push_back({"bath_timer_start_" + c, After::TalkEnd});
  }
  if (voiceThreeMinute_ && e == 180 && talkType_ == BathTalkType::Type5) {
    voiceThreeMinute_ = false;
    frame.lines.push_back({"bath_timer_startafter_" + c, After::TalkEnd});
  }
  if (voiceThirtySecondBefore_ && s == 30 && type >= static_cast<int>(BathTalkType::Type4)) {
    voiceThirtySecondBefore_ = false;
    frame.lines.push_back({"bath_timer_jsutbefore_" + c, After::TalkEnd});
  }
  // The range check guards the array index: companion 3 reads entry 2 and starts at 16 seconds
  // left.
  if (voiceCountDown_ && characterId >= 1 && characterId <= 5 &&
      s == kCountDownAt[static_cast<std::size_t>(characterId - 1)] && type >= static_cast<int>(BathTalkType::Type2)) {
    voiceCountDown_ = false;
    countdoentalk_ = true;
    frame.lines.push_back({"bath_timer_countdown_" + c, After::CountDownEnd});
  }
  frame.timerText = TimerText(left);
  return frame;
}

std::optional<BathCountdown::Line> BathCountdown::CountDownEnd(const Clock& clock, int characterId) {
  // Cleared even when time is left, so that Step can give the closing line itself at zero.
  countdoentalk_ = false;
  if (DeadlineOf(user_).Left(clock) > 0 || closingPlayed_) return std::nullopt;
  closingPlayed_ = true;
  return Line{"bath_timer_end_" + std::to_string(characterId), After::BathTimeEndDialog};
}

std::optional<std::string> BathCountdown::TogglePause(const Clock& clock) {
  Deadline deadline = DeadlineOf(user_);
  if (deadline.Left(clock) < 0) return std::nullopt;
  if (deadline.paused()) {
    deadline.Resume(clock);
    // Read after resuming, because Refresh writes remainingTime only when the pause is off.
    Refresh(clock);
    return std::string(kPauseLabel);
  }
  deadline.Pause(clock);
  return std::string(kRestartLabel);
}

// Only the three entered styles count here; other styles go straight to the result screen with the
// total unchanged.
std::string_view BathCountdown::Finish(const Clock& clock) {
  const bool entered = StyleOf(user_, BATHSTYLE::SLOWLY) || StyleOf(user_, BATHSTYLE::ALMOST) ||
                       StyleOf(user_, BATHSTYLE::PRIVATE);
  if (!entered) return BathAnnserManager::kMenuName;
  if (!Timed()) return BathTimeAgainManager::kMenuName;
  CountPassed(clock);
  return BathAnnserManager::kMenuName;
}

void BathCountdown::Extend(const Clock& clock, int seconds) {
  // Must come before Start, which replaces the set time and the end the count is computed from.
  // With 600 set and 200 left, 400 is added to the total.
  CountPassed(clock);
  user_.isSetting = false;
  DeadlineOf(user_).Start(clock, seconds);
}

}  // namespace nk
