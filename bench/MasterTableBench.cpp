// Decrypting and parsing a 5 MB master table (shop-master rows of twelve columns, with
// Japanese names and some quoted cells), and beside it the time the openssl command takes
// to decrypt the same bytes. Run from build/run/bench: ./MasterTableBench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "foundation/master/Encryption.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/settings/AppSettings.h"

namespace {

constexpr std::size_t kTableBytes = 5 * 1024 * 1024;

std::string MakeTable() {
  std::string text =
      "id,item_id,item_name,price,clothes_type,unlock_character_id,unlock_character_intimacy,unlock_level,"
      "unlock_scenario,category_number,item_color,share\r\n";
  for (int id = 1; text.size() < kTableBytes; ++id) {
    const char* name = id % 7 == 0 ? "\"ゆかた, 藍染め\"" : (id % 3 == 0 ? "ふわもこパジャマ" : "しずくのイヤリング");
    text += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}\r\n", id, 100000 + id, name, 100 + id % 900, id % 7,
                        id % 6, id % 10, id % 50, 0, 1 + id % 12, 1 + id % 4, id % 6);
  }
  return text;
}

struct Fixture {
  nk::AppSettings settings;
  nk::Encryption cipher{settings.dataKey, settings.dataIv};
  std::string plain = MakeTable();
  std::vector<std::uint8_t> encrypted = cipher.EncryptStringToBytes(plain);
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_DecryptAndParse5MB(benchmark::State& state) {
  Fixture& f = Data();
  nk::ShopMasterComponent component;
  std::size_t rows = 0;
  for (auto _ : state) {
    auto table = component.Parse(f.cipher.DecryptStringFromBytes(f.encrypted));
    rows = table->table.size();
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.encrypted.size()));
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_DecryptAndParse5MB)->Unit(benchmark::kMillisecond);

void BM_DecryptOnly5MB(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) benchmark::DoNotOptimize(f.cipher.DecryptStringFromBytes(f.encrypted));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.encrypted.size()));
}
BENCHMARK(BM_DecryptOnly5MB)->Unit(benchmark::kMillisecond);

void BM_ParseOnly5MB(benchmark::State& state) {
  Fixture& f = Data();
  nk::ShopMasterComponent component;
  for (auto _ : state) benchmark::DoNotOptimize(component.Parse(f.plain));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.plain.size()));
}
BENCHMARK(BM_ParseOnly5MB)->Unit(benchmark::kMillisecond);

std::string Hex(const std::string& text) {
  std::string hex;
  for (unsigned char c : text) hex += fmt::format("{:02x}", c);
  return hex;
}

// The best of five runs of `openssl enc -d` on the same bytes, process start included.
double OpensslSeconds(const Fixture& f) {
  const auto file = std::filesystem::temp_directory_path() / "nk-master-bench.bytes";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(f.encrypted.data()), static_cast<std::streamsize>(f.encrypted.size()));
  const std::string command = fmt::format("openssl enc -d -aes-128-cbc -K {} -iv {} -in '{}' -out /dev/null",
                                          Hex(f.settings.dataKey), Hex(f.settings.dataIv), file.string());
  double best = -1;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (best < 0 || seconds < best) best = seconds;
  }
  std::filesystem::remove(file);
  return best;
}

double OurSeconds(const Fixture& f) {
  nk::ShopMasterComponent component;
  double best = -1;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    auto table = component.Parse(f.cipher.DecryptStringFromBytes(f.encrypted));
    benchmark::DoNotOptimize(table);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (best < 0 || seconds < best) best = seconds;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const Fixture& f = Data();
  const double ours = OurSeconds(f);
  const double openssl = OpensslSeconds(f);
  const double megabytes = static_cast<double>(f.encrypted.size()) / (1024.0 * 1024.0);
  std::printf("\n%.2f MB table: decrypt + parse %.2f ms (%.0f MB/s)\n", megabytes, ours * 1e3, megabytes / ours);
  if (openssl < 0) {
    std::printf("openssl enc -d -aes-128-cbc: not available\n");
    return 0;
  }
  std::printf("openssl enc -d -aes-128-cbc (decrypt only, process start included): %.2f ms (%.0f MB/s)\n",
              openssl * 1e3, megabytes / openssl);
  std::printf("ratio (ours / openssl): %.2f\n", ours / openssl);
  return 0;
}
