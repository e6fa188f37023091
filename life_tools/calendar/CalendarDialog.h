// "CalendarDialog": a bath-calendar day. Its optional keys: "BathDate" (text M/D), "BathRelax"
// (1 to 5), "BathStyle" (1 to 4), "BathTime" (seconds) and "Steps", each number also as its
// text. The title is the date followed by "の記録" ("記録" without one), the picture the
// relaxation icon (or the no-bath circle), the style's text ("" without one; a style outside
// 1 to 4 leaves the text as it was), the time "HH:MM:SS" (whole days dropped), the steps and
// the whole kilometres they make (60 cm a step, truncated).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/ParamDict.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class Localize;

class CalendarDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "CalendarDialog";

  // What an opening carries; an empty field is left out of the parameters.
  struct Args {
    std::optional<std::string> BathDate;
    std::optional<int> BathRelax, BathStyle, BathTime, Steps;
  };
  static Params ToParamDict(const Args& args);

  Ref<Image> _bathRelax;
  Ref<Text> _dateTxt;
  Ref<Localize> _bathStyleTxt;
  Ref<Text> _bathTimeTxt, _stepsTxt, _stepsMiterTxt;

  // The texts of an opening, as OnInitialize shows them.
  static std::string TitleText(const Params& params);
  static std::string TimeText(const Params& params);
  static std::string StepsText(const Params& params);
  static std::string KilometresText(const Params& params);
  // The style's text key; none for a value that leaves the text as it was.
  static std::optional<std::string> StyleKey(const Params& params);
  static std::string PictureOf(const Params& params);

  void OnButtonClick();

 protected:
  void OnInitialize(const Params& param) override;
  void OnOpenComplete() override;

 private:
  Task<void> LoadPicture(std::string address, std::uint64_t opening);

  std::uint64_t opening_ = 0;
  std::string picture_;
};

}  // namespace nk
