#include "scenario/lists/QualifyDialogControl.h"

#include "scenario/lists/StoryIds.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void QualifyDialogControl::OnInitialize(const Params& param) {
  if (HasParam<std::string>(param, "ScenarioName") && _scenarioNameText)
    _scenarioNameText->SetText(GetParamValue<std::string>(param, "ScenarioName"));
  if (HasParam<int>(param, "QualifyLV") && _qualifyLVText)
    _qualifyLVText->SetText(std::to_string(GetParamValue<int>(param, "QualifyLV")));
  if (HasParam<std::string>(param, "ReadingStory") && _readScenarioText)
    if (const std::optional<std::string> episode = EpisodeText(GetParamValue<std::string>(param, "ReadingStory")))
      _readScenarioText->SetText(*episode);
}

void QualifyDialogControl::OnButtonClick() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
