// The album's full-still dialog: shows the sprite given under "Image"; its button closes
// the top dialog.
#pragma once

#include <string_view>

#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class LoadAlbumImageControl final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "LoadAlbumImage";

  struct Args {
    SpritePtr Image;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("Image", self.Image);
    }
  };

  Ref<nk::Image> _loadAlbumImage;

  void OnButtonClick();

 protected:
  void OnInitialize(const Params& param) override;
};

}  // namespace nk
