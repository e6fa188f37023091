// The support screen ("SupportMenu"): the terms of service, the rights notice, the privacy
// policy and the credits in the in-app page dialog, the contact form in the browser, and
// the buy history. Its back button slides back to "OptionMenu".
#pragma once

#include <string>
#include <string_view>

#include "ui/navigation/FeatureMenu.h"

namespace nk {

class SupportMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "SupportMenu";
  static constexpr std::string_view kTitleKey = "support";

  // The HTML of the rights notice and of the credits, set with the scene.
  std::string licenseHTML;
  std::string creditHTML;

  SupportMenuManager();

  void OnClickContact();
  void OnClickRules();
  void OnClickRightsNotion();
  void OnClickPolicy();
  void OnClickCredit();
  void OnBuyHistoryButtonClick();
};

// The related-links screen ("LinkMenu"): web-link buttons only. Its back button slides back
// to "OptionMenu".
class LinkMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "LinkMenu";
  static constexpr std::string_view kTitleKey = "related_links";

  LinkMenuManager();
};

}  // namespace nk
