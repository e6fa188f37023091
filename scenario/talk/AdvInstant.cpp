/*
 * Plays one talk at a time as a coroutine beside a phase machine; the two meet in isAdvPlay and
 * the talk count. OnStart resets the talk, and Play waits a frame, loads the script and starts the
 * runner. From then on Update steps the phases while OnStart waits for isAdvPlay to fall. AdvProc
 * reads commands until a result stops the read, and Dispatch turns that result into a phase. Split
 * voices are queued by a command but advanced by Update, so they move on while a page stands
 * still.
 */
#include "scenario/talk/AdvInstant.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "scenario/script/AdvDefine.h"
#include "scenario/script/AdvScpCmdTable.h"

namespace nk {

using Result = AdvInstant::AdvScpPhaseList;

// The talk box's phases. Each is stepped by AdvInstant::Update; a new phase set during a
// step runs from the next frame.
class AdvInstant::AdvInit final : public Phase {
 public:
  using Phase::Phase;
  void InitData() override {}
  void MainUpdate() override;
};

class AdvInstant::AdvEnd final : public Phase {
 public:
  // The flag falls as the phase is built, so the waiting OnStart can return without a step of this
  // phase.
  explicit AdvEnd(AdvInstant& owner) : Phase(owner) { owner.isAdvPlay = false; }
  void InitData() override {}
  void MainUpdate() override {}
};

class AdvInstant::AdvWait final : public Phase {
 public:
  using Phase::Phase;
  void InitData() override { _cls.ClearPage(); }
  void MainUpdate() override;
};

class AdvInstant::AdvProc final : public Phase {
 public:
  using Phase::Phase;
  void InitData() override;
  void MainUpdate() override;

