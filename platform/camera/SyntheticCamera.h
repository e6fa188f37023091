// A camera plug-in without hardware, for tests, headless runs and machines without a
// webcam: its devices deliver a moving picture (warm light moving over a tiled bathroom
// wall, with bubbles drifting up) in the layout a phone's camera gives, landscape frames
// of the requested longer x shorter side with padded rows, from a thread of their own at
// the requested rate. Unpaced, a device delivers only when DeliverFrame is called, from any
// thread: tests step it by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/camera/CameraPluginPort.h"

namespace nk {

class SyntheticCameraPlugin final : public CameraPluginPort {
 public:
  struct Options {
    // Device 0 the back camera, device 1 the front one; 0 devices stands for a phone
    // without cameras.
    int devices = 2;
    int cameraRotation = 90;
    int deviceRotation = 0;
    // Frames from a thread at the requested rate; else only through DeliverFrame.
    bool paced = true;
    // When set, "Request" fails (a device that is busy or gone).
    bool refuseRequest = false;
  };
  SyntheticCameraPlugin() : SyntheticCameraPlugin(Options{}) {}
  explicit SyntheticCameraPlugin(Options options);
  ~SyntheticCameraPlugin() override;

  std::vector<std::string> GetCameraId() override;
  bool IsFrontFacing(int index) override { return index == 1; }
  int GetCameraRotation(const std::string& /*deviceName*/) override { return options_.cameraRotation; }
  int GetDeviceRotation() override { return options_.deviceRotation; }
  std::unique_ptr<CameraObjectPort> NewCamera() override;

  // Every playing camera object of this plug-in delivers its next frame now, on the
  // calling thread; how many did.
  int DeliverFrame();
  // Every playing object delivers these bytes as a frame, as a faulty plug-in might.
  int DeliverRaw(std::span<const std::uint8_t> bytes, int yRowStride, int uvRowStride, int pixelStride);

  // The pattern's frame n into an I420 buffer of the given layout (also for the benchmark).
  static void Paint(std::vector<std::uint8_t>& frame, int width, int height, int yRowStride, int uvRowStride,
                    std::int64_t n);

  struct Object;

 private:
  // Calls deliver for every playing object with an entry, under its lock; how many.
  int ForEachPlaying(const std::function<void(Object&)>& deliver);

  Options options_;
  std::mutex mutex_;
  std::vector<std::weak_ptr<Object>> objects_;
};

}  // namespace nk
