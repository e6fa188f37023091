/*
 * Drives the title screen from a tap to the scene that follows it, against a local server that
 * records requests and can be told to fail. Each test calls Start, sets up an account or a fault
 * where it needs one, taps the title, then steps the engine until a dialog or scene appears.
 * Results are read from four places: the dialogs, the scene-change lines in the log, the ordered
 * list of endpoints the server saw, and the files in the data folder. That list grows over a test
 * until ClearRequests, so later expectations repeat the earlier entries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/persist/RepositoryManager.h"
#include "foundation/persist/SaveDataUtil.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/AtomicFile.h"
#include "platform/input/InputSystem.h"
#include "platform/device/DeviceInfo.h"
#include "tests/support/TestFiles.h"
#include "tests/title_home/title/TitleFixture.h"
#include "title_home/title/AccountRequest.h"
#include "title_home/title/TitleMain.h"
#include "title_home/title/TitleSession.h"
#include "title_home/title/TutorialRestartDialog.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

using localserver::Fault;
using localserver::FaultRepeat;
using Steps = std::vector<std::string>;

class TitleSequence : public testing::TitleFixture {
 protected:
  // Looks the menu up anew on each call, so no pointer is carried across a scene change. It needs
  // a TitleMain registered under "Title" in the current scene, because the cast result is
  // dereferenced directly.
  TitleMain& title() { return *dynamic_cast<TitleMain*>(MenuManager::InScene(engine())->FindMenu("Title")); }
  bool SequenceEnded() { return title().step() == TitleStep::End; }
  // A body without a password gives an empty string, which the length check of 32 then fails.
  std::string Password(const nlohmann::json& body) { return body.value("password", std::string()); }
};

// An empty password passes, since all_of is true for an empty range; the caller checks the length
// separately.
bool InAlphabet(const std::string& password) {
  return std::all_of(password.begin(), password.end(),
                     [](char c) { return AccountRequest::PWS_CHARS.find(c) != std::string_view::npos; });
}

// Walks the whole path of a new account, then starts again to show that the saved account is
// reused. The tap alone registers nothing visible yet: the endpoints are compared once the terms
// dialog is up, when registration and log-in have both been answered.
TEST_F(TitleSequence, ANewUserRegistersLogsInAcceptsTheTermsRunsTheFirstRunAndReachesTheTutorial) {
  Start();
  TapTitle();
  ASSERT_TRUE(WaitDialog("NewGameDialog"));
  ASSERT_TRUE(Tap("NewGameDialogNewGame"));
  ASSERT_TRUE(WaitDialog("RulesCheckDialog"));
  EXPECT_EQ(Endpoints(), (Steps{"user_registration.php", "login.php"}));

  // The password is made here, sent once and kept: the saved file holds the one sent.
  const nlohmann::json registration = LastBody("user_registration.php");
  const std::string sent = Password(registration);
  EXPECT_EQ(sent.size(), 32u);
  EXPECT_TRUE(InAlphabet(sent)) << sent;
  EXPECT_EQ(registration.value("device", ""), DeviceInfo::kModel) << "a fixed generic model, never the host's name";
  EXPECT_FALSE(registration.contains("token"));
  EXPECT_FALSE(registration.contains("migration_token"));
  // Loaded from disk into a separate object, so the comparison is with what was written and not
  // with the record in memory.
  const auto saved = SaveDataUtil::Of(engine()).Load<UserInformationRepository>("UserInformationRepository");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Password, sent);
  EXPECT_EQ(saved->UserId, user().UserId);
  EXPECT_FALSE(user().UserId.empty());
  EXPECT_EQ(LastBody("login.php").value("id", ""), user().UserId);
  // The value works as a mark that this process has seen progress 0, not as the progress itself:
  // progress 0 at log-in sets it to 1. The tutorial then opens without the restart notice.
  EXPECT_EQ(TitleSession::Of(engine()).firstProgress, 1) << "the log-in reported progress 0";

  ASSERT_TRUE(Tap("RulesCheckDialogOK"));
  // The first run: the names, the birthday skipped; then progress 1 leads to the tutorial.
  ASSERT_TRUE(WaitDialog("FirstPlayNameDialog"));
  TypeInto("FirstPlayNameDialogField", "はるか");
  ASSERT_TRUE(Tap("FirstPlayNameDialogOK"));
  ASSERT_TRUE(WaitDialog("FirstHeroineNameDialog"));
  TypeInto("FirstHeroineNameDialogLast", "春野");
  TypeInto("FirstHeroineNameDialogFirst", "ハル");
  ASSERT_TRUE(Tap("FirstHeroineNameDialogOK"));
  ASSERT_TRUE(WaitDialog("FirstBirthdayDialog"));
  ASSERT_TRUE(Tap("FirstBirthdayDialogSkip"));
  // The scene shows before its story has sent its last requests, so the endpoint count is waited
  // for separately before the list is compared.
  ASSERT_TRUE(Until([&] { return SceneShown("AdvTutorial"); }));
  // The tutorial scene's story asks for the read list and the heroine's names as it starts.
  ASSERT_TRUE(Until([&] { return Endpoints().size() == 7; }));
  EXPECT_EQ(Endpoints(), (Steps{"user_registration.php", "login.php", "set_accept_rules.php", "get_user_profile.php",
                                "set_tutorial.php", "set_user_profile.php", "get_memory.php"}));
  EXPECT_EQ(user().progress, TutorialProgress::InputProfile);
  EXPECT_FALSE(log_.Contains("TutorialRestartDialog")) << "the first progress was 0: no restart notice";
  // Password, user id and access token must not appear in any log line. An empty value would fail
  // here too, because find returns 0 for an empty string.
  for (const std::string& secret : {sent, user().UserId, user().AccessToken})
    for (const auto& line : log_.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;

  // A second start logs in with the saved account and registers nothing; past the first run
  // (progress 1), a new process tells the user the tutorial goes on.
  const std::string id = user().UserId;
  // Drops the requests of the first run, so that the list below holds what the second start sends
  // and nothing else.
  server().ClearRequests();
  Start();
  TapTitle();
  ASSERT_TRUE(WaitDialog("TutorialRestartDialog"));
  EXPECT_EQ(Endpoints(), (Steps{"login.php"}));
  EXPECT_EQ(LastBody("login.php").value("id", ""), id);
  EXPECT_EQ(LastBody("login.php").value("password", ""), sent);
}

// A full disk is imitated by a hook that throws just before the rename that would put the new file
// in place. The server has registered the account by then, but the client must not keep an id it
// could not store, so both fields are expected empty again.
TEST_F(TitleSequence, ARegistrationThatCannotBeSavedIsNoAccountAndTheUserIsToldWhy) {
  Start();
  SaveDataUtil::Of(engine()).writeOptions.beforeRename = [](const std::filesystem::path&) {
    throw FileWriteError(ENOSPC, std::generic_category(), "full");
  };
  TapTitle();
  ASSERT_TRUE(WaitDialog("NewGameDialog"));
  ASSERT_TRUE(Tap("NewGameDialogNewGame"));
  ASSERT_TRUE(WaitDialog("OKDialog"));
  EXPECT_TRUE(user().UserId.empty()) << "the record is as it was";
  EXPECT_TRUE(user().Password.empty());
  EXPECT_FALSE(title().tapDisable) << "a new tap asks again";
  EXPECT_EQ(Endpoints(), (Steps{"user_registration.php"})) << "no log-in without a saved account";

  // With the hook gone the same engine can save again. The list keeps the failed attempt, which is
  // why two registrations stand before the single log-in.
  SaveDataUtil::Of(engine()).writeOptions.beforeRename = nullptr;
  ASSERT_TRUE(Tap("OKDialogOK"));
  ASSERT_TRUE(WaitNoDialogs());
  TapTitle();
  ASSERT_TRUE(WaitDialog("NewGameDialog"));
  ASSERT_TRUE(Tap("NewGameDialogNewGame"));
  ASSERT_TRUE(WaitDialog("RulesCheckDialog"));
  EXPECT_EQ(Endpoints(), (Steps{"user_registration.php", "user_registration.php", "login.php"}));
}

// What the sequence ends in, for every progress, whether this process has seen progress 0,
// and what the size check finds.
TEST_F(TitleSequence, TheNextSceneFollowsTheProgressTheFirstProgressAndTheDownloadSize) {
  // What the size check should meet: nothing to download, something to download, or a failing
  // catalogue request.
  enum class Size { Nothing, Some, Error };
  struct Case {
    int progress;
    int firstProgress;
    Size size;
    // One of "first run", "none", "scene X" for a direct change, or "restart X" when the restart
    // notice has to be confirmed before the change.
    std::string outcome;
  };
  std::vector<Case> cases;
  // Builds 7 x 2 x 3 = 42 cases. The order of the branches below is the rule being tested: an
  // earlier branch wins over a later one.
  for (int progress = 0; progress <= 6; ++progress) {
    for (int firstProgress : {0, 1}) {
      for (Size size : {Size::Nothing, Size::Some, Size::Error}) {
        std::string outcome;
        // Indexed by progress 0 to 5. Progress 6 is settled by an earlier branch, as "scene
        // AssetDownload" or "none", so it does not reach the table.
        const char* scenes[] = {"Title", "AdvTutorial", "AssetDownload", "Home", "Home", "Home"};
        if (progress == 0) {
          // For example, progress 1 ignores a waiting download and still leads to AdvTutorial,
          // while progress 3 with a download goes to AssetDownload without a notice.
          outcome = "first run";  // the first-run set-up comes first (what follows it is above)
        } else if (size == Size::Some && progress >= 2) {
          outcome = "scene AssetDownload";
        } else if (progress == 6) {
          // Nothing left to download and no scene to go to: the sequence ends and the title stays.
          outcome = "none";
        } else if (firstProgress == 1 || progress >= 4) {
          // Progress 4 and above goes straight on, and so does a process that has seen progress 0.
          // With first progress 0 and nothing to download, progress 3 gives "restart Home" and
          // progress 4 gives "scene Home".
          outcome = std::string("scene ") + scenes[progress];
        } else {
          outcome = std::string("restart ") + scenes[progress];
        }
        cases.push_back({progress, firstProgress, size, outcome});
      }
    }
  }

  Start();
  const testing::SeededAccount account = SeedAccount(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "progress " << c.progress << ", first progress " << c.firstProgress
                                      << ", size " << static_cast<int>(c.size));
    // The catalogue fault is injected with FaultRepeat::Always and would otherwise carry over into
    // the next case.
    server().ClearFaults();
    if (c.size == Size::Some) {
      PublishSomething();
    } else {
      // The error case publishes nothing either; it is expected to end like a check that found
      // nothing to download, apart from its log line.
      PublishNothing();
    }
    if (c.size == Size::Error) server().InjectContentFault("catalog.json", Fault::Code(0, 500), FaultRepeat::Always);
    // One account serves all cases; its progress is changed on the server, where the next log-in
    // reads it.
    server().SetProgress(account.userId, c.progress);
    ASSERT_TRUE(WaitTitle());
    // Set before the tap in each case, because a log-in at progress 0 changes the value and it
    // would leak into the cases after it.
    TitleSession::Of(engine()).firstProgress = c.firstProgress;
    // Without this, changedTo would find the scene change of an earlier case.
    log_.Clear();
    TapTitle();
    // A progress 0 run stops at the name dialog and does not reach End, so either one finishes the
    // wait.
    ASSERT_TRUE(Until([&] { return SequenceEnded() || FrontDialog() == "FirstPlayNameDialog"; }));
    // A scene change is asked for at once; the notice opens within its animation.
    Step(1);
    const std::string change = "Scene change: Title -> ";
    // Returns the target of the first change away from the title, or an empty string if there was
    // none: "Scene change: Title -> Home" gives "Home".
    auto changedTo = [&]() -> std::string {
      for (const auto& line : log_.Lines())
        if (line.text.starts_with(change)) return line.text.substr(change.size());
      return "";
    };
    // Later findings replace earlier ones. When the notice is in front it is confirmed first, and
    // the change that follows is recorded as "restart" instead of "scene".
    std::string outcome = "none";
    if (FrontDialog() == "FirstPlayNameDialog") outcome = "first run";
    if (!changedTo().empty()) outcome = "scene " + changedTo();
    if (FrontDialog() == "TutorialRestartDialog") {
      ASSERT_TRUE(Tap("TutorialRestartDialogOK"));
      ASSERT_TRUE(Until([&] { return !changedTo().empty(); }));
      outcome = "restart " + changedTo();
    }
    EXPECT_EQ(outcome, c.outcome);
    // The first run is left at the name dialog, so no size check is expected of it.
    if (c.size == Size::Error && c.progress != 0) EXPECT_TRUE(log_.Contains("SizeCheck Error"));
    // Taps stay off once a run has started: each case starts on a fresh title scene.
    ASSERT_TRUE(Until([&] { return !SceneTransition::InScene(engine())->changing(); }));
    // Removes the name dialog that a first-run case leaves open before the title is loaded again.
    UIDialogManager::InScene(engine())->CloseAll();
    SceneTransition::InScene(engine())->To("Title");
    // Waits for the change to begin. Otherwise WaitTitle in the next case could be satisfied by
    // the title scene that is about to go.
    ASSERT_TRUE(Until([&] { return SceneTransition::InScene(engine())->changing(); }));
  }
}

// The account is already at progress 2 when this process first logs in, so the notice appears. The
// two steps of 0.6 s fall on either side of the 1 s fade: at 0.6 s music still plays, at 1.2 s it
// has stopped.
TEST_F(TitleSequence, AReturningUserAtProgressTwoIsToldAndTheMusicFadesForASecondBeforeTheDownloadScene) {
  Start();
  SeedAccount(2);
  TapTitle();
  ASSERT_TRUE(WaitDialog("TutorialRestartDialog"));
  SoundManager* sound = SoundManager::InScene(engine());
  ASSERT_TRUE(sound->IsPlayingBgm());
  ASSERT_TRUE(Tap("TutorialRestartDialogOK"));
  Step(0.6);
  EXPECT_TRUE(sound->IsPlayingBgm()) << "still fading";
  Step(0.6);
  EXPECT_FALSE(sound->IsPlayingBgm()) << "faded out over 1 s";
  ASSERT_TRUE(Until([&] { return SceneShown("AssetDownload"); }));
}

TEST_F(TitleSequence, AnExpiredTokenIsRenewedOnceAndTheTermsAcceptanceSentAgain) {
  Start();
  const testing::SeededAccount account = SeedAccount(4, /*acceptRules=*/false);
  TapTitle();
  ASSERT_TRUE(WaitDialog("RulesCheckDialog"));
  // The expiry has to fall between the log-in and the acceptance. The client still holds the old
  // token, so the first acceptance is turned down, a second log-in fetches a new token and the
  // acceptance is repeated with it.
  server().ExpireTokensOf(account.userId);
  const std::string oldToken = user().AccessToken;
  ASSERT_TRUE(Tap("RulesCheckDialogOK"));
  ASSERT_TRUE(Until([&] { return SceneShown("Home"); }));
  EXPECT_EQ(Endpoints(), (Steps{"login.php", "set_accept_rules.php", "login.php", "set_accept_rules.php"}));
  const std::string newToken = LastBody("set_accept_rules.php").value("token", "");
  EXPECT_FALSE(newToken.empty());
  EXPECT_NE(newToken, oldToken);
  EXPECT_EQ(user().AccessToken, newToken);
  // Checked on the server's account as well, since a repeated request in the list does not show
  // that the acceptance was stored.
  EXPECT_EQ(server().FindAccount(account.userId)->rulesAccepted, 1);
}

