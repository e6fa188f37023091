// The camera screen's data per companion: the poses a tap on the model steps through, the
// voice that greets the camera and the one that comes with each new pose. Indexed by
// character id - 1.
#pragma once

#include <string>
#include <vector>

namespace nk {

struct CameraModelPose {
  bool loop = false;
  int motion = 1;
  int expression = 0;
  // The cheek's blush: 1 on, 0 off.
  int cheek = 0;
  // The mouth's opening once a voice has ended.
  float mouthOpening = 0;
};

struct CameraPersonalData {
  std::vector<CameraModelPose> poses;
  std::string startVoice;
  std::string posingVoice;
  const std::vector<CameraModelPose>& Poses() const { return poses; }
  const std::string& StartVoice() const { return startVoice; }
  const std::string& PosingVoice() const { return posingVoice; }
};

struct CameraCharaData {
  std::vector<CameraPersonalData> data;
  const std::vector<CameraPersonalData>& Data() const { return data; }
  // The five companions' poses and voices, as the camera screen ships them.
  static CameraCharaData Builtin();
};

}  // namespace nk
