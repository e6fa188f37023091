#include "foundation/assets/PictureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/assets/ResourceLoader.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneUnloading.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempResources.h"

namespace nk {
namespace {

using Picture = PictureCache::Picture;

class PictureCacheTest : public ::testing::Test {
 protected:
  PictureCacheTest() {
    files.AddBytes("Sprite/Common/button.png", test::MakePng(8, 4));
    files.AddBytes("Sprite/Common/panel.png", test::MakePng(6, 6));
    files.Add("Sprite/Common/broken.png", "not a picture");
    files.Install(engine);
    // Decodes run on worker threads: each frame waits for them, so runs are the same every time.
    engine.SetFramesWaitForWorkers(true);
  }

  // Starts an asynchronous request as a task; its result lands in the returned slot.
  std::shared_ptr<Picture> Request(const std::string& path, bool* ended = nullptr) {
    auto slot = std::make_shared<Picture>();
    auto run = [](Task<Picture> load, std::shared_ptr<Picture> into, bool* done) -> Task<void> {
      *into = co_await std::move(load);
      if (done) *done = true;
    };
    engine.tasks().Start(run(cache().GetAsync(path), slot, ended), "picture " + path);
    return slot;
  }
  PictureCache& cache() { return PictureCache::Of(engine); }

  Engine engine;
  test::TempResources files;
};

// A scene that unloads hands over the pictures in use, so that those only its objects held
// are let go on a worker once they are gone.
TEST_F(PictureCacheTest, AnUnloadingSceneHandsOverThePicturesInUse) {
  Picture held = cache().Get("Sprite/Common/button");
  EXPECT_TRUE(cache().Get("Sprite/Common/panel")) << "released at once: no longer in use";
  SceneUnloading::Released released;
  SceneUnloading::Of(engine).handOver.Invoke(released);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0], held);
}

TEST_F(PictureCacheTest, APictureIsDecodedOnceWhileHeldAndReleasedWhenNoOneHoldsIt) {
  Picture first = cache().Get("Sprite/Common/button");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 8);
  EXPECT_EQ(first->name(), "button");
  Picture second = cache().Get("Sprite/Common/button");
  EXPECT_EQ(second, first);
  EXPECT_EQ(cache().decodeCount(), 1u);

  std::weak_ptr<PixelTexture> watch = first;
  first.reset();
  second.reset();
  EXPECT_TRUE(watch.expired()) << "the cache itself keeps no picture alive";
  EXPECT_EQ(cache().size(), 0u);
  Picture again = cache().Get("Sprite/Common/button");
  ASSERT_TRUE(again);
  EXPECT_EQ(cache().decodeCount(), 2u);
}

TEST_F(PictureCacheTest, SpritesOfOnePathShareTheirPictureWhatTheirBordersAre) {
  SpritePtr plain = LoadResource<Sprite>(engine, "Sprite/Common/panel");
  ASSERT_TRUE(plain);
  auto sliced = Sprite::Make(plain->name, plain->size, plain->texture, {2, 2, 2, 2});
  plain.reset();
  // The sliced copy holds the picture: the next load finds it.
  SpritePtr later = LoadResource<Sprite>(engine, "Sprite/Common/panel");
  ASSERT_TRUE(later);
  EXPECT_EQ(later->texture, sliced->texture);
  EXPECT_EQ(later->size, Vec2(6, 6));
  EXPECT_EQ(cache().decodeCount(), 1u);
}

TEST_F(PictureCacheTest, RequestsAtOnceShareOneDecodeOnAWorkerThread) {
  bool ended[3] = {};
  auto a = Request("Sprite/Common/button", &ended[0]);
  auto b = Request("Sprite/Common/button", &ended[1]);
  auto c = Request("Sprite/Common/panel", &ended[2]);
  EXPECT_FALSE(ended[0] || ended[1] || ended[2]) << "decoded on a worker, not inside the request";
  // A request at once while the decode runs waits for it instead of decoding again.
  Picture now = cache().Get("Sprite/Common/button");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return ended[0] && ended[1] && ended[2]; }, 10));
  ASSERT_TRUE(*a && *c);
  EXPECT_EQ(*a, *b);
  EXPECT_EQ(*a, now);
  EXPECT_NE(*a, *c);
  EXPECT_EQ(cache().decodeCount(), 2u);
  // A picture in use answers at once.
  bool held = false;
  auto d = Request("Sprite/Common/button", &held);
  EXPECT_TRUE(held);
  EXPECT_EQ(*d, *a);
}

