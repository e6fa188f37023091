/*
 * Drives the header's count-ups frame by frame and compares what it shows with the totals kept in
 * the user status. The fixture builds a canvas holding the header, its labels and sliders, and
 * recording fakes for the character selection, the release check and the intimacy panel. Most
 * tests first write totals to the status, then call InitializeHeader so that the header takes its
 * level and gauges from them, then start a gain and step the engine. The fakes and the header meet
 * in the flags of the user information repository: a fake clears the flag whose end the real
 * screen would report, so a flag left set shows a chain that did not finish.
 */
#include "ui/header/SetHeaderState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/master/CharaIntimacyTableComponent.h"
#include "foundation/master/UserExpTableComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "tests/foundation/persist/SaveFolder.h"
#include "ui/header/RewardCountUp.h"
#include "ui/header/RewardTotals.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/MasterTables.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

// The frame counts in the tests are in steps of this length; one test takes half a second in a
// single step instead.
constexpr double kFrame = 1.0 / 60;

// The character on show, which can differ from the companion in status.character_id. Tests change
// the id to part the two.
struct ShownCharacter final : CharaSelectionPort {
  int id = 1;
  int SelectCharaID() const override { return id; }
};

// Keeps the level of each release check in call order, so that a skipped, repeated or misordered
// level shows in one comparison.
struct RecordingRelease final : LevelUpDisplayPort {
  std::vector<int> levels;
  void ShopReleaseUserLevel(int userLevel) override {
    levels.push_back(userLevel);
    // The release ends within the call itself, so no dialog flag is left standing when a test
    // checks it.
    RepositoryManager::InScene(engine())->userInformationRepository.isItemDialog = false;
  }
};

// Stays showing from StartAnim until the test calls Close, which lets a test hold a panel open for
// as many frames as it needs.
struct FakePanel final : IntimacyLevelUpPanelPort {
  bool showing = false;
  // Pairs of trust level and character id, in the order shown.
  std::vector<std::pair<int, int>> shown;
  bool IsAnim() const override { return showing; }
  void StartAnim(int trustLevel, int character_id) override {
    showing = true;
    shown.emplace_back(trustLevel, character_id);
  }
  // The user closes it; the release chain ends by clearing the flag.
  void Close() {
    showing = false;
    RepositoryManager::InScene(engine())->userInformationRepository.isIntimacyUpAnim = false;
  }
};

// A row's next is the total at which its level ends, so level 2 runs from 100 to 250. A total of
// 110 is then level 2 with 10 of 150 filled. From 600 on there is no row left and the level is
// 999.
constexpr const char* kExpLadder = "level,next\n1,100\n2,250\n3,400\n4,600\n";
// The row for 0 makes level 1 start at 0. Each level's span is split over the five segments: level
// 1 has 20 / 5 = 4 a segment, level 2 has (70 - 20) / 5 = 10.
constexpr const char* kIntimacyLadder = "level,next\n0,0\n1,20\n2,70\n3,120\n4,170\n5,220\n";

// A launched engine with a fully wired header. Members initialise in the order written, and that
// order matters: launch needs folder, the references need launch, and the components need the
// canvas.
struct HeaderFixture : ::testing::Test {
  test::SaveFolder folder;
  test::Launch launch{folder};
  Engine& engine = launch.engine;
  UserInformationRepository& info = launch.manager->userInformationRepository;
  UserStatusManager& status = UserStatusManager::Of(engine);
  test::TempContent content;
  RectTransform& canvas = test::MakeCanvas(engine);
  SetHeaderState& header = canvas.gameObject().AddChild("Header").AddComponent<SetHeaderState>();
  ShownCharacter& selector = canvas.gameObject().AddComponent<ShownCharacter>();
  RecordingRelease& release = canvas.gameObject().AddComponent<RecordingRelease>();
  FakePanel& panel = canvas.gameObject().AddComponent<FakePanel>();

  HeaderFixture() { Build(kExpLadder, kIntimacyLadder); }

