/*
 * Runs a story as one coroutine, AdvPlay, whose steps depend on their order. The script is probed
 * first, so that a missing file ends the run before anything is fetched or reported.
 * GetReadingScenario then sets readingFlag, which decides both how much is played and whether
 * anything is reported afterwards. On the home scene each file's report is awaited in turn, and
 * its intimacy gain passes through headerState, whose intimacyGet flag holds back the next step
 * until the count-up is over.
 */
#include "scenario/lists/AdvPlayManager.h"

#include <fmt/format.h>

#include "foundation/common/CommonWork.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/text/IntParse.h"
#include "scenario/lists/StoryIds.h"
#include "scenario/script/AdvDefine.h"
#include "scenario/script/AdvScriptManager.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

std::string AdvPlayManager::SceneName() const {
  return sceneName.empty() ? engine().scenes().active().name() : sceneName;
}

int AdvPlayManager::ChosenCharacter() const {
  const int chosen = charaChange ? charaChange->SelectCharaID() : UserStatusManager::Of(engine()).character_id;
  // A choice outside 1 to 5 falls back to 1, so the index chosen - 1 stays within 0 to 4.
  return chosen >= 1 && chosen <= 5 ? chosen : 1;
}

Task<bool> AdvPlayManager::ScriptExists(std::string advId) {
  // The probe is a separate script manager that lives only in this coroutine, so what it loads
  // does not reach the player.
  AdvScriptManager probe(&engine());
  probe.Initialize();
  probe.LoadFile(std::string(kScriptPrefix) + advId);
  while (!probe.IsCompleate() && !probe.IsError()) co_await NextFrame();
  co_return !probe.IsError();
}

Task<void> AdvPlayManager::AdvPlay(std::string advId, int advIdType, int countiuou, bool /*isMemoryCell*/) {
  advState = ADV_PLAY_STATE::PLAYING;
  AdvDefine& define = AdvDefine::Of(engine());
  define.SetAdvTypeId(advId, advIdType);
  SoundManager* sound = SoundManager::InScene(engine());
  std::string music;
  // music stays empty for a daily story, without a sound manager or when nothing was playing; both
  // places that bring the music back test for that.
  if (!define.IsGetAdvTypeDaily() && sound) {
    music = sound->PlayingBgmName();
    if (!music.empty()) sound->StopBgm(BgmStop::Now, 0);
  }
  co_await NextFrame();  // the loader's one frame

  const bool exists = co_await ScriptExists(advId);
  if (!exists) {
    Log::Error("AdvPlayManager: story {} has no script file; nothing plays and nothing is reported", advId);
    if (sound && !music.empty()) sound->PlayBgm(music);
    // Set before the dialog opens, so IsPlayAdv is already false while the message shows, though
    // the caller goes on waiting until it is closed.
    advState = ADV_PLAY_STATE::STOP;
    // The button's handler writes to this local by reference. It lives in the coroutine's frame,
    // which stays suspended in the loop below until the button is pressed.
    bool closed = false;
    if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) {
      dialogs->Open<OKDialog>({.message = kMissingStory, .onButtonClick = WhileAlive(this, [this, &closed] {
                                 if (UIDialogManager* d = UIDialogManager::InScene(engine())) d->Close();
                                 closed = true;
                               })});
      while (!closed) co_await NextFrame();
    }
    co_return;
  }

  // Has to end before the player starts: Play's argument reads readingFlag, and the heroine's
  // names are put into AdvDefine here.
  co_await GetReadingScenario(advId);
  std::unique_ptr<StoryPlayer> player = makePlayer ? makePlayer(*this) : nullptr;
  if (player) {
    // With two follow-on files a first reading gives Play(false) and a later one Play(true); with
    // none it is always Play(true).
    co_await player->Play(countiuou == 0 || readingFlag);
  } else {
    Log::Error("AdvPlayManager: no story player in this scene; story {} is not played", advId);
  }
  // Removes the player before the music returns and the reports begin, rather than at the end of
  // the coroutine.
  player.reset();
  if (sound && !music.empty()) sound->PlayBgm(music, BgmOption::StopOthers, 0);
  advState = ADV_PLAY_STATE::STOP;
  if (readingFlag) co_return;

  // The id is text until here; the reports need a number, because the follow-on files are counted
  // up from it.
  const std::optional<int> first = ParseInt32(advId);
  if (!first) {
    Log::Error("AdvPlayManager: story id \"{}\" is no number; it is not reported", advId);
    co_return;
  }
  const std::string scene = SceneName();
  if (scene == kHomeScene) {
    // The files have consecutive ids: "100101" with two follow-on files reports 100101, 100102 and
    // 100103. A report that fails does not stop the ones after it.
    for (int i = 0; i <= countiuou; ++i) co_await SetReadingScenario(*first + i);
    while (headerState && headerState->intimacyGet) co_await NextFrame();
    // Raised before the level-up check starts, and taken back at once when there is no display to
    // run that check.
    if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isScenarioDialog = true;
    if (levelUpDisplay) {
      levelUpDisplay->StartScenarioRelease(headerState ? headerState->intimacyLevel : 1);
    } else if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) {
      user->isScenarioDialog = false;
    }
    co_return;
  }
  // In a scene that is neither of the two named ones, nothing is reported.
  if (scene == kTutorialScene) co_await SetReadingTutorialScenario(*first);
}

