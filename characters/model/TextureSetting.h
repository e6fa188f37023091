// The colour of a clothes drawable: when its object starts, with a costume worn, the
// drawable's texture becomes the worn costume's colour (the first nine characters of its
// texture's name and the colour in two digits), or, without checkID, is loaded again under
// its own name. With loadEndCheck the home model image is hidden meanwhile.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace nk {

class TextureSetting final : public Cloneable<TextureSetting> {
 public:
  TextureSetting(bool checkID, bool loadEndCheck) : checkID(checkID), loadEndCheck(loadEndCheck) {}

  bool checkID;
  bool loadEndCheck;
  int colorID = 1;

 protected:
  void Start() override;

 private:
  Task<void> Apply();
};

}  // namespace nk
