// The device's own files of the client: the log folder's scrambled log files and
// small data files under the persistent data folder. Scrambling is a fixed shift
// of every character, not a cipher: it only keeps the logs from plain sight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/script/json_record.h"

namespace Pelorin::Tools {

class PLDataSaver {
 public:
  PLDataSaver() = delete;

  static void Init(const std::string& persistentDataPath);
  /// Appends the scrambled concatenation of the entries to "pllogs/<dataFileName>.txt".
  static void saveLogData(const std::vector<std::string>& dataToSave, const std::string& dataFileName);
  /// Each character moved by the fixed offset; `Decode` moves it back.
  static std::string Encode(const std::string& str);
  static std::string Decode(const std::string& str);
  /// Writes a described record as JSON to "data/<dataFileName>.txt", replacing the file.
  template <class T>
  ZIN_HIDDEN static void saveData(const T& dataToSave, const std::string& dataFileName) {
    WriteDataFile(dataFileName, engine::ToJson(dataToSave));
  }
  /// The record of "data/<dataFileName>.txt"; none when the file is missing or unreadable.
  template <class T>
  ZIN_HIDDEN static engine::Ref<T> loadData(const std::string& dataFileName) {
    auto text = ReadDataFile(dataFileName);
    if (!text) return nullptr;
    try {
      return engine::FromJson<T>(*text);
    } catch (const std::exception& e) {
      ReportLoadFailure(dataFileName, e.what());
      return nullptr;
    }
  }
  /// Deletes "data/<dataFileName>.txt"; false when there was none or it could not go.
  static bool deleteData(const std::string& dataFileName);
  /// Appends the bytes to the file, creating it. Throws on failure.
  static void AppendAllBytes(const std::string& path, const std::string& bytes);

  /// Characters the scrambling moves by; files written with another offset do not read back.
  static constexpr int kScrambleOffset = 3;

  /// `saveLogData` and the shift without their patch slots, for the log worker and the
  /// packing: scripts never run off the main thread.
  ZIN_HIDDEN static void WriteLog(const std::vector<std::string>& dataToSave,
                                  const std::string& dataFileName);
  ZIN_HIDDEN static std::string Shift(const std::string& str, int by);

 private:
  static void WriteDataFile(const std::string& dataFileName, const std::string& json);
  static std::optional<std::string> ReadDataFile(const std::string& dataFileName);
  static void ReportLoadFailure(const std::string& dataFileName, const std::string& message);
  static inline std::string _persistentDataPath;
};

}  // namespace Pelorin::Tools