  // Loads both ladders and wires the header's references by hand. Each call adds new labels and
  // sliders as children and points the header at them; the segment list must be cleared first, or
  // it would grow beyond its five entries.
  void Build(const char* expLadder, const char* intimacyLadder) {
    header.userExpTable = &test::LoadedTable<UserExpTableComponent>(engine, content, "UserExpTable", expLadder);
    header.intimacyTable =
        &test::LoadedTable<CharaIntimacyTableComponent>(engine, content, "CharaIntimacyTable", intimacyLadder);
    header.userLevelText = &Label("Level");
    header.nextEXPText = &Label("Percent");
    header.intimacyText = &Label("Intimacy");
    header.coinText = &Label("Coin");
    header.expSlider = &header.gameObject().AddChild("Exp").AddComponent<Slider>();
    header.intimacySlider.clear();
    for (int i = 0; i < SetHeaderState::kIntimacySegments; ++i)
      header.intimacySlider.push_back(&header.gameObject().AddChild("Segment" + std::to_string(i)).AddComponent<Slider>());
    header.charaChange = &selector;
    header.levelUpDisplay = &release;
    header.EFFTrustAnim = &panel;
    // Character n has its intimacy at index n - 1, so companion 1 uses intimacy[0].
    status.character_id = 1;
    status.intimacy = {0, 0, 0, 0, 0};
  }
  Text& Label(const std::string& name) { return header.gameObject().AddChild(name).AddComponent<Text>(); }
  std::string Shown(const Ref<Text>& text) const { return text->text(); }
  std::vector<float> Segments() const {
    std::vector<float> values;
    for (const auto& s : header.intimacySlider) values.push_back(s->value());
    return values;
  }
  // Steps n frames without checking anything in between.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
};

TEST_F(HeaderFixture, LevelGaugeAndPercentComeFromTheLadder) {
  struct Case {
    const char* ladder;
    int exp;
    int level;
    float gauge, gaugeMax;
    const char* percent;
  };
  // A total equal to a row's next already belongs to the following level: 100 gives level 2 with a
  // gauge of 0 out of 250 - 100 = 150.
  const Case cases[] = {
      {"level,next\n1,100\n2,250\n", 90, 1, 90, 100, "90%"},
      {"level,next\n1,100\n2,250\n", 0, 1, 0, 100, "0%"},
      {"level,next\n1,100\n2,250\n", 100, 2, 0, 150, "0%"},
      {"level,next\n0,0\n1,1000\n", 429, 1, 429, 1000, "42%"},  // 42.9 is shown rounded down
      {"level,next\n0,0\n1,100\n", 29, 1, 29, 100, "29%"},      // 0.29 * 100 is not 28.99
      // Beyond the last row the span is 0 or less: a full gauge, never a division by zero.
      {"level,next\n1,100\n2,250\n", 300, 999, 1, 1, "100%"},
      {"level,next\n", 5, 999, 1, 1, "100%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    // The table is replaced before InitializeHeader, which works out the level from it.
    header.userExpTable = &test::LoadedTable<UserExpTableComponent>(engine, content, "UserExpTable", c.ladder);
    status.exp = c.exp;
    header.InitializeHeader();
    EXPECT_EQ(header.userLevel, c.level);
    EXPECT_EQ(status.lv, c.level);
    EXPECT_EQ(Shown(header.userLevelText), std::to_string(c.level));
    EXPECT_FLOAT_EQ(header.expSlider->value(), c.gauge);
    EXPECT_FLOAT_EQ(header.expSlider->maxValue(), c.gaugeMax);
    EXPECT_EQ(Shown(header.nextEXPText), c.percent);
  }
}

// gaugeNumber is the index of the segment being filled, and it stays at 4 when all are full.
TEST_F(HeaderFixture, TheFiveSegmentsFillInTurn) {
  struct Case {
    int intimacy;
    int level;
    std::vector<float> segments;
    int gaugeNumber;
  };
  // For 69 the level starts at 20, so 49 are spread over segments of 10: four full ones and 9 in
  // the last, index 4. For 10 the segments hold 4 each, giving 4, 4 and 2, index 2.
  const Case cases[] = {
      {0, 1, {0, 0, 0, 0, 0}, 0},        {10, 1, {4, 4, 2, 0, 0}, 2},
      {40, 2, {10, 10, 0, 0, 0}, 2},     {69, 2, {10, 10, 10, 10, 9}, 4},
      {70, 3, {0, 0, 0, 0, 0}, 0},       {500, 999, {1, 1, 1, 1, 1}, 4},  // past the ladder: full
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intimacy);
    status.intimacy[0] = c.intimacy;
    // IntimacyReset by itself rebuilds level, text and segments from the status; no frame has to
    // pass.
    header.IntimacyReset();
    EXPECT_EQ(header.intimacyLevel, c.level);
    EXPECT_EQ(Shown(header.intimacyText), "Lv." + std::to_string(c.level));
    EXPECT_EQ(Segments(), c.segments);
    EXPECT_EQ(header.gaugeNumber, c.gaugeNumber);
  }
}

