/*
 * Plays sounds by name on fixed pools of sources and caches their clips. A request goes through
 * PlayByName, which plays a cached entry at once or starts LoadSound and plays from its callback;
 * Play then picks a free source, and PlayMusic does so for music. Fades are only flags, a clock
 * and a length set by the play and stop calls; StepFade, run from Update, turns them into volumes.
 * DecodeAhead fills the same cache from worker threads, and decoding_ makes loads of those names
 * wait. Awake must have filled the pools before anything can sound.
 */
#include "foundation/sound/SoundManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/assets/ResourceLoader.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {
namespace {

// The folders end in a slash, so a caller appends the name directly: SE and "click" give
// "Sound/Se/click".
std::string_view FolderOf(SoundType type) {
  switch (type) {
    case SoundType::BGM:
      return SoundManager::BGM_RESOURCE_PATH;
    case SoundType::SE:
      return SoundManager::SE_RESOURCE_PATH;
    case SoundType::Voice:
      return SoundManager::VOICE_RESOURCE_PATH;
  }
  // Reached only by a value outside the enumerators; Sources falls back to the voices in the same
  // way.
  return SoundManager::VOICE_RESOURCE_PATH;
}

// An empty reference counts as not playing, so callers may use the source without another null
// check once this is true.
bool Plays(const Ref<AudioSource>& source) { return source && source->isPlaying(); }

// 0 to 1 over the fade; a fade of no length is over at once.
float FadeProgress(float elapsed, float length) {
  // Written as a negation so that zero, negative and NaN lengths all end here and never reach the
  // division.
  if (!(length > 0)) return 1;
  // 0.5 s into a fade of 2 s gives 0.25; a late frame at 2.1 s is held at 1, so no volume goes
  // below 0 or above its channel's.
  return std::clamp(elapsed / length, 0.0f, 1.0f);
}

}  // namespace

void SoundManager::Awake() {
  // When the registration is refused, nothing more is set up: no sources are added and no catalog
  // signal is connected.
  if (!RegisterInstance()) return;
  // The pools are made once, in this order, and never grow.
  for (auto& source : _bgmAudioSource) source = &gameObject().AddComponent<AudioSource>();
  for (auto& source : _seAudioSource) source = &gameObject().AddComponent<AudioSource>();
  for (auto& source : _voiceAudioSource) source = &gameObject().AddComponent<AudioSource>();
  // Dropping the entry makes the next play or load of that name fetch the new file. A built-in
  // clip of the same name stays, as its own file did not change.
  replacedFiles_ = AssetCatalog::Of(engine()).replaced.Connect([this](const std::vector<std::string>& addresses) {
    std::erase_if(_soundDatas, [&](const SoundData& entry) {
      return entry.isCatalogAsset && std::find(addresses.begin(), addresses.end(), entry.Name) != addresses.end();
    });
  });
}

void SoundManager::Update() { StepFade(engine().time().deltaTime); }

// The span looks into the manager's own arrays, so it must not outlive the manager.
std::span<const Ref<AudioSource>> SoundManager::Sources(SoundType type) const {
  switch (type) {
    case SoundType::BGM:
      return _bgmAudioSource;
    case SoundType::SE:
      return _seAudioSource;
    case SoundType::Voice:
      return _voiceAudioSource;
  }
  return _voiceAudioSource;
}

// An index outside the pool gives null, so playBgmTrack_ can be passed here even while it is still
// -1.
AudioSource* SoundManager::Track(int index) const {
  if (index < 0 || index >= BGM_AUDIO_NUM) return nullptr;
  return _bgmAudioSource[static_cast<std::size_t>(index)].get();
}

// ---- playing ----

int SoundManager::Play(SoundType type, const std::shared_ptr<const AudioClip>& clip, float start, BgmOption option,
                       Looping loop) {
  // start and loop do not reach music: PlayMusic sets its own loop and leaves the time alone.
  if (type == SoundType::BGM) return PlayMusic(clip, option);
  // Effects and voices: the first source that plays nothing, one-shots included.
  const auto sources = Sources(type);
  // The lowest free index wins: with sources 0 and 1 busy, the sound goes to 2 and 2 is returned.
  for (std::size_t i = 0; i < sources.size(); ++i) {
    AudioSource* source = sources[i].get();
    if (!source || source->isPlaying()) continue;
    if (type == SoundType::SE) {
      source->volume = SE_VOLUME;
      source->SetTime(start);
      source->loop = loop == Looping::On;
      if (loop == Looping::On) {
        source->SetClip(clip);
        source->Play();
      } else {
        // A one-shot leaves no clip on the source, so StopSe by name never stops it.
        source->SetClip(nullptr);
        source->PlayOneShot(clip);
      }
    } else {
      source->volume = VOICE_VOLUME;
      source->SetTime(start);
      // The clip stays on the source after the voice ends: IsVoice and lip sync read it.
      source->SetClip(clip);
      source->PlayOneShot(clip);
    }
    return static_cast<int>(i);
  }
  // With every source busy the new sound is dropped; none that plays is cut off for it.
  return -1;
}

