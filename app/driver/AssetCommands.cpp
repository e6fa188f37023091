// Driver commands of the downloaded assets: what the download cache holds.
#include <fmt/format.h>

#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/assets/RemoteCatalog.h"

namespace nk {

// The line combines two separate counts: files found on disk, and published catalog entries the
// cache holds. They need not agree, as a file on disk that the catalog does not list adds to the
// first count only.
void RegisterAssetCommands(HeadlessDriver& driver) {
  driver.AddCommand("cache", "cache: prints the content host and what the download cache holds",
                    [](HeadlessDriver& d, const HeadlessDriver::Args&) {
                      RemoteCatalog& remote = RemoteCatalog::Of(d.app().engine());
                      const AssetCache cache = remote.cache();
                      std::size_t files = 0;
                      std::int64_t bytes = 0;
                      std::size_t entries = 0;
                      std::size_t held = 0;
                      std::error_code error;
                      // The overload with an error code returns false for a folder that does not
                      // exist, so an empty cache prints zeros instead of throwing.
                      if (std::filesystem::is_directory(cache.folder(), error)) {
                        for (const auto& item : std::filesystem::directory_iterator(cache.folder(), error)) {
                          // Only regular files named by a content hash are counted; subfolders and
                          // files with other names are left out.
                          if (!item.is_regular_file() || !AssetCache::IsContentHash(item.path().filename().string()))
                            continue;
                          files += 1;
                          bytes += static_cast<std::int64_t>(item.file_size(error));
                        }
                      }
                      if (const auto& published = remote.published()) {
                        entries = published->entries.size();
                        // With 40 entries of which the cache holds 25, the line ends in "25 of 40
                        // catalog entries held".
                        for (const AssetEntry& e : published->entries) held += cache.Holds(e) ? 1 : 0;
                      }
                      d.out() << fmt::format("cache: host {}, {} files, {} bytes", remote.options().host, files, bytes);
                      // Before a catalog is published this part is left out, so it cannot be
                      // mistaken for a catalog with no entries.
                      if (remote.published()) d.out() << fmt::format(", {} of {} catalog entries held", held, entries);
                      d.out() << '\n';
                    });
}

}  // namespace nk
