/*
 * Keeps the backlog's rows, entries and voice names. AddNode copies the template into a new row
 * and gives its button the index of its voice, which a tap hands to VoiceButtonCallback. ClearLog
 * empties the three lists together, so indices start again at 0.
 */
#include "scenario/stage/AdvLogWindow.h"

#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "ui/list/RowStack.h"

namespace nk {

Task<void> AdvLogWindow::InitWork() {
  ClearLog();
  isInit = true;
  co_return;
}

void AdvLogWindow::AddNode(std::string name, std::string msg, std::string voice) {
  AdvLog* templ = nodeTemplate.get();
  RectTransform* root = nodeRoot.get();
  if (!templ || !root) return;
  const std::size_t index = logList.size();
  GameObject& row = AddStackedRow(templ->gameObject(), *root, index, index + 1, kRowGap);
  // Listed before the check for an AdvLog, so ClearLog also covers a row that carries none.
  rows_.push_back(&row);
  AdvLog* entry = row.GetComponent<AdvLog>();
  if (!entry) return;
  entry->SetNameText(std::move(name));
  entry->SetLogText(std::move(msg));
  entry->SetLogVoice(voice);
  logList.push_back(entry);
  if (AdvLogVoice* button = entry->GetLovVoice()) {
    // The voice is appended below, so the present size is its index: 2 for the third entry.
    button->m_paramId = static_cast<int>(voiceFileList.size());
    Ref<AdvLogWindow> self(this);
    button->SetButtonCallback([self](int i) {
      if (self) self->VoiceButtonCallback(i);
    });
  }
  // An empty voice is stored too, which keeps the indices equal to those of logList.
  voiceFileList.push_back(std::move(voice));
}

void AdvLogWindow::ClearLog() {
  ClearStackedRows(rows_, nodeRoot.get());
  logList.clear();
  voiceFileList.clear();
}

void AdvLogWindow::VoiceButtonCallback(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= voiceFileList.size()) return;
  const std::string& voice = voiceFileList[static_cast<std::size_t>(index)];
  if (voice.empty()) return;
  SoundManager* sound = SoundManager::InScene(engine());
  if (!sound) return;
  sound->StopVoiceAll();
  sound->PlayVoice(voice, 0);
}

void AdvLogWindow::ScrollToEnd() {
  if (ScrollRect* scroll = scrlRect.get()) scroll->SetVerticalNormalizedPosition(0);
}

}  // namespace nk
