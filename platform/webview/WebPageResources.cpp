/*
 * Answers lookups from two maps filled beforehand, with null for a miss, and collects requested
 * addresses until TakeRequests empties the list.
 */
#include "platform/webview/WebPageResources.h"

namespace nk {

TexturePtr WebPageResources::Picture(const std::string& url) const {
  auto it = pictures_.find(url);
  return it == pictures_.end() ? nullptr : it->second;
}

const std::string* WebPageResources::Style(const std::string& url) const {
  auto it = styles_.find(url);
  return it == styles_.end() ? nullptr : it->second.get();
}

void WebPageResources::Request(const std::string& url, WebResources::Kind kind) { requests_.emplace_back(url, kind); }

void WebPageResources::Clear() {
  pictures_.clear();
  styles_.clear();
}

// A null argument adds no entry, and an address already present keeps its first value, hence the
// Clear before refilling.
void WebPageResources::Add(const std::string& url, TexturePtr picture, std::shared_ptr<const std::string> style) {
  if (picture) pictures_.emplace(url, std::move(picture));
  if (style) styles_.emplace(url, std::move(style));
}

}  // namespace nk
