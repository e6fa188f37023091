/*
 * Pins the JSON bodies of the profile and first-choice requests to their exact text. One fixed
 * user feeds the builders, and only the birthday or the chosen character varies, so a difference
 * in a body comes from the builder itself.
 */
#include "title_home/firstrun/ProfileRequests.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

// The token and names here are repeated literally in the expected bodies, so a change to one needs
// the same change in the others.
UserInformationRepository Named(int month, int day) {
  UserInformationRepository user;
  user.AccessToken = "t0k3n";
  user.playerName = "はるか";
  user.lastName = "春野";
  user.firstName = "はるか";
  user.bathday_month = month;
  user.bathday_day = day;
  return user;
}

// Bodies compared as text: the keys must come in this order.
TEST(ProfileRequests, TheProfileCarriesTheBirthdayOnlyOnceOneIsGiven) {
  struct Case {
    int month, day;
    const char* birthday;
  };
  // With month and day both 0 the birthday object is still sent, but empty; with day 7 alone the
  // month goes along as 0.
  const Case cases[] = {
      {0, 0, "{}"},
      {4, 12, R"({"birthday_month":4,"birthday_day":12})"},
      // Either value alone counts, as the rule reads the two values.
      {0, 7, R"({"birthday_month":0,"birthday_day":7})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.birthday);
    EXPECT_EQ(ProfileRequests::SetUserProfile(Named(c.month, c.day)).dump(),
              std::string(R"({"token":"t0k3n","profile":{"player_name":"はるか","heroine_last_name":"春野",)"
                          R"("heroine_first_name":"はるか"},"profileBirthday":)") +
                  c.birthday + "}");
  }
}

TEST(ProfileRequests, TheFirstChoiceBodies) {
  // The user has a birthday of 4/12 on purpose: the favourite's body must leave it out even though
  // it is there to send.
  const UserInformationRepository user = Named(4, 12);
  EXPECT_EQ(ProfileRequests::SetUserData(user, 3).dump(), R"({"token":"t0k3n","userData":{"character_id":3}})");
  EXPECT_EQ(ProfileRequests::SetFavorCharacter(user, 3).dump(),
            R"({"token":"t0k3n","profile":{"favor_character":3},"profileBirthday":{}})")
      << "the favourite never sends the birthday again";
  // The progress travels as the enum's number, here 3 for CharacterSelect, so reordering that enum
  // would change what the server is told.
  EXPECT_EQ(ProfileRequests::SetTutorial(user, TutorialProgress::CharacterSelect).dump(),
            R"({"token":"t0k3n","progress":3})");
  EXPECT_EQ(ProfileRequests::GetUserProfile(user).dump(), R"({"token":"t0k3n"})");
}

}  // namespace
}  // namespace nk
