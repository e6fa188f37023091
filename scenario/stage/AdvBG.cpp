/*
 * Hands pictures to the layer's BgController in a task and moves the layer for placing and
 * shaking. Backgrounds and stills share Switch; they differ in the id and in whether the still
 * counter moves on. Moves go through Place, and _basePosition is the rest position to which a
 * shake adds its offset.
 */
#include "scenario/stage/AdvBG.h"

#include <charconv>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace nk {

// The number must run to the end of the name: "bg_12" gives 12, while "bg_12a" and "bg_" give
// none.
std::optional<int> AdvBG::IdOf(const std::string& name) {
  const std::size_t at = name.find("bg_");
  if (at == std::string::npos) return std::nullopt;
  const char* first = name.data() + at + 3;
  const char* last = name.data() + name.size();
  int id = 0;
  const auto [end, error] = std::from_chars(first, last, id);
  if (error != std::errc() || end != last) return std::nullopt;
  return id;
}

void AdvBG::Initialize() {
  _bc = gameObject().GetComponent<BgController>();
  if (!_bc) _bc = &gameObject().AddComponent<BgController>();
}

void AdvBG::Switch(SpritePtr picture, int id, bool still, std::function<void()> done) {
  if (!_bc) Initialize();
  _isLoading = true;
  Ref<AdvBG> self(this);
  // The values are passed as parameters because a coroutine keeps those in its frame, while
  // captures would die with the lambda. The layer may be destroyed during Init, hence the check of
  // self after it.
  StartTask(
      [](Ref<AdvBG> self, SpritePtr picture, int id, bool still, std::function<void()> done) -> Task<void> {
        co_await self->_bc->Init(std::move(picture), id);
        if (!self) co_return;
        if (still) ++self->_stillId;
        // Runs while _isLoading is still set, so whoever waits for the layer finds the work of
        // done finished.
        if (done) done();
        self->_isLoading = false;
      }(self, std::move(picture), id, still, std::move(done)),
      "AdvBG");
}

void AdvBG::SetPreLoadBg(const std::string& name, SpritePtr picture, std::function<void()> done) {
  Switch(std::move(picture), IdOf(name).value_or(-1), false, std::move(done));
}

void AdvBG::SetPreLoadStill(SpritePtr picture, std::function<void()> done) {
  Switch(std::move(picture), _stillId, true, std::move(done));
}

void AdvBG::Place(Vec3 at) {
  if (RectTransform* rt = RectTransform::Find(gameObject())) rt->anchoredPosition = {at.x, at.y};
  gameObject().transform().localPosition.z = at.z;
}

Vec3 AdvBG::position() const {
  const RectTransform* rt = RectTransform::Find(gameObject());
  const Vec2 p = rt ? rt->anchoredPosition : Vec2{};
  return {p.x, p.y, gameObject().transform().localPosition.z};
}

void AdvBG::SetPosition(float x, float y, float z) {
  _basePosition = {x, y, z};
  Place(_basePosition);
}

void AdvBG::SetTgtShake(float rx, float ry, float rz, float time, int num) {
  shake_.Start({rx, ry, rz}, time, num, ShakeMath::ZeroCount::KeepsStill);
}

void AdvBG::StepShake(float dt) {
  if (!shake_.running()) return;
  if (!random) {
    Random& engineRandom = Random::Of(engine());
    random = [&engineRandom](float lo, float hi) { return engineRandom.Range(lo, hi); };
  }
  // Added to the rest position, not the current one, so offsets do not pile up: base x 100 with 5,
  // then -3, gives 105, then 97.
  const Vec3 offset = shake_.Step(dt, random);
  Place(_basePosition + offset);
}

void AdvBG::Update() { StepShake(engine().time().deltaTime); }

void AdvBG::Clear() {
  _isLoading = false;
  _basePosition = {};
  shake_.Stop();
}

}  // namespace nk
