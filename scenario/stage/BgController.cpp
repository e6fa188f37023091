/*
 * Holds a background layer's picture in one of two slots and cross-fades to the next picture in
 * the other. Init flips the current slot, builds the new object there and moves both alphas frame
 * by frame; it is a coroutine, so another Init, Clear or tone change can run while it waits. For
 * that reason it checks its objects again after each frame. Tones are made on a worker and applied
 * only if the picture and tone are still the ones asked for.
 */
#include "scenario/stage/BgController.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"

namespace nk {

void BgController::Update() {
  // Counts only frames outside a switch; Init starts it again from 0.
  if (m_isInit) ++m_iBgAnmCounter;
}

GameObject& BgController::NewSlotObject(const SpritePtr& picture) {
  GameObject& object = gameObject().AddChild("BgCommon");
  RectTransform& rt = object.AddComponent<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  Image& image = object.AddComponent<Image>();
  image.raycastTarget = false;
  image.SetSprite(picture);
  object.SetActive(false);
  return object;
}

Image* BgController::CurrentImage() const {
  GameObject* object = m_objBase[static_cast<std::size_t>(m_iImageListId)].get();
  return object ? object->GetComponent<Image>() : nullptr;
}

float BgController::CurrentAlpha() const {
  GameObject* object = m_objBase[static_cast<std::size_t>(m_iImageListId)].get();
  const CanvasGroup* group = object ? object->GetComponent<CanvasGroup>() : nullptr;
  return group ? group->alpha() : (object ? 1.0f : 0.0f);
}

Task<void> BgController::Init(SpritePtr picture, int id) {
  if (id == m_iBgId) co_return;
  m_isInit = false;
  m_iImageListId = m_iImageListId == 0 ? 1 : 0;
  // The id changes before the first wait, so a repeated request for the same picture returns at
  // once even during the fade.
  m_iBgId = id;
  ++switches_;
  tone_ = BgTone::Normal;
  const std::size_t now = static_cast<std::size_t>(m_iImageListId);
  const std::size_t old = now == 0 ? 1 : 0;
  if (GameObject* stale = m_objBase[now].get()) stale->Destroy();  // a switch overtaken mid-fade
  GameObject& object = NewSlotObject(picture);
  m_objBase[now] = &object;
  m_sprite[now] = picture;
  m_iBgAnmCounter = 0;
  CanvasGroup& group = object.AddComponent<CanvasGroup>();
  GameObject* before = m_objBase[old].get();
  // With no picture to fade from, the new one starts opaque and the loop below is skipped. The
  // alpha is set before the object is activated, so a picture that fades in does not flash at full
  // strength.
  group.SetAlpha(before ? 0.0f : 1.0f);
  object.SetActive(true);
  if (before) {
    Ref<GameObject> in(&object);
    Ref<GameObject> out(before);
    for (int k = 1; k <= kFadeFrames; ++k) {
      co_await NextFrame();
      // Once the incoming object is gone, this run ends and leaves the slots and m_isInit as they
      // are.
      if (!in) co_return;
      // At frame 4 of 16 the new picture is at 0.25 and the old one at 0.75; frame 16 gives
      // exactly 1 and 0.
      const float t = static_cast<float>(k) / kFadeFrames;
      if (CanvasGroup* g = in->GetComponent<CanvasGroup>()) g->SetAlpha(t);
      if (out) {
        CanvasGroup* g = out->GetComponent<CanvasGroup>();
        if (!g) g = &out->AddComponent<CanvasGroup>();
        g->SetAlpha(1 - t);
      }
    }
    if (out) out->Destroy();
  }
  // A later switch may have put its own picture in this slot during the fade, and that one must
  // not be dropped.
  if (m_objBase[old].get() == before) {
    m_objBase[old] = nullptr;
    m_sprite[old] = nullptr;
  }
  m_isInit = true;
}

void BgController::SetCommonMaterial(BgTone tone) {
  Image* image = CurrentImage();
  const SpritePtr picture = current();
  tone_ = tone;
  if (!image || !picture) return;
  if (tone == BgTone::Normal) {
    image->SetSprite(picture);
    return;
  }
  // Remembers which switch this tone belongs to; a result that comes back after another Init no
  // longer matches and is discarded.
  const std::uint64_t at = switches_;
  Ref<BgController> self(this);
  Ref<Image> target(image);
  // The task takes its values as parameters, not captures: parameters live in the coroutine's
  // frame, while captures would go with the temporary lambda.
  StartTask(
      [](Ref<BgController> self, Ref<Image> target, SpritePtr picture, BgTone tone, std::uint64_t at) -> Task<void> {
        SpritePtr toned = co_await RunOnWorker([picture, tone] { return ToneSprite(picture, tone); });
        if (!self || !target || self->switches_ != at || self->tone_ != tone) co_return;
        target->SetSprite(std::move(toned));
      }(self, target, picture, tone, at),
      "BgTone");
}

Task<void> BgController::Clear() {
  // Forgotten first, so Init accepts the same id again. The object stays in its slot, inactive,
  // and the next Init treats it as the old picture, so the new one fades in.
  m_iBgId = -1;
  Ref<GameObject> object(m_objBase[static_cast<std::size_t>(m_iImageListId)].get());
  if (!object) co_return;
  CanvasGroup* group = object->GetComponent<CanvasGroup>();
  if (!group) group = &object->AddComponent<CanvasGroup>();
  for (int k = 1; k <= kFadeFrames; ++k) {
    co_await NextFrame();
    if (!object) co_return;
    if (CanvasGroup* g = object->GetComponent<CanvasGroup>()) g->SetAlpha(1 - static_cast<float>(k) / kFadeFrames);
  }
  object->SetActive(false);
}

}  // namespace nk
