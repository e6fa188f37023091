// The app's only player of sound: music (two tracks), effects (six sources) and the
// characters' voices (six sources), on fixed pools of audio sources on its own object.
// A clip is found by its name as an address of the asset catalog, else in the built-in
// resources under the channel's folder, and cached by that name until a release or until a
// download replaces the catalog's file of that name (a source playing it goes on). Music
// fades and cross-fades once per frame; the three channel volumes apply to every source
// of their channel. A scene-wide singleton, main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/persist/UserInformationRepository.h"
#include "foundation/scene/Singleton.h"
#include "foundation/sound/SoundData.h"
#include "foundation/sound/SoundType.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

namespace nk {

class SoundManager final : public Singleton<SoundManager> {
 public:
  static constexpr int BGM_AUDIO_NUM = 2;
  static constexpr int SE_AUDIO_NUM = 6;
  static constexpr int VOICE_AUDIO_NUM = 6;
  static constexpr std::string_view BGM_RESOURCE_PATH = "Sound/Bgm/";
  static constexpr std::string_view SE_RESOURCE_PATH = "Sound/Se/";
  static constexpr std::string_view VOICE_RESOURCE_PATH = "Sound/Voice/";
  // Logged when music is stopped before any was ever started.
  static constexpr std::string_view kStopWithoutBgm = "BGMが再生されていないのにStopBGMが呼ばれました";

  // Plays music, looped. A name that is not cached starts once it has loaded.
  void PlayBgm(const std::string& bgmName, BgmOption option = BgmOption::StopOthers, float time = 0);
  // The effect source index when the effect started before the call returns, else -1 (no
  // free source, or it starts later, once loaded).
  int PlaySe(const std::string& seName, float start = 0, Looping loop = Looping::Off);
  // Plays a voice; after the load when the clip was not cached. A voice that is still
  // loading when StopVoiceAll runs is never started: the line that replaced it speaks
  // alone, and the one replaced before it was heard is not begun and cut.
  void PlayVoice(const std::string& voiceName, float start = 0);
  // Plays a voice from its start and then calls callback, whether or not a source was
  // free; after the load when the clip was not cached. A name found nowhere, or a voice
  // stopped while it loaded, plays nothing and never calls back.
  void PlaySplitVoice(const std::string& voiceName, std::function<void()> callback);

  // Stops the music track started last, at once or by a fade-out over time seconds.
  void StopBgm(BgmStop stop = BgmStop::Now, float time = 0);
  void StopBgm(int track, BgmStop stop, float time);
  // Stops the effect sources that play with this name's clip as their own: looped effects.
  // One-shot effects run to their end.
  void StopSe(const std::string& seName);
  void StopSe(int idx);
  void StopSeAll();
  void StopLoopSeAll();
  void StopVoiceAll();

  bool IsPlayingBgm() const;
  // The name of the clip on music track 0 while some music plays; else "". It can be
  // passed back to PlayBgm.
  std::string PlayingBgmName() const;
  bool IsSe(int idx) const;
  bool IsSe(const std::string& seName) const;
  bool IsVoice(const std::string& voiceName) const;
  // The first voice source that plays, or null: lip sync follows it.
  AudioSource* GetAudioSource() const;
  // Voice source 0, playing or not.
  AudioSource* GetVoiceAudioSource() const;
  // Seconds of the clip on the first voice source that plays; 0 when none plays.
  float GetAudioLength() const;

  // Each volume (0 to 1) applies at once to every source of its channel.
  void SetVolume(float bgm, float se, float voice);
  void SetBgmVolum(float bgm);
  void SetSeVolum(float se);
  void SetVoiceVolum(float voice);
  // The volumes saved in the user's record.
  void ApplySavedVolumes(const UserInformationRepository& user) {
    SetVolume(user.bgmVolum, user.seVolum, user.voiceVolum);
  }
  float bgmVolume() const { return BGM_VOLUME; }
  float seVolume() const { return SE_VOLUME; }
  float voiceVolume() const { return VOICE_VOLUME; }
  void SetMuteModePart(SoundType type, Mute mode);
  void SetMuteModeAll(Mute mode);

