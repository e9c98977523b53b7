// ConfigResourceLoader: the per-version cache of configuration texts that the
// scripts store by name. Another app version's folder is swept at start-up.
#include <fmt/format.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/assets/content_store.h"
#include "engine/platform/app_info.h"
#include "engine/platform/crypto.h"
#include "engine/platform/data_folder.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Services {

namespace {

using ::Pelorin::Tools::PLDebug;
namespace fs = std::filesystem;

/// A plain file name: no separator, no drive, no climbing out.
bool IsPlainName(std::string_view name) {
  // An empty name is refused too, and ".." anywhere in the name counts, so "a..b" fails although
  // it climbs nowhere.
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

}  // namespace

// Runs before any read or save: those build their paths from the folder name set here.
void ConfigResourceLoader::CheckCreateConfigDir() {
  PATCHABLE(CheckCreateConfigDir);
  const fs::path root = engine::DataFolder::Path() / "plconfigs";
  const std::string& version = engine::AppInfo::Version();
  std::error_code error;
  if (fs::is_directory(root, error)) {
    // The folders are gathered first and deleted afterwards, because deleting entries while the
    // iterator still walks the directory could upset the walk.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(root, error))
      if (entry.is_directory() && !entry.path().string().ends_with(version)) stale.push_back(entry.path());
    // The error code keeps a folder that cannot be deleted from throwing, so the remaining ones
    // still get their turn.
    for (const auto& folder : stale) fs::remove_all(folder, error);
  }
  _baseConfigVersionDir = (engine::DataFolder::Path().string() + "/plconfigs/") + version;
  // Also makes "plconfigs" itself on a first run; a folder that already exists is no error.
  fs::create_directories(_baseConfigVersionDir, error);
}

// An empty result means the name was refused, and both callers test for it before touching the
// disk. "shop" gives "<version folder>/shop.json".
std::string ConfigResourceLoader::ConfigFilePath(const std::string& name) const {
  if (!IsPlainName(name)) {
    PLDebug::LogError(
        fmt::format("ConfigResourceLoader: the configuration name \"{}\" is not a plain file name", name));
    return {};
  }
  return _baseConfigVersionDir + "/" + name + ".json";
}

std::string ConfigResourceLoader::GetConfigFile(const std::string& name, const std::string& md5) {
  PATCHABLE(GetConfigFile, name, md5);
  std::string text = GetConfigFile(name);
  if (text.empty()) return {};
  const std::string digest = engine::Crypto::Md5Hex(engine::Crypto::BytesOf(text));
  // The comparison is exact, and a mismatch looks the same to the caller as a missing text.
  return digest == md5 ? text : std::string();
}

std::string ConfigResourceLoader::GetConfigFile(const std::string& name) {
  PATCHABLE(GetConfigFile, name);
  const std::string path = ConfigFilePath(name);
  if (path.empty()) return {};
  return engine::ReadWholeFile(path).value_or(std::string());
}

void ConfigResourceLoader::SaveConfigFile(const std::string& name, const std::string& content) {
  PATCHABLE(SaveConfigFile, name, content);
  const std::string path = ConfigFilePath(name);
  // The refusal has already been logged by `ConfigFilePath`.
  if (path.empty()) return;
  std::string error;
  if (!engine::WriteFileAtomically(path, content, &error)) PLDebug::LogError(error);
}

}  // namespace Pelorin::Match3::Services
