/*
 * Exercises the component that shows a picture from the data folder on an image beside it. The
 * fixture points the data folder at a temporary one and puts a real picture and an empty file
 * there. Make then builds an object whose loader wakes with its path and load point already set,
 * and the tests step frames to see when the image gets its sprite. Path handling and the static
 * LoadIOImage are checked without waiting for frames.
 */
#include "config/image_disk_cache_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "config/config_fixture.h"
#include "core/frame_fixture.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Tools {
namespace {

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)";

class ImageDiskCacheTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    setenv("XDG_DATA_HOME", _dir.Path().c_str(), 1);
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before a loader reads them.
    std::ofstream(engine::DataFolder::Path() / "square.svg") << kSquare;
    std::ofstream(engine::DataFolder::Path() / "empty.png");
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    FrameTest::TearDown();
  }
  /// An object with an image and a loader set as a layout would, before it wakes.
  engine::Ref<ImageDiskCacheLoader> Make(const std::string& shortPath,
                                         ImageDiskCacheLoader::LoadPointType point) {
    auto object = engine::SceneObject::Create("Avatar");
    // The object stays inactive while its components are added and filled in. Waking earlier would
    // run InAwake with an empty path.
    object->SetActive(false);
    image = object->AddComponent<engine::UiImage>();
    auto loader = object->AddComponent<ImageDiskCacheLoader>();
    loader->_diskShortPath = shortPath;
    loader->_imgSize = {16, 16};
    loader->_loadPointType = point;
    object->SetActive(true);
    return loader;
  }
  engine::testing::TempDir _dir;
  // Belongs to the object made last: each call of Make replaces it, so checks after a second Make
  // see a new image without a sprite.
  engine::Ref<engine::UiImage> image;
};

TEST_F(ImageDiskCacheTest, PathsAreTrimmedAndJoinedUnderTheDataFolder) {
  auto loader = Make("  avatars/me.png ", ImageDiskCacheLoader::LoadPointType::None);
  EXPECT_EQ(loader->GetDiskShortPath(), "avatars/me.png");
  EXPECT_EQ(loader->GetFullImgPath(), ImageDiskCacheLoader::GetDiskCacheMainPath() + "/avatars/me.png");
  // Only blanks trim down to nothing, and then the full path is empty too, not the bare data
  // folder.
  loader->_diskShortPath = "   ";
  EXPECT_EQ(loader->GetFullImgPath(), "");
}

TEST_F(ImageDiskCacheTest, MissingOrEmptyFilesGiveNoSpriteAndAPictureGivesOne) {
  const auto main = ImageDiskCacheLoader::GetDiskCacheMainPath();
  EXPECT_FALSE(ImageDiskCacheLoader::LoadIOImage("", {4, 4}));
  EXPECT_FALSE(ImageDiskCacheLoader::LoadIOImage(main + "/absent.png", {4, 4}));
  EXPECT_FALSE(ImageDiskCacheLoader::LoadIOImage(main + "/empty.png", {4, 4}));
  EXPECT_TRUE(ImageDiskCacheLoader::LoadIOImage(main + "/square.svg", {4, 4}));
}

TEST_F(ImageDiskCacheTest, EachLoadPointShowsThePictureWhenItSays) {
  Make("square.svg", ImageDiskCacheLoader::LoadPointType::InAwake);
  EXPECT_TRUE(image->sprite) << "on creation";

  Make("square.svg", ImageDiskCacheLoader::LoadPointType::Async);
  // Async shows nothing after one step and has to be done after three in all.
  Steps(1);
  EXPECT_FALSE(image->sprite) << "never in the first frame";
  Steps(2);
  EXPECT_TRUE(image->sprite);

  Make("empty.png", ImageDiskCacheLoader::LoadPointType::InStart);
  auto kept =
      ImageDiskCacheLoader::LoadIOImage(ImageDiskCacheLoader::GetDiskCacheMainPath() + "/square.svg", {4, 4});
  // Set after Make but before the first step, so the sprite is already there when InStart tries
  // the empty file. Comparing pointers proves it was neither cleared nor replaced.
  image->sprite = kept;
  Steps(2);
  EXPECT_EQ(image->sprite.Get(), kept.Get()) << "an empty file leaves the image as it was";
}

}  // namespace
}  // namespace Pelorin::Tools
