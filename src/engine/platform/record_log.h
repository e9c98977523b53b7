// Local report files: each record is one JSON line appended to a named file in the
// "reports" folder of the data folder. The analytics and crash-report services write
// here instead of sending anything off the machine, so a test or a developer can read
// what the game reported. Appends are whole lines, flushed at once, from any thread.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/script_marks.h"

namespace engine {

class ZIN_HIDDEN RecordLog {
 public:
  /// Appends `record` to "<name>.jsonl"; false (logged) when the file cannot be written.
  static bool Append(std::string_view name, const Json& record);
  /// Every record of the file that reads as JSON, oldest first; none when there is no file.
  static std::vector<Json> ReadAll(std::string_view name);
  static std::filesystem::path FilePath(std::string_view name);
  /// Writes under `folder` from now on; empty goes back to the data folder (tests, tools).
  static void UseFolder(const std::filesystem::path& folder);
};

}  // namespace engine
