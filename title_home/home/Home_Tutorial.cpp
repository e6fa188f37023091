/*
 * Plays the home tutorial as a chain of spoken lines: Start begins the first, and the end of each
 * calls TalkEnd, which moves the highlight and starts the next through NextLine. After the last
 * line the progress is posted, and a reply leads to the title scene. The current line is held in
 * mode, which both Talk and TalkEnd read, so it must be set before a line starts. The highlight's
 * animations run as tasks of their own beside the talk and nothing awaits them, so they keep in
 * step only through their wait and grow times.
 */
#include "title_home/home/Home_Tutorial.h"

#include <fmt/format.h>

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

using Mode = Home_Tutorial::TUTORIALMODE;

// The search goes on behind the inserted text, so a replacement that itself contains the hole is
// not filled again and cannot loop forever.
void ReplaceAll(std::string& text, std::string_view hole, const std::string& with) {
  for (std::size_t at = text.find(hole); at != std::string::npos; at = text.find(hole, at + with.size()))
    text.replace(at, hole.size(), with);
}

}  // namespace

// Character 3 turns "{0}" into "03", always at least two digits, and "{1}" into the name. The
// number is filled first, so a "{0}" inside a name stays as written.
std::string Home_Tutorial::LineFor(const std::string& text, int characterId, const std::string& name) {
  std::string line = text;
  ReplaceAll(line, "{0}", fmt::format("{:02}", characterId));
  ReplaceAll(line, "{1}", name);
  return line;
}

void Home_Tutorial::Start() {
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  const TutorialProgress progress = user ? user->progress : TutorialProgress::Start;
  // Only this progress starts the tutorial. The highlight is placed wide open on the first place
  // at once and closes in when the greeting has ended.
  if (progress == TutorialProgress::CharacterSelect) {
    Log::Info("チュートリアル");
    running_ = true;
    mode = Mode::FIRST_GREETING;
    Show(true);
    MoveMaskTo(0, 0, circleMaxScale);
    StartTask(Talk(kFirstWait, VoiceText(Mode::FIRST_GREETING)), "tutorial line");
    return;
  }
  Show(false);
  // A missing user record or an empty token also stays on the home screen; otherwise a visit
  // without a log-in would be sent to the title.
  if (progress == TutorialProgress::HomeTutorial || progress == TutorialProgress::FirstStart || !user ||
      user->AccessToken.empty()) {
    Log::Info("チュートリアルなし");
    return;
  }
  Log::Info("Home_Tutorial: progress {} does not belong on the home screen", static_cast<int>(progress));
  ChangeScene(engine(), SceneId::Title);
}

void Home_Tutorial::Show(bool shown) {
  if (BG) BG->gameObject().SetActive(shown);
  if (mask) mask->gameObject().SetActive(shown);
  if (raycastImage) raycastImage->SetEnabled(shown);
  // Hiding takes the header's glow along, but showing does not bring it back: it belongs to the
  // header step alone, which turns it on in TalkEnd.
  if (!shown && mask_header) mask_header->SetActive(false);
}

std::string Home_Tutorial::VoiceText(Mode line) const {
  DataTableManager* tables = DataTableManager::InScene(engine());
  // The line's number is the index into kTalkKeys, so the keys must keep the order of the enum.
  // Without the tables the text is empty, and Talk looks it up once more after its wait.
  return tables ? tables->HomeVoiceText().VoiceText(kTalkKeys[static_cast<int>(line)]) : std::string();
}

Vec2 Home_Tutorial::FocusPosition(int index) const {
  // The index is not checked; callers pass 0 to 3. A place that is not set gives the origin, the
  // middle of the layer.
  const Ref<RectTransform>& focus = focus_object[static_cast<std::size_t>(index)];
  if (!focus) return {};
  const GameObject* root = layoutRoot ? &layoutRoot->gameObject() : nullptr;
  // The centre of the place's rectangle: a pivot need not be in the middle (the header hangs
  // from its top edge).
  const Vec2 centre = focus->rect().center();
  const Vec3 own = focus->localScale();
  Vec3 p = focus->localPosition() + Vec3(own.x * centre.x, own.y * centre.y, 0);
  // Each step turns a point in an object's space into its parent's: scale first, then shift. A
  // point (10, -50) under an object at (100, 200) with scale 2 becomes (120, 100). The root's own
  // position and scale are left out, since the result is meant in its space. Rotation is not
  // considered.
  for (const GameObject* at = focus->gameObject().parent(); at && at != root; at = at->parent()) {
    const RectTransform* rect = at->GetComponent<RectTransform>();
    if (!rect) break;
    const Vec3 scale = rect->localScale();
    const Vec3 origin = rect->localPosition();
    p = {origin.x + scale.x * p.x, origin.y + scale.y * p.y, 0};
  }
  return {p.x, p.y};
}

