#include "foundation/server/constants/Http.h"

#include <cctype>

#include "foundation/settings/SettingsService.h"
#include "platform/core/Engine.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/PercentEncode.h"

namespace nk::Constants {

const std::array<std::string_view, 56>& Http::EndpointNames() {
#define NK_HTTP_NAME(name) "API_" #name,
  static const std::array<std::string_view, 56> names = {NK_HTTP_ENDPOINTS(NK_HTTP_NAME)};
#undef NK_HTTP_NAME
  return names;
}

std::string Http::PathOf(std::string_view constantName) {
  if (constantName == "API_REGISTRATION") return "user_registration.php";
  if (constantName == "API_GET_BUY_HISRTORY_LIST") return "get_user_buy_item_list.php";
  if (constantName == "API_SET_STEPS") return "set_user_steps.php";
  std::string path(constantName.substr(constantName.starts_with("API_") ? 4 : 0));
  for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return path + ".php";
}

Http::Http(Engine& engine) : Http(engine.Service<SettingsService>().settings) {}

Http::Http(const AppSettings& settings) : API_ROOT(settings.apiRoot) {
  while (!API_ROOT.empty() && API_ROOT.back() == '/') API_ROOT.pop_back();
#define NK_HTTP_SET(name) API_##name = API_ROOT + "/" + PathOf("API_" #name);
  NK_HTTP_ENDPOINTS(NK_HTTP_SET)
#undef NK_HTTP_SET
  API_RURE_HTML = API_ROOT + "/rule.html";
  API_NOTICE = API_ROOT + "/notice.php?id=";
  LINK_CONTACT_URL = settings.contactFormUrl + "?app_id={0}";
}

std::string Http::Url(std::string_view constantName) const {
#define NK_HTTP_FIND(name) \
  if (constantName == "API_" #name) return API_##name;
  NK_HTTP_ENDPOINTS(NK_HTTP_FIND)
#undef NK_HTTP_FIND
  return {};
}

std::string Http::ContactUrl(std::string_view userId) const {
  return FormatComposite(LINK_CONTACT_URL, PercentEncode(userId));
}

}  // namespace nk::Constants
