// Text and binary files under a path with a default extension, folder helpers, and
// saving pictures. The caches of downloaded content and the scripts keep their files
// with it. Write failures are logged and swallowed; reading a missing file gives "".
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace Pelorin::Tools {

class FileUtil {
 public:
  FileUtil() = delete;

  /// The persistent data folder, with forward slashes.
  static std::string MainDataPath();
  /// The path unchanged when it has an extension, else with `defaultExt` ("txt" or ".txt") added.
  static std::string CheckFilePathExtension(const std::string& filePath,
                                            const std::string& defaultExt = "txt");
  static bool IsFileExists(const std::string& filePath, const std::string& ext = "txt");
  static std::string ReadFile(const std::string& filePath, const std::string& ext = "txt");
  static void WriteFile(const std::string& filePath, const std::string& data, const std::string& ext = "txt");
  /// Appends the data and a line break.
  static void AppendFile(const std::string& filePath, const std::string& data,
                         const std::string& ext = "txt");
  static void DeleteFile(const std::string& filePath, const std::string& ext = "txt");
  static void CreateDir(const std::string& dir);
  /// Whether the folder that holds `filePath` exists (not the path itself).
  static bool IsDirectoryExists(const std::string& filePath);
  static std::string GetFileName(const std::string& filePath);
  /// Deletes the files directly in the folder whose names match the wildcard pattern (* and ?).
  static void DeleteDirectionFilesPathContainsPattern(const std::string& dirPath,
                                                      const std::string& searchPattern);
  static void SaveBytesDataToFile(const std::string& filePath, const std::string& bytes);
  static void SaveTextureToPNG(const std::string& filePath, const engine::Ref<engine::Texture>& tex);
  static void SaveTextureToJPG(const std::string& filePath, const engine::Ref<engine::Texture>& tex);
  /// An uncompressed copy of the picture; none for no picture.
  static engine::Ref<engine::Texture> GetDeCompressTexture2D(const engine::Ref<engine::Texture>& source);

  /// Whether `name` matches a pattern of literal characters, "*" (any run) and "?" (one character).
  static bool MatchesPattern(const std::string& name, const std::string& pattern);
};

}  // namespace Pelorin::Tools
