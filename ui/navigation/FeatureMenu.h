// Base of the screens under the title bar. A screen states its chrome (MenuChrome) when it
// is made and the base does the rest: once the text table holds the title key, it points
// the bar's back button at the chrome's target (after the screen's OnBack) and sets or hides
// the help button, while the previous screen leaves; as the screen shows, it opens the bar
// with the title and stands the companion at its point. A screen adds its own loading in
// PrepareAsync (done before the bar is set up) and its own set-up in InitializeScreen.
#pragma once

#include "platform/core/Task.h"
#include "ui/menu/Menu.h"
#include "ui/navigation/MenuChrome.h"

namespace nk {

class FeatureMenu : public Menu {
 public:
  const MenuChrome& Chrome() const { return chrome_; }

  Task<void> InitializeAsync() final;
  void Initialize() final;

 protected:
  explicit FeatureMenu(MenuChrome chrome) : chrome_(chrome) {}

  // A screen whose chrome depends on how it was reached sets it in PrepareAsync.
  MenuChrome& MutableChrome() { return chrome_; }
  virtual Task<void> PrepareAsync() { co_return; }
  virtual void InitializeScreen() {}
  // Runs as the back button is tapped, before the transition to the back target.
  virtual void OnBack() {}

 private:
  MenuChrome chrome_;
};

}  // namespace nk
