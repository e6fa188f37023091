#include "tools/packer/PackedTable.h"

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

namespace nk::packer {
namespace {

// The component's own Parse, on a component that belongs to no scene.
template <class C>
std::function<void(std::string_view)> Check() {
  return [](std::string_view text) {
    C component;
    (void)component.Parse(text);
  };
}

}  // namespace

const std::vector<PackedTable>& PackedTable::All() {
  namespace A = MasterTableAddresses;
  using D = Destination;
  static const std::vector<PackedTable> tables = {
      {"TableText.csv", D::BuiltinResource, A::kTextTableResource, Check<TableTextComponent>()},
      {"HomeVoiceText.csv", D::Catalog, A::kHomeVoiceText, Check<HomeVoiceTextComponent>()},
      {"MasterWeather.json", D::Catalog, A::kMasterWeather, Check<TableMasterWeatherComponent>()},
      {"ScenarioMaster.csv", D::Catalog, A::kScenarioMaster, Check<ScenarioMasterComponent>()},
      {"UserExpTable.csv", D::Catalog, A::kUserExpTable, Check<UserExpTableComponent>()},
      {"CharaIntimacyTable.csv", D::Catalog, A::kIntimacyTable, Check<CharaIntimacyTableComponent>()},
      {"DivinationMaster.csv", D::Catalog, A::kDivinationMaster, Check<DivinationMasterComponents>()},
      {"CharMaster.csv", D::Catalog, A::kCharMaster, Check<CharMasterComponents>()},
      {"ShopMaster.csv", D::Catalog, A::kShopMaster, Check<ShopMasterComponent>()},
      {"ShopReleaseTable.csv", D::Catalog, A::kShopRelease, Check<ShopReleaseTableComponent>()},
      {"HolidayMaster.csv", D::Catalog, A::kHolidayMaster, Check<HolidayMasterComponents>()},
      {"VoiceMaster.csv", D::Catalog, A::kVoiceMaster, Check<VoiceMasterComponent>()},
      {"DailyMission.csv", D::Catalog, A::kDailyMission, Check<TableMasterDailyMissionComponent>()},
      {"StandardMission.csv", D::Catalog, A::kStandardMission, Check<TableMasterStandardMissionComponent>()},
      {"BannerTable.csv", D::Catalog, A::kBannerTable, Check<BannerTableComponent>()},
  };
  return tables;
}

}  // namespace nk::packer
