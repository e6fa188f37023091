// The names the app gives the operator's server: the version header, the API root, one
// address per endpoint, the terms and notice pages and the contact form. An endpoint's path
// is its constant's name without "API_", in lower case, with ".php" (API_GET_WEATHER_TODAY
// is get_weather_today.php), except the three listed in PathOf. The root comes from the
// settings; one instance per engine (Constants::Http::Of(engine)). The names, the
// header and the path rule are defined here, in the header, so that the local server answers
// the same paths without linking the app.
#pragma once

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include "platform/core/Engine.h"

namespace nk {

class Engine;
struct AppSettings;

// X(name) for each of the 56 endpoints, without the API_ prefix.
#define NK_HTTP_ENDPOINTS(X)                                                                          \
  X(LOGIN) X(REGISTRATION) X(USER_MIGRATION) X(SET_ACCEPT_RULES) X(SET_TUTORIAL) X(USER_STATUS)        \
  X(GET_USER_PROFILE) X(SET_USER_PROFILE) X(SET_USER_DATA) X(GET_MISSION_RECORD) X(GET_STANDARD_MISSION) \
  X(GET_DAILY_MISSION) X(GET_WEATHER_TODAY) X(GET_NOTICE) X(SET_USER_NOTICE) X(GET_PRESENT_DETAIL)     \
  X(SET_RECEIVE_PRESENT) X(SET_RECEIVE_PRESENT_ALL) X(SET_RECEIVE_REVIEW_PRESENT) X(SET_USER_SNS)      \
  X(SET_CHARACTER_INTIMACY) X(GET_MEMORY) X(SET_READ_SCENARIO) X(SET_BATH_RECORD) X(SET_FILL_BATH_TIMER) \
  X(SET_DICERNING_BATH) X(SET_BATH_TRIVIA) X(GET_ALARM_ALL) X(GET_ALARM_DETAIL) X(SET_ALARM)           \
  X(GET_ALARM_SLEEP) X(SET_SLEEP_TAP) X(GET_SHOP_LIST) X(SET_CHECK_ITEM) X(SET_USER_BUY_ITEM)          \
  X(SET_USER_CHARACTER) X(GET_USER_CHARACTER) X(GET_BUY_HISRTORY_LIST) X(GET_BATH_RECORD)              \
  X(GET_MONTH_MISSION) X(SET_STANDARD_MISSION) X(SET_DAILY_MISSION) X(SET_STANDARD_MISSIONS)           \
  X(SET_DAILY_MISSIONS) X(GET_IS_DIVINATION) X(GET_DIVINATION) X(SET_DIVINATION) X(GET_WEATHER_TIME)   \
  X(GET_WEATHER_DAILY) X(SET_WEATHER_CITY) X(GET_TODO_LIST) X(SET_TODO) X(SET_TODOS) X(DELETE_TODO)    \
  X(SET_STEPS) X(SET_OPEN_PEDOMETER)

namespace Constants {

class Http : public PerEngine<Http> {
 public:
  static constexpr std::string_view HEADER_NAME_APP_VERSION = "app-version";

  // The constant names of every endpoint ("API_LOGIN", ...), in the order above.
  static const std::array<std::string_view, 56>& EndpointNames() {
#define NK_HTTP_NAME(name) "API_" #name,
    static const std::array<std::string_view, 56> names = {NK_HTTP_ENDPOINTS(NK_HTTP_NAME)};
#undef NK_HTTP_NAME
    return names;
  }

  // The path of an endpoint constant by the rule and its three exceptions.
  static std::string PathOf(std::string_view constantName) {
    if (constantName == "API_REGISTRATION") return "user_registration.php";
    if (constantName == "API_GET_BUY_HISRTORY_LIST") return "get_user_buy_item_list.php";
    if (constantName == "API_SET_STEPS") return "set_user_steps.php";
    std::string path(constantName.substr(constantName.starts_with("API_") ? 4 : 0));
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path + ".php";
  }

  // From the settings of the engine's SettingsService.
  explicit Http(Engine& engine);
  explicit Http(const AppSettings& settings);

  std::string API_ROOT;
#define NK_HTTP_MEMBER(name) std::string API_##name;
  NK_HTTP_ENDPOINTS(NK_HTTP_MEMBER)
#undef NK_HTTP_MEMBER
  // The terms page, shown in the web view.
  std::string API_RURE_HTML;
  // A notice's page; the notice id is appended.
  std::string API_NOTICE;
  // The contact form on the product's web site (the settings' webHost), path "contact";
  // {0} is replaced by the user id (see ContactUrl).
  std::string LINK_CONTACT_URL;

  // The address of an endpoint constant by name, or empty for an unknown name.
  std::string Url(std::string_view constantName) const;
  // LINK_CONTACT_URL with the user id filled in, percent-encoded so that no id can change
  // the address beyond its query value.
  std::string ContactUrl(std::string_view userId) const;
};

}  // namespace Constants
}  // namespace nk
