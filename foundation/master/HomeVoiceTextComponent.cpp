/*
 * Looks up voice lines and draws variant numbers from bags that the callers own. The bag's state
 * between draws lives in numList itself, so a caller must pass the same list each time.
 */
#include "foundation/master/HomeVoiceTextComponent.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ShuffleBag.h"

namespace nk {

std::string HomeVoiceTextComponent::VoiceText(std::string_view key) {
  // The key is copied into the lambda, which therefore does not rely on the caller's characters
  // behind the string_view.
  return Answer<std::string>({}, [key = std::string(key)](HomeVoiceText& t) -> std::string {
    // Asking first keeps a missing key from reaching GetText, which would throw.
    if (t.ContainsKey(key)) return t.GetText(key);
    Log::Warning("TableText key not found : {}", key);
    return {};
  });
}

void HomeVoiceTextComponent::SetRandomList(int maxCount, std::vector<int>& numList) {
  ShuffleBag(numList, {}).Fill(maxCount);
}

int HomeVoiceTextComponent::GetRandomListNum(int maxCount, std::vector<int>& numList) {
  return ShuffleBag(numList, ShuffleBag::From(Random::Of(engine()))).Draw(maxCount);
}

std::vector<int>& HomeVoiceTextComponent::RemoveListNum(int /*removeNum*/, std::vector<int>& numList) {
  return numList;
}

}  // namespace nk
