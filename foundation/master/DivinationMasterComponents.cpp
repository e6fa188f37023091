#include "foundation/master/DivinationMasterComponents.h"

namespace nk {

std::string DivinationMasterComponents::GetLukFood(int index, std::function<void()> callback) {
  lukFood.clear();
  // Later calls come through the table's own load, which ends with this component.
  return Answer<std::string>({}, [this, index](DivinationMaster& t) {
    lukFood = t.GetLukFood(index);
    return lukFood;
  }, std::move(callback));
}

std::string DivinationMasterComponents::GetLukItem(int index, std::function<void()> callback) {
  return Answer<std::string>({}, [index](DivinationMaster& t) { return t.GetLukItem(index); }, std::move(callback));
}

}  // namespace nk
