// Driver commands of the sound manager: play and stop by name, set the volumes, and print
// what played (the starts the null device recorded) and what plays now.
#include <fmt/format.h>

#include <charconv>
#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"

namespace nk {
namespace {

// The whole text must be a number of at least 0: "1.5" gives 1.5, while "1.5s" is refused because
// parsing stops before the end, and an empty text fails outright. Value may have been written even
// when the result is false, so it counts only on true.
bool ParseSeconds(const std::string& text, float& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= 0;
}

// The same parsing with a ceiling: 0 to 1 inclusive, so "1.2" parses but is refused.
bool ParseVolume(const std::string& text, float& value) { return ParseSeconds(text, value) && value <= 1; }

const char* ChannelName(SoundType type) {
  switch (type) {
    case SoundType::BGM:
      return "bgm";
    case SoundType::SE:
      return "se";
    case SoundType::Voice:
      return "voice";
  }
  // Reached only by a value outside the three enumerators, since each case above returns.
  return "voice";
}

void PrintSounds(HeadlessDriver& d, SoundManager* sound) {
  // Only the null device keeps a list of starts. With another device the history is replaced by a
  // note, and the rest of the state is still printed.
  auto* device = dynamic_cast<NullAudioDevice*>(&AudioSystem::Of(d.app().engine()).device());
  if (!device) {
    d.out() << "played: (a sound device plays; starts are not recorded)\n";
  } else {
    d.out() << fmt::format("played: {} start(s)\n", device->starts().size());
    for (const AudioStart& s : device->starts())
      d.out() << fmt::format("  {:8.3f}s {} {} volume {:.2f}{}{}\n", s.time, s.clip,
                             s.kind == PlayKind::OneShot ? "one-shot" : "clip", s.volume, s.loop ? " loop" : "",
                             s.muted ? " muted" : "");
  }
  if (!sound) return;
  d.out() << fmt::format("volumes: bgm {:.2f} se {:.2f} voice {:.2f}{}{}\n", sound->bgmVolume(), sound->seVolume(),
                         sound->voiceVolume(), sound->isFadeOn() ? "  (fading out)" : "",
                         sound->isCrossFade() ? "  (cross-fading)" : "");
  for (SoundType type : {SoundType::BGM, SoundType::SE, SoundType::Voice}) {
    const auto sources = sound->Sources(type);
    // The index is the source's place in its channel. Idle and empty places are skipped without
    // renumbering, so the playing ones may print as 0 and 3.
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const AudioSource* source = sources[i].get();
      if (!source || !source->isPlaying()) continue;
      // A source that plays without a clip of its own is playing a one-shot, and "loop" is shown
      // only where there is a clip to repeat.
      d.out() << fmt::format("  playing {} {}: {} volume {:.2f}{}\n", ChannelName(type), i,
                             source->clip() ? source->clip()->name() : "(one-shot)", source->volume,
                             source->loop && source->clip() ? " loop" : "");
    }
  }
  d.out() << fmt::format("cached: {}\n", sound->soundDatas().size());
}

}  // namespace

void RegisterSoundCommands(HeadlessDriver& driver) {
  driver.AddCommand("sounds", "sounds: prints what played and what plays now", [](HeadlessDriver& d, const auto&) {
    PrintSounds(d, SoundManager::InScene(d.app().engine()));
  });
  driver.AddCommand(
      "sound",
      "sound bgm|se|voice NAME [loop] | stop [bgm|se|voice] | fade SECONDS | volume BGM SE VOICE | release",
      [](HeadlessDriver& d, const auto& args) {
        SoundManager* sound = SoundManager::InScene(d.app().engine());
        if (!sound) return d.Fail("sound: no sound manager in this app");
        const std::string what = args.empty() ? "" : args[0];
        // A channel without a name does not match here and falls through to the failure at the
        // end.
        if ((what == "bgm" || what == "se" || what == "voice") && args.size() >= 2) {
          if (what == "bgm") sound->PlayBgm(args[1]);
          // Only sound effects take "loop" here; the word is not looked at for music or a voice.
          if (what == "se") sound->PlaySe(args[1], 0, args.size() > 2 && args[2] == "loop" ? Looping::On : Looping::Off);
          if (what == "voice") sound->PlayVoice(args[1]);
          return;
        }
        if (what == "stop") {
          const std::string channel = args.size() > 1 ? args[1] : "all";
          // "stop bgm" stops the music unconditionally, while a plain "stop" does so only if music
          // is playing. The other two channels are stopped either way.
          if (channel == "bgm" || (channel == "all" && sound->IsPlayingBgm())) sound->StopBgm();
          if (channel == "se" || channel == "all") sound->StopSeAll();
          if (channel == "voice" || channel == "all") sound->StopVoiceAll();
          return;
        }
        float seconds = 0;
        if (what == "fade" && args.size() == 2 && ParseSeconds(args[1], seconds))
          return sound->StopBgm(BgmStop::FadeOut, seconds);
        float bgm = 0, se = 0, voice = 0;
        // All three volumes are parsed before any is set, so one bad value leaves the mixer as it
        // was. "volume 0.5 1 0" sets music to half, effects to full and voices to silent.
        if (what == "volume" && args.size() == 4 && ParseVolume(args[1], bgm) && ParseVolume(args[2], se) &&
            ParseVolume(args[3], voice))
          return sound->SetVolume(bgm, se, voice);
        if (what == "release") return sound->ReleaseSound();
        d.Fail("sound: see 'help' for the forms of this command");
      });
}

}  // namespace nk
