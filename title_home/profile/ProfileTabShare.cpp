/*
 * Fills the card from the user status whenever the tab becomes active, and posts a newly chosen
 * favourite to the server. The icon and the intimacy level load in separate tasks, so either may
 * appear first. The user status is the shared source: the favourite is stored there after the
 * server's answer, and then both tasks start again.
 */
#include "title_home/profile/ProfileTabShare.h"

#include "foundation/assets/CatalogSprite.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "title_home/profile/ProfileIntimacy.h"

namespace nk {

void ProfileTabShare::OnContentActive() {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  if (playerNameText) playerNameText->SetText(status.player_name);
  if (playerLevelText) playerLevelText->SetText(std::to_string(status.lv));
  if (commentText) commentText->SetText(status.profile_comment);
  ShowIcon(status.favor_character);
  Character_IntimacyLevel(status.favor_character);
}

void ProfileTabShare::ShowIcon(int charId) {
  // Counted before the early returns, so clearing the icon outdates a running load too: if load 1
  // is waiting and character 0 is asked for, the counter becomes 2 and the late sprite is dropped.
  ++iconRequest_;
  if (!favorCharIcon) return;
  if (!ProfileIntimacy::IsCharacter(charId)) {
    favorCharIcon->SetSprite(nullptr);
    favorCharIcon->gameObject().SetActive(false);
    return;
  }
  StartTask(LoadIcon(charId), "profile icon");
}

Task<void> ProfileTabShare::LoadIcon(int charId) {
  const int request = iconRequest_;
  // The address is used without a check, so the id must already have passed IsCharacter, as it has
  // in ShowIcon.
  SpritePtr icon = co_await LoadCatalogSprite(engine(), *ProfileIntimacy::IconAddress(charId));
  if (request != iconRequest_ || !favorCharIcon) co_return;
  favorCharIcon->SetSprite(std::move(icon));
  // A load that yields no sprite hides the image instead of leaving an empty one on the card.
  favorCharIcon->gameObject().SetActive(favorCharIcon->sprite() != nullptr);
}

void ProfileTabShare::Character_IntimacyLevel(int charId) { StartTask(ShowLevel(charId), "profile intimacy"); }

Task<void> ProfileTabShare::ShowLevel(int charId) {
  // Stays null when the scene has no table manager or the load throws; the level text is still
  // written then, from a null table.
  const CharaIntimacyTable* table = nullptr;
  if (DataTableManager* tables = DataTableManager::InScene(engine())) {
    try {
      co_await tables->IntimacyTable().GetCoroutine([&table](CharaIntimacyTable& t) { table = &t; });
    } catch (const MasterDataError& e) {
      Log::Error("Profile: the intimacy table is not at hand: {}", e.what());
    }
  }
  if (charIntimacyLevel)
    charIntimacyLevel->SetText(
        ProfileIntimacy::LevelText(ProfileIntimacy::Level(table, UserStatusManager::Of(engine()).intimacy, charId)));
}

Task<bool> ProfileTabShare::Favor_Char_Change(int selectId) {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http || !ProfileIntimacy::IsCharacter(selectId)) {
    Log::Error("Profile: {} cannot become the favourite", selectId);
    // Nothing was posted here, yet the result is true: false stands for a call that went out and
    // failed, so true alone does not prove that the favourite changed.
    co_return true;
  }
  HttpAccess::Json body = http->TokenBody();
  body["profile"] = HttpAccess::Json{{"favor_character", selectId}};
  body["profileBirthday"] = HttpAccess::Json::object();
  if (!co_await http->Call(Constants::Http::Of(engine()).API_SET_USER_PROFILE, std::move(body))) co_return false;
  UserStatusManager::Of(engine()).favor_character = selectId;
  ShowIcon(selectId);
  Character_IntimacyLevel(selectId);
  co_return true;
}

}  // namespace nk
