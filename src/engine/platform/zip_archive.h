// Writes zip archives: every file directly in a folder, each at the archive's root,
// deflated and optionally protected with a password in the classic zip scheme that
// every unzip tool reads.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/script_marks.h"

namespace engine {

class ZipArchive {
 public:
  /// Packs the regular files directly in `folder` (sorted by name) into `archive`,
  /// replacing it. `level` 1-9 (9 smallest); an empty password writes plain entries.
  /// Returns the empty string on success, else what went wrong.
  ZIN_HIDDEN static std::string PackFolder(const std::filesystem::path& folder,
                                           const std::filesystem::path& archive,
                                           const std::string& password = {}, int level = 9);
};

}  // namespace engine
