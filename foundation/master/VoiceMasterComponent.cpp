/*
 * Parses the voice rows from text and looks up file names by id.
 */
#include "foundation/master/VoiceMasterComponent.h"

#include "foundation/master/CsvTableReader.h"

namespace nk {

std::unique_ptr<VoiceMaster> VoiceMasterComponent::Parse(std::string_view text) {
  return CsvTableReader::Read<VoiceMaster>(text, 2, [](VoiceMaster& t, CsvTableReader::Record r) { t.Add(r); });
}

std::string VoiceMasterComponent::GetFileName(int id) {
  // The lambda returns a copy, so the result stays valid after the table changes.
  return Answer<std::string>({}, [id](VoiceMaster& t) { return t.GetFileName(id); });
}

}  // namespace nk
