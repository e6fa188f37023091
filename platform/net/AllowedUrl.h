// The transport's own view of an allowed address: the libcurl URL handle that UrlPolicy
// judged, handed to the transfer as is. Internal to platform/net.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace nk {

struct CurlUrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

// The parsed URL when the policy allows it, else null.
CurlUrl ParseAllowedUrl(std::string_view url);

}  // namespace nk
