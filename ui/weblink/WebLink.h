// Opens the app's fixed web addresses in the device browser: its page in the store (also
// the review page) and the contact form of the product's web site with the user's id. The
// hosts come from the settings; the paths and query keys are fixed.
#pragma once

#include <string>
#include <string_view>

namespace nk {

class Engine;
struct AppSettings;

class WebLink {
 public:
  // The store page's path and query after the store host; {0} is the application id.
  static constexpr std::string_view StoreURLBase = "store/apps/details?id={0}&hl=ja";

  static std::string StorePageUrl(const AppSettings& settings);
  // The contact form with the user id, percent-encoded, as its "app_id".
  static std::string ContactPageUrl(const AppSettings& settings, std::string_view userId);

  static void OpenStorePage(Engine& engine);
  static void OpenReviewPage(Engine& engine) { OpenStorePage(engine); }
  // With the user id of the saved user record (none without the repositories: logged, and
  // the form opens without an id).
  static void OpenContactPage(Engine& engine);
  static void OpenContactPage(Engine& engine, std::string_view userId);
  // Any address, as set on a link button in the scene.
  static void OpenURL(Engine& engine, const std::string& url);
};

}  // namespace nk
