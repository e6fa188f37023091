#include "foundation/master/DivinationMasterComponents.h"

#include "foundation/master/CsvTableReader.h"

namespace nk {

std::unique_ptr<DivinationMaster> DivinationMasterComponents::Parse(std::string_view text) {
  return CsvTableReader::Read<DivinationMaster>(text, 2,
                                                [](DivinationMaster& t, CsvTableReader::Record r) { t.Add(r); });
}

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
