/*
 * Copies the server's replies into the shared user status and answers whether an open mission can
 * be completed. A status reply and a profile reply both write exp and character_id, so the one
 * received last decides them. The review flags and the profile are base-class records, written
 * whole through review() and profile().
 */
#include "foundation/status/UserStatusManager.h"

#include "platform/core/Engine.h"

namespace nk {

void UserStatusManager::ReceiveAPI(const ApiResponseUserStatus& r) {
  lv = 1;
  exp = r.exp;
  coin = r.coin;
  last_status_get = r.last_status_get;
  user_registrated = r.user_registrated;
  home_birthday_month = r.birthday_month;
  home_birthday_day = r.birthday_day;
  character_id = r.home_character.id;
  character_intimacy = r.home_character.intimacy;
  character_clothes = r.home_character.clothes;
  character_background = r.home_character.background;
  character_accessary_head = r.home_character.accessary_head;
  character_accessary_face_1 = r.home_character.accessary_face_1;
  character_accessary_face_2 = r.home_character.accessary_face_2;
  character_accessary_ear = r.home_character.accessary_ear;
  character_accessary_neck = r.home_character.accessary_neck;
  intimacy.clear();
  id.clear();
  // The two lists run in parallel: intimacy[i] belongs to character id[i], so they must be cleared
  // and filled together.
  for (const ApiResponseUserStatus::CharacterIntimacy& entry : r.character_intimacy) {
    intimacy.push_back(entry.intimacy);
    id.push_back(entry.character_id);
  }
  badges_memory = r.badges.memory;
  badges_shop = r.badges.shop;
  badges_info = r.badges.info;
  badges_present = r.badges.present;
  review() = r.review;
}

void UserStatusManager::ReceiveAPI(const ApiResponseUserProfile& p) {
  profile() = p;
  exp = p.exp;
  character_id = p.character;
}

bool UserStatusManager::badges_menu() {
  // Every open mission is tested, not only up to the first that holds: the test also
  // refreshes the progress the mission shows.
  bool any = false;
  for (auto* list : {&dailyMissionData, &totalMissionData}) {
    for (const std::shared_ptr<MenuProposalScrollData>& mission : *list) {
      // Null rows are skipped before they are used, and claimed missions are not tested, so their
      // progress stays as it was.
      if (mission && mission->clearFlag == 0 && mission->isConditionsClear(engine_)) any = true;
    }
  }
  return any;
}

// This is a partial reset: the level, the dates, the birthday, the intimacy lists, the profile and
// both mission lists keep their values.
void UserStatusManager::InitializeAll() {
  exp = coin = 0;
  character_id = character_intimacy = character_clothes = character_background = 0;
  character_accessary_head = character_accessary_face_1 = character_accessary_face_2 = 0;
  character_accessary_ear = character_accessary_neck = 0;
  badges_memory = badges_shop = badges_info = badges_present = 0;
  weather_city_id = weather_weather = 0;
  weather_lowest_tempature = weather_highest_tempature = 0;
  review() = {};
}

}  // namespace nk
