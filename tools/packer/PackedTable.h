// The master tables the packer knows: each source file under content/master, the places
// its encrypted form goes (a catalog address, and for the text table also the built-in
// resources, which the app reads first), and the app's own parser that checks it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nk::packer {

struct PackedTable {
  std::string source;   // file name under content/master
  std::string address;  // catalog address
  std::string builtin;  // the path under the resources folder, or empty
  // Throws as the app's Parse would (MasterDataError with "line N: ..." for CSV rows).
  std::function<void(std::string_view)> check;

  static const std::vector<PackedTable>& All();
};

}  // namespace nk::packer
