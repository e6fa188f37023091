// The content packer as the build runs it: the binary on a content folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "foundation/master/Encryption.h"
#include "foundation/settings/AppSettings.h"
#include "platform/assets/AssetCatalogFile.h"
#include "platform/crypto/Crypto.h"
#include "tests/support/TempFolder.h"
#include "platform/model2d/ModelBundle.h"
#include "platform/model2d/ModelDescription.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TinyModel.h"

namespace nk {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileText;

// The status is the raw value from pclose, a wait status rather than an exit code: 0 means the
// packer ended normally with success, and the tests only tell zero from non-zero.
struct PackRun {
  int status;
  std::string output;
};

// Runs the built packer through the shell and waits for it. 2>&1 folds the error stream into the
// output, so a test can search one string for a message. The folders are put in single quotes,
// which allows spaces in them; extra goes in as it is, so a caller quotes its own paths.
PackRun Pack(const fs::path& source, const fs::path& out, const std::string& extra = {}) {
  const std::string command = std::string("'") + NK_BINARY_DIR + "/tools/packer/nk_packer' --source '" +
                              source.string() + "' --out '" + out.string() + "' " + extra + " 2>&1";
  // The -1 stays when no pipe can be opened. A test that wants success then fails on the status,
  // and one that wants an error fails on the empty output.
  PackRun run{-1, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  // Reads until fread returns 0. The chunk is not zero-terminated, so the append needs the byte
  // count.
  char buffer[512];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  // pclose waits for the process to end, so the files it writes are in place when Pack returns.
  // The pipe is read to its end first, as a packer still writing could not finish otherwise.
  run.status = ::pclose(pipe);
  return run;
}

// Each test gets its own work folder with a copy of the shipped master tables, so it can break or
// replace them without touching the content of the repository. The out folder is left for the
// packer to create.
class ContentPacker : public ::testing::Test {
 protected:
  // The AScriptTheReaderWouldStumbleOver test also calls this by hand to restore the tables. The
  // source folder has to exist first, because a recursive copy creates just the last folder of its
  // target. Without an overwrite option the copy fails on files already there, so a repeated call
  // must follow a remove_all.
  void SetUp() override {
    fs::create_directories(source());
    fs::copy(fs::path(NK_SOURCE_DIR) / "content" / "master", source() / "master", fs::copy_options::recursive);
  }
  fs::path source() const { return work.path() / "src"; }
  fs::path out() const { return work.path() / "out"; }

  testing::TempFolder work;
};

TEST_F(ContentPacker, PacksEveryTableEncryptedWithItsCatalog) {
  const PackRun run = Pack(source(), out());
  ASSERT_EQ(run.status, 0) << run.output;
  const AssetCatalogFile catalog = AssetCatalogFile::FromJson(ReadFileText(out() / "content" / "catalog.json"));
  // The source holds nothing but the master folder here, so the entries are the tables alone. A
  // table added to or taken from the shipped content changes this number and the 15 in the picture
  // test.
  EXPECT_EQ(catalog.entries.size(), 15u) << "the text table too, so that a download can bring new texts";
  // The packer ran without --settings, so the key and IV of default settings must open its files.
  const AppSettings defaults;
  const Encryption cipher(defaults.dataKey, defaults.dataIv);
  for (const AssetEntry& entry : catalog.entries) {
    const std::string bytes = ReadFileText(out() / "content" / entry.file);
    // Size and hash describe the encrypted bytes as they lie in the file, not the plain table.
    EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), entry.size) << entry.address;
    EXPECT_EQ(crypto::Sha256Hex(crypto::AsBytes(bytes)), entry.sha256) << entry.address;
    EXPECT_TRUE(entry.HasLabel("master"));
    EXPECT_TRUE(entry.HasLabel("default")) << "every packed file is downloaded with the default label";
    // Keeps what follows the first slash. Without a slash, find gives npos, and npos + 1 wraps to
    // 0, so the whole address would be kept.
    const std::string name = entry.address.substr(entry.address.find('/') + 1);
    const fs::path plain = source() / "master" / (name + (name == "MasterWeather" ? ".json" : ".csv"));
    EXPECT_EQ(cipher.DecryptStringFromBytes(crypto::AsBytes(bytes)), ReadFileText(plain)) << entry.address;
  }
  // The text table is written twice: once for the catalog, compared in the loop above, and once
  // into the resources, under the same key.
  const std::string text = ReadFileText(out() / "resources" / "master" / "TableText.bytes");
  EXPECT_EQ(cipher.DecryptStringFromBytes(crypto::AsBytes(text)), ReadFileText(source() / "master" / "TableText.csv"));
}

