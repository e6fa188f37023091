// What each command of the tag language does in the story player (AdvScene's table of
// actions). An action answers PHASE_READ_TEXT to read on, or the phase to wait in.
#include <algorithm>

#include "foundation/sound/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/Utf16.h"
#include "scenario/player/AdvScene.h"
#include "scenario/script/AdvDefine.h"
#include "scenario/script/AdvScriptData.h"
#include "scenario/stage/AdvFadeColors.h"

namespace nk {

using Result = AdvScene::AdvScpPhaseList;

namespace {

// The cast comes before the division, so a whole number of milliseconds keeps its fraction: 50
// would give 0.05, where an integer division would give 0.
constexpr float kShakeSeconds = static_cast<float>(AdvDefine::SHAKE_SPEED) / 1000;
constexpr float kShakeSize = AdvDefine::SHAKE_SIZE;
// The model speeds go to the model tasks as they stand. How long the reading stops comes from the
// script's own number instead, so changing a speed here does not change the wait.
constexpr float kModelFadeSpeed = 0.5f;
constexpr float kModelMoveSpeed = 40;
constexpr float kModelMoveFadeSpeed = 1;
constexpr float kModelMoveOutSpeed = 0.2f;
// How long the reading stops after a banner is started; the banner itself is not taken down when
// this runs out in the action.
constexpr float kBannerSeconds = 2;
constexpr float kTitleSeconds = 1.5f;
// The length of a voice's name without its part suffix ("vo_02_3301" of "vo_02_3301_2").
constexpr std::size_t kVoiceNameLength = 10;

}  // namespace

// One row for each command the player acts on, and each action must have the same signature. The
// runner_ member is built from this table.
const AdvScene::Runner::ActionTable& AdvScene::Actions() {
  using enum AdvScpCmdList;
  // Static storage is needed because the function returns a reference, which has to outlive the
  // call.
  static constexpr Runner::ActionTable table{
      {CMD_MESSAGE, &AdvScene::CmdMessage},
      {CMD_MSGNAME, &AdvScene::CmdName},
      {CMD_SELECT, &AdvScene::CmdLink},
      {CMD_SELWAIT, &AdvScene::CmdSelWait},
      {CMD_JUMP, &AdvScene::CmdJump},
      {CMD_FILEJUMP, &AdvScene::CmdFileJump},
      {CMD_WAIT, &AdvScene::CmdWait},
      {CMD_BG, &AdvScene::CmdImage},
      {CMD_STILL, &AdvScene::CmdStill},
      {CMD_BG_SHAKE, &AdvScene::CmdImageShake},
      {CMD_FADE_IN, &AdvScene::CmdFadeIn},
      {CMD_FADE_OUT, &AdvScene::CmdFadeOut},
      {CMD_SHAKE, &AdvScene::CmdShake},
      {CMD_SHAKE_STOP, &AdvScene::CmdShakeStop},
      {CMD_PLAY_BGM, &AdvScene::CmdPlayBgm},
      {CMD_STOP_BGM, &AdvScene::CmdStopBgm},
      {CMD_PLAY_SE, &AdvScene::CmdPlaySe},
      {CMD_STOP_SE, &AdvScene::CmdStopSe},
      {CMD_PLAY_VOICE, &AdvScene::CmdPlayVoice},
      {CMD_STOP_VOICE, &AdvScene::CmdStopVoice},
      {CMD_TXT_WINDOW_CHANGE, &AdvScene::CmdChangeWindow},
      {CMD_TXT_SIZE_CHANGE, &AdvScene::CmdTextSize},
      {CMD_TXT_POS_CHANGE, &AdvScene::CmdTextPos},
      {CMD_TELOP_FADE_IN, &AdvScene::CmdTelopFadeIn},
      {CMD_TELOP_FADE_OUT, &AdvScene::CmdTelopFadeOut},
      {CMD_TIPS_MESSAGE, &AdvScene::CmdTipsText},
      {CMD_MODEL_CREATE, &AdvScene::CmdModelCreate},
      {CMD_MODEL_POSSET, &AdvScene::CmdModelPosSet},
      {CMD_MODEL_FADEIN, &AdvScene::CmdModelFadeIn},
      {CMD_MODEL_FADEOUT, &AdvScene::CmdModelFadeOut},
      {CMD_MODEL_MOVING, &AdvScene::CmdModelMoving},
      {CMD_MODEL_MOVINGFADEIN, &AdvScene::CmdModelMovingFadeIn},
      {CMD_MODEL_MOVINGFADEOUT, &AdvScene::CmdModelMovingFadeOut},
      {CMD_MODEL_MOTIONCHANGE, &AdvScene::CmdModelMotion},
      {CMD_MODEL_EXPRESSION, &AdvScene::CmdModelExpression},
      {CMD_MODEL_DISPLAYORDER, &AdvScene::CmdModelDisplayOrder},
      {CMD_MODEL_DISPLAY, &AdvScene::CmdModelDisplay},
      {CMD_MODEL_HIDE, &AdvScene::CmdModelHide},
      {CMD_TOBECONTINUED, &AdvScene::CmdToBeContinued},
      {CMD_STORYCLEAR, &AdvScene::CmdStoryClear},
      {CMD_MONOTONE, &AdvScene::CmdMonoTone},
      {CMD_SEPIA, &AdvScene::CmdSepia},
      {CMD_BLUR, &AdvScene::CmdBlur},
      {CMD_TITLE, &AdvScene::CmdTitle},
      {CMD_ANIMLOOP, &AdvScene::CmdAnimLoop},
      {CMD_SPLITVOICE, &AdvScene::CmdSplitVoice},
      {CMD_MODEL_CHEEK, &AdvScene::CmdCheek},
  };
  return table;
}

// Shows one piece of text and uses up what earlier commands left for it: the name from CmdName and
// the voice from CmdPlayVoice or CmdSplitVoice. Those must therefore stand before the message in
// the script.
Result AdvScene::CmdMessage(const AdvScpCmd& cmd) {
  AdvDefine& define = Define();
  TextWindow(true);
  define.advStart = true;
  // A name counts for one message only. With one name and two messages after it, the first shows
  // the plate, and the second finds _nameSetCheck false, hides the plate and empties the name.
  if (_nameWindow) _nameWindow->SetActive(_nameSetCheck);
  if (!_nameSetCheck && _nameText) _nameText->SetName({});
  _nameSetCheck = false;
  if (_msgText) _msgText->SetText(cmd.TextUtf8(0), false);
  if (_logWindow) {
    // The backlog entry reads the name and the text back from the stage, so it must come after the
    // plate and the text are set. A hidden plate gives an entry without a name, and without a text
    // object the command's own text is used.
    const std::string name = _nameText && _nameWindow && _nameWindow->activeSelf() ? _nameText->GetText() : std::string();
    _logWindow->AddNode(name, _msgText ? Utf16ToUtf8(_msgText->GetText()) : cmd.TextUtf8(0), _logVoice);
  }
  // The voice belongs to the entry just made; left in place, it would also be attached to the next
  // message that has no voice.
  _logVoice.clear();
  if (_isSkip && _msgText) _msgText->ForceDisp();
  // Only a 1 ends the page and waits. With any other number the runner reads on, so the next
  // command follows in the same read.
  return cmd.Number(0) == 1 ? Result::PHASE_MESSAGE_WAIT : Result::PHASE_READ_TEXT;
}

// Sets the name for the next message and shows nothing by itself, since CmdMessage decides on the
// plate. Everything from the first "(" is cut, so "A(B)" becomes "A" and "(B)" becomes empty.
// Searching for the single byte works in UTF-8, where no byte of a longer character can equal "(".
Result AdvScene::CmdName(const AdvScpCmd& cmd) {
  std::string name = cmd.TextUtf8(0);
  const std::size_t paren = name.find('(');
  if (paren != std::string::npos) {
    name.erase(paren);
  } else if (name == "ヒロイン") {
    name = Define().heroinLastName + Define().heroinFirstName;
  }
  // A name that comes out empty (a narrator's line, or heroine names not known) shows no
  // plate rather than an empty one.
  _nameSetCheck = !name.empty();
  // The move may leave the string empty, so _nameSetCheck has to be worked out before this line.
  if (_nameText) _nameText->SetName(std::move(name));
  return Result::PHASE_READ_TEXT;
}

// Collects one choice: the first text is the label to jump to, the second is what the button
// shows. Nothing waits here; the choices gather until CmdSelWait.
Result AdvScene::CmdLink(const AdvScpCmd& cmd) {
  // _selectMax is the next free index of both _selBtn and _selectLabel. The fifth choice goes in
  // at index 4 and makes the count 5, and a sixth would write past both arrays.
  if (_selectMax >= SELECT_MAX) {
    Log::Warning("Story: a choice beyond the {}th is ignored (\"{}\")", SELECT_MAX, cmd.TextUtf8(1));
    return Result::PHASE_READ_TEXT;
  }
  const std::size_t i = static_cast<std::size_t>(_selectMax);
  // A missing button does not drop the choice: its label is still stored and counted, so labels
  // and buttons keep the same indexes.
  if (AdvSelectButton* button = _selBtn[i].get()) button->SetSelectTxt(cmd.TextUtf8(1));
  _selectLabel[i] = cmd.Text(0) ? *cmd.Text(0) : std::u16string();
  ++_selectMax;
  return Result::PHASE_READ_TEXT;
}

// Stops the read for the choices gathered by CmdLink. Without any there is nothing to pick, so
// waiting would hold the story for good.
Result AdvScene::CmdSelWait(const AdvScpCmd&) {
  if (_selectMax == 0) {
    Log::Warning("Story: a choice wait without choices in {} is passed over", currentFile_);
    return Result::PHASE_READ_TEXT;
  }
  return Result::PHASE_SELECT_WAIT;
}

// Moves the reading to a label of the current file; since the result is to read on, the next
// command comes from there. The label is looked up first, so JumpScript is called only with one
// that the file has.
Result AdvScene::CmdJump(const AdvScpCmd& cmd) {
  const std::u16string label = cmd.Text(0) ? *cmd.Text(0) : std::u16string();
  const AdvScriptData* data = _scpManager ? _scpManager->GetScriptData(0) : nullptr;
  // This can be true only if there is script data, which in turn needs _scpManager, so the
  // JumpScript call below does without a null check.
  const bool known = data && std::find(data->labelNames().begin(), data->labelNames().end(), label) != data->labelNames().end();
  if (!known) {
    // Reading on from here would play what the label was meant to skip: the story ends.
    Log::Error("Story: no label \"{}\" in {}; the story ends", Utf16ToUtf8(label), currentFile_);
    isAdvTermination = true;
    return Result::PHASE_READ_TEXT;
  }
  _scpManager->JumpScript(label);
  return Result::PHASE_READ_TEXT;
}

// Starts the fade in every case, then picks the wait: PHASE_JUMP_WAIT when this command names the
// next file, PHASE_FADE_WAIT when it does not decide what comes next.
Result AdvScene::CmdFileJump(const AdvScpCmd& cmd) {
  if (_fade) _fade->fadeOut(kJumpFadeSeconds, 0);
  // A simple scenario does not chain, and a given play list sets the order itself, so the file
  // named in the script is ignored in both cases.
  if (isSimpleScenario || !playList.empty()) return Result::PHASE_FADE_WAIT;
  const std::string next = cmd.TextUtf8(0);
  if (next.empty()) {
    Log::Error("Story: a filejump without a file in {}; the story ends", currentFile_);
    // The result is still the fade wait, so the fade begun above is waited for before the story
    // ends.
    isAdvTermination = true;
    return Result::PHASE_FADE_WAIT;
  }
  _playListNext = 0;
  _jumpFile = next;
  return Result::PHASE_JUMP_WAIT;
}

// The script counts in milliseconds: 1500 waits 1.5 seconds.
Result AdvScene::CmdWait(const AdvScpCmd& cmd) { return TimedWait(static_cast<float>(cmd.Number(0)) / 1000); }

// Asks for a background and waits for it. An empty name keeps the present picture and reads on,
// because no load was started that a wait could see finish.
Result AdvScene::CmdImage(const AdvScpCmd& cmd) {
  const std::string name = cmd.TextUtf8(0);
  if (name.empty() || !_bgCtrl) return Result::PHASE_READ_TEXT;
  _bgCtrl->SetPreLoadBg(name, 0, 0, 0);
  return Result::PHASE_BG_WAIT;
}

// Works as CmdImage does but asks for a still; both share the one wait phase.
Result AdvScene::CmdStill(const AdvScpCmd& cmd) {
  const std::string name = cmd.TextUtf8(0);
  if (name.empty() || !_bgCtrl) return Result::PHASE_READ_TEXT;
  _bgCtrl->SetPreLoadStill(name, 0, 0, 0);
  return Result::PHASE_BG_WAIT;
}

// Shakes only the background layer at index 0, while CmdShake works on the whole screen. The
// reading goes on at once, and skip mode passes a tenth of the time.
Result AdvScene::CmdImageShake(const AdvScpCmd& cmd) {
  if (AdvBG* layer = _bgCtrl ? _bgCtrl->GetBgByMngIdx(0) : nullptr)
    layer->SetTgtShake(kShakeSize, kShakeSize, 0, _isSkip ? kShakeSeconds / 10 : kShakeSeconds, cmd.Number(3));
  return Result::PHASE_READ_TEXT;
}

// The length is fixed and the script's numbers are not read. The page is cleared as the fade
// starts, so no old text is left on it.
Result AdvScene::CmdFadeIn(const AdvScpCmd&) {
  if (_fade) _fade->fadeIn(AdvDefine::FADE_TIME_M, 0);
  ClearPage();
  return Result::PHASE_FADE_WAIT;
}

Result AdvScene::CmdFadeOut(const AdvScpCmd& cmd) {
  // Once the story is ending, the script's colour is overruled by number 1, the same one
  // FadeOutBlack passes.
  const Color colour = AdvFadeColor(isAdvTermination ? 1 : cmd.Number(1));
  if (_fade) {
    // The colour is set before the fade starts, so that the fade does not begin in the colour of
    // an earlier one.
    _fade->SetColor(colour.r, colour.g, colour.b, colour.a, false);
    _fade->fadeOut(AdvDefine::FADE_TIME_M, 0);
  }
  ClearPage();
  return Result::PHASE_FADE_WAIT;
}

// Builds a fade-out command by hand so that the ending takes the same path as a scripted one. The
// second argument is the colour number; CmdFadeOut does not read the first.
Result AdvScene::FadeOutBlack() {
  AdvScpCmd black;
  black.CmdID = AdvScpCmdList::CMD_FADE_OUT;
  black.Arg = {0, 1};
  return CmdFadeOut(black);
}

Result AdvScene::CmdShake(const AdvScpCmd& cmd) {
  if (_shake) _shake->SetParam(kShakeSize, kShakeSize, 0, _isSkip ? kShakeSeconds / 10 : kShakeSeconds, cmd.Number(3));
  return Result::PHASE_READ_TEXT;
}

// Stops the shake by setting all its parameters to 0. It reaches _shake alone, not the background
// layer that CmdImageShake sets going.
Result AdvScene::CmdShakeStop(const AdvScpCmd&) {
  if (_shake) _shake->SetParam(0, 0, 0, 0, 0);
  return Result::PHASE_READ_TEXT;
}

// An empty name is stored but starts nothing, and no stop is asked for either, so the present
// music is left as it is.
Result AdvScene::CmdPlayBgm(const AdvScpCmd& cmd) {
  _bgmName = cmd.TextUtf8(0);
  if (SoundManager* sound = Sound(); sound && !_bgmName.empty()) sound->PlayBgm(_bgmName, BgmOption::StopOthers, 0);
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdStopBgm(const AdvScpCmd&) {
  if (SoundManager* sound = Sound()) sound->StopBgm(BgmStop::Now, 0);
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdPlaySe(const AdvScpCmd& cmd) {
  // Fast-forward drops every effect. Skip mode drops them too, except those the script marks with
  // a 1 as second argument.
  if (Define()._isFastForward || (_isSkip && cmd.Number(1) != 1)) return Result::PHASE_READ_TEXT;
  SoundManager* sound = Sound();
  if (!sound) return Result::PHASE_READ_TEXT;
  // The last effect is stopped before the next one. For the names "a", "" and "b" in turn, "a"
  // plays, the empty name stops it, and "b" then starts without a stop because _seName is empty.
  if (!_seName.empty()) sound->StopSeAll();
  _seName = cmd.TextUtf8(0);
  if (!_seName.empty()) sound->PlaySe(_seName, 0, Looping::Off);
  return Result::PHASE_READ_TEXT;
}

// Stops the effects only if the command carries a text; CmdStopVoice has the same condition, while
// CmdStopBgm has none.
Result AdvScene::CmdStopSe(const AdvScpCmd& cmd) {
  if (SoundManager* sound = Sound(); sound && cmd.HasText(0)) sound->StopSeAll();
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdPlayVoice(const AdvScpCmd& cmd) {
  const std::string voice = cmd.TextUtf8(0);
  // Kept before the early return below, so that a line passed over in skip or fast-forward mode
  // still has its voice in the backlog.
  _logVoice = voice;
  if (_isSkip || Define()._isFastForward) return Result::PHASE_READ_TEXT;
  _voiceName = voice;
  if (SoundManager* sound = Sound()) {
    // The stop comes first so that two voices do not overlap; with an empty name it is all that
    // happens, and the command just silences.
    sound->StopVoiceAll();
    if (!voice.empty()) sound->PlayVoice(voice, 0);
  }
  // 1 shows the mark and 0 takes it away; any other number leaves it as it was.
  if (cmd.Number(1) == 1) FullVoiceMark(true);
  if (cmd.Number(1) == 0) FullVoiceMark(false);
  // A voice without a layer (0) is the narrator's: no mouth moves.
  const int layer = cmd.Number(2);
  // Layer 0 is caught before Slot, which would log it as a bad layer.
  if (layer == 0) return Result::PHASE_READ_TEXT;
  if (const std::optional<int> slot = Slot(layer, "playvoice"); slot && Models())
    Models()->Run(Models()->SetLipSync(*slot), "SetLipSync");
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdStopVoice(const AdvScpCmd& cmd) {
  if (SoundManager* sound = Sound(); sound && cmd.HasText(0)) sound->StopVoiceAll();
  return Result::PHASE_READ_TEXT;
}

// The two windows are switched with opposite values, so one is on and the other off; any number
// but 0 picks the alternative.
Result AdvScene::CmdChangeWindow(const AdvScpCmd& cmd) {
  if (!_textWindow) return Result::PHASE_READ_TEXT;
  const bool alternative = cmd.Number(0) != 0;
  AdvTextWindow::Enable(_textWindow->changeWidnow, alternative);
  AdvTextWindow::Enable(_textWindow->normalWindow, !alternative);
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdTextSize(const AdvScpCmd& cmd) {
  if (_msgText) _msgText->ChangeTxtSize(cmd.Number(0));
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdTextPos(const AdvScpCmd& cmd) {
  if (_msgText) _msgText->ChangeTxtPos(cmd.Number(0));
  return Result::PHASE_READ_TEXT;
}

// The first argument is the time in milliseconds and the second the text. The task runs on the
// caption object, and the wait is the same phase as for a screen fade.
Result AdvScene::CmdTelopFadeIn(const AdvScpCmd& cmd) {
  if (AdvTelop* telop = _advTelop.get())
    telop->StartTask(telop->OnTelopFadeIn(cmd.TextUtf8(1), static_cast<float>(cmd.Number(0)) / 1000), "Telop");
  return Result::PHASE_FADE_WAIT;
}

Result AdvScene::CmdTelopFadeOut(const AdvScpCmd&) {
  if (AdvTelop* telop = _advTelop.get()) telop->StartTask(telop->OnTelopFadeOut(), "Telop");
  return Result::PHASE_FADE_WAIT;
}

// Unlike CmdMessage, this always waits and adds no backlog entry. It also leaves _nameSetCheck and
// _logVoice alone, so a name or voice set before it stays for the next message.
Result AdvScene::CmdTipsText(const AdvScpCmd& cmd) {
  if (_msgText) _msgText->SetText(cmd.TextUtf8(0), true);
  return Result::PHASE_MESSAGE_WAIT;
}

// The creation runs as a task and is not waited for here, so the commands that follow may be read
// while it is still going on.
Result AdvScene::CmdModelCreate(const AdvScpCmd& cmd) {
  const std::optional<int> slot = Slot(cmd.Number(0), "modelcreate");
  if (slot && Models()) Models()->Run(Models()->CreateModel(*slot, cmd.TextUtf8(1)), "CreateModel");
  return Result::PHASE_READ_TEXT;
}

// Also makes the model visible, so a script needs no separate display command. The position is a
// number from 0 to 4: 2 puts the model in the centre.
Result AdvScene::CmdModelPosSet(const AdvScpCmd& cmd) {
  const std::optional<int> slot = Slot(cmd.Number(0), "modelposset");
  if (!slot || !Models()) return Result::PHASE_READ_TEXT;
  Models()->ModelSetDisplay(*slot);
  Models()->ModelPosSet(PositionX(cmd.Number(1)), *slot);
  return Result::PHASE_READ_TEXT;
}

// The fade and the wait are independent: 500 holds the reading for 0.5 seconds however long the
// fade takes. A bad layer starts no fade, but the wait still runs, so the script keeps its timing.
Result AdvScene::CmdModelFadeIn(const AdvScpCmd& cmd) {
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modelfadein"); slot && Models()) {
    Models()->ModelSetDisplay(*slot);
    Models()->Run(Models()->ModelFadeInTask(kModelFadeSpeed, *slot), "ModelFadeIn");
  }
  return TimedWait(static_cast<float>(cmd.Number(1)) / 1000);
}

Result AdvScene::CmdModelFadeOut(const AdvScpCmd& cmd) {
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modelfadeout"); slot && Models()) {
    // The model is set to display for a fade-out as well, since a hidden one would have nothing to
    // fade.
    Models()->ModelSetDisplay(*slot);
    Models()->Run(Models()->ModelFadeOutTask(kModelFadeSpeed, *slot), "ModelFadeOut");
  }
  return TimedWait(static_cast<float>(cmd.Number(1)) / 1000);
}

Result AdvScene::CmdModelMoving(const AdvScpCmd& cmd) {
  // A layer below 1 is passed over without a log line or a wait. A layer above 5 gets past this
  // check, is logged by Slot and still waits. The other two moving commands do the same.
  if (cmd.Number(0) < 1) return Result::PHASE_READ_TEXT;
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modelmoving"); slot && Models())
    Models()->Run(Models()->MovingModelTask(kModelMoveSpeed, PositionX(cmd.Number(2)), cmd.Number(3), *slot), "Move");
  return TimedWait(static_cast<float>(cmd.Number(1)) / 1000);
}

Result AdvScene::CmdModelMovingFadeIn(const AdvScpCmd& cmd) {
  if (cmd.Number(0) < 1) return Result::PHASE_READ_TEXT;
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modelmovingfadein"); slot && Models()) {
    // Display comes before the task, so that the model is visible while it moves and fades in.
    Models()->ModelSetDisplay(*slot);
    Models()->Run(Models()->MovingFadeInTask(kModelMoveSpeed, kModelMoveFadeSpeed, PositionX(cmd.Number(2)),
                                             cmd.Number(3), *slot),
                  "MoveFadeIn");
  }
  return TimedWait(static_cast<float>(cmd.Number(1)) / 1000);
}

// Takes no target position, so the third argument, which holds the position in the other moving
// commands, is not read here.
Result AdvScene::CmdModelMovingFadeOut(const AdvScpCmd& cmd) {
  if (cmd.Number(0) < 1) return Result::PHASE_READ_TEXT;
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modelmovingfadeout"); slot && Models()) {
    Models()->ModelSetDisplay(*slot);
    Models()->Run(Models()->MovingFadeOutTask(kModelMoveOutSpeed, cmd.Number(3), *slot), "MoveFadeOut");
  }
  return TimedWait(static_cast<float>(cmd.Number(1)) / 1000);
}

// The motion number is passed on unchanged, whereas CmdModelExpression counts from 1 and takes one
// off.
Result AdvScene::CmdModelMotion(const AdvScpCmd& cmd) {
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modelmotionchange"); slot && Models())
    Models()->MotionChange(*slot, cmd.Number(1));
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdModelExpression(const AdvScpCmd& cmd) {
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modelexpression"); slot && Models()) {
    // Expression 0 is asked for first and then the wanted one, so the change starts from the base;
    // the order of the two calls matters. A script number of 3 gives 0 and then 2.
    Models()->Run(Models()->ModelExpressionChange(*slot, 0), "Expression");
    Models()->Run(Models()->ModelExpressionChange(*slot, cmd.Number(1) - 1), "Expression");
  }
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdModelDisplayOrder(const AdvScpCmd& cmd) {
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modeldisplayorder"); slot && Models())
    Models()->DisplayOrder(*slot);
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdModelDisplay(const AdvScpCmd& cmd) {
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modeldisplay"); slot && Models())
    Models()->ModelSetDisplay(*slot);
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdModelHide(const AdvScpCmd& cmd) {
  if (const std::optional<int> slot = Slot(cmd.Number(0), "modelhide"); slot && Models()) Models()->ModelSetHide(*slot);
  return Result::PHASE_READ_TEXT;
}

// Hides the text window so that the banner stands alone, and lowers advStart, which the next
// CmdMessage raises again.
Result AdvScene::CmdToBeContinued(const AdvScpCmd&) {
  TextWindow(false);
  Define().advStart = false;
  Banner(continuedAnim, "SlideIn", true);
  return TimedWait(kBannerSeconds);
}

Result AdvScene::CmdStoryClear(const AdvScpCmd&) {
  TextWindow(false);
  Define().advStart = false;
  Banner(storyClearAnim, "StoryClear", true);
  return TimedWait(kBannerSeconds);
}

// 1 turns the effect on, 0 resets the background's material, and other numbers change nothing.
// CmdSepia makes the same reset call, so neither effect has an off switch of its own.
Result AdvScene::CmdMonoTone(const AdvScpCmd& cmd) {
  if (!_bgCtrl) return Result::PHASE_READ_TEXT;
  if (cmd.Number(0) == 1) _bgCtrl->MonoTone();
  if (cmd.Number(0) == 0) _bgCtrl->BgMaterialReset();
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdSepia(const AdvScpCmd& cmd) {
  if (!_bgCtrl) return Result::PHASE_READ_TEXT;
  if (cmd.Number(0) == 1) _bgCtrl->Sepia();
  if (cmd.Number(0) == 0) _bgCtrl->BgMaterialReset();
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdBlur(const AdvScpCmd& cmd) {
  AdvDefine& define = Define();
  if (cmd.Number(0) == 0) define._isBlur = false;
  if (cmd.Number(0) == 1) define._isBlur = true;
  // The frame follows the stored flag, so a number other than 0 or 1 keeps the present state and
  // just applies it again.
  if (Image* frame = blurFrame.get()) frame->gameObject().SetActive(define._isBlur);
  return Result::PHASE_READ_TEXT;
}

// Leaves advStart as it is, unlike the two closing banners.
Result AdvScene::CmdTitle(const AdvScpCmd& cmd) {
  TextWindow(false);
  Banner(title, "TitleStart", true);
  if (Text* text = titleText.get()) text->SetText(cmd.TextUtf8(0));
  return TimedWait(kTitleSeconds);
}

// The arguments are the other way round from the other model commands: the loop value comes first
// and the layer second.
Result AdvScene::CmdAnimLoop(const AdvScpCmd& cmd) {
  if (const std::optional<int> slot = Slot(cmd.Number(1), "animloop"); slot && Models())
    Models()->SetAnimationLoop(cmd.Number(0), *slot);
  return Result::PHASE_READ_TEXT;
}

Result AdvScene::CmdCheek(const AdvScpCmd& cmd) {
  if (const std::optional<int> slot = Slot(cmd.Number(0), "cheek"); slot && Models())
    Models()->SetCheekParameter(*slot, cmd.Number(1));
  return Result::PHASE_READ_TEXT;
}

// Queues one part of a voice that is split over several files, with the motion, expression, loop
// and cheek that go with it. Only the first part of a queue is started here; later ones are just
// added.
Result AdvScene::CmdSplitVoice(const AdvScpCmd& cmd) {
  if (Define()._isFastForward) return Result::PHASE_READ_TEXT;
  const int layer = cmd.Number(0);
  if (!Slot(layer, "splitvoice")) return Result::PHASE_READ_TEXT;
  // A change of layer drops the parts of the previous speaker. oldCharaNumber starts at 0, which
  // is not a valid layer, so the first split voice of a story comes through here too.
  if (oldCharaNumber != layer) {
    ClearSplitVoices();
    if (SoundManager* sound = Sound()) sound->StopVoiceAll();
  }
  oldCharaNumber = layer;
  charaID = layer;
  const std::string voice = cmd.TextUtf8(1);
  // The five lists run in parallel: the same index in each describes one part. They must be
  // filled, and shortened, together.
  splitVoiceList.push_back(voice);
  motionNumberList.push_back(cmd.Number(2));
  expressionNumberList.push_back(cmd.Number(3));
  animLoopList.push_back(cmd.Number(4));
  setCheekList.push_back(cmd.Number(5));
  // With three parts for one layer, the first makes the size 1 and goes on to start playing; the
  // second and third make it 2 and 3 and return here.
  if (splitVoiceList.size() > 1) return Result::PHASE_READ_TEXT;
  if (SoundManager* sound = Sound()) sound->StopVoiceAll();
  // Both flags are lowered before the head is started, and playSplitVoice is raised only after
  // that, so the start itself runs with it off.
  playSplitVoice = false;
  voicePlayStart = false;
  // The backlog gets the name shared by all parts: "vo_02_3301_2" is cut to "vo_02_3301", and a
  // name of 10 characters or fewer stays whole.
  _logVoice = voice.substr(0, std::min(voice.size(), kVoiceNameLength));
  PlaySplitHead(true);
  playSplitVoice = true;
  FullVoiceMark(true);
  return Result::PHASE_READ_TEXT;
}

}  // namespace nk
