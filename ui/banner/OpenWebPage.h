// A banner page's link: opened on a tap in the app's web dialog ("WebView": a path below the
// server's root) or in the browser ("Browser": a full address); an empty link, or another
// kind, opens nothing. Until the scene holds the web dialog, its pages open in the browser.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace nk {

class OpenWebPage final : public Cloneable<OpenWebPage> {
 public:
  static constexpr std::string_view kWebDialog = "TermsDialog";
  static constexpr std::string_view kWebView = "WebView";
  static constexpr std::string_view kBrowser = "Browser";

  std::string url;
  std::string display;
  std::string titleKey;

  // The page's tap; a button on the page's object runs it.
  void OpenWeb();

  // The address of a path below the server's root.
  static std::string BelowRoot(std::string_view apiRoot, std::string_view path);

 protected:
  void Start() override;
};

}  // namespace nk
