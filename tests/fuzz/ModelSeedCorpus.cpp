// Writes the model loader's seed corpus: the tests' tiny companion model as a bundle and as
// a description, with a mesh, a group warp and a sparse lattice added to one copy.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/support/TinyModel.h"

namespace {

void Write(const std::filesystem::path& file, const void* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> bundle = nk::test::TinyModelBundle();
  Write(folder / "tiny.nkmodel", bundle.data(), bundle.size());
  const std::string json = nk::test::TinyModelJson();
  Write(folder / "tiny.json", json.data(), json.size());

  nlohmann::json more = nlohmann::json::parse(json);
  more["drawables"][1].erase("rect");
  more["drawables"][1]["mesh"] = {{"vertices", {{60, 20}, {140, 20}, {100, 100}}},
                                  {"uvs", {{0, 0}, {4, 0}, {2, 4}}},
                                  {"triangles", {{0, 1, 2}}}};
  more["groups"][0]["rect"] = {40, 0, 120, 200};
  more["groups"][0]["lattice"] = {3, 4};
  more["groups"][0]["bind"].push_back({{"parameter", "ParamBend"}, {"warp", {{0, nlohmann::json::object()}, {1, {{"5", {4, -3}}}}}}});
  const std::string extended = more.dump();
  Write(folder / "extended.json", extended.data(), extended.size());
  return 0;
}