TEST_F(TitleSequence, TermsAreAcceptedOnlyOnceTheDialogHasClosedAndARefusalReturnsToTheTitle) {
  Start();
  const testing::SeededAccount account = SeedAccount(5, /*acceptRules=*/false);
  TapTitle();
  ASSERT_TRUE(WaitDialog("RulesCheckDialog"));
  ASSERT_TRUE(Tap("RulesCheckDialogNo"));
  // The refusal reloads the title scene. The log line is waited for first, because the old title
  // is still on show when the button is tapped.
  ASSERT_TRUE(Until([&] { return log_.Contains("Scene change: Title -> Title"); }));
  ASSERT_TRUE(WaitTitle());
  EXPECT_EQ(Endpoints(), (Steps{"login.php"})) << "a refusal posts nothing";

  // The next tap logs in again and asks again; OK answers only once the dialog has closed.
  TapTitle();
  ASSERT_TRUE(WaitDialog("RulesCheckDialog"));
  // Goes straight to the input system so that the Until below can watch the dialog while it
  // closes.
  InputSystem::Of(engine()).Tap("RulesCheckDialogOK");
  const Ref<UIDialog> rules(UIDialogManager::InScene(engine())->FindDialog("RulesCheckDialog"));
  // Proves that the closing phase was seen at least once; without it the checks inside the
  // predicate could pass by not running.
  bool sawClosing = false;
  ASSERT_TRUE(Until([&] {
    // Runs at each poll of the wait. While the dialog is closing but still active, neither the
    // local record nor the server may have the answer.
    if (rules && rules->IsClosing() && rules->gameObject().activeSelf()) {
      sawClosing = true;
      EXPECT_EQ(user().rules, 0) << "no answer while the dialog closes";
      EXPECT_EQ(Sent("set_accept_rules.php"), 0);
    }
    return SceneShown("Home");
  }));
  EXPECT_TRUE(sawClosing);
  EXPECT_EQ(Endpoints(), (Steps{"login.php", "login.php", "set_accept_rules.php"}));
  const nlohmann::json accepted = LastBody("set_accept_rules.php");
  EXPECT_EQ(accepted.value("rules", 0), 1);
  EXPECT_EQ(accepted.value("privacy_policy", 0), 1);
  EXPECT_EQ(server().FindAccount(account.userId)->rulesAccepted, 1);
}

