/*
 * Eases the mouth controller's opening towards the loudness of the attached source, by a fixed
 * share on each call whatever the frame's length; without a source it writes nothing.
 */
#include "platform/model2d/ModelAudioMouthInput.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/model2d/ModelDescription.h"
#include "platform/model2d/ModelMouthController.h"

namespace nk {

void ModelAudioMouthInput::Apply(const ModelDescription& description, ModelMouthController& mouth) const {
  const AudioSource* source = source_.get();
  if (!source) return;
  const ModelMouth& settings = description.mouth();
  const float level = source->isPlaying() ? source->outputLevel() : 0.0f;
  const float target = std::clamp(level * settings.gain, 0.0f, 1.0f);
  // With smoothing 0.8, an opening of 0.5 and a target of 1 give 0.4 + 0.2 = 0.6.
  const float eased = mouth.mouthOpening * settings.smoothing + target * (1 - settings.smoothing);
  // Eased towards silence, the mouth shuts instead of staying ajar by a hair.
  mouth.mouthOpening = target == 0 && eased < 0.01f ? 0.0f : eased;
}

std::string ModelAudioMouthInput::Describe() const {
  const AudioSource* s = source_.get();
  return s ? "voice from " + s->gameObject().name() : "no voice";
}

}  // namespace nk
