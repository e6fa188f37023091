// Driver commands of the dialogs: open one by name with text parameters, print the stack.
#include <fmt/format.h>

#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

namespace {

// The callbacks the generic and demo dialogs read, set when the command line gives none:
// each prints what it was called with, and the OK and confirm ones close the dialog as
// their openers do.
void AddDefaultCallbacks(HeadlessDriver& d, const std::string& name, ParamDict& params) {
  auto print = [&d, name](const std::string& what) { d.out() << fmt::format("dialog {}: {}\n", name, what); };
  auto close = [] {
    if (UIDialogManager* manager = UIDialogManager::Instance()) manager->Close();
  };
  if (name == "OKDialog") {
    params.try_emplace("on_button_click", DialogCallback([print, close] {
                         print("on_button_click");
                         close();
                       }));
  } else if (name == "ConfirmDialog" || name == "ConfirmImportantDialog") {
    params.try_emplace("on_button_click", DialogBoolCallback([print, close](bool isYes) {
                         print(isYes ? "on_button_click(yes)" : "on_button_click(no)");
                         close();
                       }));
  } else if (name == "NetworkErrorDialog") {
    params.try_emplace("on_ok", DialogCallback([print] { print("on_ok"); }));
  } else if (name == "BasicDialog2") {
    params.try_emplace("onOk", DialogCallback([print] { print("onOk"); }));
  }
}

}  // namespace

void RegisterDialogCommands(HeadlessDriver& driver) {
  driver.AddCommand(
      "dialog", "dialog NAME [key=value ...]: opens the scene's dialog NAME with text parameters",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.empty()) return d.Fail("dialog: give a dialog name");
        UIDialogManager* manager = UIDialogManager::Instance();
        if (!manager) return d.Fail("dialog: this scene has no dialog manager");
        if (!manager->FindDialog(args[0])) return d.Fail("dialog: this scene has no dialog named '" + args[0] + "'");
        Params params;
        for (std::size_t i = 1; i < args.size(); ++i) {
          const auto eq = args[i].find('=');
          if (eq == std::string::npos || eq == 0) return d.Fail("dialog: parameters are key=value, not '" + args[i] + "'");
          if (!params) params = std::make_shared<ParamDict>();
          (*params)[args[i].substr(0, eq)] = args[i].substr(eq + 1);
        }
        ParamDict defaults;
        AddDefaultCallbacks(d, args[0], defaults);
        if (!defaults.empty()) {
          if (!params) params = std::make_shared<ParamDict>();
          for (auto& [key, value] : defaults) params->try_emplace(key, std::move(value));
        }
        manager->Open(args[0], std::move(params));
      });
  driver.AddCommand("dialogs", "dialogs: prints the open dialogs, the front one first",
                    [](HeadlessDriver& d, const HeadlessDriver::Args&) {
                      UIDialogManager* manager = UIDialogManager::Instance();
                      if (!manager) return d.Fail("dialogs: this scene has no dialog manager");
                      const auto open = manager->ActiveDialogs();
                      const bool dim = manager->background && manager->background->IsActive();
                      d.out() << fmt::format("dialogs: {} open, dim {}{}\n", open.size(), dim ? "on" : "off",
                                             manager->HasPendingRequest() ? ", one request waiting" : "");
                      for (auto it = open.rbegin(); it != open.rend(); ++it) {
                        const UIDialog& dialog = **it;
                        std::string state = it == open.rbegin() ? "front" : "behind";
                        if (dialog.IsAnimation()) state += ", animating";
                        d.out() << fmt::format("  {} ({})\n", dialog.gameObject().name(), state);
                      }
                    });
}

}  // namespace nk