 private:
  bool AutoTurn();
  void Dispatch(Result result);
};

// The file change of the story player; a talk never asks for a next file, so it is never
// entered.
class AdvInstant::AdvClear final : public Phase {
 public:
  using Phase::Phase;
  void InitData() override;
  void MainUpdate() override;
};

void AdvInstant::AdvInit::MainUpdate() {
  if (_cls._bAdvInit) _cls.SetPhase(std::make_unique<AdvProc>(_cls));
}

// Leaving a timed wait takes two steps: the first one past the time only sets PHASE_READ_TEXT, the
// next one builds AdvProc, which reads on as it is entered.
void AdvInstant::AdvWait::MainUpdate() {
  switch (_cls._scpPhase) {
    case Result::PHASE_WAIT:
      if (_cls.engine().time().time - _cls._waitStartTime > _cls._waitSec) _cls._scpPhase = Result::PHASE_READ_TEXT;
      return;
    case Result::PHASE_MESSAGE_WAIT:
    case Result::PHASE_BGM_WAIT:
      _cls._scpPhase = Result::PHASE_READ_TEXT;
      return;
    case Result::PHASE_READ_TEXT:
      _cls.SetPhase(std::make_unique<AdvProc>(_cls));
      return;
    case Result::PHASE_NONE:
    case Result::PHASE_BG_WAIT:
    case Result::PHASE_FADE_WAIT:
    case Result::PHASE_JUMP_WAIT:
      return;
  }
}

void AdvInstant::AdvProc::InitData() {
  _cls.ClearPage();
  Dispatch(_cls.ReadCommand());
}

// A forward request during typing only completes the text and keeps the page. With the text
// complete, or while IS_ANIMATION_FADE is set, it turns the page and reads on. Without a request
// AutoTurn decides.
void AdvInstant::AdvProc::MainUpdate() {
  AdvInstant& c = _cls;
  const bool fade = c.Define().IS_ANIMATION_FADE;
  c.SetIntervals();
  if (c._msgText) c._msgText->TextUpdate();
  if (c.Typing() || fade) {
    c.HideWaitIcon();
  } else {
    c.ShowWaitIcon();
  }
  if (c.runner_.requests.forward) {
    if (c.Typing() && !fade) {
      c._msgText->ForceDisp();
      return;
    }
    // Has to come before the read: it goes back to window set 0, empties the split voice queue and
    // stops the voices, which would undo what the new page's commands set up.
    c.TurnPage();
  } else if (!AutoTurn()) {
    return;
  }
  // An automatic turn gets here without TurnPage, so the window set and the model's motion carry
  // over to the next page.
  const Result result = c.ReadCommand();
  // The icon goes back to its base position because the next OnStart takes that base from where
  // the icon stands.
  if (result == Result::PHASE_NONE) c.HideWaitIcon(true);
  Dispatch(result);
}

// The page turns by itself once talkAuto is set and everything has finished: one frame to
// let go of the finished voice, then ADV_WAIT_TIME.
bool AdvInstant::AdvProc::AutoTurn() {
  AdvInstant& c = _cls;
  UserInformationRepository* user = c.UserInfo();
  SoundManager* sound = c.Sound();
  if (!user || !user->talkAuto) return false;
  if ((sound && sound->IsVoice(c._voiceName)) || c.Typing() || c.Define().IS_ANIMATION_FADE ||
      !c.splitVoiceList.empty())
    return false;
  if (!c._voiceName.empty()) {
    c._voiceName.clear();
    return false;
  }
  // Adds up frame times: were ADV_WAIT_TIME 2 and each frame 0.5 s, the fourth counted frame would
  // reach 2.0, no longer below the limit, and turn the page.
  c._autoWait += c.engine().time().deltaTime;
  if (c._autoWait < c.Define().ADV_WAIT_TIME) return false;
  c._autoWait = 0;
  // The turn uses talkAuto up, so the next page needs it set again.
  user->talkAuto = false;
  return true;
}

// PHASE_MESSAGE_WAIT changes no phase: AdvProc stays and types the page just read. The termination
// flag ends the talk whatever the read returned.
void AdvInstant::AdvProc::Dispatch(Result result) {
  AdvInstant& c = _cls;
  c._scpPhase = result;
  if (result == Result::PHASE_NONE || c.isAdvTermination) {
    c.SetPhase(std::make_unique<AdvEnd>(c));
  } else if (result == Result::PHASE_WAIT) {
    c.SetPhase(std::make_unique<AdvWait>(c));
  }
}

void AdvInstant::AdvClear::InitData() {
  _cls.ClearPage();
  if (_cls._scpManager) _cls._scpManager->Clear();
}

void AdvInstant::AdvClear::MainUpdate() {
  if (_cls._bAdvInit) _cls.SetPhase(std::make_unique<AdvProc>(_cls));
}

// The commands the talk box acts on; every other command is read and passed over.
const AdvInstant::Runner::ActionTable& AdvInstant::Actions() {
  using enum AdvScpCmdList;
  static constexpr Runner::ActionTable table{
      {CMD_MESSAGE, &AdvInstant::CmdMessage},
      {CMD_MSGNAME, &AdvInstant::CmdName},
      {CMD_WAIT, &AdvInstant::CmdWait},
      {CMD_PLAY_BGM, &AdvInstant::CmdPlayBgm},
      {CMD_STOP_BGM, &AdvInstant::CmdStopBgm},
      {CMD_PLAY_SE, &AdvInstant::CmdPlaySe},
      {CMD_STOP_SE, &AdvInstant::CmdStopSe},
      {CMD_PLAY_VOICE, &AdvInstant::CmdPlayVoice},
      {CMD_STOP_VOICE, &AdvInstant::CmdStopVoice},
      {CMD_TXT_WINDOW_CHANGE, &AdvInstant::CmdChangeWindow},
      {CMD_TXT_SIZE_CHANGE, &AdvInstant::CmdTextSize},
      {CMD_TXT_POS_CHANGE, &AdvInstant::CmdTextPos},
      {CMD_MODEL_MOTIONCHANGE, &AdvInstant::CmdMotion},
      {CMD_MODEL_EXPRESSION, &AdvInstant::CmdExpression},
      {CMD_WINDOWCHANGE, &AdvInstant::CmdWindowChange},
      {CMD_ANIMLOOP, &AdvInstant::CmdAnimLoop},
      {CMD_SPLITVOICE, &AdvInstant::CmdSplitVoice},
      {CMD_MODEL_CHEEK, &AdvInstant::CmdCheek},
  };
  return table;
}

SoundManager* AdvInstant::Sound() const { return SoundManager::InScene(engine()); }

UserInformationRepository* AdvInstant::UserInfo() const { return RepositoryManager::UserOf(engine()); }

AdvDefine& AdvInstant::Define() const { return AdvDefine::Of(engine()); }

const char* AdvInstant::PhaseName() const {
  if (runner_.In<AdvInit>()) return "AdvInit";
  if (runner_.In<AdvProc>()) return "AdvProc";
  if (runner_.In<AdvWait>()) return "AdvWait";
  if (runner_.In<AdvEnd>()) return "AdvEnd";
  if (runner_.In<AdvClear>()) return "AdvClear";
  return "none";
}

// Links on the first OnStart or Update, because the layout fills the window sets only after the
// component exists.
void AdvInstant::EnsureLinked() {
  if (linked_) return;
  linked_ = true;
  UseWindowSet(0);
}

// The number indexes the arrays unchecked, so it must be 0 or 1. Later text, name and icon calls
// go to the set chosen here.
void AdvInstant::UseWindowSet(int set) {
  linked_ = true;
  windowSetInUse_ = set;
  const std::size_t i = static_cast<std::size_t>(set);
  _msgText = displayMsgText[i];
  _nameText = displayNameText[i];
  _waitIcon = displayWaitIcon[i];
  for (std::size_t s = 0; s < windowSet.size(); ++s)
    if (windowSet[s]) windowSet[s]->SetActive(s == i);
}

void AdvInstant::SetIntervals() {
  for (const Ref<AdvMsgText>& text : displayMsgText)
    if (text) text->intervalForCharacterDisplay = kCharacterInterval;
  if (_msgText) _msgText->intervalForCharacterDisplay = kCharacterInterval;
}

Task<void> AdvInstant::OnStart(std::string text) {
  EnsureLinked();
  _bAdvInit = false;
  if (_waitIcon) waitIconBasePos = _waitIcon->anchoredPosition;
  Define().IS_ANIMATION_FADE = false;
  isAdvTermination = false;
  isAdvPlay = true;
  const std::uint64_t talk = ++talkCount_;
  talkText = std::move(text);
  SetIntervals();
  co_await Play(talk);
  while (isAdvPlay && talk == talkCount_) co_await NextFrame();
  if (talk != talkCount_) co_return;
  // A talk that ended on an automatic page turn, or on a page it did not wait on, leaves its
  // motion held; the screens that answer taps only on a resting model would stay deaf.
  if (!Model().IsResting()) RestModel();
}

// With no talk running it does nothing, so a second call is harmless. TurnPage rests the model and
// silences the voice; lowering isAdvPlay lets the waiting OnStart go.
void AdvInstant::Stop() {
  if (!isAdvPlay) return;
  TurnPage();
  ClearPage();
  HideWaitIcon(true);
  isAdvTermination = true;
  isAdvPlay = false;
  runner_.Stop();
}

Task<void> AdvInstant::Play(std::uint64_t talk) {
  _bAdvInit = false;
  if (_msgText) _msgText->SetTextPosInit();
  if (_nameWindow) _nameWindow->SetActive(false);
  _scpManager = std::make_unique<AdvScriptManager>(&engine());
  runner_.requests = {};
  _autoWait = 0;
  co_await NextFrame();
  if (!isAdvPlay || talk != talkCount_) co_return;  // stopped or taken over while loading
  if (SoundManager* sound = Sound()) sound->ReleaseSound();
  _scpManager->Initialize();
  _scpManager->SetTalkText(talkText);
  // Raised before the runner starts, so AdvInit moves on at its first step.
  _bAdvInit = true;
  runner_.Start(std::make_unique<AdvInit>(*this));
}

// The runner steps first, so a split voice read in this frame is already served in it.
void AdvInstant::Update() {
  EnsureLinked();
  runner_.Step();
  ServeSplitVoices();
  ApplyCheek();
}

void AdvInstant::OnDestroy() {
  if (_scpManager) _scpManager->Release();
}

// The text is completed first, since a forward request during typing would do no more than that.
// The request then makes AdvProc read, and BeforeCommand ends that read with PHASE_NONE, which
// leads to AdvEnd.
void AdvInstant::TolkSkipOnClick() {
  if (!_msgText || !_msgText->gameObject().activeInHierarchy()) return;
  _msgText->ForceDisp();
  isAdvTermination = true;
  runner_.requests.forward = true;
}

void AdvInstant::ClearPage() {
  if (_nameText) _nameText->SetName({});
  if (_msgText) _msgText->SetText({});
  HideWaitIcon();
  _anmCnt = 0;
}

// Sinks the icon a little with each call, then jumps back: from a base y of -112, count 30 gives
// -117 and count 60 gives -122, and the next call starts again at 0. It counts frames, not
// seconds.
void AdvInstant::ShowWaitIcon() {
  if (!_waitIcon) return;
  _waitIcon->gameObject().SetActive(true);
  if (++_anmCnt > 60) _anmCnt = 0;
  _waitIcon->anchoredPosition = waitIconBasePos - Vec2(0, static_cast<float>(_anmCnt) * 10 / 60);
}

void AdvInstant::HideWaitIcon(bool resetPosition) {
  if (!_waitIcon) return;
  _waitIcon->gameObject().SetActive(false);
  if (resetPosition) _waitIcon->anchoredPosition = waitIconBasePos;
}

// Runs for a tap and for Stop. Clearing talkAuto means a tap also cancels a pending automatic
// turn; talkEnd leaves the blush for ApplyCheek to reset.
void AdvInstant::TurnPage() {
  if (_msgText) _msgText->SetTextPosInit();
  UseWindowSet(0);
  ClearSplitVoices();
  playSplitVoice = false;
  voicePlayStart = false;
  RestModel();
  talkEnd = true;
  if (UserInformationRepository* user = UserInfo()) user->talkAuto = false;
  if (SoundManager* sound = Sound()) sound->StopVoiceAll();
}

void AdvInstant::RestModel() {
  Model().ModelExpressionChange(0);
  Model().SetEndMotion(0);
  Model().SetSplitVoicePlay(0);
  Model().MotionChange(1);
  Model().SetAnimationLoop(0);
}

std::optional<Result> AdvInstant::BeforeCommand() const {
  if (isAdvTermination) return Result::PHASE_NONE;
  return std::nullopt;
}

Result AdvInstant::AtReadCut() {
  isAdvTermination = true;
  return Result::PHASE_NONE;
}

// A name holds for one message: CmdName raises _nameSetCheck and the message lowers it, so a
// second message without a name hides the plate. Only a first number of 1 stops on the page;
// otherwise the read goes on and a following message replaces the text.
Result AdvInstant::CmdMessage(const AdvScpCmd& cmd) {
  if (_nameWindow) _nameWindow->SetActive(_nameSetCheck);
  if (!_nameSetCheck && _nameText) _nameText->SetName({});
  _nameSetCheck = false;
  if (_msgText) _msgText->SetText(cmd.TextUtf8(0));
  return cmd.Number(0) == 1 ? Result::PHASE_MESSAGE_WAIT : Result::PHASE_READ_TEXT;
}

// Cuts the name at its first '(': "Guide(2)" shows as "Guide", and "(2)" leaves nothing, so no
// plate. A byte search is enough, as in UTF-8 '(' never occurs inside a longer character.
Result AdvInstant::CmdName(const AdvScpCmd& cmd) {
  std::string name = cmd.TextUtf8(0);
  if (const std::size_t paren = name.find('('); paren != std::string::npos) name.erase(paren);
  // An empty name (a narrator's line) shows no plate rather than an empty one.
  _nameSetCheck = !name.empty();
  if (_nameText && _nameText->nameText) _nameText->nameText->SetText(std::move(name));
  return Result::PHASE_READ_TEXT;
}

// The script gives milliseconds: 1500 becomes 1.5 s, which AdvWait measures from the time noted
// here.
Result AdvInstant::CmdWait(const AdvScpCmd& cmd) {
  _waitSec = static_cast<float>(cmd.Number(0)) / 1000;
  _waitStartTime = engine().time().time;
  return Result::PHASE_WAIT;
}

Result AdvInstant::CmdPlayBgm(const AdvScpCmd& cmd) {
  _bgmName = cmd.TextUtf8(0);
  if (SoundManager* sound = Sound(); sound && !_bgmName.empty()) sound->PlayBgm(_bgmName, BgmOption::StopOthers, 0);
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdStopBgm(const AdvScpCmd&) {
  if (SoundManager* sound = Sound()) sound->StopBgm(BgmStop::Now, 0);
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdPlaySe(const AdvScpCmd& cmd) {
  // The talk box plays only effects marked loop=1, and plays them once.
  SoundManager* sound = Sound();
  if (cmd.Number(1) != 1 || !sound) return Result::PHASE_READ_TEXT;
  if (!_seName.empty()) sound->StopSeAll();
  _seName = cmd.TextUtf8(0);
  if (!_seName.empty()) sound->PlaySe(_seName, 0, Looping::Off);
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdStopSe(const AdvScpCmd& cmd) {
  if (SoundManager* sound = Sound(); sound && cmd.HasText(0)) sound->StopSeAll();
  return Result::PHASE_READ_TEXT;
}

// Keeps the name for AutoTurn, which holds the page while this voice sounds. The old voice stops
// even when the new name is empty.
Result AdvInstant::CmdPlayVoice(const AdvScpCmd& cmd) {
  _voiceName = cmd.TextUtf8(0);
  if (SoundManager* sound = Sound()) {
    sound->StopVoiceAll();
    if (!_voiceName.empty()) sound->PlayVoice(_voiceName, 0);
  }
  Model().SetLipSync();
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdStopVoice(const AdvScpCmd& cmd) {
  if (SoundManager* sound = Sound(); sound && cmd.HasText(0)) sound->StopVoiceAll();
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdChangeWindow(const AdvScpCmd& cmd) {
  if (!_textWindow) return Result::PHASE_READ_TEXT;
  const bool alternative = cmd.Number(0) != 0;
  AdvTextWindow::Enable(_textWindow->changeWidnow, alternative);
  AdvTextWindow::Enable(_textWindow->normalWindow, !alternative);
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdTextSize(const AdvScpCmd& cmd) {
  if (_msgText) _msgText->ChangeTxtSize(cmd.Number(0));
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdTextPos(const AdvScpCmd& cmd) {
  if (_msgText) _msgText->ChangeTxtPos(cmd.Number(0));
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdMotion(const AdvScpCmd& cmd) {
  Model().MotionChange(cmd.Number(1));
  return Result::PHASE_READ_TEXT;
}

// Scripts number expressions from 1, the model from 0: 3 becomes 2, and 1 gives the expression
// RestModel goes back to.
Result AdvInstant::CmdExpression(const AdvScpCmd& cmd) {
  Model().ModelExpressionChange(cmd.Number(1) - 1);
  return Result::PHASE_READ_TEXT;
}

// Has to stand before the message it is meant for, since text goes to the set in use. A face
// number out of range still switches the window.
Result AdvInstant::CmdWindowChange(const AdvScpCmd& cmd) {
  const int window = cmd.Number(0);
  if (window != 0 && window != 1) return Result::PHASE_READ_TEXT;
  const std::size_t other = window == 1 ? 0 : 1;
  UseWindowSet(window);
  // The set objects are optional, so the other icon is hidden by itself; ShowWaitIcon and
  // HideWaitIcon reach only the one in use.
  if (displayWaitIcon[other]) displayWaitIcon[other]->gameObject().SetActive(false);
  if (window != 1) return Result::PHASE_READ_TEXT;
  // A face outside the five companions leaves the picture as it is.
  const int face = cmd.Number(1);
  if (face < 1 || face > kFaceCount) {
    Log::Warning("Talk: windowchange face {} is not one of 1 to {}; the face stays", face, kFaceCount);
    return Result::PHASE_READ_TEXT;
  }
  if (faceIcon && faceIconSprite[static_cast<std::size_t>(face - 1)])
    faceIcon->SetSprite(faceIconSprite[static_cast<std::size_t>(face - 1)]);
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdAnimLoop(const AdvScpCmd& cmd) {
  Model().SetAnimationLoop(cmd.Number(0));
  return Result::PHASE_READ_TEXT;
}

Result AdvInstant::CmdCheek(const AdvScpCmd& cmd) {
  Model().SetCheekParameter(cmd.Number(1));
  return Result::PHASE_READ_TEXT;
}

// Queues one clip in five lists that share an index, so they must grow and shrink together. The
// first clip of an empty queue plays at once: of three commands in a row for one layer, the second
// and third only queue. A changed layer drops the queue, so its clip becomes the first.
Result AdvInstant::CmdSplitVoice(const AdvScpCmd& cmd) {
  const int layer = cmd.Number(0);
  if (layer != oldCharaNumber) {
    ClearSplitVoices();
    if (SoundManager* sound = Sound()) sound->StopVoiceAll();
  }
  oldCharaNumber = layer;
  splitVoiceList.push_back(cmd.TextUtf8(1));
  motionNumberList.push_back(cmd.Number(2));
  expressionNumberList.push_back(cmd.Number(3));
  animLoopList.push_back(cmd.Number(4));
  setCheekList.push_back(cmd.Number(5));
  if (splitVoiceList.size() > 1) return Result::PHASE_READ_TEXT;
  if (SoundManager* sound = Sound()) sound->StopVoiceAll();
  playSplitVoice = false;
  // Lowered before PlaySplitHead, whose sound callback raises it: left up, it would make a clip
  // not yet sounding count as finished; lowered afterwards, it could lose an early callback.
  voicePlayStart = false;
  PlaySplitHead(true);
  playSplitVoice = true;
  return Result::PHASE_READ_TEXT;
}

void AdvInstant::ClearSplitVoices() {
  splitVoiceList.clear();
  motionNumberList.clear();
  expressionNumberList.clear();
  animLoopList.clear();
  setCheekList.clear();
}

// The queue must not be empty. Motion 0 keeps the current motion. Only the first clip sets its
// blush here; ApplyCheek covers the later ones.
void AdvInstant::PlaySplitHead(bool first) {
  if (SoundManager* sound = Sound())
    sound->PlaySplitVoice(splitVoiceList.front(), WhileAlive(this, [this] { voicePlayStart = true; }));
  TalkModel& model = Model();
  const int motion = motionNumberList.front();
  const int loop = animLoopList.front();
  model.SetLipSync();
  if (motion != 0) model.MotionChange(motion);
  model.ModelExpressionChange(expressionNumberList.front() - 1);
  model.SetAnimationLoop(loop);
  if (!first) {
    if (loop != 1) model.SetEndMotion(1);
    return;
  }
  model.SetEndMotion(loop);
  model.SetSplitVoicePlay(1);
  model.SetCheekParameter(setCheekList.front());
  if (loop == 0) model.SetEndMotion(1);
}

// A clip is over once its callback has come and it no longer sounds; silence alone may mean that
// it has not started yet.
void AdvInstant::ServeSplitVoices() {
  SoundManager* sound = Sound();
  if (playSplitVoice && voicePlayStart && !splitVoiceList.empty() && !(sound && sound->IsVoice(splitVoiceList.front()))) {
    voicePlayStart = false;
    splitVoiceList.erase(splitVoiceList.begin());
    motionNumberList.erase(motionNumberList.begin());
    expressionNumberList.erase(expressionNumberList.begin());
    animLoopList.erase(animLoopList.begin());
    setCheekList.erase(setCheekList.begin());
    if (!splitVoiceList.empty()) PlaySplitHead(false);
  }
  // Judged after the removal, so this concerns the clip now at the front. The last clip, if it has
  // a motion, is set to loop; one with others behind it and loop 0 starts its end motion. Both
  // repeat each frame.
  if (splitVoiceList.size() == 1 && motionNumberList.front() != 0) {
    Model().SetAnimationLoop(1);
    Model().SetSplitEndMotion();
  } else if (splitVoiceList.size() > 1 && animLoopList.front() == 0) {
    Model().StartEndMotion();
  }
  if (splitVoiceList.empty()) playSplitVoice = false;
}

// While clips are queued, the front one's blush is written every frame and so replaces a value
// from CmdCheek. The reset after a page turn happens once and comes last.
void AdvInstant::ApplyCheek() {
  if (!setCheekList.empty()) Model().SetCheekParameter(setCheekList.front());
  if (talkEnd) {
    Model().SetCheekParameter(0);
    talkEnd = false;
  }
}

}  // namespace nk
