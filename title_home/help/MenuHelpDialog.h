// "MenuHelpDialog" {"key", "num"}: a feature's help, num picture pages the user leafs
// through side by side (page i is the built-in picture "Image/" + key + "_" + i, an empty
// page where it is missing). The arrows move one page in a slide of `speed` seconds and rest
// at the ends; a tap during a slide is ignored; the close button works on the last page
// only. The feature is the menu manager's current menu. While its first-use flag is 0 this
// showing is its first: closing it sets the flag, posts set_tutorial.php with it and closes
// once the server took it (the close rests meanwhile, so a second close posts nothing),
// after which the companion greets the user on the feature's screen (FirstVisitGreeting).
// Any other close only closes. The dialog closes itself, never another one in front of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/dialog/HelpDialog.h"

namespace nk {

class Localize;
class MenuModelController;
struct FirstVisitGreeting;

// Its name and its typed arguments (Args: key, num) are HelpDialog's.
class MenuHelpDialog final : public HelpDialog {
 public:
  static constexpr std::string_view kImagePath = "Image/";
  // More pages than any help has; a larger "num" is cut to this.
  static constexpr int kMaxPages = 12;

  Ref<Localize> title_localize;
  // The width of one page, taken from the strip at each opening.
  float imageWidth = 0;
  int help_Sprit_Count = 0;
  std::string path{kImagePath};
  // The inactive template of one page (an Image).
  Ref<GameObject> spawnImage;
  std::vector<Ref<GameObject>> imageObj;
  // The strip that holds the pages side by side and slides.
  Ref<RectTransform> spawnParent;
  int imageNum = 0;
  // False while a slide runs.
  bool isTap = true;
  float speed = 0.1f;
  // Set when this closing is the feature's first.
  bool isFirst = false;
  Ref<Button> close_button;
  Ref<Button> left_button;
  Ref<Button> right_button;
  Ref<Text> pageText;
  // The home model, for the lip sync of a voice.
  Ref<MenuModelController> modelController;
  // Plays a home talk on the companion (the talk box's Func_Colutin) and calls its end.
  std::function<void(std::string text, std::function<void()> end)> playTalk;
  // Opens the weather area's choice (the weather screen's CitySettingDialog).
  std::function<void()> citySettingDialog;

  // Posting the first-use flag.
  bool IsPosting() const { return posting_; }

  void OnClickRight();
  void OnClickLeft();
  void OnClickCancel();
  Task<void> ImageSlide(int num, float time);
  void TalkEnd();

 protected:
  void OnInitialize(const Params& param) override;
  void OnClose() override;
  void OnCloseComplete() override;

 private:
  void ShowPage();
  void CloseSelf();
  void Greet(const FirstVisitGreeting& greeting);

  std::string key_;
  std::string menuName_;
  bool posting_ = false;
};

}  // namespace nk
