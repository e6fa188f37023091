/*
 * Builds the scene object that carries the master-table components, and passes catalog file
 * replacements on to the tables concerned. Create adds and addresses the components, hands their
 * Refs to the manager, then subscribes to the catalog. From then on a replacement notice runs
 * through ReloadReplaced, which walks AllTables and matches addresses.
 */
#include "foundation/master/DataTableManager.h"

#include <algorithm>

#include "foundation/master/BannerTableComponent.h"
#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/DivinationMasterComponents.h"
#include "foundation/master/HolidayMasterComponents.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/master/ScenarioMasterComponent.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/master/ShopReleaseTableComponent.h"
#include "foundation/master/TableMasterDailyMissionComponent.h"
#include "foundation/master/TableMasterStandardMissionComponent.h"
#include "foundation/master/TableMasterWeatherComponent.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/master/UserExpTableComponent.h"
#include "foundation/master/VoiceMasterComponent.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace nk {
namespace {

// Adds one component and gives it its catalog address. The address has to be in place before the
// first request, since Load reads tableReference when it runs.
template <class T>
Ref<T> AddTable(GameObject& object, const char* address) {
  T& table = object.AddComponent<T>();
  table.tableReference = address;
  return Ref<T>(&table);
}

}  // namespace

DataTableManager& DataTableManager::Create(Scene& scene, std::function<std::vector<std::uint8_t>()> textTableFile) {
  namespace A = MasterTableAddresses;
  GameObject& object = scene.CreateObject("DataTableManager");
  // The components come first, so they are in place when the manager wakes.
  auto text = AddTable<nk::TableTextComponent>(object, A::kTextTable);
  // The reader is moved into the text component, so textTableFile must not be used below this
  // line.
  text->tableDataAsset = std::move(textTableFile);
  auto voice = AddTable<nk::HomeVoiceTextComponent>(object, A::kHomeVoiceText);
  auto weather = AddTable<nk::TableMasterWeatherComponent>(object, A::kMasterWeather);
  auto scenario = AddTable<nk::ScenarioMasterComponent>(object, A::kScenarioMaster);
  auto userExp = AddTable<nk::UserExpTableComponent>(object, A::kUserExpTable);
  auto intimacy = AddTable<nk::CharaIntimacyTableComponent>(object, A::kIntimacyTable);
  auto divination = AddTable<nk::DivinationMasterComponents>(object, A::kDivinationMaster);
  auto chars = AddTable<nk::CharMasterComponents>(object, A::kCharMaster);
  auto shop = AddTable<nk::ShopMasterComponent>(object, A::kShopMaster);
  auto release = AddTable<nk::ShopReleaseTableComponent>(object, A::kShopRelease);
  auto holiday = AddTable<nk::HolidayMasterComponents>(object, A::kHolidayMaster);
  auto voiceMasterTable = AddTable<nk::VoiceMasterComponent>(object, A::kVoiceMaster);
  auto daily = AddTable<nk::TableMasterDailyMissionComponent>(object, A::kDailyMission);
  auto standard = AddTable<nk::TableMasterStandardMissionComponent>(object, A::kStandardMission);
  // The nk:: prefix is needed: inside this class the plain name BannerTableComponent finds the
  // getter, not the component type.
  auto banner = AddTable<nk::BannerTableComponent>(object, A::kBannerTable);

  // The Refs can only be filled after this call returns, so the table getters, which assert on an
  // empty Ref, are not usable while the manager is being added.
  DataTableManager& manager = object.AddComponent<DataTableManager>();
  manager.tableText = text;
  manager.homeVoiceText = voice;
  manager.masterWeather = weather;
  manager.scenarioMaster = scenario;
  manager.userExpTable = userExp;
  manager.intimacyTable = intimacy;
  manager.divinationMaster = divination;
  manager.charMaster = chars;
  manager.shopMaster = shop;
  manager.shopReleaseComponent = release;
  manager.holidayMaster = holiday;
  manager.voiceMaster = voiceMasterTable;
  manager.dailyMission = daily;
  manager.standardMission = standard;
  manager.bannerTable = banner;
  // Subscribing comes last because the handler reaches AllTables, which needs every Ref set. The
  // handler holds the manager by reference, so the connection is kept in the manager rather than
  // in a local that ends with Create.
  manager.replacedFiles_ = AssetCatalog::Of(scene.engine()).replaced.Connect(
      [&manager](const std::vector<std::string>& addresses) { manager.ReloadReplaced(addresses); });
  return manager;
}

// Goes through the tables rather than the addresses, so an address listed twice reloads its table
// once, and an address that belongs to no table is ignored.
void DataTableManager::ReloadReplaced(const std::vector<std::string>& addresses) {
  for (DataTableBase* table : AllTables()) {
    // The match is on the exact string. With only the shop table's address listed, the other
    // fourteen tables are skipped and keep their state.
    if (std::find(addresses.begin(), addresses.end(), table->tableReference) == addresses.end()) continue;
    Log::Info("Master table \"{}\": loading the downloaded file", table->tableReference);
    // There is no check of IsLoaded, so a listed table is told to reload even if nobody has asked
    // for it yet.
    table->Reload();
  }
}

// The pointers are not owned by the caller and hold only while the components exist. Each getter
// asserts its Ref, so one missing component fails the whole call.
std::vector<DataTableBase*> DataTableManager::AllTables() const {
  // A table component added to the manager must be listed here too, or a downloaded replacement of
  // its file will not reload it.
  return {&TableText(),     &HomeVoiceText(),   &MasterWeather(),    &ScenarioMaster(),       &UserExpTable(),
          &IntimacyTable(), &DivinationMaster(), &CharMaster(),      &ShopMaster(),           &ShopReleaseComponent(),
          &HolidayMaster(), &VoiceMaster(),      &DailyMission(),    &StandardMission(),      &BannerTableComponent()};
}

}  // namespace nk