// The first pass looks at both tracks before anything starts, the second takes a free one. Under
// StopOthers the first pass frees the tracks it stops; under CrossFade the old music keeps its
// track and the new one needs the other. If both still play, as in the middle of a cross-fade, a
// third piece asked for with CrossFade finds no track and gets -1.
int SoundManager::PlayMusic(const std::shared_ptr<const AudioClip>& clip, BgmOption option) {
  bool alreadyPlaying = false;
  for (const Ref<AudioSource>& source : _bgmAudioSource) {
    if (!Plays(source)) continue;
    if (source->clip() == clip) {
      Log::Debug("soundmanager.play now playing");
      // The loop goes on after a match, so StopOthers still silences the other track: with A on
      // track 0 and B on track 1, asking for B stops A and leaves B as it is.
      alreadyPlaying = true;
    } else if (option == BgmOption::StopOthers) {
      source->Stop();
    }
  }
  // The same music goes on: neither restarted nor changed.
  if (alreadyPlaying) return -1;
  for (int i = 0; i < BGM_AUDIO_NUM; ++i) {
    AudioSource* source = Track(i);
    if (!source || source->isPlaying()) continue;
    // A finished fade-out leaves its source at volume 0, so the channel volume has to be set again
    // before the track is reused.
    source->volume = BGM_VOLUME;
    source->SetClip(clip);
    source->loop = true;
    source->Play();
    // StepFade takes this track as the one to fade in, or out after a StopBgm, and the other as
    // the one a cross-fade ends.
    playBgmTrack_ = i;
    if (option == BgmOption::CrossFade) {
      _isClossFade = true;
      // Each cross-fade runs its whole length, also after a fade-out that used the clock.
      _elapsedTime = 0;
    }
    // 0 only says that the music started, on whichever track; the track itself is in
    // playBgmTrack_.
    return 0;
  }
  return -1;
}

int SoundManager::PlayByName(const std::string& name, SoundType ownType, std::function<int(const SoundData&)> play) {
  // Playing a cached entry does not raise its refcount; only loads count.
  if (const SoundData* entry = Find(name)) return play(*entry);
  // A load that needs no frame (built-in resources not being decoded ahead) plays before
  // this call returns.
  auto started = std::make_shared<int>(-1);
  // The result lives in shared storage because the callback may run long after this call has
  // returned. A late write then goes to an int that nobody reads, and the caller has already been
  // given -1.
  auto then = [this, name, play = std::move(play), started] {
    // The entry is looked up again by name: pointers into the cache do not survive a load that
    // adds to it.
    if (const SoundData* entry = Find(name)) *started = play(*entry);
  };
  StartTask(LoadSound(ownType, name, std::move(then)), "SoundManager.LoadSound");
  return *started;
}

void SoundManager::PlayBgm(const std::string& bgmName, BgmOption option, float time) {
  // A running fade-out stops where it is, also when the clip must still be loaded.
  _isFadeOn = false;
  // Also the length of a cross-fade. With 0, the first StepFade counts the cross-fade as over,
  // stops the old track and sets the new one to full volume.
  _fadeOutTime = time;
  PlayByName(bgmName, SoundType::BGM, [this, option](const SoundData& entry) {
    // The channel comes from the entry, not from this call: a name first cached as an effect plays
    // on the effect sources.
    return Play(entry.SoundType, entry.Clip, 0, option, Looping::Off);
  });
}

int SoundManager::PlaySe(const std::string& seName, float start, Looping loop) {
  return PlayByName(seName, SoundType::SE, [this, start, loop](const SoundData& entry) {
    return Play(entry.SoundType, entry.Clip, start, BgmOption::StopOthers, loop);
  });
}

