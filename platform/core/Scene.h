// A scene: a set of root objects that become live together. Objects of a scene that is
// loaded but not yet activated exist, but are not active in the hierarchy.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace nk {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  bool live() const { return live_; }

  GameObject& CreateObject(std::string name);
  std::vector<GameObject*> Roots() const;
  // The first object with this exact name, depth-first over the roots in order.
  GameObject* Find(std::string_view name, Inactive inactive = Inactive::Skip) const;
  template <class T>
  T* FindObjectOfType(Inactive inactive = Inactive::Skip) const {
    for (GameObject* r : Roots())
      if (inactive == Inactive::Include || r->activeSelf())
        if (T* t = r->GetComponentInChildren<T>(inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> out;
    for (GameObject* r : Roots())
      if (inactive == Inactive::Include || r->activeSelf())
        for (T* t : r->GetComponentsInChildren<T>(inactive)) out.push_back(t);
    return out;
  }

  // The hidden parent of the roots.
  GameObject& root() const { return *root_; }

  // Keeps a loaded scene from becoming live while the returned token (or a copy) lives,
  // whatever its allowSceneActivation says: work that the scene's first frame needs (its
  // pictures, decoded on worker threads) ends first. Release the token on every path.
  std::shared_ptr<void> HoldActivation();
  bool activationHeld() const { return !activationHold_.expired(); }

  // Builds a part of the scene later. In a scene loading for a change, the parts run in
  // order at the end of the frames that follow, a few milliseconds of them a frame, and those
  // left run before the scene goes live, so no one frame builds it all; in a live scene a
  // part runs at once. A part may hold the scene's objects by reference (they live as long
  // as the scene) and may add parts of its own, which run after those already waiting.
  void BuildLater(std::function<void()> part);
  // Runs waiting parts until budgetSeconds of real time have gone, at least one; true while
  // some are left.
  bool BuildPending(double budgetSeconds);
  bool buildPending() const { return !laterParts_.empty(); }

 private:
  friend class SceneManager;
  void SetLive(bool live);

  Engine& engine_;
  std::string name_;
  bool live_ = false;
  std::unique_ptr<GameObject> root_;
  std::weak_ptr<void> activationHold_;
  std::deque<std::function<void()>> laterParts_;
};

}  // namespace nk
