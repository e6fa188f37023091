// The help of a screen as every screen and the title bar open it: "MenuHelpDialog" with its
// topic (a text key that also names its pictures) and its number of picture pages. The
// dialog itself (title_home/help) derives from it, so that the screens of every feature
// open it by this type without reaching up to it.
#pragma once

#include <string>
#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class HelpDialog : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "MenuHelpDialog";

  struct Args {
    std::string key;
    // The pages. An opening by parameters (a story script, the driver) may give their
    // number as a text.
    int num = 1;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("key", self.key);
      v.Field("num", self.num);
    }
  };
};

}  // namespace nk
