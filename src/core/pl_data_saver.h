// The device's own files of the client: the log folder's scrambled log files and
// small data files under the persistent data folder. Scrambling is a fixed shift
// of every character, not a cipher: it only keeps the logs from plain sight.
#pragma once

#include <string>
#include <vector>

#include "engine/core/script_marks.h"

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
  static inline std::string _persistentDataPath;
};

}  // namespace Pelorin::Tools
