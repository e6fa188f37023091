#include "platform/net/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/net/AllowedUrl.h"

namespace nk {
namespace {

std::string Lower(const char* text) {
  std::string s = text ? text : "";
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Part(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK) return {};
  std::string s = Lower(value);
  curl_free(value);
  return s;
}

}  // namespace

CurlUrl ParseAllowedUrl(std::string_view text) {
  // An embedded NUL would end the text early for libcurl: the rest would go unchecked.
  if (text.empty() || text.find('\0') != std::string_view::npos) return nullptr;
  CurlUrl url(curl_url());
  if (!url) return nullptr;
  const std::string copy(text);
  // No flags: a scheme is required and nothing is guessed.
  if (curl_url_set(url.get(), CURLUPART_URL, copy.c_str(), 0) != CURLUE_OK) return nullptr;
  const std::string scheme = Part(url.get(), CURLUPART_SCHEME);
  const std::string host = Part(url.get(), CURLUPART_HOST);
  if (host.empty()) return nullptr;
  if (scheme == "https") return url;
  if (scheme == "http" && (host == "127.0.0.1" || host == "localhost")) return url;
  return nullptr;
}

UrlVerdict CheckUrl(std::string_view url) {
  return ParseAllowedUrl(url) ? UrlVerdict::Allowed : UrlVerdict::Refused;
}

}  // namespace nk
