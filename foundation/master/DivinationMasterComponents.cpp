#include "foundation/master/DivinationMasterComponents.h"

namespace nk {

std::string DivinationMasterComponents::GetLukFood(int index, std::function<void()> callback) {
  lukFood.clear();
  Ref<DataTableBase> self(this);
  return Answer<std::string>({}, [self, this, index](DivinationMaster& t) {
    std::string food = t.GetLukFood(index);
    if (self) lukFood = food;
    return food;
  }, std::move(callback));
}

std::string DivinationMasterComponents::GetLukItem(int index, std::function<void()> callback) {
  return Answer<std::string>({}, [index](DivinationMaster& t) { return t.GetLukItem(index); }, std::move(callback));
}

}  // namespace nk
