// "SocialPostDialog" {"tex", "filename"}: the share picture and its share button. TakeSS
// takes the picture before the dialog opens: it hides the touch effect and the objects of
// m_hiddenObj, lets the frame be drawn without them, reads that frame back from the
// front-end, keeps its centred 9:16 part (laid into m_shareFrame for picture posts), writes
// it as a PNG file into the app's private data folder and hands the picture to its caller,
// which opens the dialog with it. Share reports the share to the server and then hands the
// message of "sns_share_text", no link and the file to the share plug-in; a share the
// server did not take never reaches the plug-in. Its buttons rest while the report is on
// its way, and the dialog closes itself, never another that has come in front of it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/PixelTexture.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class SocialPostDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "SocialPostDialog";
  static constexpr std::string_view kShareTextKey = "sns_share_text";
  // Frames a capture waits for the front-end's picture before it goes on without one.
  static constexpr int kCaptureFrames = 30;

  using Picture = std::shared_ptr<PixelTexture>;

  struct Args {
    Picture tex;
    std::string filename;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("tex", self.tex);
      v.Field("filename", self.filename);
    }
  };

  Ref<Image> m_image;
  // Hidden (alpha 0 through a canvas group) while the screen is captured.
  std::vector<Ref<GameObject>> m_hiddenObj;
  // The frame of the framed form.
  SpritePtr m_shareFrame;
  Ref<Button> shareButton;
  Ref<Button> cancelButton;

  bool IsCapImage() const { return m_isCapImage; }
  void SetIsCapImage(bool capturing) { m_isCapImage = capturing; }
  // The file of the last capture; empty before one was written.
  const std::filesystem::path& SharePath() const { return m_path; }
  const std::string& ShareFilename() const { return m_share_filename; }
  bool IsPosting() const { return posting_; }

  // The capture, run by the caller as a task of its own (the dialog is not open yet).
  // complete_callback, when given, gets the picture (the framed one when framed). A frame
  // the front-end could not give, or a file that could not be written, is logged; then
  // no picture is handed on and the user is told.
  Task<void> TakeSS(std::string filename, bool is_insta_frame, std::function<void(Picture)> complete_callback);
  // Writes data into the folder path (made when missing) as filename, replacing an earlier
  // file; remembers the file in SharePath. Throws FileWriteError, and std::invalid_argument
  // for a file name that is not a plain name.
  void WriteFile(std::span<const std::uint8_t> data, const std::filesystem::path& path, const std::string& filename);

  void OnClickShare();
  void OnClickCancel();

 protected:
  void OnInitialize(const Params& param) override;

 private:
  void SetButtonsInteractable(bool interactable);
  void Share();
  void TellNotSaved();

  bool m_isCapImage = false;
  std::string m_share_filename;
  std::filesystem::path m_path;
  bool posting_ = false;
};

}  // namespace nk
