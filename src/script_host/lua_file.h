// Whole-file text access for the scripts: they keep their own records (the
// installed content version among them) under the data folder they are given.
#pragma once

#include <string>

namespace OrlamEngine::Lua {

class LuaFile {
 public:
  LuaFile() = delete;

  /// False for an empty path; otherwise whether a file is there.
  static bool IsExist(const std::string& filePath);
  /// Deletes the file when it exists; false when there was none.
  static bool Delete(const std::string& filePath);
  /// The whole file, or the empty text when there is none.
  static std::string ReadContent(const std::string& filePath);
  /// Writes the whole file (making its folders); false for empty arguments or a folder that cannot be made.
  static bool WriteContent(const std::string& filePath, const std::string& content);
};

}  // namespace OrlamEngine::Lua
