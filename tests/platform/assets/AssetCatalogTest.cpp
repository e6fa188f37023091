/*
 * Checks how a catalog's JSON is read and how assets are then found and loaded by address. The
 * first tests work on text alone: a catalog is accepted or refused as a whole, and a refusal is an
 * AssetCatalogError. The later ones add small files through TempContent, install them into an
 * Engine and ask that engine's AssetCatalog. Loads end inside Engine::Step, so these tests start
 * them first, step one frame, and only then look at status, bytes or error.
 */
#include "platform/assets/AssetCatalog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/support/TempContent.h"

namespace nk {
namespace {

std::string CatalogWith(const std::string& entry) {
  return R"({"version": 1, "entries": [)" + entry + "]}";
}

TEST(AssetCatalogFile, RoundTripsAndIgnoresUnknownKeys) {
  AssetCatalogFile file;
  file.entries.push_back({"Master/CharMaster", "master/CharMaster.bytes", {"master", "base"}, 272, std::string(64, 'a')});
  const AssetCatalogFile back = AssetCatalogFile::FromJson(file.ToJson());
  ASSERT_EQ(back.entries.size(), 1u);
  EXPECT_EQ(back.entries[0].address, "Master/CharMaster");
  EXPECT_EQ(back.entries[0].file, "master/CharMaster.bytes");
  EXPECT_EQ(back.entries[0].labels, (std::vector<std::string>{"master", "base"}));
  EXPECT_EQ(back.entries[0].size, 272);

  // The keys url and extra are not part of an entry, and extra is even a nested object; both must
  // be skipped without costing the entry.
  const auto extended = AssetCatalogFile::FromJson(CatalogWith(
      R"({"address":"a","file":"a.bytes","labels":[],"size":1,"sha256":"","url":"x","extra":{"k":1}})"));
  EXPECT_EQ(extended.entries.size(), 1u);
}

TEST(AssetCatalogFile, RejectsMalformedCatalogs) {
  // Sizes beyond one TiB, 1099511627776 bytes, are refused for one entry and for the total: two of
  // 600000000000 pass alone but add up to 1200000000000. Two of 5000000000000000000 give 10^19,
  // above the signed 64-bit maximum of about 9.22 * 10^18, so a plain sum would overflow.
  // 18446744073709551615 is 2^64 - 1, which would become -1 if forced into a signed 64-bit number.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not JSON", "{"},
      {"wrong version", R"({"version": 2, "entries": []})"},
      {"no entries", R"({"version": 1})"},
      {"missing size", CatalogWith(R"({"address":"a","file":"a","labels":[],"sha256":""})")},
      {"absolute file", CatalogWith(R"({"address":"a","file":"/etc/passwd","labels":[],"size":1,"sha256":""})")},
      {"file leaving the folder", CatalogWith(R"({"address":"a","file":"x/../../b","labels":[],"size":1,"sha256":""})")},
      {"backslash", CatalogWith(R"({"address":"a","file":"..\\b","labels":[],"size":1,"sha256":""})")},
      {"duplicate address", CatalogWith(R"({"address":"a","file":"a","labels":[],"size":1,"sha256":""},
                                           {"address":"a","file":"b","labels":[],"size":1,"sha256":""})")},
      {"negative size", CatalogWith(R"({"address":"a","file":"a","labels":[],"size":-1,"sha256":""})")},
      {"a size beyond a TiB", CatalogWith(R"({"address":"a","file":"a","labels":[],"size":1099511627777,"sha256":""})")},
      {"a size past 64 bits", CatalogWith(R"({"address":"a","file":"a","labels":[],"size":18446744073709551615,"sha256":""})")},
      {"sizes that overflow a sum", CatalogWith(R"({"address":"a","file":"a","labels":[],"size":5000000000000000000,"sha256":""},
                                                   {"address":"b","file":"b","labels":[],"size":5000000000000000000,"sha256":""})")},
      {"sizes that add up beyond a TiB", CatalogWith(R"({"address":"a","file":"a","labels":[],"size":600000000000,"sha256":""},
                                                        {"address":"b","file":"b","labels":[],"size":600000000000,"sha256":""})")},
      {"a size as a fraction", CatalogWith(R"({"address":"a","file":"a","labels":[],"size":1.5,"sha256":""})")},
      // Beyond a double's range, anywhere in the file: the JSON reader's own error.
      {"a number past a double", R"({"version": 1, "entries": [], "x": 1e400})"},
      {"a size past a double", CatalogWith(R"({"address":"a","file":"a","labels":[],"size":-1e999,"sha256":""})")},
  };
  for (const auto& [name, text] : cases) EXPECT_THROW(AssetCatalogFile::FromJson(text), AssetCatalogError) << name;
}

TEST(AssetCatalogFile, ErrorsTellTheKindAndPlaceNeverTheText) {
  const std::string body(100000, 'x');
  // The first text is 40 characters plus the body, 100040 in all, and breaks off inside a string,
  // so the reported position starts with 1000. In the second, the bracket after the 1 pins the
  // position to the very first byte. The third is valid JSON with a refused file path, so the
  // message names the entry by its index.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {R"({"version": 1, "entries": [{"address": ")" + body, "parse error 101 at byte 1000"},
      {"<html><body>" + body + "</body></html>", "parse error 101 at byte 1)"},
      {CatalogWith(R"({"address":")" + body + R"(","file":"../)" + body + R"(","labels":[],"size":1,"sha256":""})"),
       "catalog entry 0"},
  };
  for (const auto& [text, told] : cases) {
    try {
      AssetCatalogFile::FromJson(text);
      ADD_FAILURE() << told << ": accepted";
    } catch (const AssetCatalogError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(told), std::string::npos) << message;
      // The bound holds however long the text is, here over 100000 characters. On failure only the
      // first 200 characters are printed.
      EXPECT_LT(message.size(), 120u) << message.substr(0, 200);
      EXPECT_EQ(message.find("xxxx"), std::string::npos);
    }
  }
}

TEST(AssetCatalog, AnswersAddressesAndLabelSizes) {
  Engine engine;
  test::TempContent content;
  content.Add("Master/A", "abc", test::Cipher::Plain, {"master"});
  content.Add("Model/B", "defgh", test::Cipher::Plain, {"models", "master"});
  content.Install(engine);
  auto& catalog = AssetCatalog::Of(engine);
  EXPECT_TRUE(catalog.Exists("Master/A"));
  EXPECT_FALSE(catalog.Exists("Master/a"));
  // Model/B carries both labels and counts under each: 3 + 5 bytes for master, 5 for models. A
  // label no entry has gives 0, not an error.
  EXPECT_EQ(catalog.LabelSize("master"), 8);
  EXPECT_EQ(catalog.LabelSize("models"), 5);
  EXPECT_EQ(catalog.LabelSize("none"), 0);
}

TEST(AssetCatalog, LoadsEndInALaterFrameWithHandlersInOrder) {
  Engine engine;
  test::TempContent content;
  content.Add("Master/A", "abc", test::Cipher::Plain);
  content.Install(engine);
  auto load = AssetCatalog::Of(engine).LoadAsync("Master/A");
  std::vector<int> order;
  load->Completed([&](const AssetLoad&) { order.push_back(1); });
  load->Completed([&](const AssetLoad&) { throw std::runtime_error("handler fault"); });
  load->Completed([&](const AssetLoad&) { order.push_back(3); });
  EXPECT_FALSE(load->isDone());
  // Capture starts before the step, because the handlers run and the fault is logged inside it.
  LogCapture log;
  engine.Step(1.0 / 60);
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(load->status(), AssetLoadStatus::Succeeded);
  EXPECT_EQ(std::string(load->bytes().begin(), load->bytes().end()), "abc");
  EXPECT_EQ(order, (std::vector<int>{1, 3})) << "a throwing handler does not stop the others";
  EXPECT_TRUE(log.Contains("handler fault"));
  load->Completed([&](const AssetLoad&) { order.push_back(4); });
  EXPECT_EQ(order.back(), 4) << "a handler attached after the end runs at once";
}

TEST(AssetCatalog, LoadFailuresCarryAReason) {
  Engine engine;
  test::TempContent content;
  content.Add("Master/A", "abc", test::Cipher::Plain);
  content.Add("Master/Gone", "abc", test::Cipher::Plain);
  std::filesystem::remove(content.PathOf("Master/Gone"));
  content.Install(engine);
  auto& catalog = AssetCatalog::Of(engine);
  auto unknown = catalog.LoadAsync("Master/Unknown");
  auto gone = catalog.LoadAsync("Master/Gone");
  // Appended after the install, so the file is 7 bytes long against the 3 that were added. The
  // temporary stream closes at the end of this statement, so the load finds the longer file on
  // disk.
  std::ofstream(content.PathOf("Master/A"), std::ios::app) << "tail";
  auto grown = catalog.LoadAsync("Master/A");
  engine.Step(1.0 / 60);
  EXPECT_EQ(unknown->status(), AssetLoadStatus::Failed);
  EXPECT_NE(unknown->error().find("Master/Unknown"), std::string::npos);
  EXPECT_EQ(gone->status(), AssetLoadStatus::Failed);
  EXPECT_EQ(grown->status(), AssetLoadStatus::Failed);
  EXPECT_NE(grown->error().find("damaged"), std::string::npos);
}

}  // namespace
}  // namespace nk
