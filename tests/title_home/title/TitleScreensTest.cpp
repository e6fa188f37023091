#include <gtest/gtest.h>

#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/device/Clipboard.h"
#include "platform/device/UrlOpener.h"
#include "platform/input/InputSystem.h"
#include "platform/webview/WebView.h"
#include "scenario/script/AdvDefine.h"
#include "tests/support/Stepping.h"
#include "tests/title_home/title/TitleFixture.h"
#include "title_home/terms/TermsDialog.h"
#include "title_home/terms/WebPages.h"
#include "title_home/title/TitleLogo.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

class TitleScreens : public testing::TitleFixture {
 protected:
  std::vector<std::string> Started() {
    std::vector<std::string> clips;
    // With any other audio device the list stays empty, so Played answers false.
    auto* device = dynamic_cast<NullAudioDevice*>(&AudioSystem::Of(engine()).device());
    if (device)
      for (const AudioStart& start : device->starts()) clips.push_back(start.clip);
    return clips;
  }
  bool Played(const std::string& prefix, const std::string& suffix) {
    // The size check leaves room for exactly one character between the two parts: for "vo_0" and
    // "_1007" that is 4 + 1 + 5 = 10, as in "vo_01_1007". The free character lets the voice vary.
    for (const std::string& clip : Started())
      if (clip.starts_with(prefix) && clip.ends_with(suffix) && clip.size() == prefix.size() + 1 + suffix.size())
        return true;
    return false;
  }
  TermsDialog& terms() { return *dynamic_cast<TermsDialog*>(UIDialogManager::InScene(engine())->FindDialog("TermsDialog")); }
  // The page of the open terms dialog once it has been laid out.
  WebView* ShownPage() {
    WebView* view = terms().view();
    // Null until the page has finished loading, so its address and title are read just when they
    // are settled. It expects the terms dialog to be in the scene.
    return view && view->state() == WebViewState::Shown && !view->loading() ? view : nullptr;
  }
};

TEST_F(TitleScreens, TheLogosFadeInSpeakAndFadeOutThenTheTitleGreetsAndATapOnlyShortensALogo) {
  // Start and Until are avoided here because Until cuts the logo times to 0.05 s, and this test
  // measures the real ones. The plain StepUntil leaves them as they are.
  app_ = std::make_unique<App>(Settings(), std::make_shared<ManualClock>());
  engine().SetFramesWaitForWorkers(true);
  app_->Start();
  ASSERT_TRUE(testing::StepUntil(engine(), [&] { return CurrentMenu() == "TitleLogo"; }));
  auto* logo = engine().scenes().FindObjectOfType<TitleLogo>();
  ASSERT_NE(logo, nullptr);
  ASSERT_EQ(logo->images.size(), 2u);
  EXPECT_TRUE(logo->images[0]->activeSelf());
  EXPECT_FALSE(logo->images[1]->activeSelf());
  // The fader clears over 0.8 s, then a companion greets.
  Step(0.5);
  EXPECT_FALSE(Played("vo_0", "_1007"));
  // Half a second in, the 0.8 s fade was still running, so no voice was due; this step brings the
  // total to 1.0 s, past its end.
  Step(0.5);
  EXPECT_TRUE(Played("vo_0", "_1007"));
  // A finger on the screen ends the wait at once; the tap starts nothing else.
  ASSERT_TRUE(Tap("LogoTouch"));
  // Brings the total to about 1.9 s, so an untouched first logo would still be in its wait. Seeing
  // the second one proves that the tap cut it short.
  Step(0.9);
  EXPECT_FALSE(logo->images[0]->activeSelf());
  EXPECT_TRUE(logo->images[1]->activeSelf()) << "the second logo, well before 2 s had passed";
  EXPECT_EQ(CurrentMenu(), "TitleLogo");
  // Without a finger the second logo waits its 2 s.
  Step(2.5);
  EXPECT_EQ(CurrentMenu(), "TitleLogo");
  ASSERT_TRUE(testing::StepUntil(engine(), [&] { return CurrentMenu() == "Title"; }, 300));
  EXPECT_TRUE(Played("vo_0", "_1011")) << "the title call";
  EXPECT_EQ(SoundManager::InScene(engine())->PlayingBgmName(), "MERLO_M01");
  EXPECT_EQ(InputSystem::Of(engine()).multiTouch(), MultiTouch::Disabled);
  EXPECT_TRUE(log_.Contains("StepManager: steps"));
}

