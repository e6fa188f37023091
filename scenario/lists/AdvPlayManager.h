// Runs one story from request to end: the music remembered and stopped, the read list and
// the heroine's names fetched, the story played as one file when it was read before or has
// no follow-on files, the music brought back. After a first reading on the home scene each
// of its files is reported read (one after the other, each after the previous reply), the
// intimacy gain goes to the status header and, once that count-up has ended, the story
// check of the level-up runs. In the tutorial scene the tutorial story is reported read.
//
// A story is read when the server has taken the report: nothing is marked here, so a
// report that never succeeded reports again at the next reading, and a story read before
// never reports again. A story whose script file is missing plays nothing, says so, and is
// not reported.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "characters/LevelUpDisplay.h"
#include "foundation/scene/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/header/HeaderPorts.h"
#include "ui/header/SetHeaderState.h"

namespace nk {

class AdvPlayManager final : public Singleton<AdvPlayManager> {
 public:
  enum class ADV_PLAY_STATE { STOP = 0, PLAYING = 1 };
  static constexpr int ADV_TYPE_DAIRY = 3;
  static constexpr std::string_view kScriptPrefix = "merlo_sc_";
  static constexpr std::string_view kHomeScene = "Home";
  static constexpr std::string_view kTutorialScene = "AdvTutorial";
  // What the user is told when a story's file cannot be had.
  static constexpr const char* kMissingStory = "このお話はまだ読むことができません。\nしばらくしてからもう一度お試しください。";

  // The full-screen player of one story: made before it, removed after it.
  class StoryPlayer {
   public:
    virtual ~StoryPlayer() = default;
    // Plays the story AdvDefine names; simple: its first file only. Ends with the story.
    virtual Task<void> Play(bool simple) = 0;
  };
  // Makes the player under the manager's object; none: no story can play (logged).
  std::function<std::unique_ptr<StoryPlayer>(AdvPlayManager&)> makePlayer;

  // Set in the scene (the home scene; the tutorial scene has none of them).
  Ref<SetHeaderState> headerState;
  Ref<LevelUpDisplay> levelUpDisplay;
  Ref<CharaSelectionPort> charaChange;

  // The scene the follow-up goes by ("Home", "AdvTutorial"); empty: the active scene's.
  std::string sceneName;

  ADV_PLAY_STATE advState = ADV_PLAY_STATE::STOP;
  bool readingFlag = false;

  // Plays advId with countiuou follow-on files; ends when the follow-up is done.
  Task<void> AdvPlay(std::string advId, int advIdType, int countiuou, bool isMemoryCell);
  bool IsPlayAdv() const { return advState == ADV_PLAY_STATE::PLAYING; }
  // The read list and the heroine's names; readingFlag := advId is in it.
  Task<void> GetReadingScenario(std::string advId);
  // Reports a story file read; passes the chosen character's intimacy gain to the header.
  Task<void> SetReadingScenario(int advId);
  Task<void> SetReadingTutorialScenario(int advId);

  std::string Describe() const override;

 protected:
  void Awake() override { RegisterInstance(); }

 private:
  // Whether the script file of the story can be had (loaded once to see).
  Task<bool> ScriptExists(std::string advId);
  // The scene the story plays in.
  std::string SceneName() const;
  // The character whose intimacy entry a report's reply is read at (1 to 5).
  int ChosenCharacter() const;
};

}  // namespace nk
