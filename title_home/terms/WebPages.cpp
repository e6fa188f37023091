/*
 * Builds the page descriptions that the dialog opens, taking addresses from constants, the user
 * record or the settings, and HTML text from the caller. Nothing is loaded here; Help can refuse
 * its input, while Privacy falls back to a second address.
 */
#include "title_home/terms/WebPages.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/constants/Http.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/Log.h"
#include "platform/webview/WebViewService.h"

namespace nk {
namespace {

// Strips every slash at the end, so a path starting with "/" can be appended without doubling it;
// a text of slashes alone becomes empty.
std::string WithoutTrailingSlash(std::string address) {
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

bool IsHelpKeyCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

WebPage WebPages::Terms(Engine& engine) {
  return {"terms_of_service", Constants::Http::Of(engine).API_RURE_HTML, false};
}

WebPage WebPages::Privacy(Engine& engine) {
  std::string address;
  if (const UserInformationRepository* user = RepositoryManager::UserOf(engine)) address = user->policy_html;
  // An empty address, also the case without a user record, falls back silently; only a saved one
  // that is refused logs a warning.
  if (address.empty() || !WebViewService::Of(engine).MayShow(address)) {
    if (!address.empty()) Log::Warning("the saved privacy-policy address may not be shown; the app's own opens");
    address = SettingsService::Of(engine).settings.privacyPolicyUrl;
  }
  return {"pryvacy_policy", std::move(address), false};
}

WebPage WebPages::RightsNotice(std::string html) { return {"rights_notion", std::move(html), true}; }

WebPage WebPages::Credits(std::string html) { return {"credit", std::move(html), true}; }

std::optional<WebPage> WebPages::Help(Engine& engine, std::string_view itemKey) {
  if (itemKey.size() <= kHelpKeyPrefix.size()) return std::nullopt;
  // With no dot or slash accepted, the key cannot change the folder of the path built below:
  // "help_a1" gives "/help/a1.html".
  for (char c : itemKey)
    if (!IsHelpKeyCharacter(c)) return std::nullopt;
  const std::string host = WithoutTrailingSlash(SettingsService::Of(engine).settings.contentHost);
  // The item's key names its title in the text table, which heads the page's dialog.
  return WebPage{std::string(itemKey), host + "/help/" + std::string(itemKey.substr(kHelpKeyPrefix.size())) + ".html", false};
}


}  // namespace nk