// From 20 to 69 the count crosses four segment borders. In one long frame every segment passed
// must still end at its full 10, not at whatever a shorter step would have left in it.
TEST_F(HeaderFixture, ACountFillsTheGaugeCompletelyAtAnyFrameRate) {
  status.intimacy[0] = 20;
  header.InitializeHeader();
  header.IntimacyExpUpdate(49);
  engine.Step(0.5);  // the whole count in one frame
  EXPECT_EQ(Segments(), (std::vector<float>{10, 10, 10, 10, 9}));
  EXPECT_EQ(header.gaugeNumber, 4);
  EXPECT_EQ(status.intimacy[0], 69);
}

// 90 + 20 = 110 crosses the end of level 1 at 100. The flag goes up in the frame that sees this,
// the gauge is held at its cap, and the level follows after the delay.
TEST_F(HeaderFixture, ALevelUpRaisesTheLevelTenFramesAfterTheCheckSeesIt) {
  status.exp = 90;
  header.InitializeHeader();
  header.UserExpUpdate(20);
  EXPECT_TRUE(header.expGet);
  int reachedAt = -1;
  // Ends with the frame that raises the level; the bound of 30 stops the loop if that does not
  // happen.
  for (int frame = 1; frame <= 30 && header.userLevel == 1; ++frame) {
    engine.Step(kFrame);
    if (reachedAt < 0 && info.isUserLevelUpAnim) {
      reachedAt = frame;
      EXPECT_GE(status.exp, 100) << "the first check that sees exp at 100 starts the effect";
      EXPECT_EQ(Shown(header.nextEXPText), "100%") << "never more than the cap";
    }
    if (header.userLevel == 2) {
      EXPECT_EQ(frame - reachedAt, SetHeaderState::kLevelUpDelayFrames);
    }
  }
  // Without this check reachedAt could still be -1, and the delay measured from it would mean
  // nothing.
  ASSERT_GT(reachedAt, 0);
  EXPECT_EQ(header.userLevel, 2);
  EXPECT_EQ(status.exp, 110) << "the exact total";
  EXPECT_FALSE(header.expGet);
  EXPECT_EQ(Shown(header.userLevelText), "2");
  EXPECT_FLOAT_EQ(header.expSlider->value(), 10);
  EXPECT_FLOAT_EQ(header.expSlider->maxValue(), 150);
  // 10 of 150 is 6.67 percent, shown rounded down.
  EXPECT_EQ(Shown(header.nextEXPText), "6%");
  EXPECT_EQ(release.levels, std::vector<int>{2});
  EXPECT_FALSE(info.isUserLevelUpAnim);
  EXPECT_FALSE(info.isItemDialog);
}

TEST_F(HeaderFixture, AGainOverSeveralThresholdsRaisesEachLevelOnceInOrder) {
  status.exp = 90;
  header.InitializeHeader();
  header.UserExpUpdate(400);  // 490: levels 2, 3 and 4 reached
  // Leaves room for the count itself and for a delay of ten frames before each of the three
  // levels.
  Frames(80);
  EXPECT_EQ(header.userLevel, 4);
  EXPECT_EQ(status.lv, 4);
  EXPECT_EQ(release.levels, (std::vector<int>{2, 3, 4})) << "one release check per level, none repeated";
  EXPECT_EQ(Shown(header.nextEXPText), "45%");  // (490 - 400) / (600 - 400)
  EXPECT_FALSE(info.isUserLevelUpAnim);
}

