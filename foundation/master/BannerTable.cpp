#include "foundation/master/BannerTable.h"

namespace nk {

void BannerTable::Add(CSVParser::Record& c) {
  list.push_back({std::move(c[0]), std::move(c[1]), std::move(c[2]), std::move(c[3]), std::move(c[4]),
                  std::move(c[5]), std::move(c[6])});
}

}  // namespace nk
