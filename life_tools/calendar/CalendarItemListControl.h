// The day cell of both calendars: the day number, the rokuyō label, the holiday name, the
// relaxation icon of the day's bath (bath calendar) or the stamp of the missions cleared
// that day (mission calendar); a blank cell shows nothing and takes no tap. A tap on a bath
// day opens "CalendarDialog" with its record; a tap on a mission day asks its page for the
// day's missions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "life_tools/calendar/Calendar.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/text/DateTime.h"
#include "ui/kit/Theme.h"

namespace nk {

class CalendarItemListControl final : public Cloneable<CalendarItemListControl> {
 public:
  // The catalog's pictures: no bath, and the relaxation icon of relaxation 1 to 5.
  static constexpr std::string_view NONE_RELAX_PIC = "UICircle58[UICircle58]";
  static std::string RelaxPicture(int relaxation);
  // The number's colour on a Sunday or a holiday, and on a Saturday.
  static constexpr Color kSundayInk = kit::kRedInk;
  static constexpr Color kSaturdayInk{0.15f, 0.35f, 0.65f, 1};

  Ref<Text> _dateTxt, _rokuyoText, _birthTxt;
  Ref<Image> _img;
  Ref<Image> stampImage;
  // For 1 to 2, 3 to 4, and 5 or more missions cleared.
  std::array<SpritePtr, 3> stampSprite;
  Ref<Button> button;
  // What a tap on the day does: set on each calendar's cell template.
  enum class Tap { BathDay, MissionDay };
  Tap tap = Tap::BathDay;
  int _date = 0;
  DateTime _dateTime;
  std::shared_ptr<const Calendar> _calendar;
  // The mission page's answer to a tap on the day (OpenCalendarDialog).
  std::function<void(DateTime)> onMissionDay;

  // A day cell of the page of (year, month).
  void InitCalendar(int year, int month, int date, std::string rokuyo, std::string birthText = {});
  void InitUnInteractable();
  void SetColorRed();
  void SetColorBlue();
  void SetBathRecord(std::shared_ptr<const Calendar> record);
  // 0 hides the stamp; a negative count changes nothing.
  void SetMissionStamp(int count);
  // The tap of a bath day.
  void LoadDialog();
  // The tap of a mission day.
  void OpenCalendarDialog();
  int month() const { return _dateTime.Month(); }

  void RemapReferences(const CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  Task<void> LoadRelaxIcon(std::string address, std::uint64_t binding);
  void Colour(Color colour);

  std::uint64_t binding_ = 0;
};

}  // namespace nk
