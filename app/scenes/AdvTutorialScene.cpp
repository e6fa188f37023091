#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneKit.h"
#include "title_home/firstrun/TutorialStoryStandIn.h"

namespace nk {

// The tutorial story comes with the story player. Until then the scene says so and goes on
// as the story's end would (TutorialStoryStandIn): its button "AdvTutorialNext".
void BuildAdvTutorialScene(App& /*app*/, Scene& scene) {
  const PlaceholderScene adv =
      BuildPlaceholderScene(scene, "AdvMenu", "はじめてのお話", scenekit::kAdvBackdropPicture, {0, 560});
  auto& standIn = adv.panel.gameObject().AddComponent<TutorialStoryStandIn>();

  RectTransform& window = RectTransform::CreateChild(adv.panel.gameObject(), "TutorialNotice");
  window.anchoredPosition = {0, 60};
  window.sizeDelta = {scenekit::kDialogWidth, 620};
  Image& frame = window.gameObject().AddComponent<Image>();
  frame.SetColor(scenekit::kDialogColour);
  frame.raycastTarget = false;
  scenekit::SetPicture(frame, scenekit::kPanelPicture);
  Text& notice = scenekit::AddLabel(window, "Notice",
                                    "ここでは、パートナーとの出会いの物語が\n始まります。\n\n"
                                    "ただいま、物語の再生は準備中です。\n"
                                    "いまは、このまま先へ進みましょう。",
                                    {0, 0}, 40, scenekit::kDialogTextWidth);
  notice.rectTransform().sizeDelta.y = 480;
  notice.SetColor(scenekit::kTextColour);
  notice.SetLineSpacing(1.2f);
  notice.raycastTarget = false;

  Button& next = scenekit::AddButton(adv.panel, "AdvTutorialNext", "先へ進む", {0, -420}, {520, 140});
  next.gameObject().GetComponent<Image>()->SetColor(Color(1, 0.78f, 0.66f, 1));
  next.onClick.AddListener(WhileAlive(&standIn, [&standIn] { standIn.OnClickNext(); }));
}

}  // namespace nk
