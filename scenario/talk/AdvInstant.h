// The talk box's interpreter: a small twin of the story player that plays one talk script
// on the home model. It shows messages in the window (typed at a fixed 0.1 s a character),
// waits for a tap or, with talkAuto, turns a page by itself, plays music, effects and
// voices, splits a line over several voice clips in turn (each with its own motion and
// expression), and moves the model's motion, expression, loop and blush. Stage, choice,
// jump, file, caption and effect commands are read and passed over.
//
// Its phases (AdvInit -> AdvProc <-> AdvWait -> AdvEnd) and its table of actions run on the
// script runner the story player shares (AdvRunner): reading on is the runner's, so an
// action only says when the read has to stop (a page shown, a timed wait).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "scenario/script/AdvPhase.h"
#include "scenario/script/AdvRunner.h"
#include "scenario/script/AdvScpCmd.h"
#include "scenario/script/AdvScriptManager.h"
#include "scenario/stage/AdvMsgText.h"
#include "scenario/stage/AdvNameText.h"
#include "scenario/stage/AdvTextWindow.h"
#include "scenario/talk/AdvTalkColors.h"
#include "scenario/talk/TalkModel.h"

namespace nk {

class AdvDefine;
class SoundManager;
struct UserInformationRepository;

class AdvInstant final : public Component {
 public:
  // The result of a read: the talk ends, reading goes on, a page is shown, a timed wait.
  enum class AdvScpPhaseList {
    PHASE_NONE = 0,
    PHASE_READ_TEXT = 1,
    PHASE_MESSAGE_WAIT = 2,
    PHASE_BG_WAIT = 3,
    PHASE_BGM_WAIT = 4,
    PHASE_FADE_WAIT = 5,
    PHASE_JUMP_WAIT = 6,
    PHASE_WAIT = 7,
  };
  static constexpr float kCharacterInterval = 0.1f;
  using Runner = AdvRunner<AdvInstant, AdvScpPhaseList>;
  // A read that has not stopped after this many commands ends the talk: no frame can hang
  // on a script that never shows a page.
  static constexpr int kMaxCommandsPerRead = Runner::kMaxCommandsPerRead;
  static constexpr int kFaceCount = 5;

  // The window sets: 0 the plain window, 1 the window with a face icon.
  std::array<Ref<AdvMsgText>, 2> displayMsgText;
  std::array<Ref<AdvNameText>, 2> displayNameText;
  std::array<Ref<RectTransform>, 2> displayWaitIcon;
  // The objects shown while each set is in use (optional).
  std::array<Ref<GameObject>, 2> windowSet;
  Ref<GameObject> _nameWindow;
  // The window's tap area; its button calls BtnForwardOnClick.
  Ref<GameObject> msgPasObj;
  Ref<AdvTextWindow> _textWindow;
  Ref<Image> faceIcon;
  std::array<SpritePtr, kFaceCount> faceIconSprite;
  // The home model; none moves nothing.
  std::unique_ptr<TalkModel> modelController;

  // Plays a talk script to its end; the model is left in its resting motion. A talk that a
  // later OnStart takes over returns on its next frame and leaves the model to the later one.
  Task<void> OnStart(std::string text);
  // Ends the talk now, as a tap on its last page would: the voice stops and the model rests.
  // The running OnStart returns on its next frame, even when another talk starts meanwhile.
  void Stop();
  // Counts the talks started: a talk is the current one while the count is still its own.
  std::uint64_t talkCount() const { return talkCount_; }
  // A tap on the window: shows the whole text, or turns the page.
  void BtnForwardOnClick() { runner_.requests.forward = true; }
  // Skips: while the message is shown, the whole text at once and the talk ends at the next
  // read.
  void TolkSkipOnClick();

  bool isAdvPlay = false;
  bool isAdvTermination = false;
  // The talk box's nine colours (AdvTalkColors.h).
  static constexpr const std::array<Color, 9>& kColorTable = kAdvTalkColors;

