// The help menu's list: a row for each topic of `datas`, built from the row template under
// Content at each opening and destroyed at each close; rows stand one under the other from
// the top, `spacing` apart, and the list's content is as tall as they are.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "title_home/help/HelpItem.h"
#include "title_home/help/HelpItemData.h"

namespace nk {

class HeplScroll final : public Component {
 public:
  Ref<RectTransform> Content;
  Ref<GameObject> itemPref;
  std::vector<HelpItemData> datas;
  float spacing = 24;
  // The rows made by the last Init; none after OnClose.
  std::optional<std::vector<Ref<HelpItem>>> helpitemList;

  void Init();
  void OnClose();
  // Places the rows from the top by their heights.
  void Layout();
};

}  // namespace nk
