/*
 * Fetches templates, pictures and scenario scripts for its callers by two routes: the scene's
 * ResourcesManager, which caches by load level, and the built-in resources read directly. The
 * cached loads go through NeedResources and give null when the scene has no manager. Story is
 * separate: it packs its arguments into StoryTask, which tries the asset catalog first and reports
 * through a callback instead of a return value. The instance itself keeps little: the initialised
 * flag and the last object LoadTemplateAsync made.
 */
#include "foundation/common/CommonWork.h"

#include "foundation/assets/ResourceLoader.h"
#include "foundation/assets/ResourcesManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

// Everything but the engine is taken by value, because the coroutine resumes on later frames when
// the caller's own strings and vectors may be gone. The engine must outlive the task.
Task<void> StoryTask(Engine& engine, CommonWork::StoryLoadObjectCallback callback, std::string fileName,
                     std::vector<std::any> objects) {
  std::shared_ptr<const TextAsset> asset;
  AssetCatalog& catalog = AssetCatalog::Of(engine);
  // The first source that matches decides: when the catalog has the name but its load fails, the
  // built-in folder is not tried and the callback gets null.
  if (catalog.Exists(fileName)) {
    auto load = catalog.LoadAsync(fileName);
    co_await Until([load] { return load->isDone(); });
    if (load->status() == AssetLoadStatus::Succeeded) {
      asset = std::make_shared<const TextAsset>(TextAsset{fileName, load->bytes()});
    } else {
      Log::Warning("Scenario file {} could not be loaded: {}", fileName, load->error());
    }
  } else if (!BuiltinResources::IsPlainName(fileName)) {
    // The name comes from a downloaded table or script: it may not pick the folder.
    Log::Warning("Scenario file name refused (not a plain file name): {:?}", fileName);
  } else if (auto file = BuiltinResources::Of(engine).Load(std::string(CommonWork::kScenarioFolder) + fileName)) {
    // The asset carries the bare file name it was asked by, not the folder path it was read from,
    // so both sources name it alike.
    asset = std::make_shared<const TextAsset>(TextAsset{fileName, std::move(file->bytes)});
  }
  // A failed load or a refused name also comes through here, so either logs a second line after
  // its own.
  if (!asset) Log::Warning("Scenario file not found: {}", fileName);
  // Found or not, the caller hears back, so nobody waits for ever.
  if (callback) callback(std::move(asset), objects);
}

// The camera object is looked up by name at the moment of the call; one that appears later is
// picked up only by calling again.
void UseCameraOf(GameObject& target, std::string_view cameraObject) {
  auto* canvas = target.GetComponent<Canvas>();
  GameObject* holder = target.engine().scenes().Find(cameraObject);
  auto* camera = holder ? holder->GetComponent<Camera>() : nullptr;
  if (canvas && camera) canvas->worldCamera = camera;
}

// The null is logged here once, so callers just test the pointer and give up quietly.
ResourcesManager* NeedResources(Engine& engine) {
  ResourcesManager* resources = ResourcesManager::InScene(engine);
  if (!resources) Log::Error("CommonWork: no ResourcesManager in the scene");
  return resources;
}

}  // namespace

Task<void> CommonWork::initAndLoad() {
  co_await NextFrame();
  bInit_ = true;
}

// The sound manager is looked up on each call, so the answer can turn false again in a scene
// without one, even though bInit_ stays true.
bool CommonWork::isInitialize() const { return SoundManager::InScene(engine()) != nullptr && bInit_; }

Task<std::shared_ptr<const ObjectTemplate>> CommonWork::LoadTemplateNoInstantiate(std::string path, std::string name,
                                                                                  int loadLevel) {
  ResourcesManager* resources = NeedResources(engine());
  if (!resources) co_return nullptr;
  co_return co_await resources->LoadAsync<ObjectTemplate>(std::move(path), std::move(name), loadLevel);
}

Task<GameObject*> CommonWork::LoadTemplate(std::string path, std::string name, int loadLevel) {
  // Both strings are copied rather than moved, since the error line below still needs them.
  auto found = co_await LoadTemplateNoInstantiate(path, name, loadLevel);
  if (!found) {
    Log::Error("Template not found: {} {}", path, name);
    co_return nullptr;
  }
  // The copy is only returned; obj is left alone, unlike in LoadTemplateAsync.
  co_return &found->Instantiate();
}

std::shared_ptr<const ObjectTemplate> CommonWork::LoadTemplate(std::string_view path) const {
  return LoadResource<ObjectTemplate>(engine(), path);
}

Task<GameObject*> CommonWork::LoadTemplateAsync(std::string path) {
  auto found = co_await LoadResourceAsync<ObjectTemplate>(engine(), path);
  if (!found) {
    Log::Error("Template not found: {}", path);
    co_return nullptr;
  }
  GameObject& copy = found->Instantiate();
  // When loads overlap, the one that finishes last ends up in obj; a load that finds nothing
  // leaves the earlier object there.
  obj = &copy;
  co_return &copy;
}

SpritePtr CommonWork::LoadSprite(std::string_view path) const { return LoadResource<Sprite>(engine(), path); }

Task<SpritePtr> CommonWork::LoadStillToSprite(std::string path, std::string fileName) {
  ResourcesManager* resources = NeedResources(engine());
  if (!resources) co_return nullptr;
  // The path can be moved, but fileName is copied because it becomes the sprite's name afterwards.
  auto file = co_await resources->LoadAsync<TextAsset>(std::move(path), fileName, 2);
  if (!file) co_return nullptr;
  co_return SpriteFromPng(std::move(fileName), *file);
}

Task<SpritePtr> CommonWork::LoadImageToSptite(std::string path1, std::string path2, int loadLevel) {
  ResourcesManager* resources = NeedResources(engine());
  if (!resources) co_return nullptr;
  co_return co_await resources->LoadAsync<Sprite>(std::move(path1), std::move(path2), loadLevel);
}

void CommonWork::SetMainCamera(GameObject& target) { UseCameraOf(target, "MainCamera"); }

void CommonWork::SetSSACamera(GameObject& target) { UseCameraOf(target, "SSACamera"); }

void CommonWork::Story(Engine& engine, StoryLoadObjectCallback callback, std::string fileName,
                       std::vector<std::any> objects) {
  CommonWork* self = InScene(engine);
  Task<void> task = StoryTask(engine, std::move(callback), std::move(fileName), std::move(objects));
  if (self) {
    self->StartTask(std::move(task), "CommonWork.Story");
  } else {
    engine.tasks().Start(std::move(task), "CommonWork.Story");
  }
}

}  // namespace nk
