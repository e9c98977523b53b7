// Keeps the client's own log on the device: every log line, from any thread, goes
// into a locked list that a worker appends to this run's file once a second,
// scrambled. At start the log folder is trimmed to a bounded count and size; on
// request the logs are packed, readable, into one password-protected archive.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/pl_debug.h"
#include "engine/core/log.h"
#include "engine/core/script_marks.h"
#include "engine/scene/component.h"

namespace Pelorin::Tools {

class PLLogSaver : public engine::Component {
 public:
  /// Pending log lines; the worker's batch has the same shape.
  struct LogInfo {
    std::vector<std::string> logInfoList;
  };

  /// Lines are written to the file; when false they are still collected and dropped.
  bool enableSave = true;
  /// The level handed to the debug logger when the saver is created.
  ZIN_SERIALIZED PLLogLevel LogLevel = PLLogLevel::Verbose;
  /// The archive's password. Empty, the shipped settings' password serves
  /// (`LogSaverSettings`); with neither, packing fails.
  ZIN_SERIALIZED std::string zipPassword;
  /// Packs the log files, readable, into "<data>/pllogs_n.zip"; none on failure. Runs on the caller's thread.
  std::optional<std::string> CompressLogs();
  /// `CompressLogs` on a worker; the hub's `OnLogFilesZipped` gets the path, or none on failure, on the
  /// main thread.
  void CompressLogsAsync();
  virtual void StopSavingLog();

  /// Collecting hooks for the debug logger: a plain line, a warning, an error with its stack.
  void ReceiveLog(const std::string& message);
  void ReceiveWarning(const std::string& message);
  void ReceiveError(const std::string& message, const std::string& stackTrace);

  /// The file of this run, without its extension: "Log_yyyy-MM-dd_HH-mm-ss".
  const std::string& FileName() const noexcept { return _fileName; }
  /// Writes what is pending now rather than at the next pass (tests, shutting down).
  void Flush();
  /// The system is short of memory: says so in the log and writes the pending lines.
  void OnLowMemory();

  /// Deletes oversized files and archives from the log folder, then the oldest files
  /// until at most `kMaxLogFiles` remain.
  ZIN_HIDDEN static void TrimLogFolder(const std::string& persistentDataPath);
  static constexpr int kMaxLogFiles = 10;
  static constexpr std::uintmax_t kMaxLogFileBytes = 100000000;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Shared;
  static void Work(std::shared_ptr<Shared> shared);
  /// The packing itself, on any thread: plain values in and out.
  static std::optional<std::string> Pack(const std::string& persistentDataPath, const std::string& password);
  /// The password packing uses: the component's, else the shipped one.
  std::string ArchivePassword() const;
  static void Collect(const std::shared_ptr<Shared>& shared, std::string_view severity, std::string_view text,
                      std::string_view stackTrace);

  std::shared_ptr<Shared> _shared;
  std::thread _worker;
  std::string _fileName;
  int _sink = 0;
  int _savingInterval = 1000;  // milliseconds between the worker's passes
};

}  // namespace Pelorin::Tools
