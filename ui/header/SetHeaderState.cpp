/*
 * Keeps the header's gauges and numbers in step with the user status. InitializeHeader derives
 * levels and thresholds from the ladder tables; gains then run as tweens, and Update compares the
 * totals with the next thresholds to raise levels. The status is written at different moments:
 * experience during its count, the shown character's intimacy at the end of its count, and coins
 * before theirs. expGet, intimacyGet and coinGet mark a running count, during which a further gain
 * of that kind for the display is dropped. Flags in the user repository announce running level-up
 * chains to other code.
 */
#include "ui/header/SetHeaderState.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/UserExpTableComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/TimerQueue.h"
#include "platform/tween/Tweens.h"

namespace nk {
namespace {

// Sums are formed in long long and clamped here, so a total past INT_MAX stops there instead of
// overflowing.
int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// Whole percent of part in span, rounded down and within 0 to 100, in integers so that no
// quotient is rounded below its value; a span of 0 or less is full.
int PercentOf(long long part, long long span) {
  if (span <= 0) return 100;
  // A part of 57 in a span of 200 gives 5700 / 200 = 28. The clamp comes before the
  // multiplication, so a part beyond the span gives 100.
  return static_cast<int>(std::clamp<long long>(part, 0, span) * 100 / span);
}

// The first level up to max whose ladder row ends above total (max when none does). Before
// the ladder is loaded, level 1 with a warning: the screens wait for the ladders first.
template <class Component>
int LevelFor(Component* ladder, long long total, int max, std::string_view what) {
  if (!ladder || !ladder->Get()) {
    Log::Warning("SetHeaderState: the {} table is not loaded; level 1 is shown", what);
    return 1;
  }
  // The outer min keeps the level within max whatever the ladder answers for a total past its last
  // threshold.
  return std::min(ladder->Get()->FirstLevelAbove(total, max - 1), max);
}

}  // namespace

UserStatusManager& SetHeaderState::Status() const { return UserStatusManager::Of(engine()); }

UserInformationRepository* SetHeaderState::Info() const { return RepositoryManager::UserOf(engine()); }

UserExpTableComponent* SetHeaderState::ExpLadder() {
  // Looked up again at each call until a manager is found, then kept; the result is null as long
  // as the scene has none.
  if (!userExpTable)
    if (DataTableManager* tables = DataTableManager::InScene(engine())) userExpTable = &tables->UserExpTable();
  return userExpTable.get();
}

CharaIntimacyTableComponent* SetHeaderState::IntimacyLadder() {
  if (!intimacyTable)
    if (DataTableManager* tables = DataTableManager::InScene(engine())) intimacyTable = &tables->IntimacyTable();
  return intimacyTable.get();
}

int SetHeaderState::NextExpOf(int level) {
  UserExpTableComponent* ladder = ExpLadder();
  // Without a ladder the threshold is 0, which CheckUserLevel takes as nothing to raise.
  return ladder ? ladder->GetUserNextExp(level) : 0;
}

int SetHeaderState::NextIntimacyOf(int level) {
  CharaIntimacyTableComponent* ladder = IntimacyLadder();
  return ladder ? ladder->GetUserNextIntimacy(level) : 0;
}

int* SetHeaderState::IntimacyOf(int characterId) const {
  std::vector<int>& intimacy = Status().intimacy;
  // Ids count from 1, so character 3 is entry 2, and an id outside the list gives null. The
  // pointer leads into the status's own vector, so it must not be kept across a change of that
  // vector's size.
  if (characterId < 1 || characterId > static_cast<int>(intimacy.size())) return nullptr;
  return &intimacy[static_cast<std::size_t>(characterId - 1)];
}

int SetHeaderState::ShownCharacter() const {
  return charaChange ? charaChange->SelectCharaID() : Status().character_id;
}

void SetHeaderState::Fire(const Ref<Animator>& anim) {
  if (anim) anim->SetTrigger(kOpenTrigger);
}

void SetHeaderState::After(int frames, std::function<void()> run) {
  // With no frames to wait, the step runs inside this call and not in a later frame.
  if (frames <= 0) {
    run();
    return;
  }
  engine().timers().AfterFrames(frames, WhileAlive(this, std::move(run))).Release();
}

// ---- Filling the displays

void SetHeaderState::ShowExp(double value) {
  // The gauge covers the stretch between two thresholds: from 100 to 300 a value of 150 shows as
  // 50 of 200. A span of 0 or less, as without a ladder, shows a full gauge.
  const long long span = static_cast<long long>(nextExp) - oldNextExp;
  if (expSlider) {
    expSlider->SetRange(0, span > 0 ? static_cast<float>(span) : 1);
    expSlider->SetValue(span > 0 ? static_cast<float>(value - oldNextExp) : 1);
  }
  // The percentage is taken from the status and not from value, so a caller has to write the
  // status before it calls this.
  nextExpPercent = static_cast<float>(PercentOf(static_cast<long long>(Status().exp) - oldNextExp, span));
  if (nextEXPText) nextEXPText->SetText(fmt::format("{}%", static_cast<int>(nextExpPercent)));
  if (userLevelText) userLevelText->SetText(std::to_string(std::min(userLevel, PLAYER_LEVEL_MAX)));
}

void SetHeaderState::ShowIntimacy(double value) {
  // A running count calls this at every step, so the flag limits the error to one log entry.
  if (intimacySlider.size() != static_cast<std::size_t>(kIntimacySegments) && !segmentCountLogged_) {
    Log::Error("SetHeaderState: the intimacy gauge has {} segments instead of {}", intimacySlider.size(),
               kIntimacySegments);
    segmentCountLogged_ = true;
  }
  const long long span = static_cast<long long>(nextIntimacy) - oldNextIntimacy;
  // The span is split evenly. With five segments, for example, a span of 100 gives 20 each, and a
  // value 50 above the lower threshold fills two, puts 10 in the third and sets gaugeNumber to 2.
  const double segment = static_cast<double>(span) / kIntimacySegments;
  gaugeNumber = kIntimacySegments - 1;
  bool filling = true;
  for (int k = 0; k < kIntimacySegments; ++k) {
    double share = 1, full = 1;
    if (span > 0) {
      full = segment;
      share = std::clamp(value - oldNextIntimacy - k * segment, 0.0, segment);
      // The empty segments after the partly filled one are below full too; filling lets just the
      // first of them set gaugeNumber.
      if (filling && share < segment) {
        gaugeNumber = k;
        filling = false;
      }
    }
    // Missing sliders are skipped after gaugeNumber is worked out, so they do not change it.
    if (static_cast<std::size_t>(k) >= intimacySlider.size() || !intimacySlider[static_cast<std::size_t>(k)]) continue;
    Slider& gauge = *intimacySlider[static_cast<std::size_t>(k)];
    gauge.SetRange(0, static_cast<float>(full));
    gauge.SetValue(static_cast<float>(share));
  }
  if (intimacyText) intimacyText->SetText(fmt::format("Lv.{}", std::min(intimacyLevel, CHARA_INTIMACY_MAX)));
}

void SetHeaderState::ShowCoin(int shown) {
  // coin is the number on display and the start of the next count; the status's total is not
  // touched here.
  coin = std::min(shown, COIN_MAX);
  if (coinText) coinText->SetText(std::to_string(coin));
}

// ---- Levels from the ladders

void SetHeaderState::InitializeHeader() {
  ShowCoin(Status().coin);
  GetUserLevel();
  intimacyLevel = 1;
  IntimacyReset();
}

void SetHeaderState::GetUserLevel() {
  UserStatusManager& status = Status();
  userLevel = LevelFor(ExpLadder(), status.exp, PLAYER_LEVEL_MAX, "user-experience");
  // The status gets the level too, because UserExpUpdate and CheckUserLevel test status.lv against
  // the maximum.
  status.lv = userLevel;
  nextExp = NextExpOf(userLevel);
  oldNextExp = NextExpOf(userLevel - 1);
  expSliderVolume = status.exp;
  // Set after both thresholds are known, since CheckUserLevel compares the experience with nextExp
  // as soon as this is true.
  checkLevel = true;
  ShowExp(status.exp);
}

void SetHeaderState::IntimacyReset() {
  const int* total = IntimacyOf(ShownCharacter());
  // A character without an entry is shown with a total of 0.
  const int value = total ? *total : 0;
  intimacyLevel = LevelFor(IntimacyLadder(), value, CHARA_INTIMACY_MAX, "intimacy");
  nextIntimacy = NextIntimacyOf(intimacyLevel);
  oldNextIntimacy = NextIntimacyOf(intimacyLevel - 1);
  intimacySliderVolume = value;
  ShowIntimacy(value);
}

// ---- Count-ups

void SetHeaderState::UserExpUpdate(int num) {
  UserStatusManager& status = Status();
  if (expGet || status.lv > PLAYER_LEVEL_MAX - 1) {
    Log::Debug("SetHeaderState: an experience gain of {} is dropped", num);
    return;
  }
  expGet = true;
  Fire(expAnim);
  // A GetCoin that follows reads this delay, so its count starts after the experience has begun.
  coinUpDelay = kStaggerFrames;
  const int to = ClampToInt(static_cast<long long>(status.exp) + num);
  // The status follows the count, so CheckUserLevel can act before it ends: counting from 90 to
  // 130 with a threshold at 100, the raise is triggered midway.
  Tweens::Value<double>(engine(), status.exp, to, kCountSeconds,
                        [this](const double& x) {
                          Status().exp = static_cast<int>(std::trunc(x));
                          ShowExp(x);
                        })
      .SetTarget(this)
      .OnComplete([this, to] {
        // The end writes the integer total itself and does not depend on how the last step was
        // truncated.
        Status().exp = to;
        ShowExp(to);
        expGet = false;
        expSliderVolume = to;
      });
}

void SetHeaderState::IntimacyExpUpdate(int num) { IntimacyExpUpdate(num, Status().character_id); }

void SetHeaderState::IntimacyExpUpdate(int num, int characterId) {
  if (!IntimacyOf(characterId)) {
    Log::Error("SetHeaderState: no intimacy is kept for character {}; a gain of {} is dropped", characterId, num);
    return;
  }
  if (characterId != ShownCharacter()) {
    StartIntimacyCount(num, characterId);
    return;
  }
  // Raised before a possible delay, so the flag also covers the frames in which the count still
  // waits for the experience.
  if (UserInformationRepository* info = Info()) info->isIntimacyUpAnim = true;
  if (!expGet) {
    coinUpDelay = kStaggerFrames;
    StartIntimacyCount(num, characterId);
    return;
  }
  After(kStaggerFrames, [this, num, characterId] {
    // Set when the delayed step runs, not when it is requested: a GetCoin made in between still
    // takes the single delay.
    coinUpDelay = 2 * kStaggerFrames;
    StartIntimacyCount(num, characterId);
  });
}

void SetHeaderState::StartIntimacyCount(int num, int characterId) {
  UserStatusManager& status = Status();
  UserInformationRepository* info = Info();
  // The entry is looked up again, and the shown character compared again below, because a delayed
  // call may find either changed since the request.
  int* total = IntimacyOf(characterId);
  if (!total) {
    Log::Error("SetHeaderState: no intimacy is kept for character {}; a gain of {} is dropped", characterId, num);
    // While another count runs the flag stays up, because that count clears it at its own end.
    if (info && !intimacyGet) info->isIntimacyUpAnim = false;
    return;
  }
  const int to = ClampToInt(static_cast<long long>(*total) + num);
  if (characterId != ShownCharacter()) {
    // Earned by a character the header does not show: credited without a count.
    *total = to;
    if (characterId == status.character_id) status.character_intimacy = to;
    if (info && !intimacyGet) info->isIntimacyUpAnim = false;
    return;
  }
  if (intimacyGet) {
    Log::Debug("SetHeaderState: an intimacy gain of {} is dropped while another counts", num);
    return;
  }
  // At the top level the gain is not credited: the total stays as it was.
  if (intimacyLevel > CHARA_INTIMACY_MAX - 1) {
    if (info) info->isIntimacyUpAnim = false;
    return;
  }
  intimacyGet = true;
  Fire(intimacyAnim);
  // The steps move only the gauge. The total is written at completion, so CheckIntimacyLevel does
  // not react to this gain before the count has ended.
  Tweens::Value<double>(engine(), *total, to, kCountSeconds,
                        [this](const double& x) {
                          intimacySliderVolume = x;
                          ShowIntimacy(x);
                        })
      .SetTarget(this)
      .OnComplete([this, to, characterId] {
        UserStatusManager& status = Status();
        if (int* entry = IntimacyOf(characterId)) *entry = to;
        if (characterId == status.character_id) status.character_intimacy = to;
        intimacySliderVolume = to;
        // The selection may have moved to another character during the count; the gauge then
        // belongs to that one and is left alone.
        if (characterId == ShownCharacter()) ShowIntimacy(to);
        intimacyGet = false;
        if (UserInformationRepository* info = Info()) info->isIntimacyUpAnim = false;
      });
}

void SetHeaderState::GetCoin(int num) {
  // The delay is read at the call, but whether another coin count is running is tested after the
  // delay has passed.
  After(coinUpDelay, [this, num] {
    UserStatusManager& status = Status();
    if (coinGet || status.coin > COIN_MAX - 1) {
      Log::Debug("SetHeaderState: a coin gain of {} is dropped", num);
      return;
    }
    coinGet = true;
    Fire(coinAnim);
    // The gain is cut at the maximum: with COIN_MAX - 5 coins, a gain of 20 credits 5.
    status.coin = ClampToInt(std::min<long long>(static_cast<long long>(status.coin) + num, COIN_MAX));
    CountCoinDisplay();
  });
}

void SetHeaderState::UsingCoinUpdate(int num, Ref<Text> label) {
  UserStatusManager& status = Status();
  status.coin = ClampToInt(static_cast<long long>(status.coin) - num);
  // Without a label, the one of an earlier purchase whose count is being taken over stays and is
  // still filled at the end.
  if (label) purchaseLabel_ = label;
  CountCoinDisplay();
}

// One count of the coin display at a time: a new one takes over from the number shown and
// counts to the status's total, which every coin change has written already.
void SetHeaderState::CountCoinDisplay() {
  if (auto running = coinTween_.lock()) running->Kill();
  Tween& tween = Tweens::Value<double>(engine(), coin, Status().coin, kCountSeconds,
                                       [this](const double& x) { ShowCoin(static_cast<int>(std::trunc(x))); })
                     .SetTarget(this)
                     .OnComplete([this] { EndCoinCount(); });
  // Only a weak reference is kept, so once the tween is gone lock gives null and there is nothing
  // to kill.
  coinTween_ = tween.weak_from_this();
}

void SetHeaderState::EndCoinCount() {
  ShowCoin(Status().coin);
  if (purchaseLabel_) purchaseLabel_->SetText(std::to_string(coin));
  purchaseLabel_ = nullptr;
  // A purchase that took over a gain's count ends here with coinGet still set, so the gain is
  // released as well. A purchase alone leaves coinUpDelay unchanged.
  if (!coinGet) return;
  coinGet = false;
  coinUpDelay = 0;
}

// ---- The per-frame level checks

void SetHeaderState::Update() {
  CheckUserLevel();
  // Checked before the panels, so a level reached in this frame can show its panel in the same
  // frame.
  CheckIntimacyLevel();
  ShowPendingPanel();
}

// One raise at a time: a gain over several thresholds raises each level in turn, each 10
// frames after it is reached, with one release check each.
void SetHeaderState::CheckUserLevel() {
  if (!checkLevel || levelUpPending_) return;
  const UserStatusManager& status = Status();
  // A threshold of 0 or less means no ladder value is known; without this test any experience
  // would count as a new level.
  if (nextExp <= 0 || status.lv > PLAYER_LEVEL_MAX - 1 || status.exp < nextExp) return;
  if (UserInformationRepository* info = Info()) info->isUserLevelUpAnim = true;
  Fire(levelUpAnim);
  levelUpPending_ = true;
  // The next level is looked at in the frame of the raise, so each raise comes ten frames
  // after the one before.
  After(kLevelUpDelayFrames, [this] {
    RaiseUserLevel();
    CheckUserLevel();
  });
}

void SetHeaderState::RaiseUserLevel() {
  // Cleared first, because the CheckUserLevel that follows in the same callback returns at once
  // while a raise is pending.
  levelUpPending_ = false;
  UserStatusManager& status = Status();
  UserInformationRepository* info = Info();
  if (nextExp <= 0 || status.exp < nextExp) {
    // The level was computed afresh meanwhile (GetUserLevel): nothing is left to raise.
    if (info) info->isUserLevelUpAnim = false;
    return;
  }
  userLevel = std::min(userLevel + 1, PLAYER_LEVEL_MAX);
  status.lv = userLevel;
  nextExp = NextExpOf(userLevel);
  oldNextExp = NextExpOf(userLevel - 1);
  ShowExp(status.exp);
  expSliderVolume = 0;
  // The level stays raised; only its release check is left out, and isItemDialog is not touched.
  if (EFFTrustAnim && EFFTrustAnim->IsAnim()) {
    Log::Info("SetHeaderState: user level {} while the intimacy panel shows: no shop release", userLevel);
    if (info) info->isUserLevelUpAnim = false;
    return;
  }
  // Raised before the call, because ShopReleaseUserLevel may clear it before it returns; set
  // afterwards, it would stay up with no dialog to clear it.
  if (info) info->isItemDialog = true;
  if (levelUpDisplay) {
    levelUpDisplay->ShopReleaseUserLevel(userLevel);
  } else if (info) {
    info->isItemDialog = false;
  }
  if (info) info->isUserLevelUpAnim = false;
}

// One level a frame; each new level waits for its panel in turn.
void SetHeaderState::CheckIntimacyLevel() {
  UserInformationRepository* info = Info();
  // While charaSelectDisplay is set no level is raised; the total is compared again in the first
  // frame after it is cleared.
  if (info && info->charaSelectDisplay) return;
  if (nextIntimacy <= 0 || intimacyLevel > CHARA_INTIMACY_MAX - 1) return;
  const int character = ShownCharacter();
  const int* total = IntimacyOf(character);
  if (!total || *total < nextIntimacy) return;
  if (info) info->isIntimacyUpAnim = true;
  // With a total of 250 and thresholds at 100 and 200, two successive frames raise the level twice
  // and queue two panels.
  ++intimacyLevel;
  nextIntimacy = NextIntimacyOf(intimacyLevel);
  oldNextIntimacy = NextIntimacyOf(intimacyLevel - 1);
  ShowIntimacy(*total);
  // The level and the character are stored with the request, since both may have changed by the
  // time the panel shows.
  pendingPanels_.push_back({intimacyLevel, character});
}

// The panel shows on the home screen, one level at a time: the next one once the chain of
// the last (the panel, then its release) has ended by clearing isIntimacyUpAnim.
void SetHeaderState::ShowPendingPanel() {
  UserInformationRepository* info = Info();
  if (panelRunning_) {
    if (EFFTrustAnim && EFFTrustAnim->IsAnim()) return;
    if (info && info->isIntimacyUpAnim) return;
    panelRunning_ = false;
  }
  if (pendingPanels_.empty()) return;
  // Without a panel no chain would clear the flag CheckIntimacyLevel raised, so it is cleared
  // here, unless a running count will do it.
  if (!EFFTrustAnim) {
    pendingPanels_.clear();
    if (info && !intimacyGet) info->isIntimacyUpAnim = false;
    return;
  }
  // Away from the home screen the requests stay queued in order.
  if (info && !info->isHomeActive) return;
  const PanelRequest next = pendingPanels_.front();
  pendingPanels_.pop_front();
  // Raised again, because the end of a count or of the previous chain may have cleared it;
  // otherwise the next panel could start as soon as this one closes, before its release has ended.
  if (info) info->isIntimacyUpAnim = true;
  panelRunning_ = true;
  EFFTrustAnim->StartAnim(next.level, next.characterId);
}

std::string SetHeaderState::Describe() const {
  const UserStatusManager& status = Status();
  // The experience is the status's, while the coins are those on display, which can differ from
  // the total during a count.
  return fmt::format("Lv {} exp {} ({}%) intimacy Lv.{} of character {} coin {}", userLevel, status.exp,
                     static_cast<int>(nextExpPercent), intimacyLevel, ShownCharacter(), coin);
}

}  // namespace nk
