// The profile's share tab: the card from the user status, the favourite's icon from the
// catalog and its intimacy level, and the favourite's change through the server.
#include "title_home/profile/ProfileTabShare.h"

#include <gtest/gtest.h>

#include "ui/kit/SceneKit.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Scene.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using Json = nlohmann::json;
using localserver::Fault;

// Has no behaviour of its own; the test needs a component whose StartTask can run a coroutine.
class Host : public Component {};

// The references are initialised in the order of declaration: the engine from the fixture, the
// canvas from the engine, the tab and the host from the canvas. Moving one above its source would
// read it before it exists.
struct ShareTabScene {
  testing::HttpAccessFixture http;
  Engine& engine = *http.engine;
  RectTransform& canvas = kit::CreateCanvas(engine.scenes().active(), "Canvas");
  ProfileTabShare& tab = canvas.gameObject().AddChild("ShareTab").AddComponent<ProfileTabShare>();
  Host& host = canvas.gameObject().AddComponent<Host>();
  UserStatusManager& status = UserStatusManager::Of(engine);

  // The status is filled after SignIn, so the card shows these values whatever signing in leaves
  // there.
  ShareTabScene() {
    auto label = [&](const char* name) { return &kit::AddLabel(canvas, name, "", {0, 0}); };
    tab.playerNameText = label("Name");
    tab.playerLevelText = label("Level");
    tab.charIntimacyLevel = label("Intimacy");
    tab.commentText = label("Comment");
    tab.favorCharIcon = &kit::AddPicture(canvas, "Icon", {"", {}}, {0, 0}, {200, 200});
    // The packed content: the intimacy table and the companions' icons.
    AssetCatalog::Of(engine).Open(AssetCatalog::DefaultFolder());
    http.SignIn();
    status.player_name = "ゆう";
    status.lv = 12;
    status.profile_comment = "ぬるめが好き";
    // Intimacy points of characters 1 to 5; the table's levels end at 30, 75, 135, 210, ...
    status.intimacy = {0, 40, 200, 0, 5000};
  }
  // Steps the engine until icon and level are both right, or gives up at the limit of 5. A null
  // icon asks for the picture's object to be inactive. The sprite's name need only contain the
  // icon's, and a sprite not yet set counts as not shown.
  bool Shows(const char* icon, const char* level) {
    return testing::StepUntilReal(engine, [&] {
      const SpritePtr& sprite = tab.favorCharIcon->sprite();
      const bool iconShown = icon ? sprite && sprite->name.find(icon) != std::string::npos &&
                                        tab.favorCharIcon->gameObject().activeSelf()
                                  : !tab.favorCharIcon->gameObject().activeSelf();
      return iconShown && tab.charIntimacyLevel->text() == level;
    }, 5);
  }
};

TEST(ProfileShare, TheCardShowsTheFavouritesIconAndLevel) {
  ShareTabScene s;
  // Favourite 3 has 200 points, between 135 and 210, which is level 4; its icon is number 2.
  s.status.favor_character = 3;
  s.tab.OnContentActive();
  EXPECT_EQ(s.tab.playerNameText->text(), "ゆう");
  EXPECT_EQ(s.tab.playerLevelText->text(), "12");
  EXPECT_EQ(s.tab.commentText->text(), "ぬるめが好き");
  EXPECT_TRUE(s.Shows("UIIconChar2", "親密度Lv\n4")) << s.tab.charIntimacyLevel->text();

  // No favourite yet: no icon and level 1, never the icon of "UIIconChar-1".
  s.status.favor_character = 0;
  // The same tab is activated again, so it has to take away the icon it showed a moment ago.
  s.tab.OnContentActive();
  EXPECT_TRUE(s.Shows(nullptr, "親密度Lv\n1")) << s.tab.charIntimacyLevel->text();
}

TEST(ProfileShare, TheFavouriteChangesOnceTheServerTookIt) {
  ShareTabScene s;
  s.status.favor_character = 2;
  s.tab.OnContentActive();
  ASSERT_TRUE(s.Shows("UIIconChar1", "親密度Lv\n2"));
  // The error meets the first request only; the retry gets through, which is why two requests are
  // counted below.
  s.http.peer.server().InjectFault("set_user_profile.php", Fault::Code(10000004));
  bool done = false;
  // The lambda captures nothing on purpose. Its closure dies at the end of this statement while
  // the coroutine is still suspended, so captures would dangle; parameters are kept in the
  // coroutine's own frame.
  s.host.StartTask([](ProfileTabShare& tab, bool* done) -> Task<void> {
    co_await tab.Favor_Char_Change(5);
    *done = true;
  }(s.tab, &done));
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return !s.http.presenter->shown.empty(); }));
  s.http.Linger();
  EXPECT_FALSE(done) << "it waits for the server";
  // Neither the task nor the status may move ahead of the server: the old favourite stays as long
  // as the error dialog waits for an answer.
  EXPECT_EQ(s.status.favor_character, 2);
  s.http.presenter->PressRetry();
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return done; }));
  EXPECT_EQ(s.status.favor_character, 5);
  // The card follows without another OnContentActive: favourite 5 has 5000 points, level 25 in the
  // packed table.
  EXPECT_TRUE(s.Shows("UIIconChar4", "親密度Lv\n25"));
  const auto requests = s.http.peer.server().Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The second request is the retry. It carries the favourite alone, with an empty birthday object
  // and no "count", unlike the body of the edit tab.
  EXPECT_EQ(Json::parse(requests[1].body),
            (Json{{"token", s.http.user().AccessToken}, {"profile", {{"favor_character", 5}}}, {"profileBirthday", Json::object()}}));
  EXPECT_EQ(s.http.peer.server().FindProfile(s.http.user().UserId)->favorCharacter, 5);
}

}  // namespace
}  // namespace nk
