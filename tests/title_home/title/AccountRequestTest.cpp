/*
 * Checks what the title needs for an account: a random password, the registration body with its
 * device and system names, and the reading of a login reply into the saved user record. The
 * password tests cover length, alphabet and an even spread of characters. The others feed fixed
 * texts through the parsers and look at the fallbacks, because a reply or a system file may lack
 * any part. Nothing here touches a server; a manual clock and a temporary folder stand in for the
 * surroundings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "title_home/title/AccountRequest.h"
#include "title_home/title/TitleMain.h"

namespace nk {
namespace {

TEST(TitleMain, APasswordHasItsLengthAndOnlyCharactersOfTheAlphabet) {
  for (int length : {0, 1, 32, 100}) {
    const std::string password = TitleMain::GenerateRandomPassword(length, AccountRequest::PWS_CHARS);
    EXPECT_EQ(password.size(), static_cast<std::size_t>(length));
    for (char c : password) EXPECT_NE(AccountRequest::PWS_CHARS.find(c), std::string_view::npos) << c;
  }
  EXPECT_EQ(AccountRequest::PWS_CHARS.size(), 62u);
  // find_first_not_of returns npos when no character lies outside the alphabet.
  EXPECT_EQ(TitleMain::GenerateRandomPassword(8, "").find_first_not_of(AccountRequest::PWS_CHARS), std::string::npos)
      << "an empty alphabet means the password alphabet";
  // Two passwords of 32 characters out of 62 are equal by chance practically never, so equal ones
  // would mean a repeated seed.
  EXPECT_NE(TitleMain::GenerateRandomPassword(32), TitleMain::GenerateRandomPassword(32));
}

// With 200 characters, taking a random byte modulo 200 would draw the first 56 characters
// twice as often as the others; every character must come about equally often.
TEST(TitleMain, EveryCharacterOfTheAlphabetIsEquallyLikely) {
  std::string alphabet;
  // Starts at 1 to keep the zero byte out. Values above 127 may be negative as char but remain
  // distinct keys in the map.
  for (int i = 0; i < 200; ++i) alphabet += static_cast<char>(i + 1);
  std::map<char, int> counts;
  const int draws = 200'000;
  for (char c : TitleMain::GenerateRandomPassword(draws, alphabet)) ++counts[c];
  // A character that never came would be absent from the map and escape the minimum below, so the
  // number of keys is checked first.
  ASSERT_EQ(counts.size(), 200u);
  const auto [low, high] = std::minmax_element(counts.begin(), counts.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
  // About 1000 each; modulo bias would put the first ones near 1560 and the rest near 780.
  EXPECT_GT(low->second, 850);
  // Chance moves a count of 1000 by about 32, so 150 either way is more than four times that: wide
  // enough for luck, far too narrow for the bias.
  EXPECT_LT(high->second, 1150);

  // 2000 expected each. A byte modulo 62 would give the first 8 characters 5 chances in 256, about
  // 2420, which the upper limit of 2300 catches.
  std::map<char, int> passwordCounts;
  for (char c : TitleMain::GenerateRandomPassword(62 * 2000)) ++passwordCounts[c];
  ASSERT_EQ(passwordCounts.size(), 62u);
  for (const auto& [c, n] : passwordCounts) {
    EXPECT_GT(n, 1700) << c;
    EXPECT_LT(n, 2300) << c;
  }
}

TEST(AccountRequest, TheRegistrationSendsAFixedGenericDeviceAndTheTakeOverTokenOnlyWhenThereIsOne) {
  const auto plain = AccountRequest::Registration("pw");
  EXPECT_EQ(plain.value("device", ""), "Linux Desktop");
  // Zeroed and filled to one byte less than its size, so the name is terminated even if
  // gethostname cuts it.
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  EXPECT_NE(plain.value("device", ""), std::string(host));
  EXPECT_FALSE(plain.value("os", "").empty());
  EXPECT_EQ(plain.value("password", ""), "pw");
  EXPECT_FALSE(plain.contains("migration_token"));
  std::vector<std::string> keys;
  const auto takeOver = AccountRequest::Registration("pw", "ticket");
  for (const auto& [key, value] : takeOver.items()) keys.push_back(key);
  // The order counts as well as the names, with the take-over token last.
  EXPECT_EQ(keys, (std::vector<std::string>{"device", "os", "password", "migration_token"}));
}

TEST(DeviceInfo, TheOperatingSystemIsTheDistributionsPrettyNameOrLinux) {
  testing::TempFolder folder;
  const auto file = folder.path() / "os-release";
  // Double quotes, no quotes and single quotes are all accepted. A missing or empty name, or one
  // with a control character, gives "Linux"; 100 characters are cut to 64.
  const std::pair<std::string, std::string> cases[] = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", "Debian GNU/Linux 12 (bookworm)"},
      {"PRETTY_NAME=Fedora\n", "Fedora"},
      {"PRETTY_NAME='Arch Linux'\n", "Arch Linux"},
      {"NAME=x\n", "Linux"},
      {"PRETTY_NAME=\"\"\n", "Linux"},
      {"PRETTY_NAME=\"bad\x01name\"\n", "Linux"},
      {"PRETTY_NAME=" + std::string(100, 'a') + "\n", std::string(64, 'a')},
  };
  for (const auto& [text, name] : cases) {
    testing::WriteFile(file, text);
    EXPECT_EQ(DeviceInfo::OperatingSystem(file.string()), name) << text;
  }
  EXPECT_EQ(DeviceInfo::OperatingSystem((folder.path() / "missing").string()), "Linux");
}

TEST(AccountRequest, ALoginReplyFillsTheRecordInOrderAndKeepsWhatItDoesNotCarry) {
  ManualClock clock;
  struct Case {
    const char* reply;
    bool rules;
    TutorialProgress progress;
    int bathFlag;
  };
  const Case cases[] = {
      // Everything: the terms asked for, progress and flags read through their text form.
      {R"({"token":"t","server_time":"2026-12-27 10:00:00","rules":1,"tutorial":{"progress":"3","bath_flag":1}})", true,
       TutorialProgress::CharacterSelect, 1},
      // "rules" of any value (even null) asks for the terms.
      {R"({"token":"t","rules":null,"tutorial":{"progress":2}})", true, TutorialProgress::FirstScenario, 0},
      // No "tutorial", or one that is no object: the saved progress stays.
      {R"({"token":"t"})", false, TutorialProgress::HomeTutorial, 0},
      {R"({"token":"t","tutorial":[1,2]})", false, TutorialProgress::HomeTutorial, 0},
      // A progress that cannot be read keeps the saved one; the flags are still read.
      {R"({"token":"t","tutorial":{"progress":"x","bath_flag":"1"}})", false, TutorialProgress::HomeTutorial, 1},
  };
  for (const Case& c : cases) {
    UserInformationRepository user;
    // Neither value is what the replies ask for, so a field that was kept can be told from one
    // that was written. When a reply asks for the terms, `rules` drops to 0; otherwise it stays 1.
    user.progress = TutorialProgress::HomeTutorial;
    user.rules = 1;
    const LoginOutcome outcome = AccountRequest::ApplyLogin(nlohmann::json::parse(c.reply), user, clock);
    EXPECT_EQ(user.AccessToken, "t") << c.reply;
    EXPECT_EQ(outcome.rules, c.rules) << c.reply;
    EXPECT_EQ(user.rules, c.rules ? 0 : 1) << c.reply;
    EXPECT_EQ(user.progress, c.progress) << c.reply;
    EXPECT_EQ(user.bath_flag, c.bathFlag) << c.reply;
  }
  UserInformationRepository user;
  // The token is the one part a login cannot do without: its absence throws, and the record's
  // token stays empty.
  EXPECT_THROW(AccountRequest::ApplyLogin(nlohmann::json::parse(R"({"server_time":"2026-12-27 10:00:00"})"), user, clock),
               ReplyDecodeError);
  EXPECT_TRUE(user.AccessToken.empty());
}

}  // namespace
}  // namespace nk
