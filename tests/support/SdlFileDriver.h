// SDL's file-writing audio driver for one test: while it lives, an SDL audio device opened
// writes what it plays (float stereo) into a file of a temporary folder, read by Played.
#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace nk::test {

class SdlFileDriver {
 public:
  SdlFileDriver()
      : file_(folder_.path() / "played.raw"),
        driver_("SDL_AUDIODRIVER", "disk"),
        output_("SDL_DISKAUDIOFILE", file_.c_str()),
        delay_("SDL_DISKAUDIODELAY", "1") {}

  // The samples written so far; complete once the device is closed.
  std::vector<float> Played() const {
    std::ifstream in(file_, std::ios::binary);
    std::vector<float> played;
    for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) played.push_back(s);
    return played;
  }

 private:
  testing::TempFolder folder_;
  std::filesystem::path file_;
  ScopedEnv driver_;
  ScopedEnv output_;
  ScopedEnv delay_;
};

}  // namespace nk::test
