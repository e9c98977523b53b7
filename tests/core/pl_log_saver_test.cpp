/*
 * Checks the path of a log line from any thread into a scrambled file on disk, and from there into
 * a password-protected archive with readable text. Receivers take in lines; a flush, a low-memory
 * notice or the saver's destruction writes them out. Packing goes through a staging folder and
 * answers with the archive path or none. Other tests cover the trimming of old logs and the record
 * files kept by the same data saver. Each fixture test works in a temporary data folder that is
 * removed afterwards.
 */
#include "core/pl_log_saver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "config/config_fixture.h"
#include "core/log_saver_settings.h"
#include "core/pl_data_saver.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/app/low_memory.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/main_thread.h"
#include "frame_fixture.h"
#include "records/s_login_param.h"

namespace Pelorin::Tools {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Collects the command's standard output alone; error text and the exit status are not returned,
// so the tests judge by the output.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

/// Each test gets its own persistent data folder.
class LogSaverTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    root = fs::temp_directory_path() / ("pl_log_saver_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldXdg = old;
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    // The variable is set before the path is asked for, so that the data folder falls under root
    // and not in the user's own.
    data = engine::DataFolder::Path();
    logs = data / "pllogs";
  }
  void TearDown() override {
    FrameTest::TearDown();
    if (oldXdg.empty())
      unsetenv("XDG_DATA_HOME");
    else
      setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    fs::remove_all(root);
  }
  /// Log files whose age follows `order` (0 oldest), written in a shuffled listing.
  void MakeLogs(int count) {
    fs::create_directories(logs);
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < count; ++i) {
      // For 12 files 7 shares no factor with the count, so the ages are 0 to 11 with no repeats,
      // as i = 3 gives 21 % 12 = 9. A count divisible by 7 would make ages repeat.
      const int age = (i * 7) % count;  // names and ages in different orders
      const fs::path file = logs / ("Log_" + std::to_string(i) + ".txt");
      // The temporary stream closes at the end of this statement, before the time is set; a later
      // write would renew it.
      std::ofstream(file) << "x";
      // A higher age means a newer file: 0 is 100 hours old, 11 is 89.
      fs::last_write_time(file, now - std::chrono::hours(100 - age));
      ages[file.filename().string()] = age;
    }
  }
  std::vector<int> RemainingAges() const {
    std::vector<int> out;
    for (const auto& e : fs::directory_iterator(logs))
      if (auto it = ages.find(e.path().filename().string()); it != ages.end()) out.push_back(it->second);
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path root, data, logs;
  std::string oldXdg;
  std::map<std::string, int> ages;
};