TEST_F(TitleScreens, TheTitleAppliesTheSavedVolumesAndTextSpeed) {
  Start();
  user().bgmVolum = 0.1f;
  user().seVolum = 0.2f;
  user().voiceVolum = 0.3f;
  user().textspeed = 5;
  RepositoryManager::InScene(engine())->SaveUserRepository();
  // Loading the scene again is what applies the values; setting them in the repository does not by
  // itself.
  SceneTransition::InScene(engine())->To("Title");
  // Right after the request the old title still counts as ready, so WaitTitle alone could return
  // at once and the checks would read the old scene.
  ASSERT_TRUE(Until([&] { return SceneTransition::InScene(engine())->changing(); }));
  ASSERT_TRUE(WaitTitle());
  const SoundManager& sound = *SoundManager::InScene(engine());
  EXPECT_FLOAT_EQ(sound.bgmVolume(), 0.1f);
  EXPECT_FLOAT_EQ(sound.seVolume(), 0.2f);
  EXPECT_FLOAT_EQ(sound.voiceVolume(), 0.3f);
  // The saved speed is a setting, not a duration: 5 comes out as 0.02.
  EXPECT_FLOAT_EQ(AdvDefine::Of(engine()).textSpeed, 0.02f);
}

TEST_F(TitleScreens, TheTitleShowsTheVersionAndTheIdOfAnAccountPastTheFirstRun) {
  Start();
  auto text = [&](const char* name) {
    // The class needs its namespace here, since the fixture's own method Text hides the name.
    return engine().scenes().Find(name)->GetComponent<nk::Text>()->text();
  };
  EXPECT_EQ(text("AppVer"), "Ver:" + Settings().appVersion);
  EXPECT_EQ(text("UserID"), "") << "no account";
  const testing::SeededAccount at0 = SeedAccount(0);
  // SeedAccount puts the progress on the server only, while the title goes by the value held in
  // the app.
  user().progress = TutorialProgress::Start;
  SceneTransition::InScene(engine())->To("Title");
  ASSERT_TRUE(Until([&] { return SceneTransition::InScene(engine())->changing(); }));
  ASSERT_TRUE(WaitTitle());
  EXPECT_EQ(text("UserID"), "") << "at progress 0 the id is not shown";
  // The account stays the same and just the progress moves on, so the id appearing now is due to
  // the progress.
  user().progress = TutorialProgress::CharacterSelect;
  SceneTransition::InScene(engine())->To("Title");
  ASSERT_TRUE(Until([&] { return SceneTransition::InScene(engine())->changing(); }));
  ASSERT_TRUE(WaitTitle());
  EXPECT_EQ(text("UserID"), "ID : " + at0.userId);
}

