/*
 * Turns catalog text into checked entries and writes entries back in the same form. FromJson goes
 * from the outside in: syntax, top level, version, then the entries one by one, with Member
 * checking presence and type before a value is taken. The first problem throws AssetCatalogError,
 * so a caller gets a complete catalog or none. ToJson writes the members that FromJson requires.
 */
#include "platform/assets/AssetCatalogFile.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace nk {
namespace {

using nlohmann::json;

const json& Member(const json& object, const char* key, json::value_t type, std::size_t index) {
  auto it = object.find(key);
  if (it == object.end()) throw AssetCatalogError(fmt::format("catalog entry {}: \"{}\" is missing", index, key));
  // The parser stores a non-negative whole number as unsigned and a negative one as integer, so a
  // plain type comparison would refuse a size of 120. Fractions are neither and count as the wrong
  // type.
  const bool isNumber = type == json::value_t::number_integer &&
                        (it->is_number_integer() || it->is_number_unsigned());
  if (it->type() != type && !isNumber)
    throw AssetCatalogError(fmt::format("catalog entry {}: \"{}\" has the wrong type", index, key));
  return *it;
}

}  // namespace

bool AssetCatalogFile::IsSafeRelativePath(std::string_view file) {
  if (file.empty() || file.front() == '/' || file.find('\\') != std::string_view::npos ||
      file.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The bound includes file.size() so that the empty part after a trailing slash is seen: for
  // "a/", start becomes 2, the part is empty and the path is refused. "a/b" ends with start at 4,
  // past its size of 3.
  while (start <= file.size()) {
    std::size_t end = file.find('/', start);
    if (end == std::string_view::npos) end = file.size();
    const std::string_view part = file.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

AssetCatalogFile AssetCatalogFile::FromJson(std::string_view text) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    // The library's own text quotes what it read last, which may be the whole body.
    throw AssetCatalogError(fmt::format("catalog: not valid JSON (parse error {} at byte {})", e.id, e.byte));
  } catch (const json::exception& e) {
    // A number beyond a double's range, and whatever else the reader refuses past the syntax.
    throw AssetCatalogError(fmt::format("catalog: not valid JSON (error {})", e.id));
  }
  if (!root.is_object()) throw AssetCatalogError("catalog: the top level must be an object");
  auto version = root.find("version");
  // The type is tested before the value is read, so a version given as text or as 1.0 gets this
  // message and not a library exception.
  if (version == root.end() || !version->is_number_integer() || version->get<int>() != kVersion)
    throw AssetCatalogError(fmt::format("catalog: version {} expected", kVersion));
  auto list = root.find("entries");
  if (list == root.end() || !list->is_array()) throw AssetCatalogError("catalog: \"entries\" must be an array");

  AssetCatalogFile out;
  std::set<std::string, std::less<>> seen;
  std::int64_t total = 0;
  std::size_t index = 0;
  for (const json& item : *list) {
    if (!item.is_object()) throw AssetCatalogError(fmt::format("catalog entry {}: not an object", index));
    AssetEntry e;
    e.address = Member(item, "address", json::value_t::string, index).get<std::string>();
    e.file = Member(item, "file", json::value_t::string, index).get<std::string>();
    // A number above the signed 64-bit range turns negative in this conversion,
    // 18446744073709551615 into -1, and is then refused by the range check below.
    e.size = Member(item, "size", json::value_t::number_integer, index).get<std::int64_t>();
    e.sha256 = Member(item, "sha256", json::value_t::string, index).get<std::string>();
    for (const json& label : Member(item, "labels", json::value_t::array, index)) {
      if (!label.is_string()) throw AssetCatalogError(fmt::format("catalog entry {}: a label is not text", index));
      e.labels.push_back(label.get<std::string>());
    }
    // Entries are named by their place: their texts come from the host and can be long.
    if (e.address.empty()) throw AssetCatalogError(fmt::format("catalog entry {}: empty address", index));
    if (!IsSafeRelativePath(e.file))
      throw AssetCatalogError(fmt::format("catalog entry {}: the file name leaves the catalog folder", index));
    if (e.size < 0 || e.size > kMaxSize)
      throw AssetCatalogError(fmt::format("catalog entry {}: the size is not from 0 to {} bytes", index, kMaxSize));
    // Checked after each addition: the sum before and the new size are both at most kMaxSize, so
    // total never exceeds twice that before the loop stops.
    total += e.size;
    if (total > kMaxSize)
      throw AssetCatalogError(fmt::format("catalog entry {}: the sizes add up beyond {} bytes", index, kMaxSize));
    // The set takes a copy of the address, so the entry is still intact when it is moved into the
    // list.
    if (!seen.insert(e.address).second)
      throw AssetCatalogError(fmt::format("catalog entry {}: its address appears twice", index));
    out.entries.push_back(std::move(e));
    ++index;
  }
  return out;
}

std::string AssetCatalogFile::ToJson() const {
  // The ordered type keeps members in the order they are set here, where the plain one would sort
  // them by key, so the same entries give the same text.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const AssetEntry& e : entries) {
    nlohmann::ordered_json item;
    item["address"] = e.address;
    item["file"] = e.file;
    item["labels"] = e.labels;
    item["size"] = e.size;
    item["sha256"] = e.sha256;
    list.push_back(item);
  }
  nlohmann::ordered_json root;
  root["version"] = kVersion;
  root["entries"] = list;
  // Text that is not valid UTF-8 makes dump throw the library's own exception, not
  // AssetCatalogError.
  return root.dump(2) + "\n";
}

}  // namespace nk
