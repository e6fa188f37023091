// The profile screen at home against the local server: the profile read at each opening
// into both tabs, the companion's large picture while it is shown, the favourite chosen in
// the selector and taken by the server, and the way out that removes the picture.
#include <gtest/gtest.h>

#include "characters/CharaCommunication.h"
#include "characters/MenuModelController.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/Scene.h"
#include "tests/support/AppFlow.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using Json = nlohmann::json;

class ProfileScreenTest : public ::testing::Test, protected testing::AppFlow {
 protected:
  ProfileScreenTest() : AppFlow(Content::Nothing) {
    SignIn();
    PostAndWait("set_user_data.php", {{"token", user().AccessToken}, {"userData", {{"character_id", 2}}}});
    PostAndWait("set_user_profile.php", {{"token", user().AccessToken},
                                         {"profile",
                                          {{"player_name", "はるか"},
                                           {"heroine_last_name", "春野"},
                                           {"heroine_first_name", "ハル"},
                                           {"profile_comment", "ゆず湯が好き"}}},
                                         {"profileBirthday", Json::object()}});
    user().progress = TutorialProgress::FirstStart;
    GoTo("Home");
    EXPECT_TRUE(SceneShown("Home"));
    EXPECT_TRUE(MenuShown("HomeMenu"));
    // The companion's greeting read to its end, so its box covers nothing.
    auto* talk = engine().scenes().active().FindObjectOfType<CharaCommunication>();
    EXPECT_TRUE(Until([&] {
      user().talkAuto = true;
      return talk && !talk->TalkPlayFlag();
    }));
    peer.server().ClearRequests();
  }

  std::string Shown(const char* name) {
    GameObject* label = Find(name);
    return label ? label->GetComponent<Text>()->text() : "(none)";
  }
  MenuModelController& model() { return *engine().scenes().active().FindObjectOfType<MenuModelController>(); }
  void OpenProfile() {
    MenuManager::InScene(engine())->Transition("ProfileMenu");
    ASSERT_TRUE(MenuShown("ProfileMenu"));
  }
};

TEST_F(ProfileScreenTest, OpensWithTheServersProfileBesideTheLargePicture) {
  OpenProfile();
  ASSERT_FALSE(Requests().empty());
  EXPECT_EQ(Requests()[0].first, "get_user_profile.php");
  EXPECT_EQ(Shown("ProfilePlayerName"), "はるか");
  EXPECT_EQ(Shown("ProfileLastName"), "春野");
  EXPECT_EQ(Shown("ProfileFirstName"), "ハル");
  EXPECT_EQ(Shown("ProfileComment"), "ゆず湯が好き");
  EXPECT_EQ(Find("ProfileBirthday"), nullptr) << "no birthday yet: its text rests";
  EXPECT_NE(Find("ProfileEditBirthday"), nullptr);
  EXPECT_EQ(Find("ProfileTabShare"), nullptr) << "the edit tab comes first";

  GameObject* picture = model().NewModelImage();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->parent()->name(), "ProfileModel");
  EXPECT_EQ(RectTransform::Find(*picture)->sizeDelta, Vec2(1508, 1508));
  EXPECT_EQ(RectTransform::Find(*model().modelImage())->anchoredPosition,
            Vec2(MenuModelController::GetPoint(MovePoint::MenuOutLeft).x,
                 MenuModelController::GetPoint(MovePoint::MenuOutLeft).y))
      << "the home's own picture waits off screen";

  // Unchanged, leaving sends nothing, and the picture goes with the screen.
  peer.server().ClearRequests();
  MenuManager::InScene(engine())->Transition("HomeMenu");
  ASSERT_TRUE(MenuShown("HomeMenu"));
  EXPECT_EQ(model().NewModelImage(), nullptr);
  Frames(10);
  for (const auto& [endpoint, body] : Requests()) EXPECT_NE(endpoint, "set_user_profile.php") << body.dump();
}

TEST_F(ProfileScreenTest, TheFavouriteChosenInTheSelectorIsSentThenShownOnTheCard) {
  OpenProfile();
  Tap("ProfileTabShareButton");
  ASSERT_NE(Find("ProfileTabShare"), nullptr);
  EXPECT_EQ(Shown("ProfileCardName"), "はるか");
  EXPECT_EQ(Find("ProfileCardIcon"), nullptr) << "a favourite of 0 shows no icon";
  ASSERT_TRUE(Until([&] { return Shown("ProfileCardIntimacy") == "親密度Lv\n1"; }));

  Tap("ProfileFavoriteChange");
  ASSERT_TRUE(ShowsInFront("CharaSelectDialog"));
  Tap("CharaSelect3");
  peer.server().ClearRequests();
  // A second tap while the first decision is on its way does nothing.
  peer.server().InjectFault("set_user_profile.php", localserver::Fault::Slow(0.3));
  Tap("CharaSelectDecide");
  EXPECT_EQ(FrontDialog(), "CharaSelectDialog");
  Tap("CharaSelectDecide");
  ASSERT_TRUE(Until([&] { return FrontDialog().empty() && UserStatusManager::Of(engine()).favor_character == 3; }));
  const std::vector<std::pair<std::string, Json>> sent = {
      {"set_user_profile.php", {{"profile", {{"favor_character", 3}}}, {"profileBirthday", Json::object()}}}};
  EXPECT_EQ(Requests(), sent) << "one post for two taps";
  ASSERT_TRUE(Until([&] { return Find("ProfileCardIcon") != nullptr; }));
  EXPECT_NE(Find("ProfileCardIcon")->GetComponent<Image>()->sprite(), nullptr);
  EXPECT_EQ(peer.server().FindProfile(user().UserId)->favorCharacter, 3);
}

TEST_F(ProfileScreenTest, ATapOnTheRestingCompanionSpeaksAndTheBackButtonTakesThePictureAway) {
  OpenProfile();
  auto& device = dynamic_cast<NullAudioDevice&>(AudioSystem::Of(engine()).device());
  // The greeting ended on its own page turn: the companion rests, so the first tap answers.
  ASSERT_TRUE(model().CheckDefaultMotion());
  device.ClearStarts();
  Tap("ProfileCharacterTap");
  ASSERT_FALSE(device.starts().empty());
  EXPECT_EQ(device.starts().back().clip, "vo_02_2021");
  EXPECT_FALSE(model().CheckDefaultMotion()) << "the tap's motion plays";
  // While it plays, another tap says nothing more.
  const std::size_t started = device.starts().size();
  Tap("ProfileCharacterTap");
  EXPECT_EQ(device.starts().size(), started);

  Tap("NavigationBarBack");
  EXPECT_EQ(model().NewModelImage(), nullptr);
  EXPECT_EQ(Find("ProfileModel")->childCount(), 0u);
}

}  // namespace
}  // namespace nk