TEST_F(ContentPacker, ATableTheAppWouldRejectFailsWithFileAndLine) {
  struct Broken {
    const char* file;
    const char* text;
    const char* message;
  };
  const std::vector<Broken> cases = {
      {"CharMaster.csv", "id,name,name_H,age,birthday\r\n1,a,b,17,x\r\n2,c,d,x18,y\r\n",
       "CharMaster.csv:3: error: not an integer: \"x18\""},
      {"TableText.csv", "key,value\r\nerror,エラー\r\nbroken\r\n", "TableText.csv:3: error: 1 cells, the table reads 2"},
      {"HolidayMaster.csv", "date,name\r\n2026-01-01,元日\r\n", "HolidayMaster.csv:2: error: not a date"},
      {"MasterWeather.json", "{\"data\": [", "MasterWeather.json: error: not a valid table object"},
      {"Stray.csv", "a,b\r\n", "Stray.csv: error: not a master table the app knows"},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.file);
    // Puts the good tables back before each case. Otherwise the file broken by the previous case
    // would still be there, and its error could stand in for the expected one.
    fs::remove_all(source() / "master");
    fs::copy(fs::path(NK_SOURCE_DIR) / "content" / "master", source() / "master", fs::copy_options::recursive);
    // Binary mode keeps the \r\n ends as written. The temporary stream closes at the end of the
    // statement, so the text is on disk before the packer starts.
    std::ofstream(source() / "master" / c.file, std::ios::binary | std::ios::trunc) << c.text;
    // Without this, a catalog from an earlier run could be mistaken for one written by this failed
    // pack.
    fs::remove_all(out());
    const PackRun run = Pack(source(), out());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out() / "content" / "catalog.json")) << "no catalog from a failed pack";
  }
}

TEST_F(ContentPacker, PublishesThePicturesTheBannersName) {
  const fs::path pictures = work.path() / "pictures";
  // Not a picture that could be decoded, yet the pack must succeed and deliver these bytes
  // unchanged. The hex escape ends before the P, which is no hex digit.
  const std::string png = "\x89PNG fake but whole";
  for (int i = 1; i <= 4; ++i) testing::WriteFile(pictures / "Banner" / ("banner_0" + std::to_string(i) + ".png"), png);
  // Lies beside the pictures and must not become an entry: the count below allows for four
  // pictures and no fifth file.
  testing::WriteFile(pictures / "Banner" / "notes.txt", "not a picture");
  PackRun run = Pack(source(), out(), "--pictures '" + pictures.string() + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  const AssetCatalogFile catalog = AssetCatalogFile::FromJson(ReadFileText(out() / "content" / "catalog.json"));
  EXPECT_EQ(catalog.entries.size(), 15u + 4u) << "the tables and the four pictures";
  // Points into the catalog's own list, so it is valid only as long as the catalog is. It stays
  // null when the address is not found, and the ASSERT stops the test before it is used.
  const AssetEntry* banner = nullptr;
  for (const AssetEntry& entry : catalog.entries)
    if (entry.address == "Banner/banner_02") banner = &entry;
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->file, "pictures/Banner/banner_02.png");
  EXPECT_TRUE(banner->HasLabel("default"));
  // Unlike the tables, a picture is published unencrypted, so the file equals the source and its
  // hash is that of the plain bytes.
  EXPECT_EQ(ReadFileText(out() / "content" / banner->file), png) << "as it was drawn";
  EXPECT_EQ(banner->sha256, crypto::Sha256Hex(crypto::AsBytes(png)));

  // The table still names banner_03, so the second run has to fail. The same tables pack without
  // complaint in the tests that give no --pictures, so the check belongs to that option.
  fs::remove(pictures / "Banner" / "banner_03.png");
  fs::remove_all(out());
  run = Pack(source(), out(), "--pictures '" + pictures.string() + "'");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("BannerTable.csv: error: the banner picture \"Banner/banner_03\" is not drawn"),
            std::string::npos)
      << run.output;
}

