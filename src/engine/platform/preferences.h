// The key-value preference store: small typed values (32-bit integers, floats,
// texts) that survive restarts, in one file of the data folder. Reads and writes
// touch memory; `Save` writes the file atomically (a temporary file, then a
// rename), so a crash mid-write leaves the previous file whole. A file that cannot
// be read gives the defaults and a warning, never a failed start. A normal exit
// saves what changed since the last save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/script_marks.h"

namespace engine {

class Preferences {
 public:
  /// A key stored with another type reads as absent (its default).
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the store to its file now; false (and an error line) when that failed.
  static bool Save();
  /// Saves only when something changed since the last save or load (a normal quit).
  static bool SaveIfChanged();

  /// The file behind the store: "preferences.json" in the data folder unless
  /// `UseFile` chose another. The store loads it on first use.
  ZIN_HIDDEN static std::filesystem::path FilePath();
  /// Switches to `path` and loads it, dropping unsaved changes (tests, tools).
  ZIN_HIDDEN static void UseFile(const std::filesystem::path& path);
};

}  // namespace engine
