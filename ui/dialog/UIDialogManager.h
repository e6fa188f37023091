// Opens the scene's dialogs by the name of their object and keeps the open ones on a stack:
// the top one in front, the others behind one dim image that covers the screen from the
// first opening to the last close. Idle dialogs hang under dialogParent, covered ones under
// backParent and the top one (and one that is closing) under frontParent; the scene draws
// backParent below the dim and frontParent above it. A dialog that is still animating
// cannot open: the request waits in one slot for the end of the next close, and a later
// request replaces it. Code opens a dialog by its class with typed arguments,
// Open<OKDialog>({.message = ..., .onButtonClick = ...}); the driver's text opens it by name
// with a parameter map.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/scene/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/ParamArgs.h"
#include "ui/ParamDict.h"
#include "ui/dialog/UIDialog.h"
#include "ui/widgets/FadeImage.h"

namespace nk {

class UIDialogManager final : public Singleton<UIDialogManager> {
 public:
  std::vector<Ref<UIDialog>> dialogList;
  Ref<GameObject> dialogParent;
  Ref<GameObject> backParent;
  Ref<GameObject> frontParent;
  Ref<FadeImage> background;
  float transitionTime = 0.5f;

  // Opens the first dialog of dialogList with this exact object name. An unknown name is
  // logged; a parameter of the wrong type is logged and nothing opens. A dialog that is
  // already open is filled again and comes to the top: it is never on the stack twice.
  void Open(std::string_view dialogName, Params param = nullptr);
  // Opens the dialog of class T named T::kDialogName, or dialogName, with its typed
  // arguments, as Open above; a dialog of that name that is not a T is logged and nothing
  // opens.
  template <HasArgs T>
  void Open(const typename T::Args& args) {
    Open<T>(T::kDialogName, args);
  }
  template <HasArgs T>
  void Open(std::string_view dialogName, const typename T::Args& args) {
    if (UIDialog* dialog = FindDialogOf(dialogName, IsA<T>, typeid(T)))
      OpenFound(*dialog, ToParams(args));
  }
  // The same for a dialog without arguments: it opens with no parameters at all.
  template <class T>
    requires(!HasArgs<T>)
  void Open(std::string_view dialogName = T::kDialogName) {
    if (UIDialog* dialog = FindDialogOf(dialogName, IsA<T>, typeid(T))) OpenFound(*dialog, nullptr);
  }
  // Open on the manager of the engine's scene; without one it is logged and nothing opens.
  static void OpenInScene(Engine& engine, std::string_view dialogName, Params param = nullptr);
  template <HasArgs T>
  static void OpenInScene(Engine& engine, const typename T::Args& args) {
    if (UIDialogManager* manager = ManagerFor(engine, T::kDialogName)) manager->Open<T>(args);
  }
  template <class T>
    requires(!HasArgs<T>)
  static void OpenInScene(Engine& engine) {
    if (UIDialogManager* manager = ManagerFor(engine, T::kDialogName)) manager->Open<T>();
  }
  // Closes the top dialog; on an empty stack it logs and does nothing.
  void Close();
  // Closes this dialog wherever it is on the stack, so that a dialog closing itself never
  // closes another that has come in front of it; false (logged) when it is not open.
  bool Close(UIDialog& dialog);
  // Closes every open dialog at once (their animations still play), drops a waiting
  // request and turns the dim off.
  void CloseAll();

  int ActiveDialogCount() const { return static_cast<int>(activeDialog_.size()); }
  // Objects under frontParent: above 0 while a dialog is in front or closing.
  int FrontParentCount() const;
  // The open dialogs, bottom first.
  std::vector<UIDialog*> ActiveDialogs() const;
  // The dialog that takes the touches: the top one once its opening has ended and no other
  // is still closing over it; null otherwise.
  UIDialog* FrontDialog() const;
  UIDialog* FindDialog(std::string_view dialogName) const;
  bool HasPendingRequest() const { return static_cast<bool>(nextQueue_); }

 protected:
  void Awake() override;

 private:
  template <class T>
  static bool IsA(const UIDialog& dialog) {
    return dynamic_cast<const T*>(&dialog) != nullptr;
  }
  // The scene's manager; without one, the dialog that could not open is logged.
  static UIDialogManager* ManagerFor(Engine& engine, std::string_view dialogName);
  // The dialog of that name when it is of the class that kind tests; otherwise logged.
  UIDialog* FindDialogOf(std::string_view dialogName, bool (*kind)(const UIDialog&), const std::type_info& type) const;
  void OpenFound(UIDialog& dialog, Params param);
  void StartDialog(Ref<UIDialog> dialog, Params param);
  void OnClosed(Ref<UIDialog> dialog);
  void MoveUnder(UIDialog& dialog, const Ref<GameObject>& parent);
  bool RemoveFromStack(UIDialog& dialog);

  std::vector<Ref<UIDialog>> activeDialog_;
  std::function<void()> nextQueue_;
};

}  // namespace nk
