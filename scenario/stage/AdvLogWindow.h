// The story's backlog: one entry per message of the current script file, oldest first, each
// with the speaker's name as the plate showed it, the message as the window laid it out
// (with its line breaks) and, when the message had a voice, a button that plays it again.
// The entries are copies of a row template stacked in a scroll view (the list-row kit);
// the list is emptied when the story moves on to its next file.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "scenario/stage/AdvLog.h"

namespace nk {

class AdvLogWindow final : public Component {
 public:
  // The rows' gap, and the height of a row: a name line and three message lines.
  static constexpr float kRowGap = 16;

  Ref<RectTransform> nodeRoot;
  Ref<ScrollRect> scrlRect;
  // The entry template (inactive), carrying an AdvLog; set by the stage's layout.
  Ref<AdvLog> nodeTemplate;
  bool isInit = false;

  // Empties the list and takes the template; done in one step.
  Task<void> InitWork();
  void AddNode(std::string name, std::string msg, std::string voice);
  void ClearLog();
  // Stops the voices and plays the voice of entry index again; nothing for an entry without.
  void VoiceButtonCallback(int index);
  // The view scrolled to its newest entry.
  void ScrollToEnd();

  std::size_t size() const { return logList.size(); }
  AdvLog* Entry(std::size_t index) const { return index < logList.size() ? logList[index].get() : nullptr; }
  const std::vector<std::string>& voices() const { return voiceFileList; }

 private:
  std::vector<std::string> voiceFileList;
  std::vector<Ref<AdvLog>> logList;
  std::vector<Ref<GameObject>> rows_;
};

}  // namespace nk
