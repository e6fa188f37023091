// The coins a purchase spent and those left. Once its close has completed, the dress-up
// message follows.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class PurchaseCompleteDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "PurchaseCompleteDialog";

  struct Args {
    std::string consumptionPriceText;
    std::string remainingPriceText;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("consumptionPriceText", self.consumptionPriceText);
      v.Field("remainingPriceText", self.remainingPriceText);
    }
  };

  Ref<Text> consumptionPriceText;
  Ref<Text> remainingPriceText;

  void OnButtonClose();

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;
};

}  // namespace nk
