/*
 * Connects two buttons, found by name, to handlers that open the demo dialogs through the scene's
 * dialog manager.
 */
#include "ui/demo/MenuRed.h"

#include "platform/canvas/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/demo/Dialog_1.h"
#include "ui/demo/Dialog_2.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void MenuRed::Awake() {
  // The handler is passed as a member pointer so that one lambda serves both buttons, and it is
  // captured by value because the click comes long after wire has gone. A name without an object
  // or button is skipped.
  auto wire = [this](const char* name, void (MenuRed::*handler)()) {
    if (GameObject* b = gameObject().FindDescendant(name))
      if (auto* button = b->GetComponent<Button>()) button->onClick.AddListener(WhileAlive(this, [this, handler] { (this->*handler)(); }));
  };
  wire("ButtonDialog1", &MenuRed::OnClickDialog1);
  wire("ButtonDialog2", &MenuRed::OnClickDialog2);
}

void MenuRed::OnClickDialog1() {
  if (UIDialogManager* manager = UIDialogManager::InScene(engine())) manager->Open<Dialog_1>();
}

void MenuRed::OnClickDialog2() {
  UIDialogManager* manager = UIDialogManager::InScene(engine());
  if (!manager) return;
  // The callback captures nothing, so it does not depend on this menu still being there.
  manager->Open<Dialog_2>({.title = "Dialog2",
                           .message = "ダイアログのサンプルです。\nOKを押してもこのダイアログは閉じません。",
                           .onOk = [] { Log::Info("on OK"); }});
}

}  // namespace nk