void Home_Tutorial::MoveMaskObject(int spriteNum, float pos_x, float pos_y, float pos_z, float scale_x, float scale_y,
                                   float scale_z) {
  if (!mask) return;
  // An index outside the pictures keeps the present picture and size, but the mask is still moved
  // and scaled below.
  if (Image* image = mask->gameObject().GetComponent<Image>();
      image && spriteNum >= 0 && spriteNum < static_cast<int>(mask_Image.size())) {
    image->SetSprite(mask_Image[static_cast<std::size_t>(spriteNum)]);
    // Each highlight stands at its picture's own size, which the scales of its steps are
    // made for (the square's 500 times 2.16 by 0.46 is the header's plate): the dim's hole
    // and the frame then light the whole place, not a block in its middle.
    if (const Sprite* sprite = image->sprite().get(); sprite && sprite->size.x > 0 && sprite->size.y > 0)
      mask->sizeDelta = sprite->size;
  }
  if (BG) BG->SetShape(spriteNum == 2 ? FocusDim::Shape::Rectangle : FocusDim::Shape::Circle);
  mask->SetLocalPosition({pos_x, pos_y, pos_z});
  mask->SetLocalScale({scale_x, scale_y, scale_z});
}

void Home_Tutorial::MoveMaskTo(int spriteNum, int focus, Vec3 scale) {
  // The place is measured at the moment of the move and not when the step was planned, so a layout
  // that has shifted meanwhile is still met.
  const Vec2 at = FocusPosition(focus);
  MoveMaskObject(spriteNum, at.x, at.y, 0, scale.x, scale.y, scale.z);
}

Task<void> Home_Tutorial::Talk(float time, std::string text) {
  co_await Seconds(time);
  // Read after the wait, so the line is whatever mode holds now. Values outside the eight lines
  // end the chain quietly.
  const int line = static_cast<int>(mode);
  if (line < 0 || line > 7) co_return;
  // A text missing when the line was chosen (the table still loading) is looked up again.
  if (text.empty()) text = VoiceText(mode);
  const int c = UserStatusManager::Of(engine()).character_id;
  std::string name;
  if (DataTableManager* tables = DataTableManager::InScene(engine())) {
    // The lambda may hold name and c by reference because the load is awaited right here, while
    // both still live in this coroutine. If the table fails, the line is spoken with an empty
    // name.
    try {
      co_await tables->CharMaster().GetCoroutine([&](CharMaster& t) { name = t.GetCharName(c); });
    } catch (const MasterDataError& e) {
      Log::Warning("Home_Tutorial: no name for character {}: {}", c, e.what());
    }
  }
  if (!talkManager) {
    Log::Warning("Home_Tutorial: no talk box; the line is skipped");
    // Called directly so that the chain goes on without a talk box; each line then lasts only its
    // wait, and the progress is still posted at the end.
    TalkEnd();
    co_return;
  }
  StartTask(talkManager->TalkPlay(LineFor(text, c, name), WhileAlive(this, [this] { TalkEnd(); })), "tutorial talk");
}

void Home_Tutorial::NextLine(Mode line) {
  // Set before the task starts, since Talk and the following TalkEnd act on mode and not on an
  // argument.
  mode = line;
  StartTask(Talk(kLaterWait, VoiceText(line)), "tutorial line");
}