TEST_F(ContentPacker, UsesTheKeyOfASettingsFile) {
  const fs::path settings = work.path() / "settings.json";
  // The temporary stream is closed here, before the packer reads the file.
  std::ofstream(settings) << R"({"data_key": "AnotherKey123456", "data_iv": "AnotherIv1234567"})";
  const PackRun run = Pack(source(), out(), "--settings '" + settings.string() + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string bytes = ReadFileText(out() / "content" / "master" / "CharMaster.bytes");
  // Decrypting with the pair from the settings file shows that it replaced the defaults.
  EXPECT_EQ(Encryption("AnotherKey123456", "AnotherIv1234567").DecryptStringFromBytes(crypto::AsBytes(bytes)),
            ReadFileText(source() / "master" / "CharMaster.csv"));
  // The key must not be echoed in the packer's output, even on success.
  EXPECT_EQ(run.output.find("AnotherKey"), std::string::npos);
}

// A model folder of the tiny model: its description and its pictures as PNG files, plus
// the pictures given as colour variants.
void WriteModel(const fs::path& models, const std::string& name, const std::vector<std::string>& variants = {}) {
  // Each picture is a pair of a texture name and its PNG bytes, and the name becomes the file
  // name. The variants all get the bytes of the first picture, since the tests look at their names
  // and not at what they show.
  const ModelBundleContents contents = test::TinyModelBundleContents(name);
  testing::WriteFile(models / name / "model.json", contents.description);
  for (const auto& [texture, png] : contents.pictures) testing::WriteFile(models / name / (texture + ".png"), png);
  for (const std::string& variant : variants) testing::WriteFile(models / name / (variant + ".png"), contents.pictures[0].second);
}

TEST_F(ContentPacker, BundlesTheBuiltInCostumeIntoTheResourcesAndTheOthersIntoTheCatalog) {
  // The variant 01010201_03 lies in the model's folder, but the description does not name it. It
  // is therefore expected in the catalog below and not in the bundle.
  WriteModel(source() / "models", "01010201", {"01010201_03"});
  WriteModel(source() / "models", "01010101");
  const PackRun run = Pack(source(), out());
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string builtin = ReadFileText(out() / "resources" / "Models" / "01010201.nkmodel");
  const auto model = ModelBundle::Load("01010201", crypto::AsBytes(builtin));
  EXPECT_EQ(model->textures().size(), 3u);

  const AssetCatalogFile catalog = AssetCatalogFile::FromJson(ReadFileText(out() / "content" / "catalog.json"));
  // Null means that the address is not in the catalog, which some checks below want. The return
  // type is spelled out because the two returns, an entry pointer and nullptr, would not deduce to
  // one type.
  auto find = [&](const std::string& address) -> const AssetEntry* {
    for (const AssetEntry& e : catalog.entries)
      if (e.address == address) return &e;
    return nullptr;
  };
  EXPECT_EQ(find("01010201"), nullptr) << "the built-in costume is not downloaded";
  const AssetEntry* downloaded = find("01010101");
  ASSERT_NE(downloaded, nullptr);
  EXPECT_TRUE(downloaded->HasLabel("model") && downloaded->HasLabel("default"));
  EXPECT_EQ(ReadFileText(out() / "content" / downloaded->file).size(), static_cast<std::size_t>(downloaded->size));
  const AssetEntry* variant = find("01010201_03");
  ASSERT_NE(variant, nullptr) << "a picture no description names is a texture of the catalog";
  EXPECT_TRUE(variant->HasLabel("texture"));
  // The face is packed into the bundle only, while the clothes and accessory pictures checked next
  // are in the catalog as well.
  EXPECT_EQ(find("01_face"), nullptr) << "the pictures a model names travel inside it";
  ASSERT_NE(find("01010201_01"), nullptr) << "and the colour loaders find its clothes and accessories in the catalog too";
  EXPECT_NE(find("01_acc_tex_20301"), nullptr);
}

TEST_F(ContentPacker, AModelTheAppCouldNotUseStopsThePacking) {
  const fs::path models = source() / "models";
  // Every case spoils a fresh copy of the tiny model in one way. The edits find their place by
  // index, so reordering the drawables, motions, transitions or parameters of the tiny model makes
  // them hit something else. The last case edits nothing: its folder name, with seven digits
  // instead of eight, is the fault.
  const struct {
    std::string folder;
    std::function<void(nlohmann::json&)> edit;
    std::string message;
  } cases[] = {
      {"01010201", [](nlohmann::json& j) { j["drawables"][0]["parent"] = "Nobody"; }, "no group or drawable \"Nobody\""},
      {"01010201",
       [](nlohmann::json& j) {
         // The transition is renamed together with the motion. Otherwise it would lead to a motion
         // that no longer exists, a second fault that could be reported instead of the missing
         // one.
         j["motions"][4]["name"] = "mot_105";
         j["animator"]["transitions"][4]["to"] = "mot_105";
       },
       "motion \"mot_005\" is missing"},
      {"01010201", [](nlohmann::json& j) { j["parameters"][8]["default"] = 0; }, "\"Param00020301\" must be 1 (hidden)"},
      {"01010201", [](nlohmann::json& j) { j["drawables"][6].erase("tag"); }, "tagged \"Head\""},
      {"01010201",
       [](nlohmann::json& j) { j["motions"][3]["curves"][0] = {{"parameter", "ParamCheek"}, {"keys", {{0, 0}, {1, 1}}}}; },
       "animates \"ParamCheek\""},
      {"1010201", [](nlohmann::json&) {}, "not a model name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The folder name changes between cases, so an earlier model would stay beside the new one and
    // be packed too.
    fs::remove_all(models);
    fs::remove_all(out());
    WriteModel(models, c.folder);
    nlohmann::json j = nlohmann::json::parse(ReadFileText(models / c.folder / "model.json"));
    c.edit(j);
    testing::WriteFile(models / c.folder / "model.json", j.dump());
    const PackRun run = Pack(source(), out());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.folder), std::string::npos) << "names the file: " << run.output;
    EXPECT_FALSE(fs::exists(out() / "content" / "catalog.json"));
  }
}

