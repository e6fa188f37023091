// Decrypting and parsing a 5 MB master table (shop-master rows of twelve columns, with
// Japanese names and some quoted cells), and beside it the in-process EVP decryption of the
// same bytes alone (the app's own, as a reference in the same run: a command's process start
// would swamp it). Aim: decrypt + parse at least 450 MB/s. Run from build/run/bench:
// ./MasterTableBench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/master/CSVParser.h"
#include "foundation/master/Encryption.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/settings/AppSettings.h"

namespace {

// Lower bound on the plain text's size, 5 MiB: the table is built from whole rows and ends with
// the first one that reaches it.
constexpr std::size_t kTableBytes = 5 * 1024 * 1024;

std::string MakeTable() {
  std::string text =
      "id,item_id,item_name,price,clothes_type,unlock_character_id,unlock_character_intimacy,unlock_level,"
      "unlock_scenario,category_number,item_color,share\r\n";
  // The size is tested before a row is added, so the last row is complete and the text runs past
  // the bound by less than that row.
  for (int id = 1; text.size() < kTableBytes; ++id) {
    // The test for 7 comes first, so id 21 gets the quoted name though 3 divides it too. That name
    // has a comma inside its quotes, which a parser must keep within one cell for the row to stay
    // at twelve columns.
    const char* name = id % 7 == 0 ? "\"ゆかた, 藍染め\"" : (id % 3 == 0 ? "ふわもこパジャマ" : "しずくのイヤリング");
    text += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}\r\n", id, 100000 + id, name, 100 + id % 900, id % 7,
                        id % 6, id % 10, id % 50, 0, 1 + id % 12, 1 + id % 4, id % 6);
  }
  return text;
}

// Members are initialised in the order they are declared, and each leans on earlier ones: cipher
// reads the key and IV from settings, and encrypted needs both cipher and plain. Reordering them
// would use a member before it is built.
struct Fixture {
  nk::AppSettings settings;
  nk::Encryption cipher{settings.dataKey, settings.dataIv};
  std::string plain = MakeTable();
  std::vector<std::uint8_t> encrypted = cipher.EncryptStringToBytes(plain);
};

// Built on the first call and shared from then on. Callers fetch it before their timed loop, so
// making and encrypting the table is not measured.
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
  // Counts encrypted bytes, as the decrypt-only case does, so the two rates can be compared
  // directly.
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

// The splitting of the text into cells alone, without rows.
void BM_ScanOnly5MB(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    // Starts from zero in each iteration; handing the total to DoNotOptimize keeps the compiler
    // from dropping the count.
    std::size_t cells = 0;
    nk::CSVParser::ForEachRecord(f.plain, [&](nk::CSVParser::Cells c, int) { cells += c.size(); });
    benchmark::DoNotOptimize(cells);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.plain.size()));
}
BENCHMARK(BM_ScanOnly5MB)->Unit(benchmark::kMillisecond);

// The median of nine runs of work, in seconds.
template <class F>
double MedianSeconds(F work) {
  // The result of work is not looked at here, so the callable must itself keep its result from
  // being optimised away.
  std::vector<double> runs;
  for (int i = 0; i < 9; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(runs.begin(), runs.end());
  // With nine sorted runs this is index 4, the fifth, so a few slow runs do not shift it.
  return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // Reuses the benchmarks' table, or builds it here, still untimed, when a filter left them all
  // out.
  Fixture& f = Data();
  nk::ShopMasterComponent component;
  const double ours =
      MedianSeconds([&] { benchmark::DoNotOptimize(component.Parse(f.cipher.DecryptStringFromBytes(f.encrypted))); });
  const double decrypt =
      MedianSeconds([&] { benchmark::DoNotOptimize(f.cipher.DecryptStringFromBytes(f.encrypted)); });
  // Units of 1024 x 1024 bytes: 5 MB in 10 ms prints as 500 MB/s.
  const double megabytes = static_cast<double>(f.encrypted.size()) / (1024.0 * 1024.0);
  std::printf("\n%.2f MB table, medians of nine: decrypt + parse %.2f ms (%.0f MB/s)\n", megabytes, ours * 1e3,
              megabytes / ours);
  std::printf("in-process EVP decrypt alone (AES-128-CBC, the same bytes): %.2f ms (%.0f MB/s)\n", decrypt * 1e3,
              megabytes / decrypt);
  // Not timed itself but the difference of two medians from separate runs: 10 ms and 4 ms give 6
  // ms. Noise in either one shows up here.
  std::printf("parse: %.2f ms of it\n", (ours - decrypt) * 1e3);
  return 0;
}
