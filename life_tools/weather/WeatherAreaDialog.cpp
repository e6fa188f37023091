/*
 * Lists the areas of the weather table and posts the one tapped. The table arrives through a
 * callback that only stores the rows and raises fill_; Update hands them to the list once that is
 * active. posting_ is raised with a post and lowered by its reply, and in between both further
 * taps and the close button are ignored.
 */
#include "life_tools/weather/WeatherAreaDialog.h"

#include <fmt/format.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/TableMasterWeatherComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/weather/WeatherMenu.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void WeatherAreaDialog::OnInitialize(const Params& param) {
  onClose = ReadArgs<Args>(param).on_close;
  posting_ = false;
  rows_.clear();
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) return;
  tables->MasterWeather().Get(WhileAlive(this, [this](TableMasterWeather& table) {
    // Cleared again here, so that a second delivery replaces the rows instead of doubling them.
    rows_.clear();
    for (const MasterWeatherData& area : table.data) rows_.push_back(std::make_shared<MasterWeatherData>(area));
    fill_ = true;
  }));
}

void WeatherAreaDialog::Update() {
  // fill_ stays raised while the list is inactive, so the fill is put off to a later frame and not
  // lost.
  if (!fill_ || !scroll || !scroll->isActiveAndEnabled()) return;
  fill_ = false;
  scroll->Release();
  scroll->Initialize(rows_);
}

void WeatherAreaDialog::Choose(int cityId) {
  if (posting_ || IsClosing()) return;
  UserStatusManager& status = UserStatusManager::Of(engine());
  Log::Info("{} != {}", status.weather_city_id, cityId);
  if (status.weather_city_id == cityId) return Close();
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) return;
  posting_ = true;
  HttpAccess::Json body = access->TokenBody();
  body["city_id"] = cityId;
  access->Post(Constants::Http::Of(engine()).API_SET_WEATHER_CITY, std::move(body),
               WhileAlive(this, [this, cityId](const nlohmann::json&) {
                 posting_ = false;
                 // The user status changes only in the reply, so until then it still names the
                 // former area.
                 UserStatusManager::Of(engine()).weather_city_id = cityId;
                 Close();
               }));
}

void WeatherAreaDialog::OnCloseButton() {
  if (!posting_) Close();
}

void WeatherAreaDialog::Close() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

void WeatherAreaDialog::OnCloseComplete() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine()); user && user->cityFirstSet) {
    // Lowered before the voice is played, so the greeting belongs to one close only. Character 3
    // gives a name that starts with "vo_03_".
    user->cityFirstSet = false;
    if (SoundManager* sound = SoundManager::InScene(engine()))
      sound->PlayVoice(
          fmt::format("vo_{:02}_{}", UserStatusManager::Of(engine()).character_id, WeatherMenu::kGreetingVoice));
  }
  if (scroll) scroll->Release();
  rows_.clear();
  fill_ = false;
  // Runs last, when the rows are already released, and from a copy, so the callback stays whole
  // even if it opens the dialog again and onClose is replaced.
  if (DialogCallback close = onClose) close();
}

}  // namespace nk
