// The tutorial scene's story: when the scene starts, the tutorial story "100101" plays (and
// is reported read), then tutorial progress 2 is posted; once the server has it, the user
// record takes it and the scene changes to the download, where the first companion is
// chosen. A failed post is the server client's to show and send again.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Task.h"
#include "ui/scene/SceneId.h"

namespace nk {

class AdvTutorialPlay final : public Component {
 public:
  static constexpr const char* kTutorialStory = "100101";

  std::string id;
  SceneId sceneName = SceneId::AssetDownload;

  Task<void> Adv(std::string advId, int advIdType);
  // True once the server has taken progress 2.
  Task<bool> SetTutorial();
  bool finished() const { return finished_; }

 protected:
  void Start() override;

 private:
  bool finished_ = false;
};

}  // namespace nk
