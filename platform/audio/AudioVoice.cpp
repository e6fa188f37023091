#include "platform/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace nk {
namespace {

// The clip's signal of one channel at a fractional frame, linearly interpolated. Past
// the last frame a looping clip wraps to its start; any other holds its last frame.
float SampleAt(const AudioClip& clip, double frame, int channel, Looping looping) {
  const std::int64_t frames = clip.frames();
  // Rounding may put a time just short of the end on the frame past it.
  const auto i0 = std::min(static_cast<std::int64_t>(frame), frames - 1);
  const auto frac = static_cast<float>(frame - static_cast<double>(i0));
  std::int64_t i1 = i0 + 1;
  if (i1 >= frames) i1 = looping == Looping::On ? 0 : frames - 1;
  const float a = clip.Sample(i0, channel);
  const float b = clip.Sample(i1, channel);
  return a + (b - a) * frac;
}

}  // namespace

void AudioVoice::Seek(double position) { position_ = std::clamp(position, 0.0, clip_->length()); }

double AudioVoice::Mix(std::span<float> out, int sampleRate, Looping looping, float gain) const {
  const AudioClip& clip = *clip_;
  const double length = clip.length();
  const double rate = clip.sampleRate();
  const int lastChannel = std::min(clip.channels(), 2) - 1;
  const std::size_t frames = out.size() / AudioDevice::kChannels;
  double energy = 0;
  for (std::size_t k = 0; k < frames; ++k) {
    double t = position_ + static_cast<double>(k) / sampleRate;
    if (t >= length) {
      if (looping == Looping::Off) break;
      t = std::fmod(t, length);
    }
    const double frame = t * rate;
    // A mono clip feeds both sides; of a clip with more channels, the first two are heard.
    const float left = SampleAt(clip, frame, 0, looping);
    const float right = lastChannel == 0 ? left : SampleAt(clip, frame, 1, looping);
    out[2 * k] += left * gain;
    out[2 * k + 1] += right * gain;
    energy += 0.5 * (static_cast<double>(left) * left + static_cast<double>(right) * right);
  }
  return energy;
}

bool AudioVoice::Advance(double dt, Looping looping) {
  position_ += dt;
  const double length = clip_->length();
  if (position_ < length) return true;
  if (looping == Looping::Off) return false;
  position_ = std::fmod(position_, length);
  return true;
}

}  // namespace nk
