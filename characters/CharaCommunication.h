// What the companion says on the home screen: the greeting when the screen opens, the answer
// to each tap on its head or body (each accepted tap also raises its intimacy on the server
// first), and the talk after an intimacy level-up. Every line is a talk script of the home
// voice table, played through the talk box; the talking flag keeps two home talks apart, and
// every talk started here clears it when it ends.
//
// A tap cycle: each specific talk of the day once, the head and the body talk at most once
// each, every time and everyday talk once in an order drawn from shuffle bags (the engine's
// Random), then the last talk, after which the next tap builds the lists anew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "characters/HomeTalkPorts.h"
#include "characters/HomeTalkLists.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/header/HeaderPorts.h"

namespace nk {

class MenuDrag;
class SetHeaderState;

class CharaCommunication final : public Component {
 public:
  static constexpr int kCharacterCount = 5;
  static constexpr int BATH_DAY = kBathDay;
  static constexpr int HEAD_TALK_MAX = 1;
  static constexpr int BODY_TALK_MAX = 1;
  static constexpr int NORMAL_TALK_MAX = kNormalTalkMax;

  // Set in the scene.
  std::vector<Ref<MenuDrag>> menuDrag;
  Ref<TalkBoxPort> talkManager;
  Ref<SetHeaderState> headerState;
  Ref<IntimacyLevelUpPanelPort> effTrustLevelUpAnim;
  Ref<ScreenCapturePort> socialPostDialog;

  std::vector<MonthDay> specificDate;
  std::string tapModelParts;
  // Today's month and day as read at start or at the last CharaCommunicationInit.
  std::string month, day;
  std::vector<std::string> specificTalkList, headTalkList, bodyTalkList, timeTalkList, normalTalkList, lastTalk;
  std::vector<int> headTalkRandom, bodyTalkRandom, timeTalkRandom, normalTalkRandom;
  int random = 0;
  std::string birthday;
  int intimacyRank = 1;
  bool tapFlag = false;
  // Each companion's birthday as its profile gives it ("4月12日"), companion 1 first; read
  // from the profile list at start (empty for a companion the list lacks).
  std::vector<std::string> characterBirthday;
  bool intimacyUp = false;

  bool TalkPlayFlag() const { return talkPlayFlag_; }
  void SetTalkPlayFlag(bool playing) { talkPlayFlag_ = playing; }
  int IntimacyRank() const { return intimacyRank; }

  // Rank, the user's birthday and today's date anew, then every list rebuilt. Needs the home
  // voice table loaded.
  void CharaCommunicationInit();
  // The greeting of the screen's opening, by tutorial progress.
  void SetStartVoice();
  // One tap on a touch area of the model ("Head", "Body" or another tag).
  Task<void> SetTapTalk(std::string partsName);
  // Starts SetTapTalk on this component: what the model's tap hands over.
  void Tap(const std::string& partsName) { StartTask(SetTapTalk(partsName), "tap talk"); }
  void IntimacyLevelUpVoice(int level);
  void TalkEnd() { talkPlayFlag_ = false; }
  // A screen opens over the home: the talk that plays ends now, voice and box.
  void TalkStop();

  void TalkReset();
  void SetIntimacyRank();
  void SetCharaTapVoice();
  Task<void> SetCharacterIntimacy();

  std::string Describe() const override;

 protected:
  void Start() override;

 private:
  // The companion, 1 to 5 (1, logged, for anything else).
  int CharacterId() const;
  MonthDay Today() const;
  void ReadToday();
  void ReadBirthdays();
  // Plays the script as a talk of this screen; TalkEnd runs when it has ended.
  void Play(const std::string& script, const char* what);
  void PlayKey(const std::string& key, const char* what);
  // A remaining specific talk, chosen at random and taken from the list.
  void PlaySpecific(const char* what);
  // Draws from the bag (refilled with 1..list size) and plays that entry.
  void PlayFromBag(std::vector<std::string>& list, std::vector<int>& bag, int size, const char* what);
  Task<void> PostProgressFive();

  bool talkPlayFlag_ = false;
  // Talks started so far, so a tap can tell whether the level-up it caused spoke.
  std::uint64_t talksStarted_ = 0;
};

}  // namespace nk
