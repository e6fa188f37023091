// The app's settings as per-engine services and components read them: the app stores its
// settings here when it builds its engine; an engine without an app (a test) reads the
// defaults unless the test stores its own.
#pragma once

#include "foundation/settings/AppSettings.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class SettingsService : public PerEngine<SettingsService> {
 public:
  explicit SettingsService(Engine& /*engine*/) {}

  AppSettings settings;
};

}  // namespace nk
