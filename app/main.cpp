// nukurin: the app's entry point. Headless for now: runs a script of driver commands from
// a file or standard input.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/device/DesktopNotificationBridge.h"
#include "platform/device/NotificationBridge.h"
#include "platform/device/NotifySend.h"

namespace {

void Usage() {
  std::cerr << "usage: nukurin [--settings FILE] [--data DIR] [--sound] [--script FILE|-]\n"
               "  --settings FILE  the settings file (default: nukurin.json when present)\n"
               "  --data DIR       the app's data folder (overrides the settings)\n"
               "  --sound          plays sound on the machine's audio device\n"
               "  --script FILE    driver commands to run headless; '-' reads standard input\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string settingsFile = "nukurin.json";
  std::string dataFolder;
  std::string script = "-";
  bool sound = false;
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
    } else if (arg == "--sound") {
      sound = true;
    } else if (arg == "--headless") {
      // The only front-end so far.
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
  if (sound) settings.soundOutput = nk::SoundOutput::Device;

  // The frame clock moves only when the driver steps; the wall clock starts at the real time.
  nk::SystemClock system;
  auto clock = std::make_shared<nk::ManualClock>(system.UnixMicros(), system.UtcOffsetMinutes());
  nk::App app(settings, clock);
  // Notifications are kept in the data folder and shown on the desktop when it has a service.
  nk::DesktopNotificationBridge::DesktopService desktop;
  if (auto service = nk::NotifySend::Find())
    desktop = [service = *service](const nk::ScheduledNotification& n) { service.Show("ぬくりん", n.text); };
  nk::NotificationBridge::Of(app.engine())
      .SetPort(std::make_unique<nk::DesktopNotificationBridge>(app.engine(), settings.DataFolder() / "notifications.json",
                                                              std::move(desktop)));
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