  // Puts name's clip into the cache for the channel type (the catalog first, then the
  // built-in folder of the channel), then calls callback. A cached name counts one more
  // load and calls back at once. A name found nowhere, or that is no sound, ends without
  // effect and without callback.
  Task<void> LoadSound(SoundType type, std::string name, std::function<void()> callback = {});
  // Load the names one after the other, each load awaited before the next.
  Task<void> PreLoadBgm(std::vector<std::string> bgmList);
  Task<void> PreLoadSound(std::vector<std::string> seList);
  Task<void> PreLoadVoice(std::vector<std::string> voiceList);
  Task<void> PreLoadVoice(std::string voiceName);
  // Decodes the clips of the names neither cached nor being decoded on worker threads, all
  // at once, and caches each as its decode ends (counted as a load); ends once every name is
  // cached or found to be none. Music and voices are decoded ahead this way, so that no frame
  // decodes them: a play or load of a name whose decode runs waits for it and starts once it
  // has ended. Names of the asset catalog load as LoadSound loads them.
  Task<void> DecodeAhead(SoundType type, std::vector<std::string> names);
  // A decode started by DecodeAhead still runs for the name.
  bool IsDecoding(std::string_view name) const { return decoding_.contains(name); }
  // Empties the cache of every clip that does not play as a source's own clip. A one-shot
  // that still sounds goes on: its voice holds the clip.
  void ReleaseSound();
  // A source of the entry's channel plays and holds the entry's clip.
  bool CheckPlayingSoundData(const SoundData& soundData) const;

  // Waits while a fade-out runs.
  Task<void> WaitFade();
  // Plays bgmname after any fade-out, unless it already plays.
  Task<void> SoundChange(std::string bgmname);

  // The sources of one channel, by index.
  std::span<const Ref<AudioSource>> Sources(SoundType type) const;
  // The cache, in load order.
  const std::vector<SoundData>& soundDatas() const { return _soundDatas; }
  // The music track started last; -1 until the first.
  int playBgmTrack() const { return playBgmTrack_; }
  bool isFadeOn() const { return _isFadeOn; }
  bool isCrossFade() const { return _isClossFade; }

  std::string Describe() const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The play step on a cached clip: the source index, or -1.
  int Play(SoundType type, const std::shared_ptr<const AudioClip>& clip, float start, BgmOption option,
           Looping loop);
  int PlayMusic(const std::shared_ptr<const AudioClip>& clip, BgmOption option);
  // Plays name at once when cached, else after its load for ownType; play gets the entry.
  int PlayByName(const std::string& name, SoundType ownType, std::function<int(const SoundData&)> play);
  // Whether StopVoiceAll ran since a voice was asked for at requestedAt (logged).
  bool VoiceReplaced(std::uint64_t requestedAt, const std::string& name) const;
  const SoundData* Find(std::string_view name) const;
  SoundData* Find(std::string_view name);
  std::shared_ptr<const AudioClip> LoadBuiltinClip(SoundType type, const std::string& name) const;
  Task<void> PreLoad(SoundType type, std::vector<std::string> names);
  Task<void> DecodeOnWorker(SoundType type, std::string name);
  void ApplyVolume(SoundType type, float volume);
  void StepFade(float dt);
  AudioSource* Track(int index) const;

  float BGM_VOLUME = 1;
  float SE_VOLUME = 1;
  float VOICE_VOLUME = 1;
  std::array<Ref<AudioSource>, BGM_AUDIO_NUM> _bgmAudioSource;
  std::array<Ref<AudioSource>, SE_AUDIO_NUM> _seAudioSource;
  std::array<Ref<AudioSource>, VOICE_AUDIO_NUM> _voiceAudioSource;
  std::vector<SoundData> _soundDatas;
  // The names DecodeAhead decodes on workers now; the main thread's alone.
  std::set<std::string, std::less<>> decoding_;
  Connection replacedFiles_;
  int playBgmTrack_ = -1;
  bool _isFadeOn = false;
  bool _isClossFade = false;
  float _elapsedTime = 0;
  // Counts StopVoiceAll calls: a voice asked for before the latest one is not started.
  std::uint64_t voiceStops_ = 0;
  float _fadeOutTime = 0;
};

}  // namespace nk
