// The machine's audio output through SDL2. The loop's mix is queued as it is rendered,
// with a short lead of silence so the device never starves; when the loop runs ahead of
// real time (headless stepping) blocks that would pile up are dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace nk {

class SdlAudioDevice final : public AudioDevice {
 public:
  // Seconds of sound that may wait in the queue; more is dropped.
  static constexpr double kMaxQueuedSeconds = 0.25;
  // Seconds of silence queued ahead whenever the queue has run dry.
  static constexpr double kLeadSeconds = 0.05;

  // Opens the default output device. Null when there is none (no driver, no device, or
  // the device refuses the format): the reason goes to *error and to one log line.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* error = nullptr);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int sampleRate() const override { return sampleRate_; }
  void Write(std::span<const float> samples) override;

  // Seconds of sound queued and not yet played.
  double queuedSeconds() const;
  // Seconds of the mix that were queued (dropped blocks and lead silence not counted).
  double secondsQueuedTotal() const { return static_cast<double>(framesQueued_) / sampleRate_; }
  const std::string& driverName() const { return driver_; }

 private:
  SdlAudioDevice(std::uint32_t id, int sampleRate, std::string driver);

  std::uint32_t id_;
  int sampleRate_;
  std::string driver_;
  std::int64_t framesQueued_ = 0;
  bool queueErrorLogged_ = false;
};

}  // namespace nk