TEST_F(ContentPacker, EncryptsTheStoryFilesIntoTheCatalogUnderTheirNames) {
  fs::copy(fs::path(NK_SOURCE_DIR) / "content" / "scenarios", source() / "scenarios", fs::copy_options::recursive);
  const PackRun run = Pack(source(), out());
  ASSERT_EQ(run.status, 0) << run.output;
  const AssetCatalogFile catalog = AssetCatalogFile::FromJson(ReadFileText(out() / "content" / "catalog.json"));
  const AppSettings defaults;
  const Encryption cipher(defaults.dataKey, defaults.dataIv);
  int stories = 0;
  for (const AssetEntry& entry : catalog.entries) {
    // The tables share this catalog and carry other labels.
    if (!entry.HasLabel("scenario")) continue;
    ++stories;
    EXPECT_TRUE(entry.HasLabel("default"));
    // rfind with position 0 tries only the start of the string, so 0 means that the address begins
    // with the prefix.
    EXPECT_EQ(entry.address.rfind("merlo_sc_", 0), 0u) << entry.address;
    const std::string bytes = ReadFileText(out() / "content" / entry.file);
    EXPECT_EQ(cipher.DecryptStringFromBytes(crypto::AsBytes(bytes)),
              ReadFileText(source() / "scenarios" / (entry.address + ".txt")));
  }
  int files = 0;
  // Adds 1 for each .txt file, as the comparison counts as 0 or 1.
  for (const auto& file : fs::directory_iterator(source() / "scenarios")) files += file.path().extension() == ".txt";
  EXPECT_EQ(stories, files) << "every story file, and nothing else";
  // Keeps the comparison above from passing as 0 == 0 when no story file was copied.
  EXPECT_GE(files, 12);
}

