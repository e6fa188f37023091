// The presenter one engine's server client reports to (HttpErrorPresenterSlot::Of): the
// app installs the dialogs' presenter at start; until then every outcome is only logged as a
// warning, and no retry is offered.
#pragma once

#include <memory>

#include "foundation/server/HttpErrorPresenter.h"

namespace nk {

class Engine;

class HttpErrorPresenterSlot {
 public:
  explicit HttpErrorPresenterSlot(Engine& engine);
  ~HttpErrorPresenterSlot();
  static HttpErrorPresenterSlot& Of(Engine& engine);

  HttpErrorPresenter& presenter() { return *presenter_; }
  void Set(std::unique_ptr<HttpErrorPresenter> presenter);

 private:
  std::unique_ptr<HttpErrorPresenter> presenter_;
};

}  // namespace nk
