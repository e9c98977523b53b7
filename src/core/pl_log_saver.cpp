#include "core/pl_log_saver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/date_time.h"
#include "core/log_saver_settings.h"
#include "core/pl_data_saver.h"
#include "core/signal_bus.h"
#include "engine/app/low_memory.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/thread_pool.h"
#include "engine/platform/zip_archive.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"
#include "platform/persistent_service.h"

namespace Pelorin::Tools {

namespace fs = std::filesystem;

/// What the worker shares with the component and the producers; it outlives both.
struct PLLogSaver::Shared {
  std::mutex lock;  // guards logs, stop
  std::condition_variable wake;
  LogInfo logs;
  bool stop = false;
  std::atomic<bool> enableSave{true};
  std::string fileName;
  std::chrono::milliseconds interval{1000};
  LogInfo _preLogs;    // the worker's batch; no one else touches it
  std::mutex writing;  // one append at a time (the worker's pass, a flush)
};

namespace {
const char* SeverityOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Warning: return "Warning";
    case engine::LogLevel::Error: return "Error";
    default: return "Log";
  }
}

void SaveBatch(PLLogSaver::LogInfo& batch, const std::string& fileName, bool enabled) {
  if (batch.logInfoList.empty()) return;
  if (enabled) {
    try {
      PLDataSaver::WriteLog(batch.logInfoList, fileName);
    } catch (const std::exception& e) {
      PLDebug::LogError(fmt::format("save log error -> {0}", e.what()));
    }
  }
  batch.logInfoList.clear();
}

/// Moves the pending entries out under the lock and writes them without it.
void Drain(const std::shared_ptr<void>& /*keepAlive*/, std::mutex& lock, PLLogSaver::LogInfo& logs,
           PLLogSaver::LogInfo& batch) {
  std::lock_guard guard(lock);
  std::move(logs.logInfoList.begin(), logs.logInfoList.end(), std::back_inserter(batch.logInfoList));
  logs.logInfoList.clear();
}

std::string PersistentPath() { return engine::DataFolder::Path().string(); }

// One entry before scrambling: when, the severity, the text and its stack.
constexpr const char* kEntryFormat = "{0}\nPL{1}\n{2}\n{3}\n";
// The entry's local time with its offset from UTC ("2026-06-15T12:00:00+08:00").
constexpr const char* kEntryTime = "yyyy-MM-ddTHH:mm:sszzz";
constexpr const char* kLogFolder = "{0}/pllogs";
constexpr const char* kStagingFolder = "{0}/pllogs_n";
}  // namespace

void PLLogSaver::Work(std::shared_ptr<Shared> shared) {
  LogInfo& preLogs = shared->_preLogs;
  for (;;) {
    bool stopping = false;
    {
      std::unique_lock guard(shared->lock);
      stopping = shared->stop;
    }
    {
      std::lock_guard write(shared->writing);
      Drain(shared, shared->lock, shared->logs, preLogs);
      SaveBatch(preLogs, shared->fileName, shared->enableSave.load());
    }
    // A stop still writes what came since the last pass: the lines just before a quit
    // are the ones most worth keeping.
    if (stopping) return;
    std::unique_lock guard(shared->lock);
    shared->wake.wait_for(guard, shared->interval, [&] { return shared->stop; });
  }
}

void PLLogSaver::Awake() {
  Owner().DontDestroyOnLoad();
  _fileName = "Log_" + DateTime::Now().Format("yyyy-MM-dd_HH-mm-ss");
  _shared = std::make_shared<Shared>();
  _shared->fileName = _fileName;
  _shared->interval = std::chrono::milliseconds(_savingInterval);
  _shared->enableSave = enableSave;
  PLDebug::Init(LogLevel, 1000);
  // Both notices arrive on the thread that logged: the hooks hold only the shared state,
  // never the component. The debug logger's hooks get the lines its level keeps off the console.
  std::weak_ptr<Shared> weak = _shared;
  PLDebug::OnLog = [weak](const std::string& text) { Collect(weak.lock(), "Log", text, ""); };
  PLDebug::OnWarning = [weak](const std::string& text) { Collect(weak.lock(), "Warning", text, ""); };
  PLDebug::OnError = [weak](const std::string& text) { Collect(weak.lock(), "Error", text, ""); };
  engine::LowMemory::Raised.Add(this, &PLLogSaver::OnLowMemory);
  _sink = engine::AddLogSink([weak](engine::LogLevel level, std::string_view text) {
    Collect(weak.lock(), SeverityOf(level), text, "");
  });
  const std::string data = PersistentPath();
  PLDataSaver::Init(data);
  // The login parameters are loaded (or made and stored) before anything else touches the folder.
  Match3::Services::PersistentService::Instance()->LoadSLoginParam();
  TrimLogFolder(data);
  _worker = std::thread(&PLLogSaver::Work, _shared);
}

void PLLogSaver::Update() {
  if (_shared) _shared->enableSave = enableSave;  // scripts set the field on the main thread
}

void PLLogSaver::OnLowMemory() {
  // The warning reaches the pending lines, which are written at once: the system
  // may end a process short of memory before the next pass.
  engine::Log(engine::LogLevel::Warning, "lowMemory");
  Flush();
}

void PLLogSaver::OnDestroy() {
  engine::LowMemory::Raised.Remove(this, &PLLogSaver::OnLowMemory);
  engine::RemoveLogSink(_sink);
  _sink = 0;
  StopSavingLog();
}