TEST_F(TitleScreens, TheSupportDialogOpensEachPageInItsDialogAndTheContactFormInTheBrowser) {
  Start();
  const testing::SeededAccount account = SeedAccount(4);
  ASSERT_TRUE(Tap("TitleMenuButton"));
  ASSERT_TRUE(WaitDialog("TitleMenuDialog"));
  ASSERT_TRUE(Tap("TitleMenuSupport"));
  ASSERT_TRUE(WaitDialog("TitleSupportDialog"));

  // One row for each page shown inside the app: the button to tap, the text key of the dialog's
  // header, and the address and title expected of the page.
  struct Page {
    const char* button;
    const char* key;
    std::string url;  // empty for HTML text
    std::string title;
  };
  const std::string origin = server().Origin();
  const Page pages[] = {
      {"TitleSupportRules", "terms_of_service", origin + "/api/rule.html", "ぬくりん 利用規約"},
      {"TitleSupportPolicy", "pryvacy_policy", origin + "/web/privacy.html", "ぬくりん プライバシーポリシー"},
      {"TitleSupportRights", "rights_notion", "", "権利表記"},
      {"TitleSupportCredit", "credit", "", "クレジット"},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.button);
    ASSERT_TRUE(Tap(page.button));
    ASSERT_TRUE(WaitDialog("TermsDialog"));
    // The dialog is in front before its page has loaded, so the page needs a wait of its own.
    ASSERT_TRUE(Until([&] { return ShownPage() != nullptr; }));
    EXPECT_EQ(terms().header->gameObject().GetComponent<nk::Text>()->text(), Text(page.key));
    EXPECT_EQ(ShownPage()->url(), page.url);
    EXPECT_EQ(ShownPage()->title(), page.title);
    EXPECT_EQ(ShownPage()->backButton(), WebBackButton::Hidden);
    // Closing must drop the view, otherwise the next round's wait could be met by the page just
    // read.
    ASSERT_TRUE(Tap("TermsDialogClose"));
    ASSERT_TRUE(WaitDialog("TitleSupportDialog")) << "closing the page returns to the support dialog";
    EXPECT_EQ(terms().view(), nullptr) << "the page's copy is gone";
  }

  ASSERT_TRUE(Tap("TitleSupportContact"));
  const auto& opened = UrlOpener::Of(engine()).recorder()->opened();
  // Exactly one address reached the browser, which also shows that the four pages before it stayed
  // inside the app.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], origin + "/web/contact?app_id=" + account.userId);

  ASSERT_TRUE(Tap("TitleSupportUserId"));
  ASSERT_TRUE(WaitDialog("UserIdCopyDialog"));
  EXPECT_EQ(engine().scenes().Find("UserIdText")->GetComponent<nk::Text>()->text(), account.userId);
  ASSERT_TRUE(Tap("UserIdCopyDialogCopy"));
  RecordingClipboard* clipboard = Clipboard::Of(engine()).recorder();
  // The copy is read from the recording clipboard, so the test does not depend on the desktop's.
  EXPECT_EQ(clipboard->GetText(), account.userId);
  EXPECT_EQ(FrontDialog(), "UserIdCopyDialog") << "copying leaves the dialog open";
  // No log line carries the id, whatever was opened or copied.
  for (const auto& line : log_.Lines()) EXPECT_EQ(line.text.find(account.userId), std::string::npos) << line.text;
}

// A clipboard that takes nothing, as one the desktop refuses.
class RefusingClipboard final : public ClipboardPort {
 public:
  // False tells the dialog that the copy failed, which the test below expects it to show to the
  // player.
  bool SetText(const std::string& /*text*/) override { return false; }
  std::optional<std::string> GetText() override { return std::nullopt; }
};

TEST_F(TitleScreens, TheUserIdDialogSaysWhenThereIsNoIdAndWhenTheCopyFailed) {
  Start();
  // Opens the dialog through the manager, without the way through the title menu and the support
  // dialog.
  auto open = [&] {
    UIDialogManager::InScene(engine())->Open("UserIdCopyDialog");
    return WaitDialog("UserIdCopyDialog");
  };
  auto shown = [&](const char* name) { return engine().scenes().Find(name)->GetComponent<nk::Text>()->text(); };
  auto copy = [&] { return engine().scenes().Find("UserIdCopyDialogCopy")->GetComponent<Button>(); };
  // No account on this phone yet: nothing to copy.
  ASSERT_TRUE(open());
  EXPECT_EQ(shown("UserIdText"), "まだアカウントがありません");
  EXPECT_FALSE(copy()->interactable());
  UIDialogManager::InScene(engine())->Close();
  // The first dialog has to be gone before the second opening, or the wait for the same name could
  // be met by the old one.
  ASSERT_TRUE(Until([&] { return FrontDialog().empty(); }));

  SeedAccount(4);
  // Swapped in before the dialog is opened and the copy tapped. The button must still be usable,
  // because the refusal shows only when the copy is tried.
  Clipboard::Of(engine()).SetPort(std::make_unique<RefusingClipboard>());
  ASSERT_TRUE(open());
  EXPECT_TRUE(copy()->interactable());
  ASSERT_TRUE(Tap("UserIdCopyDialogCopy"));
  EXPECT_EQ(shown("CopiedText"), "コピーできませんでした");
}

