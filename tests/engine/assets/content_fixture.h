// A small pack on disk for the asset tests: files stored by digest and a catalogue.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/assets/content_store.h"
#include "engine/assets/sha256.h"

namespace engine::testing {

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("zin-assets-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline CatalogueEntry Entry(std::string address, std::string kind, std::vector<std::string> labels,
                            const std::string& bytes) {
  return CatalogueEntry{std::move(address), std::move(kind), std::move(labels), Sha256Hex(bytes),
                        static_cast<std::int64_t>(bytes.size())};
}

/// Writes `files` (entry, bytes) into `dir` as a pack and returns its catalogue.
inline Catalogue WritePack(const std::filesystem::path& dir, const std::string& version,
                           const std::vector<std::pair<CatalogueEntry, std::string>>& files) {
  std::vector<CatalogueEntry> entries;
  for (const auto& [e, bytes] : files) {
    EXPECT_TRUE(WriteFileAtomically(dir / "files" / e.sha256, bytes));
    entries.push_back(e);
  }
  Catalogue c(version, std::move(entries));
  EXPECT_TRUE(WriteFileAtomically(dir / "catalogue.json", c.ToJson()));
  return c;
}

}  // namespace engine::testing