TEST_F(LogSaverTest, TrimKeepsTheNewestTen) {
  MakeLogs(12);
  PLLogSaver::TrimLogFolder(data.string());
  EXPECT_EQ(RemainingAges(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(LogSaverTest, TrimDropsHugeFilesAndArchivesAndCountsOnlySurvivors) {
  MakeLogs(12);
  const fs::path huge = logs / "Log_3.txt";  // neither oldest nor newest
  // One byte over the limit is enough. Growing the file also renews its write time, so its size
  // and not its age is what removes it.
  fs::resize_file(huge, PLLogSaver::kMaxLogFileBytes + 1);
  std::ofstream(logs / "old.zip") << "zip";
  std::ofstream(data / "pllogs_n.zip") << "the last archive";
  const int hugeAge = ages["Log_3.txt"];
  PLLogSaver::TrimLogFolder(data.string());
  EXPECT_FALSE(fs::exists(huge));
  EXPECT_FALSE(fs::exists(logs / "old.zip"));
  EXPECT_TRUE(fs::exists(data / "pllogs_n.zip")) << "the archive lies outside the log folder";
  auto remaining = RemainingAges();
  EXPECT_EQ(remaining.size(), 10u) << "only the oldest one of the eleven left goes";
  EXPECT_EQ(std::count(remaining.begin(), remaining.end(), 0), 0);
  EXPECT_EQ(std::count(remaining.begin(), remaining.end(), hugeAge), 0);
}

TEST(PLDataSaver, ScramblingIsUndoneExactly) {
  // The third text holds U+D7FF, the highest code point before the surrogates, where a shift of
  // three like abc to def would land in that range. The emoji lies beyond 16 bits.
  for (const std::string text :
       {"abc", "设置战斗随机种子:14\n", "emoji \xF0\x9F\x98\x80 and \xED\x9F\xBF edge", ""}) {
    const std::string encoded = PLDataSaver::Encode(text);
    if (!text.empty()) EXPECT_NE(encoded, text);
    EXPECT_EQ(PLDataSaver::Decode(encoded), text);
  }
  EXPECT_EQ(PLDataSaver::Encode("abc"), "def");
}

TEST_F(LogSaverTest, LinesFromAnyThreadReachTheFileScrambledAndTheArchiveReadable) {
  auto saver = engine::SceneObject::Create("LogSaver")->AddComponent<PLLogSaver>();
  saver->ReceiveLog("abc");
  saver->ReceiveError("broken", "at Frame()");
  PLDebug::Init(PLLogLevel::Warning, 1000);
  PLDebug::Log(std::string("quiet"));  // kept off the console: it comes through the hook as a plain line
  PLDebug::Init(PLLogLevel::Verbose, 1000);
  engine::Log(engine::LogLevel::Warning, "from the engine");
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t)
    producers.emplace_back([t] {
      for (int i = 0; i < 50; ++i) engine::Log(engine::LogLevel::Info, fmt::format("line {}-{}", t, i));
    });
  for (auto& p : producers) p.join();
  // The producers are joined first, so the flush finds all 4 * 50 lines.
  saver->Flush();

  const fs::path file = logs / (saver->FileName() + ".txt");
  const std::string stored = Read(file);
  EXPECT_EQ(stored.find("abc"), std::string::npos) << "scrambled on disk";
  const std::string text = PLDataSaver::Decode(stored);
  // A record is the kind, the message and the stack text, each on its own line; a plain log has no
  // stack, hence the empty last line.
  EXPECT_NE(text.find("\nPLLog\nabc\n\n"), std::string::npos);
  EXPECT_NE(text.find("\nPLError\nbroken\nat Frame()\n"), std::string::npos);
  EXPECT_NE(text.find("\nPLWarning\nfrom the engine\n\n"), std::string::npos);
  EXPECT_NE(text.find("\nPLLog\n[0]quiet\n\n"), std::string::npos);
  std::size_t lines = 0;
  for (auto at = text.find("\nPLLog\nline "); at != std::string::npos;
       at = text.find("\nPLLog\nline ", at + 1))
    ++lines;
  EXPECT_EQ(lines, 200u);

  fs::create_directories(data / "pllogs_n");
  // Packing has to clear this leftover, as the exact listing below allows just the current log in
  // the archive.
  std::ofstream(data / "pllogs_n" / "stale.txt") << "left from an interrupted packing";
  saver->zipPassword = "set on the saver";
  const auto archive = saver->CompressLogs();
  ASSERT_TRUE(archive);
  EXPECT_FALSE(fs::exists(data / "pllogs_n")) << "the staging folder is gone";
  const std::string listing = Shell("unzip -Z1 '" + *archive + "'");
  EXPECT_EQ(listing, saver->FileName() + ".txt\n");
  const std::string unpacked =
      Shell("unzip -p -P '" + saver->zipPassword + "' '" + *archive + "' '" + saver->FileName() + ".txt'");
  ASSERT_GE(unpacked.size(), 3u);
  // The three bytes are the UTF-8 byte order mark in front of the unpacked text.
  EXPECT_EQ(unpacked.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(unpacked.find("\nPLLog\nabc\n\n"), std::string::npos);
}

TEST_F(LogSaverTest, DisabledSavingDropsTheLines) {
  auto saver = engine::SceneObject::Create("LogSaver")->AddComponent<PLLogSaver>();
  saver->enableSave = false;
  saver->ReceiveLog("dropped");
  // Flushing while saving is off shows that the line is gone for good and does not wait for the
  // switch to return.
  saver->Flush();
  saver->enableSave = true;
  saver->ReceiveLog("kept");
  saver->Flush();
  const std::string text = PLDataSaver::Decode(Read(logs / (saver->FileName() + ".txt")));
  EXPECT_EQ(text.find("dropped"), std::string::npos);
  EXPECT_NE(text.find("kept"), std::string::npos);
}

TEST_F(LogSaverTest, StoppingWritesWhatCameSinceTheLastPass) {
  auto saver = engine::SceneObject::Create("LogSaver")->AddComponent<PLLogSaver>();
  // The name is read while the saver still exists, since destroying it is what triggers the write.
  const std::string file = (logs / (saver->FileName() + ".txt")).string();
  saver->ReceiveLog("last words");
  saver->GetSceneObject()->DestroyNow();  // a quit: no flush, no pass due yet
  EXPECT_NE(PLDataSaver::Decode(Read(file)).find("\nPLLog\nlast words\n"), std::string::npos);
}

TEST_F(LogSaverTest, AsyncPackingReportsThePathOrNoneOnTheMainThread) {
  auto saver = engine::SceneObject::Create("LogSaver")->AddComponent<PLLogSaver>();
  saver->zipPassword = "set on the saver";
  std::vector<std::optional<std::string>> reports;
  using Pelorin::Match3::Tools::SignalBus;
  SignalBus::OnLogFilesZipped.Add([&](std::optional<std::string> path) { reports.push_back(path); });
  const auto packAndWait = [&] {
    reports.clear();
    saver->CompressLogsAsync();
    // The report is queued for the main thread, so nothing arrives until this loop drains it; it
    // gives up after 500 rounds of at least 2 ms.
    for (int i = 0; i < 500 && reports.empty(); ++i) {
      engine::MainThread::Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };
  saver->ReceiveLog("abc");
  saver->Flush();
  packAndWait();
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_TRUE(reports[0]);
  EXPECT_TRUE(fs::exists(*reports[0]));

  saver->GetSceneObject()->DestroyNow();  // stops the worker
  // With the worker stopped nothing writes the log folder anew after it is removed, and packing
  // has nothing to find.
  fs::remove_all(logs);
  packAndWait();
  // The signal is static and the handler points at a local list, so it is cleared before the
  // checks that may leave the test.
  SignalBus::OnLogFilesZipped.Clear();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0]) << "a failure reaches the scripts as none, never as a path";
  EXPECT_FALSE(PLLogSaver().CompressLogs()) << "no log folder: nothing to pack";
}

// The password is a setting of the content, not of the program: a saver that names none
// takes the shipped one, and with none at all nothing is packed.
TEST_F(LogSaverTest, TheArchiveTakesTheShippedPasswordAndNeverGoesWithout) {
  PLDataSaver::Init(data.string());
  PLDataSaver::saveLogData({"a line\n"}, "Log_test");
  zintaro::testing::LogCapture log;
  EXPECT_FALSE(PLLogSaver().CompressLogs()) << "no content, no password on the saver";
  EXPECT_TRUE(log.Has("压缩log文件Error:no archive password is set"));
  EXPECT_FALSE(fs::exists(data / "pllogs_n.zip"));

  const std::string shippedFile = zintaro::testing::ContentFile("tuning/LogSaverSettings.json");
  engine::testing::TempDir dir;
  zintaro::testing::OpenContent(dir, {{"LogSaverSettings.json", "text", {}, shippedFile}});
  const auto shipped = LogSaverSettings::Load()->zipPassword;
  EXPECT_EQ(shipped.size(), 17u);
  const auto archive = PLLogSaver().CompressLogs();
  // Closed before the assertion, which would otherwise leave the test with the content still open.
  zintaro::testing::CloseContent();
  ASSERT_TRUE(archive);
  EXPECT_NE(Shell("unzip -p -P '" + shipped + "' '" + *archive + "' Log_test.txt").find("a line"),
            std::string::npos);
  EXPECT_EQ(Shell("unzip -p -P wrong '" + *archive + "' Log_test.txt 2>/dev/null").find("a line"),
            std::string::npos);
}

TEST_F(LogSaverTest, ShortOfMemoryThePendingLinesAreWrittenAtOnce) {
  auto saver = engine::SceneObject::Create("LogSaver")->AddComponent<PLLogSaver>();
  saver->ReceiveLog("before the warning");
  engine::LowMemory::Raised();
  // No flush and no worker pass: the notice itself wrote the lines and its own warning.
  const std::string text = PLDataSaver::Decode(Read(logs / (saver->FileName() + ".txt")));
  EXPECT_NE(text.find("before the warning"), std::string::npos);
  EXPECT_NE(text.find("\nPLWarning\nlowMemory\n"), std::string::npos);
  // The notice is static and outlives the saver, so the saver must remove its handler or the next
  // notice would call a destroyed object.
  saver->GetSceneObject()->DestroyNow();
  EXPECT_FALSE(engine::LowMemory::Raised) << "the saver left the notice";
}

TEST_F(LogSaverTest, DataRecordsRoundTripAndABrokenFileCostsOnlyItself) {
  using Pelorin::Match3::Datas::SLoginParam;
  PLDataSaver::Init(data.string());
  EXPECT_FALSE(PLDataSaver::loadData<SLoginParam>("login")) << "no folder yet";
  SLoginParam param;
  param.uid = "u1";
  param.isLogin = true;
  PLDataSaver::saveData(param, "login");
  auto back = PLDataSaver::loadData<SLoginParam>("login");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->uid, "u1");
  EXPECT_TRUE(back->isLogin);

  // The unreadable record makes the load return none without throwing, and the file can still be
  // deleted afterwards.
  std::ofstream(data / "data" / "login.txt") << "{ not json";
  EXPECT_FALSE(PLDataSaver::loadData<SLoginParam>("login"));
  EXPECT_TRUE(PLDataSaver::deleteData("login"));
}

}  // namespace
}  // namespace Pelorin::Tools
