// The web pages the server serves beside the API, by their path: the terms of use under the
// API root (/api/rule.html, the app's API_RURE_HTML), the home banners' pages below it
// (/api/news/*.html, the banner table's addresses), and the product's site: its top page
// (/web/index.html) and the privacy policy (/web/privacy.html, the settings' default policy
// address). Our own texts, built into the server from tools/local_server/pages (the list of
// paths is in its CMakeLists.txt).
#pragma once

#include <span>
#include <string_view>

namespace nk::localserver {

struct Page {
  std::string_view path;
  std::string_view html;
};

std::span<const Page> Pages();

}  // namespace nk::localserver
