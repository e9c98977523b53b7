// Where the bytes of the catalogue's entries live: the pack that ships with the client
// and the cache of downloaded files in the data folder. Both store files by digest;
// every read is checked against the catalogue's digest, so a cut-off or altered file
// is refused, never used.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/core/object.h"
#include "engine/core/script_marks.h"

namespace engine {

class ZIN_HIDDEN ContentStore : public Object {
 public:
  /// `packDir` holds "catalogue.json" and "files/"; `cacheDir` receives downloads
  /// (created on the first write). Either may be empty.
  ContentStore(std::filesystem::path packDir, std::filesystem::path cacheDir);

  const std::filesystem::path& PackDir() const noexcept { return _packDir; }
  const std::filesystem::path& CacheDir() const noexcept { return _cacheDir; }

  /// The catalogue shipped in the pack; empty (with a logged error) when it is missing or broken.
  Catalogue ReadPackCatalogue() const;
  /// A catalogue file anywhere (a cached or a newly fetched one); none when unreadable.
  static std::optional<Catalogue> ReadCatalogueFile(const std::filesystem::path& file,
                                                    std::string* error = nullptr);

  /// The entry's bytes from the pack or the cache, checked against its digest and size.
  /// None (with the reason in `error`) when neither holds a good copy.
  std::optional<std::string> Read(const CatalogueEntry& entry, std::string* error = nullptr) const;
  /// Whether a file with the entry's digest is present locally (not yet verified).
  bool HasLocally(const CatalogueEntry& entry) const;

  /// Stores downloaded bytes for `entry` when they match its digest and size: written to a
  /// temporary file and renamed, so a crash never leaves a half file under the digest's name.
  bool StoreDownloaded(const CatalogueEntry& entry, std::string_view bytes, std::string* error = nullptr);
  /// Deletes every downloaded file; the pack is untouched.
  void ClearCache();
  /// The folder downloads are written to (it exists once something was downloaded).
  std::filesystem::path DownloadsDir() const;
  /// Deletes the downloaded files that none of `catalogues` lists; the number deleted.
  int RemoveDownloadsNotIn(const std::vector<const Catalogue*>& catalogues);

 private:
  std::filesystem::path FileIn(const std::filesystem::path& dir, const CatalogueEntry& entry) const;
  std::filesystem::path _packDir;
  std::filesystem::path _cacheDir;
};

/// Writes `text` to `file` through a temporary file and a rename.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text,
                         std::string* error = nullptr);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
