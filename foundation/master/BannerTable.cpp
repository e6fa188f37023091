/*
 * Copies a record's first seven cells, in column order, into an owned banner row.
 */
#include "foundation/master/BannerTable.h"

namespace nk {

void BannerTable::Add(CSVParser::Cells c) {
  list.push_back({std::string(c[0]), std::string(c[1]), std::string(c[2]), std::string(c[3]), std::string(c[4]),
                  std::string(c[5]), std::string(c[6])});
}

}  // namespace nk