void Home_Tutorial::TalkEnd() {
  // At this point mode names the line that has just ended, so each case prepares the highlight for
  // the next one: the end of FIRST_GREETING closes the ring on place 0 for LIFETOOL.
  switch (mode) {
    case Mode::FIRST_GREETING:
      StartTask(AnimSmallStart(circleCurve, circleCurve, kShrinkFrom, kShrinkWait), "mask");
      return NextLine(Mode::LIFETOOL);
    case Mode::LIFETOOL:
      // The ring opens past the screen's edges and only then jumps to place 1, so the jump is not
      // seen. The shrink starts at the same moment but waits kShrinkWait first; that wait has to
      // outlast kGrowSeconds, or both tasks would set the scale in turn and the ring would close
      // on the old place.
      StartTask(AnimLargeStart(circleCurve, circleCurve, kGrowSeconds,
                               [this] { MoveMaskTo(0, 1, circleMaxScale); }),
                "mask");
      StartTask(AnimSmallStart(circleCurve, circleCurve, kShrinkFrom, kShrinkWait), "mask");
      return NextLine(Mode::MENU);
    case Mode::MENU:
      // Opens and moves to place 2 without closing in: the ring stays wide during TOOL_DETAIL and
      // shrinks when that line ends.
      StartTask(AnimLargeStart(circleCurve, circleCurve, kGrowSeconds,
                               [this] { MoveMaskTo(0, 2, circleMaxScale); }),
                "mask");
      return NextLine(Mode::TOOL_DETAIL);
    case Mode::TOOL_DETAIL:
      StartTask(AnimSmallStart(circleCurve, circleCurve, kShrinkFrom, kShrinkWait), "mask");
      return NextLine(Mode::MENUPROPOSAL);
    case Mode::MENUPROPOSAL:
      StartTask(AnimLargeStart(circleCurve, circleCurve, kGrowSeconds,
                               [this] {
                                 // The header is marked by the square in place of the circle, so
                                 // the shape, the start scale and the curves change together from
                                 // here on. The glow is put on the same place before it is shown,
                                 // so it does not flash elsewhere.
                                 MoveMaskTo(2, 3, squareMaxScalve);
                                 if (mask_header) {
                                   if (auto* rect = mask_header->GetComponent<RectTransform>()) {
                                     const Vec2 at = FocusPosition(3);
                                     rect->SetLocalPosition({at.x, at.y, 0});
                                   }
                                   mask_header->SetActive(true);
                                 }
                               }),
                "mask");
      StartTask(AnimSmallStart(squareCurveX, squareCurveY, kShrinkFrom, kShrinkWait), "mask");
      return NextLine(Mode::HEADER);
    case Mode::HEADER:
      // No end action: the square stays wide open through the last two lines, and LEVEL therefore
      // has no animation of its own.
      StartTask(AnimLargeStart(squareCurveX, squareCurveY, kGrowSeconds), "mask");
      return NextLine(Mode::LEVEL);
    case Mode::LEVEL:
      return NextLine(Mode::END_GREETING);
    case Mode::END_GREETING:
      break;
  }
  // The end: progress 4 in memory (not saved here), then posted; the dim stays until the
  // scene changes.
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) {
    user->progress = TutorialProgress::HomeTutorial;
    StartTask(SetTutorial({{"token", user->AccessToken}, {"progress", static_cast<int>(TutorialProgress::HomeTutorial)}}),
              "tutorial progress");
  }
}

// The curves are held by reference across frames, so they must outlive the task; the callers pass
// members of this component. Time advances by frame length, so the loop rarely lands on the end:
// with time 0.5 and frames of 0.2 it sets 0, 0.2 and 0.4, and the line after it sets exactly 0.5.
// The action runs after that, once the mask is at its widest.
Task<void> Home_Tutorial::AnimLargeStart(const AnimationCurve& curveX, const AnimationCurve& curveY, float time,
                                         std::function<void()> action) {
  float t = 0;
  while (t <= time) {
    if (mask) mask->SetLocalScale({curveX.Evaluate(t), curveY.Evaluate(t), 0});
    co_await NextFrame();
    t += static_cast<float>(engine().time().deltaTime);
  }
  if (mask) mask->SetLocalScale({curveX.Evaluate(time), curveY.Evaluate(time), 0});
  if (action) action();
}

Task<void> Home_Tutorial::AnimSmallStart(const AnimationCurve& curveX, const AnimationCurve& curveY, float scaletime,
                                         float waitTime, std::function<void()> action) {
  co_await Seconds(waitTime);
  // The curve runs backwards from scaletime: from 0.5 with frames of 0.2 it sets 0.5, 0.3 and 0.1,
  // then exactly 0, where the circle has scale 1 and the square fits the header.
  float t = scaletime;
  while (t >= 0) {
    if (mask) mask->SetLocalScale({curveX.Evaluate(t), curveY.Evaluate(t), 0});
    co_await NextFrame();
    t -= static_cast<float>(engine().time().deltaTime);
  }
  if (mask) mask->SetLocalScale({curveX.Evaluate(0), curveY.Evaluate(0), 0});
  if (action) action();
}

// The parameters are taken by value so that the coroutine owns them while the request is under
// way.
Task<void> Home_Tutorial::SetTutorial(nlohmann::ordered_json param) {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) {
    Log::Error("Home_Tutorial: no server client; progress 4 is not posted");
    co_return;
  }
  Log::Info("スタート:SetTutorial");
  // A failed post keeps the dim, with the client's retry dialog.
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_SET_TUTORIAL, std::move(param),
                          {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  // The reply's code is only logged and decides nothing: having a reply is enough to leave for the
  // title. A reply without a code logs an empty one.
  if (reply) {
    ChangeScene(engine(), SceneId::Title);
    const nlohmann::json* code = ReplyValue(*reply, "code");
    Log::Info("code:{}", code ? code->dump() : std::string());
  }
  Log::Info("エンド:SetTutorial");
}

std::string Home_Tutorial::Describe() const {
  return fmt::format("{} line {}", running_ ? "running" : "off", static_cast<int>(mode));
}

}  // namespace nk
