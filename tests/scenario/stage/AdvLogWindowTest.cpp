/*
 * Builds a message log by hand, with one row as its template, and a silent audio device that
 * records which clips start. AddNode appends a row with a name, a text and an optional voice, and
 * the tests read the rows back through Entry. Voice buttons go through the scene's SoundManager,
 * so playback is checked both there and on the device. Sound and deletion are looked at after a
 * further frame.
 */
#include "scenario/stage/AdvLogWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/settings/SettingsService.h"
#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TempResources.h"
#include "tests/support/ToneWav.h"

namespace nk {
namespace {

class AdvLogWindowTest : public ::testing::Test {
 protected:
  // The audio system takes ownership of the device and hands back a reference, which stays usable
  // as long as the engine lives. The member order matters: the engine must be built before this
  // runs.
  AdvLogWindowTest() : device(AudioSystem::Of(engine).SetDevice(std::make_unique<NullAudioDevice>(8000))) {
    // Points the settings at a temporary folder, so a test run does not write into real user data.
    SettingsService::Of(engine).settings.dataFolder = data.path().string();
    files.AddBytes("Sound/Voice/vo_01_0001.wav", test::ToneWav(2, 8000, 0));
    files.AddBytes("Sound/Voice/vo_01_0002.wav", test::ToneWav(2, 8000, 0));
    files.Install(engine);
    // The manager has to be in the active scene, because the tests fetch it with
    // SoundManager::InScene.
    engine.scenes().active().CreateObject("SoundManager").AddComponent<SoundManager>();
    RectTransform& canvas = test::MakeCanvas(engine);
    // The content starts with no height; ClearLog has to bring it back to this 0.
    RectTransform& content = test::MakeRect(canvas.gameObject(), "Content", {0, 0}, {900, 0});
    RectTransform& row = test::MakeRect(content.gameObject(), "Row", {0, 0}, {900, 200});
    Text& name = test::MakeRect(row.gameObject(), "Name", {0, 60}, {800, 50}).gameObject().AddComponent<Text>();
    Text& message = test::MakeRect(row.gameObject(), "Message", {0, -20}, {800, 120}).gameObject().AddComponent<Text>();
    AdvLogVoice& voice = test::MakeRect(row.gameObject(), "Voice", {380, 60}, {80, 80}).gameObject().AddComponent<AdvLogVoice>();
    AdvLog& entry = row.gameObject().AddComponent<AdvLog>();
    entry.advLogNameText = &name;
    entry.advLogText = &message;
    entry.advLogVoice = &voice;
    // The row is only a pattern for new entries, so it is hidden and must not show as a line of
    // the log.
    row.gameObject().SetActive(false);
    log = &canvas.gameObject().AddComponent<AdvLogWindow>();
    log->nodeRoot = &content;
    log->nodeTemplate = &entry;
    // One frame lets the new components start before a test uses them.
    engine.Step(testing::kFrame);
  }
  std::size_t Starts(std::string_view clip) const {
    std::size_t n = 0;
    for (const AudioStart& s : device.starts()) n += s.clip == clip;
    return n;
  }

  Engine engine;
  NullAudioDevice& device;
  testing::TempFolder data;
  test::TempResources files;
  AdvLogWindow* log = nullptr;
};

TEST_F(AdvLogWindowTest, EntriesKeepNameLaidOutTextAndVoiceInOrder) {
  log->AddNode("ひより", "一行目\n二行目", "vo_01_0001");
  log->AddNode("", "名前のない行", "");
  ASSERT_EQ(log->size(), 2u);
  EXPECT_EQ(log->Entry(0)->advLogNameText->text(), "ひより");
  EXPECT_EQ(log->Entry(0)->advLogText->text(), "一行目\n二行目");
  EXPECT_TRUE(log->Entry(0)->advLogVoice->gameObject().activeSelf());
  EXPECT_EQ(log->Entry(1)->advLogNameText->text(), "");
  EXPECT_FALSE(log->Entry(1)->advLogVoice->gameObject().activeSelf()) << "no voice, no button";
  // Canvas y grows upwards, so the later entry has the smaller y.
  const float first = RectTransform::Find(log->Entry(0)->gameObject())->anchoredPosition.y;
  const float second = RectTransform::Find(log->Entry(1)->gameObject())->anchoredPosition.y;
  EXPECT_LT(second, first) << "the newest entry stands below";
}

TEST_F(AdvLogWindowTest, AVoiceButtonStopsThePlayingVoiceAndPlaysItsOwn) {
  log->AddNode("ひより", "一", "vo_01_0001");
  log->AddNode("ひより", "二", "vo_01_0002");
  log->AddNode("", "三", "");
  SoundManager& sound = *SoundManager::InScene(engine);
  // The voice of the second entry is playing when the button of the first is pressed, so the test
  // sees both the stop and the new start.
  sound.PlayVoice("vo_01_0002", 0);
  engine.Step(testing::kFrame);
  log->Entry(0)->GetLovVoice()->OnPlayLogVoice();
  engine.Step(testing::kFrame);
  EXPECT_TRUE(sound.IsVoice("vo_01_0001"));
  EXPECT_FALSE(sound.IsVoice("vo_01_0002"));
  // Forgets the clips started so far, so the check below sees only what the next two calls start.
  device.ClearStarts();
  // Entry 2 has an empty voice name, and 7 lies past the end of the three entries; both must be
  // ignored rather than looked up.
  log->VoiceButtonCallback(2);
  log->VoiceButtonCallback(7);
  engine.Step(testing::kFrame);
  EXPECT_TRUE(device.starts().empty()) << "an entry without a voice, or no entry, plays nothing";
}

TEST_F(AdvLogWindowTest, ClearLogEmptiesTheListForTheNextFile) {
  log->AddNode("ひより", "一", "vo_01_0001");
  log->ClearLog();
  engine.Step(testing::kFrame);
  EXPECT_EQ(log->size(), 0u);
  // The list of voices must empty along with the rows, since button numbers refer to entries by
  // position.
  EXPECT_TRUE(log->voices().empty());
  EXPECT_EQ(log->nodeRoot->sizeDelta.y, 0);
  log->AddNode("澪", "新しいファイル", "");
  // Numbering starts again at 0 after a clear, so the new line is Entry(0).
  EXPECT_EQ(log->size(), 1u);
  EXPECT_EQ(log->Entry(0)->advLogText->text(), "新しいファイル");
}

}  // namespace
}  // namespace nk