TEST_F(ContentPacker, AScriptTheReaderWouldStumbleOverStopsThePacking) {
  const struct {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"scenarios/merlo_sc_1.txt", "[fadin time=1]text[p]", "merlo_sc_1.txt: error: 一致するコマンド名が存在しない: [fadin"},
      {"scenarios/merlo_sc_2.txt", "[wait time=soon]text[p]", "merlo_sc_2.txt: error: Script: time=soon is not a whole number"},
      {"scenarios/story.txt", "text[p]", "story.txt: error: a story file is named merlo_sc_"},
      {"master/HomeVoiceText.csv", "key,value\nhome_a_1,ok[p]\nhome_b_1,[playvoce storage=vo_01_0001]oops[p]\n",
       "HomeVoiceText.csv:3: error: home_b_1: 一致するコマンド名が存在しない: [playvoce"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The cases write into different folders, so the whole source is rebuilt. SetUp restores the
    // tables and must come after the removal, as it cannot copy over existing files.
    fs::remove_all(source());
    fs::remove_all(out());
    SetUp();
    fs::create_directories(source() / "scenarios");
    testing::WriteFile(source() / c.file, std::string(c.text));
    const PackRun run = Pack(source(), out());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out() / "content" / "catalog.json"));
  }
}

TEST_F(ContentPacker, AProfileListThatDisagreesWithTheContentStopsThePacking) {
  const fs::path resources = source() / "resources";
  fs::create_directories(resources / "Sound" / "Voice");
  fs::create_directories(resources / "Characters");
  // The list refers to voice clips, so the clips must be in the source for the voice cases to fail
  // on the one edited name.
  fs::copy(fs::path(NK_SOURCE_DIR) / "content" / "resources" / "Sound" / "Voice", resources / "Sound" / "Voice",
           fs::copy_options::recursive);
  const fs::path list = resources / "Characters" / "CharacterProfileData.json";
  const nlohmann::json shipped =
      nlohmann::json::parse(ReadFileText(fs::path(NK_SOURCE_DIR) / "content" / "resources" / "Characters" / list.filename()));
  // The index counts from 0 and the ids from 1, so profiles[1] is character 2. The two voice cases
  // differ: one names a clip that is not there, the other a clip of the wrong character. Copying
  // profile 0 over profile 4 makes id 1 come twice.
  const struct {
    std::function<void(nlohmann::json&)> edit;
    std::string message;
  } cases[] = {
      {[](nlohmann::json& j) { j["profiles"][1]["name"] = "みお"; }, "character 2 is \"澪\" in CharMaster.csv, not \"みお\""},
      {[](nlohmann::json& j) { j["profiles"][2]["age"] = "23歳"; }, "character 3 is 22 in CharMaster.csv"},
      {[](nlohmann::json& j) { j["profiles"][3]["birthday"] = "12月21日"; }, "was born on 12/22"},
      {[](nlohmann::json& j) { j["profiles"][0]["sampleVoice"][1] = "vo_01_1199"; }, "no voice clip vo_01_1199"},
      {[](nlohmann::json& j) { j["profiles"][4]["decideVoice"] = "vo_01_1105"; }, "voice \"vo_01_1105\" is not one of character 5"},
      {[](nlohmann::json& j) { j["profiles"][4] = j["profiles"][0]; }, "id 1 comes twice"},
      {[](nlohmann::json& j) { j["profiles"][0]["hobbies"] = "x"; }, "unknown key \"hobbies\""},
      {[](nlohmann::json& j) { j["profiles"][0].erase("hobby"); }, "no \"hobby\""},
      {[](nlohmann::json& j) { j["profiles"][1]["model"] = "01010201"; }, "model \"01010201\" is not one of character 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Each edit works on its own copy, so the faults do not add up from case to case.
    nlohmann::json j = shipped;
    c.edit(j);
    testing::WriteFile(list, j.dump());
    fs::remove_all(out());
    const PackRun run = Pack(source(), out());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("CharacterProfileData.json: error: "), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(out() / "content" / "catalog.json"));
  }
}

