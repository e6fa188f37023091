/*
 * Works in two stages joined by m_path: TakeSS captures the screen and writes the file while the
 * dialog is still closed, and a tap on share later reports to the server and passes that file to
 * the plug-in. The dialog shows the picture from its parameters but shares the file in m_path, so
 * a capture has to come first. m_isCapImage marks the first stage and posting_ the second.
 */
#include "title_home/share/SocialPostDialog.h"

#include <stdexcept>

#include "foundation/device/SocialPost.h"
#include "foundation/master/Localize.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/settings/SettingsService.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/PngCodec.h"
#include "platform/canvas/ScreenCapture.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/device/JavaCall.h"
#include "title_home/share/ShareCapture.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/widgets/ButtonEnabled.h"
#include "ui/touch/TapEffect.h"

namespace nk {
namespace {

constexpr const char* kNotSavedText = "写真を保存できませんでした。\n空き容量を確かめて、もう一度お試しください。";
constexpr const char* kNotSharedText = "シェアを開けませんでした。\nもう一度お試しください。";

// Copies the sprite's pixels. A missing sprite, or a texture that is not a PixelTexture, gives an
// empty bitmap, which ShareCapture::Framed takes as having no frame.
Bitmap PixelsOf(const SpritePtr& sprite) {
  if (!sprite) return {};
  const auto* texture = dynamic_cast<const PixelTexture*>(sprite->texture.get());
  if (!texture) return {};
  const auto pixels = texture->pixels();
  return Bitmap(texture->width(), texture->height(), std::vector<std::uint8_t>(pixels.begin(), pixels.end()));
}

bool IsPlainFileName(const std::string& name) {
  // Keeps the file inside the given folder: "share.png" passes, but "../share.png" would lead out
  // of it, and joining an absolute name such as "/share.png" would replace the folder altogether.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

void SocialPostDialog::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param, ParamMismatch::Skip);
  posting_ = false;
  // Share clears posting_ but leaves the buttons resting, so they are enabled again here.
  SetButtonsInteractable(true);
  if (m_image) {
    m_image->SetSprite(args.tex ? Sprite::Make("share", {static_cast<float>(args.tex->width()),
                                                         static_cast<float>(args.tex->height())},
                                               args.tex)
                                : nullptr);
    m_image->preserveAspect = true;
  }
  // Without a filename parameter the earlier name stays.
  if (HasParam<std::string>(param, ArgKey(&Args::filename))) m_share_filename = args.filename;
}

Task<void> SocialPostDialog::TakeSS(std::string filename, bool is_insta_frame,
                                    std::function<void(Picture)> complete_callback) {
  Engine& engine = this->engine();
  SetIsCapImage(true);
  TapEffect* tapEffect = TapEffect::InScene(engine);
  if (tapEffect) tapEffect->SetEffectActive(false);
  // Each hidden object's group and the alpha it had, put back afterwards.
  std::vector<std::pair<Ref<CanvasGroup>, float>> hidden;
  for (const Ref<GameObject>& object : m_hiddenObj) {
    if (!object) continue;
    CanvasGroup* group = object->GetComponent<CanvasGroup>();
    if (!group) group = &object->AddComponent<CanvasGroup>();
    // The alpha is recorded rather than assumed to be 1, so an object at 0.5 returns to 0.5. Each
    // object should be listed once: a second entry would record the 0 set by the first, and
    // restoring it last would leave the object hidden.
    hidden.emplace_back(group, group->alpha());
    group->SetAlpha(0);
  }

  // The frame now being stepped is drawn without them; its pixels come after its step.
  Completion<Bitmap> frame = ScreenCapture::Of(engine).Request();
  // The wait is bounded so that a capture that never arrives cannot keep the objects hidden. After
  // 30 frames an empty bitmap stands in, its crop is empty too, and the failure branch below
  // follows.
  for (int waited = 0; !frame.ready() && waited < kCaptureFrames; ++waited) co_await NextFrame();
  Bitmap screen = frame.ready() ? co_await frame : Bitmap();

  Picture picture;
  Bitmap shot = ShareCapture::NineSixteen(screen);
  if (shot.empty()) {
    Log::Error("Share: the screen could not be captured");
  } else {
    if (is_insta_frame) shot = ShareCapture::Framed(shot, PixelsOf(m_shareFrame));
    try {
      // Written before the picture is made, so a failed write leaves picture null and the user
      // gets the message instead of a dialog without a file.
      WriteFile(PngCodec::Encode(shot), SettingsService::Of(engine).settings.DataFolder(), filename);
      // Read before the call below, because TakeBytes moves the pixels out and the order in which
      // arguments are evaluated is not fixed.
      const int width = shot.width(), height = shot.height();
      picture = std::make_shared<PixelTexture>(filename, width, height, std::move(shot).TakeBytes());
    } catch (const FileWriteError& e) {
      Log::Error("Share: the picture could not be written: {}", e.code().message());
    } catch (const std::invalid_argument& e) {
      Log::Error("Share: {}", e.what());
    }
  }
  co_await NextFrame();

  // The failures caught above come through here as well, so the touch effect and the objects
  // return in either case, before the callback or the message opens a dialog.
  if (tapEffect) tapEffect->SetEffectActive(true);
  for (auto& [group, alpha] : hidden)
    if (group) group->SetAlpha(alpha);
  if (picture) {
    if (complete_callback) complete_callback(picture);
  } else {
    TellNotSaved();
  }
  // Cleared last, so IsCapImage still holds while the callback runs and HomeShareButton turns taps
  // away until then.
  SetIsCapImage(false);
}

void SocialPostDialog::WriteFile(std::span<const std::uint8_t> data, const std::filesystem::path& path,
                                 const std::string& filename) {
  if (!IsPlainFileName(filename)) throw std::invalid_argument("the share picture's name is not a plain file name");
  std::error_code error;
  // The error_code form does not throw filesystem_error for a failed folder, which TakeSS has no
  // handler for; the error is passed on as FileWriteError, which it catches.
  std::filesystem::create_directories(path, error);
  if (error) throw FileWriteError(error, "the data folder cannot be made");
  const std::filesystem::path file = path / filename;
  m_path = file;
  WriteFileAtomically(file, data);
}

void SocialPostDialog::OnClickShare() {
  if (IsClosing() || posting_) return;
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) {
    Log::Error("Share: no server client in this scene");
    return;
  }
  posting_ = true;
  SetButtonsInteractable(false);
  HttpAccess::Json json = http->TokenBody();
  // Share is tied to the server's success alone, and WhileAlive drops the call when the dialog
  // object is gone by then.
  StartTask(http->PostCoroutine(Constants::Http::Of(engine()).API_SET_USER_SNS, std::move(json),
                                WhileAlive(this, [this](const nlohmann::json&) { Share(); })));
}