// GetUserLevel derives the level from the total, which is already past 100, while a raise is still
// pending. That raise must not add one more and end at 3.
TEST_F(HeaderFixture, ALevelComputedAfreshDuringTheDelayIsNotRaisedAgain) {
  status.exp = 90;
  header.InitializeHeader();
  header.UserExpUpdate(20);
  // Stops inside the delay. It is asserted because a call to GetUserLevel outside the delay would
  // test nothing.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return info.isUserLevelUpAnim; }, 20));
  header.GetUserLevel();  // a change of companion within the ten frames
  EXPECT_EQ(header.userLevel, 2);
  // Outlasts the ten-frame delay, so the pending raise has had its turn before the checks.
  Frames(20);
  EXPECT_EQ(header.userLevel, 2);
  EXPECT_EQ(status.lv, 2);
  EXPECT_FALSE(info.isUserLevelUpAnim);
}

TEST_F(HeaderFixture, AUserLevelWhileTheIntimacyPanelShowsSkipsTheRelease) {
  status.exp = 90;
  header.InitializeHeader();
  // Set directly rather than through StartAnim, so the panel counts as open though no intimacy
  // level was gained.
  panel.showing = true;
  header.UserExpUpdate(20);
  Frames(30);
  EXPECT_EQ(header.userLevel, 2);
  EXPECT_TRUE(release.levels.empty());
  // The level-up flag must clear even though no release check was made to end the effect.
  EXPECT_FALSE(info.isUserLevelUpAnim);
}

