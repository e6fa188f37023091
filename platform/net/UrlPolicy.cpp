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

// The whole address as libcurl writes it out.
std::string Whole(CURLU* url) {
  char* value = nullptr;
  if (curl_url_get(url, CURLUPART_URL, &value, 0) != CURLUE_OK) return {};
  std::string s = value;
  curl_free(value);
  return s;
}

// An http(s) address with a host, parsed; null otherwise.
CurlUrl ParseWebUrl(std::string_view text) {
  // An embedded NUL would end the text early for libcurl: the rest would go unchecked.
  if (text.empty() || text.find('\0') != std::string_view::npos) return nullptr;
  CurlUrl url(curl_url());
  if (!url) return nullptr;
  const std::string copy(text);
  // No flags: a scheme is required and nothing is guessed.
  if (curl_url_set(url.get(), CURLUPART_URL, copy.c_str(), 0) != CURLUE_OK) return nullptr;
  const std::string scheme = Part(url.get(), CURLUPART_SCHEME);
  if ((scheme != "http" && scheme != "https") || Part(url.get(), CURLUPART_HOST).empty()) return nullptr;
  return url;
}

}  // namespace

CurlUrl ParseAllowedUrl(std::string_view text) {
  CurlUrl url = ParseWebUrl(text);
  if (!url) return nullptr;
  const std::string scheme = Part(url.get(), CURLUPART_SCHEME);
  const std::string host = Part(url.get(), CURLUPART_HOST);
  if (scheme == "https") return url;
  if (scheme == "http" && (host == "127.0.0.1" || host == "localhost")) return url;
  return nullptr;
}

UrlVerdict CheckUrl(std::string_view url) {
  return ParseAllowedUrl(url) ? UrlVerdict::Allowed : UrlVerdict::Refused;
}

std::optional<std::string> ResolveUrl(std::string_view base, std::string_view reference) {
  CurlUrl url = ParseWebUrl(base);
  if (!url || reference.find('\0') != std::string_view::npos) return std::nullopt;
  // Spaces around an attribute's value are not part of the address.
  while (!reference.empty() && static_cast<unsigned char>(reference.front()) <= ' ') reference.remove_prefix(1);
  while (!reference.empty() && static_cast<unsigned char>(reference.back()) <= ' ') reference.remove_suffix(1);
  if (reference.empty()) {
    // The page itself.
  } else if (reference.front() == '#') {
    // The same document: libcurl would resolve a bare fragment as a path.
    const std::string fragment(reference.substr(1));
    if (curl_url_set(url.get(), CURLUPART_FRAGMENT, fragment.c_str(), CURLU_URLENCODE) != CURLUE_OK) return std::nullopt;
  } else {
    const std::string copy(reference);
    // libcurl resolves a relative address against the one the handle holds.
    if (curl_url_set(url.get(), CURLUPART_URL, copy.c_str(), CURLU_URLENCODE) != CURLUE_OK) return std::nullopt;
    if (!ParseWebUrl(Whole(url.get()))) return std::nullopt;
  }
  // Host names do not tell case apart; the lower-case form compares with the allowed hosts.
  const std::string host = Part(url.get(), CURLUPART_HOST);
  curl_url_set(url.get(), CURLUPART_HOST, host.c_str(), 0);
  return Whole(url.get());
}

std::string UrlHost(std::string_view text) {
  CurlUrl url = ParseWebUrl(text);
  return url ? Part(url.get(), CURLUPART_HOST) : std::string();
}

std::string UrlForLog(std::string_view text) {
  CurlUrl url = ParseWebUrl(text);
  if (!url) return "(not a web address)";
  curl_url_set(url.get(), CURLUPART_QUERY, nullptr, 0);
  curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);
  curl_url_set(url.get(), CURLUPART_USER, nullptr, 0);
  curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0);
  return Whole(url.get());
}

}  // namespace nk