bool SoundManager::VoiceReplaced(std::uint64_t requestedAt, const std::string& name) const {
  // A voice asked for at count 3 may start while the count is still 3; one StopVoiceAll during its
  // load makes it 4 and the voice is dropped.
  if (requestedAt == voiceStops_) return false;
  Log::Info("SoundManager: voice {} is not started: the voices were stopped while it loaded", name);
  return true;
}

void SoundManager::PlayVoice(const std::string& voiceName, float start) {
  // The count is captured when the voice is asked for, not when its load ends; otherwise a stop in
  // between would go unnoticed.
  PlayByName(voiceName, SoundType::Voice, [this, start, requestedAt = voiceStops_](const SoundData& entry) {
    if (VoiceReplaced(requestedAt, entry.Name)) return -1;
    return Play(entry.SoundType, entry.Clip, start, BgmOption::StopOthers, Looping::Off);
  });
}

void SoundManager::PlaySplitVoice(const std::string& voiceName, std::function<void()> callback) {
  PlayByName(voiceName, SoundType::Voice, [this, callback = std::move(callback),
                                           requestedAt = voiceStops_](const SoundData& entry) {
    if (VoiceReplaced(requestedAt, entry.Name)) return -1;
    const int index = Play(entry.SoundType, entry.Clip, 0, BgmOption::StopOthers, Looping::Off);
    if (callback) callback();
    return index;
  });
}

// ---- stopping ----

void SoundManager::StopBgm(BgmStop stop, float time) {
  // Only true before the first music, as nothing sets the track back to -1. Later stops of silent
  // music return quietly in the other overload.
  if (playBgmTrack_ < 0) {
    Log::Warning("{}", kStopWithoutBgm);
    return;
  }
  StopBgm(playBgmTrack_, stop, time);
}

void SoundManager::StopBgm(int track, BgmStop stop, float time) {
  AudioSource* source = Track(track);
  if (!source || !source->isPlaying()) return;
  if (stop == BgmStop::Now) {
    // If this track was fading out, the flag stays set until the next StepFade finds the track
    // stopped and clears it.
    source->Stop();
    return;
  }
  // The fade acts on the track started last.
  _fadeOutTime = time;
  // Only the flag, length and clock are set here; the track plays on until StepFade has brought it
  // down and stops it.
  _isFadeOn = true;
  _elapsedTime = 0;
}

// Sources are matched by the cached clip, so a name no longer in the cache stops nothing, even if
// its loop still sounds.
void SoundManager::StopSe(const std::string& seName) {
  const SoundData* entry = Find(seName);
  if (!entry) return;
  for (const Ref<AudioSource>& source : _seAudioSource)
    if (Plays(source) && source->clip() == entry->Clip) source->Stop();
}

void SoundManager::StopSe(int idx) {
  // IsSe checks the range and that the source plays, so the -1 of a failed PlaySe is ignored here.
  if (IsSe(idx)) _seAudioSource[static_cast<std::size_t>(idx)]->Stop();
}

void SoundManager::StopSeAll() {
  for (const Ref<AudioSource>& source : _seAudioSource)
    if (Plays(source)) source->Stop();
}

void SoundManager::StopLoopSeAll() {
  for (const Ref<AudioSource>& source : _seAudioSource)
    if (Plays(source) && source->loop) source->Stop();
}

void SoundManager::StopVoiceAll() {
  // Counted even when no voice sounds, because a voice may still be loading and must then not
  // start.
  ++voiceStops_;
  for (const Ref<AudioSource>& source : _voiceAudioSource)
    if (Plays(source)) source->Stop();
}

// ---- queries ----

bool SoundManager::IsPlayingBgm() const {
  return std::any_of(_bgmAudioSource.begin(), _bgmAudioSource.end(), Plays);
}

std::string SoundManager::PlayingBgmName() const {
  if (!IsPlayingBgm()) return {};
  const AudioSource* first = Track(0);
  return first && first->clip() ? first->clip()->name() : std::string();
}

bool SoundManager::IsSe(int idx) const {
  if (idx < 0 || idx >= SE_AUDIO_NUM) return false;
  return Plays(_seAudioSource[static_cast<std::size_t>(idx)]);
}

// A one-shot leaves no clip on its source, so only an effect started as a loop can be found by
// name.
bool SoundManager::IsSe(const std::string& seName) const {
  const SoundData* entry = Find(seName);
  if (!entry) return false;
  for (const Ref<AudioSource>& source : _seAudioSource)
    if (source && source->clip() == entry->Clip) return source->isPlaying();
  return false;
}

