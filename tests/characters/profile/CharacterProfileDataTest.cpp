/*
 * Tests the companion profile list through three static calls: Wrap for index arithmetic, Load for
 * the shipped list read with an Engine, and Parse for the reason its exception gives on bad text.
 */
#include "characters/profile/CharacterProfileData.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace nk {
namespace {

TEST(CharacterProfileData, IndicesWrapAtBothEnds) {
  struct Case {
    int index, count, wrapped;
  };
  // In C++ -6 % 5 is -1, so a negative remainder still needs 5 added to reach 4. A count of 0 has
  // to answer 0, since a modulo by zero is undefined.
  const Case cases[] = {{0, 5, 0}, {4, 5, 4}, {5, 5, 0}, {-1, 5, 4}, {-6, 5, 4}, {12, 5, 2}, {3, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(CharacterProfileData::Wrap(c.index, c.count), c.wrapped) << c.index << " of " << c.count;
}

TEST(CharacterProfileData, TheShippedListHasTheFiveCompanionsInOrder) {
  Engine engine;
  const auto data = CharacterProfileData::Load(engine);
  ASSERT_EQ(data->Count(), 5);
  for (int i = 0; i < 5; ++i) {
    const CharacterProfile& p = *data->At(i);
    EXPECT_EQ(p.id, i + 1);
    EXPECT_EQ(p.sampleVoice.size(), 3u) << p.name;
    for (const std::string* text : {&p.profile, &p.age, &p.birthday, &p.blood_type, &p.height, &p.weight, &p.birthplace,
                                    &p.goods, &p.speciality, &p.hobby})
      EXPECT_FALSE(text->empty()) << p.name;
  }
  // At wraps its index too: -1 lands on the last row.
  EXPECT_EQ(data->At(-1)->id, 5);
}

TEST(CharacterProfileData, AListThatCannotBeReadSaysWhy) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"[1, 2", "not JSON"},
      {R"({"profiles": {}})", "\"profiles\", a list"},
      {R"({"profiles": []})", "empty"},
      {R"({"profiles": [3]})", "profile 0: not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      CharacterProfileData::Parse(c.text);
      // Reached only if Parse returns without throwing.
      ADD_FAILURE() << "read";
    } catch (const CharacterProfileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace nk
