// What one page's reading, layout and painting may use of its view's pictures and style
// sheets: a copy of what had arrived, taken on the main thread before the work starts (the
// work runs on a worker thread), and the fetches the page asked for meanwhile, which the
// main thread starts once the work is back.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/canvas/Texture.h"
#include "platform/webview/WebResources.h"

namespace nk {

class WebPageResources {
 public:
  TexturePtr Picture(const std::string& url) const;
  const std::string* Style(const std::string& url) const;
  // Noted, in the page's order, for TakeRequests.
  void Request(const std::string& url, WebResources::Kind kind);

  // Main thread only (WebResources::Lend fills it).
  void Clear();
  void Add(const std::string& url, TexturePtr picture, std::shared_ptr<const std::string> style);
  std::vector<std::pair<std::string, WebResources::Kind>> TakeRequests() { return std::exchange(requests_, {}); }

 private:
  std::unordered_map<std::string, TexturePtr> pictures_;
  std::unordered_map<std::string, std::shared_ptr<const std::string>> styles_;
  std::vector<std::pair<std::string, WebResources::Kind>> requests_;
};

}  // namespace nk
