/*
 * Looks up entry files by digest, in the pack first and the cache second, and hashes the bytes
 * before handing them out. New files go only to the cache: StoreDownloaded checks size and digest,
 * then WriteFileAtomically puts the bytes in place. The clean-up methods also touch only the
 * cache's `files` folder. A failed Read or StoreDownloaded gives its reason through `error` when
 * the caller passed one.
 */
#include "engine/assets/content_store.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "engine/assets/sha256.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
void Say(std::string* error, std::string why) {
  if (error) *error = std::move(why);
}
}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file puts `text` in a failed state, since nothing was inserted, but `in` is not bad,
  // so the result is an empty string and not nullopt.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

bool WriteFileAtomically(const fs::path& file, std::string_view text, std::string* error) {
  std::error_code ec;
  // A failure to create the folder is not reported here; it shows up when the stream below cannot
  // open.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  fs::path temp = file;
  // The temporary file sits beside its target, such as `ab12.part` for `ab12`, so the rename stays
  // within one folder.
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing brings buffered write errors to light before the check; the end of the block then
    // closes the stream ahead of the rename.
    out.flush();
    if (!out) {
      Say(error, "cannot write " + temp.string());
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, file, ec);
  if (ec) {
    Say(error, "cannot rename to " + file.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

ContentStore::ContentStore(fs::path packDir, fs::path cacheDir)
    : _packDir(std::move(packDir)), _cacheDir(std::move(cacheDir)) {}

std::optional<Catalogue> ContentStore::ReadCatalogueFile(const fs::path& file, std::string* error) {
  auto text = ReadWholeFile(file);
  if (!text) {
    Say(error, "cannot read " + file.string());
    return std::nullopt;
  }
  return Catalogue::Parse(*text, error);
}

Catalogue ContentStore::ReadPackCatalogue() const {
  std::string error;
  if (auto c = ReadCatalogueFile(_packDir / "catalogue.json", &error)) return std::move(*c);
  LogFormat(LogLevel::Error, "ContentStore: the shipped catalogue is unusable: {}", error);
  return {};
}

fs::path ContentStore::FileIn(const fs::path& dir, const CatalogueEntry& entry) const {
  // The digest is checked to be hex when the catalogue is read, so it is a safe file name.
  return dir / "files" / entry.sha256;
}

bool ContentStore::HasLocally(const CatalogueEntry& entry) const {
  std::error_code ec;
  for (const auto* dir : {&_packDir, &_cacheDir})
    if (!dir->empty() && fs::is_regular_file(FileIn(*dir, entry), ec)) return true;
  return false;
}

std::optional<std::string> ContentStore::Read(const CatalogueEntry& entry, std::string* error) const {
  std::string why = "no copy of " + entry.address;
  for (const auto* dir : {&_packDir, &_cacheDir}) {
    if (dir->empty()) continue;
    auto bytes = ReadWholeFile(FileIn(*dir, entry));
    if (!bytes) continue;
    if (static_cast<std::int64_t>(bytes->size()) == entry.size && Sha256Hex(*bytes) == entry.sha256)
      return bytes;
    // A mismatch does not end the search, as the cache may still hold a good copy. If it does not,
    // this reason replaces the plain "no copy" one.
    why = "the copy of " + entry.address + " in " + dir->string() + " does not match its digest";
  }
  Say(error, std::move(why));
  return std::nullopt;
}

bool ContentStore::StoreDownloaded(const CatalogueEntry& entry, std::string_view bytes, std::string* error) {
  if (_cacheDir.empty()) {
    Say(error, "no cache folder");
    return false;
  }
  if (static_cast<std::int64_t>(bytes.size()) != entry.size) {
    Say(error, fmt::format("{}: {} bytes arrived, {} expected", entry.address, bytes.size(), entry.size));
    return false;
  }
  if (Sha256Hex(bytes) != entry.sha256) {
    Say(error, entry.address + ": the download does not match its digest");
    return false;
  }
  return WriteFileAtomically(FileIn(_cacheDir, entry), bytes, error);
}

fs::path ContentStore::DownloadsDir() const { return _cacheDir.empty() ? fs::path() : _cacheDir / "files"; }

// Null catalogues are skipped. When nothing is listed, every regular file in the folder counts as
// stale, and so does a leftover `.part` file, whose name is no digest.
int ContentStore::RemoveDownloadsNotIn(const std::vector<const Catalogue*>& catalogues) {
  std::unordered_set<std::string> listed;
  for (const auto* catalogue : catalogues)
    if (catalogue)
      for (const auto& entry : catalogue->Entries()) listed.insert(entry.sha256);
  std::error_code ec;
  // Paths are gathered first and deleted afterwards, because it is unspecified whether a directory
  // walk notices files deleted during it.
  std::vector<fs::path> stale;
  if (const auto dir = DownloadsDir(); !dir.empty() && fs::is_directory(dir, ec))
    for (const auto& file : fs::directory_iterator(dir, ec))
      if (file.is_regular_file(ec) && !listed.contains(file.path().filename().string()))
        stale.push_back(file.path());
  int removed = 0;
  for (const auto& file : stale) removed += fs::remove(file, ec) ? 1 : 0;
  return removed;
}

void ContentStore::ClearCache() {
  if (_cacheDir.empty()) return;
  std::error_code ec;
  fs::remove_all(_cacheDir / "files", ec);
}

}  // namespace engine
