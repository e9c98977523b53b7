/*
 * Packs a small folder into a password-protected archive and has the system's unzip tool list and
 * extract it, so the format is judged by an independent reader.
 */
#include "engine/platform/zip_archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace engine {
namespace {

// Returns the command's standard output. A command that cannot start gives "", and the exit status
// is dropped.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

TEST(ZipArchive, PacksAFolderThatUnzipOpensOnlyWithThePassword) {
  const auto root =
      std::filesystem::temp_directory_path() / ("zip_archive_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "in" / "sub");
  std::ofstream(root / "in" / "a.txt") << "alpha\n";
  std::ofstream(root / "in" / "b.txt") << "beta\n";
  std::ofstream(root / "in" / "sub" / "skipped.txt") << "no\n";
  const auto zip = root / "out.zip";
  // The target already exists and is no archive, so packing has to replace it.
  std::ofstream(zip) << "an older archive";

  // An empty string means success; otherwise the result is the error text.
  ASSERT_EQ(ZipArchive::PackFolder(root / "in", zip, "p@ss*&"), "");
  const std::string listing = Shell("unzip -Z1 '" + zip.string() + "'");
  EXPECT_EQ(listing, "a.txt\nb.txt\n") << "files at the root, no folders";
  EXPECT_EQ(Shell("unzip -p -P 'p@ss*&' '" + zip.string() + "' a.txt 2>/dev/null"), "alpha\n");
  EXPECT_EQ(Shell("unzip -p -P wrong '" + zip.string() + "' a.txt 2>/dev/null"), "");

  EXPECT_NE(ZipArchive::PackFolder(root / "missing", zip), "");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
