// nukurin: the app's entry point. Opens the desktop window when a display is there, else
// runs headless: a script of driver commands from a file or standard input.
#include <malloc.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "app/driver/WindowDriver.h"
#include "platform/camera/CameraBridge.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/camera/V4l2Camera.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DesktopNotificationBridge.h"
#include "platform/device/DesktopShareBridge.h"
#include "platform/device/LaunchTag.h"
#include "platform/device/NotificationBridge.h"
#include "platform/device/NotifySend.h"
#include "platform/device/ShareBridge.h"
#include "platform/device/UrlOpener.h"

namespace {

void Usage() {
  std::cerr << "usage: nukurin [--window|--headless] [--settings FILE] [--data DIR] [--sound|--silent] [--camera KIND]\n"
               "               [--tag ID] [--script FILE|-]\n"
               "  --window         opens the desktop window (fails without a display)\n"
               "  --headless       runs without a window, on the driver's commands\n"
               "                   (neither: the window when a display is there, else headless)\n"
               "  --settings FILE  the settings file (default: nukurin.json when present)\n"
               "  --data DIR       the app's data folder (overrides the settings)\n"
               "  --sound          plays sound on the machine's audio device (the window always does)\n"
               "  --silent         plays no sound, in the window too\n"
               "  --camera KIND    webcam (V4L2), synthetic (a moving picture) or none; default: the\n"
               "                   webcam in the window when there is one, else the synthetic camera\n"
               "  --tag ID         the id of the notification that launched the app (the notifier gives it)\n"
               "  --script FILE    driver commands to run headless; '-' reads standard input\n";
}

enum class FrontEnd { Auto, Window, Headless };
enum class CameraKind { Auto, Webcam, Synthetic, None };

// The camera plug-in: the machine's webcam through V4L2, or the synthetic camera's moving
// picture where there is none (and in headless runs, unless asked for the webcam).
void InstallCamera(nk::App& app, CameraKind kind, FrontEnd frontEnd) {
  if (kind == CameraKind::None) return;
  const bool webcam = kind == CameraKind::Webcam ||
                      (kind == CameraKind::Auto && frontEnd == FrontEnd::Window && nk::V4l2CameraPlugin::Available());
  if (webcam) {
    nk::CameraBridge::Of(app.engine()).SetPort(std::make_unique<nk::V4l2CameraPlugin>());
    return;
  }
  nk::CameraBridge::Of(app.engine()).SetPort(std::make_unique<nk::SyntheticCameraPlugin>());
}

// Notifications are kept in the data folder and shown on the desktop when it has a service.
void InstallNotifications(nk::App& app, const nk::AppSettings& settings) {
  nk::DesktopNotificationBridge::DesktopService desktop;
  if (auto service = nk::NotifySend::Find())
    desktop = [service = *service](const nk::ScheduledNotification& n) { service.Show("ぬくりん", n.text); };
  nk::NotificationBridge::Of(app.engine())
      .SetPort(std::make_unique<nk::DesktopNotificationBridge>(app.engine(), settings.DataFolder() / "notifications.json",
                                                              std::move(desktop)));
}

// In the window a share saves the picture into the user's pictures folder and puts its
// message on the desktop's clipboard; headless runs keep the engine's recording share port,
// which the driver's "shares" prints.
void InstallSharing(nk::App& app) {
  nk::DesktopShareBridge::Services services;
  services.copyText = [&engine = app.engine()](const std::string& text) { return nk::Clipboard::Of(engine).SetText(text); };
  if (auto service = nk::NotifySend::Find())
    services.notify = [service = *service](const std::string& title, const std::string& text) { service.Show(title, text); };
  nk::ShareBridge::Of(app.engine())
      .SetPort(std::make_unique<nk::DesktopShareBridge>(app.engine(), nk::DesktopShareBridge::PicturesFolder(),
                                                        std::move(services)));
}

// In the window the addresses the app opens in the browser go to the system's opener;
// headless runs keep the recording one, whose addresses the driver prints.
void InstallUrlOpener(nk::App& app) { nk::UrlOpener::Of(app.engine()).SetPort(std::make_unique<nk::SystemUrlOpener>()); }

int RunHeadless(nk::AppSettings settings, const std::string& script, CameraKind camera, const std::string& tag) {
  // The frame clock moves only when the driver steps; the wall clock starts at the real time.
  nk::SystemClock system;
  auto clock = std::make_shared<nk::ManualClock>(system.UnixMicros(), system.UtcOffsetMinutes());
  nk::App app(settings, clock);
  if (!tag.empty()) nk::LaunchTag::Of(app.engine()).Set(tag);
  InstallNotifications(app, settings);
  InstallCamera(app, camera, FrontEnd::Headless);
  nk::HeadlessDriver driver(app, std::cout);
  app.Start();
  if (script == "-") return driver.Run(std::cin);
  std::ifstream in(script);
  if (!in) {
    std::cerr << "cannot read the script " << script << '\n';
    return 2;
  }
  return driver.Run(in);
}

}  // namespace

