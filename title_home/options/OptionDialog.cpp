/*
 * Ties the popup's sliders and toggles to the sound record in CommonWork. Awake finds the controls
 * by their paths and sets the button callbacks. From then on the sliders are read into the record
 * on each Update while the popup is open, whereas a toggle changes its flag first and the buttons
 * are then redrawn from the record. Missing controls or a missing record are passed over.
 */
#include "title_home/options/OptionDialog.h"

#include "foundation/common/CommonWork.h"
#include "foundation/common/OptionWork.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {

namespace {

// Finds the component T at a path below the window. A null window, an unknown path or an object
// without a T all give null, so callers need one check.
template <class T>
T* Under(GameObject* window, std::string_view path) {
  GameObject* object = window ? window->Find(path) : nullptr;
  return object ? object->GetComponent<T>() : nullptr;
}

// A slider's 0 to 1 as the record's percent, truncated.
std::uint16_t Percent(const Slider* slider, std::uint16_t kept) {
  // 0.5 gives 50, 0.999 gives 99 and only a full 1 gives 100. Without a slider the value already
  // in the record comes back, so writing it again changes nothing.
  return slider ? static_cast<std::uint16_t>(static_cast<int>(slider->value() * 100)) : kept;
}

}  // namespace

void OptionDialog::Awake() {
  DialogManager::Awake();
  GameObject* window = objWindow.get();
  bgmSlider = Under<Slider>(window, "Bgm/Slider");
  seSlider = Under<Slider>(window, "Se/Slider");
  voiceSlider = Under<Slider>(window, "Voice/Slider");
  masterVolumeButton = Under<ButtonController>(window, "Button/MasterVolume");
  freeVoiceButton = Under<ButtonController>(window, "Button/FreeVoice");
  closeButton = Under<ButtonController>(window, "Button/Close");
  if (!bgmSlider || !seSlider || !voiceSlider || !masterVolumeButton || !freeVoiceButton || !closeButton)
    Log::Warning("OptionDialog '{}': a slider or a button of its window is missing", gameObject().name());
  if (ButtonController* b = masterVolumeButton.get()) b->SetButtonCallback(WhileAlive(this, [this](int) { OnMasterVolume(); }));
  if (ButtonController* b = freeVoiceButton.get()) b->SetButtonCallback(WhileAlive(this, [this](int) { OnFreeVoice(); }));
  if (ButtonController* b = closeButton.get()) b->SetButtonCallback(WhileAlive(this, [this](int) { OnClose(); }));
}

OptionWork* OptionDialog::Work() const {
  // Looked up at each use and not stored, so no pointer is held to a record that may have gone.
  CommonWork* common = CommonWork::InScene(engine());
  return common ? &common->optionWork : nullptr;
}

void OptionDialog::Init(bool _buttonOverSe) {
  for (const Ref<ButtonController>& button : {masterVolumeButton, freeVoiceButton, closeButton})
    if (button) button->SetOverSeEnable(_buttonOverSe);
  RefreshButtons();
}

void OptionDialog::RefreshButtons() {
  const OptionWork* work = Work();
  if (!work) return;
  if (masterVolumeButton) masterVolumeButton->SetSelect(work->isMasterVolumeFlag());
  if (freeVoiceButton) freeVoiceButton->SetSelect(work->isFreeVoiceFlag());
}

void OptionDialog::OnMasterVolume() {
  // The flag is stored as a number, 0 or 1. Only the record is changed here; RefreshButtons then
  // shows it, so button and record cannot drift apart.
  if (OptionWork* work = Work()) work->masterVolumeFlag = work->isMasterVolumeFlag() ? 0 : 1;
  RefreshButtons();
}

void OptionDialog::OnFreeVoice() {
  if (OptionWork* work = Work()) work->freeVoiceFlag = work->isFreeVoiceFlag() ? 0 : 1;
  RefreshButtons();
}

void OptionDialog::OnClose() { StartTask(CloseNextFrame(), "OptionDialog close"); }

Task<void> OptionDialog::CloseNextFrame() {
  // Lets the close button's callback return before the popup starts to close.
  co_await NextFrame();
  Close(kCloseFrames, true);
}

void OptionDialog::Update() {
  DialogManager::Update();
  // The sliders of a closed popup must not overwrite volumes set elsewhere.
  if (!IsOpen()) return;
  OptionWork* work = Work();
  if (!work) return;
  work->bgmVolume = Percent(bgmSlider.get(), work->bgmVolume);
  work->seVolume = Percent(seSlider.get(), work->seVolume);
  work->voiceVolume = Percent(voiceSlider.get(), work->voiceVolume);
}

}  // namespace nk
