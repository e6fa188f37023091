/*
 * Plays the named sound on each click of the Button on the same object, as an effect or a voice;
 * the BGM type plays nothing.
 */
#include "ui/touch/ButtonSound.h"

#include "foundation/sound/SoundManager.h"
#include "platform/canvas/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {

void ButtonSound::Awake() {
  auto* button = GetComponent<Button>();
  if (!button) {
    Log::Error("ButtonSound on '{}' has no button", gameObject().Path());
    return;
  }
  // WhileAlive ties the listener to this component, so a button that outlives it does not call
  // into a destroyed object.
  button->onClick.AddListener(WhileAlive(this, [this] { Play(); }));
}

void ButtonSound::Play() {
  SoundManager* sound = SoundManager::InScene(engine());
  if (!sound) return;
  switch (soundType) {
    case SoundType::SE:
      sound->PlaySe(soundName);
      return;
    case SoundType::Voice:
      sound->PlayVoice(soundName);
      return;
    case SoundType::BGM:
      return;
  }
}

}  // namespace nk
