/*
 * Binds a list row to one weather area, gets its label from the weather table, and passes a tap's
 * area id to the dialog.
 */
#include "life_tools/weather/WeatherAreaSelectView.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/TableMasterWeatherComponent.h"
#include "life_tools/weather/WeatherAreaDialog.h"

namespace nk {

void WeatherAreaSelectView::Awake() {
  if (button) button->onClick.AddListener(WhileAlive(this, [this] { OnClick(); }));
}

void WeatherAreaSelectView::OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) {
  areaData = std::dynamic_pointer_cast<MasterWeatherData>(data);
  // Data of another type leaves areaData null, and OnClick then ignores taps.
  if (!areaData || !cityText) return;
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) return;
  // Copied so that the callback does not read areaData, which a later binding may have replaced.
  const int id = areaData->id;
  tables->MasterWeather().Get(WhileAlive(this, [this, id](TableMasterWeather& table) {
    if (cityText) cityText->SetText(table.GatAreaName(id));
  }));
}

void WeatherAreaSelectView::OnClick() {
  if (areaData && dialog) dialog->Choose(areaData->id);
}

void WeatherAreaSelectView::RemapReferences(const CloneMap& map) {
  map.Remap(cityText);
  map.Remap(button);
}

}  // namespace nk
