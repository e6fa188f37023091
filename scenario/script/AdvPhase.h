// The phase objects both interpreters of the tag language run as: one phase is current at a
// time, stepped once per frame by its owner. Update runs InitData in the phase's first frame
// and MainUpdate in every later frame. A phase changes by handing its owner a new phase,
// which the owner steps from the next frame on.
#pragma once

namespace nk {

template <class Owner>
class AdvPhase {
 public:
  explicit AdvPhase(Owner& owner) : _cls(owner) {}
  virtual ~AdvPhase() = default;
  AdvPhase(const AdvPhase&) = delete;
  AdvPhase& operator=(const AdvPhase&) = delete;

  virtual void InitData() = 0;
  virtual void MainUpdate() = 0;
  virtual void Update() {
    if (!_bInit) {
      _bInit = true;
      InitData();
      return;
    }
    MainUpdate();
  }

  bool isPlay = false;

 protected:
  Owner& _cls;
  bool _bInit = false;
};

}  // namespace nk
