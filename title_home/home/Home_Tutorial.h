// The home tutorial: the first time a new user reaches the home screen (tutorial progress 3)
// the companion explains it in eight lines while the screen is dimmed and a highlight moves
// from the daily tools to the menu, the mission programme and the status header; a layer
// over everything keeps touches away. After the last line progress 4 is posted and the app
// returns to the title, whose log-in brings the user back home for the first greeting.
//
// The eight lines are texts every companion says in its own voice: "{0}" in a line stands
// for the companion's id in two digits (its voice clips) and "{1}" for its name.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/HomeTalkPorts.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/tween/AnimationCurve.h"
#include "title_home/home/FocusDim.h"

namespace nk {

class Home_Tutorial final : public Component {
 public:
  enum class TUTORIALMODE {
    FIRST_GREETING = 0, LIFETOOL = 1, MENU = 2, TOOL_DETAIL = 3, MENUPROPOSAL = 4, HEADER = 5, LEVEL = 6,
    END_GREETING = 7
  };
  static constexpr const char* kTalkKeys[8] = {
      "tutorial_first_greeting", "tutorial_lifetool", "tutorial_menu",   "tutorial_tool_detail",
      "tutorial_menu_proposal",  "tutorial_header",   "tutorial_level",  "tutorial_end_greeting"};
  // Seconds before each line: the first, and every later one.
  static constexpr float kFirstWait = 3, kLaterWait = 2;
  // Every growing runs 1 s; every shrinking waits 1 s and runs from 0.2 down to 0.
  static constexpr float kGrowSeconds = 1, kShrinkWait = 1, kShrinkFrom = 0.2f;

  // Set in the scene: the dim, the highlight (its mask) and the extra highlight on the header.
  Ref<FocusDim> BG;
  Ref<RectTransform> mask;
  Ref<GameObject> mask_header;
  // 0 circle, 1 semicircle (unused), 2 square.
  std::vector<SpritePtr> mask_Image;
  Ref<Image> raycastImage;
  Ref<TalkBoxPort> talkManager;
  // The daily tools, the menu, the mission programme and the status header.
  std::array<Ref<RectTransform>, 4> focus_object;
  // The root the dim and the mask are laid out in (positions of focus objects are taken
  // relative to it).
  Ref<RectTransform> layoutRoot;
  Vec3 circleMaxScale{4, 4, 0};
  Vec3 squareMaxScalve{2, 2, 0};
  AnimationCurve circleCurve, squareCurveX, squareCurveY;

  TUTORIALMODE mode = TUTORIALMODE::FIRST_GREETING;
  // True from the start of the tutorial until the scene changes.
  bool running() const { return running_; }

  void MoveMaskObject(int spriteNum, float pos_x, float pos_y, float pos_z, float scale_x, float scale_y,
                      float scale_z);
  Task<void> Talk(float time, std::string text);
  void TalkEnd();
  Task<void> AnimLargeStart(const AnimationCurve& curveX, const AnimationCurve& curveY, float time,
                            std::function<void()> action = {});
  Task<void> AnimSmallStart(const AnimationCurve& curveX, const AnimationCurve& curveY, float scaletime,
                            float waitTime, std::function<void()> action = {});
  Task<void> SetTutorial(nlohmann::ordered_json param);

  // The line with its holes filled for a companion; a line without holes stays as it is.
  static std::string LineFor(const std::string& text, int characterId, const std::string& name);

  std::string Describe() const override;

 protected:
  void Start() override;

 private:
  // The centre of the focus object's rectangle in the layout root.
  Vec2 FocusPosition(int index) const;
  void MoveMaskTo(int spriteNum, int focus, Vec3 scale);
  std::string VoiceText(TUTORIALMODE line) const;
  void NextLine(TUTORIALMODE line);
  void Show(bool shown);

  bool running_ = false;
};

}  // namespace nk