bool SoundManager::IsVoice(const std::string& voiceName) const {
  const SoundData* entry = Find(voiceName);
  if (!entry) return false;
  for (const Ref<AudioSource>& source : _voiceAudioSource)
    if (source && source->clip() == entry->Clip) return source->isPlaying();
  return false;
}

AudioSource* SoundManager::GetAudioSource() const {
  for (const Ref<AudioSource>& source : _voiceAudioSource)
    if (Plays(source)) return source.get();
  return nullptr;
}

AudioSource* SoundManager::GetVoiceAudioSource() const { return _voiceAudioSource[0].get(); }

float SoundManager::GetAudioLength() const {
  const AudioSource* source = GetAudioSource();
  return source && source->clip() ? static_cast<float>(source->clip()->length()) : 0.0f;
}

// ---- volumes ----

void SoundManager::ApplyVolume(SoundType type, float volume) {
  for (const Ref<AudioSource>& source : Sources(type))
    if (source) source->volume = volume;
}

void SoundManager::SetVolume(float bgm, float se, float voice) {
  SetBgmVolum(bgm);
  SetSeVolum(se);
  SetVoiceVolum(voice);
}

void SoundManager::SetBgmVolum(float bgm) {
  // Kept as well as applied, since each fade step recomputes from it: a track a quarter through
  // its fade-out at volume 0.8 is set to 0.6.
  BGM_VOLUME = bgm;
  ApplyVolume(SoundType::BGM, bgm);
}

void SoundManager::SetSeVolum(float se) {
  // Later effects take their volume from here when they start.
  SE_VOLUME = se;
  ApplyVolume(SoundType::SE, se);
}

void SoundManager::SetVoiceVolum(float voice) {
  VOICE_VOLUME = voice;
  ApplyVolume(SoundType::Voice, voice);
}

// Mute is separate from volume and starting a sound does not touch it, so a muted channel stays
// muted for later sounds and unmuting brings back the volume as it stands.
void SoundManager::SetMuteModePart(SoundType type, Mute mode) {
  for (const Ref<AudioSource>& source : Sources(type))
    if (source) source->mute = mode == Mute::On;
}

void SoundManager::SetMuteModeAll(Mute mode) {
  SetMuteModePart(SoundType::BGM, mode);
  SetMuteModePart(SoundType::SE, mode);
  SetMuteModePart(SoundType::Voice, mode);
}

// ---- loading and release ----

const SoundData* SoundManager::Find(std::string_view name) const {
  for (const SoundData& entry : _soundDatas)
    if (entry.Name == name) return &entry;
  return nullptr;
}

SoundData* SoundManager::Find(std::string_view name) {
  return const_cast<SoundData*>(static_cast<const SoundManager*>(this)->Find(name));
}

std::shared_ptr<const AudioClip> SoundManager::LoadBuiltinClip(SoundType type, const std::string& name) const {
  // Names come from downloaded scripts and tables: only a plain file name may become a
  // path, so none can reach outside the channel's folder.
  if (!BuiltinResources::IsPlainName(name)) {
    // The {:?} format quotes and escapes the name, so control characters in it cannot disturb the
    // log.
    Log::Warning("Sound name refused (not a plain file name): {:?}", name);
    return nullptr;
  }
  return LoadResource<AudioClip>(engine(), std::string(FolderOf(type)) + name);
}

// The parameters are taken by value because they must live in the coroutine across its waits; the
// lambda below may refer to name for that reason.
Task<void> SoundManager::LoadSound(SoundType type, std::string name, std::function<void()> callback) {
  // Waiting first avoids decoding the same file twice. A decode that succeeded is then found in
  // the cache; one that failed falls through to an ordinary load.
  if (IsDecoding(name)) co_await Until([this, &name] { return !IsDecoding(name); });
  if (SoundData* entry = Find(name)) {
    ++entry->refcount;
    if (entry->Clip && callback) callback();
    co_return;
  }
  Engine& engine = this->engine();
  std::shared_ptr<const AudioClip> clip;
  // Asked once and remembered, because the entry needs the answer later to follow catalog
  // replacements.
  const bool fromCatalog = AssetCatalog::Of(engine).Exists(name);
  if (fromCatalog) {
    auto load = AssetCatalog::Of(engine).LoadAsync(name);
    co_await Until([load] { return load->isDone(); });
    if (load->status() == AssetLoadStatus::Failed) {
      Log::Warning("Sound {} could not be loaded: {}", name, load->error());
      co_return;
    }
    std::string error;
    clip = AudioClip::Decode(name, load->bytes(), &error);
    if (!clip) Log::Warning("Sound {} is no audio clip: {}", name, error);
  } else {
    clip = LoadBuiltinClip(type, name);
  }
  if (!clip) {
    Log::Warning("Sound not found: {}", name);
    co_return;
  }
  SoundData entry;
  entry.Type = static_cast<int>(type);
  entry.SoundType = type;
  entry.Name = name;
  entry.Clip = std::move(clip);
  entry.refcount = 1;
  entry.isCatalogAsset = fromCatalog;
  // The entry must be in the cache before the callback runs, since PlayByName's callback finds it
  // there by name.
  _soundDatas.push_back(std::move(entry));
  if (callback) callback();
}

