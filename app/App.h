// The app: its settings, its engine and its scenes. main() builds one and hands it to a
// front-end; end-to-end tests build one per test.
#pragma once

#include <memory>

#include "foundation/settings/AppSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

namespace nk {

class App {
 public:
  App(AppSettings settings, std::shared_ptr<Clock> clock);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Loads the first scene, "Title".
  void Start();

  Engine& engine() { return *engine_; }
  const AppSettings& settings() const { return settings_; }

 private:
  AppSettings settings_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace nk
