#include "script_host/lua_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/script/patch.h"

namespace OrlamEngine::Lua {

namespace fs = std::filesystem;

bool LuaFile::IsExist(const std::string& filePath) {
  PATCHABLE_STATIC(LuaFile, IsExist, filePath);
  return !filePath.empty() && fs::is_regular_file(filePath);
}

bool LuaFile::Delete(const std::string& filePath) {
  PATCHABLE_STATIC(LuaFile, Delete, filePath);
  if (!IsExist(filePath)) return false;
  fs::remove(filePath);  // a failure reaches the script as an error
  return true;
}

std::string LuaFile::ReadContent(const std::string& filePath) {
  PATCHABLE_STATIC(LuaFile, ReadContent, filePath);
  if (!IsExist(filePath)) return {};
  std::ifstream in(filePath, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + filePath);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool LuaFile::WriteContent(const std::string& filePath, const std::string& content) {
  PATCHABLE_STATIC(LuaFile, WriteContent, filePath, content);
  if (filePath.empty() || content.empty()) return false;
  const fs::path folder = fs::path(filePath).parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (!folder.empty() && !fs::is_directory(folder)) return false;
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + filePath);
  out << content;
  return true;
}

}  // namespace OrlamEngine::Lua
