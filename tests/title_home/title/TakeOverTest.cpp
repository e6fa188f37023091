/*
 * Drives the take-over of an account from the title screen and the options menu through the real
 * app, with a local server answering. Helpers set the server up with posts of their own, the
 * dialogs are then tapped and typed into as a player would, and the outcome is read from three
 * places: the dialogs, the server's record of requests and the save data on disk. The large test
 * runs a table of callers and server answers on one server, wiping the app's data between rows.
 * The others cover a cancel, a registration reply without an id, and refused credentials.
 */
#include <gtest/gtest.h>

#include "foundation/persist/RepositoryManager.h"
#include "foundation/persist/SaveDataUtil.h"
#include "foundation/sound/SoundManager.h"
#include "platform/canvas/InputField.h"
#include "platform/input/InputSystem.h"
#include "tests/support/Stepping.h"
#include "tests/title_home/title/TitleFixture.h"
#include "tools/local_server/Fault.h"
#include "title_home/title/TakeOverFlow.h"
#include "title_home/title/TakeOverInputDialog.h"
#include "title_home/title/TitleMain.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using Steps = std::vector<std::string>;

class TakeOver : public testing::TitleFixture {
 protected:
  // A start of the app on an empty data folder.
  void StartAfresh() {
    // The app goes before its folder, so the old run can neither use nor rewrite the files being
    // removed. The server is not touched: its accounts and members outlive this call.
    app_.reset();
    std::filesystem::remove_all(Settings().DataFolder());
    Start();
  }
  // An account on the server that is not the app's: registered, terms accepted, at progress 4.
  testing::SeededAccount RegisterElsewhere() {
    // The empty id is filled from the reply below. The posts run on the app's engine, so the app
    // must have been started first.
    testing::SeededAccount account{"", "elsewherePassword0123456789abcd"};
    account.userId = PostDirect("user_registration.php", {{"device", "old"}, {"os", "old"}, {"password", account.password}})
                         .at("user_id")
                         .dump();
    // Accepting the terms needs a log-in token, so the log-in comes between the registration and
    // the acceptance.
    const std::string token = Token(account);
    PostDirect("set_accept_rules.php", {{"token", token}, {"rules", 1}, {"privacy_policy", 1}});
    server().SetProgress(account.userId, 4);
    return account;
  }
  std::string Token(const testing::SeededAccount& account) {
    // A reply without a token makes at() throw, which fails the test here instead of letting an
    // empty token travel on.
    return PostDirect("login.php", {{"id", account.userId}, {"password", account.password}}).at("token");
  }
  // The member's log-in belongs to the account, as a take-over from that account's phone
  // leaves it.
  void Link(const std::string& email, const std::string& password, const testing::SeededAccount& account) {
    server().AddMember(email, password);
    // The account's own token goes with the member's log-in, and that is what ties the two
    // together on the server. Later migrations with this log-in then answer as verified.
    const nlohmann::json reply =
        PostDirect("user_migration.php", {{"email", email}, {"veltra_password", password}, {"token", Token(account)}});
    // A reply that lacks the field reads as -1 and fails too. The assertion leaves this helper but
    // not the test that called it.
    ASSERT_EQ(reply.value("verified", -1), 0) << reply.dump();
  }

  TakeOverInputDialog& input() {
    // The dialog must be present in the scene, because the result of the cast is dereferenced
    // unchecked. Callers wait for it first.
    return *dynamic_cast<TakeOverInputDialog*>(UIDialogManager::InScene(engine())->FindDialog("TakeOverInputDialog"));
  }
  // Returns right after the tap on OK, while the request may still be under way, so callers have
  // to wait for its effects. Typing does not empty the fields beforehand.
  void Enter(const std::string& email, const std::string& password) {
    ASSERT_TRUE(WaitDialog("TakeOverInputDialog"));
    TypeInto("TakeOverInputDialogEmail", email);
    TypeInto("TakeOverInputDialogPassword", password);
    ASSERT_TRUE(Tap("TakeOverInputDialogOK"));
  }
  // The texts of the OK dialog in front.
  std::pair<std::string, std::string> Message() {
    auto* ok = dynamic_cast<OKDialog*>(UIDialogManager::InScene(engine())->FindDialog("OKDialog"));
    return {ok->title->text(), ok->message->text()};
  }
  // Reads the stored copy, not the repository in memory, so a check on it proves that the app has
  // saved. Without a stored copy it returns a default object.
  UserInformationRepository Saved() {
    auto saved = SaveDataUtil::Of(engine()).Load<UserInformationRepository>("UserInformationRepository");
    return saved ? *saved : UserInformationRepository{};
  }
  void OpenTitleMenuTakeOver() {
    ASSERT_TRUE(Tap("TitleMenuButton"));
    ASSERT_TRUE(WaitDialog("TitleMenuDialog"));
    ASSERT_TRUE(Tap("TitleMenuTakeOver"));
  }
  // Logs the app's account in outside the title sequence, as this launch's log-in would.
  void LogIn() { user().AccessToken = Token({user().UserId, user().Password}); }
};