namespace {

// What a worker hands back: the clip, or why the file found is none.
struct DecodedClip {
  std::shared_ptr<const AudioClip> clip;
  // Tells a file that does not decode from a name that has no file; only the first gets the extra
  // warning.
  bool found = false;
  std::string error;
};

}  // namespace

Task<void> SoundManager::DecodeOnWorker(SoundType type, std::string name) {
  // Entered before the first wait, so a name listed twice in DecodeAhead is decoded once: the
  // second sees it here and only waits.
  decoding_.insert(name);
  // The worker gets copies of the folder and the path, and hands back a clip that no one
  // else holds until it is cached here.
  DecodedClip decoded;
  try {
    decoded = co_await RunOnWorker([folder = BuiltinResources::Of(engine()).folder(),
                                    path = std::string(FolderOf(type)) + name, name] {
      DecodedClip out;
      std::optional<BuiltinResource> file = BuiltinResources::ReadFrom(folder, path);
      if (!file) return out;
      out.found = true;
      out.clip = AudioClip::Decode(name, file->data(), &out.error);
      return out;
    });
  } catch (const std::exception& e) {
    // The exception must not leave this coroutine: the name would stay in decoding_, and every
    // load waiting for it would wait for ever.
    decoded.error = e.what();
  }
  // No wait lies between this and the caching below, so a waiting load never sees the name as
  // neither decoding nor finished.
  decoding_.erase(name);
  if (Find(name)) co_return;  // loaded by other means meanwhile
  if (!decoded.clip) {
    if (decoded.found) Log::Warning("Resource {} is no audio clip: {}", name, decoded.error);
    Log::Warning("Sound not found: {}", name);
    co_return;
  }
  SoundData entry;
  entry.Type = static_cast<int>(type);
  entry.SoundType = type;
  entry.Name = std::move(name);
  entry.Clip = std::move(decoded.clip);
  entry.refcount = 1;
  // isCatalogAsset keeps its false, as the clip came from the built-in folder, so a catalog
  // replacement leaves this entry alone.
  _soundDatas.push_back(std::move(entry));
}

Task<void> SoundManager::DecodeAhead(SoundType type, std::vector<std::string> names) {
  std::vector<std::string> fromCatalog, decoding;
  for (std::string& name : names) {
    if (SoundData* entry = Find(name)) {
      ++entry->refcount;
    } else if (AssetCatalog::Of(engine()).Exists(name)) {
      // Set aside rather than awaited here, so that all worker decodes are started before the
      // first catalog load makes this coroutine wait.
      fromCatalog.push_back(std::move(name));
    } else if (!BuiltinResources::IsPlainName(name)) {
      Log::Warning("Sound name refused (not a plain file name): {:?}", name);
    } else {
      if (!IsDecoding(name)) StartTask(DecodeOnWorker(type, name), "SoundManager.DecodeAhead");
      // Noted even when an earlier call started the decode, so this call also ends only after it.
      decoding.push_back(std::move(name));
    }
  }
  for (std::string& name : fromCatalog) co_await LoadSound(type, std::move(name));
  co_await Until([this, &decoding] {
    return std::none_of(decoding.begin(), decoding.end(), [this](const std::string& name) { return IsDecoding(name); });
  });
}

Task<void> SoundManager::PreLoad(SoundType type, std::vector<std::string> names) {
  // One at a time, so a name listed twice is loaded once and then counted: its refcount ends at 2.
  for (std::string& name : names) co_await LoadSound(type, std::move(name));
}