void PLLogSaver::StopSavingLog() {
  PATCHABLE(StopSavingLog);
  if (!_shared) return;
  {
    std::lock_guard guard(_shared->lock);
    _shared->stop = true;
  }
  _shared->wake.notify_all();
  if (_worker.joinable()) _worker.join();
  _shared.reset();
}

void PLLogSaver::Flush() {
  if (!_shared) return;
  _shared->enableSave = enableSave;
  LogInfo batch;
  std::lock_guard write(_shared->writing);
  Drain(_shared, _shared->lock, _shared->logs, batch);
  SaveBatch(batch, _shared->fileName, _shared->enableSave.load());
}

void PLLogSaver::Collect(const std::shared_ptr<Shared>& shared, std::string_view severity,
                         std::string_view text, std::string_view stackTrace) {
  if (!shared) return;
  std::string entry =
      fmt::format(fmt::runtime(kEntryFormat), DateTime::Now().Format(kEntryTime), severity, text, stackTrace);
  std::lock_guard guard(shared->lock);
  shared->logs.logInfoList.push_back(std::move(entry));
}

void PLLogSaver::ReceiveLog(const std::string& message) {
  PATCHABLE(ReceiveLog, message);
  Collect(_shared, "Log", message, "");
}

void PLLogSaver::ReceiveWarning(const std::string& message) {
  PATCHABLE(ReceiveWarning, message);
  Collect(_shared, "Warning", message, "");
}

void PLLogSaver::ReceiveError(const std::string& message, const std::string& stackTrace) {
  PATCHABLE(ReceiveError, message, stackTrace);
  Collect(_shared, "Error", message, stackTrace);
}

void PLLogSaver::TrimLogFolder(const std::string& persistentDataPath) {
  const fs::path folder = fmt::format(fmt::runtime(kLogFolder), persistentDataPath);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  struct File {
    fs::path path;
    fs::file_time_type written;
  };
  std::vector<File> kept;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const bool archive = entry.path().string().ends_with(".zip");
    if (archive || entry.file_size(ec) > kMaxLogFileBytes) {
      fs::remove(entry.path(), ec);
      continue;
    }
    kept.push_back({entry.path(), entry.last_write_time(ec)});
  }
  // Only the files still there count, and the oldest go first (the listing's order is the platform's).
  std::sort(kept.begin(), kept.end(), [](const File& a, const File& b) {
    return a.written != b.written ? a.written < b.written : a.path < b.path;
  });
  for (std::size_t i = 0; i + kMaxLogFiles < kept.size(); ++i) fs::remove(kept[i].path, ec);
}

std::string PLLogSaver::ArchivePassword() const {
  return zipPassword.empty() ? LogSaverSettings::Load()->zipPassword : zipPassword;
}

std::optional<std::string> PLLogSaver::CompressLogs() {
  PATCHABLE(CompressLogs);
  return Pack(PersistentPath(), ArchivePassword());
}

std::optional<std::string> PLLogSaver::Pack(const std::string& data, const std::string& password) {
  const fs::path source = fmt::format(fmt::runtime(kLogFolder), data);
  const fs::path staging = fmt::format(fmt::runtime(kStagingFolder), data);
  const fs::path archive = data + "/pllogs_n.zip";
  std::error_code ec;
  try {
    // An archive anyone could open would hand the player's log to whoever finds it.
    if (password.empty()) throw std::runtime_error("no archive password is set");
    fs::remove_all(staging);
    fs::create_directories(staging);
    if (!fs::is_directory(source)) {
      fs::remove_all(staging, ec);
      return std::nullopt;
    }
    for (const auto& entry : fs::directory_iterator(source)) {
      if (!entry.path().string().ends_with(".txt")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      if (!in) throw std::runtime_error("cannot read " + entry.path().string());
      std::ostringstream text;
      text << in.rdbuf();
      const fs::path copy = staging / entry.path().filename();
      std::ofstream out(copy, std::ios::binary | std::ios::trunc);
      out << "\xEF\xBB\xBF" << PLDataSaver::Shift(text.str(), -PLDataSaver::kScrambleOffset);
      if (!out.flush()) throw std::runtime_error("cannot write " + copy.string());
    }
    if (auto problem = engine::ZipArchive::PackFolder(staging, archive, password, 9); !problem.empty())
      throw std::runtime_error(problem);
    fs::remove_all(staging);
    return archive.string();
  } catch (const std::exception& e) {
    engine::Log(engine::LogLevel::Error, fmt::format("压缩log文件Error:{0}", e.what()));
    fs::remove_all(staging, ec);
    return std::nullopt;
  }
}

void PLLogSaver::CompressLogsAsync() {
  PATCHABLE(CompressLogsAsync);
  // Only plain values cross to the worker; the result comes back on the main thread.
  auto packing = engine::ThreadPool::Run(
      [data = PersistentPath(), password = ArchivePassword()] { return Pack(data, password); });
  packing.Then([](const auto& done) {
    std::optional<std::string> path;
    if (done.Status() == engine::PendingStatus::Succeeded) path = done.Get();
    if (Pelorin::Match3::Tools::SignalBus::OnLogFilesZipped)
      Pelorin::Match3::Tools::SignalBus::OnLogFilesZipped(path);
  });
}

}  // namespace Pelorin::Tools
