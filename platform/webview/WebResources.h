// The pictures and style sheets of the pages one web view shows, each fetched once (GET,
// with the view's deadline and size caps, from the allowed hosts) and kept while the page
// that asked for it, or the one after it, is shown; a page may ask for so many of them.
// Pictures (PNG) are judged by their header first: one past the side limit, or one that
// would take the pictures held past their pixel budget, is left out; the rest are decoded
// on a worker thread. Whatever cannot be fetched or decoded is logged once and left out of
// the page. The arrival callback runs on the main thread whenever something arrived or
// failed, so the page can be laid out again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/canvas/Texture.h"
#include "platform/core/TaskScheduler.h"

namespace nk {

class WebPageResources;
class WebViewService;
struct HttpResult;

class WebResources {
 public:
  enum class Kind { Picture, Style };

  WebResources(WebViewService& service, std::function<void()> arrived);
  ~WebResources();
  WebResources(const WebResources&) = delete;
  WebResources& operator=(const WebResources&) = delete;

  // A page (or the same one parsed again) is about to ask for what it needs: the count
  // starts anew, and what the page before did not ask for is let go.
  void BeginPage();
  // Starts fetching an absolute address once; later requests of it do nothing.
  void Request(const std::string& url, Kind kind);
  // What has arrived; null while it has not (or never will).
  TexturePtr Picture(const std::string& url) const;
  const std::string* Style(const std::string& url) const;
  // Puts every picture and style sheet that has arrived into a page's copy (shared, not
  // duplicated), in place of what it held.
  void Lend(WebPageResources& page) const;
  // Fetches and decodes not yet ended.
  int pending() const { return pending_; }
  // The pixels of the pictures held and being decoded.
  std::int64_t heldPixels() const { return heldPixels_; }

 private:
  enum class State { Fetching, Decoding, Ready, Failed };
  struct Entry {
    Kind kind = Kind::Picture;
    State state = State::Fetching;
    TexturePtr picture;
    std::shared_ptr<const std::string> style;
    std::int64_t pixels = 0;
  };
  void Arrive(const std::string& url, HttpResult result);
  void Decode(const std::string& url, std::string bytes);
  void Decoded(const std::string& url, TexturePtr picture, const std::string& error);

  WebViewService& service_;
  std::function<void()> arrived_;
  std::unordered_map<std::string, Entry> entries_;
  // What the page being shown asked for.
  std::unordered_set<std::string> thisPage_;
  int pending_ = 0;
  std::int64_t heldPixels_ = 0;
  bool warnedFull_ = false;
  std::vector<TaskHandle> decodes_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace nk
