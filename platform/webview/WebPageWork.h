// One page with everything its reading, layout and painting use (a typesetter, a line
// breaker and an HTML engine context of its own, and a copy of its pictures and style
// sheets), so that the whole may be handed to a worker thread and back: one thread at a
// time. The work ends early, as over budget, once the deadline passes or cancel is set.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/Painting.h"
#include "platform/canvas/Typesetter.h"
#include "platform/text/LineBreaker.h"
#include "platform/webview/WebDocument.h"
#include "platform/webview/WebPageResources.h"

namespace litehtml {
class context;
}

namespace nk {

class Engine;

class WebPageWork {
 public:
  explicit WebPageWork(Engine& engine);
  ~WebPageWork();
  WebPageWork(const WebPageWork&) = delete;
  WebPageWork& operator=(const WebPageWork&) = delete;

  // What a piece of work gives back: the page's painting and height, or why it failed.
  struct Outcome {
    bool ok = false;
    std::string error;
    std::vector<PaintCommand> painting;
    int height = 0;
  };
  // Reads the page (replacing the one held), then lays it out and paints it.
  Outcome Read(const std::string& html, const std::string& baseUrl, int width, int viewportHeight, float pixelRatio,
               const WebWorkLimits& limits);
  // Lays the page held out again and paints it.
  Outcome Relayout(int width, int viewportHeight, float pixelRatio, const WebWorkLimits& limits);

  WebDocument* document() { return document_.get(); }
  const WebDocument* document() const { return document_.get(); }
  WebPageResources& resources() { return resources_; }

 private:
  Outcome LayOut(int width, int viewportHeight, float pixelRatio, const WebWorkLimits& limits);

  Typesetter typesetter_;
  LineBreaker breaker_;
  std::unique_ptr<litehtml::context> context_;
  WebPageResources resources_;
  std::unique_ptr<WebDocument> document_;
};

}  // namespace nk
