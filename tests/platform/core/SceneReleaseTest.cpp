#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneUnloading.h"

namespace nk {
namespace {

// Something large that a scene's object holds last (a picture): where it dies, and whether
// its holder was gone by then.
struct Heavy {
  Heavy(std::atomic<std::thread::id>& diedOn, const std::atomic<bool>& holderGone, std::atomic<bool>& diedAfterHolder)
      : diedOn(diedOn), holderGone(holderGone), diedAfterHolder(diedAfterHolder) {}
  ~Heavy() {
    diedAfterHolder.store(holderGone.load());
    diedOn.store(std::this_thread::get_id());
  }
  std::atomic<std::thread::id>& diedOn;
  const std::atomic<bool>& holderGone;
  std::atomic<bool>& diedAfterHolder;
  std::vector<char> bytes = std::vector<char>(1 << 20, 'x');
};

class Holder final : public Component {
 public:
  ~Holder() override {
    if (gone) gone->store(true);
  }
  std::shared_ptr<Heavy> heavy;
  std::atomic<bool>* gone = nullptr;
};

// The old scene's objects are destroyed on the main thread as before; what a handler of
// the hand-off handed over outlives them and is let go on a worker, which the engine
// counts as its running work. What the new scene still holds stays.
TEST(SceneRelease, WhatTheUnloadingSceneHandsOverDiesOnAWorkerOnceItsObjectsAreGone) {
  std::atomic<std::thread::id> diedOn{};
  std::atomic<bool> holderGone{false}, diedAfterHolder{false};
  std::atomic<std::thread::id> sharedDiedOn{};
  std::atomic<bool> never{false}, unused{false};
  std::weak_ptr<Heavy> onlyOld;
  std::shared_ptr<Heavy> shared;
  Engine engine;
  engine.scenes().Register("Old", [&](Scene& scene) {
    Holder& holder = scene.CreateObject("holder").AddComponent<Holder>();
    holder.heavy = std::make_shared<Heavy>(diedOn, holderGone, diedAfterHolder);
    holder.gone = &holderGone;
    onlyOld = holder.heavy;
  });
  engine.scenes().Register("New", [&](Scene& scene) { scene.CreateObject("new"); });
  shared = std::make_shared<Heavy>(sharedDiedOn, never, unused);
  Connection handOver = SceneUnloading::Of(engine).handOver.Connect([&](SceneUnloading::Released& released) {
    if (auto heavy = onlyOld.lock()) released.push_back(std::move(heavy));
    released.push_back(shared);
  });
  engine.scenes().Load("Old");
  engine.Step(0.1);
  engine.scenes().Load("New");
  engine.Step(0.1);
  ASSERT_TRUE(engine.WaitForWorkers(5)) << "the release ends";
  EXPECT_TRUE(onlyOld.expired());
  EXPECT_NE(diedOn.load(), std::thread::id{});
  EXPECT_NE(diedOn.load(), std::this_thread::get_id()) << "freed on a worker thread";
  EXPECT_TRUE(diedAfterHolder.load()) << "kept until the object holding it was gone";
  EXPECT_EQ(shared.use_count(), 1) << "what is still held elsewhere stays, only the hand-over's reference went";
  EXPECT_EQ(sharedDiedOn.load(), std::thread::id{});
}

}  // namespace
}  // namespace nk
