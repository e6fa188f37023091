// Writes the fuzz target's seed corpus: the object streams of the four repositories, with
// their defaults and with every saved field filled, as the save files hold them.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "foundation/persist/CacheRepository.h"
#include "foundation/persist/HistoryRepository.h"
#include "foundation/persist/OptionRepository.h"
#include "foundation/persist/SavedFieldWriter.h"
#include "foundation/persist/UserInformationRepository.h"
#include "platform/nrbf/Writer.h"

namespace {

// T has to offer kClassName and a static VisitSaved taking the repository and a visitor. The visit
// is what fills the writer's object, so the object can be serialized only after VisitSaved has
// returned.
template <class T>
void WriteSeed(const std::filesystem::path& folder, const std::string& name, const T& repository) {
  nk::SavedFieldWriter writer(T::kClassName);
  T::VisitSaved(repository, writer);
  const std::vector<std::uint8_t> bytes = nk::nrbf::WriteStream(writer.object());
  // Binary mode keeps the stream's bytes from newline translation, and trunc lets a second run
  // replace a seed instead of adding to it.
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Missing parent folders are made too, and a folder that already exists is accepted, so the tool
  // can run again on the same corpus.
  std::filesystem::create_directories(folder);

  WriteSeed(folder, "user-defaults", nk::UserInformationRepository{});
  WriteSeed(folder, "option-defaults", nk::OptionRepository{});
  WriteSeed(folder, "cache-defaults", nk::CacheRepository{});
  WriteSeed(folder, "history-defaults", nk::HistoryRepository{});

  nk::UserInformationRepository user;
  user.UserId = "u-12345";
  user.Password = "Pw9";
  user.rules_html = "<p>規約</p>";
  user.policy_html = "https://example.test/privacy";
  user.progress = nk::TutorialProgress::FirstStart;
  user.isBathing = true;
  user.remainingTime = 42.5f;
  user.alarmTime = nk::DateTime(2026, 3, 1, 7, 30, 0, 0, nk::DateTimeKind::Local);
  // Five alarms on consecutive days at the same hour: i = 0 keeps 1 March 07:30 and i = 4 gives 5
  // March 07:30.
  for (int i = 0; i < 5; ++i) user.alarmTimes[static_cast<std::size_t>(i)] = user.alarmTime.AddDays(i);
  WriteSeed(folder, "user-filled", user);
  nk::OptionRepository option;
  option.stepAuthorizationFlg = true;
  option.stepAuthorizationDate = nk::DateTime(2026, 1, 2, 3, 4, 5, 0, nk::DateTimeKind::Utc);
  WriteSeed(folder, "option-filled", option);
  nk::CacheRepository cache;
  // Empty strings stand between two filled ones, so the seed holds both in one list.
  cache.alarmBody = std::vector<std::string>{"おはよう 6:30", "", "", "", "アラーム 22:05"};
  WriteSeed(folder, "cache-filled", cache);
  nk::HistoryRepository history;
  history.selectedAlbemChara = "Chara2";
  history.stepsCount = 987654;
  // The dates of the filled seeds differ on purpose in form: local time, UTC, and here a bare day
  // with no kind given.
  history.stepsCountDate = nk::DateTime(2026, 2, 28);
  WriteSeed(folder, "history-filled", history);
  return 0;
}
