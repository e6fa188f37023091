// The dialog parts of the scene kit: the dialog layer, the dialogs' texts and buttons, and
// the generic dialogs.
#include "ui/kit/SceneKit.h"
#include "ui/dialog/AppVersionCheckDialog.h"
#include "ui/dialog/AuthenticationErrorDialog.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/MaintenanceDialog.h"
#include "ui/dialog/NetworkErrorDialog.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIInputBlock.h"
#include "ui/widgets/FadeImage.h"

namespace nk::kit {

namespace {

// Higher than CreateCanvas's default order of 0, so the dialogs draw over any canvas made with
// that default.
constexpr int kDialogSortingOrder = 100;

// Each layer is stretched over its parent and added as the last child. Later siblings draw over
// earlier ones, so the order of the calls to this function is the stacking order.
GameObject& AddLayer(RectTransform& parent, std::string name) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.StretchToParent();
  return rect.gameObject();
}

}  // namespace

// Builds the layers from the bottom up: idle dialogs, back, dim, front, input block. Moving one of
// the AddLayer calls changes what covers what; the dim, for one, has to come after the back layer
// and before the front one to darken only what lies behind the open dialog.
UIDialogManager& CreateDialogManager(Scene& scene) {
  RectTransform& canvas = CreateCanvas(scene, "DialogCanvas", kDialogSortingOrder);
  GameObject& idle = AddLayer(canvas, "DialogParent");
  GameObject& back = AddLayer(canvas, "BackParent");
  GameObject& dim = AddLayer(canvas, "DialogBackground");
  auto& dimImage = dim.AddComponent<Image>();
  // The dim starts clear and its object inactive, so nothing is darkened at first; the
  // half-transparent black of kDimColour is only handed to the fade as its colour.
  dimImage.SetColor(Color::Clear());
  SetPicture(dimImage, kDimPicture);
  auto& fade = dim.AddComponent<FadeImage>();
  fade.targetImage = &dimImage;
  fade.fadeColor = kDimColour;
  dim.SetActive(false);
  GameObject& front = AddLayer(canvas, "FrontParent");

  // Made last, so that it lies over the front layer too. The UIInputBlock component sits on the
  // parent, which stays active, and only the child with the clear image is switched off.
  GameObject& block = AddLayer(canvas, "UIInputBlock");
  GameObject& blockImage = AddLayer(*block.GetComponent<RectTransform>(), "BlockImage");
  blockImage.AddComponent<Image>().SetColor(Color::Clear());
  blockImage.SetActive(false);
  block.AddComponent<UIInputBlock>().blockImage = blockImage.GetComponent<Image>();

  // The manager gets an object of its own outside the canvas. Its dialogParent must be set before
  // any AddDialog, which dereferences it to place the new dialog.
  auto& manager = scene.CreateObject("UIDialogManager").AddComponent<UIDialogManager>();
  manager.dialogParent = &idle;
  manager.backParent = &back;
  manager.frontParent = &front;
  manager.background = &fade;
  return manager;
}

Text& AddDialogText(UIDialog& dialog, std::string name, std::string text, Vec2 position, Vec2 size, int fontSize) {
  Text& label = AddLabel(*dialog.gameObject().GetComponent<RectTransform>(), std::move(name), std::move(text), position,
                         fontSize);
  // AddLabel was left at its default width of 960, more than the 900 of a dialog, so the caller's
  // size replaces it here.
  label.gameObject().GetComponent<RectTransform>()->sizeDelta = size;
  label.SetColor(kTextColour);
  label.SetPhrases(true);
  // The text takes no touch, so it can't catch one meant for something beneath it.
  label.raycastTarget = false;
  return label;
}

Button& AddDialogButton(UIDialog& dialog, std::string name, std::string label, Vec2 position,
                        std::function<void()> onClick, Vec2 size) {
  Button& button =
      AddButton(*dialog.gameObject().GetComponent<RectTransform>(), std::move(name), std::move(label), position, size);
  button.gameObject().GetComponent<Image>()->SetColor(kDialogButtonColour);
  // The callers' lambdas hold a reference to their dialog; tying the listener to the dialog's life
  // keeps a click from reaching one that is gone.
  button.onClick.AddListener(WhileAlive(&dialog, std::move(onClick)));
  return button;
}

