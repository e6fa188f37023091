// The object templates the app ships, by built-in resource path ("Prefabs/Adv/AdvBG"):
// features register a builder that fills a template's root; a load builds a fresh
// template from it. Paths follow the built-in resources' rule: only plain paths are looked
// up, so a name from a downloaded script cannot reach another template. A per-engine
// service (ObjectTemplateLibrary::Of(engine)).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/assets/ObjectTemplate.h"
#include "platform/core/Task.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;
class GameObject;

class ObjectTemplateLibrary : public PerEngine<ObjectTemplateLibrary> {
 public:
  // Fills the root (named after the path's last part) with components and children.
  using Builder = std::function<void(GameObject& root)>;

  explicit ObjectTemplateLibrary(Engine& engine) : engine_(engine) {}

  // Replaces an earlier builder of the same path. The path must be plain.
  void Register(std::string path, Builder builder);
  bool Exists(std::string_view path) const;
  // Builds the template at once; null for a path without a builder (or not plain).
  std::shared_ptr<const ObjectTemplate> Load(std::string_view path);
  // A template made once by builder, for content that is not a built-in template (a model
  // read from its file); root is named name.
  std::shared_ptr<const ObjectTemplate> Make(std::string name, const Builder& builder);
  // The same, ending in a later frame, as a file read would.
  Task<std::shared_ptr<const ObjectTemplate>> LoadAsync(std::string path);

 private:
  GameObject& Holder();

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  Ref<GameObject> holder_;
};

}  // namespace nk
