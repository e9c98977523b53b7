/*
 * Resolves a report name to a path, then appends or reads JSON lines under one process-wide mutex.
 * The same mutex guards the folder override, which is consulted on each call, so UseFolder affects
 * the next append or read. Files are opened per call and not held open.
 */
#include "engine/platform/record_log.h"

#include <fstream>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}
fs::path& Folder() {
  static fs::path folder;
  return folder;
}
}  // namespace

fs::path RecordLog::FilePath(std::string_view name) {
  std::lock_guard lock(Lock());
  const fs::path folder = Folder().empty() ? DataFolder::Path() / "reports" : Folder();
  return folder / (std::string(name) + ".jsonl");
}

void RecordLog::UseFolder(const fs::path& folder) {
  std::lock_guard lock(Lock());
  Folder() = folder;
}

bool RecordLog::Append(std::string_view name, const Json& record) {
  // The path is resolved before locking because FilePath takes the same non-recursive mutex; the
  // other order would deadlock.
  const fs::path path = FilePath(name);
  const std::string line = record.Dump() + "\n";
  std::lock_guard lock(Lock());
  std::error_code error;
  // The error is ignored because opening the file then fails too and is reported below.
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << line;
  // Flushing first lets the stream state show write errors, not just a failed open.
  out.flush();
  if (out) return true;
  // Not through the error level: a failing report file must not turn every later
  // error line into another failing report.
  Log(LogLevel::Warning, "a report could not be written to " + path.string());
  return false;
}

std::vector<Json> RecordLog::ReadAll(std::string_view name) {
  std::vector<Json> records;
  const fs::path path = FilePath(name);
  std::lock_guard lock(Lock());
  std::ifstream in(path, std::ios::binary);
  // Lines that do not parse are skipped, so one broken record does not hide the others.
  for (std::string line; std::getline(in, line);)
    if (auto record = Json::Parse(line)) records.push_back(std::move(*record));
  return records;
}

}  // namespace engine
