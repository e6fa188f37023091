/*
 * Offers two timed baths or none, while a request started on activation runs beside the choice.
 * The three Load methods share one push-button flag, armed in OnActive, so the first tap to take
 * it decides where the screen goes. A timed choice reaches the timer screen through the user
 * repository.
 */
#include "bath/BathBoilCheckManager.h"

#include "bath/BathReward.h"
#include "bath/BathTimerManager.h"
#include "bath/BathTopManager.h"
#include "foundation/persist/UserInformationRepository.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {

BathMenu::Bar BathBoilCheckManager::TitleBar() { return {.title = "bath_check"}; }

Task<void> BathBoilCheckManager::PrepareAsync() {
  AskVoiceTable();
  co_return;
}

void BathBoilCheckManager::OnOpen() {
  if (!modelController) return;
  modelController->movePoint = MovePoint::MenuLeft;
  modelController->ModelMove(0.5f, MovePoint::MenuLeft);
}

void BathBoilCheckManager::OnActive() {
  user().isPushButton.Arm();
  user().isBoiling = false;
  StartTask(Set_Fill_Bath_Timer(), "BathBoilCheckManager.Set_Fill_Bath_Timer");
}

// Style and seconds are written before Go, which carries no arguments. A tap that fails to take
// the flag returns first, leaving the stored values alone.
void BathBoilCheckManager::Bath(BATHSTYLE style, int seconds) {
  UserInformationRepository& u = user();
  if (!u.isPushButton.Take()) return;
  u.bathStyle = style;
  u.saveTime = seconds;
  Go<BathTimerManager>();
}

void BathBoilCheckManager::LoadBathSlowly() { Bath(BATHSTYLE::SLOWLY, user().slowlyBathTime); }

void BathBoilCheckManager::LoadBathAlmost() { Bath(BATHSTYLE::ALMOST, user().almostBathTime); }

// Bypasses Bath, so bathStyle and saveTime keep their earlier values.
void BathBoilCheckManager::LoadBathNothing() {
  if (!user().isPushButton.Take()) return;
  Go<BathTopManager>();
}

void BathBoilCheckManager::TalkEnd() { Log::Info("BathBoilCheckManager: the line ended"); }

// No choice waits for this reply; without an HttpAccess in the scene nothing is sent.
Task<void> BathBoilCheckManager::Set_Fill_Bath_Timer() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  Log::Info("Set_Fill_Bath_Timer start");
  const ServerReply<nlohmann::json> reply =
      co_await access->Call(Constants::Http::Of(engine()).API_SET_FILL_BATH_TIMER, access->TokenBody(),
                            {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  // A failed call grants no gains, and reply may be dereferenced only after this check.
  if (!reply) co_return;
  PassBathGains(engine(), headerState.get(), *reply);
  Log::Info("Set_Fill_Bath_Timer end");
}

}  // namespace nk
