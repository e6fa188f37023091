/*
 * Builds the objects of the asset screens in code and wires them to their controllers; the
 * behaviour itself stays with CacheClearDialog and AssetDownloadManager. The download window
 * starts hidden, and its controller is given references to the parts it will update, swap or fade.
 * Building starts no download: that takes a call of StartDownload on the returned manager.
 */
#include "ui/assets/AssetScreens.h"

#include "foundation/assets/AssetDownloader.h"
#include "foundation/master/Localize.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Slider.h"
#include "ui/assets/AssetDownloadManager.h"
#include "ui/assets/CacheClearDialog.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

// A bar from 0 to 1 whose fill follows the value.
Slider& AddProgressBar(RectTransform& parent, std::string name, Vec2 position, Vec2 size) {
  RectTransform& rect = RectTransform::CreateChild(parent.gameObject(), std::move(name));
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  rect.gameObject().AddComponent<Image>().SetColor(Color(0.85f, 0.85f, 0.88f, 1));
  RectTransform& fill = RectTransform::CreateChild(rect.gameObject(), "Fill");
  fill.StretchToParent();
  fill.gameObject().AddComponent<Image>().SetColor(Color(0.95f, 0.55f, 0.45f, 1));
  auto& slider = rect.gameObject().AddComponent<Slider>();
  slider.fillRect = &fill;
  // The bar only shows progress, so the user must not be able to drag it.
  slider.SetInteractable(false);
  // The same 0 to 1 fraction that UpdateContent sets.
  slider.SetRange(0, 1);
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace

void AddCacheClearDialog(UIDialogManager& manager) {
  auto& clear = AddDialog<CacheClearDialog>(manager, "CacheClearDialog");
  AddDialogText(clear, "Title", "キャッシュクリア", {0, 240}, {kDialogTextWidth, 80}, type::kTitle);
  AddDialogText(clear, "Message", "ダウンロードしたデータを削除して\nタイトルに戻ります。よろしいですか？", {0, 40},
                {kDialogTextWidth, 300});
  AddDialogButton(clear, "CacheClearDialogOK", "OK", {-210, -240}, [&clear] { clear.ClearCache(); });
  AddDialogButton(clear, "CacheClearDialogCancel", "キャンセル", {210, -240}, [&clear] { clear.OnCancel(); });
}


AssetDownloadManager& AddAssetDownloadWindow(Scene& scene, RectTransform& panel, MenuManager& menus) {
  // The progress window is framed as the dialogs are, its texts inside the frame's margins.
  RectTransform& window = RectTransform::CreateChild(panel.gameObject(), "ProgressWindow");
  window.sizeDelta = {900, 640};
  Image& frame = window.gameObject().AddComponent<Image>();
  frame.SetColor(kDialogColour);
  SetPicture(frame, kPanelPicture);
  window.gameObject().AddComponent<CanvasGroup>();
  // The margin comes off both sides: a kTextMargin of 50 would leave 900 - 100 = 800.
  const float textWidth = window.sizeDelta.x - 2 * kTextMargin;
  Text& windowLabel = AddLabel(window, "WindowText", "", {0, 190}, type::kBody, textWidth);
  windowLabel.rectTransform().sizeDelta.y = 120;
  windowLabel.SetColor(kTextColour);
  auto& windowText = windowLabel.gameObject().AddComponent<Localize>();
  windowText.key = "addressable_download_now";
  Text& percentage = AddLabel(window, "PercentageText", "0%", {0, 50}, type::kHeading, textWidth);
  percentage.SetColor(kTextColour);
  Slider& bar = AddProgressBar(window, "PercentageSlider", {0, -60}, {760, 40});
  Button& next = AddButton(window, "NextButton", "次へ", {0, -220});
  next.gameObject().SetActive(false);
  // Takes nearly the same place as NextButton (y -210 against -220), so only one of them may be
  // active at a time; the two completion lists below swap them.
  Button& profiles = AddButton(window, "CharacterSelectButton", "キャラクター紹介", {0, -210}, {520, 120});
  profiles.onClick.AddListener(WhileAlive(&menus, [&menus] { menus.Transition("CharacterSelect", "ContentFade"); }));
  // Stays hidden until the user agrees to the download and OnAnswer shows it.
  window.gameObject().SetActive(false);

  // The controller is an object of its own, so hiding the window does not switch it off. The
  // downloader must sit on this same object, where Downloader() looks for it.
  GameObject& controller = scene.CreateObject("AssetDownloadManager");
  controller.AddComponent<AssetDownloader>();
  auto& manager = controller.AddComponent<AssetDownloadManager>();
  manager.downloadPercentageText = &percentage;
  manager.downloadPercentageSlider = &bar;
  manager.windowText = &windowText;
  manager.disableOnCompleted = {&bar.gameObject(), &profiles.gameObject()};
  manager.enableOnCompleted = {&next.gameObject()};
  manager.progressWindowObject = &window.gameObject();
  next.onClick.AddListener(WhileAlive(&manager, [&manager] { manager.OnButtonNext(); }));
  return manager;
}

}  // namespace nk
