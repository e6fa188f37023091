// The camera plug-in as the app calls it: the static calls of its camera class, and the
// camera objects it makes. A camera object delivers frames (YUV 4:2:0, see FrameLayout) to
// the entry registered with it, on a thread of its own, from "Play" until "Pause", "Stop"
// or "Close"; no frame arrives once "Close" has returned. The entry must not keep the
// frame's pointer past the call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nk {

// frame, frame size in bytes, yRowStride, uvRowStride, uvPixelStride.
using ImageDataCallback =
    std::function<void(const std::uint8_t* frame, std::int32_t size, std::int32_t yRowStride, std::int32_t uvRowStride,
                       std::int32_t uvPixelStride)>;

class CameraObjectPort {
 public:
  virtual ~CameraObjectPort() = default;
  // Calls entry for every frame; replaces an earlier entry. The object ends every call of
  // the old entry before this returns.
  virtual void RegisterImageDataCallback(ImageDataCallback entry) = 0;
  // False: the device cannot be used.
  virtual bool Request(const std::string& deviceName, int longerSide, int shorterSide, int fps) = 0;
  // True: the device is open and the frame size known.
  virtual bool Open() = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  // The device is released; no frame arrives after it.
  virtual void Close() = 0;
};

class CameraPluginPort {
 public:
  virtual ~CameraPluginPort() = default;
  // One id per camera, in the plug-in's order.
  virtual std::vector<std::string> GetCameraId() = 0;
  virtual bool IsFrontFacing(int index) = 0;
  // Degrees of the sensor's rotation, and of the display's.
  virtual int GetCameraRotation(const std::string& deviceName) = 0;
  virtual int GetDeviceRotation() = 0;
  virtual std::unique_ptr<CameraObjectPort> NewCamera() = 0;
};

// A machine without cameras: the device list is empty, and a camera object opens nothing.
class NoCameraPlugin : public CameraPluginPort {
 public:
  std::vector<std::string> GetCameraId() override { return {}; }
  bool IsFrontFacing(int /*index*/) override { return false; }
  int GetCameraRotation(const std::string& /*deviceName*/) override { return 0; }
  int GetDeviceRotation() override { return 0; }
  std::unique_ptr<CameraObjectPort> NewCamera() override;
};

}  // namespace nk
