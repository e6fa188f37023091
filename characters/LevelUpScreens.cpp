/*
 * Builds the level-up panel and the shop-release dialog in code, one function for each.
 * AddLevelUpPanel makes a full-screen object under the parent, hangs the pictures and texts on it,
 * and writes the parts the animation works with into the panel component's fields. The object is
 * left inactive until something shows it. AddShopReleaseDialog gives a ReleaseDialog its two
 * collaborators and its contents, and the button leads to the dialog's own OnButtonClose.
 */
#include "characters/LevelUpScreens.h"

#include <string>

#include "characters/EffTrustLevelUpAnim.h"
#include "characters/LevelUpDisplay.h"
#include "characters/ReleaseDialog.h"
#include "foundation/assets/ScenePictures.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/RectTransform.h"
#include "ui/kit/HomeKit.h"
#include "ui/kit/SceneKit.h"
#include "ui/kit/Theme.h"

namespace nk {

using kit::Picture;

namespace {

constexpr Picture kBurstPicture{"Sprite/LevelUp/burst", {}};
constexpr Picture kHeartPicture{"Sprite/LevelUp/heart", {}};
constexpr Picture kShopReleasePicture{"Sprite/Home/button_shop", {}};
constexpr Color kLevelInk{0.85f, 0.2f, 0.36f, 1};

}  // namespace

void AddLevelUpPanel(RectTransform& parent, EffTrustLevelUpAnim& panel) {
  RectTransform& root = RectTransform::CreateChild(parent.gameObject(), "TrustLevelUp");
  root.StretchToParent();
  Image& dim = root.gameObject().AddComponent<Image>();
  dim.SetColor({0.12f, 0.06f, 0.04f, 0.55f});
  panel.panelGroup = &root.gameObject().AddComponent<CanvasGroup>();
  // The animator sits on the panel component's own object, not on the root made above, so
  // deactivating the root at the end does not deactivate the animator's object.
  panel.m_EFFTrustAnim = &panel.gameObject().AddComponent<Animator>();
  panel.m_EFFTrustAnim->SetController(EffTrustLevelUpAnim::PanelController());

  Image& burst = kit::AddPicture(root, "TrustLevelUpBurst", kBurstPicture, {0, 170}, {1000, 1000});
  // The burst takes no taps, which leaves them to the dim image on the root, the object that
  // carries the close button. The heart, the name plate, the caption and the hint do the same.
  burst.raycastTarget = false;
  panel.burst = &burst.gameObject();
  Image& heart = kit::AddPicture(root, "TrustLevelUpHeart", kHeartPicture, {0, 190}, {420, 392});
  heart.raycastTarget = false;
  RectTransform& heartRect = *RectTransform::Find(heart.gameObject());
  kit::AddText(heartRect, "TrustLevelUpLvLabel", "Lv.", {0, 86}, kit::type::kNote, 300, TextAnchor::MiddleCenter,
               kit::kWhite);
  Text& level = kit::AddText(heartRect, "TrustLevelUpLevel", "1", {0, 6}, kit::type::kNumeral, 400, TextAnchor::MiddleCenter,
                             kit::kWhite);
  level.gameObject().AddComponent<Outline>().SetEffectColor(kLevelInk);
  panel.m_trustLevelText = &level;

  Image& name = kit::AddPicture(root, "TrustLevelUpName", Picture{"Sprite/LevelUp/name_01", {}}, {0, -140},
                                {728, 210});
  name.raycastTarget = false;
  panel.m_trustLevelImage = &name;
  // Sized before the loop, because LoadSpriteInto is handed a reference to an element and a resize
  // in between could move it. Index 0 loads name_01 and index 4 loads name_05.
  panel.m_nameSprite.resize(5);
  for (std::size_t i = 0; i < panel.m_nameSprite.size(); ++i)
    LoadSpriteInto(panel, panel.m_nameSprite[i], "Sprite/LevelUp/name_0" + std::to_string(i + 1));
  Text& caption = kit::AddCaption(root, "仲良し度がアップしました！", {0, -300});
  caption.raycastTarget = false;
  Text& hint = kit::AddText(root, "TrustLevelUpHint", "タップしてとじる", {0, -400}, kit::type::kNote, 600,
                            TextAnchor::MiddleCenter, kit::kWhite);
  hint.raycastTarget = false;

  // The whole panel is its close control.
  Button& close = root.gameObject().AddComponent<Button>();
  // The lambda holds the panel by reference, so WhileAlive ties the listener to the panel's
  // lifetime.
  close.onClick.AddListener(WhileAlive(&panel, [&panel] { panel.SetClose(); }));
  panel.m_CloseButton = &close;
  root.gameObject().SetActive(false);
}

void AddShopReleaseDialog(UIDialogManager& dialogs, LevelUpDisplay& levelUp, SetHeaderState& header) {
  auto& dialog = kit::AddDialog<ReleaseDialog>(dialogs, std::string(ReleaseDialog::kDialogName), {kit::kDialogWidth, 720});
  dialog.levelUpDisplay = &levelUp;
  dialog.setHeaderState = &header;
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  kit::AddDialogText(dialog, "ShopReleaseTitle", "ショップに新しいアイテム！", {0, 250}, {kit::kDialogTextWidth, 90},
                     kit::type::kTitle);
  Image& icon = kit::AddPicture(rect, "ShopReleaseIcon", kShopReleasePicture, {0, 60}, {220, 220});
  icon.raycastTarget = false;
  kit::AddDialogText(dialog, "ShopReleaseMessage", "仲良しになった記念に、\nショップに新しい衣装が並びました。",
                     {0, -120}, {kit::kDialogTextWidth, 160}, kit::type::kNote);
  // The button's lambda copies this pointer, so it keeps nothing of this function's frame after
  // the return.
  ReleaseDialog* close = &dialog;
  kit::AddDialogButton(dialog, "ShopReleaseClose", "とじる", {0, -260}, [close] { close->OnButtonClose(); });
}

}  // namespace nk