Task<void> SoundManager::PreLoadBgm(std::vector<std::string> bgmList) { return PreLoad(SoundType::BGM, std::move(bgmList)); }

Task<void> SoundManager::PreLoadSound(std::vector<std::string> seList) { return PreLoad(SoundType::SE, std::move(seList)); }

Task<void> SoundManager::PreLoadVoice(std::vector<std::string> voiceList) {
  return PreLoad(SoundType::Voice, std::move(voiceList));
}

Task<void> SoundManager::PreLoadVoice(std::string voiceName) {
  return PreLoad(SoundType::Voice, {std::move(voiceName)});
}

bool SoundManager::CheckPlayingSoundData(const SoundData& soundData) const {
  for (const Ref<AudioSource>& source : Sources(soundData.SoundType))
    if (Plays(source) && source->clip() == soundData.Clip) return true;
  return false;
}

// The refcount does not protect an entry: a clip loaded three times goes as readily as one loaded
// once, and only playing keeps it. An entry kept for that reason stays until a later release finds
// it silent.
void SoundManager::ReleaseSound() {
  for (SoundData& entry : _soundDatas) {
    entry.refcount = 0;
    if (CheckPlayingSoundData(entry)) continue;
    if (entry.Clip) Log::Debug("{}", entry.Clip->name());
    // An empty clip marks the entry for the erase after the loop; erasing here would upset the
    // iteration.
    entry.Clip.reset();
  }
  std::erase_if(_soundDatas, [](const SoundData& entry) { return !entry.Clip; });
}

// ---- fades ----

void SoundManager::StepFade(float dt) {
  // A fade-out goes before a cross-fade, as both share one clock and length. A cross-fade it
  // interrupted keeps its flag; once the fade-out has run its length, the next step finds the
  // clock past the end and finishes the cross-fade, stopping the other track.
  if (_isFadeOn) {
    _elapsedTime += dt;
    const float t = FadeProgress(_elapsedTime, _fadeOutTime);
    AudioSource* track = Track(playBgmTrack_);
    // A track stopped by other means ends its fade, so nobody waits for it for ever.
    if (!track || !track->isPlaying()) {
      _isFadeOn = false;
      return;
    }
    track->volume = (1 - t) * BGM_VOLUME;
    // With a length of 0 this holds at the first step, so the music stops on the next frame.
    if (_elapsedTime >= _fadeOutTime) {
      _isFadeOn = false;
      StopBgm(playBgmTrack_, BgmStop::Now, 0);
    }
    return;
  }
  if (!_isClossFade) return;
  _elapsedTime += dt;
  const float t = FadeProgress(_elapsedTime, _fadeOutTime);
  const bool over = _elapsedTime >= _fadeOutTime;
  // With two tracks, the one not started last is the one fading out.
  if (AudioSource* other = Track(playBgmTrack_ == 0 ? 1 : 0); other && other->isPlaying()) {
    // The two volumes add up to BGM_VOLUME: at t = 0.25 the old track has three quarters of it and
    // the new one a quarter.
    other->volume = (1 - t) * BGM_VOLUME;
    if (over) other->Stop();
  }
  // On the last step t is exactly 1, so the new track ends at the full channel volume.
  if (AudioSource* track = Track(playBgmTrack_); track && track->isPlaying()) track->volume = t * BGM_VOLUME;
  if (over) {
    _isClossFade = false;
    _elapsedTime = 0;
  }
}

// Ends when StepFade finishes the fade-out or a PlayBgm cancels it. A cross-fade is not waited
// for.
Task<void> SoundManager::WaitFade() {
  while (_isFadeOn) co_await NextFrame();
}

Task<void> SoundManager::SoundChange(std::string bgmname) {
  if (PlayingBgmName() == bgmname) co_return;
  // Without this wait, PlayBgm would clear the fade flag and cut the fade-out short.
  co_await WaitFade();
  PlayBgm(bgmname, BgmOption::StopOthers, 0);
}

// Before any music and with an empty cache this reads "bgm=- track=-1 cached=0".
std::string SoundManager::Describe() const {
  std::string text = fmt::format("bgm={} track={}", PlayingBgmName().empty() ? "-" : PlayingBgmName(), playBgmTrack_);
  if (_isFadeOn) text += " fading";
  if (_isClossFade) text += " cross-fading";
  text += fmt::format(" cached={}", _soundDatas.size());
  return text;
}

}  // namespace nk
