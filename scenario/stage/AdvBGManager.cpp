/*
 * Builds the two layers, keeps pictures in a dictionary by name and shows them on layer 0.
 * InitWork has to run before a show, because Show returns early without that layer. A name found
 * in the dictionary is switched to at once; another is loaded first, counted in pendingShows_
 * meanwhile and then stored. IsPrepare joins that count with the layers' loading flags, so the
 * story can wait for both.
 */
#include "scenario/stage/AdvBGManager.h"

#include "foundation/assets/CatalogSprite.h"
#include "foundation/assets/ResourceLoader.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {

Task<void> AdvBGManager::InitWork() {
  GameObject* root = _rootObj.get();
  if (!root) {
    Log::Error("Story backgrounds: no background root");
    // Set even without a root, so a wait on isInit ends; the layers stay empty and shows do
    // nothing.
    isInit = true;
    co_return;
  }
  // The first layer made is layer 1, behind; the second is layer 0, in front.
  for (int made = 0; made < BG_MAX_NUM; ++made) {
    GameObject& layer = root->AddChild(made == 0 ? "AdvBG1" : "AdvBG0");
    RectTransform& rt = layer.AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    layer.AddComponent<BgController>();
    AdvBG& bg = layer.AddComponent<AdvBG>();
    bg.Initialize();
    _bg[made == 0 ? 1 : 0] = &bg;
  }
  isInit = true;
}

// Static and with its own copy of the name, so a suspended load needs nothing of the manager.
Task<SpritePtr> AdvBGManager::LoadPicture(Engine& engine, std::string name) {
  SpritePtr picture;
  if (AssetCatalog::Of(engine).Exists(name)) {
    picture = co_await LoadCatalogSprite(engine, name);
  } else {
    picture = co_await LoadResourceAsync<Sprite>(engine, kBuiltinFolder + name);
  }
  if (!picture) Log::Warning("Story backgrounds: no picture \"{}\"; the layer keeps what it shows", name);
  co_return picture;
}

Task<void> AdvBGManager::PreLoadBg() {
  // The list may be replaced while a load runs; the names of this call stay.
  const std::vector<std::string> names = bgNameList;
  for (const std::string& name : names) {
    // A picture that failed to load is held as null and counts as present, so it is not tried
    // again. The names "bg_1", "0", "bg_1" make one load.
    if (preLoadSpriteDictionary.count(name)) continue;
    if (name == "0") {
      preLoadSpriteDictionary[name] = nullptr;
      continue;
    }
    ++loads_;
    SpritePtr picture = co_await LoadPicture(engine_, name);
    preLoadSpriteDictionary[name] = std::move(picture);
  }
}

AdvBG* AdvBGManager::GetBgByMngIdx(int index) const {
  if (index < 0 || index >= BG_MAX_NUM) return nullptr;
  return _bg[static_cast<std::size_t>(index)].get();
}

void AdvBGManager::Show(const std::string& name, bool still) {
  AdvBG* layer = GetBgByMngIdx(0);
  if (!layer) return;
  if (GameObject* root = _rootObj.get()) root->transform().localScale = Vec3::One();
  layer->gameObject().transform().localScale = Vec3::One();
  Ref<AdvBG> target(layer);
  auto show = [target, name, still](const SpritePtr& picture) {
    AdvBG* bg = target.get();
    if (!bg) return;
    if (!picture) return;  // missing or broken: logged where it was loaded
    // Checked here because SetPreLoadBg would take -1 as the id of such a name.
    if (!still && !AdvBG::IdOf(name)) {
      Log::Warning("Story backgrounds: \"{}\" has no number after \"bg_\"; it is not shown", name);
      return;
    }
    auto placed = [target] {
      if (AdvBG* b = target.get()) b->SetPosition(0, 0, 0);
    };
    if (still) {
      bg->SetPreLoadStill(picture, placed);
    } else {
      bg->SetPreLoadBg(name, picture, placed);
    }
  };
  if (const auto it = preLoadSpriteDictionary.find(name); it != preLoadSpriteDictionary.end()) {
    show(it->second);
    return;
  }
  // A name the preload did not see: loaded now, and the story waits for it (IsPrepare).
  ++pendingShows_;
  // The count has gone up before the task starts, so IsPrepare is false from this call on.
  layer->StartTask(
      [](std::weak_ptr<AdvBGManager*> owner, Engine& engine, std::string name, decltype(show) show) -> Task<void> {
        SpritePtr picture = co_await LoadPicture(engine, name);
        // The manager may have gone during the load; the weak pointer then yields nothing and no
        // member is touched.
        const std::shared_ptr<AdvBGManager*> self = owner.lock();
        if (!self) co_return;
        // Nothing suspends between this and the show, which sets the layer's loading flag when
        // there is a picture, so IsPrepare does not turn true in between.
        --(*self)->pendingShows_;
        (*self)->preLoadSpriteDictionary[name] = picture;
        show(picture);
      }(self_, engine_, name, show),
      "AdvBGLoad");
}

void AdvBGManager::SetPreLoadBg(const std::string& name, int /*x*/, int /*y*/, float /*time*/) { Show(name, false); }

void AdvBGManager::SetPreLoadStill(const std::string& name, int /*x*/, int /*y*/, float /*time*/) { Show(name, true); }

// The dictionary is kept, so pictures loaded earlier can be shown again without a load.
void AdvBGManager::Clear() {
  for (const Ref<AdvBG>& bg : _bg)
    if (AdvBG* layer = bg.get()) layer->Clear();
}

// A layer that was not made counts as ready, and a running PreLoadBg is not looked at.
bool AdvBGManager::IsPrepare() const {
  if (pendingShows_ > 0) return false;
  for (const Ref<AdvBG>& bg : _bg)
    if (bg && bg->isLoading()) return false;
  return true;
}

void AdvBGManager::Tone(BgTone tone) {
  AdvBG* layer = GetBgByMngIdx(0);
  if (BgController* controller = layer ? layer->controller() : nullptr) controller->SetCommonMaterial(tone);
}

void AdvBGManager::MonoTone() { Tone(BgTone::MonoTone); }
void AdvBGManager::Sepia() { Tone(BgTone::Sepia); }
void AdvBGManager::BgMaterialReset() { Tone(BgTone::Normal); }

}  // namespace nk
