// Asked when the user leaves the bath top for the home while a bath runs: yes abandons the
// bath (without a record) and saves that, so the abandoned bath neither comes back after a
// restart nor holds back the alarm; no stays.
#pragma once

#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class BathRecordCheckDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "BathRecordCheckDialog";

  void OnClickYES();
  void OnClickNO();
};

}  // namespace nk
