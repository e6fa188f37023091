// The scene-wide holder of the fifteen master-table components. Callers reach a table as
// DataTableManager::InScene(engine)->ShopMaster() and so on, then Get, GetCoroutine or the
// component's own getters. Create builds the manager's object with every component and
// its catalog address; MasterTableAddresses.h lists the addresses. When a download replaces
// the file at a table's address (the catalog's `replaced`), that table loads again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/scene/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace nk {

class GameObject;
class Scene;
class DataTableBase;
class TableTextComponent;
class HomeVoiceTextComponent;
class TableMasterWeatherComponent;
class ScenarioMasterComponent;
class UserExpTableComponent;
class CharaIntimacyTableComponent;
class DivinationMasterComponents;
class CharMasterComponents;
class ShopMasterComponent;
class ShopReleaseTableComponent;
class HolidayMasterComponents;
class VoiceMasterComponent;
class TableMasterDailyMissionComponent;
class TableMasterStandardMissionComponent;
class BannerTableComponent;

class DataTableManager : public Singleton<DataTableManager> {
 public:
  // An object "DataTableManager" at the root of the scene, carrying the manager and the
  // fifteen components. textTableFile reads the built-in text table's bytes.
  static DataTableManager& Create(Scene& scene, std::function<std::vector<std::uint8_t>()> textTableFile);

  nk::TableTextComponent& TableText() const { return *Need(tableText); }
  nk::HomeVoiceTextComponent& HomeVoiceText() const { return *Need(homeVoiceText); }
  nk::TableMasterWeatherComponent& MasterWeather() const { return *Need(masterWeather); }
  nk::ScenarioMasterComponent& ScenarioMaster() const { return *Need(scenarioMaster); }
  nk::UserExpTableComponent& UserExpTable() const { return *Need(userExpTable); }
  nk::CharaIntimacyTableComponent& IntimacyTable() const { return *Need(intimacyTable); }
  nk::DivinationMasterComponents& DivinationMaster() const { return *Need(divinationMaster); }
  nk::CharMasterComponents& CharMaster() const { return *Need(charMaster); }
  nk::ShopMasterComponent& ShopMaster() const { return *Need(shopMaster); }
  nk::ShopReleaseTableComponent& ShopReleaseComponent() const { return *Need(shopReleaseComponent); }
  nk::HolidayMasterComponents& HolidayMaster() const { return *Need(holidayMaster); }
  nk::VoiceMasterComponent& VoiceMaster() const { return *Need(voiceMaster); }
  nk::TableMasterDailyMissionComponent& DailyMission() const { return *Need(dailyMission); }
  nk::TableMasterStandardMissionComponent& StandardMission() const { return *Need(standardMission); }
  nk::BannerTableComponent& BannerTableComponent() const { return *Need(bannerTable); }

  // The fifteen, in the order above.
  std::vector<DataTableBase*> AllTables() const;
  // Reloads the tables whose address is listed.
  void ReloadReplaced(const std::vector<std::string>& addresses);

  Ref<nk::TableTextComponent> tableText;
  Ref<nk::HomeVoiceTextComponent> homeVoiceText;
  Ref<nk::TableMasterWeatherComponent> masterWeather;
  Ref<nk::ScenarioMasterComponent> scenarioMaster;
  Ref<nk::UserExpTableComponent> userExpTable;
  Ref<nk::CharaIntimacyTableComponent> intimacyTable;
  Ref<nk::DivinationMasterComponents> divinationMaster;
  Ref<nk::CharMasterComponents> charMaster;
  Ref<nk::ShopMasterComponent> shopMaster;
  Ref<nk::ShopReleaseTableComponent> shopReleaseComponent;
  Ref<nk::HolidayMasterComponents> holidayMaster;
  Ref<nk::VoiceMasterComponent> voiceMaster;
  Ref<nk::TableMasterDailyMissionComponent> dailyMission;
  Ref<nk::TableMasterStandardMissionComponent> standardMission;
  Ref<nk::BannerTableComponent> bannerTable;

 private:
  Connection replacedFiles_;

  template <class T>
  static T* Need(const Ref<T>& ref) {
    NK_ASSERT(ref, "a master-table component of the DataTableManager is missing");
    return ref.get();
  }
};

}  // namespace nk
