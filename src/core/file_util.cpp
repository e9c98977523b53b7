/*
 * Keeps text, bytes and pictures on disk and answers questions about paths. Calls that take an
 * extension pass the path through CheckFilePathExtension first, so a name written without one is
 * found again by a read or delete with the same default. File errors take two routes: the writers,
 * the picture savers and the pattern delete log them, while ReadFile, DeleteFile and CreateDir can
 * throw to the caller. Nothing is remembered between calls.
 */
#include "core/file_util.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
namespace fs = std::filesystem;

// A bare file name has no parent, so there is nothing to create. A folder that exists already is
// no error, but a real failure throws, which is why the callers hold this inside a try.
void MakeParent(const fs::path& file) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

// The flag picks the format, not the name: the path is used as given and gets no default
// extension.
void Save(const std::string& filePath, const engine::Ref<engine::Texture>& tex, bool png) {
  if (!tex) return;
  try {
    MakeParent(filePath);
  } catch (const std::exception& e) {
    engine::Log(engine::LogLevel::Error, e.what());
    return;
  }
  auto copy = FileUtil::GetDeCompressTexture2D(tex);
  // No pixels means no file, and nothing is logged.
  if (!copy) return;
  const bool saved = png ? copy->GetImage().SavePng(filePath) : copy->GetImage().SaveJpeg(filePath, 100);
  if (!saved) engine::Log(engine::LogLevel::Error, "cannot save the picture " + filePath);
}
}  // namespace