  // For tests and the driver.
  AdvScpPhaseList scpPhase() const { return _scpPhase; }
  const char* PhaseName() const;
  AdvMsgText* msgText() const { return _msgText.get(); }
  AdvNameText* nameText() const { return _nameText.get(); }
  RectTransform* waitIcon() const { return _waitIcon.get(); }
  int windowSetInUse() const { return windowSetInUse_; }
  std::size_t splitVoiceCount() const { return splitVoiceList.size(); }
  const std::string& talkScript() const { return talkText; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend Runner;
  using Phase = Runner::Phase;
  class AdvInit;
  class AdvProc;
  class AdvWait;
  class AdvEnd;
  class AdvClear;
  static const Runner::ActionTable& Actions();

  void SetPhase(std::unique_ptr<Phase> phase) { runner_.SetPhase(std::move(phase)); }
  Task<void> Play(std::uint64_t talk);
  AdvScpPhaseList ReadCommand() { return runner_.Read(_scpManager.get()); }
  // The rules of the talk box's reading (see AdvRunner): an end requested ends the read.
  std::optional<AdvScpPhaseList> BeforeCommand() const;
  AdvScpPhaseList AtScriptEnd() const { return AdvScpPhaseList::PHASE_NONE; }
  std::optional<AdvScpPhaseList> InsteadOf(const AdvScpCmd&) const { return std::nullopt; }
  AdvScpPhaseList AtReadCut();
  // The window set 0 in use, once the layout has linked the sets.
  void EnsureLinked();
  void SetIntervals();
  void UseWindowSet(int set);
  void ClearPage();
  void TurnPage();
  // The model back to its resting motion and first expression, its loop and end flags off.
  void RestModel();
  void ShowWaitIcon();
  void HideWaitIcon(bool resetPosition = false);
  TalkModel& Model() { return modelController ? *modelController : noModel_; }
  void ClearSplitVoices();
  void PlaySplitHead(bool first);
  void ServeSplitVoices();
  void ApplyCheek();
  SoundManager* Sound() const;
  UserInformationRepository* UserInfo() const;
  AdvDefine& Define() const;
  bool Typing() const { return _msgText && _msgText->isUpdate(); }

  AdvScpPhaseList CmdMessage(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdName(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdWait(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdPlayBgm(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdStopBgm(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdPlaySe(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdStopSe(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdPlayVoice(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdStopVoice(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdChangeWindow(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdTextSize(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdTextPos(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdMotion(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdExpression(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdWindowChange(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdAnimLoop(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdSplitVoice(const AdvScpCmd& cmd);
  AdvScpPhaseList CmdCheek(const AdvScpCmd& cmd);

  Ref<AdvMsgText> _msgText;
  Ref<AdvNameText> _nameText;
  Ref<RectTransform> _waitIcon;
  int windowSetInUse_ = 0;
  std::uint64_t talkCount_ = 0;
  bool linked_ = false;
  std::unique_ptr<AdvScriptManager> _scpManager;
  AdvScpPhaseList _scpPhase = AdvScpPhaseList::PHASE_NONE;
  Runner runner_{*this, Actions(), "Talk"};
  std::string talkText;
  bool _bAdvInit = false;
  bool _nameSetCheck = false;
  float _waitSec = 0;
  double _waitStartTime = 0;
  float _autoWait = 0;
  std::string _bgmName;
  std::string _seName;
  std::string _voiceName;
  int _anmCnt = 0;
  Vec2 waitIconBasePos{270, -560};
  std::vector<std::string> splitVoiceList;
  std::vector<int> motionNumberList;
  std::vector<int> expressionNumberList;
  std::vector<int> animLoopList;
  std::vector<int> setCheekList;
  bool playSplitVoice = false;
  bool voicePlayStart = false;
  int oldCharaNumber = 0;
  bool talkEnd = false;
  TalkModel noModel_;
};

}  // namespace nk
