/*
 * Queues injected input and plays it back once per frame. The injection methods only append to
 * pending_; Step, which the loop runs in Phase::Input, ages the touches left from the frame
 * before, takes out the events that are due and hands them to Apply in order. Apply updates the
 * polled state first and calls the module after that, so UI handlers can already poll the new
 * touch. Text and Return go to the selected object instead.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/canvas/ExecuteEvents.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Selection.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nk {

InputSystem::InputSystem(Engine& engine) : engine_(engine), module_(engine) {
  engine.loop().AddSystem(Phase::Input, this);
}

InputSystem::~InputSystem() { engine_.loop().RemoveSystem(this); }


void InputSystem::Press(int pointerId, Vec2 position) {
  pending_.push_back({Kind::Press, pointerId, position, {}, 0});
}

void InputSystem::Move(int pointerId, Vec2 position) { pending_.push_back({Kind::Move, pointerId, position, {}, 0}); }

void InputSystem::Release(int pointerId) { pending_.push_back({Kind::Release, pointerId, {}, {}, 0}); }

void InputSystem::Scroll(Vec2 position, Vec2 delta) { pending_.push_back({Kind::Scroll, -1, position, delta, 0}); }

void InputSystem::Type(std::string text) { pending_.push_back({Kind::Text, -1, {}, {}, 0, std::move(text)}); }

void InputSystem::Submit() { pending_.push_back({Kind::Submit, -1, {}, {}, 0}); }

// An id counts as busy while its touch is down or any queued event names it, so two taps queued in
// one frame get different ids, such as 0 and 1. Scroll, text and Return carry -1 and block
// nothing.
int InputSystem::FreePointerId() const {
  for (int id = 0;; ++id) {
    const bool busy = std::any_of(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.fingerId == id && t.phase != TouchPhase::Ended; }) ||
                      std::any_of(pending_.begin(), pending_.end(),
                                  [&](const Pending& p) { return p.pointerId == id && p.pointerId >= 0; });
    if (!busy) return id;
  }
}

TapTarget InputSystem::Tap(std::string_view objectName) {
  TapTarget target;
  target.object = engine_.scenes().Find(objectName);
  if (!target.object) return target;
  const RectTransform* rt = RectTransform::Find(*target.object);
  target.position = rt ? rt->ScreenCenter() : target.object->transform().localPosition.xy();
  target.pointerId = FreePointerId();
  // Called in frame 10, this queues the press for frame 11 and the release for frame 12, so the
  // two are polled in different frames.
  const std::int64_t next = engine_.time().frameCount + 1;
  pending_.push_back({Kind::Press, target.pointerId, target.position, {}, next});
  pending_.push_back({Kind::Release, target.pointerId, {}, {}, next + 1});
  return target;
}

const Touch& InputSystem::GetTouch(int index) const {
  NK_ASSERT(index >= 0 && index < touchCount(), "touch index out of range");
  return touches_[static_cast<std::size_t>(index)];
}

// Ended touches stay listed until the next Step but are passed over here, so an id released and
// pressed again in one frame gets a second entry.
Touch* InputSystem::FindTouch(int pointerId) {
  for (Touch& t : touches_)
    if (t.fingerId == pointerId && t.phase != TouchPhase::Ended) return &t;
  return nullptr;
}

void InputSystem::Step(Engine& engine) {
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  primaryDown_ = primaryUp_ = false;
  scrollDelta_ = {};
  // Events injected by handlers during this phase wait for the next frame.
  const std::int64_t frame = engine.time().frameCount;
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (const Pending& p : pending_) (p.dueFrame <= frame ? due : later).push_back(p);
  // Replaced before any event is applied: a handler that injects input appends to the new queue,
  // not to the list being walked.
  pending_ = std::move(later);
  for (const Pending& p : due) Apply(p);
  // Taken after all events, so a primary press and release applied in one frame give primaryDown
  // and primaryUp but not primaryHeld.
  primaryHeld_ = primaryId_.has_value();
}

void InputSystem::Apply(const Pending& p) {
  switch (p.kind) {
    case Kind::Press: {
      if (FindTouch(p.pointerId)) {
        Log::Warning("Input: pointer {} pressed again while down", p.pointerId);
        return;
      }
      // The ignored finger gets no entry in touches_, which is what makes its later moves and its
      // release drop out as well.
      if (multiTouch_ == MultiTouch::Disabled && std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
            return t.phase != TouchPhase::Ended;
          }))
        return;
      touches_.push_back({p.pointerId, p.position, {}, TouchPhase::Began});
      if (!primaryId_) {
        primaryId_ = p.pointerId;
        primaryDown_ = true;
        primaryPosition_ = p.position;
      }
      module_.Press(p.pointerId, p.position);
      return;
    }
    case Kind::Move: {
      Touch* t = FindTouch(p.pointerId);
      if (!t) return;  // not down, or ignored as a second finger
      // Summed over the frame's moves: x going from 10 to 13 and then to 18 gives a delta of 8.
      t->deltaPosition += p.position - t->position;
      t->position = p.position;
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      if (primaryId_ == p.pointerId) primaryPosition_ = p.position;
      module_.Move(p.pointerId, p.position);
      return;
    }
    case Kind::Release: {
      Touch* t = FindTouch(p.pointerId);
      if (!t) return;
      t->phase = TouchPhase::Ended;
      const Vec2 position = t->position;
      if (primaryId_ == p.pointerId) {
        // The role is not passed on to another finger still down; the next accepted press takes
        // it.
        primaryId_.reset();
        primaryUp_ = true;
      }
      module_.Release(p.pointerId, position);
      return;
    }
    case Kind::Scroll:
      scrollDelta_ = scrollDelta_ + p.delta;
      module_.Scroll(p.position, p.delta);
      return;
    case Kind::Text:
    case Kind::Submit: {
      GameObject* selected = Selection::Of(engine_).selected();
      InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
      if (!field || !field->isFocused()) {
        Log::Warning("Input: no input field has the focus for {}",
                     p.kind == Kind::Text ? "the text \"" + p.text + "\"" : std::string("Return"));
        return;
      }
      if (p.kind == Kind::Text) {
        field->Type(p.text);
        return;
      }
      BaseEventData data;
      ExecuteEvents::Execute(selected, HandlerRole::Submit, data);
      return;
    }
  }
}

}  // namespace nk