TEST_F(TitleSequence, ALoginRefusedOffersAResetThatKeepsTheOldFileAsideAndStartsFromFourDefaultFiles) {
  Start();
  SeedAccount(4);
  // The wrong password is saved to disk too, so the file read below is the one the reset has to
  // preserve byte for byte.
  user().Password = "not the account's password";
  RepositoryManager::InScene(engine())->SaveUserRepository();
  const std::filesystem::path data = Settings().DataFolder();
  const auto oldFile = testing::ReadFileBytes(data / "UserInformationRepository");

  // "No" closes the question; the title can be tapped again.
  TapTitle();
  // A refused log-in asks with the reset question, whereas a network failure shows
  // NetworkErrorDialog.
  ASSERT_TRUE(WaitDialog("ConfirmDialog"));
  auto* question = dynamic_cast<ConfirmDialog*>(UIDialogManager::InScene(engine())->ActiveDialogs().back());
  EXPECT_EQ(question->message->text(), TitleMain::kLoginFailedMessage);
  ASSERT_TRUE(Tap("ConfirmDialogNo"));
  ASSERT_TRUE(WaitNoDialogs());
  TapTitle();
  ASSERT_TRUE(WaitDialog("ConfirmDialog"));
  EXPECT_EQ(Endpoints(), (Steps{"login.php", "login.php"}));

  // "Yes": the old file is kept aside first, then four default files and the title again.
  ASSERT_TRUE(Tap("ConfirmDialogYes"));
  ASSERT_TRUE(Until([&] { return log_.Contains("Scene change: Title -> Title"); }));
  ASSERT_TRUE(WaitTitle());
  std::vector<std::filesystem::path> kept;
  // The kept copy is found by its prefix, as the rest of its name is not fixed here. Exactly one
  // is expected: answering "No" earlier must not have made one.
  for (const auto& entry : std::filesystem::directory_iterator(data))
    if (entry.path().filename().string().starts_with("UserInformationRepository.reset-")) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(testing::ReadFileBytes(kept[0]), oldFile) << "the account's only copy is kept";
  for (const char* name : {"UserInformationRepository", "OptionRepository", "CacheRepository", "historyRepository"})
    EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
  // Reads the new file back from disk, so the empty id and password below are those of the file
  // and not what memory happened to hold.
  ASSERT_TRUE(RepositoryManager::InScene(engine())->LoadUserRepository());
  EXPECT_TRUE(user().UserId.empty());
  EXPECT_TRUE(user().Password.empty());
  TapTitle();
  EXPECT_TRUE(WaitDialog("NewGameDialog"));
}

