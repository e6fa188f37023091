#include "scenario/lists/QualifyDialogControl.h"

#include "scenario/lists/StoryIds.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void QualifyDialogControl::OnInitialize(const Params& param) {
  if (HasParam<std::string>(param, "ScenarioName") && _scenarioNameText)
    _scenarioNameText->SetText(GetParamValue<std::string>(param, "ScenarioName"));
  if (HasParam<int>(param, "QualifyLV") && _qualifyLVText)
    _qualifyLVText->SetText(std::to_string(GetParamValue<int>(param, "QualifyLV")));
  // A story with nothing to read first (or an id of another length) says so, rather than
  // keeping the episode of the story the dialog showed last.
  if (HasParam<std::string>(param, "ReadingStory") && _readScenarioText)
    _readScenarioText->SetText(EpisodeText(GetParamValue<std::string>(param, "ReadingStory")).value_or(kNoEpisode));
}

void QualifyDialogControl::OnButtonClick() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
