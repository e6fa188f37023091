// One backlog entry: the speaker's name, the message as the window laid it out, and a voice
// button that shows only when the message had a voice.
#pragma once

#include <string>

#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenario/stage/AdvLogVoice.h"

namespace nk {

class AdvLog final : public Cloneable<AdvLog> {
 public:
  Ref<AdvLogVoice> advLogVoice;
  Ref<Text> advLogNameText;
  Ref<Text> advLogText;

  void SetLogVoice(const std::string& voiceName) {
    if (voiceName.empty() && advLogVoice) advLogVoice->gameObject().SetActive(false);
  }
  void SetNameText(std::string name) {
    if (advLogNameText) advLogNameText->SetText(std::move(name));
  }
  void SetLogText(std::string message) {
    if (advLogText) advLogText->SetText(std::move(message));
  }
  AdvLogVoice* GetLovVoice() const { return advLogVoice.get(); }
  void RemapReferences(const CloneMap& map) override {
    map.Remap(advLogVoice);
    map.Remap(advLogNameText);
    map.Remap(advLogText);
  }
};

}  // namespace nk