TEST_F(HeaderFixture, TheCountUpsStaggerByTheOrderOfTheCalls) {
  struct Case {
    const char* order;
    int intimacyAt, expAt, coinAt;
  };
  const Case cases[] = {{"IEC", 0, 0, 10}, {"ECI", 10, 0, 10}, {"ICE", 0, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // Lets the counts of the case before run out, since a wait depends on what has been started
    // already.
    Frames(30);
    std::optional<int> intimacyAt, expAt, coinAt;
    // Keeps the first frame in which each count is running. Frame 0 is the state right after the
    // calls, before any step.
    auto observe = [&](int frame) {
      if (header.intimacyGet && !intimacyAt) intimacyAt = frame;
      if (header.expGet && !expAt) expAt = frame;
      if (header.coinGet && !coinAt) coinAt = frame;
    };
    for (const char* k = c.order; *k; ++k) {
      if (*k == 'I') header.IntimacyExpUpdate(5);
      if (*k == 'E') header.UserExpUpdate(20);
      if (*k == 'C') header.GetCoin(30);
    }
    observe(0);
    for (int frame = 1; frame <= 30; ++frame) {
      engine.Step(kFrame);
      observe(frame);
    }
    EXPECT_EQ(intimacyAt, c.intimacyAt);
    EXPECT_EQ(expAt, c.expAt);
    EXPECT_EQ(coinAt, c.coinAt);
    EXPECT_EQ(header.coinUpDelay, 0) << "back to 0 after the coin count";
  }
  // The status is not reset between cases, so three gains each of 5, 20 and 30 add up here. 15 and
  // 60 stay below the first thresholds of 20 and 100, so no level-up disturbs the timing.
  EXPECT_EQ(status.intimacy[0], 15);
  EXPECT_EQ(status.character_intimacy, 15);
  EXPECT_EQ(status.exp, 60);
  EXPECT_EQ(status.coin, 90);
}

// RewardTotals holds new totals, not gains: 80 over a status of 50 counts up by 30, while 40 is
// below 50 and changes nothing.
TEST_F(HeaderFixture, ARewardCountsUpOnlyTheTotalsAboveTheStatus) {
  struct Case {
    RewardTotals totals;
    int exp, coin, intimacy;  // after the count-up
  };
  const Case cases[] = {
      {{80, 100, 15}, 80, 100, 15},
      {{40, 130, std::nullopt}, 50, 130, 10},  // a reply without the companion's intimacy
      {{50, 90, 9}, 50, 100, 10},              // nothing higher: nothing counts
  };
  for (const Case& c : cases) {
    // Two cases end at the same exp, so the coins are added to keep the trace distinct: 80100,
    // 50130 and 50100.
    SCOPED_TRACE(c.exp * 1000 + c.coin);
    status.exp = 50;
    status.coin = 100;
    // The companion's intimacy is held twice, in the list and in its own field, and both must
    // agree at the start.
    status.intimacy[0] = status.character_intimacy = 10;
    header.InitializeHeader();
    CountUpReward(engine, &header, c.totals);
    Frames(40);
    EXPECT_EQ(status.exp, c.exp);
    EXPECT_EQ(status.coin, c.coin);
    EXPECT_EQ(status.character_intimacy, c.intimacy);
  }
  LogCapture log;
  // Without a header nothing counts, and the status keeps the 50 left by the last case.
  CountUpReward(engine, nullptr, {1000, 1000, 1000});
  EXPECT_TRUE(log.Contains("no status header"));
  EXPECT_EQ(status.exp, 50);
}

// The first sum passes the cap and is cut to 999999999, the third meets it exactly. The totals
// need more digits than a float holds, so a total taken from a float count would come out wrong,
// as with 512345678.
TEST_F(HeaderFixture, TotalsEndExactAndNoDisplayPassesItsCap) {
  struct Case {
    int coins, gain, total;
  };
  const Case cases[] = {{999999995, 10, 999999999}, {500000000, 12345678, 512345678}, {123456789, 876543210, 999999999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    status.coin = c.coins;
    header.InitializeHeader();
    header.GetCoin(c.gain);
    for (int frame = 0; frame < 20; ++frame) {
      engine.Step(kFrame);
      // Checked in each frame, because an overshoot in the middle of the count would be gone by
      // its end.
      EXPECT_LE(header.coin, SetHeaderState::COIN_MAX);
    }
    EXPECT_EQ(status.coin, c.total);
    EXPECT_EQ(header.coin, c.total);
    EXPECT_EQ(Shown(header.coinText), std::to_string(c.total));
  }
  // The last case left the status at the cap, so this gain has no room.
  header.GetCoin(1);
  Frames(20);
  EXPECT_EQ(status.coin, SetHeaderState::COIN_MAX) << "ignored above 999999998";

  status.exp = 1000000;  // beyond the ladder: level 999, gains ignored
  header.InitializeHeader();
  header.UserExpUpdate(5);
  EXPECT_FALSE(header.expGet);
  Frames(10);
  EXPECT_EQ(status.exp, 1000000);
}

// A loss (the bath top's trivia passes differences) counts down and ends on its total: the
// flags clear, the level reached stays with its gauge at empty, and later gains count on.
TEST_F(HeaderFixture, ANegativeGainCountsDownAndEndsOnItsTotal) {
  // Worked for the first case: 260 - 5 = 255 is 5 of 150 into level 3, shown as 3%, and 75 - 3 =
  // 72 leaves 2 in the first segment. In the second, 240 lies in level 2's range, yet the header
  // stays at level 3 with 0%.
  struct Case {
    const char* name;
    int exp, expGain;
    int intimacy, intimacyGain;
    const char* percent;
    std::vector<float> segments;
  };
  // Experience 250..400 is level 3, intimacy 70..120 is Lv.3 (segments of 10).
  const Case cases[] = {
      {"within the level", 260, -5, 75, -3, "3%", {2, 0, 0, 0, 0}},
      {"below the level's start", 260, -20, 75, -10, "0%", {0, 0, 0, 0, 0}},
      {"to nothing", 260, -260, 75, -75, "0%", {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    status.exp = c.exp;
    status.intimacy[0] = status.character_intimacy = c.intimacy;
    header.InitializeHeader();
    header.IntimacyExpUpdate(c.intimacyGain);
    header.UserExpUpdate(c.expGain);
    // The flag is raised for a loss too, so the loss has to clear it again at its end.
    EXPECT_TRUE(info.isIntimacyUpAnim);
    for (int frame = 0; frame < 40; ++frame) {
      engine.Step(kFrame);
      EXPECT_GE(header.expSlider->value(), 0) << "never below an empty gauge";
      for (float segment : Segments()) EXPECT_GE(segment, 0);
    }
    EXPECT_FALSE(header.expGet);
    EXPECT_FALSE(header.intimacyGet);
    EXPECT_FALSE(info.isIntimacyUpAnim) << "the count has ended";
    EXPECT_EQ(status.exp, c.exp + c.expGain);
    EXPECT_EQ(status.character_intimacy, c.intimacy + c.intimacyGain);
    EXPECT_EQ(status.intimacy[0], c.intimacy + c.intimacyGain);
    EXPECT_EQ(Shown(header.userLevelText), "3");
    EXPECT_EQ(Shown(header.nextEXPText), c.percent);
    EXPECT_EQ(Shown(header.intimacyText), "Lv.3");
    EXPECT_EQ(Segments(), c.segments);
  }
  // Holds over all three cases: a loss calls neither the release check nor the panel.
  EXPECT_TRUE(release.levels.empty());
  EXPECT_TRUE(panel.shown.empty());

  // From nothing, the next gains count on: the next level is reached with its release.
  header.UserExpUpdate(410);
  Frames(40);
  EXPECT_EQ(status.exp, 410);
  EXPECT_EQ(Shown(header.userLevelText), "4");
  // The header still stands at level 3, so passing 100 and 250 again releases nothing; only 400 is
  // a new threshold.
  EXPECT_EQ(release.levels, std::vector<int>{4});
  header.IntimacyExpUpdate(125);
  Frames(40);
  EXPECT_EQ(status.character_intimacy, 125);
  EXPECT_EQ(Shown(header.intimacyText), "Lv.4");
}

// The purchase must be taken from the full total of 1000 + 500, not from the number shown halfway
// through the count: 1500 - 300 = 1200.
TEST_F(HeaderFixture, APurchaseDuringACoinCountLosesNeitherTheRewardNorThePurchase) {
  status.coin = 1000;
  header.InitializeHeader();
  Text& shopLabel = Label("ShopCoin");
  header.GetCoin(500);
  // One frame puts the count in progress, which the assertion confirms before the purchase.
  engine.Step(kFrame);
  ASSERT_TRUE(header.coinGet);
  header.UsingCoinUpdate(300, &shopLabel);
  EXPECT_EQ(status.coin, 1200) << "the exact new total at once";
  Frames(20);
  EXPECT_EQ(status.coin, 1200);
  EXPECT_EQ(header.coin, 1200);
  EXPECT_EQ(shopLabel.text(), "1200");
  EXPECT_FALSE(header.coinGet);
  EXPECT_EQ(header.coinUpDelay, 0);

  // The other order: 1200 - 200 + 50 = 1050, with the gain arriving right after the purchase.
  header.UsingCoinUpdate(200, &shopLabel);
  header.GetCoin(50);
  Frames(20);
  EXPECT_EQ(status.coin, 1050);
  EXPECT_EQ(Shown(header.coinText), "1050");
}

// Without an id the gain goes to the companion, here character 1; with an id it goes to that
// character. The gauge and the flag react only if the receiver is the character on show, here 2.
TEST_F(HeaderFixture, IntimacyGoesToTheCompanionItWasEarnedForAndCountsOnlyWhenShown) {
  status.intimacy = {40, 25, 0, 0, 0};
  status.character_intimacy = 40;
  selector.id = 2;  // the shop previews another character
  header.InitializeHeader();
  const std::vector<float> before = Segments();
  header.IntimacyExpUpdate(5);
  EXPECT_EQ(status.intimacy[0], 45) << "credited to the companion at once";
  EXPECT_EQ(status.character_intimacy, 45);
  EXPECT_EQ(status.intimacy[1], 25);
  EXPECT_FALSE(header.intimacyGet);
  EXPECT_FALSE(info.isIntimacyUpAnim);
  Frames(10);
  EXPECT_EQ(Segments(), before) << "the shown character's gauge does not move";

  // 25 + 10 = 35 stays within level 2, so the flag clears with the count and no panel is involved.
  header.IntimacyExpUpdate(10, 2);  // a story of the shown character
  EXPECT_TRUE(header.intimacyGet);
  EXPECT_TRUE(info.isIntimacyUpAnim);
  Frames(10);
  EXPECT_EQ(status.intimacy[1], 35);
  EXPECT_EQ(status.character_intimacy, 45) << "another character's gain leaves the companion's";
  EXPECT_FALSE(header.intimacyGet);
  EXPECT_FALSE(info.isIntimacyUpAnim);

  LogCapture log;
  // The list has five entries for ids 1 to 5, so 0 and 7 fall off either end and are logged
  // instead of credited.
  header.IntimacyExpUpdate(5, 0);
  header.IntimacyExpUpdate(5, 7);
  EXPECT_TRUE(log.Contains("no intimacy is kept for character 0"));
  EXPECT_TRUE(log.Contains("no intimacy is kept for character 7"));
}

// 10 + 150 = 160 lies between 120 and 170, which is level 4. The count, the level-ups and the
// panels are held back by different conditions, released here one at a time.
TEST_F(HeaderFixture, IntimacyLevelsWaitForTheSelectorAndShowOnePanelAfterTheOther) {
  status.intimacy[0] = 10;
  header.InitializeHeader();
  // Holds back the level-ups but not the count, which still reaches its total.
  info.charaSelectDisplay = true;
  header.IntimacyExpUpdate(150);  // 160: levels 2, 3 and 4
  Frames(20);
  EXPECT_EQ(status.intimacy[0], 160);
  EXPECT_EQ(header.intimacyLevel, 1) << "no level-up while the selector shows";
  EXPECT_TRUE(panel.shown.empty());

  info.charaSelectDisplay = false;
  // With the selector closed the levels may rise, but their panels queue up until the home screen
  // is active.
  info.isHomeActive = false;
  Frames(5);
  EXPECT_EQ(header.intimacyLevel, 4) << "one level a frame";
  EXPECT_EQ(Shown(header.intimacyText), "Lv.4");
  EXPECT_TRUE(panel.shown.empty()) << "the panel waits for the home screen";
  EXPECT_EQ(header.pendingIntimacyPanels(), 3u);

  info.isHomeActive = true;
  Frames(3);
  ASSERT_EQ(panel.shown.size(), 1u);
  EXPECT_EQ(panel.shown[0], std::make_pair(2, 1));
  // Level 3 is the second panel and level 4 the third, hence level - 1 shown so far. Each needs
  // the one before it closed.
  for (int level : {3, 4}) {
    panel.Close();
    Frames(2);
    ASSERT_EQ(panel.shown.size(), static_cast<std::size_t>(level - 1));
    EXPECT_EQ(panel.shown.back(), std::make_pair(level, 1));
  }
  // With the queue empty, closing the last panel must not open a fourth.
  panel.Close();
  Frames(3);
  EXPECT_EQ(panel.shown.size(), 3u);
  EXPECT_FALSE(info.isIntimacyUpAnim);
}

// 15 + 10 = 25 passes the threshold of 20. Closing a panel is what clears the flag otherwise, so
// with none set the header has to clear it itself.
TEST_F(HeaderFixture, WithoutAPanelALevelUpEndsAtOnce) {
  header.EFFTrustAnim = nullptr;
  status.intimacy[0] = 15;
  header.InitializeHeader();
  header.IntimacyExpUpdate(10);
  Frames(15);
  EXPECT_EQ(header.intimacyLevel, 2);
  EXPECT_FALSE(info.isIntimacyUpAnim) << "nothing would ever clear it";
}

// One intimacy entry, a shown character with id 3 and three segments: both lists are too short for
// what the header would look up. It falls back to level 1.
TEST_F(HeaderFixture, AShortIntimacyListOrGaugeIsLoggedNotIndexed) {
  LogCapture log;
  status.intimacy = {30};
  selector.id = 3;
  header.intimacySlider.resize(3);
  header.InitializeHeader();
  EXPECT_EQ(header.intimacyLevel, 1);
  EXPECT_TRUE(log.Contains("the intimacy gauge has 3 segments instead of 5"));
  header.IntimacyExpUpdate(5, 3);
  EXPECT_TRUE(log.Contains("no intimacy is kept for character 3"));
  // Keeps the header updating with the short lists, where an index past their end would show.
  Frames(5);
}

}  // namespace
}  // namespace nk
