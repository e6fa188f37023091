/*
 * Fetches the host's catalog, works out which files of a label the cache lacks, downloads them one
 * after another and hands the label's entries to AssetCatalog once none is missing. FetchCatalog
 * downloads the catalog and has a worker parse it; Next then takes a download from file to file,
 * called again as each transfer ends. They share published_, the last accepted catalog, and
 * generation_, which Configure and ClearCache raise so that an answer to an earlier request is
 * recognised as outdated. Requests made before a host and cache folder are set fail.
 */
#include "platform/assets/RemoteCatalog.h"

#include <fstream>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"

namespace nk {
namespace {

constexpr const char* kCleared = "the download cache was cleared or set anew";

// Throws AssetCatalogError naming the first entry (by its index) that could not be used
// safely. Runs on a worker thread: a catalog of a few MiB takes a while to parse.
AssetCatalogFile ReadPublished(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetCatalogError("catalog: cannot read the downloaded catalog");
  AssetCatalogFile catalog =
      AssetCatalogFile::FromJson(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  for (std::size_t i = 0; i < catalog.entries.size(); ++i) {
    const AssetEntry& e = catalog.entries[i];
    // Stricter than the file format, which asks only for unique addresses: "Master/CharMaster"
    // passes, "../x" and "Master//x" do not.
    if (!BuiltinResources::IsPlainPath(e.address))
      throw AssetCatalogError(fmt::format("catalog entry {}: the address is not a plain name", i));
    if (!AssetCache::IsContentHash(e.sha256))
      throw AssetCatalogError(fmt::format("catalog entry {}: the hash is not a SHA-256", i));
  }
  return catalog;
}

// The published catalog read off the main thread: the catalog, or why it was refused.
Task<void> ReadOnWorker(std::filesystem::path file,
                        std::function<void(std::optional<AssetCatalogFile>, std::string)> done) {
  std::optional<AssetCatalogFile> catalog;
  std::string refused;
  try {
    catalog = co_await RunOnWorker([file] { return ReadPublished(file); });
  } catch (const AssetCatalogError& e) {
    refused = e.what();
  }
  // Called outside the try block, so an error thrown by done itself is not mistaken for a refused
  // catalog. Exactly one of the two arguments carries the answer.
  done(std::move(catalog), std::move(refused));
}

// The label's entries that the cache lacks, each file once.
std::vector<AssetEntry> Missing(const AssetCatalogFile& catalog, const AssetCache& cache, const std::string& label) {
  std::vector<AssetEntry> missing;
  std::set<std::string> seen;
  for (const AssetEntry& e : catalog.entries) {
    // The insert comes last, so only hashes of files really missing are recorded. Two entries with
    // the same SHA-256 have the same bytes: the second insert reports false, and the file is
    // counted and downloaded once.
    if (!e.HasLabel(label) || cache.Holds(e) || !seen.insert(e.sha256).second) continue;
    missing.push_back(e);
  }
  return missing;
}

// Cannot overflow: the catalog's sizes add up to at most AssetCatalogFile::kMaxSize.
std::int64_t TotalSize(const std::vector<AssetEntry>& entries) {
  std::int64_t total = 0;
  for (const AssetEntry& e : entries) total += e.size;
  return total;
}

// Worth another try: the transfer broke, the bytes were damaged, or the server had trouble.
bool Retryable(const HttpDownloadResult& result) {
  switch (result.outcome) {
    case DownloadOutcome::Complete:
    case DownloadOutcome::FileError:
      return false;
    case DownloadOutcome::Corrupt:
      return true;
    case DownloadOutcome::HttpStatus:
      // 416 means the requested byte range does not fit the file, which can happen when a partial
      // file is continued. Other 4xx answers would be the same next time, so they are final.
      return result.http.status == 416 || result.http.status >= 500;
    case DownloadOutcome::TransportFailed:
      return result.http.error != TransportError::Refused && result.http.error != TransportError::Cancelled;
  }
  return false;
}

std::string Describe(const HttpDownloadResult& result) {
  if (result.outcome == DownloadOutcome::TransportFailed)
    return fmt::format("{} ({})", TransportErrorName(result.http.error), result.http.errorText);
  return fmt::format("{} ({})", DownloadOutcomeName(result.outcome), result.http.errorText);
}

// Unreserved characters stay, '/' separates the (already plain) parts, the rest is escaped.
std::string EscapePath(const std::string& file) {
  std::string out;
  // Unsigned, so that bytes above 127 format as two hex digits: a space becomes "%20", and "é" in
  // UTF-8 becomes "%C3%A9".
  for (unsigned char c : file) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~' || c == '/';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

}  // namespace

// The state of one label's download, shared by the callbacks of its transfers, which keep it
// alive. index is the file being worked on, attempt counts the tries of that file alone, and
// doneBytes sums the files before index.
struct RemoteCatalog::Download {
  std::shared_ptr<AssetOperation> op;
  std::string label;
  std::uint64_t generation = 0;
  std::vector<AssetEntry> files;
  std::size_t index = 0;
  int attempt = 0;
  std::int64_t doneBytes = 0;
  std::int64_t totalBytes = 0;
};

RemoteCatalog::RemoteCatalog(Engine& engine) : engine_(engine) {}

RemoteCatalog::~RemoteCatalog() = default;

void RemoteCatalog::Configure(RemoteCatalogOptions options) {
  // Raised before anything else, so that work begun under the old options no longer matches when
  // it reports back.
  generation_ += 1;
  // The old client's callbacks never run: end what it still had.
  client_.reset();
  for (const auto& weak : running_)
    if (auto op = weak.lock(); op && !op->isDone()) op->Fail(kCleared);
  running_.clear();
  published_.reset();
  options_ = std::move(options);
  while (!options_.host.empty() && options_.host.back() == '/') options_.host.pop_back();
  AssetCatalog::Of(engine_).SetCacheFolder(options_.cacheFolder);
}

HttpClient& RemoteCatalog::client() {
  // Made on first use, with the options of that moment; since Configure drops the client, new HTTP
  // options take effect with the next request.
  if (!client_) client_ = std::make_unique<HttpClient>(engine_, options_.http);
  return *client_;
}

std::shared_ptr<AssetOperation> RemoteCatalog::Track(std::shared_ptr<AssetOperation> op) {
  // Ended or abandoned operations are swept out at each new one, which keeps the list short. It
  // holds weak pointers, so tracking does not prolong an operation's life.
  std::erase_if(running_, [](const auto& weak) {
    auto live = weak.lock();
    return !live || live->isDone();
  });
  running_.push_back(op);
  return op;
}

std::string RemoteCatalog::UrlOf(const std::string& file) const { return options_.host + "/" + EscapePath(file); }

// Reports through done: an empty string means published_ now holds the fresh catalog, anything
// else is the reason for the failure.
void RemoteCatalog::FetchCatalog(std::uint64_t generation, Fetched done) {
  HttpDownloadRequest request;
  request.url = UrlOf(AssetCatalogFile::kFileName);
  request.file = options_.cacheFolder / AssetCatalogFile::kFileName;
  request.maxSize = options_.maxCatalogBytes;
  // A part of an older catalog must not be continued with the bytes of a newer one.
  std::error_code ignored;
  std::filesystem::remove(request.PartFile(), ignored);
  client().Download(std::move(request), nullptr, [this, generation, done = std::move(done)](HttpDownloadResult result) {
    // The generation is compared at both steps, here and after the parse, since the cache may be
    // cleared during either.
    if (generation != generation_) return done(kCleared);
    if (!result.ok()) return done("the catalog could not be fetched: " + Describe(result));
    const std::filesystem::path file = options_.cacheFolder / AssetCatalogFile::kFileName;
    auto read = [this, generation, file, done](std::optional<AssetCatalogFile> catalog, std::string refused) {
      if (generation != generation_) return done(kCleared);
      if (!catalog) {
        // The earlier catalog goes as well, so the next download request fetches anew. After a
        // failed transfer, by contrast, the one in memory stays.
        published_.reset();
        // A refused catalog (an error page, a damaged or hostile one) is not kept.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return done("the published catalog was refused: " + refused);
      }
      published_ = std::move(catalog);
      done({});
    };
    engine_.tasks().Start(ReadOnWorker(file, std::move(read)), "read the published catalog");
  });
}

std::shared_ptr<AssetOperation> RemoteCatalog::GetDownloadSizeAsync(std::string label) {
  auto op = Track(std::make_shared<AssetOperation>("download size of " + label));
  if (!configured()) {
    // Posted so that the caller has the handle before it ends. Configure may end the operation in
    // between, hence the check.
    engine_.Post([op] {
      if (!op->isDone()) op->Fail("no content host or cache folder is set");
    });
    return op;
  }
  FetchCatalog(generation_, [this, op, label](std::string error) {
    if (!error.empty()) return op->Fail(std::move(error));
    // published_ was filled just before this callback ran, in the same call, so it can be read
    // here.
    const std::int64_t missing = TotalSize(Missing(*published_, cache(), label));
    // Nothing to download: the cache already holds what the host publishes now.
    if (missing == 0) AdoptWhenComplete(*published_, label);
    // Comes after the adoption: a caller that sees success finds the cached files already in use.
    op->Succeed(missing);
  });
  return op;
}

std::shared_ptr<AssetOperation> RemoteCatalog::DownloadDependenciesAsync(std::string label) {
  auto job = std::make_shared<Download>();
  job->op = Track(std::make_shared<AssetOperation>("download of " + label));
  job->label = label;
  job->generation = generation_;
  if (!configured()) {
    engine_.Post([op = job->op] {
      if (!op->isDone()) op->Fail("no content host or cache folder is set");
    });
    return job->op;
  }
  auto start = [this, job, label] {
    // The list is fixed here, with its total, and is the base of the percentages until the job
    // ends.
    job->files = Missing(*published_, cache(), label);
    job->totalBytes = TotalSize(job->files);
    Next(job);
  };
  if (published_) {
    // Ends in a later frame, as when the catalog is fetched first.
    engine_.Post([this, job, start] {
      if (job->op->isDone()) return;
      if (job->generation != generation_) return job->op->Fail(kCleared);
      start();
    });
  } else {
    FetchCatalog(generation_, [job, start](std::string error) {
      if (!error.empty()) return job->op->Fail(std::move(error));
      start();
    });
  }
  return job->op;
}

void RemoteCatalog::Next(const std::shared_ptr<Download>& job) {
  if (job->generation != generation_) return job->op->Fail(kCleared);
  const AssetCache files = cache();
  // A file shared with an earlier one, or finished by another download meanwhile.
  while (job->index < job->files.size() && files.Holds(job->files[job->index])) {
    job->doneBytes += job->files[job->index].size;
    job->index += 1;
  }
  if (job->index == job->files.size()) {
    AdoptWhenComplete(*published_, job->label);
    // Reports the total worked out at the start, including files that were skipped because the
    // cache had them by then.
    return job->op->Succeed(job->totalBytes);
  }
  const AssetEntry& entry = job->files[job->index];
  HttpDownloadRequest request;
  request.url = UrlOf(entry.file);
  request.file = files.PathOf(entry);
  request.expectedSize = entry.size;
  request.expectedSha256 = entry.sha256;
  // Counted before the request, so the first try is 1. With attemptsPerFile at 3, failures of
  // tries 1 and 2 are repeated and that of try 3 ends the job.
  job->attempt += 1;
  auto progress = [job](std::int64_t received, std::int64_t) {
    // Guards the division when all files are empty. With 100 of 400 bytes done and 100 received of
    // this file, the result is 0.5. A retry that starts lower does not pull the value back, as
    // SetPercent ignores smaller ones.
    if (job->totalBytes > 0)
      job->op->SetPercent(static_cast<float>(static_cast<double>(job->doneBytes + received) / job->totalBytes));
  };
  client().Download(std::move(request), progress, [this, job](HttpDownloadResult result) {
    if (job->generation != generation_) return job->op->Fail(kCleared);
    // Looked up again through the job, which the callback owns a share of; the reference above
    // ends with this method.
    const AssetEntry& entry = job->files[job->index];
    if (result.ok()) {
      job->doneBytes += entry.size;
      job->index += 1;
      // Each file gets its full number of tries, whatever the one before it used up.
      job->attempt = 0;
      if (job->totalBytes > 0)
        job->op->SetPercent(static_cast<float>(static_cast<double>(job->doneBytes) / job->totalBytes));
      return Next(job);
    }
    const std::string why = Describe(result);
    if (Retryable(result) && job->attempt < options_.attemptsPerFile) {
      Log::Warning("Asset download: {} failed ({}), trying again", entry.file, why);
      // The index has not moved, so the same file is requested again, unless the cache has come to
      // hold it.
      return Next(job);
    }
    job->op->Fail(fmt::format("{} could not be downloaded: {}", entry.file, why));
  });
}

bool RemoteCatalog::ClearCache(std::string* why) {
  // Running operations are not ended here: a transfer finds the changed generation when it reports
  // back, and its operation fails then.
  generation_ += 1;
  published_.reset();
  const bool cleared = cache().Clear(why);
  // Done even when the folder could not be cleared completely, so the catalog does not go on using
  // downloaded entries.
  AssetCatalog::Of(engine_).ForgetDownloads();
  return cleared;
}

void RemoteCatalog::AdoptWhenComplete(const AssetCatalogFile& catalog, const std::string& label) {
  // All or nothing: while one file of the label is missing, the entries in use stay as they are,
  // and files from two published states are not mixed.
  if (!Missing(catalog, cache(), label).empty()) return;
  AssetCatalogFile entries;
  for (const AssetEntry& e : catalog.entries)
    if (e.HasLabel(label)) entries.entries.push_back(e);
  const auto changed = AssetCatalog::Of(engine_).Adopt(entries);
  if (!changed.empty()) Log::Info("Asset catalog: {} downloaded files of \"{}\" in use", changed.size(), label);
}

void RemoteCatalog::AdoptKeptCatalog(std::vector<std::string> labels) {
  if (!configured()) return;
  const std::filesystem::path file = options_.cacheFolder / AssetCatalogFile::kFileName;
  std::error_code ec;
  // No kept catalog is normal before the first fetch, so nothing is logged.
  if (!std::filesystem::is_regular_file(file, ec)) return;
  // Remembered because the read takes place off the main thread, and the cache may be cleared or
  // configured anew before it answers.
  const std::uint64_t generation = generation_;
  auto adopt = [this, generation, file, labels = std::move(labels)](std::optional<AssetCatalogFile> catalog,
                                                                     std::string refused) {
    if (generation != generation_) return;
    if (!catalog) {
      Log::Warning("Asset catalog: the kept catalog was refused and is deleted: {}", refused);
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
      return;
    }
    // Each label is judged by itself, so a complete one is adopted even if another lacks files.
    // The catalog is not stored in published_, so a later download still asks the host for the
    // current one.
    for (const std::string& label : labels) AdoptWhenComplete(*catalog, label);
  };
  engine_.tasks().Start(ReadOnWorker(file, std::move(adopt)), "read the kept catalog");
}

}  // namespace nk
