/*
 * Loads what the home needs and sets the screen up around it. InitializeAsync awaits its steps one
 * after another, tables and server replies first and the companion's model last; a table that
 * cannot be loaded or a request without a reply does not stop the later ones. The replies go into
 * the user status, from which Initialize takes the companion and the background. The remaining
 * hooks mark the home as active or inactive, start or stop music and speech, and close the camera.
 */
#include "title_home/home/HomeMenuManager.h"

#include <algorithm>

#include "foundation/device/StepManager.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/master/UserExpTableComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/ApiResponseMissionRecord.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/MissionLists.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {
namespace {

bool SignedIn(Engine& engine) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  return user && !user->AccessToken.empty();
}

HttpAccess::Json TokenOnly(Engine& engine) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  return {{"token", user ? user->AccessToken : std::string()}};
}

template <class T>
T NumberOf(const nlohmann::json& reply, const char* key) {
  return ReplyNumber<T>(reply, key, "HomeMenuManager");
}

// A temperature of the reply, refused like a malformed number (logged, 0) when it is no
// weather's: the non-finite and the absurd never reach the button.
float TemperatureOf(const nlohmann::json& reply, const char* key) {
  const float celsius = NumberOf<float>(reply, key);
  // Both comparisons are false for a NaN, so it takes the refusal below like a value out of range;
  // the two limits themselves are accepted.
  if (celsius >= HomeWeatherIcon::kLowestCelsius && celsius <= HomeWeatherIcon::kHighestCelsius) return celsius;
  Log::Warning("HomeMenuManager: reply field \"{}\" is not a temperature", key);
  return 0;
}

}  // namespace

template <class Table, class Load>
Task<void> HomeMenuManager::AfterTable(Table& table, const char* name, Load load) {
  // Covers both loading the table and running load on it, so a MasterDataError from either is
  // logged and the caller goes on; other exceptions pass through. load is a by-value parameter, so
  // it lives in this coroutine's frame while the loading is awaited.
  try {
    co_await table.GetCoroutine([&](auto& t) { load(t); });
  } catch (const MasterDataError& e) {
    Log::Error("HomeMenuManager: the {} is missing, the home goes on without it: {}", name, e.what());
  }
}

Task<void> HomeMenuManager::InitializeAsync() {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) {
    Log::Error("HomeMenuManager: no master tables");
    co_return;
  }
  co_await AfterTable(tables->IntimacyTable(), "intimacy table", [this](CharaIntimacyTable&) {
    if (charaChange) charaChange->CharaChangeInitialize();
  });
  co_await AfterTable(tables->UserExpTable(), "user-experience table", [this](UserExpTable&) {
    if (setHeader) setHeader->InitializeHeader();
  });
  if (SignedIn(engine())) {
    co_await MissionRecordAPI();
    co_await WeatherTodayAPI();
  } else {
    Log::Warning("HomeMenuManager: no log-in; no missions and no weather are asked for");
  }
  co_await AfterTable(tables->ShopMaster(), "shop table", [this](ShopMaster&) {
    const int background = UserStatusManager::Of(engine()).character_background;
    // 0 means the camera picture, which Initialize turns on, so no sprite is looked up. A number
    // that gives no sprite leaves the picture as it is.
    if (background == 0 || !backGround || !backGroundManager) return;
    if (SpritePtr sprite = backGroundManager->GetSettingSprite(background)) backGround->SetSprite(std::move(sprite));
  });
  co_await AfterTable(tables->HomeVoiceText(), "home voice table", [this](HomeVoiceText&) {
    if (communication) communication->CharaCommunicationInit();
  });
  if (modelController) {
    const UserStatusManager& status = UserStatusManager::Of(engine());
    co_await modelController->CreateModel(
        MenuModelController::GetModelName(engine(), status.character_id, status.character_clothes));
  }
}

Task<void> HomeMenuManager::MissionRecordAPI() {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  const Constants::Http& api = Constants::Http::Of(engine());

  // A request that ends without its reply leaves the missions as they were; the home goes on.
  const ServerReply<ApiResponseMissionRecord> recorded =
      co_await http->Call<ApiResponseMissionRecord>(api.API_GET_MISSION_RECORD, TokenOnly(engine()));
  if (!recorded) co_return;
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine()))
    repositories->cacheRepository.missionRecord = recorded->record;
  // A copy is sorted, so the cached record keeps the order of the reply.
  std::vector<MissionRecord::IntimacyData> intimacy = recorded->record.intimacy;
  std::ranges::stable_sort(intimacy, {}, &MissionRecord::IntimacyData::character_id);
  std::vector<int>& kept = UserStatusManager::Of(engine()).intimacy;
  if (kept.size() < intimacy.size()) kept.resize(intimacy.size());
  // Values are stored by position after sorting: characters 2, 3 and 1 in the reply fill entries
  // 1, 2 and 0. The list only grows, so entries beyond the reply keep their old values.
  for (std::size_t i = 0; i < intimacy.size(); ++i) kept[i] = intimacy[i].intimacy;

  // The badges follow both lists, so if either cannot be read the dots stay as they were.
  if (!co_await FetchMissionList(engine(), MissionList::Standard)) co_return;
  if (!co_await FetchMissionList(engine(), MissionList::Daily)) co_return;
  // Also without a daily mission: the badges follow the lists just read.
  if (badgeController) badgeController->BadgeInitialize();
}

