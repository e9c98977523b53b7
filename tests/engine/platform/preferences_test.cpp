/*
 * Drives the static preference store against a real file in a temporary folder. Calling UseFile
 * again on the same path acts as a restart: it drops what is in memory and reads the file, so the
 * checks after it see only what was saved. The tests cover typed values, deletes, unreadable or
 * missing files and a write that fails. As the store is shared by the whole process, each test
 * first points it at a path of its own.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side out of each other's folders.
    dir = fs::temp_directory_path() / ("prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "preferences.json";
  }
  void TearDown() override {
    Preferences::UseFile(dir / "unused.json");  // nothing left for the save at exit
    fs::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before UseFile
  // reads it. Binary mode keeps the bytes as given.
  void WriteFile(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

  fs::path dir, file;
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFileWithTheirTypes) {
  Preferences::UseFile(file);
  Preferences::SetInt("level", -9999);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::SetString("login", "{\"uid\":\"0\"} \xE4\xB8\xAD");
  ASSERT_TRUE(Preferences::Save());

  Preferences::UseFile(file);
  EXPECT_EQ(Preferences::GetInt("level", 1), -9999);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("volume", 1.0f), 0.25f);
  EXPECT_EQ(Preferences::GetString("login"), "{\"uid\":\"0\"} \xE4\xB8\xAD");
  // A key of another type reads as absent.
  EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
  EXPECT_EQ(Preferences::GetString("level", "none"), "none");
  // Saving must leave no temporary file beside the real one.
  EXPECT_FALSE(fs::exists(dir / "preferences.json.tmp"));
}

TEST_F(PreferencesTest, UnsavedChangesAreLostAndDeletesPersist) {
  Preferences::UseFile(file);
  Preferences::SetInt("a", 1);
  Preferences::SetInt("b", 2);
  ASSERT_TRUE(Preferences::Save());
  Preferences::DeleteKey("a");
  Preferences::SetInt("c", 3);
  EXPECT_TRUE(Preferences::SaveIfChanged());
  Preferences::SetInt("d", 4);  // never saved

  Preferences::UseFile(file);
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_EQ(Preferences::GetInt("b"), 2);
  EXPECT_EQ(Preferences::GetInt("c"), 3);
  EXPECT_FALSE(Preferences::HasKey("d"));
  Preferences::DeleteAll();
  Preferences::Save();
  Preferences::UseFile(file);
  EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, ACorruptFileGivesDefaultsAndAWarningAndIsKept) {
  // JSON cut short, an array where an object is needed, bytes that are not UTF-8, and an empty
  // file.
  for (const char* text : {"{\"level\": 3,", "[1,2]", "\xff\xfe garbage", ""}) {
    WriteFile(text);
    int warnings = 0;
    const int sink =
        AddLogSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    const auto errorsBefore = ErrorLogCount();
    Preferences::UseFile(file);
    // The sink refers to the local counter, so it goes before the round ends.
    RemoveLogSink(sink);
    EXPECT_EQ(warnings, 1) << text;
    // Unreadable preferences count as a warning, not an error, since the program can go on with
    // defaults.
    EXPECT_EQ(ErrorLogCount(), errorsBefore);
    EXPECT_EQ(Preferences::GetInt("level", 1), 1);
    EXPECT_TRUE(fs::exists(dir / "preferences.json.unreadable"));
    // The store still works and writes a good file over the bad one.
    Preferences::SetInt("level", 4);
    ASSERT_TRUE(Preferences::Save());
    Preferences::UseFile(file);
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    fs::remove(file);
  }
}

TEST_F(PreferencesTest, AMissingFileIsAFirstStart) {
  Preferences::UseFile(dir / "none.json");
  EXPECT_FALSE(Preferences::HasKey("anything"));
  EXPECT_EQ(Preferences::GetString("k", "def"), "def");
}

TEST_F(PreferencesTest, AFailedWriteIsReported) {
  // Save does not create the missing parent folder, which gives a write that fails without
  // changing permissions.
  Preferences::UseFile(dir / "missing-folder" / "preferences.json");
  Preferences::SetInt("a", 1);
  const auto errorsBefore = ErrorLogCount();
  EXPECT_FALSE(Preferences::Save());
  EXPECT_EQ(ErrorLogCount(), errorsBefore + 1);
}

}  // namespace
}  // namespace engine
