// The banners of the carousels: picture address, showing period (yyyy-MM-dd HH:mm:ss texts,
// compared as text with the server time in that form), the carousel's scene, how the link
// opens ("WebView": a path under the server's root, "Browser": a full address), the text
// key of the web view's title, and the link (empty: the banner is inert). All cells are text.
#pragma once

#include <string>
#include <vector>

#include "foundation/master/CSVParser.h"
#include "foundation/master/TableRows.h"

namespace nk {

struct BannerTableData {
  std::string image_id;
  std::string active_start;
  std::string active_end;
  std::string scene;
  std::string display;
  std::string title;
  std::string url;

  NK_FIELDS(image_id, active_start, active_end, scene, display, title, url)
};

class BannerTable {
 public:
  std::vector<BannerTableData> list;

  void Add(CSVParser::Cells cells) { AddRow(list, cells); }
};

}  // namespace nk
