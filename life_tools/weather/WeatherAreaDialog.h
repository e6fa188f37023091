// "WeatherAreaDialog" {"on_close"}: every area of the weather-area table as
// "<prefecture> <city>", in table order. A tap on the area already chosen closes it at once;
// another posts set_weather_city.php and, once the server has answered, keeps the area in the
// user status and closes. After the close: the greeting voice when the first visit's flow
// opened it (cityFirstSet, then cleared), the list let go, then on_close.
#pragma once

#include <string_view>

#include "foundation/master/MasterWeatherData.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"
#include "ui/list/UIScrollContent.h"

namespace nk {

class WeatherAreaDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "WeatherAreaDialog";

  struct Args {
    DialogCallback on_close;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("on_close", self.on_close);
    }
  };

  Ref<UIScrollContent> scroll;
  DialogCallback onClose;

  // A row's tap: the area of that id.
  void Choose(int cityId);
  // The close button (no area chosen).
  void OnCloseButton();
  const UIScrollContentDataList& rows() const { return rows_; }

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;
  // Fills the list once the dialog is live: an idle dialog's list has not woken yet.
  void Update() override;

 private:
  void Close();

  UIScrollContentDataList rows_;
  bool posting_ = false;
  bool fill_ = false;
};

}  // namespace nk
