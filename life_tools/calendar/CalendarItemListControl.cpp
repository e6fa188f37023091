/*
 * Fills one cell of a month grid and answers its tap. A cell is first made either a day or a
 * blank; colours, a bath record or a mission stamp are laid on afterwards. The relaxation icon
 * arrives through a task, so a counter shared by SetBathRecord and LoadRelaxIcon decides whether a
 * finished load still belongs to the cell. The tap value chooses between opening the record's
 * dialog and handing the date to the page's callback.
 */
#include "life_tools/calendar/CalendarItemListControl.h"

#include <fmt/format.h>

#include "foundation/assets/CatalogSprite.h"
#include "life_tools/calendar/CalendarDialog.h"
#include "platform/core/GameObject.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

std::string CalendarItemListControl::RelaxPicture(int relaxation) {
  // Relaxation counts from 1 but the icons from 0: relaxation 3 gives
  // "UIIconFeeling2[UIIconFeeling2]".
  return fmt::format("UIIconFeeling{0}[UIIconFeeling{0}]", relaxation - 1);
}

void CalendarItemListControl::Awake() {
  if (!button) return;
  // Earlier listeners are dropped so that a tap runs one action. The listener reads tap at the
  // click, so it may still be set after Awake.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(WhileAlive(this, [this] { tap == Tap::BathDay ? LoadDialog() : OpenCalendarDialog(); }));
}

void CalendarItemListControl::RemapReferences(const CloneMap& map) {
  map.Remap(_dateTxt);
  map.Remap(_rokuyoText);
  map.Remap(_birthTxt);
  map.Remap(_img);
  map.Remap(stampImage);
  map.Remap(button);
}

void CalendarItemListControl::InitCalendar(int year, int month, int date, std::string rokuyo, std::string birthText) {
  _date = date;
  _dateTime = DateTime(year, month, date, 0, 0, 0);
  if (_dateTxt) _dateTxt->SetText(std::to_string(date));
  if (_rokuyoText) _rokuyoText->SetText(std::move(rokuyo));
  if (_birthTxt) _birthTxt->SetText(std::move(birthText));
  if (_img) _img->gameObject().SetActive(true);
  if (button) button->SetInteractable(true);
}

void CalendarItemListControl::InitUnInteractable() {
  for (const Ref<Text>& text : {_dateTxt, _rokuyoText, _birthTxt})
    if (text) text->SetText("");
  if (_img) _img->gameObject().SetActive(false);
  if (stampImage) stampImage->gameObject().SetActive(false);
  if (button) button->SetInteractable(false);
}

void CalendarItemListControl::Colour(Color colour) {
  if (_dateTxt) _dateTxt->SetColor(colour);
  if (_birthTxt) _birthTxt->SetColor(colour);
}

void CalendarItemListControl::SetColorRed() { Colour(kSundayInk); }

void CalendarItemListControl::SetColorBlue() { Colour(kSaturdayInk); }

void CalendarItemListControl::SetBathRecord(std::shared_ptr<const Calendar> record) {
  _calendar = std::move(record);
  // Raised before any return, so that a null record or one without relaxation also makes an icon
  // still loading for the earlier record void.
  ++binding_;
  if (!_img || !_calendar) return;
  if (!_calendar->IsRelaxation()) {
    _img->SetSprite(nullptr);
    _img->SetColor(Color::Clear());
    return;
  }
  StartTask(LoadRelaxIcon(RelaxPicture(_calendar->relaxation), binding_), "CalendarItemListControl.RelaxIcon");
}

Task<void> CalendarItemListControl::LoadRelaxIcon(std::string address, std::uint64_t binding) {
  SpritePtr sprite = co_await LoadCatalogSprite(engine(), std::move(address));
  // A later record meanwhile shows its own.
  if (!sprite || !_img || binding != binding_) co_return;
  _img->SetSprite(std::move(sprite));
  _img->SetColor(Color::White());
}

void CalendarItemListControl::SetMissionStamp(int count) {
  if (count < 0 || !stampImage) return;
  if (count == 0) {
    stampImage->gameObject().SetActive(false);
    return;
  }
  stampImage->gameObject().SetActive(true);
  stampImage->SetSprite(stampSprite[count <= 2 ? 0 : count <= 4 ? 1 : 2]);
}

void CalendarItemListControl::LoadDialog() {
  CalendarDialog::Args args;
  args.BathDate = fmt::format("{}/{}", _dateTime.Month(), _dateTime.Day());
  // Without relaxation the bath fields stay unset and the dialog gets the date and the steps;
  // without a record, the date alone ("3/5" for 5 March, unpadded).
  if (_calendar && _calendar->IsRelaxation()) {
    args.BathRelax = _calendar->relaxation;
    args.BathStyle = _calendar->bath_style;
    args.BathTime = _calendar->bath_time;
    args.Steps = _calendar->steps;
  } else if (_calendar) {
    args.Steps = _calendar->steps;
  }
  UIDialogManager::OpenInScene(engine(), std::string(CalendarDialog::kDialogName), CalendarDialog::ToParamDict(args));
}

void CalendarItemListControl::OpenCalendarDialog() {
  if (onMissionDay) onMissionDay(_dateTime);
}

}  // namespace nk
