/*
 * Plays a story as a state machine: Update steps the current phase, then serves the split-voice
 * queue and the cheek values. The reading phase takes commands through ReadCommand, and Dispatch
 * turns each result into staying on the page, waiting, choosing, changing file or ending. The
 * result is kept in _scpPhase, which tells the waiting phase what it waits for. A change of file
 * passes through a fade, the clearing phase and the ChangeFile task, which raises _bAdvInit when
 * reading may begin. Taps and hide requests arrive through runner_.requests, and the modes are
 * flags in AdvDefine shared with the buttons.
 */
#include "scenario/player/AdvScene.h"

#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "scenario/script/AdvDefine.h"
#include "scenario/script/AdvScriptData.h"

namespace nk {

using Result = AdvScene::AdvScpPhaseList;

// The story player's phases. Each is stepped by AdvScene::Update; a new phase set during a
// step runs from the next frame.
class AdvScene::AdvInit final : public Phase {
 public:
  using Phase::Phase;
  void InitData() override {}
  void MainUpdate() override;
};

class AdvScene::AdvProc final : public Phase {
 public:
  using Phase::Phase;
  void InitData() override;
  void MainUpdate() override;

 private:
  bool Advance();
};

class AdvScene::AdvWait final : public Phase {
 public:
  using Phase::Phase;
  void InitData() override { _cls.ClearPage(); }
  void MainUpdate() override;
};

// Holds the choices until a button reports a click or the story is terminated. The jump to the
// chosen label is made in SelectButtonCallback, not here.
class AdvScene::AdvSelect final : public Phase {
 public:
  using Phase::Phase;
  void InitData() override;
  void MainUpdate() override;
};

class AdvScene::AdvClear final : public Phase {
 public:
  explicit AdvClear(AdvScene& owner);
  void InitData() override;
  void MainUpdate() override;
};

class AdvScene::AdvEnd final : public Phase {
 public:
  // The story finishes as soon as this phase is constructed, not at its first step: Finish lowers
  // isAdvPlay and calls onEnd from inside Dispatch.
  explicit AdvEnd(AdvScene& owner) : Phase(owner) { owner.Finish(); }
  void InitData() override {}
  void MainUpdate() override {}
};

void AdvScene::AdvInit::MainUpdate() {
  // SetUp raises _bAdvInit on each of its paths, a failed load included, before MainTask starts
  // the runner, so this passes at the first step.
  if (_cls._bAdvInit) _cls.SetPhase(std::make_unique<AdvProc>(_cls));
}

void AdvScene::AdvClear::MainUpdate() {
  // Polls for the end of ChangeFile, which raises the flag after the load and the background
  // preload.
  if (_cls._bAdvInit) _cls.SetPhase(std::make_unique<AdvProc>(_cls));
}

// Starts on a blank page and reads commands in one go until Dispatch leaves readOn false, so a
// page's opening commands need no tap between them.
void AdvScene::AdvProc::InitData() {
  _cls.ClearPage();
  bool readOn = true;
  while (readOn) {
    _cls._scpPhase = _cls.ReadCommand();
    // A terminated story replaces whatever was read with PHASE_NONE, so Dispatch goes on to the
    // next listed file or the end instead of another wait.
    if (_cls.isAdvTermination) _cls._scpPhase = Result::PHASE_NONE;
    _cls.Dispatch(_cls._scpPhase, true, readOn);
  }
}

// The page turns by a tap, or by itself in auto and fast-forward modes.
bool AdvScene::AdvProc::Advance() {
  AdvScene& c = _cls;
  AdvDefine& define = c.Define();
  const bool fade = define.IS_ANIMATION_FADE;
  SoundManager* sound = c.Sound();
  if (c.runner_.requests.forward) {
    // With the text complete, or a caption fade running, a tap turns the page at once.
    if (!c.Typing() || fade) {
      c.TurnPage();
      return true;
    }
    // While text is still being typed the tap goes to ForceDisp and the page stays; it takes
    // another tap to move on.
    c._msgText->ForceDisp();
    if (c._shake) c._shake->Init();
    return false;
  }
  // Auto is tested before fast-forward and returns on every path, so with both flags set the auto
  // rules apply.
  if (define._isAuto) {
    if ((sound && !c._voiceName.empty() && sound->IsVoice(c._voiceName)) || c.Typing() || fade ||
        !c.splitVoiceList.empty())
      return false;
    // The voice has ended: its name is dropped and one more frame passes before the delay starts
    // to count.
    if (!c._voiceName.empty()) {
      c._voiceName.clear();
      return false;
    }
    // Adds up frames that got past the tests above, so typing, a playing voice or queued clips use
    // up none of ADV_WAIT_TIME.
    c._autoWait += c.engine().time().deltaTime;
    if (c._autoWait < define.ADV_WAIT_TIME) return false;
    c.runner_.requests.forward = true;
    c._autoWait = 0;
    c.FullVoiceMark(false);
    return true;
  }
  // Fast-forward waits for the typing and the caption fade, but not for a voice, the clip queue or
  // ADV_WAIT_TIME.
  if (define._isFastForward) {
    if (c.Typing() || fade) return false;
    if (!c._voiceName.empty()) {
      c._voiceName.clear();
      return false;
    }
    c.runner_.requests.forward = true;
    c._autoWait = 0;
    c.FullVoiceMark(false);
    return true;
  }
  return false;
}

void AdvScene::AdvProc::MainUpdate() {
  AdvScene& c = _cls;
  AdvDefine& define = c.Define();
  // Set again each frame, so switching fast-forward on or off changes the typing speed in the
  // middle of a line.
  if (c._msgText) c._msgText->intervalForCharacterDisplay = define._isFastForward ? kFastForwardInterval : define.textSpeed;
  if (c.ShowAgainWhenHidden()) return;
  // Noted before Advance, which raises the same request itself in auto and fast-forward; the test
  // at the end must see what the player asked.
  const bool forwardAsked = c.runner_.requests.forward;
  if (c._msgText) c._msgText->TextUpdate();
  c.StepShake();
  c.WaitIconStep();
  bool read = Advance();
  // A confirmed skip reads a command every frame whatever Advance said, until the script reports
  // its end; on that frame nothing is read.
  if (c._isSkip) {
    if (c._scpManager && c._scpManager->CheckScriptEnd()) {
      c._isSkip = false;
      read = false;
    } else {
      read = true;
    }
  }
  if (read) {
    c._scpPhase = c.ReadCommand();
    if (c._shake) c._shake->Reset();
    // Outside the entry loop one command is read per step, and a jump leads to the waiting phase
    // instead of reading on.
    bool readOn = false;
    c.Dispatch(c._scpPhase, false, readOn);
  }
  if (!forwardAsked) c.HideWhenAsked();
}

// Each wait ends by setting _scpPhase to PHASE_READ_TEXT; the following step then hands over to
// the reading phase. A wait therefore lasts at least one frame more than its own condition.
void AdvScene::AdvWait::MainUpdate() {
  AdvScene& c = _cls;
  if (c.ShowAgainWhenHidden()) return;
  c.StepShake();
  // Both the screen fade and the caption's fade must be over; without a fade object its half
  // counts as done.
  const bool fadeDone = (!c._fade || !c._fade->isUpdate()) && !c.Define().IS_ANIMATION_FADE;
  switch (c._scpPhase) {
    case Result::PHASE_READ_TEXT:
      c.SetPhase(std::make_unique<AdvProc>(c));
      break;
    case Result::PHASE_MESSAGE_WAIT:
    case Result::PHASE_BGM_WAIT:
      c._scpPhase = Result::PHASE_READ_TEXT;
      break;
    case Result::PHASE_BG_WAIT:
      if (!c._bgCtrl || c._bgCtrl->IsPrepare()) c._scpPhase = Result::PHASE_READ_TEXT;
      break;
    case Result::PHASE_FADE_WAIT:
      if (fadeDone) c._scpPhase = Result::PHASE_READ_TEXT;
      break;
    case Result::PHASE_JUMP_WAIT:
      // The banners and the text window are taken away after the fade-out has ended, so the player
      // does not see them vanish.
      if (!fadeDone) break;
      c.ClearBanners();
      c.TextWindow(false);
      c.Define().advStart = false;
      c._scpPhase = Result::PHASE_NONE;
      c.SetPhase(std::make_unique<AdvClear>(c));
      break;
    case Result::PHASE_WAIT:
      // The comparison is strict: a 2 s wait begun at time 10 is still on at exactly 12 and ends
      // on the first frame after it.
      if (c.engine().time().time - c._waitStartTime > c._waitSec) c._scpPhase = Result::PHASE_READ_TEXT;
      break;
    case Result::PHASE_NONE:
    case Result::PHASE_SELECT_WAIT:
    case Result::PHASE_BU_WAIT:
      break;
  }
  c.HideWhenAsked();
}

void AdvScene::AdvSelect::InitData() {
  for (int i = 0; i < SELECT_MAX; ++i) {
    AdvSelectButton* button = _cls._selBtn[static_cast<std::size_t>(i)].get();
    if (!button) continue;
    const bool shown = i < _cls._selectMax;
    // Rows lie 146 units apart: choices 0, 1 and 2 get y -1420, -1274 and -1128. Buttons from
    // _selectMax on are hidden.
    if (shown) button->SetPosition(540, 146.0f * static_cast<float>(i) - 1420);
    button->SetActive(shown);
  }
}

void AdvScene::AdvSelect::MainUpdate() {
  AdvScene& c = _cls;
  if (c.ShowAgainWhenHidden()) return;
  if (c._msgText) c._msgText->TextUpdate();
  c.StepShake();
  c.HideWaitIcon();
  // The scan stops at the first hit, so of two buttons clicked in one frame the lower index
  // counts.
  int clicked = -1;
  for (int i = 0; i < SELECT_MAX && clicked < 0; ++i)
    if (AdvSelectButton* button = c._selBtn[static_cast<std::size_t>(i)].get(); button && button->GetClick()) clicked = i;
  // A terminated story must leave the choices without a click, so the next command is read here
  // and dispatched like any other.
  if (c.isAdvTermination) {
    c._scpPhase = c.ReadCommand();
    bool readOn = false;
    c.Dispatch(c._scpPhase, false, readOn);
    return;
  }
  if (clicked < 0) {
    c.HideWhenAsked();
    return;
  }
  // All buttons are reset, not just the clicked one, so no old click or label is left for the next
  // set of choices.
  for (const Ref<AdvSelectButton>& ref : c._selBtn) {
    AdvSelectButton* button = ref.get();
    if (!button) continue;
    button->SetSelect(false);
    button->Clear();
    button->SetActive(false);
  }
  c._selectMax = 0;
  c.SetPhase(std::make_unique<AdvProc>(c));
}

// The reset happens in the constructor, while the waiting phase is still in its step; InitData
// later clears the stage and starts the load.
AdvScene::AdvClear::AdvClear(AdvScene& owner) : Phase(owner) {
  AdvScene& c = owner;
  // A "filejump" taken straight after a tap leaves its next-file marker armed; left so, the
  // end of the next file would load that same file again.
  if (c._playListNext == 0) c._playListNext = -1;
  // Must be lowered before the first step: it is still true from the previous file, and MainUpdate
  // would start reading before the new one is loaded.
  c._bAdvInit = false;
  c._isSkip = false;
  c._hideFlag = false;
  c.runner_.requests = {};
  c._selectMax = 0;
  c._autoWait = 0;
  c._anmCnt = 0;
  c._waitSec = 0;
  c._waitStartTime = 0;
  c._bgmName.clear();
  c._seName.clear();
  c._voiceName.clear();
  c._logVoice.clear();
  c.ClearBanners();
}

void AdvScene::AdvClear::InitData() {
  AdvScene& c = _cls;
  c.ClearPage();
  if (c._logWindow) c._logWindow->ClearLog();
  if (c._scpManager) c._scpManager->Clear();
  if (c._bgCtrl) c._bgCtrl->Clear();
  if (c._shake) c._shake->Init();
  for (std::size_t i = 0; i < SELECT_MAX; ++i) {
    c._selectLabel[i].clear();
    if (AdvSelectButton* button = c._selBtn[i].get()) button->Clear();
  }
  // Loading spans several frames, so it runs as a task beside this phase while MainUpdate polls
  // for its end.
  c.StartTask(c.ChangeFile(), "AdvClear");
}

// -------------------------------------------------------------------------------------------

float AdvScene::PositionX(int position) {
  switch (position) {
    case 0:
      return AdvDefine::BUSTUP_POS_L_OUT;
    case 1:
      return AdvDefine::BUSTUP_POS_L;
    case 2:
      return AdvDefine::BUSTUP_POS_C;
    case 3:
      return AdvDefine::BUSTUP_POS_R;
    case 4:
      return AdvDefine::BUSTUP_POS_R_OUT;
    default:
      Log::Warning("Story: position {} is not one of 0 to 4; the model stands in the centre", position);
      return AdvDefine::BUSTUP_POS_C;
  }
}

AdvDefine& AdvScene::Define() const { return AdvDefine::Of(engine()); }

SoundManager* AdvScene::Sound() const { return SoundManager::InScene(engine()); }

const char* AdvScene::PhaseName() const {
  if (runner_.In<AdvInit>()) return "AdvInit";
  if (runner_.In<AdvProc>()) return "AdvProc";
  if (runner_.In<AdvWait>()) return "AdvWait";
  if (runner_.In<AdvSelect>()) return "AdvSelect";
  if (runner_.In<AdvClear>()) return "AdvClear";
  if (runner_.In<AdvEnd>()) return "AdvEnd";
  return "none";
}

Task<void> AdvScene::OnStart(bool /*isMemoryCell*/) {
  AdvDefine& define = Define();
  // Taken before the icon starts to bob: WaitIconStep offsets from this base, so the movement does
  // not add up over time.
  if (_waitIcon) waitIconBasePos = _waitIcon->anchoredPosition;
  _bAdvInit = false;
  define.IS_ANIMATION_FADE = false;
  isAdvTermination = false;
  isAdvPlay = true;
  ended_ = false;
  if (_msgText) _msgText->intervalForCharacterDisplay = define.textSpeed;
  TextWindow(false);
  define.advStart = false;
  co_await MainTask();
}

// Lasts as long as the story: after the set-up it idles frame by frame until Finish lowers
// isAdvPlay.
Task<void> AdvScene::MainTask() {
  _bAdvInit = false;
  co_await SetUp();
  runner_.Start(std::make_unique<AdvInit>(*this));
  while (isAdvPlay) co_await NextFrame();
}

// Builds the managers, waits for the log and the backgrounds, wires the choice buttons and then
// loads the first script. The phases rely on all of it, so the runner starts afterwards.
Task<void> AdvScene::SetUp() {
  AdvDefine& define = Define();
  if (_nameWindow) _nameWindow->SetActive(false);
  _scpManager = std::make_unique<AdvScriptManager>(&engine());
  _bgCtrl = std::make_unique<AdvBGManager>(engine());
  if (_bgRoot) _bgCtrl->_rootObj = &_bgRoot->gameObject();
  if (_logWindow) {
    co_await _logWindow->InitWork();
    co_await Until([this] { return !_logWindow || _logWindow->isInit; });
  }
  co_await _bgCtrl->InitWork();
  for (int i = 0; i < SELECT_MAX; ++i) {
    AdvSelectButton* button = _selBtn[static_cast<std::size_t>(i)].get();
    if (!button) continue;
    button->Clear();
    button->SetActive(false);
    button->_paramId = i;
    // The callback holds a Ref, not a bare pointer, so a click that comes after the scene is gone
    // does nothing.
    Ref<AdvScene> self(this);
    button->_ActBtnCallback = [self](int index) {
      if (self) self->SelectButtonCallback(index);
    };
  }
  // A random source set beforehand is kept. The default captures the engine's Random by reference,
  // so it must not be called after that object is gone.
  if (!random) {
    Random& engineRandom = Random::Of(engine());
    random = [&engineRandom](float lo, float hi) { return engineRandom.Range(lo, hi); };
  }
  _shake = std::make_unique<Shake>(random);
  for (const Ref<RectTransform>& target : {_bgRoot, _msgWindowUi, _menuWindowUi, _modelRoot})
    if (target) _shake->Add(*target);
  _shake->SetInit();
  define._isAuto = false;
  _playListIndex = 0;
  _playListMax = static_cast<int>(playList.size());
  // The index of the next file, or -1 for none: a list of three starts with 1, a list of one or
  // none with -1.
  _playListNext = playList.size() > 1 ? 1 : -1;
  _isSkip = false;
  _hideFlag = false;
  runner_.requests = {};
  _selectMax = 0;
  _autoWait = 0;
  isNextScenario = false;
  co_await NextFrame();
  if (SoundManager* sound = Sound()) sound->ReleaseSound();
  // A script given as text takes precedence over the play list and needs no file load.
  if (!scriptText.empty()) {
    currentFile_ = "(text)";
    ++filesPlayed_;
    _scpManager->Initialize();
    _scpManager->SetTalkText(scriptText);
    co_await FilePreload();
    _bAdvInit = true;
    co_return;
  }
  // Without a play list the file name is built from the prefix and the id in AdvDefine.
  const std::string file = playList.empty() ? kFilePrefix + define._advId : playList.front();
  if (!co_await LoadFile(file)) {
    Log::Error("{} : もう一度IDを入力してください", file);
    // A failed load still raises the flag, since AdvInit would otherwise wait for ever; the
    // termination flag then turns the first read into PHASE_NONE.
    _bAdvInit = true;
    isAdvTermination = true;
    runner_.requests.forward = true;
    co_return;
  }
  co_await FilePreload();
  _bAdvInit = true;
}

// Takes the name by value because the coroutine suspends while loading and the caller's string may
// change or go. The result is false on a script error or when the manager no longer exists after
// the wait.
Task<bool> AdvScene::LoadFile(std::string file) {
  currentFile_ = file;
  ++filesPlayed_;
  _scpManager->Initialize();
  _scpManager->LoadFile(file, _bgCtrl ? &_bgCtrl->bgNameList : nullptr);
  co_await Until([this] { return !_scpManager || _scpManager->IsCompleate(); });
  co_return _scpManager && !_scpManager->IsError();
}

// Runs after LoadFile, which hands bgNameList to the script manager. isNextScenario, read from the
// new script, decides what a skip does in this file.
Task<void> AdvScene::FilePreload() {
  if (_bgCtrl) co_await _bgCtrl->PreLoadBg();
  isNextScenario = _scpManager && _scpManager->GetIsNextScenario();
  // Left set, the flag would make BeforeCommand ask for another jump at the new file's first
  // command.
  isSkipScenarioBtn = false;
}

// Loads _jumpFile, set by CheckNextScript or BeforeCommand. The old file's sounds and models are
// released first.
Task<void> AdvScene::ChangeFile() {
  ClearBanners();
  if (SoundManager* sound = Sound()) sound->ReleaseSound();
  if (ModelController* models = Models()) models->ModelDestroy();
  if (!co_await LoadFile(_jumpFile)) {
    // The story cannot go on: it ends (the screen is already faded out) rather than
    // standing on an empty stage.
    Log::Error("Story: the next file \"{}\" could not be loaded; the story ends", _jumpFile);
    isAdvTermination = true;
  }
  co_await FilePreload();
  _bAdvInit = true;
}

void AdvScene::Update() {
  runner_.Step();
  // The voice queue moves on before the cheek is applied, so the cheek value belongs to the clip
  // now at the head.
  ServeSplitVoices();
  ApplyCheek();
}

void AdvScene::OnDestroy() {
  if (_scpManager) _scpManager->Release();
  // A story destroyed in the middle still reports its end; one already finished does not report
  // twice, thanks to ended_.
  Finish();
}

// Lowers the shared flags on every call but calls onEnd once per start, because OnStart alone
// lowers ended_.
void AdvScene::Finish() {
  AdvDefine& define = Define();
  isAdvPlay = false;
  define._isFastForward = false;
  // The caption's flag is shared with the talk box: a story gone must not leave it set.
  define.IS_ANIMATION_FADE = false;
  define._isSkip = false;
  if (ended_) return;
  // Raised before the callback, so a Finish reached from inside onEnd returns early.
  ended_ = true;
  if (onEnd) onEnd();
}

// Turns a command's result into the next phase. readOn comes back true in one case, a jump met in
// the entry loop without a scenario skip; the caller's loop stops on everything else.
void AdvScene::Dispatch(Result result, bool entryLoop, bool& readOn) {
  readOn = false;
  switch (result) {
    case Result::PHASE_NONE:
      if (CheckNextScript()) {
        if (_fade) _fade->fadeOut(kJumpFadeSeconds, 0);
        // Set by hand, because the result was PHASE_NONE and the waiting phase decides by
        // _scpPhase what to do once the fade is over.
        _scpPhase = Result::PHASE_JUMP_WAIT;
        SetPhase(std::make_unique<AdvWait>(*this));
        return;
      }
      SetPhase(std::make_unique<AdvEnd>(*this));
      return;
    case Result::PHASE_MESSAGE_WAIT:
      // The reading phase stays in charge: the page stands until Advance or a skip lets it read
      // again.
      return;
    case Result::PHASE_SELECT_WAIT:
      SetPhase(std::make_unique<AdvSelect>(*this));
      return;
    case Result::PHASE_BG_WAIT:
    case Result::PHASE_FADE_WAIT:
    case Result::PHASE_WAIT:
      SetPhase(std::make_unique<AdvWait>(*this));
      return;
    case Result::PHASE_JUMP_WAIT:
      if (entryLoop && !isSkipScenarioBtn) {
        readOn = true;
        return;
      }
      SetPhase(std::make_unique<AdvWait>(*this));
      return;
    case Result::PHASE_READ_TEXT:
    case Result::PHASE_BU_WAIT:
    case Result::PHASE_BGM_WAIT:
      SetPhase(std::make_unique<AdvWait>(*this));
      return;
  }
}

// Picks the next listed file and moves the marker on. With three files the first call takes entry
// 1 and sets the marker to 2, the second takes entry 2 and sets it to -1, and the third returns
// false, which ends the story. A marker of 0 leaves _jumpFile as it was.
bool AdvScene::CheckNextScript() {
  if (_playListNext == -1) return false;
  if (!playList.empty() && _playListNext >= 1 && static_cast<std::size_t>(_playListNext) < playList.size())
    _jumpFile = playList[static_cast<std::size_t>(_playListNext)];
  _playListIndex += 1;
  _playListNext = _playListIndex + 1 >= _playListMax ? -1 : _playListIndex + 1;
  return true;
}

// After a scenario skip, answers with a jump to the file named by the script, behind a fade;
// otherwise it gives no result.
std::optional<Result> AdvScene::BeforeCommand() {
  if (!isSkipScenarioBtn) return std::nullopt;
  if (_scpManager) _jumpFile = _scpManager->GetFileJumpName();
  if (_fade) _fade->fadeOut(kJumpFadeSeconds, 0);
  return Result::PHASE_JUMP_WAIT;
}

Result AdvScene::AtScriptEnd() {
  if (SoundManager* sound = Sound()) sound->StopBgm(BgmStop::Now, 0);
  return Result::PHASE_NONE;
}

std::optional<Result> AdvScene::InsteadOf(const AdvScpCmd& /*cmd*/) {
  if (!isAdvTermination) return std::nullopt;
  return FadeOutBlack();
}

Result AdvScene::AtReadCut() {
  // Once set, the flag makes InsteadOf answer later commands with the fade to black as well.
  isAdvTermination = true;
  return FadeOutBlack();
}

// -------------------------------------------------------------------------------------------
// The player's controls.

void AdvScene::BtnForwardOnClick() {
  if (fullScreen && !fullScreen->slideState) return;
  if (Define()._isSkip) return;
  // With the windows hidden, a tap becomes a hide request, which ShowAgainWhenHidden takes as the
  // sign to bring them back; the page does not turn.
  if (_hideFlag) {
    runner_.requests.hide = true;
    return;
  }
  runner_.requests.forward = true;
  FullVoiceMark(false);
  if (MenuListSlide* slide = menuSlide.get(); slide && slide->slideState) slide->SetSlide();
}

void AdvScene::BtnAutoOnClick(int) { Define()._isAuto = !Define()._isAuto; }

void AdvScene::CancelAutoMode() { Define()._isAuto = false; }

void AdvScene::BtnSkipOnClick(int) {
  if (SoundManager* sound = Sound()) {
    sound->StopBgm(BgmStop::Now, 0);
    sound->StopVoiceAll();
  }
  // With no following scenario, or in a simple one, a skip ends the story; otherwise BeforeCommand
  // jumps to the next file.
  if (!isNextScenario || isSimpleScenario) {
    isAdvTermination = true;
  } else {
    isSkipScenarioBtn = true;
  }
  // The scene's own _isSkip forces reading and shortens waits. The flag of the same name in
  // AdvDefine marks the open confirmation and is lowered below, so taps count again.
  _isSkip = true;
  runner_.requests.forward = true;
  Define()._isSkip = false;
}

void AdvScene::SelectButtonCallback(int index) {
  // Guards the label lookup: an index outside the choices on show is logged and no jump is made.
  if (index < 0 || index >= _selectMax) {
    Log::Warning("Story: choice {} is not one of the {} shown; it is not taken", index, _selectMax);
    return;
  }
  if (_scpManager) _scpManager->JumpScript(_selectLabel[static_cast<std::size_t>(index)]);
}

// -------------------------------------------------------------------------------------------
// Steps shared by the phases.

bool AdvScene::ShowAgainWhenHidden() {
  // Returns true for as long as the windows were hidden when the step began, the frame that shows
  // them included, so the tap that brings them back does nothing else.
  if (!_hideFlag) return false;
  if (runner_.requests.forward || runner_.requests.hide) {
    SetWindowParts(true);
    _hideFlag = false;
  }
  return true;
}

void AdvScene::HideWhenAsked() {
  // A forward request in the same frame wins over hiding.
  if (!runner_.requests.hide || runner_.requests.forward) return;
  SetWindowParts(false);
  _hideFlag = true;
}

void AdvScene::SetWindowParts(bool shown) {
  if (_msgWindowUi) _msgWindowUi->gameObject().SetActive(shown);
  if (_menuWindowUi) _menuWindowUi->gameObject().SetActive(shown);
  if (_selRoot) _selRoot->SetActive(shown);
}

void AdvScene::ClearPage() {
  if (_nameText) _nameText->SetName({});
  if (_msgText) _msgText->SetText({});
  HideWaitIcon();
  _anmCnt = 0;
}

void AdvScene::HideWaitIcon() {
  if (_waitIcon) _waitIcon->gameObject().SetActive(false);
}

void AdvScene::WaitIconStep() {
  if (!_waitIcon) return;
  if (Typing() || Define().IS_ANIMATION_FADE) {
    HideWaitIcon();
    return;
  }
  _waitIcon->gameObject().SetActive(true);
  // The counter runs from 0 to 60 and starts over; y drops by 5 units at 30 and by 10 at 60, then
  // jumps back to the base.
  if (++_anmCnt > 60) _anmCnt = 0;
  _waitIcon->anchoredPosition = waitIconBasePos - Vec2(0, static_cast<float>(_anmCnt) * 10 / 60);
}

void AdvScene::TurnPage() {
  if (_msgText) _msgText->SetTextPosInit();
  // The queue must be emptied before the voices are stopped: ServeSplitVoices runs later in the
  // same Update and would take the silence for the end of a clip and play the next.
  ClearSplitVoices();
  playSplitVoice = false;
  // charaID counts from 1, with 0 for nobody, while model slots count from 0.
  if (charaID > 0) {
    if (ModelController* models = Models()) {
      models->SetSplitVoicePlay(0, charaID - 1);
      models->SetEndMotion(0, charaID - 1);
    }
    charaID = 0;
  }
  voicePlayStart = false;
  if (SoundManager* sound = Sound()) sound->StopVoiceAll();
}

void AdvScene::StepShake() {
  if (_shake) _shake->Update(engine().time().deltaTime);
}

void AdvScene::FullVoiceMark(bool shown) {
  if (Image* mark = fullvoiceImage.get()) mark->gameObject().SetActive(shown);
}

void AdvScene::Banner(const Ref<AdvBanner>& banner, const char* parameter, bool value) {
  if (AdvBanner* b = banner.get()) b->SetBool(parameter, value);
}

void AdvScene::ClearBanners() {
  Banner(continuedAnim, "SlideIn", false);
  Banner(storyClearAnim, "StoryClear", false);
  Banner(title, "TitleStart", false);
}

void AdvScene::TextWindow(bool shown) {
  // A root object, when set, is switched as a whole and the window's own display change is not
  // used.
  if (GameObject* root = _textWindowRoot.get()) {
    root->SetActive(shown);
    return;
  }
  if (_textWindow) _textWindow->WindowDisplayChange(shown);
}

Result AdvScene::TimedWait(float seconds) {
  // Written as a negated test so that NaN becomes 0 along with negative values.
  if (!(seconds >= 0)) seconds = 0;
  // During a skip a 5 s wait takes 0.5 s.
  _waitSec = _isSkip ? seconds / 10 : seconds;
  _waitStartTime = engine().time().time;
  return Result::PHASE_WAIT;
}

// Turns a script layer, counted from 1, into a slot counted from 0: layer 1 gives slot 0. Anything
// out of range is logged and gives no slot.
std::optional<int> AdvScene::Slot(int layer, const char* command) const {
  if (layer >= 1 && layer <= ModelController::MODEL_MAX_NUM) return layer - 1;
  Log::Warning("Story: {} with layer {} ignored: the layers are 1 to {}", command, layer, ModelController::MODEL_MAX_NUM);
  return std::nullopt;
}

// -------------------------------------------------------------------------------------------
// The split-voice queue: one line told in several clips, each with its motion and face.

void AdvScene::ClearSplitVoices() {
  // The five lists run in parallel, one entry per clip, so they are cleared, and later shortened,
  // together.
  splitVoiceList.clear();
  motionNumberList.clear();
  expressionNumberList.clear();
  animLoopList.clear();
  setCheekList.clear();
}

// Starts the clip at the head of the queue with its motion and face. The queue must not be empty,
// since the lists' front entries are read unchecked.
void AdvScene::PlaySplitHead(bool first) {
  const int slot = charaID - 1;
  if (SoundManager* sound = Sound()) {
    Ref<AdvScene> self(this);
    // The slot is copied into the callback because TurnPage may set charaID to 0 before the clip
    // starts. voicePlayStart is raised here, so a clip still loading is not taken for a finished
    // one.
    sound->PlaySplitVoice(splitVoiceList.front(), [self, slot] {
      AdvScene* scene = self.get();
      if (!scene) return;
      scene->voicePlayStart = true;
      if (ModelController* models = scene->Models(); models && ModelController::IsSlot(slot))
        models->Run(models->SetLipSync(slot), "SetLipSync");
    });
  }
  ModelController* models = Models();
  if (!models || !ModelController::IsSlot(slot)) return;
  const int motion = motionNumberList.front();
  const int loop = animLoopList.front();
  // Motion 0 keeps the current motion; expression numbers count from 1, so 3 selects index 2.
  if (motion != 0) models->MotionChange(slot, motion);
  models->Run(models->ModelExpressionChange(slot, expressionNumberList.front() - 1), "Expression");
  models->SetAnimationLoop(loop, slot);
  if (!first) {
    if (loop != 1) models->SetEndMotion(1, slot);
    return;
  }
  models->SetEndMotion(loop, slot);
  models->SetSplitVoicePlay(1, slot);
  models->SetCheekParameter(slot, setCheekList.front());
  if (loop == 0) {
    models->SetEndMotion(1, slot);
    models->StartEndMotion(slot);
  }
}

void AdvScene::ServeSplitVoices() {
  SoundManager* sound = Sound();
  // The head is over when it has reported its start and its voice no longer plays. It leaves all
  // five lists at once, and the next clip, if there is one, starts in the same frame.
  if (playSplitVoice && voicePlayStart && !splitVoiceList.empty() && !(sound && sound->IsVoice(splitVoiceList.front()))) {
    // Lowered first, so the next clip has to report its own start before it can count as over.
    voicePlayStart = false;
    splitVoiceList.erase(splitVoiceList.begin());
    motionNumberList.erase(motionNumberList.begin());
    expressionNumberList.erase(expressionNumberList.begin());
    animLoopList.erase(animLoopList.begin());
    setCheekList.erase(setCheekList.begin());
    if (!splitVoiceList.empty()) PlaySplitHead(false);
  }
  ModelController* models = Models();
  // For a head with loop value 0 this is called again every frame while the clip stays at the
  // head.
  if (!splitVoiceList.empty() && animLoopList.front() == 0 && models && charaID > 0) models->StartEndMotion(charaID - 1);
  if (splitVoiceList.empty()) playSplitVoice = false;
}

void AdvScene::ApplyCheek() {
  // Applies the head clip's value each frame, and nothing once the queue is empty or no character
  // speaks.
  if (setCheekList.empty() || charaID <= 0) return;
  if (ModelController* models = Models()) models->SetCheekParameter(charaID - 1, setCheekList.front());
}

}  // namespace nk
