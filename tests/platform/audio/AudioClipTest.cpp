#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <vector>

#include "tests/support/TestFiles.h"

// libsndfile 1.2.0 leaks the Vorbis set-up of an Ogg file it gives up on (a few KB per
// refused file); the refusal itself is what the tests check.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }

namespace nk {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(NK_SOURCE_DIR) / "content/resources/Sound";

TEST(AudioClip, ShippedFilesDecodeToTheirLengthsFromFileAndFromMemory) {
  struct Case {
    const char* file;
    double seconds;
    int channels;
  };
  const Case cases[] = {
      {"Bgm/MERLO_M01.ogg", 8.0, 2},   // Ogg Vorbis, stereo
      {"Se/SE_001.ogg", 2.4, 1},       // Ogg Vorbis, mono
      {"Se/SE_007.wav", 0.06, 1},      // WAV
      {"Voice/vo_03_2071.ogg", 3.0, 1},
  };
  for (const Case& c : cases) {
    std::string error;
    auto fromFile = AudioClip::LoadFile(kSounds / c.file, "clip", &error);
    ASSERT_TRUE(fromFile) << c.file << ": " << error;
    EXPECT_NEAR(fromFile->length(), c.seconds, 1e-4) << c.file;
    EXPECT_EQ(fromFile->channels(), c.channels) << c.file;
    EXPECT_EQ(fromFile->sampleRate(), 22050) << c.file;
    EXPECT_EQ(fromFile->name(), "clip");

    const auto bytes = testing::ReadFileBytes(kSounds / c.file);
    auto fromMemory = AudioClip::Decode("clip", bytes, &error);
    ASSERT_TRUE(fromMemory) << c.file << ": " << error;
    EXPECT_EQ(fromMemory->frames(), fromFile->frames()) << c.file;
    ASSERT_EQ(fromMemory->samples().size(), fromFile->samples().size());
    EXPECT_EQ(std::memcmp(fromMemory->samples().data(), fromFile->samples().data(),
                          fromFile->samples().size_bytes()),
              0)
        << c.file;
  }
}

// Whether a name has a shape, in which '9' stands for any digit.
bool HasShape(std::string_view name, std::string_view shape) {
  if (name.size() != shape.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool digit = name[i] >= '0' && name[i] <= '9';
    if (shape[i] == '9' ? !digit : name[i] != shape[i]) return false;
  }
  return true;
}

// Every shipped sound decodes, is named the way the app asks for it and is no longer than its
// channel's sounds are: music loops up to a minute, effects and lines up to 10 s. The
// companions' sleeping breaths are effects named as their voices.
TEST(AudioClip, EveryShippedSoundDecodesAndIsNamedForItsChannel) {
  struct Channel {
    std::vector<std::string_view> shapes;
    double longest;
  };
  const std::map<std::string, Channel> names = {
      {"Bgm", {{"MERLO_M99"}, 60.0}},
      {"Se", {{"SE_999", "vo_99_2071"}, 10.0}},
      {"Voice", {{"vo_99_9999"}, 10.0}},
  };
  std::map<std::string, int> voicesPerCharacter;
  int count = 0;
  for (const auto& [folder, channel] : names) {
    for (const auto& entry : std::filesystem::directory_iterator(kSounds / folder)) {
      const std::string stem = entry.path().stem().string();
      EXPECT_TRUE(std::any_of(channel.shapes.begin(), channel.shapes.end(),
                              [&](std::string_view shape) { return HasShape(stem, shape); }))
          << entry.path();
      std::string error;
      auto clip = AudioClip::LoadFile(entry.path(), stem, &error);
      ASSERT_TRUE(clip) << entry.path() << ": " << error;
      EXPECT_GT(clip->length(), 0.05) << entry.path();
      EXPECT_LE(clip->length(), channel.longest) << entry.path();
      if (folder == "Voice") ++voicesPerCharacter[stem.substr(3, 2)];
      ++count;
    }
  }
  EXPECT_GE(count, 13);
  EXPECT_EQ(voicesPerCharacter.size(), 5u);
  for (const auto& [character, voices] : voicesPerCharacter) EXPECT_GE(voices, 5) << character;
}

TEST(AudioClip, RefusesWhatIsNotSoundWithAReason) {
  const auto ogg = testing::ReadFileBytes(kSounds / "Se/SE_001.ogg");
  const std::string text = "RIFF this is not a sound file at all";
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"text", {text.begin(), text.end()}},
      {"zeros", std::vector<std::uint8_t>(4096, 0)},
      {"the first bytes of an Ogg file", {ogg.begin(), ogg.begin() + 64}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AudioClip::Decode("bad", c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  std::string error;
  EXPECT_FALSE(AudioClip::LoadFile(kSounds / "Se/SE_999.ogg", "missing", &error));
  EXPECT_FALSE(error.empty());
}

// A header that claims far more data than the file holds decodes what is there.
TEST(AudioClip, AHeaderThatOverstatesItsDataDecodesWhatIsThere) {
  auto wav = testing::ReadFileBytes(kSounds / "Se/SE_007.wav");
  const auto data = std::search(wav.begin(), wav.end(), std::begin("data"), std::end("data") - 1);
  ASSERT_NE(data, wav.end());
  const std::uint32_t huge = 0x7ffffff0;
  std::memcpy(&*(data + 4), &huge, sizeof huge);
  std::string error;
  auto clip = AudioClip::Decode("overstated", wav, &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_NEAR(clip->length(), 0.06, 1e-3);
}

}  // namespace
}  // namespace nk
