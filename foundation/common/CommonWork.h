// Loading helpers shared by the scenario engine and the widgets: object templates (through
// the resources cache or straight from the built-in resources), pictures, the scenario
// script files, and the scenario engine's start-up flag. A scene-wide singleton.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/assets/ObjectTemplate.h"
#include "foundation/assets/TextAsset.h"
#include "foundation/common/OptionWork.h"
#include "foundation/scene/Singleton.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class CommonWork final : public Singleton<CommonWork> {
 public:
  // The script file, or null when no source holds it, and the caller's values unchanged.
  using StoryLoadObjectCallback =
      std::function<void(std::shared_ptr<const TextAsset> textAsset, const std::vector<std::any>& objects)>;
  // Where scenario files are looked for among the built-in resources.
  static constexpr std::string_view kScenarioFolder = "Scenarios/Encrypted/";

  bool _bInitUserData = true;
  // The legacy option popup's sound record.
  OptionWork optionWork;
  // The last object made by LoadTemplateAsync.
  Ref<GameObject> obj;

  // Waits one frame, then marks the loader initialised.
  Task<void> initAndLoad();
  // The sound manager exists and initAndLoad has run.
  bool isInitialize() const;

  // The template folder + "/" + name (see ResourcesManager::PathOf) through the resources
  // cache at loadLevel, not copied; null when it is missing.
  Task<std::shared_ptr<const ObjectTemplate>> LoadTemplateNoInstantiate(std::string path, std::string name,
                                                                       int loadLevel);
  // The same, then a copy at the root of the active scene; null (logged) when missing.
  Task<GameObject*> LoadTemplate(std::string path, std::string name, int loadLevel);
  // A template straight from the built-in resources, at once and not cached; null when none.
  std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path) const;
  std::shared_ptr<const ObjectTemplate> LoadTemplateNoInstantiate(std::string_view path) const {
    return LoadTemplate(path);
  }
  // A built-in template loaded over frames, copied to the root of the active scene and kept
  // in obj; null when missing.
  Task<GameObject*> LoadTemplateAsync(std::string path);
  // The built-in picture at path, at once; null when it is none.
  SpritePtr LoadSprite(std::string_view path) const;
  // A file of folder path through the resources cache (level 2), decoded as a picture.
  Task<SpritePtr> LoadStillToSprite(std::string path, std::string fileName);
  // A picture through the resources cache.
  Task<SpritePtr> LoadImageToSptite(std::string path1, std::string path2, int loadLevel);

  // The canvas on target renders with the camera of the scene object "MainCamera" (or
  // "SSACamera"), when such an object with a camera exists; otherwise nothing changes.
  static void SetMainCamera(GameObject& target);
  static void SetSSACamera(GameObject& target);

  // Loads the scenario file fileName (the catalog's address first, else the built-in
  // resources under kScenarioFolder) and calls callback once: with the file, or with null
  // when neither holds it. A name that is no plain file name is never looked up among the
  // built-in resources. Runs on the engine's loader object (on the engine when there is none).
  static void Story(Engine& engine, StoryLoadObjectCallback callback, std::string fileName,
                    std::vector<std::any> objects = {});

 private:
  bool bInit_ = false;
};

}  // namespace nk
