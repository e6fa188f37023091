#include "app/scenes/SceneBuilders.h"
#include "characters/InputPinchDisplay.h"
#include "characters/model/CharacterModel.h"
#include "foundation/scene/SceneInitializer.h"
#include "life_tools/camera/CameraMenuManager.h"
#include "life_tools/camera/PhotoCamera.h"
#include "life_tools/camera/StoreScreenshot.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RenderTexturePool.h"
#include "title_home/help/HelpScreens.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/scene/SceneId.h"

namespace nk {
namespace {

constexpr kit::Picture kShutterPicture{"Sprite/Camera/button_shutter", {}};
constexpr kit::Picture kSwitchPicture{"Sprite/Camera/button_switch", {}};
// The world the companion stands in: 2 x 6 units over the screen's 1920 rows.
constexpr float kWorldHalfHeight = 6;

RectTransform& Stretched(GameObject& parent, std::string name) {
  RectTransform& rect = RectTransform::CreateChild(parent, std::move(name));
  rect.StretchToParent();
  return rect;
}

}  // namespace

// The camera screen: the live picture of the camera over the whole screen, the companion
// over it (drawn by a camera of its own into a texture the size of the screen), and the
// controls: back to the home, the help pages, switch camera, and the shutter. The photo is the picture and
// the companion without the controls.
void BuildCameraScene(Scene& scene) {
  Engine& engine = scene.engine();
  auto& initializer = kit::CreateInitializer<SceneInitializer>(scene);
  RectTransform& canvas = kit::CreateScreen(scene, kit::kHomeBackdropPicture, Color(0, 0, 0, 1));
  if (GameObject* main = scene.Find("MainCamera", Inactive::Include)) {
    main->transform().localPosition = {0, 0, -10};
    main->GetComponent<Camera>()->orthographicSize = kWorldHalfHeight;
  }
  MenuManager& menus = kit::CreateMenuManager(scene, canvas, std::string(CameraMenuManager::kMenuName));

  // The camera picture: an area, a parent that turns, the picture.
  RectTransform& area = Stretched(canvas.gameObject(), "CameraViewArea");
  RectTransform& turn = Stretched(area.gameObject(), "CameraViewTurn");
  RectTransform& view = Stretched(turn.gameObject(), "CameraView");
  view.gameObject().AddComponent<RawImage>().raycastTarget = false;
  view.gameObject().SetActive(false);

  // The companion, drawn in place of an image over the picture.
  const RenderTexturePtr modelTexture = RenderTexturePool::Of(engine).GetTemporary(1080, 1920, 24);
  modelTexture->SetName("CameraModel");
  GameObject& modelCamera = scene.CreateObject("CameraModelCamera");
  modelCamera.transform().localPosition = {0, 0, -10};
  Camera& camera = modelCamera.AddComponent<Camera>();
  camera.orthographicSize = kWorldHalfHeight;
  camera.backgroundColor = Color::Clear();
  camera.targetTexture = modelTexture;
  camera.cullingMask = 1u << CharacterModel::kLayer;
  RawImage& modelView = Stretched(canvas.gameObject(), "CameraModelView").gameObject().AddComponent<RawImage>();
  modelView.SetTexture(modelTexture);
  modelView.raycastTarget = false;

  auto& menu = kit::AddMenu<CameraMenuManager>(menus, canvas, std::string(CameraMenuManager::kMenuName));
  RectTransform& controls = kit::AddScreenPanel(menu, "CameraControls");
  Button& back = kit::AddButton(controls, "CameraBackButton", "もどる", {-330, 840}, {300, 120});
  Button& change = kit::AddIconButton(controls, "CameraChangeButton", kSwitchPicture, {400, 840}, {160, 160});
  Button& shutter = kit::AddIconButton(controls, "CameraShutterButton", kShutterPicture, {0, -760}, {240, 240});
  Button& help = kit::AddIconButton(controls, "CameraHelpButton", kit::kHelpPicture, {200, 840}, {120, 120});
  AddMenuHelpDialog(kit::CreateDialogManager(scene));

  Image& flash = Stretched(canvas.gameObject(), "CameraFlash").gameObject().AddComponent<Image>();
  flash.SetColor(Color(1, 1, 1, 0));
  flash.raycastTarget = false;

  GameObject& parts = scene.CreateObject("CameraParts");
  auto& photo = parts.AddComponent<PhotoCamera>();
  photo.cameraView = &view.gameObject();
  photo.cameraChangeButtonObject = &change.gameObject();
  photo.flashImage = &flash;
  photo.captureHidden = {&controls.gameObject()};
  parts.AddComponent<StoreScreenshot>()._capture = &photo;
  parts.AddComponent<InputPinchDisplay>();
  menu.photoCamera = &photo;

  shutter.onClick.AddListener(WhileAlive(&photo, [&photo] { photo.OnPhotoButton(); }));
  change.onClick.AddListener(WhileAlive(&photo, [&photo] { photo.OnButtonChangeCamera(); }));
  back.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.LoadScene(std::string(NameOf(SceneId::Home))); }));
  help.onClick.AddListener(WhileAlive(&menu, [&menu] { menu.OnHelpButton(); }));
  kit::WhenShown(initializer, menu, [&menu] { menu.OnSceneChanged(); });
}

}  // namespace nk
