// nukurin-notifier: delivers the app's notifications and alarms while the app is closed (see
// Notifier.h). Run it as a systemd user service or from an XDG autostart entry (README).
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "foundation/settings/AppSettings.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/ChildProcess.h"
#include "platform/device/NotifySend.h"
#include "tools/notifier/DesktopAsk.h"
#include "tools/notifier/Notifier.h"

namespace {

// Set in the signal handler and read by the main loop; being atomic, the change is sure to be seen
// there.
std::atomic<bool> stopping{false};

void Stop(int) { stopping = true; }

void Usage() {
  std::cerr << "usage: nukurin-notifier [--settings FILE] [--data DIR] [--app PROGRAM] [--resources DIR]\n"
               "  --settings FILE  the app's settings file (default: nukurin.json when present)\n"
               "  --data DIR       the app's data folder, which holds the schedule (overrides the settings)\n"
               "  --app PROGRAM    the app to start when a notification is opened (default: the nukurin\n"
               "                   beside this program, else nukurin on the PATH)\n"
               "  --resources DIR  the app's built-in resources, for the alarm sound\n";
}

// The nukurin beside this program, else the name for the PATH.
std::string DefaultApp() {
  std::error_code error;
  // On Linux this link names the running executable. When it cannot be read, only the bare name
  // for the PATH remains.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = self.parent_path() / "nukurin";
    if (std::filesystem::exists(beside, error)) return beside.string();
    // Fits a build tree: from "/b/tools/notifier/nukurin-notifier" three parents lead to "/b", and
    // the app is looked for at "/b/app/nukurin".
    const std::filesystem::path built = self.parent_path().parent_path().parent_path() / "app" / "nukurin";
    if (std::filesystem::exists(built, error)) return built.string();
  }
  return "nukurin";
}

}  // namespace

int main(int argc, char** argv) {
  std::string settingsFile = "nukurin.json";
  std::string dataFolder, app = DefaultApp(), resources;
  bool settingsGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes a value, so a last word standing alone is an error, whatever it says.
    if (i + 1 >= argc) {
      Usage();
      return 2;
    }
    const std::string value = argv[++i];
    if (arg == "--settings") {
      settingsFile = value;
      // Remembered because launch passes --settings on to the app only when it was given here, not
      // when the default name is in use.
      settingsGiven = true;
    } else if (arg == "--data") {
      dataFolder = value;
    } else if (arg == "--app") {
      app = value;
    } else if (arg == "--resources") {
      resources = value;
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
  // Has to come before DataFolder() is asked, or the schedule would be looked for in the folder
  // from the settings.
  if (!dataFolder.empty()) settings.dataFolder = dataFolder;
  const std::filesystem::path schedule = settings.DataFolder() / "notifications.json";

  ::signal(SIGTERM, Stop);
  ::signal(SIGINT, Stop);
  nk::Engine engine(std::make_shared<nk::SystemClock>());
  std::string why;
  // Without a sound device the null one takes its place, so the audio system still has a device
  // and the notifier runs the same way, silently.
  if (auto device = nk::SdlAudioDevice::Open(&why)) {
    nk::AudioSystem::Of(engine).SetDevice(std::move(device));
  } else {
    nk::Log::Warning("Notifier: no sound device ({}); alarms are shown without their sound", why);
    nk::AudioSystem::Of(engine).SetDevice(std::make_unique<nk::NullAudioDevice>());
  }
  nk::BuiltinResources& builtin = nk::BuiltinResources::Of(engine);
  if (!resources.empty()) builtin.SetFolder(resources);
  std::shared_ptr<const nk::AudioClip> sound;
  // A clip that is not found or does not load leaves sound null. The notifier accepts that and
  // shows alarms without ringing.
  if (const auto file = builtin.Find("Sound/Se/SE_001")) sound = nk::AudioClip::LoadFile(*file, "SE_001", &why);
  if (!sound) nk::Log::Warning("Notifier: the alarm sound is missing from {}", builtin.folder().string());

  // Its place between engine and notifier matters. Locals are destroyed in reverse, so the
  // notifier goes first and marks itself dead, then DesktopAsk joins its threads, whose last
  // answers can still be posted because the engine is yet to go.
  std::unique_ptr<nk::notifier::DesktopAsk> desktop;
  if (auto service = nk::NotifySend::Find())
    desktop = std::make_unique<nk::notifier::DesktopAsk>(service->program());
  else
    nk::Log::Warning("Notifier: no notification service in this session; entries are only logged");

  nk::notifier::Notifier::Ports ports;
  // Without a desktop service the entry gets no answer, so an alarm that has a sound rings until
  // kRingSeconds have passed.
  ports.show = [&desktop](const nk::ScheduledNotification& entry, std::function<void(bool)> answered) {
    if (desktop) desktop->Show(entry, std::move(answered));
  };
  ports.launch = [&](const std::string& id) {
    // Hands on the choices made for this program, so that the app works on the same data: with
    // --data /d and the entry "a1" the command is the app followed by --tag a1 --data /d.
    std::vector<std::string> command = {app, "--tag", id};
    if (settingsGiven) command.insert(command.end(), {"--settings", settingsFile});
    if (!dataFolder.empty()) command.insert(command.end(), {"--data", dataFolder});
    if (std::string failed = nk::StartDetached(command); !failed.empty())
      nk::Log::Error("Notifier: cannot start {}: {}", app, failed);
  };
  nk::notifier::Notifier notifier(engine, schedule, std::move(ports), sound);
  nk::Log::Info("Notifier: delivering {} while the app is closed", schedule.string());

  // Each step is given the real time since the one before, so time spent working or sleeping is
  // not lost. A stop signal is noticed once the current sleep ends, after 250 ms at most.
  auto last = std::chrono::steady_clock::now();
  while (!stopping) {
    const auto now = std::chrono::steady_clock::now();
    engine.Step(std::chrono::duration<double>(now - last).count());
    last = now;
    // Smooth while the alarm sounds, thrifty otherwise.
    std::this_thread::sleep_for(std::chrono::milliseconds(notifier.ringing() ? 20 : 250));
  }
  return 0;
}
