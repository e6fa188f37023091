// The full-screen story player: it loads a story's script file, reads it command by command
// and acts on each on the stage (backgrounds, message window and name plate, backlog,
// fades, captions, banners) and on the five story models; it waits for taps, reads on by
// itself in auto and fast-forward modes, skips, shows choices, chains to the next file of a
// story and ends when the script is done or the reader skips. isAdvPlay is true from
// OnStart until the end; OnStart's task ends on the frame after.
//
// Its phases (AdvInit -> AdvProc <-> AdvWait / AdvSelect, AdvWait -> AdvClear -> AdvProc,
// -> AdvEnd) and its table of actions run on the script runner the talk box shares
// (AdvRunner): reading on is the runner's, so an action says only when the read must stop,
// and a read that never reaches a page or a wait is cut by the runner's cap.
//
// Bad scripts get a log line and a sound fallback: a file or label that does not exist ends
// the story with the fade; a choice wait without choices reads on; a layer outside 1 to 5
// is ignored.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/ModelController.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "scenario/player/AdvBanner.h"
#include "scenario/player/AdvButtonController.h"
#include "scenario/player/AdvSelectButton.h"
#include "scenario/player/MenuListSlide.h"
#include "scenario/script/AdvRunner.h"
#include "scenario/script/AdvScpCmd.h"
#include "scenario/script/AdvScriptManager.h"
#include "scenario/stage/AdvBGManager.h"
#include "scenario/stage/AdvFade.h"
#include "scenario/stage/AdvLogWindow.h"
#include "scenario/stage/AdvMsgText.h"
#include "scenario/stage/AdvNameText.h"
#include "scenario/stage/AdvTelop.h"
#include "scenario/stage/AdvTextWindow.h"
#include "scenario/stage/Shake.h"
#include "ui/widgets/FullScreenControl.h"

namespace nk {

class AdvDefine;
class SoundManager;

class AdvScene final : public Component {
 public:
  enum class AdvScpPhaseList {
    PHASE_NONE = 0,
    PHASE_READ_TEXT = 1,
    PHASE_MESSAGE_WAIT = 2,
    PHASE_SELECT_WAIT = 3,
    PHASE_BU_WAIT = 4,
    PHASE_BG_WAIT = 5,
    PHASE_BGM_WAIT = 6,
    PHASE_FADE_WAIT = 7,
    PHASE_JUMP_WAIT = 8,
    PHASE_WAIT = 9,
  };
  using Runner = AdvRunner<AdvScene, AdvScpPhaseList>;
  static constexpr int SELECT_MAX = 5;
  static constexpr const char* kFilePrefix = "merlo_sc_";
  // The fade at a file change and at the story's end.
  static constexpr float kJumpFadeSeconds = 0.5f;
  // The page's typing in fast-forward mode, seconds a character.
  static constexpr float kFastForwardInterval = 0.01f;

  // Position numbers of "modelposset" and of the moving commands, to an image's x: 0 far
  // left (out), 1 left, 2 centre, 3 right, 4 far right (out); any other number is the
  // centre.
  static float PositionX(int position);

  // The stage (set by AdvStageLayout).
  Ref<RectTransform> _bgRoot;
  Ref<RectTransform> _modelRoot;
  Ref<RectTransform> _msgWindowUi;
  Ref<RectTransform> _menuWindowUi;
  Ref<GameObject> _selRoot;
  Ref<GameObject> _btnSkip;
  Ref<AdvMsgText> _msgText;
  Ref<AdvNameText> _nameText;
  Ref<GameObject> _nameWindow;
  Ref<AdvTextWindow> _textWindow;
  // What "the text window off" hides: the window's frames, texts and plate together.
  Ref<GameObject> _textWindowRoot;
  Ref<AdvLogWindow> _logWindow;
  Ref<RectTransform> _waitIcon;
  Ref<AdvTelop> _advTelop;
  Ref<AdvFade> _fade;
  Ref<ModelController> modelController;
  Ref<Image> fullvoiceImage;
  Ref<FullScreenControl> fullScreen;
  Ref<AdvBanner> continuedAnim;
  Ref<AdvBanner> storyClearAnim;
  Ref<AdvBanner> title;
  Ref<Text> titleText;
  Ref<Image> blurFrame;
  Ref<MenuListSlide> menuSlide;
  Ref<AdvButtonController> buttons;
  std::array<Ref<AdvSelectButton>, SELECT_MAX> _selBtn;

