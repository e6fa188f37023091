#include "bath/BathTriviaRequest.h"

#include <memory>

#include "bath/BathReward.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/menu/MenuManager.h"

namespace nk {

Task<void> Set_Bath_Trivia(Component& sender, SetHeaderState* header, TriviaSender rule) {
  Engine& engine = sender.engine();
  HttpAccess* access = HttpAccess::InScene(engine);
  if (!access) co_return;
  auto isApiEnd = std::make_shared<bool>(false);
  Log::Info("Set_Bath_Trivia start");
  co_await access->PostCoroutine(
      Constants::Http::Of(engine).API_SET_BATH_TRIVIA, access->TokenBody(),
      WhileAlive(&sender,
                 [&engine, header, rule, isApiEnd](const nlohmann::json& reply) {
                   switch (rule) {
                     case TriviaSender::BathTop: PassTriviaGains(engine, header, reply); break;
                     case TriviaSender::Retry: PassBathGains(engine, header, reply); break;
                   }
                   if (MenuManager* menus = MenuManager::InScene(engine)) menus->Transition("BathTriviaTalk", "SlideOut");
                   *isApiEnd = true;
                 }),
      [](std::int64_t code) { Log::Info("error code:{}", code); });
  while (!*isApiEnd) co_await NextFrame();
  Log::Info("Set_Bath_Trivia end");
}

}  // namespace nk
