// The tutorial scene until the story player comes: the scene tells the user that the first
// story is to come, and its button goes on as the story's end would: set_tutorial.php with
// progress 2 and, once that has succeeded, the progress in the user record and the download
// scene, where the first companion is chosen. A failed post is the server client's to show
// and send again; the button does nothing while one is under way.
#pragma once

#include "platform/core/Component.h"
#include "ui/scene/SceneId.h"

namespace nk {

class TutorialStoryStandIn final : public Component {
 public:
  static constexpr SceneId kNextScene = SceneId::AssetDownload;

  void OnClickNext();
  bool sending() const { return sending_; }

 private:
  void OnPosted();

  bool sending_ = false;
};

}  // namespace nk
