// The master tables the packer knows: each source file under content/master, the place
// its encrypted form goes (a catalog address, or the built-in resources for the text
// table), and the app's own parser that checks it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nk::packer {

enum class Destination { Catalog, BuiltinResource };

struct PackedTable {
  std::string source;   // file name under content/master
  Destination destination;
  std::string address;  // catalog address, or the path under the resources folder
  // Throws as the app's Parse would (MasterDataError with "line N: ..." for CSV rows).
  std::function<void(std::string_view)> check;

  static const std::vector<PackedTable>& All();
};

}  // namespace nk::packer
