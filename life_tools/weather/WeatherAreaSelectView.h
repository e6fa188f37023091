// One area of the area choice: its "<prefecture> <city>" label; a tap chooses it.
#pragma once

#include <memory>

#include "foundation/master/MasterWeatherData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/list/UIScrollContentView.h"

namespace nk {

class WeatherAreaDialog;

class WeatherAreaSelectView final : public Cloneable<WeatherAreaSelectView, UIScrollContentView> {
 public:
  Ref<Text> cityText;
  Ref<Button> button;
  Ref<WeatherAreaDialog> dialog;
  std::shared_ptr<MasterWeatherData> areaData;

  void OnClick();
  void RemapReferences(const CloneMap& map) override;

 protected:
  void Awake() override;
  void OnUpdateContent(const std::shared_ptr<IUIScrollContentData>& data) override;
};

}  // namespace nk
