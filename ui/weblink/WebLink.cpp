/*
 * Builds the store and contact addresses from the settings and sends them through OpenURL, the one
 * place here that reaches the device's opener. The two address builders need only the settings, so
 * an address can be made without opening it.
 */
#include "ui/weblink/WebLink.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/constants/Http.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/PercentEncode.h"

namespace nk {

std::string WebLink::StorePageUrl(const AppSettings& settings) {
  // Trailing slashes are dropped because the return line adds its own: a host ending in "//" and
  // one with no slash give the same address.
  std::string host = settings.storeHost;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/" + FormatComposite(StoreURLBase, PercentEncode(settings.applicationId));
}

std::string WebLink::ContactPageUrl(const AppSettings& settings, std::string_view userId) {
  return Constants::Http(settings).ContactUrl(userId);
}

void WebLink::OpenStorePage(Engine& engine) { OpenURL(engine, StorePageUrl(SettingsService::Of(engine).settings)); }

void WebLink::OpenContactPage(Engine& engine) {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine);
  if (!user) Log::Warning("WebLink: no user record; the contact form opens without the user id");
  OpenContactPage(engine, user ? user->UserId : std::string());
}

void WebLink::OpenContactPage(Engine& engine, std::string_view userId) {
  OpenURL(engine, ContactPageUrl(SettingsService::Of(engine).settings, userId));
}

void WebLink::OpenURL(Engine& engine, const std::string& url) {
  // An empty address ends here with a warning; other strings go to the opener as they are.
  if (url.empty()) {
    Log::Warning("WebLink: no address to open");
    return;
  }
  UrlOpener::Of(engine).Open(url);
}

}  // namespace nk
