// One clip sounding on a source: the source's own clip or one of its one-shots. The voice
// holds the clip, so a clip lives for as long as it sounds. Time moves by the loop's
// clock (Advance); Mix renders the same interval at the device's rate, resampling
// linearly, so what is heard and what the source reports never drift apart.
#pragma once

#include <memory>
#include <span>

#include "platform/audio/AudioClip.h"

namespace nk {

// Whether a voice starts over at its end.
enum class Looping { Off, On };

class AudioVoice {
 public:
  AudioVoice(std::shared_ptr<const AudioClip> clip, double position, float volumeScale)
      : clip_(std::move(clip)), position_(position), volumeScale_(volumeScale) {}

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Seconds into the clip.
  double position() const { return position_; }
  void Seek(double position);
  float volumeScale() const { return volumeScale_; }

  // Adds frames of the interval that starts now to stereo interleaved out, times gain.
  // Returns the sum of squares of the clip's own signal over those frames (before gain),
  // for loudness readings.
  double Mix(std::span<float> out, int sampleRate, Looping looping, float gain) const;
  // Moves the voice on by dt seconds; false once it has played to its end.
  bool Advance(double dt, Looping looping);

 private:
  std::shared_ptr<const AudioClip> clip_;
  double position_;
  float volumeScale_;
};

}  // namespace nk