std::string FileUtil::MainDataPath() {
  PATCHABLE_STATIC(FileUtil, MainDataPath);
  std::string path = engine::DataFolder::Path().string();
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string FileUtil::CheckFilePathExtension(const std::string& filePath, const std::string& defaultExt) {
  PATCHABLE_STATIC(FileUtil, CheckFilePathExtension, filePath, defaultExt);
  // The standard library's rule decides what an extension is: "level.1" already has one and stays,
  // while ".config" has none and becomes ".config.txt".
  if (fs::path(filePath).has_extension()) return filePath;
  return defaultExt.starts_with(".") ? filePath + defaultExt : filePath + "." + defaultExt;
}

bool FileUtil::IsFileExists(const std::string& filePath, const std::string& ext) {
  PATCHABLE_STATIC(FileUtil, IsFileExists, filePath, ext);
  std::error_code ec;
  // The error-code overload turns a failed lookup into false instead of an exception. A folder of
  // that name is false too.
  return fs::is_regular_file(CheckFilePathExtension(filePath, ext), ec);
}

std::string FileUtil::ReadFile(const std::string& filePath, const std::string& ext) {
  PATCHABLE_STATIC(FileUtil, ReadFile, filePath, ext);
  const std::string path = CheckFilePathExtension(filePath, ext);
  std::error_code ec;
  // A missing file and an empty one both read as "", so a caller that must tell them apart needs
  // IsFileExists. A file that exists but cannot be opened throws below.
  if (!fs::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void FileUtil::WriteFile(const std::string& filePath, const std::string& data, const std::string& ext) {
  PATCHABLE_STATIC(FileUtil, WriteFile, filePath, data, ext);
  const std::string path = CheckFilePathExtension(filePath, ext);
  try {
    MakeParent(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
    // A failed open also leaves the stream in a failed state and makes the insertion do nothing,
    // so this one test covers opening, writing and flushing.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
  } catch (const std::exception& e) {
    PLDebug::LogError(std::string(e.what()));
  }
}

void FileUtil::AppendFile(const std::string& filePath, const std::string& data, const std::string& ext) {
  PATCHABLE_STATIC(FileUtil, AppendFile, filePath, data, ext);
  const std::string path = CheckFilePathExtension(filePath, ext);
  try {
    MakeParent(path);
    // Append mode creates the file when there is none and puts the data after what is there.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    // Binary mode keeps the break at one byte on every platform: appending "a" and then "b" to a
    // new file leaves four bytes.
    out << data << '\n';
    if (!out.flush()) throw std::runtime_error("cannot append to " + path);
  } catch (const std::exception& e) {
    PLDebug::LogError(std::string(e.what()));
  }
}

void FileUtil::DeleteFile(const std::string& filePath, const std::string& ext) {
  PATCHABLE_STATIC(FileUtil, DeleteFile, filePath, ext);
  const std::string path = CheckFilePathExtension(filePath, ext);
  // A missing file is skipped quietly and a folder is not removed, but these overloads throw on
  // other file system errors.
  if (fs::is_regular_file(path)) fs::remove(path);
}

void FileUtil::CreateDir(const std::string& dir) {
  PATCHABLE_STATIC(FileUtil, CreateDir, dir);
  if (!fs::is_directory(dir)) fs::create_directories(dir);
}

bool FileUtil::IsDirectoryExists(const std::string& filePath) {
  PATCHABLE_STATIC(FileUtil, IsDirectoryExists, filePath);
  std::error_code ec;
  // "saves/a.txt" asks about "saves"; a bare "a.txt" has an empty parent, which stands for the
  // working directory.
  const fs::path folder = fs::path(filePath).parent_path();
  return fs::is_directory(folder.empty() ? fs::path(".") : folder, ec);
}

std::string FileUtil::GetFileName(const std::string& filePath) {
  PATCHABLE_STATIC(FileUtil, GetFileName, filePath);
  // A path that ends in a slash gives an empty name.
  return fs::path(filePath).filename().string();
}

// Compares byte by byte, so case matters, and the whole name must match, not a part of it.
bool FileUtil::MatchesPattern(const std::string& name, const std::string& pattern) {
  // Greedy matching with one back-track point for the last "*".
  std::size_t n = 0, p = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star stands for an empty run at first; resume marks where in the name that run ends.
      star = p++;
      resume = n;
    } else if (star != std::string::npos) {
      // On a mismatch the last star takes one more character and the rest of the pattern starts
      // again. With "*ab" on "aab", the second "a" fails against "b", so matching resumes at index
      // 1 and succeeds.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Anything left but stars means the name was too short: "a?" does not match "a".
  return p == pattern.size();
}

void FileUtil::DeleteDirectionFilesPathContainsPattern(const std::string& dirPath,
                                                       const std::string& searchPattern) {
  PATCHABLE_STATIC(FileUtil, DeleteDirectionFilesPathContainsPattern, dirPath, searchPattern);
  try {
    // A missing folder is no error. An exception later ends the pass, and files already removed
    // stay removed.
    if (!fs::is_directory(dirPath)) return;
    for (const auto& entry : fs::directory_iterator(dirPath))
      if (entry.is_regular_file() && MatchesPattern(entry.path().filename().string(), searchPattern))
        fs::remove(entry.path());
  } catch (const std::exception& e) {
    engine::Log(engine::LogLevel::Error, e.what());
  }
}

void FileUtil::SaveBytesDataToFile(const std::string& filePath, const std::string& bytes) {
  PATCHABLE_STATIC(FileUtil, SaveBytesDataToFile, filePath, bytes);
  // Empty data is refused before opening, so an existing file is not truncated by it.
  if (filePath.empty() || bytes.empty()) {
    engine::Log(engine::LogLevel::Error, "arg is error, filePath: " + filePath);
    return;
  }
  // The path gets no default extension and no folder is created: the folder must exist, or the
  // failure is logged below.
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) engine::Log(engine::LogLevel::Error, "SaveBytesDataToFile: cannot write " + filePath);
}

void FileUtil::SaveTextureToPNG(const std::string& filePath, const engine::Ref<engine::Texture>& tex) {
  PATCHABLE_STATIC(FileUtil, SaveTextureToPNG, filePath, tex);
  Save(filePath, tex, true);
}

void FileUtil::SaveTextureToJPG(const std::string& filePath, const engine::Ref<engine::Texture>& tex) {
  PATCHABLE_STATIC(FileUtil, SaveTextureToJPG, filePath, tex);
  Save(filePath, tex, false);
}

engine::Ref<engine::Texture> FileUtil::GetDeCompressTexture2D(const engine::Ref<engine::Texture>& source) {
  PATCHABLE_STATIC(FileUtil, GetDeCompressTexture2D, source);
  // Pictures keep their pixels in memory, uncompressed: the copy is of those pixels.
  if (!source || source->GetImage().IsEmpty()) return nullptr;
  // A new texture under the same name; the source is left as it was.
  return engine::Texture::Create(source->GetImage(), source->Name());
}

}  // namespace Pelorin::Tools
