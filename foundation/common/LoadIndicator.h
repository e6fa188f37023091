// The busy indicator shown while server requests run. Shows and hides are counted, so
// with requests that overlap it stays up until the last one has ended. A scene-wide
// singleton.
#pragma once

#include "foundation/scene/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class LoadIndicator final : public Singleton<LoadIndicator> {
 public:
  // The object shown while a request runs (set in the scene).
  Ref<GameObject> indicatorObject;

  void Show();
  // Ends one Show; a Hide without a Show left changes nothing.
  void Hide();
  int showCount() const { return showCount_; }
  bool isShown() const { return indicatorObject && indicatorObject->activeSelf(); }

 private:
  int showCount_ = 0;
};

}  // namespace nk
