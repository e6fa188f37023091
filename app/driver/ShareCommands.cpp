// Driver commands of sharing: the share picture taken from the screen the way the share
// buttons take it (then the share dialog opens on it), and what reached the share plug-in.
// Headless, the plug-in records each share; "shares desktop" hands them to the desktop's
// stand-in instead, which saves the picture into the user's pictures folder, puts the
// message on the (recorded) clipboard and logs the notification it would show.
#include <fmt/format.h>

#include <memory>
#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DesktopShareBridge.h"
#include "platform/device/ShareBridge.h"
#include "title_home/share/SocialPostDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void RegisterShareCommands(HeadlessDriver& driver) {
  driver.AddCommand(
      "share", "share capture [framed]: takes the share picture from the screen and opens the share dialog on it",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        // Only the two exact forms get through, which is why a count of two words is enough
        // further down to mean "framed".
        if (args.empty() || args[0] != "capture" || args.size() > 2 || (args.size() == 2 && args[1] != "framed"))
          return d.Fail("share: give capture, or capture framed");
        Engine& engine = d.app().engine();
        UIDialogManager* dialogs = UIDialogManager::InScene(engine);
        // Null when the scene has no dialog manager, no dialog of that name, or one of another
        // type; all three end in the same failure.
        auto* share = dialogs ? dynamic_cast<SocialPostDialog*>(dialogs->FindDialog(SocialPostDialog::kDialogName)) : nullptr;
        if (!share) return d.Fail("share: this scene has no SocialPostDialog");
        // Shared with the callback because the capture runs as a task over later frames: it may
        // still be going when this command has given up and its locals are gone.
        auto taken = std::make_shared<SocialPostDialog::Picture>();
        dialogs->StartTask(share->TakeSS("share.png", args.size() == 2, [dialogs, taken](SocialPostDialog::Picture picture) {
          *taken = picture;
          // The picture has been copied into taken before this line, as it is moved into the
          // dialog here and must not be read afterwards.
          dialogs->Open<SocialPostDialog>({.tex = std::move(picture), .filename = "share.png"});
        }));
        // Runs frames while the capture is under way, 120 at most, so a capture that never ends
        // cannot hang the driver.
        for (int i = 0; i < 120 && share->IsCapImage(); ++i) d.StepFrames(1);
        // Still empty if the callback did not run within those frames or brought no picture.
        if (!*taken) return d.Fail("share: no picture was taken");
        d.out() << fmt::format("share: {}x{} written to {}\n", (*taken)->width(), (*taken)->height(), share->SharePath().string());
      });
  driver.AddCommand("shares", "shares [desktop]: prints what was handed to the share plug-in; desktop: later shares go to "
                              "the desktop's stand-in (the pictures folder)",
                    [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                      ShareBridge& bridge = ShareBridge::Of(d.app().engine());
                      if (!args.empty()) {
                        if (args[0] != "desktop") return d.Fail("shares: the only word it takes is desktop");
                        const auto folder = DesktopShareBridge::PicturesFolder();
                        DesktopShareBridge::Services services;
                        // The text goes to whichever clipboard the engine has when the share
                        // happens, as it is looked up at each call. The engine is captured by
                        // reference because the port keeps this function after the command
                        // returns.
                        services.copyText = [&engine = d.app().engine()](const std::string& text) {
                          return Clipboard::Of(engine).SetText(text);
                        };
                        // No notification is shown; its title and text go to the log, where a
                        // headless run can read them.
                        services.notify = [](const std::string& title, const std::string& text) {
                          Log::Info("Notification {}: {}", title, text);
                        };
                        // The bridge takes ownership of the new port, which serves the shares from
                        // here on. A later plain "shares" then reports the last saved picture.
                        bridge.SetPort(std::make_unique<DesktopShareBridge>(d.app().engine(), folder, std::move(services)));
                        return void(d.out() << "shares: to " << (folder / DesktopShareBridge::kAlbumName).string() << '\n');
                      }
                      // What can be printed depends on the port in place: the recorder lists its
                      // calls, the desktop port knows its last saved file, and another port has
                      // nothing to tell.
                      if (RecordingShareBridge* recorder = bridge.recorder()) {
                        d.out() << fmt::format("shares: {}\n", recorder->calls().size());
                        for (const JavaCall& call : recorder->calls()) d.out() << "  " << call.Describe() << '\n';
                        return;
                      }
                      if (auto* desktop = dynamic_cast<DesktopShareBridge*>(&bridge.port()))
                        return void(d.out() << "shares: last saved " << desktop->lastSaved().string() << '\n');
                      d.Fail("shares: the share port keeps no record");
                    });
}

}  // namespace nk
