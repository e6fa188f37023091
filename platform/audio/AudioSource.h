// A component that plays clips: its own clip (Play, with loop and a start time) and any
// number of one-shots over it (PlayOneShot). Playback moves with the loop's clock through
// the engine's AudioSystem, so isPlaying and time are the same in every run. A source
// that is disabled, inactive or destroyed falls silent.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Component.h"

namespace nk {

class AudioSystem;

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  // 0 to 1, read whenever the source sounds: a change applies at once, to one-shots too.
  float volume = 1;
  // The own clip starts over at its end; read at every step.
  bool loop = false;
  // Silent, but time runs on as if heard.
  bool mute = false;
  // Plays the own clip each time the source becomes enabled.
  bool playOnAwake = false;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Another clip stops the own clip's playback (one-shots go on); the same clip changes
  // nothing.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  // Plays the own clip from the start time (see SetTime), or from 0 when it already
  // plays. Without a clip nothing happens.
  void Play();
  // Plays clip once from its start at volume × volumeScale, over whatever plays. The
  // source's clip, loop and time are untouched.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // Stops the own clip and every one-shot; the start time returns to 0.
  void Stop();

  // The own clip or a one-shot sounds.
  bool isPlaying() const { return main_.has_value() || !oneShots_.empty(); }
  // Seconds into the own clip while it plays; else the start time of the next Play.
  double time() const;
  // Seeks while the own clip plays; else sets where the next Play starts.
  void SetTime(double seconds);
  // Root mean square of what the source played in the latest audio step, before volume
  // and mute: the loudness that lip sync follows.
  float outputLevel() const { return outputLevel_; }

  std::string Describe() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  // Adds the interval that starts now to out (stereo interleaved), then moves on by dt.
  void MixAndAdvance(std::span<float> out, int sampleRate, double dt);
  bool CanPlay(const char* operation) const;
  void Detach();

  AudioSystem* system_ = nullptr;
  std::shared_ptr<const AudioClip> clip_;
  std::optional<AudioVoice> main_;
  std::vector<AudioVoice> oneShots_;
  double startTime_ = 0;
  float outputLevel_ = 0;
};

}  // namespace nk
