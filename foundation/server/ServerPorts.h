// The neighbours one engine's server client reaches across its layer, each behind a port the
// app installs at start (ServerPorts::Of(engine).Set(...)): the error presenter (the dialogs),
// the credentials (the user record), the text lookup (the text table) and the busy indicator.
// Until a port is installed, its stand-in does the least: the presenter logs each outcome as
// a warning and offers no retry, there is no account and no text, and nothing is shown.
#pragma once

#include <memory>

#include "foundation/server/BusyIndicator.h"
#include "foundation/server/HttpErrorPresenter.h"
#include "foundation/server/ServerCredentials.h"
#include "foundation/server/TextLookup.h"
#include "platform/core/Engine.h"

namespace nk {

class ServerPorts : public PerEngine<ServerPorts> {
 public:
  explicit ServerPorts(Engine& engine);
  ~ServerPorts();

  HttpErrorPresenter& presenter() { return *presenter_; }
  ServerCredentials& credentials() { return *credentials_; }
  TextLookup& texts() { return *texts_; }
  BusyIndicator& indicator() { return *indicator_; }

  // A null port puts the stand-in back.
  void Set(std::unique_ptr<HttpErrorPresenter> presenter);
  void Set(std::unique_ptr<ServerCredentials> credentials);
  void Set(std::unique_ptr<TextLookup> texts);
  void Set(std::unique_ptr<BusyIndicator> indicator);

 private:
  std::unique_ptr<HttpErrorPresenter> presenter_;
  std::unique_ptr<ServerCredentials> credentials_;
  std::unique_ptr<TextLookup> texts_;
  std::unique_ptr<BusyIndicator> indicator_;
};

}  // namespace nk
