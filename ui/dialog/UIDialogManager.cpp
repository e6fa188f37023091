/*
 * Moves dialogs between three parents in step with a stack of the open ones. An opening ends in
 * StartDialog, which fills the dialog, takes it off the stack if it was there, pushes it and shows
 * it. A single close removes the dialog from the stack first and finishes in OnClosed after the
 * animation. The request slot links the two: OpenFound fills it and OnClosed runs it. The stack
 * holds Refs that can turn null, so dead entries are purged before a close or a removal.
 */
#include "ui/dialog/UIDialogManager.h"

#include <algorithm>

#include "platform/core/Demangle.h"
#include "platform/core/Log.h"

namespace nk {

void UIDialogManager::Awake() {
  if (!RegisterInstance()) return;
  for (auto& dialog : dialogList)
    if (dialog) dialog->gameObject().SetActive(false);
}

int UIDialogManager::FrontParentCount() const {
  if (!frontParent) return 0;
  int count = 0;
  for (GameObject* child : frontParent->Children())
    if (!child->destroyed()) ++count;
  return count;
}

UIDialog* UIDialogManager::FrontDialog() const {
  if (activeDialog_.empty()) return nullptr;
  UIDialog* top = activeDialog_.back().get();
  // A closing dialog has left the stack but stays under frontParent until OnClosed, so a count of
  // 2 means one still lies over the top one. The parent check covers a top dialog that waits under
  // backParent while the one above it closes.
  if (!top || top->IsAnimation() || FrontParentCount() != 1 || top->gameObject().parent() != frontParent.get())
    return nullptr;
  return top;
}

std::vector<UIDialog*> UIDialogManager::ActiveDialogs() const {
  std::vector<UIDialog*> out;
  for (const auto& dialog : activeDialog_)
    if (dialog) out.push_back(dialog.get());
  return out;
}

UIDialog* UIDialogManager::FindDialog(std::string_view dialogName) const {
  for (const auto& dialog : dialogList)
    if (dialog && dialog->gameObject().name() == dialogName) return dialog.get();
  return nullptr;
}

UIDialogManager* UIDialogManager::ManagerFor(Engine& engine, std::string_view dialogName) {
  UIDialogManager* manager = InScene(engine);
  if (!manager) Log::Error("No dialog manager to open {}", dialogName);
  return manager;
}

void UIDialogManager::OpenInScene(Engine& engine, std::string_view dialogName, Params param) {
  if (UIDialogManager* manager = ManagerFor(engine, dialogName)) manager->Open(dialogName, std::move(param));
}

// A null kind accepts a dialog of any class, which is what opening by name uses.
UIDialog* UIDialogManager::FindDialogOf(std::string_view dialogName, bool (*kind)(const UIDialog&),
                                        const std::type_info& type) const {
  UIDialog* dialog = FindDialog(dialogName);
  if (!dialog) {
    Log::Error("Not found dialog name of {}", dialogName);
    return nullptr;
  }
  if (kind && !kind(*dialog)) {
    Log::Error("Dialog {} is a {}, not a {}: not opened", dialogName, DemangledName(typeid(*dialog)),
               DemangledName(type));
    return nullptr;
  }
  return dialog;
}

void UIDialogManager::Open(std::string_view dialogName, Params param) {
  if (UIDialog* dialog = FindDialogOf(dialogName, nullptr, typeid(UIDialog))) OpenFound(*dialog, std::move(param));
}

void UIDialogManager::OpenFound(UIDialog& dialog, Params param) {
  if (dialog.IsAnimation()) {
    // The request holds Refs, so it does nothing when the manager or the dialog is gone by the
    // time it runs.
    nextQueue_ = [self = Ref<UIDialogManager>(this), ref = Ref<UIDialog>(&dialog), param] {
      if (self && ref) self->StartDialog(ref, param);
    };
    return;
  }
  StartDialog(Ref<UIDialog>(&dialog), std::move(param));
}

void UIDialogManager::StartDialog(Ref<UIDialog> ref, Params param) {
  UIDialog& dialog = *ref;
  // Initialize comes before any change to the stack or the parents, so an exception from it leaves
  // both as they were.
  try {
    dialog.Initialize(std::move(param));
  } catch (const std::exception& e) {
    Log::Error("Dialog {} not opened: {}", dialog.gameObject().name(), e.what());
    return;
  }
  // With A below B on the stack, opening A again removes it here, moves B under backParent and
  // pushes A, which leaves B, A.
  const bool wasOpen = RemoveFromStack(dialog);
  // FadeOut brings the dim up; FadeIn, at the last close, takes it away.
  if (activeDialog_.empty()) {
    // A dialog that was open alone keeps the dim it already has.
    if (!wasOpen && background) background->FadeOut(transitionTime);
  } else if (UIDialog* top = activeDialog_.back().get()) {
    MoveUnder(*top, backParent);
  }
  MoveUnder(dialog, frontParent);
  // Pushed before Show, because a dialog without an animation runs its OnOpenComplete inside Show
  // and must already be on the stack then.
  activeDialog_.push_back(ref);
  dialog.Show();
}

void UIDialogManager::Close() {
  std::erase_if(activeDialog_, [](const Ref<UIDialog>& d) { return !d; });
  if (activeDialog_.empty()) {
    Log::Warning("UIDialogManager.Close: no dialog is open");
    return;
  }
  Ref<UIDialog> dialog = activeDialog_.back();
  // Popped before Hide, because Hide may reach OnClosed before it returns, and OnClosed brings the
  // last entry of the stack to the front.
  activeDialog_.pop_back();
  dialog->Hide([self = Ref<UIDialogManager>(this), dialog] {
    if (self) self->OnClosed(dialog);
  });
}

bool UIDialogManager::Close(UIDialog& dialog) {
  if (!RemoveFromStack(dialog)) {
    Log::Info("UIDialogManager.Close: {} is not open", dialog.gameObject().name());
    return false;
  }
  dialog.Hide([self = Ref<UIDialogManager>(this), closed = Ref<UIDialog>(&dialog)] {
    if (self) self->OnClosed(closed);
  });
  return true;
}

void UIDialogManager::OnClosed(Ref<UIDialog> dialog) {
  if (dialog) MoveUnder(*dialog, dialogParent);
  // The slot is emptied before the request runs, so a request parked by that run waits
  // for the next close instead of being lost.
  if (auto request = std::exchange(nextQueue_, nullptr)) request();
  // The request may have pushed a dialog. The stack is then not empty, so that dialog stays in
  // front and the dim stays up.
  std::erase_if(activeDialog_, [](const Ref<UIDialog>& d) { return !d; });
  if (!activeDialog_.empty()) {
    MoveUnder(*activeDialog_.back(), frontParent);
    return;
  }
  if (background) background->FadeIn(transitionTime);
}

void UIDialogManager::CloseAll() {
  for (auto it = activeDialog_.rbegin(); it != activeDialog_.rend(); ++it) {
    UIDialog* dialog = it->get();
    if (!dialog) continue;
    // Hide gets no callback here, so OnClosed does not run; the parent, the request slot and the
    // dim are handled in this method instead.
    dialog->Hide();
    MoveUnder(*dialog, dialogParent);
  }
  activeDialog_.clear();
  // A request left waiting would open at some later, unrelated close.
  nextQueue_ = nullptr;
  if (background) background->FadeIn(transitionTime);
}

void UIDialogManager::MoveUnder(UIDialog& dialog, const Ref<GameObject>& parent) {
  if (!parent) return;
  GameObject& object = dialog.gameObject();
  if (object.parent() == parent.get()) {
    object.SetAsLastSibling();
    return;
  }
  object.SetParent(parent.get());
}

bool UIDialogManager::RemoveFromStack(UIDialog& dialog) {
  std::erase_if(activeDialog_, [](const Ref<UIDialog>& d) { return !d; });
  auto it = std::find_if(activeDialog_.begin(), activeDialog_.end(),
                         [&](const Ref<UIDialog>& d) { return d.get() == &dialog; });
  if (it == activeDialog_.end()) return false;
  activeDialog_.erase(it);
  return true;
}

}  // namespace nk
