#include "script_host/lua_script_loader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/script/patch.h"

namespace OrlamEngine::Lua {

bool ALuaScriptLoader::IsSafeModulePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.find(':') != std::string_view::npos) return false;  // a drive letter or a scheme
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = path.find_first_of("/\\", start);
    const std::string_view part = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
    if (part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> ALuaScriptLoader::LoadScript(std::string& scriptPath) {
  if (!IsSafeModulePath(scriptPath)) {
    engine::Log(engine::LogLevel::Error, "load luaScript failed.scriptPath = " + scriptPath);
    return std::nullopt;
  }
  std::string fullPath;
  std::optional<std::string> bytes = ReadScriptBytes(scriptPath, fullPath);
  scriptPath = fullPath;
  if (!bytes || bytes->empty()) {
    engine::Log(engine::LogLevel::Error, "load luaScript failed.scriptPath = " + fullPath);
    return std::nullopt;
  }
  return bytes;
}

void ALuaScriptLoader::SwitchToGameStage() {
  PATCHABLE(SwitchToGameStage);
  _IsUpdateStage = false;
}

std::optional<std::string> AddressableScriptLoader::ReadScriptBytes(const std::string& path,
                                                                    std::string& fullPath) {
  fullPath = path + ".txt";
  if (!engine::Assets::IsInitialised() || !engine::Assets::Exists(fullPath)) {
    engine::Log(engine::LogLevel::Error, "ResourceTools::LoadAssetBytes->assetpath = " + fullPath);
    return std::nullopt;
  }
  auto handle = engine::Assets::Load<engine::TextAsset>(fullPath);
  auto text = handle->ResultAs<engine::TextAsset>();
  if (!handle->Succeeded() || !text) {
    engine::Log(engine::LogLevel::Error, "ResourceTools::LoadAssetBytes->assetpath = " + fullPath);
    return std::nullopt;
  }
  std::string bytes = text->Text();
  engine::Assets::Unload(text);  // released at once: the interpreter keeps the compiled chunk
  return bytes;
}

void AddressableScriptLoader::SwitchToGameStage() {
  PATCHABLE(SwitchToGameStage);
  ALuaScriptLoader::SwitchToGameStage();
  if (!engine::Assets::IsInitialised()) return;
  auto handle = engine::Assets::LoadByLabel<engine::TextAsset>("LuaScripts");
  for (const auto& asset : handle->Results()) engine::Assets::Unload(asset);
}

FileScriptLoader::FileScriptLoader(std::string scriptDir, std::string scriptExtension)
    : m_ScriptDir(std::move(scriptDir)), m_ScriptExtension(std::move(scriptExtension)) {}

std::optional<std::string> FileScriptLoader::ReadScriptBytes(const std::string& path, std::string& fullPath) {
  fullPath = path;
  if (path.empty() || m_ScriptDir.empty()) return std::nullopt;
  fullPath = m_ScriptDir + "/" + path + m_ScriptExtension;
  std::error_code error;
  if (!std::filesystem::is_regular_file(fullPath, error)) return std::nullopt;
  std::ifstream in(fullPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace OrlamEngine::Lua
