/*
 * Turns a model name into a template for building the companion's object. LoadTemplate leads the
 * way: ReadModel fetches the bytes, a worker parses them into a description, and MakeTemplate
 * wraps that description in a build step. The build step makes the layered model, gives the root
 * its components, then fits drawables with the texture components their own entries list. A failed
 * read or a format error is logged and ends in a null template.
 */
#include "characters/model/CharacterModel.h"

#include "characters/model/AccessoryTextureChange.h"
#include "characters/model/CompanionModelRules.h"
#include "characters/model/ModelHit.h"
#include "characters/model/ModelLookTarget.h"
#include "characters/model/ModelTextureChange.h"
#include "characters/model/MotionManager.h"
#include "characters/model/SetAccessories.h"
#include "characters/model/SetModelParameter.h"
#include "characters/model/TextureSetting.h"
#include "foundation/assets/ObjectTemplateLibrary.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelBuilder.h"
#include "platform/model2d/ModelBundle.h"
#include "platform/model2d/ModelDrawable.h"
#include "platform/model2d/ModelFormatError.h"

namespace nk {
namespace {

// A copy, an empty object when absent: no empty object shared across threads and the exit.
nlohmann::json Settings(const nlohmann::json& components, const char* name) {
  const auto it = components.find(name);
  return it != components.end() && it->is_object() ? *it : nlohmann::json::object();
}

// Pairs each end time with the name at the same index; an entry that is no object keeps its place
// with an empty name. CompanionModelRules::EndTimes must not return more times than animationData
// has entries.
AnimationData EndTimes(const nlohmann::json& settings) {
  AnimationData table;
  const auto data = settings.find("animationData");
  if (data == settings.end()) return table;
  const std::vector<float> times = CompanionModelRules::EndTimes(*data);
  for (std::size_t i = 0; i < times.size(); ++i) {
    const nlohmann::json& entry = (*data)[i];
    table.data.push_back({entry.is_object() ? entry.value("name", "") : "", times[i]});
  }
  return table;
}

void AddDrawableComponents(GameObject& object, const nlohmann::json& components) {
  // Presence is tested apart from the settings, because Settings gives an empty object both for an
  // absent key and for a value that is no object. "TextureSetting": true thus still adds the
  // component, with both flags false.
  if (const auto& s = Settings(components, "TextureSetting"); components.contains("TextureSetting"))
    object.AddComponent<TextureSetting>(s.value("checkID", false), s.value("loadEndCheck", false));
  if (const auto& s = Settings(components, "ModelTextureChange"); components.contains("ModelTextureChange"))
    object.AddComponent<ModelTextureChange>(s.value("textureID", ""));
  if (components.contains("AccessoryTextureChange")) object.AddComponent<AccessoryTextureChange>();
}

// A model file's bytes, from where the name says; none (logged) when there are none.
Task<std::optional<std::vector<std::uint8_t>>> ReadModel(Engine& engine, std::string name, ModelSource source) {
  const std::string path = CharacterModel::kResourceFolder + name;
  BuiltinResources& resources = BuiltinResources::Of(engine);
  // Every source but Catalog looks here first, and a file that exists but cannot be read ends the
  // load without turning to the catalog.
  if (source != ModelSource::Catalog && resources.Exists(path)) {
    std::optional<BuiltinResource> file = co_await resources.LoadAsync(path);
    if (file) co_return std::move(file->bytes);
    Log::Error("Model \"{}\" could not be read from the built-in resources", path);
    co_return std::nullopt;
  }
  if (source == ModelSource::Builtin) {
    Log::Error("Model \"{}\" is not in the built-in resources", path);
    co_return std::nullopt;
  }
  AssetCatalog& catalog = AssetCatalog::Of(engine);
  if (!catalog.Exists(name)) {
    Log::Error("Model \"{}\" is not in the content catalog", name);
    co_return std::nullopt;
  }
  const std::shared_ptr<AssetLoad> load = catalog.LoadAsync(name);
  co_await Until([load] { return load->isDone(); });
  // A finished load may still have failed, so the status decides before the bytes are taken.
  if (load->status() != AssetLoadStatus::Succeeded) {
    Log::Error("Model \"{}\" could not be loaded: {}", name, load->error());
    co_return std::nullopt;
  }
  co_return load->bytes();
}

}  // namespace

// The fifth and sixth characters decide: "010102" is Builtin, "010103" Catalog. The length is
// tested first because compare throws when its start lies past the end; names under six characters
// go to the catalog.
ModelSource CharacterModel::SourceOf(const std::string& modelName) {
  return modelName.size() >= 6 && modelName.compare(4, 2, "02") == 0 ? ModelSource::Builtin : ModelSource::Catalog;
}

std::shared_ptr<const ObjectTemplate> CharacterModel::MakeTemplate(Engine& engine,
                                                                   std::shared_ptr<const ModelDescription> description) {
  const std::string name = description->name();
  // The lambda shares ownership of the description, so it stays alive for as long as the build
  // step does.
  return ObjectTemplateLibrary::Of(engine).Make(name, [description](GameObject& root) {
    LayeredModel& model = ModelBuilder::Build(root, description);
    model.layer = kLayer;
    const nlohmann::json& components = description->components();
    const nlohmann::json& motions = Settings(components, "MotionManager");
    root.AddComponent<MotionManager>(motions.value("defaultAnimName", ""), EndTimes(motions));
    root.AddComponent<SetModelParameter>(Settings(components, "SetModelParameter").value("cheekID", "ParamCheek"));
    root.AddComponent<SetAccessories>();
    root.AddComponent<ModelHit>();
    root.AddComponent<ModelLookTarget>();
    // Inactive drawables get their components too. The drawable's own index picks its entry, so
    // the search order does not matter, but the index must lie within drawables().
    for (ModelDrawable* drawable : root.GetComponentsInChildren<ModelDrawable>(Inactive::Include))
      if (const ModelDrawableInfo* info = &description->drawables()[static_cast<std::size_t>(drawable->index())])
        AddDrawableComponents(drawable->gameObject(), info->components);
  });
}

Task<std::shared_ptr<const ObjectTemplate>> CharacterModel::LoadTemplate(Engine& engine, std::string modelName,
                                                                         ModelSource source) {
  std::optional<std::vector<std::uint8_t>> bytes = co_await ReadModel(engine, modelName, source);
  if (!bytes) co_return nullptr;
  // Reading the description and decoding its pictures touches no engine object; its
  // atlases decode side by side on the engine's workers.
  auto loaded = co_await RunOnWorker([name = modelName, bytes = std::move(*bytes), pool = &engine.workers()]() {
    std::pair<std::shared_ptr<const ModelDescription>, std::string> out;
    // A format error leaves the worker as text beside a null description, to be logged after the
    // await.
    try {
      out.first = ModelBundle::Load(name, bytes, pool);
    } catch (const ModelFormatError& e) {
      out.second = e.what();
    }
    return out;
  });
  if (!loaded.first) {
    Log::Error("Model \"{}\" is broken: {}", modelName, loaded.second);
    co_return nullptr;
  }
  co_return MakeTemplate(engine, std::move(loaded.first));
}

}  // namespace nk
