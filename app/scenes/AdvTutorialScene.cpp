#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "ui/kit/SceneKit.h"
#include "title_home/firstrun/TutorialStoryStandIn.h"

namespace nk {

// The tutorial story comes with the story player. Until then the scene says so and goes on
// as the story's end would (TutorialStoryStandIn): its button "AdvTutorialNext".
void BuildAdvTutorialScene(App& /*app*/, Scene& scene) {
  const PlaceholderScene adv =
      BuildPlaceholderScene(scene, "AdvMenu", "はじめてのお話", kit::kAdvBackdropPicture, {0, 560});
  auto& standIn = adv.panel.gameObject().AddComponent<TutorialStoryStandIn>();

  RectTransform& window = RectTransform::CreateChild(adv.panel.gameObject(), "TutorialNotice");
  window.anchoredPosition = {0, 60};
  window.sizeDelta = {kit::kDialogWidth, 620};
  Image& frame = window.gameObject().AddComponent<Image>();
  frame.SetColor(kit::kDialogColour);
  frame.raycastTarget = false;
  kit::SetPicture(frame, kit::kPanelPicture);
  Text& notice = kit::AddLabel(window, "Notice",
                                    "ここでは、パートナーとの出会いの物語が\n始まります。\n\n"
                                    "ただいま、物語の再生は準備中です。\n"
                                    "いまは、このまま先へ進みましょう。",
                                    {0, 0}, 40, kit::kDialogTextWidth);
  notice.rectTransform().sizeDelta.y = 480;
  notice.SetColor(kit::kTextColour);
  notice.SetLineSpacing(1.2f);
  notice.raycastTarget = false;

  Button& next = kit::AddButton(adv.panel, "AdvTutorialNext", "先へ進む", {0, -420}, {520, 140});
  next.gameObject().GetComponent<Image>()->SetColor(Color(1, 0.78f, 0.66f, 1));
  next.onClick.AddListener(WhileAlive(&standIn, [&standIn] { standIn.OnClickNext(); }));
}

}  // namespace nk