TEST_F(TitleSequence, ATransportFailureAtLoginIsNeverTakenForARefusedLogin) {
  Start();
  SeedAccount(4);
  // Three ways of getting no usable answer: a dropped connection, a 502 whose body is not JSON,
  // and an empty 500. None of them says that the account is wrong, so the reset question must stay
  // hidden.
  for (const Fault& fault : {Fault::Drop(), Fault::NonJson("", 502), Fault::Empty(500)}) {
    server().InjectFault("login.php", fault);
    // The wait for "Title -> Home" further down must match this pass, not the one before.
    log_.Clear();
    TapTitle();
    ASSERT_TRUE(WaitDialog("NetworkErrorDialog"));
    EXPECT_EQ(UIDialogManager::InScene(engine())->FindDialog("ConfirmDialog")->gameObject().activeSelf(), false);
    // The retry logs in; the sequence goes on.
    ASSERT_TRUE(Tap("NetworkErrorDialogOK"));
    ASSERT_TRUE(Until([&] { return log_.Contains("Scene change: Title -> Home"); }));
    ASSERT_TRUE(Until([&] { return SceneShown("Home"); }));
    // Back to the title for the next fault; the saved account stays the same throughout.
    SceneTransition::InScene(engine())->To("Title");
    ASSERT_TRUE(WaitTitle());
  }
  // After all three failures no reset copy may exist, which shows that the user's record was not
  // put aside.
  const auto files = std::filesystem::directory_iterator(Settings().DataFolder());
  for (const auto& entry : files) EXPECT_FALSE(entry.path().filename().string().starts_with("UserInformationRepository.reset-"));
}

// An error code in a proper answer leaves the first run unfinished behind its dialog. The dialog
// is closed without a button press, and the second tap starts a fresh run; two log-ins in the list
// show that the first run sent nothing more.
TEST_F(TitleSequence, AnErrorAnswerLetsTheTitleBeTappedAgainAndTheNewRunGivesTheOldOneUp) {
  Start();
  SeedAccount(4);
  server().InjectFault("login.php", Fault::Code(10000003));
  TapTitle();
  ASSERT_TRUE(WaitDialog("AuthenticationErrorDialog"));
  EXPECT_FALSE(title().tapDisable);
  UIDialogManager::InScene(engine())->CloseAll();
  ASSERT_TRUE(WaitNoDialogs());
  TapTitle();
  ASSERT_TRUE(Until([&] { return SceneShown("Home"); }));
  EXPECT_EQ(Endpoints(), (Steps{"login.php", "login.php"}));
}

}  // namespace
}  // namespace nk
