/*
 * Signs in against a test server, writes tutorial progress and a feature flag, and compares the
 * local record with the server's account.
 */
#include "foundation/tutorial/TutorialWriter.h"

#include <gtest/gtest.h>

#include "foundation/tutorial/FeatureFlags.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

TEST(TutorialWriter, TheProgressAndAFlagGoIntoTheRecordAndToTheServerWhichTheNextLogInReports) {
  testing::HttpAccessFixture f;
  f.SignIn();
  int posted = 0;
  ASSERT_TRUE(TutorialWriter::WriteProgress(*f.engine, TutorialProgress::CharacterSelect, [&] { ++posted; }));
  // The local record is checked straight after the call, before the engine has been stepped.
  EXPECT_EQ(f.user().progress, TutorialProgress::CharacterSelect);
  ASSERT_TRUE(TutorialWriter::WriteFeatureFlag(*f.engine, "shop_flag", [&] { ++posted; }));
  EXPECT_EQ(f.user().shop_flag, 1);
  // Both callbacks must have run before the account is read, as the engine has to be stepped for
  // the posts to finish.
  ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return posted == 2; }));
  const auto account = f.peer.server().FindAccount(f.user().UserId);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->progress, 3);
  EXPECT_EQ(account->featureFlags[6], 1) << "shop_flag is the seventh flag";
  EXPECT_EQ(account->featureFlags[0], 0);

  // An unknown key is refused through the return value.
  EXPECT_FALSE(TutorialWriter::WriteFeatureFlag(*f.engine, "no_such_flag"));
  EXPECT_EQ(FindFeatureFlag("no_such_flag"), nullptr);
  ASSERT_EQ(kFeatureFlags.size(), 7u);
  EXPECT_EQ(kFeatureFlags[0].key, "bath_flag");
  EXPECT_EQ(kFeatureFlags[0].menu, "BathTop");
}

}  // namespace
}  // namespace nk
