/*
 * Builds the server's addresses once, from the settings, and finds them again by constant name.
 * The endpoint list in NK_HTTP_ENDPOINTS drives both the filling and the search, so a new entry
 * there needs no change here.
 */
#include "foundation/server/constants/Http.h"

#include "foundation/settings/SettingsService.h"
#include "platform/core/Engine.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/PercentEncode.h"

namespace nk::Constants {

Http::Http(Engine& engine) : Http(SettingsService::Of(engine).settings) {}

Http::Http(const AppSettings& settings) : API_ROOT(settings.apiRoot) {
  while (!API_ROOT.empty() && API_ROOT.back() == '/') API_ROOT.pop_back();
// With the trailing slashes gone, a root of "root//" gives "root/login.php" for API_LOGIN.
#define NK_HTTP_SET(name) API_##name = API_ROOT + "/" + PathOf("API_" #name);
  NK_HTTP_ENDPOINTS(NK_HTTP_SET)
#undef NK_HTTP_SET
  API_RURE_HTML = API_ROOT + "/rule.html";
  API_NOTICE = API_ROOT + "/notice.php?id=";
  std::string site = settings.webHost;
  while (!site.empty() && site.back() == '/') site.pop_back();
  LINK_CONTACT_URL = site + "/contact?app_id={0}";
}

std::string Http::Url(std::string_view constantName) const {
#define NK_HTTP_FIND(name) \
  if (constantName == "API_" #name) return API_##name;
  // Only the listed endpoints are found; "API_ROOT" and "API_NOTICE" give the empty text.
  NK_HTTP_ENDPOINTS(NK_HTTP_FIND)
#undef NK_HTTP_FIND
  return {};
}

std::string Http::ContactUrl(std::string_view userId) const {
  return FormatComposite(LINK_CONTACT_URL, PercentEncode(userId));
}

}  // namespace nk::Constants