// A request at once for a picture whose decode still waits in the workers' queue decodes it
// there and then, once, instead of waiting behind every decode queued before it (a scene
// being built asks for pictures both ways).
TEST_F(PictureCacheTest, ARequestAtOnceTakesADecodeStillQueuedInsteadOfWaitingForTheQueue) {
  // Every worker held busy, so the asynchronous decode stays queued.
  std::mutex mutex;
  std::condition_variable changed;
  bool release = false;
  bool watchdogFired = false;
  unsigned holding = 0;
  const unsigned workers = engine.workers().maxThreads();
  for (unsigned i = 0; i < workers; ++i)
    engine.workers().Submit([&] {
      std::unique_lock lock(mutex);
      ++holding;
      changed.notify_all();
      changed.wait(lock, [&] { return release; });
    });
  auto letGo = [&] {
    std::lock_guard lock(mutex);
    release = true;
    changed.notify_all();
  };
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return holding == workers; }));
  }
  // The watchdog lets the workers go should the request at once wait for them after all.
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    if (changed.wait_for(lock, std::chrono::seconds(10), [&] { return release; })) return;
    watchdogFired = true;
    release = true;
    changed.notify_all();
  });

  bool ended = false;
  auto queued = Request("Sprite/Common/button", &ended);
  Picture now = cache().Get("Sprite/Common/button");
  const bool waitedForTheQueue = [&] {
    std::lock_guard lock(mutex);
    return watchdogFired;
  }();
  letGo();
  watchdog.join();
  EXPECT_FALSE(waitedForTheQueue) << "the request at once waited for the held workers";
  ASSERT_TRUE(now);
  EXPECT_EQ(now->width(), 8);
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return ended; }, 10));
  EXPECT_EQ(*queued, now) << "the queued request gets the picture decoded at once";
  EXPECT_EQ(cache().decodeCount(), 1u);
}

TEST_F(PictureCacheTest, AMissingFileOrOneThatIsNoPictureGivesNoneAndOneWarning) {
  LogCapture log;
  EXPECT_FALSE(cache().Get("Sprite/Common/missing"));
  EXPECT_FALSE(cache().Get("../outside"));
  bool ended[2] = {};
  auto a = Request("Sprite/Common/broken", &ended[0]);
  auto b = Request("Sprite/Common/broken", &ended[1]);
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return ended[0] && ended[1]; }, 10));
  EXPECT_FALSE(*a);
  EXPECT_FALSE(*b);
  EXPECT_FALSE(cache().Get("Sprite/Common/broken"));
  EXPECT_EQ(cache().size(), 0u);
  int noPicture = 0, refused = 0;
  for (const auto& line : log.Lines()) {
    noPicture += line.text.find("broken is no picture") != std::string::npos ? 1 : 0;
    refused += line.text.find("refused") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(noPicture, 2) << "one for the shared decode, one for the later request at once";
  EXPECT_EQ(refused, 1);
}

TEST_F(PictureCacheTest, ARequestWhoseTaskEndsEarlyLeavesNoPictureHeld) {
  TaskHandle task = engine.tasks().Start(
      [](Engine& e) -> Task<void> { co_await PictureCache::Of(e).GetAsync("Sprite/Common/button"); }(engine),
      "dropped request");
  task.Stop();
  // The worker lets go of its result a moment after it ends: real time, bounded.
  EXPECT_TRUE(testing::StepUntilReal(engine, [&] { return cache().size() == 0; }, 5))
      << "the finished decode was settled and, held by no one, let go";
}

}  // namespace
}  // namespace nk