// Every caller, with a member whose log-in belongs to another account (verified) and one
// without an account (not verified).
TEST_F(TakeOver, EachCallerLeadsEachAnswerOfTheServerToItsOutcome) {
  struct Case {
    TakeOverCaller caller;
    bool verified;
  };
  const Case cases[] = {
      {TakeOverCaller::TitleSequence, true},         {TakeOverCaller::TitleSequence, false},
      {TakeOverCaller::TitleMenu, true},             {TakeOverCaller::TitleMenu, false},
      {TakeOverCaller::TitleMenuWithAccount, true},  {TakeOverCaller::TitleMenuWithAccount, false},
      {TakeOverCaller::OptionsMenu, true},           {TakeOverCaller::OptionsMenu, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The leading colons are needed: inside nk, testing means nk::testing, and the fixture has a
    // Message of its own.
    SCOPED_TRACE(::testing::Message() << "caller " << static_cast<int>(c.caller) << ", verified " << c.verified);
    const std::string email = "member" + std::to_string(++n) + "@mail.jp";
    const std::string memberPassword = "veltra-" + std::to_string(n);
    StartAfresh();
    // These two callers start with an account saved on the device. That decides whether a token is
    // sent, whether the saved password is reused and, for an unverified member, whether anything
    // is registered.
    const bool ownAccount = c.caller == TakeOverCaller::TitleMenuWithAccount || c.caller == TakeOverCaller::OptionsMenu;
    testing::SeededAccount own;
    if (ownAccount) own = SeedAccount(4);
    testing::SeededAccount old;
    if (c.verified) {
      // This account stands for the one on the player's former phone. Linking the member to it is
      // what makes the server's answer verified; a member merely added has no account behind it.
      old = RegisterElsewhere();
      Link(email, memberPassword, old);
    } else {
      server().AddMember(email, memberPassword);
    }
    // The set-up above has itself posted registrations, log-ins and a migration. Dropping them
    // makes the counts and last bodies below speak of the app's requests.
    server().ClearRequests();
    const std::string titleKey = c.caller == TakeOverCaller::OptionsMenu ? "take_over" : "help_take_over";

    switch (c.caller) {
      case TakeOverCaller::TitleSequence:
        TapTitle();
        ASSERT_TRUE(WaitDialog("NewGameDialog"));
        ASSERT_TRUE(Tap("NewGameDialogTakeOver"));
        break;
      case TakeOverCaller::TitleMenu:
      case TakeOverCaller::TitleMenuWithAccount:
        OpenTitleMenuTakeOver();
        break;
      case TakeOverCaller::OptionsMenu:
        // The flow takes this caller's token as an argument, so the log-in has to come before the
        // start.
        LogIn();
        TakeOverFlow::Start(engine(), TakeOverCaller::OptionsMenu, user().AccessToken);
        break;
    }
    Enter(email, memberPassword);
    // Until the request arrives, LastBody gives an empty object, so this also serves as the wait
    // for the first migration request.
    ASSERT_TRUE(Until([&] { return LastBody("user_migration.php").contains("email"); }));
    const nlohmann::json migration = LastBody("user_migration.php");
    EXPECT_EQ(migration.value("email", ""), email);
    // Tests that the key itself is there or absent; an empty token sent by a caller without an
    // account would fail.
    EXPECT_EQ(migration.contains("token"), ownAccount) << "a token only where the caller has one";
    if (c.caller == TakeOverCaller::OptionsMenu) EXPECT_EQ(migration.value("token", ""), user().AccessToken);
    if (c.caller == TakeOverCaller::TitleMenuWithAccount)
      EXPECT_TRUE(user().AccessToken.empty()) << "the take-over's log-in token is not kept";

    // Six of the eight rows register: the four verified ones, plus the unverified ones of the two
    // callers without an account. With an account of its own and an unverified member, the app
    // keeps what it has.
    const bool registers = c.verified || c.caller == TakeOverCaller::TitleSequence || c.caller == TakeOverCaller::TitleMenu;
    // The confirmation belongs to verified members; for the others the result message comes
    // without a question.
    if (c.verified) {
      ASSERT_TRUE(WaitDialog("ConfirmImportantDialog"));
      auto* confirm = dynamic_cast<ConfirmDialog*>(UIDialogManager::InScene(engine())->FindDialog("ConfirmImportantDialog"));
      EXPECT_EQ(confirm->title->text(), Text("help_take_over")) << "every caller's confirmation";
      EXPECT_EQ(confirm->message->text(), Text("take_over_confirm"));
      ASSERT_TRUE(Tap("ConfirmImportantDialogYes"));
    }
    ASSERT_TRUE(WaitDialog("OKDialog"));
    // An unverified member gets the same message whoever the caller is. The caller matters just
    // for verified ones, where the options menu has a text of its own.
    const std::string messageKey = !c.verified                                 ? "take_over_registration_complete"
                                   : c.caller == TakeOverCaller::OptionsMenu ? "take_over_complete_title"
                                                                             : "take_over_complete";
    EXPECT_EQ(Message(), std::make_pair(Text(titleKey), Text(messageKey)));

    EXPECT_EQ(Sent("user_registration.php"), registers ? 1 : 0);
    if (registers) {
      const nlohmann::json registration = LastBody("user_registration.php");
      EXPECT_FALSE(registration.value("migration_token", "").empty());
      const std::string password = registration.value("password", "");
      // With no saved password to reuse, the app makes one of 32 characters. In both cases the
      // password sent must be the one that ends up in the save data.
      if (ownAccount) {
        EXPECT_EQ(password, own.password) << "the saved password goes with the take-over";
      } else {
        EXPECT_EQ(password.size(), 32u);
      }
      EXPECT_EQ(Saved().Password, password);
      if (c.verified) {
        EXPECT_EQ(Saved().UserId, old.userId) << "the member's account comes to this device";
      } else {
        EXPECT_FALSE(Saved().UserId.empty());
      }
    } else {
      EXPECT_EQ(Saved().UserId, own.userId) << "nothing registered, the account stays";
    }

    // What follows the message differs by caller, so the final state is checked after it is
    // dismissed.
    ASSERT_TRUE(Tap("OKDialogOK"));
    switch (c.caller) {
      case TakeOverCaller::TitleSequence:
        // The sequence checks the account again and logs in with the one registered.
        ASSERT_TRUE(Until([&] { return LastBody("login.php").contains("id"); }));
        EXPECT_EQ(LastBody("login.php").value("id", ""), Saved().UserId);
        break;
      case TakeOverCaller::TitleMenu:
        ASSERT_TRUE(WaitDialog("TitleMenuDialog")) << "only the message closes";
        break;
      case TakeOverCaller::TitleMenuWithAccount:
        // In the unverified row two log-ins are awaited: the take-over's own, which fetched the
        // token for the migration, and the one of the title sequence that starts afterwards.
        if (c.verified) {
          ASSERT_TRUE(WaitDialog("TitleMenuDialog"));
        } else {
          // Every dialog closes and the title's sequence starts, logging the account in.
          ASSERT_TRUE(Until([&] { return Sent("login.php") == 2; }));
          EXPECT_EQ(LastBody("login.php").value("id", ""), own.userId);
          ASSERT_TRUE(Until([&] { return SceneShown("Home"); }));
        }
        break;
      case TakeOverCaller::OptionsMenu:
        // The flow was started from the title scene here, so a return to the title is logged as a
        // change from Title to Title.
        if (c.verified) {
          ASSERT_TRUE(Until([&] { return log_.Contains("Scene change: Title -> Title"); }));
        } else {
          ASSERT_TRUE(WaitNoDialogs());
          EXPECT_FALSE(log_.Contains("Scene change: Title -> Title"));
        }
        break;
    }
    // No log line carries an id, a password, a token or the member's log-in.
    std::vector<std::string> secrets = {email, memberPassword, Saved().UserId, Saved().Password,
                                        migration.value("token", ""), user().AccessToken};
    // Accounts that this row did not set up have empty fields, which the loop below skips.
    for (const testing::SeededAccount* account : {&own, &old}) {
      secrets.push_back(account->userId);
      secrets.push_back(account->password);
    }
    for (const std::string& secret : secrets) {
      // An empty string is found at position 0 of any line, so it would fail the check without a
      // leak.
      if (secret.empty()) continue;
      for (const auto& line : log_.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
    // The log capture spans the rows. The options menu's verified row logs a scene change whose
    // absence the next row asserts, so old lines must go.
    log_.Clear();
  }
}

TEST_F(TakeOver, ACancelAsksAgainForANewGameOrATakeOver) {
  Start();
  TapTitle();
  ASSERT_TRUE(WaitDialog("NewGameDialog"));
  ASSERT_TRUE(Tap("NewGameDialogTakeOver"));
  ASSERT_TRUE(WaitDialog("TakeOverInputDialog"));
  // Pressing take-over stores 2 as the answer; the cancel has to bring it back to 0, or the
  // repeated check would find the question already answered.
  EXPECT_EQ(user().newGame, 2);
  ASSERT_TRUE(Tap("TakeOverInputDialogCancel"));
  ASSERT_TRUE(WaitDialog("NewGameDialog")) << "the account check runs again";
  EXPECT_EQ(user().newGame, 0) << "the answer is asked anew, not reused";
  // Neither opening the input dialog nor cancelling it sends a title request.
  EXPECT_TRUE(Endpoints().empty());
}

TEST_F(TakeOver, ARegistrationReplyWithoutAUserIdEndsTheTakeOverAndTheTitleAsksAgain) {
  Start();
  server().AddMember("sora@mail.jp", "member-pass");
  // An empty object still parses, so what fails is the missing id, not the reading of the reply.
  server().InjectFault("user_registration.php", localserver::Fault::NonJson("{}"));
  TapTitle();
  ASSERT_TRUE(WaitDialog("NewGameDialog"));
  ASSERT_TRUE(Tap("NewGameDialogTakeOver"));
  Enter("sora@mail.jp", "member-pass");
  // Waiting for the request first ensures that the dialog awaited next is one seen after the
  // registration was sent.
  ASSERT_TRUE(Until([&] { return Sent("user_registration.php") == 1; }));
  ASSERT_TRUE(WaitDialog("NewGameDialog")) << "the account check runs again instead of waiting for ever";
  EXPECT_TRUE(Saved().UserId.empty());
  EXPECT_TRUE(log_.Contains("the reply carries no user id"));

  // The next answer is whole: the same screen takes the take-over to its end.
  ASSERT_TRUE(Tap("NewGameDialogTakeOver"));
  Enter("sora@mail.jp", "member-pass");
  ASSERT_TRUE(WaitDialog("OKDialog"));
  EXPECT_FALSE(Saved().UserId.empty());
}

TEST_F(TakeOver, WrongCredentialsShowTheMessageAndTheSameDialogTakesANewAttemptWithTheTextsKept) {
  Start();
  server().AddMember("hana@mail.jp", "right");
  TapTitle();
  ASSERT_TRUE(WaitDialog("NewGameDialog"));
  ASSERT_TRUE(Tap("NewGameDialogTakeOver"));
  // 10000006: the member's password is wrong; 10010001: the address is no address.
  for (const auto& [email, password] : {std::pair{"hana@mail.jp", "wrong"}, std::pair{"hana-mail.jp", "right"}}) {
    SCOPED_TRACE(email);
    ASSERT_TRUE(WaitDialog("TakeOverInputDialog"));
    // The dialog keeps the texts of the round before, so they are emptied before new ones are
    // typed.
    input().id->SetText({});
    input().password->SetText({});
    Enter(email, password);
    EXPECT_FALSE(input().editable()) << "locked while the request runs";
    ASSERT_TRUE(WaitDialog("OKDialog"));
    EXPECT_EQ(Message().second, TakeOverInputDialog::kWrongCredentials);
    ASSERT_TRUE(Tap("OKDialogOK"));
    ASSERT_TRUE(WaitDialog("TakeOverInputDialog"));
    EXPECT_TRUE(input().editable());
    EXPECT_TRUE(input().id->IsInteractable());
    EXPECT_EQ(input().id->text(), email) << "the typed texts are kept";
    EXPECT_EQ(input().password->text(), password);
  }
  // Replaces the kept texts directly and confirms in the same dialog, without going back through
  // the title.
  input().id->SetText("hana@mail.jp");
  input().password->SetText("right");
  ASSERT_TRUE(Tap("TakeOverInputDialogOK"));
  ASSERT_TRUE(WaitDialog("OKDialog"));
  EXPECT_EQ(Message().second, Text("take_over_registration_complete"));
  // Three attempts make three migration requests, and just the accepted one is followed by a
  // registration. No log-in appears, as the app has no account yet and the message is still open.
  EXPECT_EQ(Endpoints(), (Steps{"user_migration.php", "user_migration.php", "user_migration.php", "user_registration.php"}));
}

}  // namespace
}  // namespace nk
