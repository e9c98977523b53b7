/*
 * Packs a folder's files through libzip and reports any libzip error as text. The paths are
 * collected and sorted first, then each file is queued with its compression and optional
 * encryption, and zip_close does the actual compressing and writing. Once the archive is open,
 * each error path builds its message before discarding the handle, because the message is read
 * from that handle.
 */
#include "engine/platform/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace engine {

namespace {
std::string ErrorOf(zip_t* z) { return zip_error_strerror(zip_get_error(z)); }
}  // namespace

std::string ZipArchive::PackFolder(const std::filesystem::path& folder, const std::filesystem::path& archive,
                                   const std::string& password, int level) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  if (ec) return "cannot list " + folder.string() + ": " + ec.message();
  // Directory order is unspecified; sorting makes the order of entries repeatable.
  std::sort(files.begin(), files.end());

  int error = 0;
  zip_t* z = zip_open(archive.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!z) {
    zip_error_t e;
    zip_error_init_with_code(&e, error);
    std::string text = std::string("cannot create ") + archive.string() + ": " + zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
  }
  for (const auto& file : files) {
    zip_source_t* source = zip_source_file(z, file.string().c_str(), 0, -1);
    if (!source) {
      std::string text = "cannot read " + file.string() + ": " + ErrorOf(z);
      zip_discard(z);
      return text;
    }
    const zip_int64_t index =
        zip_file_add(z, file.filename().string().c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add takes over the source only when it succeeds, so after a failure it still has
      // to be freed here.
      zip_source_free(source);
      std::string text = "cannot add " + file.string() + ": " + ErrorOf(z);
      zip_discard(z);
      return text;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(z, at, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(std::clamp(level, 1, 9))) !=
            0 ||
        (!password.empty() && zip_file_set_encryption(z, at, ZIP_EM_TRAD_PKWARE, password.c_str()) != 0)) {
      std::string text = "cannot set up " + file.string() + ": " + ErrorOf(z);
      zip_discard(z);
      return text;
    }
  }
  if (zip_close(z) != 0) {
    std::string text = "cannot write " + archive.string() + ": " + ErrorOf(z);
    // A failed zip_close leaves the handle open, so it must be discarded; a successful one has
    // already freed it.
    zip_discard(z);
    return text;
  }
  return {};
}

}  // namespace engine