Task<void> AdvPlayManager::GetReadingScenario(std::string advId) {
  // Cleared first, so each early return below leaves the story counted as a first reading.
  readingFlag = false;
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_MEMORY, http->TokenBody());
  if (!reply) {
    Log::Warning("AdvPlayManager: the read list ended without a reply (code {}); the story counts as unread",
                 reply.code());
    co_return;
  }
  const std::optional<std::string> wanted = NormalizedScenarioId(advId);
  const auto read = reply->find("read");
  // The list may hold ids as text or as numbers; dump() turns the number 100101 into "100101", so
  // both forms compare with the normalized id.
  if (wanted && read != reply->end() && read->is_array())
    for (const nlohmann::json& entry : *read)
      if ((entry.is_string() ? entry.get<std::string>() : entry.dump()) == *wanted) readingFlag = true;
  AdvDefine& define = AdvDefine::Of(engine());
  // A name that is absent or is not text gives an empty string, which then replaces the name
  // AdvDefine held.
  const auto text = [&](const char* key) -> std::string {
    const auto found = reply->find(key);
    return found != reply->end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  define.SetLastName(text("heroine_last_name"));
  define.SetFirstName(text("heroine_first_name"));
}

Task<void> AdvPlayManager::SetReadingScenario(int advId) {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  HttpAccess::Json request = http->TokenBody();
  request["scenario"] = advId;
  const ServerReply<nlohmann::json> reply = co_await http->Call(
      Constants::Http::Of(engine()).API_SET_READ_SCENARIO, std::move(request),
      {.onError = [](std::int64_t code) { Log::Info("AdvPlayManager: error code:{}", code); }});
  // Only this one report ends here; AdvPlay goes on with the next file.
  if (!reply) {
    Log::Warning("AdvPlayManager: story file {} was not taken (code {}); it stays unread", advId, reply.code());
    co_return;
  }
  const int chosen = ChosenCharacter();
  const auto list = reply->find("intimacy");
  // The list is read by position, one entry a character: character 3 needs at least three entries
  // and is read at index 2.
  if (list == reply->end() || !list->is_array() || static_cast<int>(list->size()) < chosen) {
    Log::Warning("AdvPlayManager: the reply for {} holds no intimacy of character {}", advId, chosen);
    co_return;
  }
  const nlohmann::json& entry = (*list)[static_cast<std::size_t>(chosen - 1)];
  const auto value = entry.is_object() ? entry.find("intimacy") : entry.end();
  std::optional<int> total;
  // The total is accepted as a whole number or as text holding one; other kinds leave it empty and
  // end the step below.
  if (entry.is_object() && value != entry.end())
    total = value->is_number_integer() ? std::optional<int>(value->get<int>())
                                       : (value->is_string() ? ParseInt32(value->get<std::string>()) : std::nullopt);
  if (!total) {
    Log::Warning("AdvPlayManager: the intimacy of character {} is no number", chosen);
    co_return;
  }
  // The header drops a gain while it counts another up: the previous file's count-up ends
  // first, so that the next gain is measured from the total it reached.
  while (headerState && headerState->intimacyGet) co_await NextFrame();
  UserStatusManager& status = UserStatusManager::Of(engine());
  const std::size_t slot = static_cast<std::size_t>(chosen - 1);
  // The reply carries a total, while the header wants the gain: a stored 100 and a total of 120
  // give 20. A character without a slot counts from 0.
  const int old = slot < status.intimacy.size() ? status.intimacy[slot] : 0;
  // A total that is not above the stored one is no gain, and the stored value is not lowered to
  // it.
  if (old >= *total) co_return;
  if (headerState) {
    headerState->IntimacyExpUpdate(*total - old, chosen);
    co_return;
  }
  // Without a header there is no count-up, so the total is stored directly.
  if (slot < status.intimacy.size()) status.intimacy[slot] = *total;
}

// Sends the same report as SetReadingScenario but leaves the intimacy in the reply unread.
Task<void> AdvPlayManager::SetReadingTutorialScenario(int advId) {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  HttpAccess::Json request = http->TokenBody();
  request["scenario"] = advId;
  const ServerReply<nlohmann::json> reply = co_await http->Call(
      Constants::Http::Of(engine()).API_SET_READ_SCENARIO, std::move(request),
      {.onError = [](std::int64_t code) { Log::Info("AdvPlayManager: error code:{}", code); }});
  if (!reply) Log::Warning("AdvPlayManager: the tutorial story was not taken (code {})", reply.code());
}

std::string AdvPlayManager::Describe() const {
  return fmt::format("{} {}", IsPlayAdv() ? "playing" : "stopped", readingFlag ? "read before" : "first reading");
}

}  // namespace nk
