// The companions' pages of the download scene against the local server: the lists, a
// companion's page with its texts, model and voices, the wrapping, and the choice of the
// first companion with its three posts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/canvas/Text.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/ModelAudioMouthInput.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "title_home/charaselect/ADMenuCharacterInfo.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using Json = nlohmann::json;
using localserver::Fault;

class CharacterPagesTest : public ::testing::Test, protected testing::AppFlow {
 protected:
  // A new user whose tutorial story is read, in the download scene with nothing to download.
  CharacterPagesTest() : AppFlow(Content::Nothing) {
    SignIn();
    PostAndWait("set_tutorial.php", {{"token", user().AccessToken}, {"progress", 2}});
    user().progress = TutorialProgress::FirstScenario;
    GoTo("AssetDownload");
    EXPECT_TRUE(SceneShown("AssetDownload"));
    EXPECT_TRUE(MenuShown("FirstCharacterSelect"));
    peer.server().ClearRequests();
    // The title's logo calls a companion's name once it has faded in, which a slow sign-in
    // gives it the time to do: the pages' voices are those after this point.
    dynamic_cast<NullAudioDevice&>(AudioSystem::Of(engine()).device()).ClearStarts();
  }

  ADMenuCharacterInfo& page() {
    return *dynamic_cast<ADMenuCharacterInfo*>(MenuManager::InScene(engine())->FindMenu(ADMenuCharacterInfo::kMenuName));
  }
  // Taps and waits for the page to have come in.
  void OpenPage(const std::string& control) {
    Tap(control);
    ASSERT_TRUE(MenuShown(std::string(ADMenuCharacterInfo::kMenuName))) << control;
  }
  std::string Shown(const char* text) {
    GameObject* label = Find(text);
    return label ? label->GetComponent<Text>()->text() : "(none)";
  }
  // The voices started so far, in order.
  std::vector<std::string> Voices() {
    std::vector<std::string> voices;
    auto& device = dynamic_cast<NullAudioDevice&>(AudioSystem::Of(engine()).device());
    for (const AudioStart& start : device.starts())
      if (start.clip.starts_with("vo_")) voices.push_back(start.clip);
    return voices;
  }
  // The voices playing now.
  std::vector<std::string> Playing() {
    std::vector<std::string> voices;
    for (const auto& source : SoundManager::InScene(engine())->Sources(SoundType::Voice))
      if (source && source->isPlaying()) voices.push_back(source->clip() ? source->clip()->name() : "(one-shot)");
    return voices;
  }
  // Confirms the companion on the page and waits for the question to close.
  void Choose() {
    Tap("CharacterInfoOK");
    ASSERT_TRUE(ShowsInFront("ConfirmDialog"));
    Tap("ConfirmDialogYes");
  }
};

TEST_F(CharacterPagesTest, APageShowsItsCompanionAndWrapsAtBothEnds) {
  OpenPage("FirstCharacterSelectEntry5");
  EXPECT_EQ(page().currentCharacterIndex, 4);
  EXPECT_EQ(Shown("characterName"), "蓮");
  EXPECT_EQ(Shown("age"), "24歳");
  EXPECT_EQ(Shown("birthday"), "6月5日");
  EXPECT_EQ(Shown("hobby"), page().Current()->hobby);
  EXPECT_TRUE(Find("CharacterInfoOK")) << "choosing from the first list";
  ASSERT_NE(page().modelParent.get(), nullptr);
  const std::vector<GameObject*> models = page().modelParent->Children();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0]->name(), "05010201");
  const auto* mouth = models[0]->GetComponent<ModelAudioMouthInput>();
  ASSERT_NE(mouth, nullptr);
  EXPECT_EQ(mouth->source(), SoundManager::InScene(engine())->GetVoiceAudioSource()) << "the mouth follows the voices";

  OpenPage("CharacterInfoRight");
  EXPECT_EQ(page().currentCharacterIndex, 0) << "after the last comes the first";
  EXPECT_EQ(Shown("characterName"), "ひより");
  ASSERT_EQ(page().modelParent->Children().size(), 1u) << "the model of the page before went with it";
  EXPECT_EQ(page().modelParent->Children()[0]->name(), "01010201");
  OpenPage("CharacterInfoLeft");
  EXPECT_EQ(page().currentCharacterIndex, 4) << "before the first comes the last";
  OpenPage("CharacterInfoLeft");
  EXPECT_EQ(Shown("characterName"), "柚葉");

  Tap("CharacterInfoBack");
  EXPECT_TRUE(MenuShown("FirstCharacterSelect"));
  EXPECT_TRUE(page().modelParent->Children().empty()) << "the hidden page keeps no model";
}

TEST_F(CharacterPagesTest, BrowsingShowsNoChooseButton) {
  MenuManager::InScene(engine())->Transition("CharacterSelect", "ContentFade");
  ASSERT_TRUE(MenuShown("CharacterSelect"));
  OpenPage("CharacterSelectEntry2");
  EXPECT_FALSE(page().isNext);
  EXPECT_EQ(Shown("characterName"), "澪");
  EXPECT_EQ(Find("CharacterInfoOK"), nullptr) << "the choose button is hidden";
  OpenPage("CharacterInfoRight");
  EXPECT_FALSE(page().isNext) << "left and right keep the mode";
  Tap("CharacterInfoBack");
  EXPECT_TRUE(MenuShown("CharacterSelect"));
}

