// "PresentDialog" {"NoticeItemControl", "PresentContents"}: what a present gives (its item's
// name or kind, the amount and the item's picture), the operator's message, and the
// receive button, which receives it, counts the reward up in the status header, closes
// the dialog and tells the user.
#pragma once

#include <memory>
#include <string_view>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "title_home/notice/PresentContents.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class NoticeItemControl;
class SetHeaderState;

class PresentDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "PresentDialog";

  struct Args {
    Ref<NoticeItemControl> row;
    std::shared_ptr<PresentContents> present;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("NoticeItemControl", self.row);
      v.Field("PresentContents", self.present);
    }
  };

  Ref<Text> titleText;
  Ref<Text> bodyText;
  Ref<Text> valueText;
  Ref<Text> messageText;
  Ref<Image> itemImage;
  Ref<Button> receiveButton;
  Ref<SetHeaderState> _setHeaderState;
  SpritePtr iconExp, iconIntimacy, iconIntimacyAll, iconCoin;

  const std::shared_ptr<PresentContents>& present() const { return present_; }
  Constants::PresentType itemType() const { return _itemType; }

  void SetPresentViewControls();
  void ReceivePresent();
  void SetCloseBtnOn();
  void CallBackItemName();

 protected:
  void OnInitialize(const Params& param) override;

 private:
  Task<void> Receive();
  Task<void> LoadItemIcon(int itemId);

  std::shared_ptr<PresentContents> present_;
  Constants::PresentType _itemType = Constants::PresentType::None;
  Ref<NoticeItemControl> _noticeItemControl;
  // Moves on with each opening, so a name or picture asked for an earlier present is not shown.
  std::uint64_t opening_ = 0;
};

}  // namespace nk
