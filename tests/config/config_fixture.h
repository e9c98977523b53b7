// A content pack on disk for the configuration tests, built from named files, with
// the engine's log captured so a test can see which asset an error names.
#pragma once

#include <gtest/gtest.h>
#include "build_paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/core/log.h"

namespace zintaro::testing {

struct PackFile {
  std::string address;
  std::string kind;
  std::vector<std::string> labels;
  std::string text;
};

/// The text of a file of the game's content folder.
inline std::string ContentFile(const std::string& path) {
  std::ifstream in(std::filesystem::path(zintaro::testing::ContentDir()) / path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LogCapture {
 public:
  LogCapture() {
    _id = engine::AddLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
    });
  }
  ~LogCapture() { engine::RemoveLogSink(_id); }
  bool Has(std::string_view text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  int _id = 0;
};

/// Opens the asset system on a pack of `files`; shut it down with `CloseContent`.
inline void OpenContent(const engine::testing::TempDir& dir, const std::vector<PackFile>& files) {
  std::vector<std::pair<engine::CatalogueEntry, std::string>> entries;
  for (const auto& f : files)
    entries.emplace_back(engine::testing::Entry(f.address, f.kind, f.labels, f.text), f.text);
  engine::testing::WritePack(dir.Path() / "pack", "1.0.0", entries);
  ASSERT_TRUE(engine::Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));
}
inline void CloseContent() { engine::Assets::Shutdown(); }

}  // namespace zintaro::testing
