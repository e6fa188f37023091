/*
 * Runs the bedtime talk as a chain: LoadTalk plays a talk, CharaSleep a yawn, CharaSleepBless
 * starts a looping breath, and Update counts the breath out and calls Sleep. From LoadTalk until
 * the breath begins the talk window's tap area is off, and the sleep, not-sleepy and back handlers
 * read that as a lock. OnClose puts the shared state back, whichever way the screen is left.
 */
#include "alarm_sleep/SleepSupportManager.h"

#include <fmt/format.h>

#include "alarm_sleep/SleepDarkManager.h"
#include "alarm_sleep/SleepModeManager.h"
#include "alarm_sleep/SleepTopManager.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/VoiceTextConstants.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/widgets/UIContorller.h"

namespace nk {

namespace {
constexpr int kTalks = Constants::VoiceText::SLEEP_VOICE_MAXCOUNT;
}

std::string SleepSupportManager::BreathSound(int companion) { return fmt::format("vo_{:02}_2071", companion); }

void SleepSupportManager::Awake() {
  // Overriding hides the base's Awake, which has to be called here to start the voice table's
  // loading.
  SleepMenu::Awake();
  HomeVoiceTextComponent::SetRandomList(kTalks, sleepVoiceNum);
}

Task<void> SleepSupportManager::PrepareAsync() {
  // Empty means that no breath has started since the screen was prepared; StopBreath tests for it.
  breathpath.clear();
  co_return;
}

// Doesn't switch the button on: it counts on sleep mode having left it active, and swaps that
// screen's listener for its own.
void SleepSupportManager::OnOpen() {
  if (!backButton) return;
  if (auto* fade = backButton->gameObject().GetComponent<UIContorller>()) fade->ChangeAlpha(1, 0);
  backButton->onClick.RemoveAllListeners();
  backButton->onClick.AddListener(WhileAlive(this, [this] {
    StopBreath();
    if (SoundManager* sound = Sound()) sound->PlaySe("SE_007");
    if (TalkTakesTaps()) Go<SleepModeManager>();
  }));
}

void SleepSupportManager::OnActive() {
  user().isPushButton.Arm();
  isSleepBreath = false;
  Say("sleep_support_", WhileAlive(this, [this] { TalkEnd(); }));
}

// The base stops the line without running its end, so a chain cut short can't reach
// CharaSleepBless to turn the taps back on. That is why it is done here.
void SleepSupportManager::OnClose() {
  SleepMenu::OnClose();
  SetTalkTakesTaps(true);
  user().talkAuto = false;
  StopBreath();
}

void SleepSupportManager::Update() {
  if (!isSleepBreath) return;
  breathTime += engine().time().deltaTime;
  // LoadTalk has set breathTime to 0 before the breath begins. Sleep clears isSleepBreath, so the
  // change of menu is asked for once and not on every frame.
  if (breathTime > kBreathSeconds) Sleep();
}

void SleepSupportManager::LoadTalk() {
  SetTalkTakesTaps(false);
  user().talkAuto = true;
  // Talk 1 serves when there are no tables. With n = 2 and companion 3 the key becomes
  // "sleep_talk2_3".
  int n = 1;
  if (DataTableManager* tables = DataTableManager::InScene(engine()))
    n = tables->HomeVoiceText().GetRandomListNum(kTalks, sleepVoiceNum);
  Say("sleep_talk" + std::to_string(n) + "_", WhileAlive(this, [this] { CharaSleep(); }));
  isSleepBreath = false;
  breathTime = 0;
  StopBreath();
}

void SleepSupportManager::CharaSleep() {
  user().talkAuto = true;
  Say("sleep_yawn_", WhileAlive(this, [this] { CharaSleepBless(); }));
}

void SleepSupportManager::CharaSleepBless() {
  SetTalkTakesTaps(true);
  // Armed again because an earlier tap may have used the lock, and both ways out need it as well
  // as the tap area.
  user().isPushButton.Arm();
  isSleepBreath = true;
  breathpath = BreathSound(Companion());
  if (SoundManager* sound = Sound()) sound->PlaySe(breathpath, 0, Looping::On);
}

void SleepSupportManager::LoadSleep() {
  // The tap area is tested first, so a tap refused during the talk doesn't use up the lock.
  if (!TalkTakesTaps() || !user().isPushButton.Take()) return;
  StopBreath();
  Say("sleep_soon_", WhileAlive(this, [this] { Sleep(); }));
}

void SleepSupportManager::LoadNoSleep() {
  if (!TalkTakesTaps() || !user().isPushButton.Take()) return;
  StopBreath();
  Say("sleep_not_", WhileAlive(this, [this] { NotSleep(); }));
}

void SleepSupportManager::Sleep() {
  StopBreath();
  isSleepBreath = false;
  Go<SleepDarkManager>();
}

void SleepSupportManager::NotSleep() {
  // The dark screen hides the button in its own OnOpen; on this way out it is hidden here.
  if (backButton) backButton->gameObject().SetActive(false);
  isSleepBreath = false;
  Go<SleepTopManager>();
}

void SleepSupportManager::TalkEnd() { Log::Debug("会話終了"); }

// With no tap area set, taps count as allowed, so the buttons work without a talk window.
bool SleepSupportManager::TalkTakesTaps() const { return !talkTapArea || talkTapArea->raycastTarget; }

void SleepSupportManager::SetTalkTakesTaps(bool takes) {
  if (talkTapArea) talkTapArea->raycastTarget = takes;
}

// Can be called whether or not a breath is playing. The path is kept after the stop, so a second
// call asks for the same sound to stop again.
void SleepSupportManager::StopBreath() {
  if (breathpath.empty()) return;
  if (SoundManager* sound = Sound()) sound->StopSe(breathpath);
}

}  // namespace nk
