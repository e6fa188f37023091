/*
 * Shows one day's record from a dictionary of loosely typed parameters. ToParamDict writes the
 * dictionary, and the text functions read it back, each with its own fallback for a missing or
 * unreadable entry. OnInitialize fills the texts and notes the picture's address and an opening
 * number; OnOpenComplete starts the load from those two, so it must come after.
 */
#include "life_tools/calendar/CalendarDialog.h"

#include <any>
#include <array>

#include <fmt/format.h>

#include "foundation/assets/CatalogSprite.h"
#include "foundation/master/Localize.h"
#include "life_tools/calendar/CalendarItemListControl.h"
#include "platform/text/IntParse.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

// Indexed by the style number less one: style 1 is the first key, style 4 the last.
constexpr std::array<std::string_view, 4> kStyleKeys = {"bath_calender_style_slowly", "bath_calender_style_almost",
                                                         "bath_calender_style_shower", "bath_calender_style_private"};

const std::any* Find(const Params& params, std::string_view key) {
  if (!params) return nullptr;
  const auto it = params->find(key);
  return it == params->end() ? nullptr : &it->second;
}

// A number of the parameters, read through its text form; none when absent or no number.
std::optional<long long> Number(const Params& params, std::string_view key) {
  const std::any* value = Find(params, key);
  if (!value) return std::nullopt;
  // any_cast matches only the exact stored type, so each integer type needs its own attempt.
  if (const int* i = std::any_cast<int>(value)) return *i;
  if (const long long* l = std::any_cast<long long>(value)) return *l;
  if (const long* l = std::any_cast<long>(value)) return *l;
  if (const std::string* text = std::any_cast<std::string>(value)) {
    if (const auto parsed = ParseInt32(*text)) return *parsed;
  }
  return std::nullopt;
}

}  // namespace

// An absent value gets no entry at all; StyleKey depends on this to tell a missing style from an
// unreadable one.
Params CalendarDialog::ToParamDict(const Args& args) {
  auto params = std::make_shared<ParamDict>();
  if (args.BathDate) params->emplace("BathDate", *args.BathDate);
  if (args.BathRelax) params->emplace("BathRelax", *args.BathRelax);
  if (args.BathStyle) params->emplace("BathStyle", *args.BathStyle);
  if (args.BathTime) params->emplace("BathTime", *args.BathTime);
  if (args.Steps) params->emplace("Steps", *args.Steps);
  return params;
}

std::string CalendarDialog::TitleText(const Params& params) {
  const std::any* date = Find(params, "BathDate");
  const std::string* text = date ? std::any_cast<std::string>(date) : nullptr;
  return text ? *text + "の記録" : "記録";
}

std::string CalendarDialog::TimeText(const Params& params) {
  // A negative length is no bath time.
  const long long seconds = std::max(Number(params, "BathTime").value_or(0), 0LL);
  // 3725 seconds give 01:02:05. The hours wrap at 24, so 90000 seconds (25 hours) show as
  // 01:00:00.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::string CalendarDialog::StepsText(const Params& params) {
  return std::to_string(Number(params, "Steps").value_or(0)) + "歩";
}

std::string CalendarDialog::KilometresText(const Params& params) {
  const long long steps = Number(params, "Steps").value_or(0);
  // One step counts as 0.6 m, and the result is cut to whole kilometres, not rounded: 1666 steps
  // give 0km, 1667 give 1km and 5000 give 3km. Dividing before multiplying would lose the smaller
  // counts.
  return std::to_string(steps * 60 / 100000) + "km";
}

// There are three answers: the empty key when no style was given, a text key for 1 to 4, and none
// for anything else, which makes OnInitialize leave the label as it is.
std::optional<std::string> CalendarDialog::StyleKey(const Params& params) {
  if (!Find(params, "BathStyle")) return std::string();
  const std::optional<long long> style = Number(params, "BathStyle");
  if (!style || *style < 1 || *style > 4) return std::nullopt;
  return std::string(kStyleKeys[static_cast<std::size_t>(*style - 1)]);
}

std::string CalendarDialog::PictureOf(const Params& params) {
  const std::optional<long long> relax = Number(params, "BathRelax");
  if (!relax) return std::string(CalendarItemListControl::NONE_RELAX_PIC);
  return CalendarItemListControl::RelaxPicture(static_cast<int>(*relax));
}

void CalendarDialog::OnInitialize(const Params& param) {
  ++opening_;
  if (_dateTxt) _dateTxt->SetText(TitleText(param));
  picture_ = PictureOf(param);
  if (const std::optional<std::string> key = StyleKey(param); key && _bathStyleTxt) {
    // The empty key is the empty text.
    if (key->empty()) {
      _bathStyleTxt->key.clear();
      if (Text* text = _bathStyleTxt->gameObject().GetComponent<Text>()) text->SetText("");
    } else {
      _bathStyleTxt->UpdateKey(*key);
    }
  }
  if (_bathTimeTxt) _bathTimeTxt->SetText(TimeText(param));
  if (_stepsTxt) _stepsTxt->SetText(StepsText(param));
  if (_stepsMiterTxt) _stepsMiterTxt->SetText(KilometresText(param));
}

// The dialog's object is live from here on, so the picture's load can start.
void CalendarDialog::OnOpenComplete() {
  if (_bathRelax) StartTask(LoadPicture(picture_, opening_), "CalendarDialog.Picture");
}

Task<void> CalendarDialog::LoadPicture(std::string address, std::uint64_t opening) {
  SpritePtr sprite = co_await LoadCatalogSprite(engine(), std::move(address));
  // The wait may outlast this showing: a picture loaded for opening 1 is dropped once opening_ is
  // 2. A null sprite leaves the image as it was.
  if (sprite && _bathRelax && opening == opening_) _bathRelax->SetSprite(std::move(sprite));
}

void CalendarDialog::OnButtonClick() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
