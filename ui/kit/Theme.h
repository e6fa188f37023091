// The look every screen is built from: one palette, one type scale and the reference size
// the screens are laid out at. Screens name these; they keep no colours or sizes of their own.
#pragma once

#include "platform/canvas/CanvasScaler.h"
#include "platform/core/Math.h"

namespace nk::kit {

// The screen as the layouts see it; the canvas scaler fits it to the real one.
inline constexpr Vec2 kReferenceSize = CanvasScaler::kDefaultReferenceResolution;

// The palette.
// Warm paper: dialogs, windows and cards.
inline constexpr Color kDialogColour{0.98f, 0.96f, 0.92f, 1};
// The texts on paper, and the captions drawn over the backgrounds.
inline constexpr Color kTextColour{0.2f, 0.2f, 0.25f, 1};
// The brown of the home's screens: their texts, and the rings around white type.
inline constexpr Color kInk{0.45f, 0.25f, 0.12f, 1};
// Second lines beside the ink: dates, notes, a setting's explanation (4.5:1 on paper and
// on the peach cards, as every text).
inline constexpr Color kSoftInk{0.43f, 0.36f, 0.32f, 1};
// Captions beside the ink where they name a value (the profile's rows, a tab not chosen).
inline constexpr Color kCaptionInk{0.5f, 0.34f, 0.25f, 1};
inline constexpr Color kRedInk{0.7f, 0.27f, 0.16f, 1};  // Amounts won, the day's high, Sundays and holidays.
// The talk box's message and name.
inline constexpr Color kTalkInk{0.29f, 0.2f, 0.15f, 1};
// What a text field shows while it is empty.
inline constexpr Color kPlaceholderInk{0.41f, 0.41f, 0.45f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
// A dialog's buttons.
inline constexpr Color kDialogButtonColour{0.85f, 0.9f, 1, 1};
// The button that takes the step the screen is for (receive, share, choose).
inline constexpr Color kAccentColour{1, 0.78f, 0.6f, 1};
// The same step on the screens of the first run.
inline constexpr Color kFirstRunAccentColour{1, 0.78f, 0.66f, 1};
// What lies behind an open dialog.
inline constexpr Color kDimColour{0, 0, 0, 0.5f};

// The type scale, in reference units.
namespace type {
// Small print: units, the captions on gauges.
inline constexpr int kFine = 28;
// Notes, dates, the captions on cards.
inline constexpr int kSmall = 32;
// Explanations in dialogs, profile lines.
inline constexpr int kNote = 36;
// Dialog messages and list texts.
inline constexpr int kBody = 40;
// Buttons and the values a screen shows.
inline constexpr int kLabel = 44;
// Dialog titles and labels.
inline constexpr int kTitle = 48;
// Names and large numbers.
inline constexpr int kHeading = 54;
// The message window's text, the wheels, "tap to start".
inline constexpr int kLarge = 60;
// A scene's caption over its background.
inline constexpr int kDisplay = 72;
// The digits of a clock that runs or rings: the bath's timers, the alarm's call.
inline constexpr int kNumeral = 96;

// The step below size (a text field's placeholder under its text); kFine has none below it.
constexpr int StepBelow(int size) {
  constexpr int kSteps[] = {kFine, kSmall, kNote, kBody, kLabel, kTitle, kHeading, kLarge, kDisplay, kNumeral};
  int below = kFine;
  for (int step : kSteps)
    if (step < size) below = step;
  return below;
}
}  // namespace type

}  // namespace nk::kit
