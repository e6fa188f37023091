/*
 * Turns registered builders into object templates. A load looks the builder up by path, adds a
 * child under one shared holder, runs the builder on that child and wraps it in an ObjectTemplate.
 * No template is kept here, so two loads of one path run the builder twice and give two separate
 * subtrees.
 */
#include "foundation/assets/ObjectTemplateLibrary.h"

#include "platform/assets/BuiltinResources.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace nk {

void ObjectTemplateLibrary::Register(std::string path, Builder builder) {
  NK_ASSERT(BuiltinResources::IsPlainPath(path), "a template's path must be a plain path");
  NK_ASSERT(builder, "a template needs a builder");
  builders_[std::move(path)] = std::move(builder);
}

bool ObjectTemplateLibrary::Exists(std::string_view path) const {
  return BuiltinResources::IsPlainPath(path) && builders_.find(path) != builders_.end();
}

GameObject& ObjectTemplateLibrary::Holder() {
  if (!holder_) {
    // Outside every scene's life: inactive, so the templates' components never wake.
    GameObject& holder = engine_.scenes().persistent().CreateObject("ObjectTemplates");
    holder.SetActive(false);
    holder_ = &holder;
  }
  return *holder_;
}

std::shared_ptr<const ObjectTemplate> ObjectTemplateLibrary::Load(std::string_view path) {
  if (!BuiltinResources::IsPlainPath(path)) {
    Log::Warning("Template path refused: {:?}", path);
    return nullptr;
  }
  auto it = builders_.find(path);
  if (it == builders_.end()) return nullptr;
  // "Prefabs/Adv/AdvBG" names the root "AdvBG"; a path without a slash is used whole.
  const std::size_t slash = path.rfind('/');
  GameObject& root = Holder().AddChild(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
  it->second(root);
  return std::make_shared<const ObjectTemplate>(root);
}

std::shared_ptr<const ObjectTemplate> ObjectTemplateLibrary::Make(std::string name, const Builder& builder) {
  GameObject& root = Holder().AddChild(std::move(name));
  builder(root);
  return std::make_shared<const ObjectTemplate>(root);
}

Task<std::shared_ptr<const ObjectTemplate>> ObjectTemplateLibrary::LoadAsync(std::string path) {
  // The lookup comes after the wait, so a builder registered in the meantime is still found. The
  // path is an owned string because it must outlast the suspension.
  co_await NextFrame();
  co_return Load(path);
}

}  // namespace nk
