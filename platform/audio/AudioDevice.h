// The output port of the audio system. Each frame the system renders the interval that
// just passed (stereo, interleaved, clamped to [-1, 1]) and hands it to the device; the
// device decides what becomes of it: a record (NullAudioDevice) or the speakers
// (SdlAudioDevice).
#pragma once

#include <span>

#include "platform/audio/AudioStart.h"

namespace nk {

class AudioDevice {
 public:
  static constexpr int kChannels = 2;

  virtual ~AudioDevice() = default;
  // Output frames per second.
  virtual int sampleRate() const = 0;
  virtual void Write(std::span<const float> samples) = 0;
  virtual void OnStart(const AudioStart& /*start*/) {}
};

}  // namespace nk
