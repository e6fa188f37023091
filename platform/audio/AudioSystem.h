// The engine's audio: every AudioSource, the mix and the output device. In the loop's
// audio phase it renders the interval since the last frame from the unscaled frame time:
// each source's voices at their volume, summed and clamped to [-1, 1], and written to
// the device. A per-engine service (AudioSystem::Of(engine)); the device is a
// NullAudioDevice until the app sets another.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Loop.h"
#include "platform/core/Engine.h"

namespace nk {

class AudioClip;
class AudioSource;
class Engine;

class AudioSystem final : public System, public PerEngine<AudioSystem> {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Replaces the device; what plays goes on, and the new device hears it from the next
  // frame.
  template <class D>
  D& SetDevice(std::unique_ptr<D> device) {
    D& ref = *device;
    InstallDevice(std::move(device));
    return ref;
  }
  AudioDevice& device() const { return *device_; }

  void Step(Engine& engine) override;

  std::size_t sourceCount() const { return sources_.size(); }
  // Sources that sound now.
  std::size_t playingCount() const;

 private:
  friend class AudioSource;

  void InstallDevice(std::unique_ptr<AudioDevice> device);
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void ReportStart(const AudioSource& source, const AudioClip& clip, PlayKind kind, double offset, float volumeScale);

  Engine& engine_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<float> mix_;
  double lastTime_ = 0;
  double elapsed_ = 0;  // seconds rendered for the current device
  std::int64_t framesRendered_ = 0;
};

}  // namespace nk
