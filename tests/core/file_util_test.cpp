/*
 * Exercises the file helpers on real files below a temporary folder that the fixture clears around
 * each test. Paths without an extension gain ".txt" on writing, reading, testing and deleting
 * alike, so a caller can use the same short path throughout. Failures are told through the log or
 * an empty result, not by exceptions.
 */
#include "core/file_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace Pelorin::Tools {
namespace {

namespace fs = std::filesystem;

class FileUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the folder, which is why it is removed before as well as after.
    root = fs::temp_directory_path() / ("file_util_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
  std::string At(const std::string& relative) const { return (root / relative).string(); }
  fs::path root;
};

TEST(FileUtil, AddsTheDefaultExtensionOnlyWhenThereIsNone) {
  EXPECT_EQ(FileUtil::CheckFilePathExtension("a/b"), "a/b.txt");
  EXPECT_EQ(FileUtil::CheckFilePathExtension("a/b", ".json"), "a/b.json");
  EXPECT_EQ(FileUtil::CheckFilePathExtension("a/b.dat"), "a/b.dat");
}

TEST_F(FileUtilTest, WritesAppendsReadsAndDeletesUnderTheExtension) {
  EXPECT_EQ(FileUtil::ReadFile(At("cache/record")), "") << "a missing file reads empty";
  FileUtil::WriteFile(At("cache/record"), "one");
  EXPECT_TRUE(fs::exists(root / "cache" / "record.txt")) << "folder made, extension added";
  FileUtil::WriteFile(At("cache/record"), "two");
  // Appending ends the text with a line break and writing does not, so "two" and "three" read back
  // as "twothree" and one break.
  FileUtil::AppendFile(At("cache/record"), "three");
  EXPECT_EQ(FileUtil::ReadFile(At("cache/record")), "twothree\n");
  EXPECT_TRUE(FileUtil::IsFileExists(At("cache/record")));
  // The file named here does not exist, but its parent "cache" does, and that is what counts.
  EXPECT_TRUE(FileUtil::IsDirectoryExists(At("cache/not-there.txt"))) << "the folder part is tested";
  FileUtil::DeleteFile(At("cache/record"));
  EXPECT_FALSE(FileUtil::IsFileExists(At("cache/record")));
  EXPECT_EQ(FileUtil::GetFileName("a/b/c.png"), "c.png");
}

TEST_F(FileUtilTest, WriteFailuresAreLoggedNotThrown) {
  fs::create_directories(root);
  // A plain file now holds the name "blocker", so no folder can be made there for the write below.
  std::ofstream(root / "blocker") << "a file where a folder should be";
  // The count runs on for the whole process, so only the difference is compared: one error for the
  // blocked folder, one for the empty path.
  const auto errors = engine::ErrorLogCount();
  EXPECT_NO_THROW(FileUtil::WriteFile(At("blocker/inside"), "x"));
  EXPECT_NO_THROW(FileUtil::SaveBytesDataToFile("", "bytes"));
  EXPECT_EQ(engine::ErrorLogCount(), errors + 2);
}

TEST_F(FileUtilTest, DeletesOnlyTheMatchingFilesOfTheFolderItself) {
  fs::create_directories(root / "sub");
  for (const char* name : {"img_1.png", "img_22.png", "img_1.jpg", "other.png"})
    std::ofstream(root / name) << "x";
  std::ofstream(root / "sub" / "img_3.png") << "x";
  // The question mark needs one character and the star takes the rest, so 1 and 22 both match. The
  // .jpg fails on its ending, and the file in "sub" is not visited.
  FileUtil::DeleteDirectionFilesPathContainsPattern(root.string(), "img_?*.png");
  EXPECT_FALSE(fs::exists(root / "img_1.png"));
  EXPECT_FALSE(fs::exists(root / "img_22.png"));
  EXPECT_TRUE(fs::exists(root / "img_1.jpg"));
  EXPECT_TRUE(fs::exists(root / "other.png"));
  EXPECT_TRUE(fs::exists(root / "sub" / "img_3.png"));
  // A folder that does not exist must pass quietly; an exception would fail the test.
  FileUtil::DeleteDirectionFilesPathContainsPattern(At("missing"), "*");
}

TEST_F(FileUtilTest, SavesPicturesAsPngAndJpeg) {
  auto tex = engine::Texture::Create(engine::Image(4, 2, {200, 10, 10, 255}), "red");
  FileUtil::SaveTextureToPNG(At("pics/red.png"), tex);
  FileUtil::SaveTextureToJPG(At("pics/red.jpg"), tex);
  auto png = engine::Image::Load(At("pics/red.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Size(), glm::ivec2(4, 2));
  // PNG keeps colours exactly, so the last pixel must read back 200. JPEG does not, so that file
  // is only checked to load.
  EXPECT_EQ(png->Pixel(3, 1).r, 200);
  EXPECT_TRUE(engine::Image::Load(At("pics/red.jpg")));
  EXPECT_FALSE(FileUtil::GetDeCompressTexture2D(nullptr));
}

}  // namespace
}  // namespace Pelorin::Tools
