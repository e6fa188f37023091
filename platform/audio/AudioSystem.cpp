#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), device_(std::make_unique<NullAudioDevice>()), lastTime_(engine.time().unscaledTime) {
  engine_.loop().AddSystem(Phase::Audio, this);
}

AudioSystem::~AudioSystem() {
  engine_.loop().RemoveSystem(this);
  // Sources outliving the system (none in an orderly shutdown) must not call back.
  for (AudioSource* source : sources_) source->system_ = nullptr;
}

void AudioSystem::InstallDevice(std::unique_ptr<AudioDevice> device) {
  NK_ASSERT(device, "the audio system needs a device");
  device_ = std::move(device);
  elapsed_ = 0;
  framesRendered_ = 0;
}

void AudioSystem::Add(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

std::size_t AudioSystem::playingCount() const {
  return static_cast<std::size_t>(std::count_if(sources_.begin(), sources_.end(),
                                                [](const AudioSource* s) { return s->isPlaying(); }));
}

void AudioSystem::ReportStart(const AudioSource& source, const AudioClip& clip, PlayKind kind, double offset,
                              float volumeScale) {
  AudioStart start;
  start.clip = clip.name();
  start.source = source.gameObject().Path();
  start.kind = kind;
  start.time = engine_.time().unscaledTime;
  start.offset = offset;
  start.volume = std::clamp(source.volume, 0.0f, 1.0f) * volumeScale;
  start.muted = source.mute;
  start.loop = kind == PlayKind::Clip && source.loop;
  device_->OnStart(start);
}

void AudioSystem::Step(Engine& engine) {
  const double now = engine.time().unscaledTime;
  const double dt = std::max(0.0, now - lastTime_);
  lastTime_ = now;
  // Whole output frames due since the device was set; the remainder carries over, so the
  // device gets its rate's worth of frames over time whatever the frame times are.
  elapsed_ += dt;
  const int rate = device_->sampleRate();
  const auto due = static_cast<std::int64_t>(std::llround(elapsed_ * rate));
  const std::size_t frames = static_cast<std::size_t>(std::max<std::int64_t>(0, due - framesRendered_));
  framesRendered_ += static_cast<std::int64_t>(frames);
  mix_.assign(frames * AudioDevice::kChannels, 0.0f);
  // A source may be removed only at the end of a frame, never from inside the mix.
  for (AudioSource* source : sources_) source->MixAndAdvance(mix_, rate, dt);
  for (float& s : mix_) s = std::clamp(s, -1.0f, 1.0f);
  if (!mix_.empty()) device_->Write(mix_);
}

}  // namespace nk
