/*
 * Turns a link's index into a web address and opens it.
 */
#include "title_home/title/TitleRelatedLinksDialog.h"

#include "foundation/settings/SettingsService.h"
#include "ui/weblink/WebLink.h"

namespace nk {

void TitleRelatedLinksDialog::OnClickLink(std::size_t index) {
  if (IsClosing() || index >= kLinks.size()) return;
  std::string site = SettingsService::Of(engine()).settings.webHost;
  while (!site.empty() && site.back() == '/') site.pop_back();
  // With trailing slashes gone, "faq" gives host + "/faq" and an empty path gives host + "/".
  WebLink::OpenURL(engine(), site + "/" + std::string(kLinks[index].path));
}


}  // namespace nk