// An item reaches the shop only when every companion it is for can wear it: the packing stops
// and names the item and what is missing.
TEST_F(ContentPacker, AShopItemACompanionCannotWearStopsThePacking) {
  const fs::path models = source() / "models";
  for (int c = 1; c <= 5; ++c) {
    // The first two digits are the companion: c = 2 gives 02010201. All five get this outfit, with
    // a picture for colour 1.
    const std::string outfit = "0" + std::to_string(c) + "010201";
    WriteModel(models, outfit, {outfit + "_01"});
  }
  const auto png = test::TinyModelBundleContents("01010201").pictures[0].second;
  // Stops at 4 on purpose: companion 5 is the one without the ribbon, which the case shared by
  // everyone relies on.
  for (int c = 1; c <= 4; ++c) testing::WriteFile(models / "textures" / ("0" + std::to_string(c) + "_acc_tex_20101.png"), png);
  const std::string header =
      "id,item_id,item_name,price,clothes_type,unlock_character_id,unlock_character_intimacy,unlock_level,"
      "unlock_scenario,category_number,item_color,share\n";
  // Two rows that can be worn. In the last column, share, 1 to 5 is one companion and 0 is all of
  // them. Row 1 needs model 01010201 in colour 1; row 2, with clothes type 2, category 1 and
  // colour 1, needs the picture 01_acc_tex_20101.
  const std::string wearable = "1,1001,いつもの服,0,1,1,0,0,0,2,1,1\n2,2001,リボン,100,2,0,0,0,0,1,1,1\n";
  // The first case adds no row and must pack, which shows that the others fail because of their
  // third row. The yukata has category 3 and share 2, so it needs model 02010301; the blue outfit
  // has category 2 and colour 4, and model 01010201 has no such colour.
  const struct {
    const char* row;
    std::string message;
  } cases[] = {
      {"", ""},
      {"3,1002,ゆかた,300,1,0,0,0,0,3,1,2\n", "item 3 (ゆかた): companion 2 has no model 02010301 to wear it"},
      {"3,1003,いつもの服（青）,120,1,0,0,0,0,2,4,1\n", "item 3 (いつもの服（青）): model 01010201 has no colour 4"},
      {"3,2002,みんなのリボン,100,2,0,0,0,0,1,1,0\n", "item 3 (みんなのリボン): companion 5 has no 05_acc_tex_20101"},
      {"3,2003,だれかのリボン,100,2,0,0,0,0,1,1,7\n", "item 3 (だれかのリボン): it is for companion 7, who does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    testing::WriteFile(source() / "master" / "ShopMaster.csv", header + wearable + c.row);
    fs::remove_all(out());
    const PackRun run = Pack(source(), out());
    if (c.message.empty()) {
      EXPECT_EQ(run.status, 0) << run.output;
      continue;
    }
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ShopMaster.csv"), std::string::npos) << "names the file: " << run.output;
    EXPECT_FALSE(fs::exists(out() / "content" / "catalog.json"));
  }
}

}  // namespace
}  // namespace nk