Task<void> HomeMenuManager::WeatherTodayAPI() {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  // The code for an unset area is claimed, as it is an ordinary answer here and is handled at the
  // end.
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_WEATHER_TODAY, TokenOnly(engine()),
                          {.claimedCodes = {Constants::ErrorCode::WEATHER_CITY_NOT_SET}});
  UserStatusManager& status = UserStatusManager::Of(engine());
  if (reply) {
    status.weather_city_id = NumberOf<int>(*reply, "city_id");
    status.weather_weather = NumberOf<int>(*reply, "weather");
    status.weather_lowest_tempature = TemperatureOf(*reply, "lowest_tempature");
    status.weather_highest_tempature = TemperatureOf(*reply, "highest_tempature");
    co_return;
  }
  // No area chosen yet: not an error for the user.
  if (reply.code() != Constants::ErrorCode::WEATHER_CITY_NOT_SET) co_return;
  status.weather_city_id = status.weather_weather = 0;
  status.weather_lowest_tempature = status.weather_highest_tempature = 0;
}

void HomeMenuManager::Initialize() {
  if (NavigationBarManager* bar = NavigationBarManager::InScene(engine())) bar->Hide();
  if (charaChange) charaChange->SetDisplayState(CharaDisplayState::home);
  for (const Ref<MenuDrag>& drawer : menuDrag)
    if (drawer) drawer->MenuReset();
  if (homeWeather) homeWeather->SetTemperature();
  if (StepManager* steps = StepManager::InScene(engine())) steps->GetCounter();
  if (arMode) arMode->SetCameraViewNumber(0);

  UserStatusManager& status = UserStatusManager::Of(engine());
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) {
    // One entry per id in the status, all off, made only when the list is empty, so stored choices
    // are kept.
    if (user->mainAR_ON.empty()) user->mainAR_ON.assign(status.id.size(), false);
    if (user->statusAR_ON.empty()) user->statusAR_ON.assign(status.id.size(), false);
    // Companion numbers start at 1: number 3 uses entry 2. Number 0 wraps to a huge index, which
    // the check for at least 1 below keeps from being used.
    const std::size_t companion = static_cast<std::size_t>(status.character_id - 1);
    // Has to happen before the background is tested below: a companion with its camera switched on
    // overrides the background chosen.
    if (status.character_id >= 1 && companion < user->mainAR_ON.size() && user->mainAR_ON[companion])
      status.character_background = 0;
  }
  // Background 0 stands for the camera picture.
  if (status.character_background == 0) {
    if (arMode) arMode->OnClickARButton();
    // The picture is switched off rather than cleared, so the other branch can show it again.
    if (backGround) backGround->SetEnabled(false);
  } else if (backGround) {
    backGround->SetEnabled(true);
  }
  if (modelController) modelController->AccesaryDisplay();
  if (leavingController) leavingController->LeavingInit();
}

void HomeMenuManager::OnOpen() {
  if (modelController) {
    modelController->movePoint = MovePoint::MenuCenter;
    const Vec3 at = modelController->point();
    modelController->SetModelPoint(at.x, at.y);
  }
  if (communication) communication->SetStartVoice();
  if (const UserInformationRepository* user = RepositoryManager::UserOf(engine()); user && user->isBathing) {
    if (askAboutRunningBath) {
      askAboutRunningBath();
    } else {
      Log::Warning("HomeMenuManager: a bath still runs, and nothing asks about it");
    }
  }
  ShowAlarmIcon();
}

void HomeMenuManager::ShowAlarmIcon() {
  Log::Info("alarIcon");
  if (!alarmIcon) return;
  // Stops at the first active slot. If that is slot 1, the icon is switched off once and then on;
  // with no active slot or no alarm manager it ends up off.
  for (int slot = 0; slot < AlarmNotificationPort::kSlotCount; ++slot) {
    if (alarmManager && alarmManager->IsSlotActive(slot)) {
      alarmIcon->SetActive(true);
      return;
    }
    alarmIcon->SetActive(false);
  }
}

// Shared by Start and OnActive, so a first entry and a return leave the same flags.
void HomeMenuManager::MarkActive() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) {
    user->isPushButton.Arm();
    user->isHomeActive = true;
    user->isCameraActive = false;
  }
}

void HomeMenuManager::Start() {
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlayBgm(kMusic, BgmOption::StopOthers, kMusicFade);
  MarkActive();
}

void HomeMenuManager::OnActive() { MarkActive(); }

void HomeMenuManager::OnClose() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isHomeActive = false;
  // The companion's talk ends with the home: its box would lie over the next screen and
  // take its taps, and its voice would speak over that screen's own.
  if (communication) communication->TalkStop();
}

void HomeMenuManager::OnHide() {
  // Closed only while it plays, so that hiding the home does not leave the camera running.
  if (arMode && arMode->ARModePlay()) arMode->CloseCamera();
}

}  // namespace nk
