/*
 * Keeps the object tree: each parent owns its children, and a hidden root object tops each scene.
 * Moves detach an object, adopt it elsewhere and then call RefreshActive, which compares the
 * stored activity with what the new place implies and runs component hooks only on a change. Hooks
 * can alter the tree while it is being walked, so the walks re-check their state. Changes to the
 * structure stamp the top of the hierarchy with a new engine version, and destruction only marks
 * the subtree and leaves the rest to the loop.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace nk {

GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : name_(std::move(name)), engine_(&scene.engine()), scene_(&scene), parent_(parent) {}

GameObject::~GameObject() {
  held_.clear();  // no listener runs on a dying object
  // Components go while the children still exist; each one's destructor stops its tasks.
  components_.clear();
  children_.clear();
}


// Stamps only the topmost object below the scene root, so a cache can tell which hierarchy
// changed. The link to the parent must still be intact, which is why Detach calls this first.
void GameObject::StructureChanged() const { HierarchyTop().changedAt_ = ++engine().structureVersion_; }

const GameObject& GameObject::HierarchyTop() const {
  const GameObject* top = this;
  while (top->parent_ && !top->parent_->isSceneRoot_) top = top->parent_;
  return *top;
}

// Hides the scene root: a top-level object reports no parent although parent_ is set.
GameObject* GameObject::parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }

GameObject& GameObject::GetChild(std::size_t index) const {
  NK_ASSERT(index < children_.size(), "child index out of range");
  return *children_[index];
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  // A scene root follows its scene's live state; any other object needs an active parent.
  bool parentActive = isSceneRoot_ ? scene_->live() : (parent_ && parent_->activeInHierarchy_);
  bool should = activeSelf_ && !destroyed_ && parentActive;
  // An unchanged state ends the descent too, since the children's activity depends on this object
  // only through this flag.
  if (should == activeInHierarchy_) return;
  activeInHierarchy_ = should;
  StructureChanged();
  // Hooks may add or remove components and children: walk by index and re-read sizes.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The nested call has already brought the components to the newer state. If component 0's
    // OnEnable deactivates the object, going on would activate component 1 on an inactive object.
    if (should != activeInHierarchy_) return;  // a hook flipped this object again
    if (should) {
      components_[i]->Activate();
    } else {
      components_[i]->Deactivate(true);
    }
  }
  // A hook may move children away (DontDestroyOnLoad) or add some (which refresh
  // themselves): visit the children of the moment, if they are still ours.
  std::vector<Ref<GameObject>> children;
  children.reserve(children_.size());
  for (auto& child : children_) children.emplace_back(child.get());
  for (auto& child : children) {
    if (should != activeInHierarchy_) return;
    if (child && child->parent_ == this) child->RefreshActive();
  }
}

GameObject& GameObject::AddChild(std::string name, int index) {
  auto child = std::unique_ptr<GameObject>(new GameObject(*scene_, std::move(name), this));
  GameObject& ref = *child;
  Adopt(std::move(child), index);
  // Refreshed only once it is in the tree, so hooks find the child among its parent's children.
  ref.RefreshActive();
  return ref;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child, int index) {
  StructureChanged();
  child->parent_ = this;
  // A negative index or one past the end appends.
  if (index < 0 || static_cast<std::size_t>(index) >= children_.size()) {
    children_.push_back(std::move(child));
    return;
  }
  children_.insert(children_.begin() + index, std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
  StructureChanged();  // the hierarchy it leaves; Adopt marks the one it joins
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  NK_ASSERT(it != siblings.end(), "object missing from its parent's children");
  // Ownership passes to the caller, while parent_ keeps its old value until Adopt sets it.
  // Dropping the result would destroy the object.
  auto self = std::move(*it);
  siblings.erase(it);
  return self;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  // Follows parent_ rather than parent(), so the scene root counts as an ancestor too.
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* parent, int index) {
  NK_ASSERT(!isSceneRoot_, "a scene root has no parent");
  // A null parent means the top level of the object's present scene.
  GameObject* target = parent ? parent : &scene_->root();
  // Without this check the subtree would end up owned by itself, cut off from the scene.
  NK_ASSERT(target != this && !target->IsChildOf(*this), "an object cannot become its own descendant");
  auto self = Detach();
  target->Adopt(std::move(self), index);
  // The scene is updated before RefreshActive, so hooks that run there already see the new one.
  if (target->scene_ != scene_) SetSceneRecursive(*target->scene_);
  // Moving between two active parents changes no activity and so runs no hooks.
  RefreshActive();
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int from = GetSiblingIndex();
  // The index is the final position, counted after removal: moving A to 2 in A, B, C, D leaves B,
  // C, D, and inserting at 2 gives B, C, A, D.
  int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  StructureChanged();
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void GameObject::SetSceneRecursive(Scene& scene) {
  scene_ = &scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  NK_ASSERT(!destroyed_, "component added to a destroyed object");
  Component& ref = *component;
  // Both links are set before Activate, because hooks reach the object and the engine through
  // them.
  ref.gameObject_ = this;
  ref.engine_ = engine_;
  StructureChanged();
  components_.push_back(std::move(component));
  // On an inactive object Awake waits until RefreshActive turns the object active.
  if (activeInHierarchy_) ref.Activate();
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  // Takes one name per round: "a/b" looks for "a" here, then "b" in it. The first match in sibling
  // order is final, so a "b" under a second "a" is not found. An empty path gives this object
  // itself, and inactive objects are found too.
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : node->children_)
      if (c->name_ == part && !c->destroyed_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

bool GameObject::Walk(Inactive inactive, const std::function<bool(const GameObject&)>& visit) const {
  // True means carry on: a skipped subtree does not stop the walk through its siblings. False
  // comes only from visit and ends the whole walk.
  if (destroyed_) return true;
  if (inactive == Inactive::Skip && !activeInHierarchy_) return true;
  if (!visit(*this)) return false;
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (!children_[i]->Walk(inactive, visit)) return false;
  return true;
}

GameObject* GameObject::FindDescendant(std::string_view name, Inactive inactive) const {
  const GameObject* found = nullptr;
  // Searches depth first, each child's whole subtree before the next child; this object itself is
  // not a candidate.
  for (const auto& c : children_) {
    c->Walk(inactive, [&](const GameObject& o) {
      if (o.name_ == name) found = &o;
      return found == nullptr;
    });
    if (found) break;
  }
  return const_cast<GameObject*>(found);
}

void GameObject::Destroy() {
  if (destroyed_ || isSceneRoot_) return;
  MarkDestroyed();
  engine().loop().ScheduleDestroy(*this);
}

// Marks the whole subtree at once, so Find and Walk skip it from now on. No hook runs here, and
// the objects stay allocated.
void GameObject::MarkDestroyed() {
  StructureChanged();
  destroyed_ = true;
  // No update of it runs from now on; the loop need not look at the object to know.
  for (auto& c : components_) engine_->loop().UnregisterUpdate(*c);
  for (auto& c : children_) c->MarkDestroyed();
}

void GameObject::DontDestroyOnLoad() {
  NK_ASSERT(parent() == nullptr, "DontDestroyOnLoad applies to root objects only");
  Scene& persistent = engine().scenes().persistent();
  if (scene_ == &persistent) return;
  // Unlike SetParent, this moves to another scene's root, so the scene pointers of the whole
  // subtree must follow before the refresh.
  auto self = Detach();
  persistent.root().Adopt(std::move(self), -1);
  SetSceneRecursive(persistent);
  RefreshActive();
}

std::string GameObject::Path() const {
  std::string path = name_;
  // Prepends names going up: "c", then "b/c", then "a/b/c". The scene root's name is left out.
  for (const GameObject* o = parent(); o; o = o->parent()) path = o->name_ + "/" + path;
  return path;
}

GameObject& GameObject::CopyTree(const GameObject& original, GameObject& parent, CloneMap& map) {
  auto copy = std::unique_ptr<GameObject>(new GameObject(*parent.scene_, original.name_, &parent));
  GameObject& ref = *copy;
  ref.activeSelf_ = original.activeSelf_;
  ref.transform_ = original.transform_;
  // Records which copy stands for which original, so references can be redirected once the tree is
  // complete.
  map.objects_[&original] = &ref;
  for (const auto& c : original.components_) {
    // Destroyed components and children are not copied, so they have no entry in the map.
    if (c->destroyed()) continue;
    auto clone = c->Clone();
    NK_ASSERT(clone, "Instantiate: a component of the original cannot be copied");
    clone->gameObject_ = &ref;
    clone->engine_ = ref.engine_;
    map.components_[c.get()] = clone.get();
    ref.components_.push_back(std::move(clone));
  }
  // Not yet active in the hierarchy, so no hook runs before the references are remapped.
  parent.children_.push_back(std::move(copy));
  for (const auto& child : original.children_)
    if (!child->destroyed_) CopyTree(*child, ref, map);
  return ref;
}

GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  GameObject* target = parent ? parent : &original.scene_->root();
  CloneMap map;
  GameObject& copy = CopyTree(original, *target, map);
  // Runs after the whole subtree is copied, so a reference to an object copied later, such as a
  // next sibling, also finds its copy.
  for (auto& [from, to] : map.components_) to->RemapReferences(map);
  // Awake and OnEnable of the copy run here at the earliest, with the references already pointing
  // into the copy.
  copy.RefreshActive();
  return copy;
}

}  // namespace nk
