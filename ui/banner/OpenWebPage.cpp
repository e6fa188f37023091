/*
 * Opens a page's link when the button on its object is tapped. The display text chooses the route:
 * a browser link is opened as it stands, while a web view link is first joined to the API root and
 * then goes to the dialog, or to the browser if that dialog cannot be found.
 */
#include "ui/banner/OpenWebPage.h"

#include "foundation/server/constants/Http.h"
#include "platform/canvas/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

std::string OpenWebPage::BelowRoot(std::string_view apiRoot, std::string_view path) {
  std::string address(apiRoot);
  // Both "news" and "/news" below "root" give "root/news"; the root is expected without a slash at
  // its end.
  if (!path.starts_with('/')) address += '/';
  address += path;
  return address;
}

void OpenWebPage::Start() {
  // The link's fields are read at the tap, so they may be filled in after Start.
  if (Button* button = GetComponent<Button>()) button->onClick.AddListener(WhileAlive(this, [this] { OpenWeb(); }));
}

void OpenWebPage::OpenWeb() {
  if (url.empty()) return;
  if (display == kBrowser) {
    UrlOpener::Of(engine()).Open(url);
    return;
  }
  if (display != kWebView) {
    Log::Debug("Banner '{}' opens nothing: \"{}\" is no way to open a link", gameObject().name(), display);
    return;
  }
  const std::string address = BelowRoot(Constants::Http::Of(engine()).API_ROOT, url);
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (dialogs && dialogs->FindDialog(kWebDialog)) {
    dialogs->Open(kWebDialog, MakeParams({{"key", titleKey}, {"url", address}, {"ishtml", false}}));
    return;
  }
  UrlOpener::Of(engine()).Open(address);
}

}  // namespace nk
