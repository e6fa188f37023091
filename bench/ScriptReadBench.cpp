// Reading a 1 MB story script end to end as the scenario engine loads it: decrypting the
// file, decoding it to UTF-16, the preload scan, the five preprocessing steps and reading
// every command; beside it the decryption alone, the floor of the whole path.
// Run from build/run/bench: ./ScriptReadBench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/assets/TextAsset.h"
#include "foundation/master/Encryption.h"
#include "foundation/settings/AppSettings.h"
#include "scenario/script/AdvScriptManager.h"

namespace {

constexpr std::size_t kScriptBytes = 1024 * 1024;

// A story as the writers write them: labelled scenes, comments, names, voices, motions and
// expressions, line breaks and page ends, choices, waits and quoted arguments.
std::string MakeScript() {
  std::string text = "; A long story for the benchmark.\r\n[title message=湯けむりの長い夜]\r\n";
  for (int scene = 1; text.size() < kScriptBytes; ++scene) {
    text += fmt::format("*scene{}\r\n[image storage=\"bg_{:04}\"]\r\n[fadein time=500]\r\n", scene, scene % 20);
    text += "[modelcreate layer=1 storage=\"01010201\"]\r\n[modelposset layer=1 pos=2]\r\n";
    for (int line = 0; line < 6; ++line) {
      text += fmt::format("[playvoice storage=\"vo_01_{:04}\"]\r\n", 3000 + (scene * 6 + line) % 300);
      text += "[name txt=\"ひより\"][modelmotionchange layer=1 motion=3][modelexpression layer=1 expression=2]\r\n";
      text += "お風呂の温度はね、四十度くらいがちょうどいいんだって。[r]\r\n";
      text += "ゆっくりつかって、今日の疲れをとろうね、[firstname]ちゃん。[p] ; ここは一番大事なところ\r\n";
    }
    text += fmt::format("[link target=*scene{} txt=もう一度]\r\n[button target=*scene{} \"つぎへ進む\"]\r\n[s]\r\n", scene,
                        scene + 1);
    text += "[wait time=300][shake time=200 hmax=8 vmax=8 repeat=1][playse storage=\"SE_005\" loop=1]\r\n";
  }
  return text;
}

struct Fixture {
  nk::AppSettings settings;
  nk::Encryption cipher{settings.dataKey, settings.dataIv};
  std::string plain = MakeScript();
  nk::TextAsset file{"merlo_sc_900001", cipher.EncryptStringToBytes(plain)};
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_ReadScript1MB(benchmark::State& state) {
  Fixture& f = Data();
  std::size_t commands = 0;
  for (auto _ : state) {
    nk::AdvScriptManager scripts;
    scripts.Initialize();
    scripts.GetScriptData(0)->cbLoadAdvScp(&f.file, f.cipher, f.file.name);
    commands = 0;
    for (nk::AdvScpCmd cmd = scripts.ReadScriptCmd(); cmd.CmdID != nk::AdvScpCmdList::CMD_NONE;
         cmd = scripts.ReadScriptCmd())
      ++commands;
    benchmark::DoNotOptimize(commands);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.file.bytes.size()));
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_ReadScript1MB)->Unit(benchmark::kMillisecond);

void BM_DecryptOnly1MB(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) benchmark::DoNotOptimize(f.cipher.DecryptStringFromBytes(f.file.bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.file.bytes.size()));
}
BENCHMARK(BM_DecryptOnly1MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
