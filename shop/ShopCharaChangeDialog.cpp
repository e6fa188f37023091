#include "shop/ShopCharaChangeDialog.h"

namespace nk {

void ShopCharaChangeDialog::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param);
  onYes = std::move(args.YesButton);
  onNo = std::move(args.NoButton);
}

// A second tap while the first answer runs does nothing.
void ShopCharaChangeDialog::OnButtonOK() {
  if (IsClosing() || !onYes) return;
  DialogCallback yes = std::exchange(onYes, nullptr);
  onNo = nullptr;
  yes();
}

void ShopCharaChangeDialog::OnButtonNO() {
  if (IsClosing() || !onNo) return;
  DialogCallback no = std::exchange(onNo, nullptr);
  onYes = nullptr;
  no();
}

}  // namespace nk
