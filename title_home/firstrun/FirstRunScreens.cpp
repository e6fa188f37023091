// The name and birthday dialogs: a picture on top, a title, a line of explanation, the
// inputs (text fields for names, two number wheels for the birthday) and the buttons.
#include "title_home/firstrun/FirstRunScreens.h"

#include "foundation/master/Localize.h"
#include "platform/canvas/EventTrigger.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/ScrollRect.h"
#include "title_home/firstrun/BirthdaySettingDialog.h"
#include "title_home/firstrun/BirthdayWarningDialog.h"
#include "title_home/firstrun/FirstBirthdayDialog.h"
#include "title_home/firstrun/FirstHeroineNameDialog.h"
#include "title_home/firstrun/FirstPlayNameDialog.h"
#include "title_home/firstrun/ProfileWarnigDialog.h"
#include "ui/kit/SceneKit.h"
#include "ui/picker/DateWheels.h"

namespace nk {

using namespace kit;

namespace {

constexpr Picture kStoryBookPicture{"Sprite/FirstRun/story_book", {}};
constexpr Picture kBirthdayCakePicture{"Sprite/FirstRun/birthday_cake", {}};
constexpr Picture kNoticePicture{"Sprite/FirstRun/notice", {}};
constexpr Picture kWheelBandPicture{"Sprite/Common/wheel_frame", {40, 40, 40, 40}};

// The wheels show three items, the chosen one in the middle band.
constexpr float kWheelPitch = 120;
// This comes to 220 by 360, and the mask on the wheel's area cuts off whatever scrolls beyond it.
constexpr Vec2 kWheelSize{220, 3 * kWheelPitch};

}  // namespace

// Stacks the heading downwards from the top edge, with the dialog's centre as y 0, so height must
// be the one the dialog was created with. For a height of 920 and a picture 220 high, top is 460,
// the picture's centre lies at 290, the title at 150 and the message at 40. A taller picture
// pushes both texts down by its extra height.
DialogHeading AddDialogHeading(UIDialog& dialog, float height, const Picture& picture, Vec2 pictureSize, std::string title,
                   std::string message) {
  const float top = height / 2;
  AddPicture(*dialog.gameObject().GetComponent<RectTransform>(), "Picture", picture,
                       {0, top - 60 - pictureSize.y / 2}, pictureSize)
      .raycastTarget = false;
  // 90 is the 60 above the picture plus 30 from its lower edge to the title's centre.
  const float titleY = top - 90 - pictureSize.y;
  return {
      AddDialogText(dialog, "Title", std::move(title), {0, titleY}, {kDialogTextWidth, 80}, type::kTitle),
      AddDialogText(dialog, "Message", std::move(message), {0, titleY - 110}, {kDialogTextWidth, 130}, type::kNote)};
}

// Passes on no length limit: the caller has to attach the change listener that filters and cuts
// the text.
InputField& AddNameField(UIDialog& dialog, std::string name, std::string placeholder, Vec2 position, Vec2 size) {
  return AddInputField(RectTransform::Require(dialog.gameObject()), std::move(name), std::move(placeholder), position,
                       size, InputPrivacy::Shown, {.fontSize = type::kTitle, .alignment = TextAnchor::MiddleCenter});
}

namespace {

// A number wheel with ends in a masked scroll area, the chosen item in the middle band, and
// its unit ("月", "日") to its right.
LimTimeScrollController& AddWheel(UIDialog& dialog, std::string name, int items, std::string unit, Vec2 position) {
  // The area is the fixed window of the wheel. It carries the mask, the scroll view and the touch
  // trigger, while the content inside it does the moving.
  RectTransform& area = RectTransform::CreateChild(dialog.gameObject(), std::move(name));
  area.anchoredPosition = position;
  area.sizeDelta = kWheelSize;
  Image& back = area.gameObject().AddComponent<Image>();
  back.SetColor(Color(1, 1, 1, 1));
  SetPicture(back, kInputFieldPicture);
  area.gameObject().AddComponent<RectMask2D>();
  auto& scroll = area.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  // Clamped keeps the content from being dragged past its first or last item, which gives the
  // wheel its two ends.
  scroll.movementType = MovementType::Clamped;

  // The band is a child of the area and not of the content, so it stays in the middle while the
  // items scroll past it.
  RectTransform& band = RectTransform::CreateChild(area.gameObject(), "Band");
  band.sizeDelta = {kWheelSize.x - 16, kWheelPitch};
  Image& bandImage = band.gameObject().AddComponent<Image>();
  // The band lies across the area, so it must not take the touches meant for scrolling.
  bandImage.raycastTarget = false;
  SetPicture(bandImage, kWheelBandPicture);

  RectTransform& content = RectTransform::CreateChild(area.gameObject(), "Wheel");
  // Anchor and pivot both sit at the top centre, so a change of the content's height moves only
  // its lower edge and the first item keeps its place.
  content.anchorMin = content.anchorMax = {0.5f, 1};
  content.pivot = {0.5f, 1};
  content.sizeDelta = {kWheelSize.x, kWheelPitch};
  scroll.content = &content;
  auto& wheel = content.gameObject().AddComponent<LimTimeScrollController>();
  // The item count, the pitch and, further down, the template have to be set before CreatObject
  // builds the items from them.
  wheel.templateCount = items;
  wheel.height = kWheelPitch;

  // The pattern for the wheel's items. It sits in the area, outside the scrolled content, and is
  // switched off so that it does not show as an item of its own.
  RectTransform& item = RectTransform::CreateChild(area.gameObject(), "Item");
  item.sizeDelta = {kWheelSize.x, kWheelPitch};
  Text& label = item.gameObject().AddComponent<Text>();
  label.SetFontSize(type::kLarge);
  label.SetAlignment(TextAnchor::MiddleCenter);
  label.SetColor(kTextColour);
  label.raycastTarget = false;
  item.gameObject().SetActive(false);
  wheel.itemTemplate = &item;

  // The wheel is told when a finger goes down and comes up anywhere on the area, not just on an
  // item. WhileAlive ties both listeners to the wheel they hold by reference.
  auto& trigger = area.gameObject().AddComponent<EventTrigger>();
  trigger.onPointerDown.AddListener(WhileAlive(&wheel, [&wheel] { wheel.TouchDown(); }));
  trigger.onPointerUp.AddListener(WhileAlive(&wheel, [&wheel] { wheel.TouchUp(); }));

  // Built now, at the area's final size, so the scroll view never clamps a content that has
  // no items yet.
  wheel.CreatObject();

  // The unit belongs to the dialog, since the area's mask would cut it off. Its centre lies 50
  // beyond the wheel's right edge: for the day wheel at x 175 that is 175 + 110 + 50 = 335.
  AddDialogText(dialog, area.gameObject().name() + "Unit", std::move(unit),
                {position.x + kWheelSize.x / 2 + 50, position.y}, {80, 80}, type::kTitle);
  return wheel;
}

// The month and day wheels over a date input whose fields hold the chosen date.
InputDate& AddBirthdayInput(UIDialog& dialog, const std::string& prefix, float y) {
  // Builds the date input first and then the wheels that drive it, as DateWheels needs the date
  // and both wheels. The prefix goes into the object names, which keeps the wheels of different
  // dialogs apart.
  RectTransform& holder = RectTransform::CreateChild(dialog.gameObject(), prefix + "Date");
  InputField& month = RectTransform::CreateChild(holder.gameObject(), "MonthField").gameObject().AddComponent<InputField>();
  InputField& day = RectTransform::CreateChild(holder.gameObject(), "DayField").gameObject().AddComponent<InputField>();
  // The two fields only store the date and are never shown here; the user sees and turns the
  // wheels instead.
  for (InputField* field : {&month, &day}) field->gameObject().SetActive(false);
  auto& date = holder.gameObject().AddComponent<InputDate>();
  date.monthField = &month;
  date.dayField = &day;
  auto& wheels = holder.gameObject().AddComponent<DateWheels>();
  wheels.date = &date;
  // At x -175 and 175 the wheels span -285 to -65 and 65 to 285, and the gap between them holds
  // the month's unit, centred at -15.
  wheels.monthWheel = &AddWheel(dialog, prefix + "Month", DateWheels::kMonthItems, "月", {-175, y});
  wheels.dayWheel = &AddWheel(dialog, prefix + "Day", DateWheels::kDayItems, "日", {175, y});
  return date;
}

}  // namespace

// Looks up each warning separately, so a scene that already has one of them still gets the other.
// This lets both dialog sets below call it in the same scene without adding duplicates.
void AddWarningDialogs(UIDialogManager& manager) {
  const Vec2 pictureSize{200, 180};
  if (!manager.FindDialog(ProfileWarnigDialog::kDialogName)) {
    auto& warning = AddDialog<ProfileWarnigDialog>(manager, std::string(ProfileWarnigDialog::kDialogName), {900, 760});
    AddDialogHeading(warning, 760, kNoticePicture, pictureSize, "入力内容をご確認ください",
               "入力されていない項目か、\n使えない文字があります。");
    AddDialogButton(warning, "ProfileWarnigDialogOK", "OK", {0, -270}, [&warning] { warning.OnClickOk(); });
  }
  if (!manager.FindDialog(BirthdayWarningDialog::kDialogName)) {
    auto& warning =
        AddDialog<BirthdayWarningDialog>(manager, std::string(BirthdayWarningDialog::kDialogName), {900, 760});
    AddDialogHeading(warning, 760, kNoticePicture, pictureSize, "この日でよろしいですか？",
               "お誕生日はあとから変更できません。");
    // Cancel and OK lead to different methods of the dialog, which decide what happens to the
    // date.
    AddDialogButton(warning, "BirthdayWarningDialogCancel", "キャンセル", {-210, -270},
                    [&warning] { warning.WarningCancelButton(); });
    AddDialogButton(warning, "BirthdayWarningDialogOK", "OK", {210, -270}, [&warning] { warning.WarningOkButton(); });
  }
}

// Builds the dialogs without opening any. The three input dialogs are added without a lookup,
// unlike the warnings, so call this once per manager.
void AddFirstRunDialogs(UIDialogManager& manager) {
  const Vec2 pictureSize{280, 220};

  auto& name = AddDialog<FirstPlayNameDialog>(manager, std::string(FirstPlayNameDialog::kDialogName), {900, 920});
  AddDialogHeading(name, 920, kNameTagPicture, pictureSize, "あなたのお名前",
             "みんながあなたを呼ぶときのお名前です。\n8文字まで入力できます。");
  name.inputField = &AddNameField(name, "FirstPlayNameDialogField", "お名前", {0, -120}, {640, 130});
  // The filter may set the field's text and so call this listener again from within ValueChange.
  // WhileAlive ties the listener to the dialog it refers to.
  name.inputField->onValueChanged.AddListener(WhileAlive(&name, [&name](const std::string&) { name.ValueChange(); }));
  // Submitting the text field is tied to the OK button, so both ways of confirming go through
  // OnClickOk and its checks.
  PressOnSubmit(*name.inputField,
                AddDialogButton(name, "FirstPlayNameDialogOK", "決定", {0, -310}, [&name] { name.OnClickOk(); }));

  auto& heroine =
      AddDialog<FirstHeroineNameDialog>(manager, std::string(FirstHeroineNameDialog::kDialogName), {900, 920});
  AddDialogHeading(heroine, 920, kStoryBookPicture, pictureSize, "物語でのお名前",
             "ストーリーに登場するあなたのお名前です。\n姓と名をそれぞれ4文字まで入力できます。");
  // Each name has its own field and its own listener, so a change in one filters that one alone.
  // The fields are 330 wide and centred at -180 and 180, which leaves 30 between them.
  heroine.last_text = &AddNameField(heroine, "FirstHeroineNameDialogLast", "姓", {-180, -120}, {330, 130});
  heroine.first_text = &AddNameField(heroine, "FirstHeroineNameDialogFirst", "名", {180, -120}, {330, 130});
  heroine.last_text->onValueChanged.AddListener(
      WhileAlive(&heroine, [&heroine](const std::string&) { heroine.LastName_ValueChange(); }));
  heroine.first_text->onValueChanged.AddListener(
      WhileAlive(&heroine, [&heroine](const std::string&) { heroine.FirstName_ValueChange(); }));
  // Kept in a reference because both fields below are tied to this one button.
  Button& heroineOk =
      AddDialogButton(heroine, "FirstHeroineNameDialogOK", "決定", {0, -310}, [&heroine] { heroine.OnClickOk(); });
  for (InputField* field : {heroine.last_text.get(), heroine.first_text.get()}) PressOnSubmit(*field, heroineOk);

  // The extra height makes room for the wheels: with 1180 the message is centred at 170 and
  // reaches down to 105, the wheels at -140 cover 40 to -320, and the buttons follow at -450.
  auto& birthday = AddDialog<FirstBirthdayDialog>(manager, std::string(FirstBirthdayDialog::kDialogName), {900, 1180});
  AddDialogHeading(birthday, 1180, kBirthdayCakePicture, pictureSize, "お誕生日",
             "お誕生日の日には、みんなでお祝いします。\n一度登録すると変更できません。");
  birthday.date = &AddBirthdayInput(birthday, "FirstBirthdayDialog", -140);
  AddDialogButton(birthday, "FirstBirthdayDialogSkip", "登録しない", {-210, -450}, [&birthday] { birthday.OnClickNo(); });
  // The dialog keeps a pointer to OK, unlike the skip button, so that it can reach the button
  // later.
  birthday.okButton =
      &AddDialogButton(birthday, "FirstBirthdayDialogOK", "決定", {210, -450}, [&birthday] { birthday.OnClickOk(); });

  AddWarningDialogs(manager);
}

// Uses the same measures as the first run's birthday dialog, but its left button cancels instead
// of skipping. The object names carry this dialog's own prefix, so its wheels and buttons can be
// told apart from that one's.
void AddBirthdaySettingDialogs(UIDialogManager& manager) {
  const Vec2 pictureSize{280, 220};
  auto& birthday =
      AddDialog<BirthdaySettingDialog>(manager, std::string(BirthdaySettingDialog::kDialogName), {900, 1180});
  AddDialogHeading(birthday, 1180, kBirthdayCakePicture, pictureSize, "お誕生日の登録",
             "お誕生日の日には、みんなでお祝いします。\n一度登録すると変更できません。");
  birthday.date = &AddBirthdayInput(birthday, "BirthdaySettingDialog", -140);
  AddDialogButton(birthday, "BirthdaySettingDialogCancel", "キャンセル", {-210, -450},
                  [&birthday] { birthday.OnCancelButton(); });
  birthday.okButton = &AddDialogButton(birthday, "BirthdaySettingDialogOK", "決定", {210, -450},
                                       [&birthday] { birthday.OnOkButton(); });
  AddWarningDialogs(manager);
}

}  // namespace nk
