// The logo screen ("TitleLogo"), the scene's first menu: it starts the step counter, then
// shows each logo in turn, with the fader clearing over it, a companion's greeting voice,
// a wait of waitDuration (ended early by a finger on the screen) and the fader covering it
// again; after the last logo it opens the title screen. A tap here only shortens the wait.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/menu/Menu.h"
#include "ui/widgets/FadeImage.h"

namespace nk {

class TitleLogo final : public Menu {
 public:
  static constexpr std::string_view kMenuName = "TitleLogo";

  Ref<FadeImage> fader;
  float fadeDuration = 0.8f;
  float waitDuration = 2;
  // The logos' objects, shown one after the other.
  std::vector<Ref<GameObject>> images;
  // The index of the logo shown.
  int count = 0;

  bool IsPointerDown() const { return pointerDown_; }
  // Bound to the screen's pointer-down and pointer-up events.
  void SetPointerDown(bool down) { pointerDown_ = down; }

  void Initialize() override;
  void OnOpen() override;
  // Opens the title screen with the default transition.
  void TitleStart();

 private:
  Task<void> RunLogos();

  bool pointerDown_ = false;
};

}  // namespace nk
