#include "bath/BathBoilCheckManager.h"

#include <memory>

#include "bath/BathReward.h"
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

void BathBoilCheckManager::Bath(BATHSTYLE style, int seconds) {
  UserInformationRepository& u = user();
  if (!u.isPushButton.Take()) return;
  u.bathStyle = style;
  u.saveTime = seconds;
  Go("BathTimer");
}

void BathBoilCheckManager::LoadBathSlowly() { Bath(BATHSTYLE::SLOWLY, user().slowlyBathTime); }

void BathBoilCheckManager::LoadBathAlmost() { Bath(BATHSTYLE::ALMOST, user().almostBathTime); }

void BathBoilCheckManager::LoadBathNothing() {
  if (!user().isPushButton.Take()) return;
  Go("BathTop");
}

void BathBoilCheckManager::TalkEnd() { Log::Info("BathBoilCheckManager: the line ended"); }

Task<void> BathBoilCheckManager::Set_Fill_Bath_Timer() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  auto handled = std::make_shared<bool>(false);
  Log::Info("Set_Fill_Bath_Timer start");
  co_await access->PostCoroutine(Constants::Http::Of(engine()).API_SET_FILL_BATH_TIMER, access->TokenBody(),
                                 WhileAlive(this,
                                            [this, handled](const nlohmann::json& reply) {
                                              PassBathGains(engine(), headerState.get(), reply);
                                              *handled = true;
                                            }),
                                 [](std::int64_t code) { Log::Info("error code:{}", code); });
  while (!*handled) co_await NextFrame();
  Log::Info("Set_Fill_Bath_Timer end");
}

}  // namespace nk
