/*
 * Each getter hands Answer a default and a lookup on the parsed table, so a call made too early
 * returns the default and starts or joins the load.
 */
#include "foundation/master/CharMasterComponents.h"

namespace nk {

std::string CharMasterComponents::GetCharName(int index) { return GetCharName(index, {}); }

std::string CharMasterComponents::GetCharName(int index, std::function<void()> callBack) {
  if (index == 0) return "None";
  // index is captured by value because Answer may run the lookup again after this call has
  // returned.
  return Answer<std::string>("None", [index](CharMaster& t) { return t.GetCharName(index); }, std::move(callBack));
}

std::vector<std::string> CharMasterComponents::GetCharNameList() {
  return Answer<std::vector<std::string>>({}, [](CharMaster& t) { return t.GetCharNameList(); });
}

std::vector<int> CharMasterComponents::GetCharIDList() {
  return Answer<std::vector<int>>({}, [](CharMaster& t) { return t.GetCharIDList(); });
}

}  // namespace nk
