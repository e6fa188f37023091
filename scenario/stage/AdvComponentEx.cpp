/*
 * Starts an animator state and reads its length a frame later, after checking that the animator
 * still exists.
 */
#include "scenario/stage/AdvComponentEx.h"

namespace nk {

Task<void> AdvComponentEx::PlayAnimatorStateAsync(Ref<Animator> animator, std::string stateName) {
  if (!animator) {
    co_await NextFrame();
    co_return;
  }
  animator->Play(stateName, 0, 0);
  co_await NextFrame();
  if (!animator) co_return;
  const float length = animator->GetCurrentAnimatorStateInfo(0).length;
  co_await Seconds(length);
}

}  // namespace nk