  bool isAdvPlay = false;
  bool isAdvTermination = false;
  // Set before OnStart: "filejump" does not chain, so only the first file plays.
  bool isSimpleScenario = false;
  // The files to play in order; empty: "merlo_sc_" + the scenario id and its "filejump"s.
  std::vector<std::string> playList;
  // A story given as text (the tag language, UTF-8) instead of the first file; its
  // pictures load when first shown. For the driver's demo and for tests.
  std::string scriptText;
  // Runs once when the story has ended (also after an early end or a load error).
  std::function<void()> onEnd;
  // The random source of the whole-screen shake; the engine's by default.
  ShakeRandom random;

  Task<void> OnStart(bool isMemoryCell = false);

  // The controls.
  void BtnForwardOnClick();
  void ForwardBtnClickCallback(int = 0) { runner_.requests.forward = true; }
  void ForwardBtnLongPressCallback(int = 0) { runner_.requests.hide = true; }
  void BtnHideOnClick(int = 0) { runner_.requests.hide = true; }
  void BtnAutoOnClick(int = 0);
  void BtnSkipOnClick(int = 0);
  void SelectButtonCallback(int index);
  void CancelAutoMode();
  void LogOpen() {}

  // For drivers and tests.
  const char* PhaseName() const;
  AdvScpPhaseList scpPhase() const { return _scpPhase; }
  const std::string& currentFile() const { return currentFile_; }
  AdvBGManager* backgrounds() const { return _bgCtrl.get(); }
  Shake* shake() const { return _shake.get(); }
  bool skipping() const { return _isSkip; }
  bool hidden() const { return _hideFlag; }
  int selectCount() const { return _selectMax; }
  const std::string& logVoice() const { return _logVoice; }
  std::size_t splitVoiceCount() const { return splitVoiceList.size(); }
  int filesPlayed() const { return filesPlayed_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend Runner;
  using Phase = Runner::Phase;
  using Result = AdvScpPhaseList;
  class AdvInit;
  class AdvProc;
  class AdvWait;
  class AdvSelect;
  class AdvClear;
  class AdvEnd;
  static const Runner::ActionTable& Actions();

  AdvDefine& Define() const;
  SoundManager* Sound() const;
  void SetPhase(std::unique_ptr<Phase> phase) { runner_.SetPhase(std::move(phase)); }
  Task<void> MainTask();
  Task<void> SetUp();
  // Loads file into the script holder and waits for the load; false on a load error.
  Task<bool> LoadFile(std::string file);
  Task<void> FilePreload();
  Task<void> ChangeFile();
  Result ReadCommand() { return runner_.Read(_scpManager.get()); }
  void Dispatch(Result result, bool entryLoop, bool& readOn);
  bool CheckNextScript();

  // The runner's rules of reading.
  std::optional<Result> BeforeCommand();
  Result AtScriptEnd();
  std::optional<Result> InsteadOf(const AdvScpCmd& cmd);
  Result AtReadCut();

  // Steps shared by the phases.
  bool ShowAgainWhenHidden();
  void HideWhenAsked();
  void SetWindowParts(bool shown);
  void ClearPage();
  void WaitIconStep();
  void HideWaitIcon();
  void TurnPage();
  void StepShake();
  bool Typing() const { return _msgText && _msgText->isUpdate(); }
  void FullVoiceMark(bool shown);
  void Banner(const Ref<AdvBanner>& banner, const char* parameter, bool value);
  void ClearBanners();
  void TextWindow(bool shown);
  Result TimedWait(float seconds);
  void StartOn(ModelController& models, Task<void> task, const char* label) { models.Run(std::move(task), label); }
  ModelController* Models() const { return modelController.get(); }
  // The slot of a script layer (1 to 5); none, logged, for any other layer.
  std::optional<int> Slot(int layer, const char* command) const;
  void ClearSplitVoices();
  void PlaySplitHead(bool first);
  void ServeSplitVoices();
  void ApplyCheek();
  void Finish();

  // The commands.
  Result CmdMessage(const AdvScpCmd& cmd);
  Result CmdName(const AdvScpCmd& cmd);
  Result CmdLink(const AdvScpCmd& cmd);
  Result CmdSelWait(const AdvScpCmd& cmd);
  Result CmdJump(const AdvScpCmd& cmd);
  Result CmdFileJump(const AdvScpCmd& cmd);
  Result CmdWait(const AdvScpCmd& cmd);
  Result CmdImage(const AdvScpCmd& cmd);
  Result CmdStill(const AdvScpCmd& cmd);
  Result CmdImageShake(const AdvScpCmd& cmd);
  Result CmdFadeIn(const AdvScpCmd& cmd);
  Result CmdFadeOut(const AdvScpCmd& cmd);
  Result CmdShake(const AdvScpCmd& cmd);
  Result CmdShakeStop(const AdvScpCmd& cmd);
  Result CmdPlayBgm(const AdvScpCmd& cmd);
  Result CmdStopBgm(const AdvScpCmd& cmd);
  Result CmdPlaySe(const AdvScpCmd& cmd);
  Result CmdStopSe(const AdvScpCmd& cmd);
  Result CmdPlayVoice(const AdvScpCmd& cmd);
  Result CmdStopVoice(const AdvScpCmd& cmd);
  Result CmdChangeWindow(const AdvScpCmd& cmd);
  Result CmdTextSize(const AdvScpCmd& cmd);
  Result CmdTextPos(const AdvScpCmd& cmd);
  Result CmdTelopFadeIn(const AdvScpCmd& cmd);
  Result CmdTelopFadeOut(const AdvScpCmd& cmd);
  Result CmdTipsText(const AdvScpCmd& cmd);
  Result CmdModelCreate(const AdvScpCmd& cmd);
  Result CmdModelPosSet(const AdvScpCmd& cmd);
  Result CmdModelFadeIn(const AdvScpCmd& cmd);
  Result CmdModelFadeOut(const AdvScpCmd& cmd);
  Result CmdModelMoving(const AdvScpCmd& cmd);
  Result CmdModelMovingFadeIn(const AdvScpCmd& cmd);
  Result CmdModelMovingFadeOut(const AdvScpCmd& cmd);
  Result CmdModelMotion(const AdvScpCmd& cmd);
  Result CmdModelExpression(const AdvScpCmd& cmd);
  Result CmdModelDisplayOrder(const AdvScpCmd& cmd);
  Result CmdModelDisplay(const AdvScpCmd& cmd);
  Result CmdModelHide(const AdvScpCmd& cmd);
  Result CmdToBeContinued(const AdvScpCmd& cmd);
  Result CmdStoryClear(const AdvScpCmd& cmd);
  Result CmdMonoTone(const AdvScpCmd& cmd);
  Result CmdSepia(const AdvScpCmd& cmd);
  Result CmdBlur(const AdvScpCmd& cmd);
  Result CmdTitle(const AdvScpCmd& cmd);
  Result CmdAnimLoop(const AdvScpCmd& cmd);
  Result CmdSplitVoice(const AdvScpCmd& cmd);
  Result CmdCheek(const AdvScpCmd& cmd);
  Result FadeOutBlack();

  Runner runner_{*this, Actions(), "Story"};
  std::unique_ptr<AdvScriptManager> _scpManager;
  std::unique_ptr<AdvBGManager> _bgCtrl;
  std::unique_ptr<Shake> _shake;
  bool isNextScenario = false;
  bool isSkipScenarioBtn = false;
  bool _bAdvInit = false;
  Result _scpPhase = Result::PHASE_NONE;
  bool _isSkip = false;
  bool _hideFlag = false;
  bool _nameSetCheck = false;
  int _anmCnt = 0;
  float _waitSec = 0;
  double _waitStartTime = 0;
  float _autoWait = 0;
  std::string _bgmName;
  std::string _seName;
  std::string _voiceName;
  std::string _logVoice;
  std::string _jumpFile;
  int _selectMax = 0;
  std::array<std::u16string, SELECT_MAX> _selectLabel;
  int _playListIndex = 0;
  int _playListMax = 0;
  int _playListNext = -1;
  Vec2 waitIconBasePos;
  std::vector<std::string> splitVoiceList;
  std::vector<int> motionNumberList;
  std::vector<int> expressionNumberList;
  std::vector<int> animLoopList;
  std::vector<int> setCheekList;
  int charaID = 0;
  int oldCharaNumber = 0;
  bool playSplitVoice = false;
  bool voicePlayStart = false;
  std::string currentFile_;
  int filesPlayed_ = 0;
  bool ended_ = false;
};

}  // namespace nk
