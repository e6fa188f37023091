/*
 * Builds a small home scene around a MenuModelController, with models, textures and the shop table
 * served from memory or test folders. Content is installed before the scene objects that read it,
 * and the constructor steps frames until the shop table is loaded. Tests then call Create and step
 * on through Until or Frames.
 */
#include "tests/support/CharacterScene.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterTableAddresses.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/sound/SoundManager.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/PngCodec.h"
#include "platform/canvas/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/TinyModel.h"

namespace nk::test {

CharacterScene::CharacterScene() {
  Screen::Of(engine).SetSize(1080, 1920);
  // Files and pictures are read on worker threads: each frame sees what the last one started.
  engine.SetFramesWaitForWorkers(true);
  for (const char* name : {"01010201", "03010201", "05010201"}) resources.AddBytes(std::string("Models/") + name + ".nkmodel", TinyModelBundle(name));
  resources.Install(engine);
  content.Add(MasterTableAddresses::kShopMaster, kCharacterShopTable);
  content.AddBytes("01010101", TinyModelBundle("01010101"), {"default", "model"});
  for (const auto& [texture, colour] : std::initializer_list<std::pair<const char*, Rgba8>>{
           {"01010201_03", {250, 120, 40, 255}}, {"01_acc_tex_20306", {250, 230, 60, 255}}})
    content.AddBytes(texture, PngCodec::Encode(Bitmap(4, 4, colour)), {"default", "texture"});
  content.Install(engine);
  Scene& scene = engine.scenes().active();
  // This table manager gets an empty text file; only the shop table, read from the content, is
  // loaded here.
  DataTableManager& tables = DataTableManager::Create(scene, [] { return std::vector<std::uint8_t>{}; });
  sound = &scene.CreateObject("SoundManager").AddComponent<SoundManager>();
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.transform().localPosition = {0, MenuModelController::kMainCameraY, -10};
  camera.AddComponent<Camera>().orthographicSize = MenuModelController::kMainCameraSize;
  canvas = &MakeCanvas(engine, "Canvas").gameObject();
  GameObject& holder = RectTransform::CreateChild(*canvas, "ModelController").gameObject();
  controller = &holder.AddComponent<MenuModelController>();
  // The first Get starts the load, which finishes only as frames are stepped.
  tables.ShopMaster().Get(nullptr);
  Until([&] { return tables.ShopMaster().IsLoaded(); });
}

// The creation is a coroutine that goes on while Until steps the engine. False means no model
// existed within the 120 frames.
bool CharacterScene::Create(const std::string& modelName) {
  controller->StartTask(controller->CreateModel(modelName), "test");
  return Until([&] { return controller->IsModel(); });
}

Vec2 CharacterScene::ScreenPointOf(Vec2 modelPoint) {
  const Vec3 at = MenuModelController::GetPoint(MovePoint::MenuCenter);
  const float pixelsPerUnit = MenuModelController::kImageSide / 2;
  return {1080.0f / 2 + at.x + modelPoint.x * pixelsPerUnit, at.y + (modelPoint.y + 1) * pixelsPerUnit};
}

}  // namespace nk::test