// The positions fit AddDialog's default frame of 900 by 700, measured from its centre. The title
// spans 200 to 280, the message -110 to 190 and a 120-high button at -240 spans -300 to -180, all
// within the 350 of half the frame. A taller message or button has to keep these bands apart.
void AddGenericDialogs(UIDialogManager& manager) {
  const Vec2 titleAt{0, 240}, titleSize{kDialogTextWidth, 80};
  const Vec2 messageAt{0, 40}, messageSize{kDialogTextWidth, 300};

  // The lambda captures what ok refers to, the component itself, and not the local name, so it
  // stays valid after this function returns. The same holds for the dialogs below.
  auto& ok = AddDialog<OKDialog>(manager, "OKDialog");
  ok.title = &AddDialogText(ok, "Title", "", titleAt, titleSize, type::kTitle);
  ok.message = &AddDialogText(ok, "Message", "", messageAt, messageSize);
  AddDialogButton(ok, "OKDialogOK", "OK", {0, -240}, [&ok] { ok.OnButtonClick(); });

  // One type serves both dialogs; the name tells them apart in the manager and, as prefix, in
  // their buttons.
  for (const char* name : {"ConfirmDialog", "ConfirmImportantDialog"}) {
    auto& confirm = AddDialog<ConfirmDialog>(manager, name);
    const std::string prefix = name;
    // Only the important dialog gets a title label and a default title. The plain one is left
    // without either, so code that handles a ConfirmDialog can't count on title being set here.
    if (prefix == "ConfirmImportantDialog") {
      confirm.defaultTitle = "確認";
      confirm.title = &AddDialogText(confirm, "Title", confirm.defaultTitle, titleAt, titleSize, type::kTitle);
    }
    confirm.message = &AddDialogText(confirm, "Message", "", messageAt, messageSize);
    // Paired buttons stand at -210 and 210. At 360 wide they cover -390 to -30 and 30 to 390,
    // which leaves 60 between them and 60 to each side of the frame.
    AddDialogButton(confirm, prefix + "Yes", "はい", {-210, -240}, [&confirm] { confirm.OnButtonClick(true); });
    AddDialogButton(confirm, prefix + "No", "いいえ", {210, -240}, [&confirm] { confirm.OnButtonClick(false); });
  }

  auto& network = AddDialog<NetworkErrorDialog>(manager, "NetworkErrorDialog");
  // Title and message start empty and are handed to the dialog as pointers, so their texts can be
  // set later.
  network.title = &AddDialogText(network, "Title", "", titleAt, titleSize, type::kTitle);
  network.message = &AddDialogText(network, "Message", "", messageAt, messageSize);
  // OK runs what the opener gave: a re-send for the server client, the way back to the
  // title for the download. The message says which.
  AddDialogButton(network, "NetworkErrorDialogOK", "OK", {-210, -240}, [&network] { network.OnButtonOK(); });
  AddDialogButton(network, "NetworkErrorDialogToTitle", "タイトルへ", {210, -240},
                  [&network] { network.OnButtonToTitle(); });

  // From here on the texts are fixed, so the labels are not handed to the dialogs.
  auto& maintenance = AddDialog<MaintenanceDialog>(manager, "MaintenanceDialog");
  AddDialogText(maintenance, "Title", "メンテナンス中", titleAt, titleSize, type::kTitle);
  AddDialogText(maintenance, "Message", "ただいまメンテナンス中です。\nしばらくしてからもう一度お試しください。", messageAt,
                messageSize);
  AddDialogButton(maintenance, "MaintenanceDialogToTitle", "タイトルへ", {0, -240},
                  [&maintenance] { maintenance.ToTitle(); });

  auto& version = AddDialog<AppVersionCheckDialog>(manager, "AppVersionCheckDialog");
  AddDialogText(version, "Title", "アップデートのお知らせ", titleAt, titleSize, type::kTitle);
  AddDialogText(version, "Message", "新しいバージョンがあります。\nストアから更新してください。", messageAt, messageSize);
  AddDialogButton(version, "AppVersionCheckDialogOK", "OK", {0, -240}, [&version] { version.OnClickOK(); });

  auto& auth = AddDialog<AuthenticationErrorDialog>(manager, "AuthenticationErrorDialog");
  AddDialogText(auth, "Title", "認証エラー", titleAt, titleSize, type::kTitle);
  AddDialogText(auth, "Message", "ユーザー情報を確認できませんでした。\nタイトルに戻ります。", messageAt, messageSize);
  AddDialogButton(auth, "AuthenticationErrorDialogOK", "OK", {0, -240}, [&auth] { auth.OnButtonOK(); });
}

}  // namespace nk::kit
