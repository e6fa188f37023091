/*
 * Feeds scripts of http commands to the headless driver and checks three sides of the result: the
 * printed text, the exit code and what reached the local server. RunScript starts an app, runs a
 * script to its end and hands back the output. ServedApp supplies an app already pointed at a
 * running test server, while the tests of the serve command choose the address themselves because
 * the script has to open the port. Printed secrets are checked in a whole session and, at the end,
 * on the masking function alone.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "app/driver/SecretWords.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/core/AtomicFile.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestServer.h"

namespace nk {
namespace {

using testing::TestServer;

// Starts the app itself, so callers pass one that has not been started. The exit code goes out
// through the pointer when one is given; callers preset it to -1, so a code that was not written
// cannot pass for 0 or 1.
std::string RunScript(App& app, const std::string& script, int* exitCode = nullptr) {
  std::ostringstream out;
  HeadlessDriver driver(app, out);
  app.Start();
  std::istringstream in(script);
  const int code = driver.Run(in);
  if (exitCode) *exitCode = code;
  return out.str();
}

// The search resumes one character after the last match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The app's settings in the folder, pointed at the test server and trusting its authority.
AppSettings SettingsFor(TestServer& peer, const testing::TempFolder& folder) {
  AppSettings settings = testing::SettingsIn(folder);
  settings.apiRoot = peer.server().ApiRoot();
  settings.caFile = peer.certificates().caFile.string();
  return settings;
}

// A test server and an app in a data folder of its own that uses it, on a stepped clock.
struct ServedApp {
  // The order of the members matters: the settings need the server's address and the folder, and
  // the app needs the settings. Destruction runs the other way, so the app is gone before the
  // server it talks to.
  TestServer peer;
  testing::TempFolder folder;
  // Kept beside the app so that a test can find the data folder on disk.
  const AppSettings settings = SettingsFor(peer, folder);
  App app{settings, std::make_shared<ManualClock>()};
};

TEST(HttpCommands, RegisterLogInAndPostThroughTheClientPrintingNoSecret) {
  ServedApp served;
  int exitCode = -1;
  const std::string text =
      RunScript(served.app,
                "step 2\nhttp register\nhttp login\nhttp post user_status.php\nhttp post bogus.php\n"
                "http post login.php id=100001 \"password=hunter two 42\"\n"
                "http post set_user_data.php \"userData={\\\"character_id\\\":2}\"\n",
                &exitCode);
  // An error reply does not fail the script: the post to bogus.php ends in a 404 and the exit code
  // is still 0.
  EXPECT_EQ(exitCode, 0) << text;
  EXPECT_NE(text.find(R"(request user_registration.php {"password":"***","device":"headless","os":"linux"})"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"(reply {"code":0,"user_id":"***"})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"(request login.php {"id":"***","password":"***"})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"(request user_status.php {"token":"***"})"), std::string::npos) << text;
  // Ordinary values stay readable in a reply; the masking does not blank the whole body.
  EXPECT_NE(text.find("\"coin\":0"), std::string::npos) << text;
  // An unknown endpoint: the server's 404 page ends in the retry row.
  EXPECT_NE(text.find("error 404"), std::string::npos) << text;
  // Credentials typed in the script are masked in its echo as in the request.
  EXPECT_NE(text.find("> http post login.php id=*** password=***\n"), std::string::npos) << text;
  // The quoted password contains spaces, so this also shows that no part after the first space
  // slips past the mask.
  EXPECT_EQ(text.find("hunter two"), std::string::npos) << text;
  EXPECT_EQ(text.find("100001"), std::string::npos) << text;

  const auto& user = RepositoryManager::InScene(served.app.engine())->userInformationRepository;
  // Has to hold before the loop: searching for an empty string succeeds at position 0, so a
  // missing token would be reported there as a printed one.
  ASSERT_FALSE(user.AccessToken.empty());
  for (const std::string& secret : {user.UserId, user.Password, user.AccessToken})
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  // What the server saw: the account exists with that password, and a value in braces went
  // as the JSON it spells.
  ASSERT_TRUE(served.peer.server().FindAccount(user.UserId));
  // The 2 comes from the character_id in the posted braces, so the server received an object and
  // not a quoted string.
  EXPECT_EQ(served.peer.server().FindProfile(user.UserId)->homeCharacter, 2);
}

// The opening brace is what marks a value as JSON, so "{oops" is parsed, fails and ends the run
// with 1.
TEST(HttpCommands, AValueInBracesThatIsNoJsonIsRefusedBeforeAnythingIsSent) {
  ServedApp served;
  int exitCode = -1;
  const std::string text = RunScript(
      served.app, "step 2\nhttp register\nhttp login\nhttp post set_user_data.php userData={oops\n", &exitCode);
  EXPECT_EQ(exitCode, 1) << text;
  EXPECT_NE(text.find("http post: userData is not valid JSON"), std::string::npos) << text;
  // The echo of the script line reads "http post set_user_data.php", so this counts logged
  // requests and not the echo.
  EXPECT_EQ(Count(text, "request set_user_data.php"), 0u) << text;
}

TEST(HttpCommands, ServesTheLocalServerProgramAndShowsATokenRenewal) {
  int port = 0;
  {
    // Borrows a free port: the probe listens, its number is noted, and the end of the block closes
    // it so that the script's own serve can take the same port.
    TestServer probe(TestServer::Transport::Http);
    port = probe.server().port();
  }
  testing::TempFolder folder;
  AppSettings settings = testing::SettingsIn(folder);
  settings.apiRoot = "http://127.0.0.1:" + std::to_string(port) + "/api";
  App app(settings, std::make_shared<ManualClock>());
  int exitCode = -1;
  const std::string text = RunScript(
      app, "step 2\nhttp serve\nhttp register\nhttp login\nhttp expire\nhttp post user_status.php\nquit\n", &exitCode);
  EXPECT_EQ(exitCode, 0) << text;
  EXPECT_NE(text.find("local server: " + settings.apiRoot), std::string::npos) << text;
  // The expired token: the renewal's log-in, the error, the re-send and its reply.
  const std::string after = text.substr(text.find("http post user_status.php"));
  // The text is cut at the echo of the post, so the script's earlier log-in cannot match here. The
  // renewal's request is printed before the error that caused it.
  EXPECT_NE(after.find("request login.php {\"id\":\"***\",\"password\":\"***\"}\nerror 10000001\n"), std::string::npos)
      << after;
  // One is the request refused for its expired token, the other the re-send after the renewal.
  EXPECT_EQ(Count(after, "request user_status.php"), 2u) << after;
  EXPECT_NE(after.find("reply {\"badges\""), std::string::npos) << after;
}

TEST(HttpCommands, AFailedServeEndsTheScriptBeforeItTalksToWhatHoldsThePort) {
  // The port of the api_root is another server's: the serve cannot listen there.
  TestServer other(TestServer::Transport::Http);
  testing::TempFolder folder;
  AppSettings settings = testing::SettingsIn(folder);
  // Two ways for the serve to fail: a port that is already taken, and an api_root that names
  // another host.
  const struct {
    std::string apiRoot;
  } cases[] = {{other.server().ApiRoot()}, {"https://api.example.jp/api"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apiRoot);
    settings.apiRoot = c.apiRoot;
    // A fresh app for each case, since the api_root is handed over when the app is built.
    App app(settings, std::make_shared<ManualClock>());
    int exitCode = -1;
    const std::string text = RunScript(app, "step 2\nhttp serve\nhttp register\nscene\n", &exitCode);
    EXPECT_EQ(exitCode, 1) << text;
    EXPECT_NE(text.find("error: http serve: "), std::string::npos) << text;
    EXPECT_NE(text.find("error: the script ends here"), std::string::npos) << text;
    // A line is echoed when it runs, so a missing echo shows that the script stopped before the
    // registration.
    EXPECT_EQ(text.find("> http register"), std::string::npos) << "no line runs after the failed serve:\n" << text;
  }
  // In the first case the api_root leads to this very server, so a registration that ran on would
  // have shown up in its requests.
  EXPECT_TRUE(other.server().Requests().empty()) << "nothing reached the server on that port";
}

TEST(HttpCommands, ARegistrationWhoseSaveFailsShowsWhyAndIsNotDone) {
  ServedApp served;
  std::ostringstream out;
  HeadlessDriver driver(served.app, out);
  served.app.Start();
  // The app needs to have written its user record before the test can take a copy of it to compare
  // with later.
  driver.StepFrames(2);
  // The user record's next file cannot be made (a folder stands where its temporary file
  // goes); unlike a read-only folder, this also holds for root.
  const auto record = served.settings.DataFolder() / "UserInformationRepository";
  const std::string before = testing::ReadFileText(record);
  ASSERT_FALSE(before.empty());
  // The inner folder keeps the blocking one from being empty, so a plain remove cannot clear it
  // out of the way.
  std::filesystem::create_directories(TemporaryPathFor(record) / "blocked");
  std::istringstream script("http register\ndialogs\n");
  EXPECT_EQ(driver.Run(script), 1);
  const std::string text = out.str();
  EXPECT_NE(text.find("error: http register: the account could not be saved"), std::string::npos) << text;
  EXPECT_EQ(text.find("registered: the account is saved"), std::string::npos) << text;
  const auto open = UIDialogManager::InScene(served.app.engine())->ActiveDialogs();
  ASSERT_EQ(open.size(), 1u) << text;
  // The cast gives null for a dialog of another type, which the next check turns into a failure
  // before the texts are read.
  auto* dialog = dynamic_cast<OKDialog*>(open.back());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title->text(), "保存エラー");
  EXPECT_NE(dialog->message->text().find("データを保存できませんでした。"), std::string::npos) << dialog->message->text();
  EXPECT_NE(dialog->message->text().find("同じ名前のファイルかフォルダがあり"), std::string::npos)
      << "the reason: " << dialog->message->text();
  EXPECT_EQ(RepositoryManager::InScene(served.app.engine())->userInformationRepository.UserId, "")
      << "no account lives in memory only";
  EXPECT_EQ(testing::ReadFileText(record), before) << "the saved record is untouched";
}

// A key has to match as a whole, so "passwords" stays readable, and an empty password is masked
// like a filled one. A line without a secret keeps its spacing as typed; beside a masked word,
// note="one two" comes back with the quotes around the whole word.
TEST(HttpCommands, TheEchoMasksTheValuesOfSecretKeysOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"http post user_status.php", "http post user_status.php"},
      {"http   post  x.php   rules=1", "http   post  x.php   rules=1"},
      {"http post login.php id=7 password=pw", "http post login.php id=*** password=***"},
      {R"(http post x.php "token=a b" note="one two")", R"(http post x.php token=*** "note=one two")"},
      {R"(http post x.php email=yu@example.com "say=\"hi\"")", R"(http post x.php email=*** "say=\"hi\"")"},
      {"http post x.php password=", "http post x.php password=***"},
      {"http post x.php passwords=plain", "http post x.php passwords=plain"},
      // Keys in capitals are the same keys.
      {"http post x.php Password=pw TOKEN=t Email=a@b.c", "http post x.php Password=*** TOKEN=*** Email=***"},
  };
  for (const auto& [line, echoed] : cases) EXPECT_EQ(MaskSecretWords(line), echoed) << line;
}

}  // namespace
}  // namespace nk
