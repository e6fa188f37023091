/*
 * Compares the server's endpoint URLs and error codes with literal values, so that a changed entry
 * fails here. An endpoint's URL is the API root joined to a path derived from the constant's name,
 * and the contact link is built on the web host instead. Both addresses come from the AppSettings
 * given to the Http object.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/Http.h"
#include "foundation/settings/AppSettings.h"

namespace nk {
namespace {

// Both addresses end in a slash, while the expected URLs have a single one at the join, so these
// tests also cover the trimming.
AppSettings Settings() {
  AppSettings s;
  s.apiRoot = "https://api.example.test/v1/";
  s.webHost = "https://www.example.test/";
  return s;
}

// The rule drops "API_", lower-cases the rest and appends ".php": API_DELETE_TODO gives
// delete_todo.php. The last three cases depart from it: API_SET_STEPS gives set_user_steps.php.
// Odd spellings carry over into the path, so correcting a constant's name would change its URL.
TEST(ConstantsHttp, PathRuleAndItsThreeExceptions) {
  struct Case {
    const char* constant;
    const char* path;
  };
  const Case cases[] = {
      {"API_LOGIN", "login.php"},
      {"API_GET_WEATHER_TODAY", "get_weather_today.php"},
      {"API_SET_RECEIVE_REVIEW_PRESENT", "set_receive_review_present.php"},
      {"API_DELETE_TODO", "delete_todo.php"},
      {"API_SET_DICERNING_BATH", "set_dicerning_bath.php"},
      {"API_REGISTRATION", "user_registration.php"},
      {"API_GET_BUY_HISRTORY_LIST", "get_user_buy_item_list.php"},
      {"API_SET_STEPS", "set_user_steps.php"},
  };
  for (const Case& c : cases) EXPECT_EQ(Constants::Http::PathOf(c.constant), c.path) << c.constant;

  const Constants::Http http(Settings());
  EXPECT_EQ(http.API_ROOT, "https://api.example.test/v1");
  EXPECT_EQ(http.API_LOGIN, "https://api.example.test/v1/login.php");
  EXPECT_EQ(http.API_REGISTRATION, "https://api.example.test/v1/user_registration.php");
  EXPECT_EQ(http.API_GET_BUY_HISRTORY_LIST, "https://api.example.test/v1/get_user_buy_item_list.php");
  EXPECT_EQ(http.API_SET_STEPS, "https://api.example.test/v1/set_user_steps.php");
  EXPECT_EQ(http.API_USER_STATUS, "https://api.example.test/v1/user_status.php");
  EXPECT_EQ(http.API_RURE_HTML, "https://api.example.test/v1/rule.html");
  EXPECT_EQ(http.API_NOTICE, "https://api.example.test/v1/notice.php?id=");
  EXPECT_EQ(Constants::Http::HEADER_NAME_APP_VERSION, "app-version");
}

TEST(ConstantsHttp, FiftySixDistinctEndpoints) {
  const Constants::Http http(Settings());
  // The set merges equal URLs, so two names that came to share one would lower the count.
  std::set<std::string> urls;
  for (std::string_view name : Constants::Http::EndpointNames()) {
    const std::string url = http.Url(name);
    EXPECT_EQ(url, http.API_ROOT + "/" + Constants::Http::PathOf(name)) << name;
    urls.insert(url);
  }
  EXPECT_EQ(urls.size(), 56u);
  // An unknown name gives an empty string rather than an exception.
  EXPECT_EQ(http.Url("API_NOT_THERE"), "");
}

TEST(ConstantsHttp, ContactUrlCarriesTheIdAsAQueryValueOnly) {
  const Constants::Http http(Settings());
  EXPECT_EQ(http.LINK_CONTACT_URL, "https://www.example.test/contact?app_id={0}");
  EXPECT_EQ(http.ContactUrl("u123"), "https://www.example.test/contact?app_id=u123");
  // Unencoded, the "&" would begin a second parameter and the "#" would end the query. The space
  // becomes %20, not "+".
  EXPECT_EQ(http.ContactUrl("a&b=c#/x y"), "https://www.example.test/contact?app_id=a%26b%3Dc%23%2Fx%20y");
  // The default site's form is its "contact" page as well.
  EXPECT_EQ(Constants::Http(AppSettings{}).LINK_CONTACT_URL, "http://127.0.0.1:8631/web/contact?app_id={0}");
}

TEST(ConstantsErrorCode, ValuesAndNames) {
  EXPECT_EQ(Constants::ErrorCode::AUTHENTICATION_TOKEN_EXPIRED, 10000001);
  EXPECT_EQ(Constants::ErrorCode::MAINTENANCE_MODE, 10030000);
  EXPECT_EQ(Constants::ErrorCode::REVIEW_SNS_ALREADY_RECEIVED, 20020003);
  EXPECT_EQ(Constants::ErrorCode::WEATHER_CITY_NOT_SET, 20060000);
  EXPECT_EQ(Constants::ErrorCode::Name(10000005), "AUTHENTICATION_ACCOUNT_LOCKED");
  // -1 has a name of its own, while a number that is not in the table gives an empty string.
  EXPECT_EQ(Constants::ErrorCode::Name(-1), "UNKNOWN");
  EXPECT_EQ(Constants::ErrorCode::Name(20020002), "");
}

}  // namespace
}  // namespace nk
