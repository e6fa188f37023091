// Driver commands of the dialogs: open one by name with text parameters, print the stack.
#include <fmt/format.h>

#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "ui/demo/Dialog_2.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/NetworkErrorDialog.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

namespace {

// The callbacks the generic and demo dialogs read, set when the command line gives none:
// each prints what it was called with, and the OK and confirm ones close the dialog as
// their openers do.
void AddDefaultCallbacks(HeadlessDriver& d, const UIDialog& dialog, ParamDict& params) {
  // The name is copied into the closure because the callbacks run after this function has
  // returned, when a button is pressed. The driver is held by reference and so must outlive them.
  auto print = [&d, name = dialog.gameObject().name()](const std::string& what) {
    d.out() << fmt::format("dialog {}: {}\n", name, what);
  };
  // The manager is looked up at the press, not kept, so a scene change in between leaves no stale
  // pointer; with no manager the press only prints.
  auto close = [&d] {
    if (UIDialogManager* manager = UIDialogManager::InScene(d.app().engine())) manager->Close();
  };
  auto add = [&params](std::string_view key, auto callback) { params.try_emplace(std::string(key), std::move(callback)); };
  // The dialog's type picks the key and the callback's signature. A dialog of none of these types
  // gets no default.
  if (dynamic_cast<const OKDialog*>(&dialog)) {
    add(ArgKey(&OKDialog::Args::onButtonClick), DialogCallback([print, close] {
          print("on_button_click");
          close();
        }));
  } else if (dynamic_cast<const ConfirmDialog*>(&dialog)) {
    add(ArgKey(&ConfirmDialog::Args::onButtonClick), DialogBoolCallback([print, close](bool isYes) {
          print(isYes ? "on_button_click(yes)" : "on_button_click(no)");
          close();
        }));
  } else if (dynamic_cast<const NetworkErrorDialog*>(&dialog)) {
    // This callback and the onOk below only print; they leave the dialog as it is.
    add(ArgKey(&NetworkErrorDialog::Args::onOk), DialogCallback([print] { print("on_ok"); }));
  } else if (dynamic_cast<const Dialog_2*>(&dialog)) {
    add(ArgKey(&Dialog_2::Args::onOk), DialogCallback([print] { print("onOk"); }));
  }
}

}  // namespace

void RegisterDialogCommands(HeadlessDriver& driver) {
  driver.AddCommand(
      "dialog", "dialog NAME [key=value ...]: opens the scene's dialog NAME with text parameters",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.empty()) return d.Fail("dialog: give a dialog name");
        UIDialogManager* manager = UIDialogManager::InScene(d.app().engine());
        if (!manager) return d.Fail("dialog: this scene has no dialog manager");
        // Looked up before opening because the dialog's type decides the default callbacks, and so
        // that a wrong name is reported here.
        const UIDialog* dialog = manager->FindDialog(args[0]);
        if (!dialog) return d.Fail("dialog: this scene has no dialog named '" + args[0] + "'");
        Params params;
        for (std::size_t i = 1; i < args.size(); ++i) {
          const auto eq = args[i].find('=');
          // The split is at the first '=': text=a=b gives the key text the value a=b, and text=
          // gives it an empty value. A refused word returns before Open, so nothing is opened.
          if (eq == std::string::npos || eq == 0) return d.Fail("dialog: parameters are key=value, not '" + args[i] + "'");
          // Made on first need, so a dialog with neither parameters nor defaults is opened with a
          // null Params.
          if (!params) params = std::make_shared<ParamDict>();
          (*params)[args[i].substr(0, eq)] = args[i].substr(eq + 1);
        }
        // The defaults go into a dictionary of their own and are merged with try_emplace, so a key
        // given on the command line keeps its value.
        ParamDict defaults;
        AddDefaultCallbacks(d, *dialog, defaults);
        if (!defaults.empty()) {
          if (!params) params = std::make_shared<ParamDict>();
          for (auto& [key, value] : defaults) params->try_emplace(key, std::move(value));
        }
        manager->Open(args[0], std::move(params));
      });
  driver.AddCommand("dialogs", "dialogs: prints the open dialogs, the front one first",
                    [](HeadlessDriver& d, const HeadlessDriver::Args&) {
                      UIDialogManager* manager = UIDialogManager::InScene(d.app().engine());
                      if (!manager) return d.Fail("dialogs: this scene has no dialog manager");
                      const auto open = manager->ActiveDialogs();
                      const bool dim = manager->background && manager->background->IsActive();
                      d.out() << fmt::format("dialogs: {} open, dim {}{}\n", open.size(), dim ? "on" : "off",
                                             manager->HasPendingRequest() ? ", one request waiting" : "");
                      // The front dialog is last in the list, so walking backwards prints it
                      // first: for A, B the output is B (front), then A (behind).
                      for (auto it = open.rbegin(); it != open.rend(); ++it) {
                        const UIDialog& dialog = **it;
                        std::string state = it == open.rbegin() ? "front" : "behind";
                        if (dialog.IsAnimation()) state += ", animating";
                        d.out() << fmt::format("  {} ({})\n", dialog.gameObject().name(), state);
                      }
                    });
}

}  // namespace nk
