#include "foundation/master/HomeVoiceTextComponent.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace nk {

std::string HomeVoiceTextComponent::VoiceText(std::string_view key) {
  return Answer<std::string>({}, [key = std::string(key)](HomeVoiceText& t) -> std::string {
    if (t.ContainsKey(key)) return t.GetText(key);
    Log::Warning("TableText key not found : {}", key);
    return {};
  });
}

void HomeVoiceTextComponent::SetRandomList(int maxCount, std::vector<int>& numList) {
  numList.clear();
  for (int i = 1; i <= maxCount; ++i) numList.push_back(i);
}

int HomeVoiceTextComponent::GetRandomListNum(int maxCount, std::vector<int>& numList) {
  if (numList.empty()) SetRandomList(maxCount, numList);
  if (numList.empty()) return 0;
  const int at = Random::Of(engine()).Range(0, static_cast<int>(numList.size()));
  const int drawn = numList[static_cast<std::size_t>(at)];
  numList.erase(numList.begin() + at);
  return drawn;
}

std::vector<int>& HomeVoiceTextComponent::RemoveListNum(int /*removeNum*/, std::vector<int>& numList) {
  return numList;
}

}  // namespace nk
