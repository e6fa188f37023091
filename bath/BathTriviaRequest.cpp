/*
 * A coroutine that sends the request, waits for the reply, passes the gains to the header and then
 * changes to the trivia talk. Without an HttpAccess in the scene it ends before sending anything.
 */
#include "bath/BathTriviaRequest.h"

#include "bath/BathReward.h"
#include "bath/BathTriviaTalkManager.h"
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
  Log::Info("Set_Bath_Trivia start");
  const ServerReply<nlohmann::json> reply =
      co_await access->Call(Constants::Http::Of(engine).API_SET_BATH_TRIVIA, access->TokenBody(),
                            {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  // A call that ends without a reply (its dialog sends nothing again) ends the request here.
  if (!reply) co_return;
  // The gains are passed on before the transition, while the sender's screen and its header are
  // still the current ones.
  switch (rule) {
    case TriviaSender::BathTop: PassTriviaGains(engine, header, *reply); break;
    case TriviaSender::Retry: PassBathGains(engine, header, *reply); break;
  }
  if (MenuManager* menus = MenuManager::InScene(engine)) menus->Transition<BathTriviaTalkManager>("SlideOut");
  Log::Info("Set_Bath_Trivia end");
}

}  // namespace nk
