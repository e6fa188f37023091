/*
 * Builds three menus in code: two lists from one template and the page both lead to, all over one
 * background. AddCharacterPages loads the profiles once; the lists read them while their cards are
 * built, and the page keeps a share for later. AddPage also puts a parent object and a camera into
 * the world, and one render texture joins the two sides: the camera draws it and the page shows
 * it. Listeners are wrapped in WhileAlive, which ties each to the menu it belongs to.
 */
#include "title_home/charaselect/CharaSelectScreens.h"

#include <fmt/format.h>

#include "ui/kit/SceneKit.h"
#include "characters/model/CharacterModel.h"
#include "characters/profile/CharacterProfileData.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "title_home/charaselect/ADMenuCharacterInfo.h"
#include "title_home/charaselect/ADMenuCharacterList.h"
#include "title_home/charaselect/ADToggleId.h"

namespace nk {
namespace {

using kit::Picture;
namespace type = kit::type;

constexpr Picture kBackPicture{"Sprite/CharacterSelect/chara_back", {}};
constexpr Picture kLeftPicture{"Sprite/CharacterSelect/arrow_left", {}};
constexpr Picture kRightPicture{"Sprite/CharacterSelect/arrow_right", {}};
constexpr Picture kNamePlatePicture{"Sprite/CharacterSelect/name_plate", {56, 40, 56, 40}};
constexpr Picture kLabelPicture{"Sprite/CharacterSelect/label_pill", {28, 28, 28, 28}};
constexpr Picture kVoiceHintPicture{"Sprite/CharacterSelect/voice_hint", {}};
constexpr const char* kBackground = "CharacterBackground";

// The page's model picture, and what of the model it shows: from the top of the hair to the
// thighs (model units: the view's centre and half its height) at the texture's aspect.
constexpr Vec2 kModelImageSize{1080, 1110};
// Centred at 405 and 1110 high, the picture reaches from y -150 to 960, so its lowest 35 units
// overlap the profile card, whose top edge is at -115.
constexpr Vec2 kModelImageAt{0, 405};
constexpr float kModelViewCentre = 0.1f;
constexpr float kModelViewHalfHeight = 0.72f;
// Away from the scene's other world objects.
constexpr Vec3 kModelPlace{40, 0, 0};

constexpr Color kValueColour{0.27f, 0.22f, 0.2f, 1};
// A deep terracotta: 4.5:1 on the cards and on the labels' pale pills.
constexpr Color kLabelColour{0.58f, 0.27f, 0.18f, 1};

Text& AddText(RectTransform& parent, std::string name, std::string text, Vec2 position, Vec2 size, int fontSize,
              Color colour = kValueColour, TextAnchor alignment = TextAnchor::MiddleLeft) {
  Text& label = kit::AddLabel(parent, std::move(name), std::move(text), position, fontSize, size.x);
  label.rectTransform().sizeDelta = size;
  label.SetColor(colour);
  label.SetAlignment(alignment);
  // Texts lie over buttons such as the lists' cards; one that took touches could stop a tap before
  // it reached the card.
  label.raycastTarget = false;
  return label;
}

// A picture that takes no touch.
Image& AddStill(RectTransform& parent, std::string name, const Picture& picture, Vec2 position, Vec2 size) {
  Image& image = kit::AddPicture(parent, std::move(name), picture, position, size);
  image.raycastTarget = false;
  return image;
}

// One list: a title, a line of explanation and the five companions' cards, three above two.
template <class List>
List& AddList(MenuManager& menus, RectTransform& screen, const CharacterProfileData& profiles, std::string title,
              std::string explanation) {
  List& list = kit::AddMenu<List>(menus, screen, std::string(List::kMenuName));
  list.background = kBackground;
  RectTransform& panel = kit::AddScreenPanel(list);
  kit::AddCaption(panel, std::move(title), {0, 720});
  Text& line = AddText(panel, "Explanation", std::move(explanation), {0, 590}, {960, 140}, type::kBody,
                       kit::kTextColour, TextAnchor::MiddleCenter);
  line.SetLineSpacing(1.1f);
  // The cards are 320 by 500: columns 340 apart leave gaps of 20, rows 550 apart leave 50, and the
  // lower pair is shifted by half a column.
  const Vec2 places[] = {{-340, 220}, {0, 220}, {340, 220}, {-170, -330}, {170, -330}};
  // The second bound keeps i inside places: a sixth profile would get no card, and with fewer than
  // five the last places stay empty.
  for (int i = 0; i < profiles.Count() && i < 5; ++i) {
    const CharacterProfile& profile = *profiles.At(i);
    // Names count from 1, the index given to OnClickCharacter from 0: the entry ending in 3 opens
    // index 2.
    const std::string name = fmt::format("{}Entry{}", List::kMenuName, i + 1);
    RectTransform& card = RectTransform::CreateChild(panel.gameObject(), name);
    card.anchoredPosition = places[i];
    card.sizeDelta = {320, 500};
    Image& frame = card.gameObject().AddComponent<Image>();
    frame.SetColor(kit::kDialogColour);
    kit::SetPicture(frame, kit::kPanelPicture);
    Button& button = card.gameObject().AddComponent<Button>();
    button.targetGraphic = &frame;
    card.gameObject().AddComponent<ADToggleId>(profile.id);
    button.onClick.AddListener(WhileAlive(&list, [&list, i] { list.OnClickCharacter(i); }));
    // The portrait goes by the profile's id in two digits, not by its place in the list: id 3
    // gives portrait_03. The string is a local because the picture below is handed its characters
    // by pointer.
    const std::string portrait = fmt::format("Sprite/CharacterSelect/portrait_{:02}", profile.id);
    AddStill(card, "Portrait", {portrait.c_str(), {}}, {0, 62}, {270, 324});
    AddText(card, "Name", profile.name, {0, -145}, {280, 76}, type::kHeading, kit::kTextColour,
            TextAnchor::MiddleCenter);
    AddText(card, "Age", profile.age, {0, -198}, {280, 44}, type::kSmall, kLabelColour, TextAnchor::MiddleCenter);
  }
  return list;
}

// One line of the profile: its label in a pill, its value beside it.
Text& AddProfileLine(RectTransform& card, const std::string& key, std::string label, Vec2 at, float width) {
  // The position is the line's left end, not its centre. For "age", at -450 and 430 wide, the pill
  // runs from -450 to -280; after a gap of 20 the value gets 430 - 170 - 20 = 240, centred at
  // -140, and so ends at -20, the end of the line.
  constexpr float kPill = 170;
  RectTransform& pill = AddStill(card, key + "Label", kLabelPicture, {at.x + kPill / 2, at.y}, {kPill, 50}).rectTransform();
  AddText(pill, "Text", std::move(label), {0, 0}, {kPill, 50}, type::kFine, kLabelColour, TextAnchor::MiddleCenter);
  return AddText(card, key, "", {at.x + kPill + 20 + (width - kPill - 20) / 2, at.y}, {width - kPill - 20, 60},
                 type::kSmall);
}

void AddPage(Scene& scene, MenuManager& menus, RectTransform& screen, std::shared_ptr<const CharacterProfileData> profiles) {
  auto& page = kit::AddMenu<ADMenuCharacterInfo>(menus, screen, std::string(ADMenuCharacterInfo::kMenuName));
  page.background = kBackground;
  page.profileMaster = std::move(profiles);
  RectTransform& panel = kit::AddScreenPanel(page);

  // The model stands in the world; its camera draws it into the texture the page shows.
  GameObject& parent = scene.CreateObject("CharacterModelParent");
  parent.transform().localPosition = kModelPlace;
  page.modelParent = &parent;
  // The page, the camera and the RawImage share this one texture. It has the size of the picture
  // on the panel, so the model is shown unstretched.
  page.renderTex = std::make_shared<RenderTexture>(static_cast<int>(kModelImageSize.x), static_cast<int>(kModelImageSize.y), 16);
  page.renderTex->SetName("CharacterInfoModel");
  GameObject& cameraObject = scene.CreateObject("CharacterModelCamera");
  // Placed relative to kModelPlace, so that moving the model's place takes the camera along.
  cameraObject.transform().localPosition = {kModelPlace.x, kModelPlace.y + kModelViewCentre, -10};
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = kModelViewHalfHeight;
  // The texture stays transparent around the figure, which lets the page's background show
  // through.
  camera.backgroundColor = Color::Clear();
  // Only the bit of the model's layer is set: a model on another layer would be missing from the
  // picture.
  camera.cullingMask = 1u << CharacterModel::kLayer;
  camera.targetTexture = page.renderTex;

  RectTransform& image = RectTransform::CreateChild(panel.gameObject(), "CharacterInfoModelImage");
  image.anchoredPosition = kModelImageAt;
  image.sizeDelta = kModelImageSize;
  RawImage& raw = image.gameObject().AddComponent<RawImage>();
  raw.SetTexture(page.renderTex);
  raw.raycastTarget = false;

  // A tap on the companion, within its figure and clear of the back button at the upper left.
  RectTransform& touch = RectTransform::CreateChild(panel.gameObject(), "CharacterInfoModel");
  // The area spans x -240 to 240 and y -10 to 870. The back button ends at x -250, so the two stay
  // 10 apart although their heights overlap between 805 and 870.
  touch.anchoredPosition = {0, 430};
  touch.sizeDelta = {480, 880};
  Image& touchImage = touch.gameObject().AddComponent<Image>();
  // Unseen, but it gives the tap a graphic to land on, since the model's picture takes no touch.
  touchImage.SetColor(Color::Clear());
  Button& tap = touch.gameObject().AddComponent<Button>();
  tap.targetGraphic = &touchImage;
  tap.onClick.AddListener(WhileAlive(&page, [&page] { page.OnClickCharacter(); }));

  // The hint covers the tap area between x 160 and 240; as it takes no touch, a tap there still
  // reaches the model.
  RectTransform& hint = AddStill(panel, "VoiceHint", kVoiceHintPicture, {330, 560}, {340, 110}).rectTransform();
  AddText(hint, "Text", "タッチで声を聞く", {26, 6}, {270, 60}, type::kSmall, kLabelColour, TextAnchor::MiddleCenter);

  kit::AddIconButton(panel, "CharacterInfoLeft", kLeftPicture, {-455, 380}, {130, 130})
      .onClick.AddListener(WhileAlive(&page, [&page] { page.OnClickLeft(); }));
  kit::AddIconButton(panel, "CharacterInfoRight", kRightPicture, {455, 380}, {130, 130})
      .onClick.AddListener(WhileAlive(&page, [&page] { page.OnClickRight(); }));
  kit::AddButton(panel, "CharacterInfoBack", "もどる", {-380, 860}, {260, 110})
      .onClick.AddListener(WhileAlive(&page, [&page] { page.OnClickBackButton(); }));

  // The profile card, the name plate on its upper edge.
  RectTransform& card = RectTransform::CreateChild(panel.gameObject(), "ProfileCard");
  card.anchoredPosition = {0, -455};
  card.sizeDelta = {980, 680};
  Image& cardFrame = card.gameObject().AddComponent<Image>();
  cardFrame.SetColor(kit::kDialogColour);
  cardFrame.raycastTarget = false;
  kit::SetPicture(cardFrame, kit::kPanelPicture);
  RectTransform& plate = AddStill(card, "NamePlate", kNamePlatePicture, {0, 340}, {440, 116}).rectTransform();
  page.characterName =
      &AddText(plate, "characterName", "", {0, 4}, {400, 100}, type::kLarge, Color::White(), TextAnchor::MiddleCenter);
  kit::Ring(*page.characterName, kit::kInk, 3);
  page.profile = &AddText(card, "profile", "", {0, 195}, {860, 190}, type::kSmall, kValueColour, TextAnchor::UpperLeft);
  page.profile->SetLineSpacing(1.15f);
  page.profile->SetPhrases(true);
  // Columns starting at -450 and 20 leave 40 between them and end at 450; the three longer lines
  // take the full 900 instead.
  const float half = 430;
  page.age = &AddProfileLine(card, "age", "年齢", {-450, 60}, half);
  page.birthday = &AddProfileLine(card, "birthday", "誕生日", {20, 60}, half);
  page.blood_type = &AddProfileLine(card, "blood_type", "血液型", {-450, 0}, half);
  page.height = &AddProfileLine(card, "height", "身長", {20, 0}, half);
  page.weight = &AddProfileLine(card, "weight", "体重", {-450, -60}, half);
  page.birthplace = &AddProfileLine(card, "birthplace", "出身地", {20, -60}, half);
  page.goods = &AddProfileLine(card, "goods", "好きなもの", {-450, -125}, 900);
  page.speciality = &AddProfileLine(card, "speciality", "特技", {-450, -190}, 900);
  page.hobby = &AddProfileLine(card, "hobby", "趣味", {-450, -255}, 900);

  // One page serves both lists, so the button is made whatever the mode, and the page gets a
  // reference to it. Its top edge at -805 lies 10 below the card.
  Button& ok = kit::AddButton(panel, "CharacterInfoOK", "この子にする", {0, -870}, {560, 130});
  ok.gameObject().GetComponent<Image>()->SetColor(kit::kFirstRunAccentColour);
  ok.onClick.AddListener(WhileAlive(&page, [&page] { page.OnButtonOk(); }));
  page.okButton = &ok;
}

}  // namespace

void AddCharacterPages(Scene& scene, MenuManager& menus, RectTransform& screen) {
  kit::AddBackground(screen, kBackground, kBackPicture);
  std::shared_ptr<const CharacterProfileData> profiles = CharacterProfileData::Load(scene.engine());
  AddList<ADMenuSelectFirstCharacter>(menus, screen, *profiles, "パートナーを選んでね",
                                      "毎日のお風呂の時間をいっしょに過ごす\nパートナーを一人選んでください。");
  auto& browse = AddList<ADMenuCharacterSelect>(menus, screen, *profiles, "キャラクター紹介",
                                                "タッチすると、プロフィールが見られます。");
  // AddList returns the list and not its panel, so the panel is looked up by name; the result is
  // used unchecked and must exist. The list of the first choice gets no such button here.
  kit::AddButton(*browse.gameObject().Find("Panel")->GetComponent<RectTransform>(), "CharacterSelectBack", "もどる",
                      {0, -780}, {360, 120})
      .onClick.AddListener(WhileAlive(&browse, [&menus] { menus.Transition("DownloadMenu", ADMenuCharacterInfo::kTransition); }));
  // This must stay the last use of profiles: the move leaves the pointer empty, and both lists
  // read through it above.
  AddPage(scene, menus, screen, std::move(profiles));
}

}  // namespace nk
