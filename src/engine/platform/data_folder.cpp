/*
 * Works out the folder from the environment on each call and creates it if absent. A failed
 * creation is logged and the path is returned all the same, so having a path does not prove that
 * the folder exists.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

fs::path DataFolder::Path() {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    base = xdg;  // the standard asks for an absolute path; a relative one is ignored
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".local" / "share";
  else
    base = fs::temp_directory_path();
  fs::path folder = base / "zintaro";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) LogFormat(LogLevel::Error, "cannot create the data folder {}: {}", folder.string(), ec.message());
  }
  return folder;
}

}  // namespace engine
