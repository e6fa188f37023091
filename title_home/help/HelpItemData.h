// The help menu's topics: each a text key for its row's title and its details, the keys of
// the buttons that fold out under it. A detail key is the prefix "help_" and the name of its
// page ("help_bath" opens help/bath.html on the content host).
#pragma once

#include <string>
#include <vector>

namespace nk {

struct DetailData {
  std::string key;
};

struct HelpItemData {
  std::string key;
  std::vector<DetailData> detailDatas;
};

}  // namespace nk
