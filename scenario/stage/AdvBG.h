// One story background layer: it hands a picture to its BgController, reports while the
// switch runs, rests at a position and shakes (one half sine a bump, towards a fresh random
// offset each). Stills get ids of their own from 10000 up, one new id each time one is
// shown, so the same still shown twice cross-fades twice.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "scenario/stage/BgController.h"
#include "scenario/stage/ShakeMath.h"

namespace nk {

class AdvBG final : public Component {
 public:
  static constexpr int kFirstStillId = 10000;

  // The id of a background name: the decimal number after its first "bg_"; none for a name
  // without one (logged by the caller).
  static std::optional<int> IdOf(const std::string& name);

  void Initialize();
  // Shows picture as the background name; done runs when the switch has ended.
  void SetPreLoadBg(const std::string& name, SpritePtr picture, std::function<void()> done);
  void SetPreLoadStill(SpritePtr picture, std::function<void()> done);
  void SetPosition(float x, float y, float z = 0);
  void SetTgtShake(float rx, float ry, float rz, float time, int num);
  void Clear();

  bool isLoading() const { return _isLoading; }
  BgController* controller() const { return _bc.get(); }
  Vec3 basePosition() const { return _basePosition; }
  Vec3 position() const;
  int nextStillId() const { return _stillId; }
  bool shaking() const { return shake_.running(); }
  // The random source of the shake; the engine's by default.
  ShakeRandom random;

  // One shake step of dt seconds (the per-frame step, public for tests).
  void StepShake(float dt);

 protected:
  void Awake() override { Initialize(); }
  void Update() override;

 private:
  void Place(Vec3 at);
  void Switch(SpritePtr picture, int id, bool still, std::function<void()> done);

  Ref<BgController> _bc;
  bool _isLoading = false;
  Vec3 _basePosition{};
  int _stillId = kFirstStillId;
  ShakeMath shake_;
};

}  // namespace nk
