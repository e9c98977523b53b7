// The self-contained roll: it dresses its strips and column from its own portrait
// atlas, scrolls on while hidden, and its end drop reports once.
#include "ui/search/ui_roll_polling_player_view2.h"

#include <gtest/gtest.h>

#include <set>

#include "config/config_fixture.h"
#include "config/config_resource_loader.h"
#include "core/frame_fixture.h"
#include "engine/assets/content_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using zintaro::testing::PackFile;

// One small picture serves for all sprites, since the tests tell them apart by name only.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)";

// Builds nine image files and one atlas that lists them. Each name gives a file and an entry with
// the same address, so "portrait_1" is found at "art/portrait_1.svg".
std::vector<PackFile> PortraitPack() {
  std::vector<PackFile> files;
  std::string sprites;
  auto add = [&](const std::string& name) {
    const auto address = "art/" + name + ".svg";
    files.push_back({address, "image", {}, kSquare});
    sprites += (sprites.empty() ? "" : ",") + std::string(R"({"name": ")") + name + R"(", "address": ")" +
               address + R"("})";
  };
  // The atlas hands out copies, named "<name>(Clone)" as the roll looks them up.
  for (const char* name : {"Collection_1", "Collection_2", "Collection_3"}) add(name);
  // Six portraits are more than the four the column takes, so distinct picks are possible without
  // using the whole pool.
  for (int i = 1; i <= 6; ++i) add("portrait_" + std::to_string(i));
  files.push_back({"Atlas-PortraitIcons2.spriteatlas", "atlas", {}, R"({"sprites": [)" + sprites + "]}"});
  return files;
}

class Roll2Test : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("Window");
    // The order of rects matters: the strips take indexes 0 to 2 and the column, added after them,
    // index 3.
    for (const char* name : {"Strip0", "Strip1", "Strip2"}) {
      auto strip = engine::SceneObject::CreateWith<engine::RectTransform>(name, root->GetTransform());
      strip->AddComponent<engine::UiImage>();
      rects.push_back(strip->GetComponent<engine::RectTransform>());
    }
    auto column = engine::SceneObject::CreateWith<engine::RectTransform>("Column", root->GetTransform());
    column->AddComponent<engine::UiImage>();
    for (int i = 0; i < 4; ++i)
      engine::SceneObject::CreateWith<engine::RectTransform>("Icon", column->GetTransform())
          ->AddComponent<engine::UiImage>();
    rects.push_back(column->GetComponent<engine::RectTransform>());
    roll = root->AddComponent<UIRollPollingPlayerView2>();
  }
  void TearDown() override {
    // The window goes before the content is closed, because its images still hold sprites from the
    // pack.
    root->DestroyNow();
    zintaro::testing::CloseContent();
    FrameTest::TearDown();
  }
  /// Opens the pack and dresses the roll; true when its callback came.
  bool Dress(const std::vector<PackFile>& files) {
    // The content must be open before InitRolling asks for the atlas. The two steps give the load
    // time to finish, and a callback that has not come by then counts as missing.
    zintaro::testing::OpenContent(dir, files);
    bool done = false;
    roll->InitRolling([&] { done = true; });
    Steps(2);
    return done;
  }
  // Looks at the three strips only, because the column moves on its own during the drop. The start
  // value lies above any strip's position.
  float LowestStripY() const {
    float y = 1e9f;
    for (int i = 0; i < 3; ++i) y = std::min(y, rects[static_cast<std::size_t>(i)]->AnchoredPosition().y);
    return y;
  }
  Ref<engine::Sprite> Picture(const Ref<engine::RectTransform>& rect) const {
    return rect->Owner().GetComponent<engine::UiImage>()->sprite;
  }

  engine::testing::TempDir dir;
  Ref<engine::SceneObject> root;
  Ref<UIRollPollingPlayerView2> roll;
  std::vector<Ref<engine::RectTransform>> rects;
};

TEST_F(Roll2Test, TheAtlasDressesTheStripsAndTheColumnWithDistinctPortraits) {
  ASSERT_TRUE(Dress(PortraitPack()));
  for (int i = 0; i < 3; ++i) {
    const auto picture = Picture(rects[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(picture) << i;
    EXPECT_EQ(picture->Name(), "Collection_" + std::to_string(i + 1) + "(Clone)");
  }
  const auto images = rects[3]->Owner().GetComponentsInChildren<engine::UiImage>(true);
  // The column's own image and its four icons make five. The loop below stops one short because
  // the last image gets the default picture, which is checked apart.
  ASSERT_EQ(images.size(), 5u);
  std::set<std::string> names;
  for (std::size_t i = 0; i + 1 < images.size(); ++i) {
    ASSERT_TRUE(images[i]->sprite) << i;
    EXPECT_EQ(images[i]->sprite->Name().rfind("portrait_", 0), 0u)
        << "the strips' pictures are taken out first";
    names.insert(images[i]->sprite->Name());
  }
  EXPECT_EQ(names.size(), 4u) << "each pick leaves the pool";
  EXPECT_EQ(images.back()->sprite, Services::ConfigResourceLoader::Instance()->GetDefaultOtherIconImage());
  // Three strip pictures and six portraits: the roll's full list stays whole, although the picks
  // are taken out of a pool.
  EXPECT_EQ(roll->_portraitSprites.size(), 9u);
}

TEST_F(Roll2Test, WithoutItsAtlasTheRollStaysBareAndNeverCallsBack) {
  EXPECT_FALSE(Dress({}));
  EXPECT_FALSE(Picture(rects[0]));
  EXPECT_TRUE(roll->_parents.empty());
}

TEST_F(Roll2Test, ItScrollsWhileHiddenAndItsDropReportsOnceThenTheStripsStay) {
  ASSERT_TRUE(Dress(PortraitPack()));
  int stopped = 0;
  roll->OnRollingStopped = [&] { ++stopped; };
  roll->StartRolling();
  EXPECT_EQ(LowestStripY(), 0);
  root->SetActive(false);
  // Half a second at 3000 units a second is 1500 units. The tolerance of 55 leaves room for one
  // step at 60 a second, which is 50 units.
  Seconds(0.5);
  EXPECT_NEAR(LowestStripY(), -1500, 55) << "3000 units a second, hidden or not";
  root->SetActive(true);
  roll->StopRolling();
  // Read before any step runs, so StopRolling itself must put the column at its starting height;
  // from there it falls 1250 units to -1000.
  EXPECT_EQ(rects[3]->AnchoredPosition().y, 250);
  // Long enough to pass the 0.2 s for which the strips still scroll, so the height taken next must
  // be final.
  Seconds(0.3);
  const float stoppedAt = LowestStripY();
  EXPECT_LT(stoppedAt, 0) << "the strips stay where the scrolling left them, not parked above";
  Seconds(1);
  EXPECT_EQ(LowestStripY(), stoppedAt) << "the scrolling stopped 0.2 s after the drop began";
  EXPECT_NEAR(rects[3]->AnchoredPosition().y, -1000, 0.5f);
  EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
