// Lip sync: while an audio source is attached, the mouth opens by that source's loudness
// (the root mean square of what it played in the last audio step, times the model's gain,
// at most 1), eased by the model's smoothing; silence, or a source that does not play,
// closes it. With no source attached the mouth is left to others.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class ModelDescription;
class ModelMouthController;

class ModelAudioMouthInput final : public Cloneable<ModelAudioMouthInput> {
 public:
  AudioSource* source() const { return source_.get(); }
  // Null detaches the mouth from every voice.
  void SetSource(AudioSource* source) { source_ = source; }

  void Apply(const ModelDescription& description, ModelMouthController& mouth) const;

  std::string Describe() const override;

 private:
  Ref<AudioSource> source_;
};

}  // namespace nk
