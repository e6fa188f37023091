// The play handler of one story button of the memory menu: the screen fades to black
// (0.05 a frame), the home model goes, the story plays through the scenario player, and the
// screen fades back in while the read list is fetched again, the shown list is refreshed
// and the model is built again. A locked story's button does nothing here.
#pragma once

#include <string>

#include "characters/MenuModelController.h"
#include "platform/canvas/Image.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class CommonnessScenarioMenuManager;
class IndividualScenarioMenuManager;
class ScenarioListItemControl;

class AdvPlay final : public Cloneable<AdvPlay> {
 public:
  static constexpr const char* kStartSound = "SE_007";

  Ref<ScenarioListItemControl> scenarioList;
  // The full-screen black overlay (shared by the buttons).
  Ref<Image> fadeImage;
  float fadeSpeed = 0.05f;
  float alpha = 0;
  bool isFade = false;
  bool isAdvPlay = false;
  std::string id;
  int scenarioCountinuou = 0;
  Ref<MenuModelController> menuModel;
  Ref<IndividualScenarioMenuManager> individual;
  Ref<CommonnessScenarioMenuManager> commonness;

  void SetStory(std::string storyId, int continuou);
  void OnScPlayButton();
  Task<void> Adv(std::string advId, int advIdType, int countiuou);

  void RemapReferences(const CloneMap& map) override;

 protected:
  void Update() override;

 private:
  void SetOverlay(float value);
};

}  // namespace nk
