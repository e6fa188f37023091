#include "app/App.h"

#include <algorithm>

#include "app/AppServerPorts.h"
#include "app/scenes/SceneBuilders.h"
#include "foundation/assets/DownloadLabels.h"
#include "foundation/assets/ObjectTemplateLibrary.h"
#include "foundation/master/MasterTableStartup.h"
#include "foundation/settings/SettingsService.h"
#include "life_tools/missions/MissionConditionRule.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/RemoteCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/net/UrlPolicy.h"
#include "platform/webview/WebViewService.h"
#include "ui/touch/ButtonController.h"

namespace nk {

App::App(AppSettings settings, std::shared_ptr<Clock> clock)
    : settings_(std::move(settings)), engine_(std::make_unique<Engine>(std::move(clock))) {
  SettingsService::Of(*engine_).settings = settings_;
  if (!settings_.resourceFolder.empty()) BuiltinResources::Of(*engine_).SetFolder(settings_.resourceFolder);
  RemoteCatalogOptions remote{settings_.contentHost, settings_.AssetCacheFolder(), settings_.HttpOptions()};
  remote.maxCatalogBytes = settings_.maxCatalogBytes;
  RemoteCatalog::Of(*engine_).Configure(std::move(remote));
  // Without a device the app plays on silently through the null device (logged once).
  if (settings_.soundOutput == SoundOutput::Device) {
    if (auto device = SdlAudioDevice::Open()) AudioSystem::Of(*engine_).SetDevice(std::move(device));
  }
  // The server client's failures open the scene's dialogs; its account, texts and
  // indicator are the scene's.
  InstallServerPorts(*engine_);
  // Pages of the operator's hosts open inside the app; every other link in the browser.
  WebViewSettings web;
  for (const std::string* address : {&settings_.apiRoot, &settings_.webHost, &settings_.contentHost}) {
    const std::string host = UrlHost(*address);
    if (!host.empty() && std::find(web.allowedHosts.begin(), web.allowedHosts.end(), host) == web.allowedHosts.end())
      web.allowedHosts.push_back(host);
  }
  web.http = settings_.HttpOptions();
  WebViewService::Of(*engine_).Configure(std::move(web));
  ButtonController::RegisterMaskTemplate(ObjectTemplateLibrary::Of(*engine_));
  InstallMissionConditions(*engine_);
  RegisterSceneBuilders(*this);
}

App::~App() = default;

void App::Start() {
  Log::Info("App {} starting", settings_.appVersion);
  // A run killed while writing leaves its temporary files behind; nothing writes yet.
  if (const int stale = RemoveStaleTemporaryFiles(settings_.DataFolder()); stale > 0)
    Log::Info("App: {} temporary file(s) left by an earlier run removed", stale);
  StartMasterTables(*engine_, settings_);
  // What the last download brought replaces the shipped files it updates.
  std::vector<std::string> labels(Constants::DownloadLabels::Labels.begin(), Constants::DownloadLabels::Labels.end());
  RemoteCatalog::Of(*engine_).AdoptKeptCatalog(std::move(labels));
  engine_->scenes().Load("Title");
}

}  // namespace nk
