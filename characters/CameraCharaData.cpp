#include "characters/CameraCharaData.h"

namespace nk {

CameraCharaData CameraCharaData::Builtin() {
  // Motions 1 to 10 and the expressions (0 normal, 1 smile, 2 joy, 3 surprise, 6 shy,
  // 7 closed smile, 8 wink, 9 relaxed) are every model's; each companion poses in a way of
  // their own.
  auto voices = [](int id, std::vector<CameraModelPose> poses) {
    const std::string prefix = "vo_0" + std::to_string(id) + "_";
    return CameraPersonalData{std::move(poses), prefix + "9101", prefix + "9102"};
  };
  return {{
      voices(1, {{false, 3, 2, 0, 0}, {true, 5, 8, 1, 0.2f}, {false, 7, 1, 0, 0}, {true, 9, 7, 1, 0}}),
      voices(2, {{true, 4, 6, 1, 0}, {false, 6, 1, 0, 0}, {true, 8, 9, 1, 0}}),
      voices(3, {{false, 3, 1, 0, 0}, {true, 6, 7, 0, 0}, {false, 9, 2, 0, 0.1f}}),
      voices(4, {{true, 5, 2, 1, 0.3f}, {false, 3, 8, 0, 0}, {true, 7, 3, 1, 0}, {false, 10, 1, 0, 0}}),
      voices(5, {{false, 4, 9, 0, 0}, {true, 6, 1, 0, 0}, {false, 8, 7, 1, 0}}),
  }};
}

}  // namespace nk
