// "TitleSupportDialog": support from the title screen: the user id to copy, the terms, the
// rights notice, the privacy policy and the credits in the in-app page dialog, and the
// contact form in the browser. No parameters.
#pragma once

#include <string>
#include <string_view>

#include "ui/dialog/UIDialog.h"

namespace nk {

class TitleSupportDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "TitleSupportDialog";

  // The HTML texts of the rights notice and the credits, set with the scene.
  std::string licenseHTML;
  std::string creditHTML;

  void OnIDCopy();
  void OnClickRules();
  void OnClickRightsNotion();
  void OnClickPolicy();
  void OnClickCredit();
  void OnClickContact();
};

}  // namespace nk
