// The download labels of the asset catalog, in the order they are checked and downloaded.
// The content packer puts every packed file under them.
#pragma once

#include <array>
#include <string_view>

namespace nk::Constants {

struct DownloadLabels {
  static constexpr std::string_view Default = "default";
  static constexpr std::array<std::string_view, 1> Labels = {Default};
};

}  // namespace nk::Constants
