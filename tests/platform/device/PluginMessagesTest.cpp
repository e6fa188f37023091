/*
 * Checks that a message sent by object name waits for a later engine step and then reaches a
 * receiver component on that object.
 */
#include "platform/device/PluginMessages.h"

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/MessageReceiver.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

class Receiver final : public Component, public MessageReceiver {
 public:
  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    // False means the method is unknown here; with no other receiver on the object, that leads to
    // the "no receiver has that method" warning.
    if (method != "Take") return false;
    taken.push_back(text);
    return true;
  }
  std::vector<std::string> taken;
};

TEST(PluginMessages, ReachTheNamedObjectInALaterFrameOrAreDroppedWithAWarning) {
  Engine engine;
  auto& receiver = engine.scenes().active().CreateObject("Target").AddComponent<Receiver>();
  engine.Step(testing::kFrame);
  LogCapture log;
  auto& messages = PluginMessages::Of(engine);
  messages.Send("Target", "Take", "1234");
  // Send must not deliver inside the call. The step below handles all three messages, and the two
  // that fail do not stop the good one.
  EXPECT_TRUE(receiver.taken.empty());
  messages.Send("Nobody", "Take", "x");
  messages.Send("Target", "Other", "y");
  engine.Step(testing::kFrame);
  EXPECT_EQ(receiver.taken, std::vector<std::string>{"1234"});
  EXPECT_TRUE(log.Contains("Take to Nobody: no such object"));
  EXPECT_TRUE(log.Contains("Other to Target: no receiver has that method"));
}

}  // namespace
}  // namespace nk
