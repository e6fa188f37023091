#include "app/App.h"

#include "app/scenes/SceneBuilders.h"
#include "platform/core/Log.h"

namespace nk {

App::App(AppSettings settings, std::shared_ptr<Clock> clock)
    : settings_(std::move(settings)), engine_(std::make_unique<Engine>(std::move(clock))) {
  RegisterSceneBuilders(*this);
}

App::~App() = default;

void App::Start() {
  Log::Info("App {} starting", settings_.appVersion);
  engine_->scenes().Load("Title");
}

}  // namespace nk
