// "TitleRelatedLinksDialog": the product's pages elsewhere (its site, questions and answers,
// news), each opened in the browser from the web host of the settings. No parameters.
#pragma once

#include <array>
#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class TitleRelatedLinksDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "TitleRelatedLinksDialog";

  struct Link {
    std::string_view label;
    // After the web host; empty: the site's top page.
    std::string_view path;
  };
  static constexpr std::array<Link, 3> kLinks = {{
      {"公式サイト", ""},
      {"よくあるご質問", "faq"},
      {"お知らせ・更新情報", "news"},
  }};

  // Opens kLinks[index] in the browser.
  void OnClickLink(std::size_t index);
};

}  // namespace nk