int main(int argc, char** argv) {
  // Large blocks (the renderer's textures and surfaces, decoded pictures) go back to the
  // system when freed: a fixed threshold, where glibc's own grows with every large free and
  // then keeps such blocks in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  std::string settingsFile = "nukurin.json";
  std::string dataFolder;
  std::string script = "-";
  std::string tag;
  FrontEnd frontEnd = FrontEnd::Auto;
  CameraKind camera = CameraKind::Auto;
  enum class Sound { Settings, On, Off } sound = Sound::Settings;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--settings") {
      settingsFile = next();
    } else if (arg == "--data") {
      dataFolder = next();
    } else if (arg == "--script") {
      script = next();
    } else if (arg == "--tag") {
      tag = next();
    } else if (arg == "--sound") {
      sound = Sound::On;
    } else if (arg == "--silent") {
      sound = Sound::Off;
    } else if (arg == "--camera") {
      const std::string kind = next();
      if (kind == "webcam") {
        camera = CameraKind::Webcam;
      } else if (kind == "synthetic") {
        camera = CameraKind::Synthetic;
      } else if (kind == "none") {
        camera = CameraKind::None;
      } else {
        Usage();
        return 2;
      }
    } else if (arg == "--headless") {
      frontEnd = FrontEnd::Headless;
    } else if (arg == "--window") {
      frontEnd = FrontEnd::Window;
    } else {
      Usage();
      return 2;
    }
  }

  nk::AppSettings settings;
  try {
    settings = nk::AppSettings::Load(settingsFile);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 2;
  }
  if (!dataFolder.empty()) settings.dataFolder = dataFolder;
  if (sound == Sound::On) settings.soundOutput = nk::SoundOutput::Device;
  if (sound == Sound::Off) settings.soundOutput = nk::SoundOutput::None;

  if (frontEnd == FrontEnd::Headless || (frontEnd == FrontEnd::Auto && !nk::WindowDriver::DisplayPresent()))
    return RunHeadless(settings, script, camera, tag);

  nk::AppSettings windowSettings = settings;
  if (sound == Sound::Settings) windowSettings.soundOutput = nk::SoundOutput::Device;
  std::string error;
  {
    nk::App app(windowSettings, std::make_shared<nk::SystemClock>());
    if (auto window = nk::WindowDriver::Open(app, &error)) {
      if (!tag.empty()) nk::LaunchTag::Of(app.engine()).Set(tag);
      InstallNotifications(app, windowSettings);
      InstallSharing(app);
      InstallUrlOpener(app);
      InstallCamera(app, camera, FrontEnd::Window);
      app.Start();
      return window->Run();
    }
  }
  if (frontEnd == FrontEnd::Window) {
    std::cerr << "cannot open the window: " << error << '\n';
    return 2;
  }
  std::cerr << "no window (" << error << "); running headless\n";
  return RunHeadless(settings, script, camera, tag);
}
