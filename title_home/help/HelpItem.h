// One topic row of the help menu: its title, which folds the row open and shut, and a
// button for each of its details below the title, each opening its help page in the
// in-app page dialog. Open, the row is as tall as the title and the buttons with the
// list's spacing between them; shut, as tall as the title.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "title_home/help/HelpItemData.h"

namespace nk {

class HelpItem final : public Cloneable<HelpItem> {
 public:
  // The inactive template of a detail button; its first child shows the detail's text.
  Ref<GameObject> buttonPre;
  HelpItemData data;
  bool isClick = false;
  float minHeight = 0;
  float maxHeight = 0;
  // The row's title, shown by the text key of its topic (a Localize on it), and the button
  // that folds the row.
  Ref<GameObject> mainText;
  Ref<Button> mainButton;
  int ItemNum = 0;
  // The vertical spacing of the list the row stands in.
  float spacing = 0;
  // Told when the row's height changed, so the list lays its rows out again.
  std::function<void()> onResize;

  RectTransform* rect() const;

  void Init(HelpItemData itemData);
  void OnClickMainHelp();
  void Open(bool open);
  void OnClickHelpDialog(const std::string& key);
  void OnClickOpenDialog(const std::string& key, int num);

  // Shows the text of key on the object (through a Localize, added when it has none).
  static void ShowKey(GameObject& object, const std::string& key);

  void RemapReferences(const CloneMap& map) override {
    map.Remap(buttonPre);
    map.Remap(mainText);
    map.Remap(mainButton);
  }
};

}  // namespace nk
