// The daily fortune as a user meets it, against the local server: the first visit's help
// and talk, the draw, the result with its reward, and a second visit on the same day.
#include <gtest/gtest.h>

#include <string>

#include "foundation/status/UserStatusManager.h"
#include "life_tools/fortune/DivinationMainMenuManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Scene.h"
#include "scenario/talk/AdvTalkManager.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

using testing::AppFlow;

// Each test enters through the home screen, and the helpers read the screen by object name: how
// often an endpoint was called, what a text shows and whether a button can be used.
class FortuneScreenTest : public ::testing::Test {
 protected:
  FortuneScreenTest() { flow.EnterHome(); }

  // Counts from the whole list of requests. The test does not clear it between the visits, so the
  // second visit's post makes it 2.
  int Sent(const std::string& endpoint) {
    int n = 0;
    for (const auto& [name, body] : flow.Requests()) n += name == endpoint;
    return n;
  }
  // "(none)" marks a missing object or text component, so it is not mistaken for an empty text.
  std::string TextOf(const std::string& name) {
    GameObject* object = flow.Find(name);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
  // False for a button that is turned off and also for one that is not found.
  bool Works(const std::string& button) {
    GameObject* object = flow.Find(button);
    return object && object->GetComponent<Button>()->interactable();
  }
  void OpenTop() {
    flow.Tap("LeftDrawerItem2");
    ASSERT_TRUE(flow.MenuShown("DivinationMainMenu"));
  }

  AppFlow flow{AppFlow::Content::Nothing};
};

TEST_F(FortuneScreenTest, TheFortuneIsDrawnOnceAndASecondVisitShowsItsResultWithoutAnotherReward) {
  OpenTop();
  ASSERT_TRUE(flow.ShowsInFront("MenuHelpDialog")) << "the first visit shows the help";
  flow.Tap("MenuHelpDialogClose");
  ASSERT_TRUE(flow.Until([&] { return flow.user().divination_flag == 1; }));
  // The talk can be inactive until it is needed, so inactive objects are searched too. The pointer
  // is used again on the second visit.
  auto* talk = flow.engine().scenes().active().FindObjectOfType<AdvTalkManager>(Inactive::Include);
  ASSERT_NE(talk, nullptr);
  ASSERT_TRUE(flow.Until([&] { return talk->talkWindow && talk->talkWindow->activeInHierarchy(); }))
      << "the help's close says the top talk";
  // The flag is set at each check, not once, so it stays on until the talk has closed its window
  // without a tap.
  ASSERT_TRUE(flow.Until([&] {
    flow.user().talkAuto = true;
    return !talk->talkWindow->activeInHierarchy();
  }));
  ASSERT_TRUE(flow.Until([&] { return Works("DivinationDraw"); }));
  EXPECT_FALSE(Works("DivinationResult"));
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));

  // Read before the draw, as the reward is recognised by the coins rising above this number.
  const int coins = UserStatusManager::Of(flow.engine()).coin;
  flow.Tap("DivinationDraw");
  ASSERT_TRUE(flow.MenuShown("DivinationScreenMenu"));
  flow.Tap("DivinationSlip2");
  ASSERT_TRUE(flow.MenuShown("DivinationResultMenu"));
  // The result menu can open before its texts are filled in, so the stars are waited for before
  // rank and message are noted for the later comparison.
  ASSERT_TRUE(flow.Until([&] { return TextOf("DivinationStar").find("★") != std::string::npos; }));
  const std::string rank = TextOf("DivinationStar"), message = TextOf("DivinationMessage");
  EXPECT_FALSE(message.empty());
  ASSERT_TRUE(flow.Until([&] { return !TextOf("DivinationFood").empty() && !TextOf("DivinationItem").empty(); }));
  ASSERT_TRUE(flow.Until([&] { return UserStatusManager::Of(flow.engine()).coin > coins; })) << "the reward counts up";
  EXPECT_EQ(Sent("set_divination.php"), 1);

  flow.Tap("DivinationHome");
  ASSERT_TRUE(flow.MenuShown("DivinationMainMenu"));
  ASSERT_TRUE(flow.Until([&] { return Works("DivinationResult"); }));
  EXPECT_FALSE(Works("DivinationDraw"));
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  flow.Frames(10);

  // Later the same day: the result again, the same fortune, nothing more to count up.
  const int after = UserStatusManager::Of(flow.engine()).coin;
  OpenTop();
  // Coming from home after the first visit, the companion says its line.
  ASSERT_TRUE(flow.Until([&] { return talk->talkWindow->activeInHierarchy(); }));
  ASSERT_TRUE(flow.Until([&] {
    flow.user().talkAuto = true;
    return !talk->talkWindow->activeInHierarchy();
  }));
  ASSERT_TRUE(flow.Until([&] { return Works("DivinationResult"); }));
  flow.Tap("DivinationResult");
  ASSERT_TRUE(flow.MenuShown("DivinationResultMenu"));
  // Showing the result again posts to the same endpoint a second time. The server's answer, not
  // the missing request, is what keeps the reward from being given twice.
  ASSERT_TRUE(flow.Until([&] { return Sent("set_divination.php") == 2; }));
  // Leaves half a second or so for a wrong count-up to become visible; without it the coins could
  // be compared too early.
  flow.Frames(30);
  EXPECT_EQ(TextOf("DivinationStar"), rank);
  EXPECT_EQ(TextOf("DivinationMessage"), message);
  EXPECT_EQ(UserStatusManager::Of(flow.engine()).coin, after);
}

}  // namespace
}  // namespace nk
