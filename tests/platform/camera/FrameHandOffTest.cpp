#include "platform/camera/FrameHandOff.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace nk {
namespace {

// A 4 x 2 frame needs 4 + 4 + 2 + 2 bytes with strides 4, 2, 1: every byte is the mark.
std::vector<std::uint8_t> Frame(std::uint8_t mark, std::size_t size = 12) { return std::vector<std::uint8_t>(size, mark); }

TEST(FrameHandOff, TheNextSlotSkipsTheNewestAndTheOneBeingConverted) {
  struct Case {
    int bufferIdx, decodingIdx, slot;
  };
  const Case cases[] = {{-1, -1, 0}, {0, -1, 1}, {2, -1, 0}, {0, 1, 2}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {0, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(FrameHandOff::NextSlot(c.bufferIdx, c.decodingIdx), c.slot) << c.bufferIdx << ", " << c.decodingIdx;
}

TEST(FrameHandOff, TheNewestFrameIsTakenWholeAndTheConvertedSlotIsNeverOverwritten) {
  FrameHandOff handOff;
  handOff.Open(4, 2);
  FrameHandOff::Frame out;
  EXPECT_FALSE(handOff.TakeNewest(out)) << "nothing yet";
  for (std::uint8_t mark = 1; mark <= 3; ++mark)
    EXPECT_EQ(handOff.Deliver(Frame(mark), 4, 2, 1), FrameHandOff::Delivery::Published);
  EXPECT_EQ(handOff.bufferIdx(), 2);
  ASSERT_TRUE(handOff.TakeNewest(out));
  EXPECT_EQ(out.bytes, Frame(3)) << "only the newest is converted";
  EXPECT_EQ(handOff.decodingIdx(), 2);
  EXPECT_FALSE(handOff.TakeNewest(out)) << "nothing newer";

  // While slot 2 is converted, frames go round slots 0 and 1 only.
  const int expected[] = {0, 1, 0, 1};
  for (int i = 0; i < 4; ++i) {
    handOff.Deliver(Frame(static_cast<std::uint8_t>(10 + i), 20), 4 + i, 2, 1);
    EXPECT_EQ(handOff.bufferIdx(), expected[i]);
  }
  ASSERT_TRUE(handOff.TakeNewest(out));
  EXPECT_EQ(out.bytes, Frame(13, 20));
  EXPECT_EQ(out.yRowStride, 7) << "the strides of that frame";
}

TEST(FrameHandOff, FramesWhileClosedAndBadFramesAreDropped) {
  FrameHandOff handOff;
  EXPECT_EQ(handOff.Deliver(Frame(1), 4, 2, 1), FrameHandOff::Delivery::Closed);
  handOff.Open(4, 2);
  ASSERT_EQ(handOff.Deliver(Frame(1), 4, 2, 1), FrameHandOff::Delivery::Published);
  EXPECT_EQ(handOff.Deliver(Frame(2, 11), 4, 2, 1), FrameHandOff::Delivery::BadFrame) << "one byte short";
  EXPECT_EQ(handOff.Deliver(Frame(2), 5, 2, 1), FrameHandOff::Delivery::BadFrame) << "a stride past the end";
  EXPECT_EQ(handOff.Deliver(Frame(2), 4, -2, 1), FrameHandOff::Delivery::BadFrame);
  EXPECT_EQ(handOff.badFrames(), 3u);
  FrameHandOff::Frame out;
  ASSERT_TRUE(handOff.TakeNewest(out));
  EXPECT_EQ(out.bytes, Frame(1)) << "the good frame stays the newest";

  handOff.Close();
  EXPECT_EQ(handOff.Deliver(Frame(3), 4, 2, 1), FrameHandOff::Delivery::Closed);
  EXPECT_EQ(handOff.bufferIdx(), -1);
  EXPECT_EQ(handOff.decodingIdx(), -1);
  EXPECT_FALSE(handOff.TakeNewest(out));
}

TEST(FrameHandOff, AFrameAfterTheHandOffIsGoneReachesNothing) {
  auto handOff = std::make_shared<FrameHandOff>();
  handOff->Open(4, 2);
  const std::weak_ptr<FrameHandOff> entry = handOff;
  EXPECT_EQ(FrameHandOff::DeliverTo(entry, Frame(1), 4, 2, 1), FrameHandOff::Delivery::Published);
  handOff.reset();
  EXPECT_EQ(FrameHandOff::DeliverTo(entry, Frame(1), 4, 2, 1), FrameHandOff::Delivery::Closed);
}

// The camera's thread delivers frames whose every byte and stride carry the frame's number,
// while the main thread takes them, closes and opens again, and at last lets the hand-off
// go: every frame taken is one whole frame, and nothing is reached after the end. Run under
// ThreadSanitizer in CI.
TEST(FrameHandOff, FramesFromAnotherThreadAreAlwaysReadWhole) {
  auto handOff = std::make_shared<FrameHandOff>();
  handOff->Open(4, 2);
  std::atomic<bool> stop{false};
  std::atomic<int> published{0}, attempts{0};
  std::thread camera([entry = std::weak_ptr<FrameHandOff>(handOff), &stop, &published, &attempts] {
    std::vector<std::uint8_t> frame;
    for (int n = 0; !stop.load(); ++n) {
      const std::uint8_t mark = static_cast<std::uint8_t>(n);
      frame.assign(12 + static_cast<std::size_t>(mark % 5), mark);
      if (FrameHandOff::DeliverTo(entry, frame, 4 + mark % 3, 2, 1) == FrameHandOff::Delivery::Published)
        published.fetch_add(1);
      attempts.fetch_add(1);
    }
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int taken = 0;
  FrameHandOff::Frame out;
  for (int round = 0; taken < 3000 && std::chrono::steady_clock::now() < deadline; ++round) {
    if (round % 200 == 199) {
      handOff->Close();
      handOff->Open(4, 2);
    }
    if (!handOff->TakeNewest(out)) {
      std::this_thread::yield();
      continue;
    }
    ++taken;
    ASSERT_FALSE(out.bytes.empty());
    const std::uint8_t mark = out.bytes[0];
    for (std::uint8_t byte : out.bytes) ASSERT_EQ(byte, mark) << "a frame mixed with another";
    ASSERT_EQ(out.bytes.size(), 12u + mark % 5);
    ASSERT_EQ(out.yRowStride, 4 + mark % 3) << "the strides of another frame";
  }
  EXPECT_GE(taken, 3000) << "the watchdog ended the run";
  handOff.reset();  // the camera's thread goes on delivering into nothing
  // A delivery that began before the end may still publish: count from the next one on.
  const auto waitAttempts = [&](int more) {
    const int from = attempts.load();
    while (attempts.load() < from + more && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  };
  waitAttempts(2);
  const int before = published.load();
  waitAttempts(100);
  EXPECT_EQ(published.load(), before) << "nothing published after the end";
  stop = true;
  camera.join();
}

}  // namespace
}  // namespace nk
