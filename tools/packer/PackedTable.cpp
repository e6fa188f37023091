/*
 * Lists the master tables as rows that pair a source file with its destinations and its check, so
 * a caller can treat them all alike. All but the home voice table are checked through the Check
 * template, which runs the component's Parse; the home voice table goes to ScriptPacker, which
 * parses it and then reads each talk as a script. A check has no result: it passes by returning
 * and fails by throwing.
 */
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
#include "tools/packer/ScriptPacker.h"

namespace nk::packer {
namespace {

// The component's own Parse, on a component that belongs to no scene.
template <class C>
std::function<void(std::string_view)> Check() {
  // Each call builds a fresh component, so nothing carries over from one check to the next. C
  // therefore needs a default constructor and a Parse that accepts a string_view.
  return [](std::string_view text) {
    C component;
    (void)component.Parse(text);
  };
}

}  // namespace

// The list is built at the first call and lives until the program ends, so references to its rows
// stay valid.
const std::vector<PackedTable>& PackedTable::All() {
  namespace A = MasterTableAddresses;
  // The values follow the order of the fields: source, address, builtin, check. An empty {} means
  // no copy in the built-in resources.
  static const std::vector<PackedTable> tables = {
      {"TableText.csv", A::kTextTable, A::kTextTableResource, Check<TableTextComponent>()},
      // Each talk is also read as the talk box reads it.
      {"HomeVoiceText.csv", A::kHomeVoiceText, {}, &ScriptPacker::CheckTalks},
      {"MasterWeather.json", A::kMasterWeather, {}, Check<TableMasterWeatherComponent>()},
      {"ScenarioMaster.csv", A::kScenarioMaster, {}, Check<ScenarioMasterComponent>()},
      {"UserExpTable.csv", A::kUserExpTable, {}, Check<UserExpTableComponent>()},
      {"CharaIntimacyTable.csv", A::kIntimacyTable, {}, Check<CharaIntimacyTableComponent>()},
      {"DivinationMaster.csv", A::kDivinationMaster, {}, Check<DivinationMasterComponents>()},
      {"CharMaster.csv", A::kCharMaster, {}, Check<CharMasterComponents>()},
      {"ShopMaster.csv", A::kShopMaster, {}, Check<ShopMasterComponent>()},
      {"ShopReleaseTable.csv", A::kShopRelease, {}, Check<ShopReleaseTableComponent>()},
      {"HolidayMaster.csv", A::kHolidayMaster, {}, Check<HolidayMasterComponents>()},
      {"VoiceMaster.csv", A::kVoiceMaster, {}, Check<VoiceMasterComponent>()},
      {"DailyMission.csv", A::kDailyMission, {}, Check<TableMasterDailyMissionComponent>()},
      {"StandardMission.csv", A::kStandardMission, {}, Check<TableMasterStandardMissionComponent>()},
      {"BannerTable.csv", A::kBannerTable, {}, Check<BannerTableComponent>()},
  };
  return tables;
}

}  // namespace nk::packer