TEST_F(TitleScreens, TheTermsLinkOpensThePageOverTheQuestionAndClosingItReturnsThere) {
  Start();
  // The account is complete except for the accepted terms, which is why the tap on the title leads
  // to the question.
  SeedAccount(4, /*acceptRules=*/false);
  TapTitle();
  ASSERT_TRUE(WaitDialog("RulesCheckDialog"));
  ASSERT_TRUE(Tap("RulesCheckDialogRules"));
  ASSERT_TRUE(WaitDialog("TermsDialog"));
  ASSERT_TRUE(Until([&] { return ShownPage() != nullptr; }));
  EXPECT_EQ(ShownPage()->title(), "ぬくりん 利用規約");
  ASSERT_TRUE(Tap("TermsDialogClose"));
  EXPECT_TRUE(WaitDialog("RulesCheckDialog"));
  // Opening and closing the page must leave the stored answer at 0, so the player still has to
  // give one.
  EXPECT_EQ(user().rules, 0) << "reading the terms is no answer";
}

TEST_F(TitleScreens, APrivacyAddressFromTheSaveFileOffTheAllowedHostsGivesWayToTheAppsOwn) {
  Start();
  const std::string own = Settings().privacyPolicyUrl;
  // Each row pairs a saved address with the one expected to open. The last four are a foreign host
  // over https, one over http, a script in place of an address, and an empty value.
  const std::pair<std::string, std::string> cases[] = {
      {server().Origin() + "/web/privacy.html", server().Origin() + "/web/privacy.html"},
      {"https://elsewhere.example/privacy.html", own},
      {"http://" + std::string("example.com") + "/privacy.html", own},
      {"javascript:alert(1)", own},
      {"", own},
  };
  for (const auto& [saved, opened] : cases) {
    // Changed in memory alone; the address is worked out anew at each call, so no restart is
    // needed between rows.
    user().policy_html = saved;
    EXPECT_EQ(WebPages::Privacy(engine()).url, opened) << saved;
  }
}

TEST_F(TitleScreens, HelpKeysOpenTheirPageOnTheContentHostAndOddKeysOpenNothing) {
  Start();
  // Trailing slashes are dropped because the expected addresses below add their own before "help".
  std::string host = Settings().contentHost;
  while (host.ends_with('/')) host.pop_back();
  // Turns the missing page of a refused key into the word "none", so that both outcomes compare as
  // text.
  auto help = [&](std::string_view key) -> std::string {
    const auto page = WebPages::Help(engine(), key);
    return page ? page->url : "none";
  };
  // The part after "help_" becomes the file name: "help_bath" gives bath.html, and "help_sleep_2"
  // keeps its inner underscore and digit.
  EXPECT_EQ(help("help_bath"), host + "/help/bath.html");
  EXPECT_EQ(help("help_sleep_2"), host + "/help/sleep_2.html");
  // The dialog is headed by the topic's title from the text table.
  EXPECT_EQ(WebPages::Help(engine(), "help_bath")->key, "help_bath");
  EXPECT_EQ(Text("help_bath"), "お風呂タイマー");
  // The topic ends up in a web address, so these must yield no page: a missing prefix or topic,
  // dots, slashes, a capital letter, a percent sign and a space.
  for (const char* odd : {"", "help", "help_", "help_../x", "help_bath.html", "help_Bath", "help_a/b", "help_%2e",
                          "help_ba th"})
    EXPECT_EQ(help(odd), "none") << odd;
}

}  // namespace
}  // namespace nk
