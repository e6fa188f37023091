/*
 * Turns a resource path into a file under one folder and reads it, at once or on a worker thread.
 * The public calls first pass Admit, which checks the path and logs a refusal; FindIn then picks
 * the file and ReadFrom loads it. The asynchronous calls run the same ReadFrom on a worker, with
 * copies of the folder and path, so the worker does not touch the service.
 */
#include "platform/assets/BuiltinResources.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/assets/InstalledFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/WholeFile.h"

namespace nk {
namespace {

bool IsFile(const std::filesystem::path& path) {
  // With an error code, a missing or unreadable path counts as "not a file" instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The extensions of the resources the build installs, in the order of their names: a path
// without one finds its file by a look at each before a listing of its folder (the voices'
// folder holds hundreds).
constexpr std::string_view kKnownExtensions[] = {".bytes", ".csv", ".html", ".json", ".ogg", ".png", ".txt", ".wav"};

// Find and read of an admitted path, without the service, so a worker thread can run them.
std::optional<std::filesystem::path> FindIn(const std::filesystem::path& folder, std::string_view path) {
  // Joining with an absolute path would drop the folder altogether, so callers must have checked
  // the path with IsPlainPath first.
  const std::filesystem::path wanted = folder / std::filesystem::path(path);
  if (IsFile(wanted)) return wanted;
  const std::filesystem::path dir = wanted.parent_path();
  const std::string stem = wanted.filename().string();
  for (std::string_view extension : kKnownExtensions) {
    // The extension is appended, not swapped: "a.b" is tried as "a.b.bytes", "a.b.csv" and so on,
    // which keeps names with dots intact.
    std::filesystem::path candidate = dir / (stem + std::string(extension));
    if (IsFile(candidate)) return candidate;
  }
  std::optional<std::filesystem::path> best;
  std::error_code ec;
  // A folder that is missing or fails while being listed ends the loop through ec; what was found
  // until then stands.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& candidate = it->path();
    if (candidate.stem().string() != stem || !IsFile(candidate)) continue;
    // Listings come in no fixed order, so the smallest name is kept: with "x.abc" and "x.xyz", the
    // path "x" gives "x.abc" on every run.
    if (!best || candidate.filename() < best->filename()) best = candidate;
  }
  return best;
}

Task<std::optional<BuiltinResource>> ReadOnWorker(Engine& engine, std::filesystem::path folder, std::string path) {
  // Taken before the wait, to tell afterwards whether the frame has moved on.
  const std::int64_t frame = engine.time().frameCount;
  auto resource = co_await RunOnWorker([folder = std::move(folder), path = std::move(path)]() mutable {
    return BuiltinResources::ReadFrom(folder, std::move(path));
  });
  // A worker quicker than the awaiting task would answer inside the caller's frame.
  if (engine.time().frameCount == frame) co_await NextFrame();
  co_return resource;
}

Task<std::optional<BuiltinResource>> NotFoundLater() {
  co_await NextFrame();
  co_return std::nullopt;
}

}  // namespace

BuiltinResources::BuiltinResources(Engine& engine) : engine_(engine), folder_(DefaultFolder()) {}

std::filesystem::path BuiltinResources::DefaultFolder() {
#ifdef NK_BUILD_RESOURCE_DIR
  return InstalledFolder("resources", NK_BUILD_RESOURCE_DIR);
#else
  return InstalledFolder("resources", nullptr);
#endif
}

bool BuiltinResources::Admit(std::string_view path) {
  if (IsPlainPath(path)) return true;
  Log::Warning("Built-in resource path refused: {:?}", path);
  return false;
}

bool BuiltinResources::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length is given because the set ends in a NUL, at which a plain C string would stop.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool BuiltinResources::IsPlainPath(std::string_view path) {
  if (path.empty()) return false;
  // Checks one part per turn, including an empty last one. For "a//b" the first slash is at 1, so
  // the next part starts at 2, where another slash stands: that part is empty and the path is
  // refused. "a/" fails the same way at its end.
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    if (!IsPlainName(path.substr(start, slash == std::string_view::npos ? slash : slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::optional<BuiltinResource> BuiltinResources::ReadFrom(const std::filesystem::path& folder, std::string path) {
  // Checked here again because a worker may call this without passing through Admit.
  if (!IsPlainPath(path)) return std::nullopt;
  auto file = FindIn(folder, path);
  if (!file) return std::nullopt;
  auto bytes = ReadWholeFile(*file);
  if (!bytes) return std::nullopt;
  return BuiltinResource{std::move(path), std::move(*file), std::move(*bytes)};
}

std::optional<std::filesystem::path> BuiltinResources::Find(std::string_view path) const {
  if (!Admit(path)) return std::nullopt;
  return FindIn(folder_, path);
}

std::optional<BuiltinResource> BuiltinResources::Load(std::string_view path) const {
  if (!Admit(path)) return std::nullopt;
  return ReadFrom(folder_, std::string(path));
}

Task<std::optional<BuiltinResource>> BuiltinResources::LoadAsync(std::string path) const {
  // A refused path answers like a missing file: in a later frame, with none.
  if (!Admit(path)) return NotFoundLater();
  // The folder is copied at the call, so a later SetFolder does not affect a load already under
  // way.
  return ReadOnWorker(engine_, folder_, std::move(path));
}

TaskHandle BuiltinResources::LoadAsync(std::string path, Loaded done) {
  // The lambda captures nothing: a coroutine keeps its parameters in its own frame, whereas
  // captures would be gone with the lambda once this method returns.
  auto run = [](Task<std::optional<BuiltinResource>> load, Loaded done) -> Task<void> {
    done(co_await load);
  };
  // Built before the path is moved into the load on the next line.
  std::string origin = "BuiltinResources.LoadAsync " + path;
  return engine_.tasks().Start(run(LoadAsync(std::move(path)), std::move(done)), std::move(origin));
}

}  // namespace nk
