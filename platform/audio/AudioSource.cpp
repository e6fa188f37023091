/*
 * Holds one voice for the source's own clip and a list of one-shots, which the audio system mixes
 * and moves on through MixAndAdvance. Play and PlayOneShot report a start at once, but the sound
 * comes with the next mix. Awake registers the source, and until then CanPlay refuses every start.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {

AudioSource::~AudioSource() { Detach(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  main_.reset();
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay("Play")) return;
  // A start time past the end is clamped to it: 12 in a 10 second clip gives 10, where a voice
  // that does not loop ends at the next step unheard.
  const double start = main_ ? 0.0 : std::clamp(startTime_, 0.0, clip_->length());
  main_.emplace(clip_, start, 1.0f);
  startTime_ = 0;
  system_->ReportStart(*this, *clip_, PlayKind::Clip, start, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot without a clip on '{}'", gameObject().Path());
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  // Reported first, since the next line moves clip away.
  system_->ReportStart(*this, *clip, PlayKind::OneShot, 0, volumeScale);
  oneShots_.emplace_back(std::move(clip), 0.0, volumeScale);
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
  startTime_ = 0;
  outputLevel_ = 0;
}

double AudioSource::time() const { return main_ ? main_->position() : startTime_; }

void AudioSource::SetTime(double seconds) {
  if (main_) {
    main_->Seek(seconds);
    return;
  }
  // Only the lower bound is applied here; Play clamps to the length of the clip set by then.
  startTime_ = std::max(0.0, seconds);
}

bool AudioSource::CanPlay(const char* operation) const {
  if (isActiveAndEnabled() && system_) return true;
  Log::Warning("{}: the audio source on '{}' is disabled or inactive", operation, gameObject().Path());
  return false;
}

// Each voice is mixed before it advances, so its last stretch is still heard. The level adds the
// voices' energies before gain and scale: two voices at 0.3 RMS read as sqrt(0.18), about 0.42.
// With no frames due, the voices still move on by dt and the level is 0.
void AudioSource::MixAndAdvance(std::span<float> out, int sampleRate, double dt) {
  const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  const Looping looping = loop ? Looping::On : Looping::Off;
  const std::size_t frames = out.size() / AudioDevice::kChannels;
  double energy = 0;
  if (main_) {
    energy += main_->Mix(out, sampleRate, looping, gain);
    if (!main_->Advance(dt, looping)) main_.reset();
  }
  for (const AudioVoice& shot : oneShots_) energy += shot.Mix(out, sampleRate, Looping::Off, gain * shot.volumeScale());
  std::erase_if(oneShots_, [dt](AudioVoice& shot) { return !shot.Advance(dt, Looping::Off); });
  outputLevel_ = frames == 0 ? 0.0f : static_cast<float>(std::sqrt(energy / static_cast<double>(frames)));
}

std::string AudioSource::Describe() const {
  std::string text = fmt::format("clip={} volume={:.2f}", clip_ ? clip_->name() : "-", volume);
  if (isPlaying()) text += fmt::format(" playing time={:.2f}", time());
  if (!oneShots_.empty()) text += fmt::format(" oneShots={}", oneShots_.size());
  if (loop) text += " loop";
  if (mute) text += " mute";
  return text;
}

void AudioSource::Awake() {
  system_ = &AudioSystem::Of(engine());
  system_->Add(*this);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  Detach();
}

// Clearing system_ makes a second call do nothing, as when the destructor follows OnDestroy.
void AudioSource::Detach() {
  if (!system_) return;
  system_->Remove(*this);
  system_ = nullptr;
}

}  // namespace nk
