// The share plug-in on the desktop, which has no share sheet: the picture is saved into the
// user's pictures folder, in a folder named after the app, under a name of its own (the
// local time of the share, never replacing an earlier picture); the message, with the link
// when there is one, goes on the clipboard, ready to paste into a post; and a desktop
// notification says where the picture is. The listener then hears the activity's result:
// RESULT_OK, or RESULT_CANCELED with a JavaException when the picture could not be saved.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/ShareBridgePort.h"

namespace nk {

class Engine;

class DesktopShareBridge final : public ShareBridgePort {
 public:
  // The folder inside the pictures folder, and the start of every picture's name.
  static constexpr const char* kAlbumName = "ぬくりん";
  static constexpr const char* kMethodName = "Share";
  // The request code the plug-in answers with, and Android's two results.
  static constexpr int kRequestCode = 1;
  static constexpr int RESULT_OK = -1;
  static constexpr int RESULT_CANCELED = 0;

  struct Services {
    // Puts text on the clipboard; false when it could not. May be empty.
    std::function<bool(const std::string&)> copyText;
    // Shows a notification on the desktop. May be empty.
    std::function<void(const std::string& title, const std::string& text)> notify;
  };

  // The user's pictures folder: $XDG_PICTURES_DIR when it is an absolute path, else the one
  // that $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs) names, else
  // ~/Pictures; empty without a home folder.
  static std::filesystem::path PicturesFolder();

  // Pictures go to picturesFolder / kAlbumName. The bridge must be destroyed before the
  // engine, whose clock names the pictures.
  DesktopShareBridge(Engine& engine, std::filesystem::path picturesFolder, Services services = {});

  void SetListener(std::shared_ptr<ShareActivityListener> listener) override { listener_ = std::move(listener); }
  // JavaException for another class or method, arguments that do not fit "Share", a picture
  // path that is no PNG file, or a picture that cannot be saved.
  void CallInstance(const JavaCall& call) override;

  // Where the last picture was saved; empty before.
  const std::filesystem::path& lastSaved() const { return lastSaved_; }

 private:
  std::filesystem::path FreeName() const;
  void Report(int resultCode);

  Engine& engine_;
  std::filesystem::path album_;
  Services services_;
  std::shared_ptr<ShareActivityListener> listener_;
  std::filesystem::path lastSaved_;
};

}  // namespace nk
