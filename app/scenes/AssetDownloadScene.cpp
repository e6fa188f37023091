#include "app/App.h"
#include "app/scenes/CharacterPages.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"
#include "foundation/assets/AssetDownloader.h"
#include "foundation/master/Localize.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"
#include "ui/assets/AssetDownloadManager.h"

namespace nk {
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
  slider.SetInteractable(false);
  slider.SetRange(0, 1);
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace

// The download of the catalog's labels: the size check once the scene is shown, the
// confirmation with the size, the progress window and the button that leads on (while the
// download runs, another opens the companions' profiles); then the companions' lists and
// pages, where the first companion is chosen.
void BuildAssetDownloadScene(App& /*app*/, Scene& scene) {
  SceneInitializer& initializer = scenekit::CreateInitializer(scene);
  RectTransform& canvas = scenekit::CreateScreen(scene, scenekit::kDownloadBackdropPicture);
  MenuManager& menus = scenekit::CreateMenuManager(scene, canvas, "DownloadMenu");
  Menu& downloadMenu = scenekit::AddMenu<Menu>(menus, canvas, "DownloadMenu");
  RectTransform& panel = scenekit::AddSlidingPanel(downloadMenu, "Panel", {0, 0}, {1080, 1920});
  AddCharacterPages(scene, menus, canvas);

  // The progress window is framed as the dialogs are, its texts inside the frame's margins.
  RectTransform& window = RectTransform::CreateChild(panel.gameObject(), "ProgressWindow");
  window.sizeDelta = {900, 640};
  Image& frame = window.gameObject().AddComponent<Image>();
  frame.SetColor(scenekit::kDialogColour);
  scenekit::SetPicture(frame, scenekit::kPanelPicture);
  window.gameObject().AddComponent<CanvasGroup>();
  const float textWidth = window.sizeDelta.x - 2 * scenekit::kTextMargin;
  Text& windowLabel = scenekit::AddLabel(window, "WindowText", "", {0, 190}, 40, textWidth);
  windowLabel.rectTransform().sizeDelta.y = 120;
  windowLabel.SetColor(scenekit::kTextColour);
  auto& windowText = windowLabel.gameObject().AddComponent<Localize>();
  windowText.key = "addressable_download_now";
  Text& percentage = scenekit::AddLabel(window, "PercentageText", "0%", {0, 50}, 56, textWidth);
  percentage.SetColor(scenekit::kTextColour);
  Slider& bar = AddProgressBar(window, "PercentageSlider", {0, -60}, {760, 40});
  Button& next = scenekit::AddButton(window, "NextButton", "次へ", {0, -220});
  next.gameObject().SetActive(false);
  Button& profiles = scenekit::AddButton(window, "CharacterSelectButton", "キャラクター紹介", {0, -210}, {520, 120});
  profiles.onClick.AddListener(WhileAlive(&menus, [&menus] { menus.Transition("CharacterSelect", "ContentFade"); }));
  window.gameObject().SetActive(false);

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
  scenekit::WhenShown(initializer, manager, [&manager] { manager.StartDownload(); });

  scenekit::AddGenericDialogs(scenekit::CreateDialogManager(scene));
}

}  // namespace nk