TEST_F(CharacterPagesTest, TapsOnTheModelPlayTheSampleVoicesInTurn) {
  OpenPage("FirstCharacterSelectEntry2");
  for (int i = 0; i < 4; ++i) Tap("CharacterInfoModel");
  EXPECT_EQ(Voices(), (std::vector<std::string>{"vo_02_1101", "vo_02_1102", "vo_02_1103", "vo_02_1101"}));
  EXPECT_EQ(Playing().size(), 1u) << "each tap stops the voice before";

  // A page opened again starts at the first sample; a companion without samples stays silent.
  OpenPage("CharacterInfoRight");
  OpenPage("CharacterInfoLeft");
  Tap("CharacterInfoModel");
  EXPECT_EQ(Voices().back(), "vo_02_1101");
  auto silent = std::make_shared<CharacterProfileData>(*page().profileMaster);
  silent->list[1].sampleVoice.clear();
  page().profileMaster = silent;
  const std::size_t before = Voices().size();
  Tap("CharacterInfoModel");
  EXPECT_EQ(Voices().size(), before);
}

TEST_F(CharacterPagesTest, ChoosingPostsTheCompanionTheFavouriteAndTheProgressThenGoesHome) {
  OpenPage("FirstCharacterSelectEntry3");
  Tap("CharacterInfoOK");
  ASSERT_TRUE(ShowsInFront("ConfirmDialog"));
  const auto* confirm = dynamic_cast<ConfirmDialog*>(UIDialogManager::InScene(engine())->FindDialog("ConfirmDialog"));
  EXPECT_NE(confirm->message->text().find("蒼汰をパートナーにしますか？"), std::string::npos) << confirm->message->text();
  EXPECT_EQ(Voices(), std::vector<std::string>{"vo_03_1104"});
  Tap("ConfirmDialogNo");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(engine()));
  EXPECT_TRUE(Requests().empty()) << "no means nothing is sent";

  Choose();
  ASSERT_TRUE(SceneShown("Home"));
  const std::vector<std::pair<std::string, Json>> expected = {
      {"set_user_data.php", {{"userData", {{"character_id", 3}}}}},
      {"set_user_profile.php", {{"profile", {{"favor_character", 3}}}, {"profileBirthday", Json::object()}}},
      {"set_tutorial.php", {{"progress", 3}}},
  };
  // The chain comes first; the home screen's own requests follow it.
  std::vector<std::pair<std::string, Json>> chain = Requests();
  ASSERT_GE(chain.size(), expected.size());
  chain.resize(expected.size());
  EXPECT_EQ(chain, expected);
  EXPECT_EQ(Voices().back(), "vo_03_1105");
  EXPECT_EQ(user().progress, TutorialProgress::CharacterSelect);
  EXPECT_EQ(UserStatusManager::Of(engine()).character_id, 3);
  EXPECT_EQ(peer.server().FindAccount(user().UserId)->progress, 3);
  const localserver::Profile kept = *peer.server().FindProfile(user().UserId);
  EXPECT_EQ(kept.homeCharacter, 3);
  EXPECT_EQ(kept.favorCharacter, 3);
}

// Each post of the chain failing once: the page stays with the client's error dialog and
// the progress stays where it was; OK sends the post again and the chain goes on from it.
TEST_F(CharacterPagesTest, AFailingPostKeepsThePageAndMovesNoProgressUntilItSucceeds) {
  for (const char* endpoint : {"set_user_data.php", "set_user_profile.php", "set_tutorial.php"}) {
    SCOPED_TRACE(endpoint);
    if (engine().scenes().active().name() != "AssetDownload") {
      user().progress = TutorialProgress::FirstScenario;
      PostAndWait("set_tutorial.php", {{"token", user().AccessToken}, {"progress", 2}});
      GoTo("AssetDownload");
      ASSERT_TRUE(MenuShown("FirstCharacterSelect"));
    }
    peer.server().ClearRequests();
    peer.server().InjectFault(endpoint, Fault::Code(10000004));
    OpenPage("FirstCharacterSelectEntry1");
    Choose();
    ASSERT_TRUE(ShowsInFront("NetworkErrorDialog"));
    EXPECT_EQ(engine().scenes().active().name(), "AssetDownload");
    EXPECT_EQ(CurrentMenu(), "CharacterInfo");
    EXPECT_EQ(user().progress, TutorialProgress::FirstScenario);
    EXPECT_EQ(peer.server().FindAccount(user().UserId)->progress, 2);
    EXPECT_TRUE(page().choosing());
    Tap("NetworkErrorDialogOK");
    ASSERT_TRUE(SceneShown("Home"));
    EXPECT_EQ(user().progress, TutorialProgress::CharacterSelect);
    EXPECT_EQ(peer.server().FindAccount(user().UserId)->progress, 3);
    std::vector<std::string> posts;
    for (const auto& [name, body] : Requests())
      if (name == "set_user_data.php" || name == "set_user_profile.php" || name == "set_tutorial.php")
        posts.push_back(name);
    EXPECT_EQ(posts.size(), 4u) << "the failed post was sent once more, nothing else";
  }
}

}  // namespace
}  // namespace nk
