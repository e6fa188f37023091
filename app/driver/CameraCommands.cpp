// Driver commands of the camera: what the camera plug-in offers and what the scene's camera
// users show (the AR background, the photo screen), AR turned on as the shop's saving of
// the camera background turns it on, and the camera permission as the user answers it.
#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/camera/ARMode.h"
#include "life_tools/camera/PhotoCamera.h"
#include "platform/camera/CameraBridge.h"
#include "platform/device/Gallery.h"
#include "platform/text/IntParse.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

void PrintCamera(HeadlessDriver& d) {
  Engine& engine = d.app().engine();
  CameraBridge& bridge = CameraBridge::Of(engine);
  std::string names;
  // Each name brings its own leading space, which is why the format below has none before the
  // placeholder and the fallback is " none".
  for (const CameraDevice& device : bridge.devices())
    names += fmt::format(" {}{}", device.name, device.isFrontFacing ? " (front)" : "");
  // There are two words for the permission, so the "unanswered" setting, which stores Refused,
  // prints as refused here.
  d.out() << fmt::format("camera: devices{}  permission {}\n", names.empty() ? " none" : names,
                         bridge.permission == CameraPermission::Granted ? "granted" : "refused");
  const Scene& scene = engine.scenes().active();
  // Inactive objects are included, so a switched-off AR object is still reported. The on/off state
  // and the open camera are printed separately because one does not imply the other here.
  if (const ARMode* ar = scene.FindObjectOfType<ARMode>(Inactive::Include)) {
    d.out() << fmt::format("  AR: {}{}\n", ar->arModePlay ? "on" : "off",
                           ar->webCam ? fmt::format(", view {}, {}x{} turned {}, {} pictures shown", ar->cameraViewNumber,
                                                    ar->webCam->native().width(), ar->webCam->native().height(),
                                                    ar->webCam->videoRotationAngle(), ar->webCam->native().framesShown())
                                      : std::string(", no camera open"));
  }
  if (PhotoCamera* photo = scene.FindObjectOfType<PhotoCamera>(Inactive::Include)) {
    d.out() << fmt::format("  photo camera: {}\n",
                           photo->webCam ? fmt::format("device {} ({}), {}x{} turned {}, {} pictures shown", photo->cameraIndex,
                                                       photo->webCam->deviceName(), photo->webCam->native().width(),
                                                       photo->webCam->native().height(), photo->webCam->videoRotationAngle(),
                                                       photo->webCam->native().framesShown())
                                         : std::string("no camera open"));
  }
  const Gallery& gallery = Gallery::Of(engine);
  // The line appears only once the gallery has a saved photo to name.
  if (!gallery.lastSaved().empty()) d.out() << fmt::format("  last photo: {}\n", gallery.lastSaved().string());
}

// The camera the scene shows now, if any.
NativeCamera* SceneCamera(Engine& engine) {
  const Scene& scene = engine.scenes().active();
  // AR is asked first, so its camera is the one returned if the photo screen holds one too. The
  // pointer is borrowed from the webCam that owns it and should not be kept across frames.
  if (ARMode* ar = scene.FindObjectOfType<ARMode>(Inactive::Include); ar && ar->webCam) return &ar->webCam->native();
  if (PhotoCamera* photo = scene.FindObjectOfType<PhotoCamera>(Inactive::Include); photo && photo->webCam)
    return &photo->webCam->native();
  return nullptr;
}

// Runs frames until the scene's camera has shown count more pictures: the camera delivers in
// real time, so the frames wait for it, up to a watchdog.
void WaitForPictures(HeadlessDriver& d, const HeadlessDriver::Args& args) {
  // args[0] is the word "wait"; with no number after it, one picture is enough. Zero, negative
  // numbers and text are refused.
  const auto count = args.size() == 2 ? ParseInt32(args[1]) : std::optional<int>(1);
  if (!count || *count < 1) return d.Fail("camera wait: a number of pictures");
  Engine& engine = d.app().engine();
  NativeCamera* camera = SceneCamera(engine);
  if (!camera) return d.Fail("camera wait: no camera plays in this scene");
  // The goal is relative to the pictures already shown: after 12 of them, "camera wait 3" waits
  // for the count to reach 15.
  const std::uint64_t until = camera->framesShown() + static_cast<std::uint64_t>(*count);
  // The limit is measured on the system's steady clock, not the engine's, because the engine's
  // clock may be one that is moved by hand.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    // The camera is looked up again on every turn, since the frame just stepped may have closed it
    // and left the old pointer dangling.
    camera = SceneCamera(engine);
    if (!camera) return d.Fail("camera wait: the camera closed");
    if (camera->framesShown() >= until) return;
    // The pause gives the camera real time to deliver. Without it the loop would race through a
    // great many frames of app time for a single picture.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    d.StepFrames(1);
  }
  d.Fail("camera wait: no picture within 30 s");
}

}  // namespace

void RegisterCameraCommands(HeadlessDriver& driver) {
  driver.AddCommand(
      "camera",
      "camera [ar | wait [N] | permission granted|refused|unanswered]: prints the cameras and what the scene shows of "
      "them; ar saves the camera background for the companion and opens the home again; wait runs frames until the "
      "scene's camera has shown N more pictures (1); permission answers the next request",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        Engine& engine = d.app().engine();
        // With no arguments the command only reads and prints; the other forms change state or run
        // frames.
        if (args.empty()) return PrintCamera(d);
        if (args[0] == "ar" && args.size() == 1) {
          UserInformationRepository* user = RepositoryManager::UserOf(engine);
          UserStatusManager& status = UserStatusManager::Of(engine);
          MenuManager* menus = MenuManager::InScene(engine);
          // Companion ids count from 1, so an id below that has no slot, and the subtraction below
          // would wrap round to a huge index.
          if (!user || !menus || status.character_id < 1) return d.Fail("camera ar: no home with a companion here");
          const std::size_t slot = static_cast<std::size_t>(status.character_id - 1);
          // The list grows only as far as needed: for companion 3 the slot is 2, so a shorter list
          // becomes 3 long with the new places false. Flags already stored for other companions
          // stay as they are.
          if (user->mainAR_ON.size() <= slot) user->mainAR_ON.resize(slot + 1, false);
          // The flag and the background are both written before the transition, so that the home
          // opens with them in place.
          user->mainAR_ON[slot] = true;
          status.character_background = 0;
          // The home may already be the current menu, hence the forced load.
          menus->Transition(MenuManager::kHubMenuName, std::string(), nullptr, ForceLoad::Yes);
          return;
        }
        if (args[0] == "wait") return WaitForPictures(d, args);
        if (args[0] == "permission" && args.size() == 2) {
          CameraBridge& bridge = CameraBridge::Of(engine);
          if (args[1] == "granted" || args[1] == "refused") {
            const CameraPermission answer = args[1] == "granted" ? CameraPermission::Granted : CameraPermission::Refused;
            // The current state and the answer to the next request are set alike, so a request
            // made afterwards does not contradict the permission already in force.
            bridge.permission = answer;
            bridge.requestAnswer = answer;
            return;
          }
          if (args[1] == "unanswered") {
            bridge.permission = CameraPermission::Refused;
            // Clearing the answer is what sets this case apart from "refused": the permission is
            // the same, but no reply is stored for the next request.
            bridge.requestAnswer.reset();
            return;
          }
        }
        // Whatever matched no form above ends here, such as "camera ar now" or "camera permission
        // maybe".
        d.Fail("camera: give nothing, ar, wait [N], or permission granted|refused|unanswered");
      });
}

}  // namespace nk
