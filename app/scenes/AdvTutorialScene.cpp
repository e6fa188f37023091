#include "app/App.h"
#include "app/scenes/SceneBuilders.h"
#include "ui/kit/Controls.h"
#include "ui/kit/SceneKit.h"
#include "title_home/firstrun/TutorialStoryStandIn.h"

namespace nk {

// The tutorial story comes with the story player. Until then the scene says so and goes on
// as the story's end would (TutorialStoryStandIn): its button "AdvTutorialNext".
void BuildAdvTutorialScene(App& /*app*/, Scene& scene) {
  const PlaceholderScene adv =
      BuildPlaceholderScene(scene, "AdvMenu", "はじめてのお話", kit::kAdvBackdropPicture, {0, 560});
  auto& standIn = adv.panel.gameObject().AddComponent<TutorialStoryStandIn>();

  const kit::MessageBox notice = kit::AddMessageBox(adv.panel, "TutorialNotice", {0, 60}, {kit::kDialogWidth, 620},
                                                    "ここでは、パートナーとの出会いの物語が\n始まります。\n\n"
                                                    "ただいま、物語の再生は準備中です。\n"
                                                    "いまは、このまま先へ進みましょう。",
                                                    40);
  notice.text.SetLineSpacing(1.2f);

  Button& next = kit::AddButton(adv.panel, "AdvTutorialNext", "先へ進む", {0, -420}, {520, 140});
  next.gameObject().GetComponent<Image>()->SetColor(kit::kFirstRunAccentColour);
  next.onClick.AddListener(WhileAlive(&standIn, [&standIn] { standIn.OnClickNext(); }));
}

}  // namespace nk
