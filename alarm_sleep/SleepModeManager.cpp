/*
 * Asks the server for the alarms, shows and speaks the answer, and leads on to the dark screen,
 * the support screen or the sleep top. PrepareAsync leaves the answer in isAlarm and alarmText,
 * and OnActive picks the companion's line by isAlarm, so the query has to be over by then. OnOpen
 * dims the room, starts the music and takes over the shared back button.
 */
#include "alarm_sleep/SleepModeManager.h"

#include <fmt/format.h>

#include "alarm_sleep/AlarmManager.h"
#include "alarm_sleep/SleepDarkManager.h"
#include "alarm_sleep/SleepSupportManager.h"
#include "alarm_sleep/SleepTopManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Log.h"
#include "ui/widgets/UIContorller.h"

namespace nk {

// Each check guards the access after it, so a reply of another shape gives false and no json
// exception. An empty list gives false, and so does a first element whose time is null, even when
// a later one holds a time.
bool SleepModeManager::AlarmIsSet(const nlohmann::json& reply) {
  if (!reply.is_object()) return false;
  const auto list = reply.find("alarm");
  if (list == reply.end() || !list->is_array() || list->empty()) return false;
  const nlohmann::json& first = list->front();
  if (!first.is_object()) return false;
  const auto time = first.find("alarm_time");
  if (time == first.end() || time->is_null()) return false;
  Log::Debug("alarm_time {}", time->dump());
  return true;
}

std::string SleepModeManager::AlarmLine(const nlohmann::json& reply) {
  // Also guards the loop below: operator[] on a const json must not be given a key that is absent,
  // and past this check "alarm" is known to be there.
  if (!AlarmIsSet(reply)) return "アラームはセットされていません";
  std::string line = "セット中のアラーム";
  for (const nlohmann::json& row : reply["alarm"]) {
    if (!row.is_object() || !row.contains("alarm_time") || !row["alarm_time"].is_string()) continue;
    // Hour and minute only: the time may carry seconds.
    const std::string text = row["alarm_time"].get<std::string>();
    // Looks for the second colon. In "07:30:00" it is at 5, so "07:30" is read; in "07:30" there
    // is none, and substr with npos keeps the whole text.
    const std::size_t second = text.find(':', text.find(':') + 1);
    const std::optional<AlarmManager::SlotTime> time = AlarmManager::ReadSlotTime(std::string_view(text).substr(0, second));
    // A time that can't be read adds nothing to the line; hour 7 and minute 5 add "  07:05".
    if (time) line += fmt::format("  {:02}:{:02}", time->h, time->m);
  }
  return line;
}

Task<void> SleepModeManager::PrepareAsync() { co_await GetAlarmSleep(); }

// The menu opens only once the server has answered.
Task<void> SleepModeManager::GetAlarmSleep() {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_ALARM_SLEEP, http->TokenBody(),
                          {.onError = [](std::int64_t code) { Log::Debug("error code:{}", code); }});
  // A failed call leaves isAlarm and the text as the last answer set them.
  if (!reply) co_return;
  isAlarm = AlarmIsSet(*reply);
  if (alarmText) alarmText->SetText(AlarmLine(*reply));
}

void SleepModeManager::OnOpen() {
  FadeOverlay(0.4f, 0.5f);
  if (SoundManager* sound = Sound()) {
    sound->PlayBgm(std::string(kMusic), BgmOption::StopOthers, 0.2f);
    // The user's own setting stays untouched: a stored 0.8 plays at 0.4.
    sound->SetBgmVolum(user().bgmVolum * 0.5f);
  }
  if (!backButton) return;
  GameObject& object = backButton->gameObject();
  object.SetActive(true);
  if (auto* fade = object.GetComponent<UIContorller>()) fade->ChangeAlpha(1, 0.5f);
  // Sleep support uses the same button object, and a listener it left behind would run here too.
  backButton->onClick.RemoveAllListeners();
  backButton->onClick.AddListener(WhileAlive(this, [this] {
    backButton->gameObject().SetActive(false);
    if (SoundManager* sound = Sound()) sound->PlaySe("SE_007");
    Go<SleepTopManager>();
  }));
}

void SleepModeManager::OnActive() {
  user().isPushButton.Arm();
  Say(isAlarm ? "sleep_set_alarm_" : "sleep_not_set_alarm_", WhileAlive(this, [this] { TalkEnd(); }));
}

void SleepModeManager::TalkEnd() { Log::Debug("会話終了"); }

void SleepModeManager::LoadSleep() {
  if (!user().isPushButton.Take()) return;
  // The lock stays taken while the line plays, so a tap on either menu button can't start a second
  // way out before Sleep runs.
  Say("sleep_soon_", WhileAlive(this, [this] { Sleep(); }));
}

void SleepModeManager::LoadSupport() {
  if (!user().isPushButton.Take()) return;
  Go<SleepSupportManager>();
}

void SleepModeManager::Sleep() { Go<SleepDarkManager>(); }

}  // namespace nk
