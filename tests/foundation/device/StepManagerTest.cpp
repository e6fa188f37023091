/*
 * Checks how step counts travel between StepManager and the step source, here the engine's
 * simulated one. The source's messages go to a scene object with a fixed name, so the fixture
 * gives the manager's object that name. A message arrives in a later frame, is read as an integer,
 * stored in stepCount and announced to the linked screen. SetCounter and GetCounter are the
 * requests in the other direction; exceptions they meet are logged, not passed on.
 */
#include "foundation/device/StepManager.h"

#include <gtest/gtest.h>

#include "foundation/device/StepCountReceiver.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/JavaCall.h"
#include "platform/device/StepSource.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

// Takes the place of a screen. The notice carries no number, so only how often it comes can be
// counted.
class Pedometer final : public Component, public StepCountReceiver {
 public:
  void GetStepCountReceiver() override { ++counts; }
  int counts = 0;
};

struct Fixture {
  Engine engine;
  StepManager* manager = nullptr;
  Pedometer* pedometer = nullptr;

  Fixture() {
    manager = &engine.scenes().active().CreateObject(StepSource::kReceiverObject).AddComponent<StepManager>();
    GameObject& screen = engine.scenes().active().CreateObject("StepsMenu");
    pedometer = &screen.AddComponent<Pedometer>();
    engine.Step(testing::kFrame);
  }
  SimulatedStepSource& source() { return *StepSource::Of(engine).simulated(); }
  // The plug-in's messages arrive in a later frame.
  void Deliver() { engine.Step(testing::kFrame); }
};

TEST(StepManager, TakesOnlyMessagesThatReadAsIntegers) {
  struct Case {
    const char* message;
    int stepCount;
    int screenCounts;
  };
  // The count is preset to 7, so a 7 afterwards means the message was refused. Blanks around a
  // number are allowed, but trailing letters spoil all of it, and so does a value beyond 32 bits;
  // 2147483647 is the largest that fits.
  const Case cases[] = {
      {"", 7, 0},           {"1234", 1234, 1},        {"x", 7, 0},           {" 42 ", 42, 1},
      {"-5", -5, 1},        {"12x", 7, 0},            {"99999999999", 7, 0}, {"2147483647", 2147483647, 1},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.manager->stepCount = 7;
    f.manager->SetStepsController(&f.pedometer->gameObject());
    f.source().Report(c.message);
    f.Deliver();
    EXPECT_EQ(f.manager->stepCount, c.stepCount) << '"' << c.message << '"';
    EXPECT_EQ(f.pedometer->counts, c.screenCounts) << '"' << c.message << '"';
  }
}

TEST(StepManager, ACountWithoutALinkedScreenIsKeptAlone) {
  Fixture f;
  f.source().Report("1234");
  f.Deliver();
  EXPECT_EQ(f.manager->stepCount, 1234);
  EXPECT_EQ(f.pedometer->counts, 0);
}

TEST(StepManager, SetCounterStartsTheCounterAndAsksForTheTotal) {
  Fixture f;
  f.source().SetTotal(5000);
  f.manager->GetCounter();  // not started yet: no answer
  f.Deliver();
  EXPECT_EQ(f.manager->stepCount, 0);
  f.manager->SetCounter();
  f.Deliver();
  EXPECT_EQ(f.source().startCalls(), 1);
  // One request from the early GetCounter, which got no answer, and one that SetCounter makes
  // itself after starting the counter.
  EXPECT_EQ(f.source().getCalls(), 2);
  EXPECT_EQ(f.manager->stepCount, 5000);
  f.source().SetTotal(5100);
  f.manager->GetCounter();
  f.Deliver();
  EXPECT_EQ(f.manager->stepCount, 5100);
}

TEST(StepManager, AFailingStartIsLoggedAndTheCountIsStillAskedFor) {
  class Failing final : public StepSourcePort {
   public:
    void StartCount() override { throw JavaException("no sensor"); }
    void GetSteps() override {
      ++gets;
      throw JavaException("no service");
    }
    int gets = 0;
  };
  Fixture f;
  auto failing = std::make_unique<Failing>();
  // Taken before the move, because SetPort then owns the object; the reference holds as long as
  // the port stays installed.
  Failing& port = *failing;
  StepSource::Of(f.engine).SetPort(std::move(failing));
  LogCapture log;
  EXPECT_NO_THROW(f.manager->SetCounter());
  EXPECT_NO_THROW(f.manager->GetCounter());
  // SetCounter asked for the steps although StartCount had thrown, and GetCounter asked again.
  EXPECT_EQ(port.gets, 2);
  EXPECT_TRUE(log.Contains("no sensor"));
  EXPECT_TRUE(log.Contains("no service"));
}

}  // namespace
}  // namespace nk