void SocialPostDialog::Share() {
  posting_ = false;
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  // Closed before the plug-in is called, so a plug-in failure is reported in a separate OKDialog.
  if (dialogs) dialogs->Close(*this);
  SocialPost* plugin = SocialPost::InScene(engine());
  if (!plugin) {
    Log::Error("Share: no share plug-in in this scene");
    return;
  }
  try {
    plugin->Share(Localize::TextOf(engine(), kShareTextKey), "", m_path.string());
  } catch (const JavaException& e) {
    Log::Error("Share: the share plug-in failed: {}", e.what());
    if (dialogs) dialogs->Open<OKDialog>({.message = kNotSharedText, .onButtonClick = [dialogs] { dialogs->Close(); }});
  }
}

void SocialPostDialog::OnClickCancel() {
  // Refused while the report is under way, since its answer would still run Share after the user
  // had cancelled.
  if (IsClosing() || posting_) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

void SocialPostDialog::SetButtonsInteractable(bool interactable) {
  if (shareButton) SetButtonEnabled(*shareButton, interactable);
  if (cancelButton) SetButtonEnabled(*cancelButton, interactable);
}

void SocialPostDialog::TellNotSaved() {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  // Without a dialog manager the failure shows only in the log.
  if (!dialogs) return;
  dialogs->Open<OKDialog>({.message = kNotSavedText, .onButtonClick = [dialogs] { dialogs->Close(); }});
}

}  // namespace nk
