#include "engine/ui/layout_file/packed_layout_asset.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/render/sprite_sheet.h"
#include "engine/ui/graphics/ui_image.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)";

class PackedLayoutTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto file = [](std::string address, std::string kind, std::vector<std::string> labels, std::string text) {
      return std::pair{Entry(std::move(address), std::move(kind), std::move(labels), text), text};
    };
    WritePack(dir.Path() / "pack", "1.0.0",
              {file("kit/init.lua", "layout", {}, "return { named = function(n) return { name = n } end }"),
               file("ui/square.svg", "image", {}, kSquare),
               file("Panels/Panel.lua", "layout", {"Panels"},
                    R"(local kit = require("layouts.kit")
                       local node = kit.named("Panel")
                       node.image = { sprite = { address = "art/ui/square.svg", size = {8, 8} } }
                       return node)"),
               file("Panels/Broken.lua", "layout", {"Panels"}, "return require('layouts.absent')"),
               file("kit/counter.lua", "layout", {}, "return { runs = 0 }"),
               file("Rows/First.lua", "layout", {"Rows"},
                    R"(local counter = require("layouts.kit.counter")
                       counter.runs = counter.runs + 1
                       mine = "First"
                       return { name = "First" .. counter.runs })"),
               file("Rows/Second.lua", "layout", {"Rows"},
                    R"(local counter = require("layouts.kit.counter")
                       counter.runs = counter.runs + 1
                       return { name = "Second" .. counter.runs .. tostring(mine) })")});
    ASSERT_TRUE(Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));
    PackedLayoutAsset::RegisterLoader();
  }
  void TearDown() override {
    Assets::Shutdown();
    UiTest::TearDown();
  }
  TempDir dir;
};

// The pack holds "layouts/kit/init.lua" as "kit/init.lua" and "art/ui/square.svg" as
// "ui/square.svg": the layout still names them from the content folder.
TEST_F(PackedLayoutTest, LayoutsLoadByLabelWithTheirModulesAndPicturesFromThePack) {
  auto handle = Assets::LoadByLabel<LayoutAsset>("Panels");
  ASSERT_TRUE(handle->Succeeded()) << handle->Error();
  ASSERT_EQ(handle->Results().size(), 2u);
  EXPECT_EQ(handle->Names()[1], "Panel");
  auto panel = handle->ResultsAs<LayoutAsset>()[1]->Instantiate(nullptr);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->Name(), "Panel");
  auto image = panel->GetComponent<UiImage>();
  ASSERT_TRUE(image && image->sprite) << "the picture comes from the pack";
  EXPECT_TRUE(handle->ResultsAs<LayoutAsset>()[1]->Instantiate(nullptr))
      << "a layout builds as often as asked";
  // Later copies come from the tree the first build kept: each is whole and its own.
  panel->SetName("Changed");
  panel->GetComponent<UiImage>()->DestroyNow();
  auto again = handle->ResultsAs<LayoutAsset>()[1]->Instantiate(nullptr);
  ASSERT_TRUE(again);
  EXPECT_NE(again.Get(), panel.Get());
  EXPECT_EQ(again->Name(), "Panel");
  auto againImage = again->GetComponent<UiImage>();
  EXPECT_TRUE(againImage && againImage->sprite);

  EXPECT_FALSE(handle->ResultsAs<LayoutAsset>()[0]->Instantiate(nullptr)) << "a module missing from the pack";
  EXPECT_FALSE(handle->ResultsAs<LayoutAsset>()[0]->Instantiate(nullptr)) << "and again: no tree was kept";
  EXPECT_EQ(Assets::Load("Panels/Panel.lua")->ResultAs<TextAsset>()->Name(), "Panel")
      << "an untyped load still gives the text";
}

// Layouts that name one picture at one size share its sprite while one of them holds it,
// so that their quads join in one draw call; a picture named on a sheet goes onto the
// sheet's page, once for all the layouts that name it so.
TEST_F(PackedLayoutTest, LayoutsShareTheirPicturesAndSheetsHoldThemOnce) {
  auto first = PackedLayoutAsset::PackSprites(), second = PackedLayoutAsset::PackSprites();
  const SpriteRequest square{"art/ui/square.svg", {8, 8}, {}, {}};
  auto mine = first(square);
  ASSERT_TRUE(mine);
  EXPECT_EQ(second(square), mine);
  EXPECT_NE(second({"art/ui/square.svg", {16, 16}, {}, {}}), mine) << "another size is another picture";

  SpriteRequest onSheet = square;
  onSheet.sheet = "panels";
  auto sheeted = PackedLayoutAsset::PackSprites()(onSheet);
  ASSERT_TRUE(sheeted);
  EXPECT_EQ(sheeted, SpriteSheet::Named("panels").Find("art/ui/square.svg@8x8"));
  EXPECT_EQ(PackedLayoutAsset::PackSprites()(onSheet), sheeted);
  EXPECT_EQ(sheeted->TextureRect().width, 8);
  SpriteSheet::ClearAll();
}

// Layouts share one interpreter: a module that many of them require (as the board's items
// require their templates) runs once and is kept once; each layout's globals stay its own.
TEST_F(PackedLayoutTest, LayoutsShareTheirModulesButNotTheirGlobals) {
  auto handle = Assets::LoadByLabel<LayoutAsset>("Rows");
  ASSERT_TRUE(handle->Succeeded()) << handle->Error();
  auto rows = handle->ResultsAs<LayoutAsset>();
  ASSERT_EQ(rows.size(), 2u);
  auto first = rows[0]->Instantiate(nullptr), second = rows[1]->Instantiate(nullptr);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Name(), "First1");
  EXPECT_EQ(second->Name(), "Second2nil") << "the module ran once; the first layout's global is not seen";
  EXPECT_EQ(rows[1]->Instantiate(nullptr)->Name(), "Second2nil") << "a later copy reads the kept tree";
}

}  // namespace
}  // namespace engine::testing
