#include "engine/render/sprite_atlas.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/render/sorting_layer.h"

namespace engine {
namespace {

TEST(SpriteAtlas, PacksWithoutOverlapAndHandsOutNamedCopies) {
  std::vector<SpriteAtlas::Entry> entries;
  const Color32 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}};
  for (int i = 0; i < 4; ++i)
    entries.push_back({"s" + std::to_string(i), Image(30 + i * 20, 40 - i * 5, colours[i])});
  auto atlas = SpriteAtlas::Pack("items", std::move(entries));
  ASSERT_EQ(atlas->SpriteCount(), 4);
  const Image& page = atlas->GetTexture()->GetImage();
  for (int i = 0; i < 4; ++i) {
    auto s = atlas->GetSprite("s" + std::to_string(i));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Name(), "s" + std::to_string(i) + "(Clone)");
    EXPECT_EQ(s->GetTexture(), atlas->GetTexture());
    const Rect r = s->TextureRect();
    EXPECT_EQ(r.width, 30 + i * 20);
    // Every pixel of the rectangle holds this sprite's own colour: nothing overlaps.
    for (int y = int(r.y); y < int(r.YMax()); y += 3)
      for (int x = int(r.x); x < int(r.XMax()); x += 3) ASSERT_EQ(page.Pixel(x, y), colours[i]);
  }
  EXPECT_FALSE(atlas->GetSprite("missing"));
  EXPECT_NE(atlas->GetSprite("s0"), atlas->GetSprite("s0"));  // a fresh copy each time
}

// A few tall pictures beside many small ones, as the search roll's strips and portraits
// are: the small ones fill the room beside the tall ones, and the page holds little more
// than its pictures: at the roll's own sizes within a tenth more, and at a tenth of them
// (where the steps of the page's width weigh more) within three tenths more.
TEST(SpriteAtlas, SmallPicturesFillTheRoomBesideTallOnes) {
  for (const auto [tenths, allowed] : {std::pair{1, 13}, std::pair{10, 11}}) {
    std::vector<SpriteAtlas::Entry> entries;
    long pictures = 0;
    for (int i = 0; i < 34; ++i) {
      const bool strip = i < 3;
      const Color32 colour{static_cast<std::uint8_t>(i * 7), 100, static_cast<std::uint8_t>(255 - i), 255};
      const int width = (strip ? 25 : 26) * tenths, height = (strip ? 250 : 26) * tenths;
      entries.push_back({"p" + std::to_string(i), Image(width, height, colour)});
      pictures += static_cast<long>(width + 2) * (height + 2);
    }
    std::vector<Color32> colours;
    for (const auto& e : entries) colours.push_back(e.image.Pixel(0, 0));
    auto atlas = SpriteAtlas::Pack("roll", std::move(entries));
    const Image& page = atlas->GetTexture()->GetImage();
    EXPECT_LT(static_cast<long>(page.Width()) * page.Height(), pictures * allowed / 10)
        << page.Width() << "x" << page.Height() << " at " << tenths << " tenths";
    for (int i = 0; i < 34; ++i) {
      const Rect r = atlas->GetSprite("p" + std::to_string(i))->TextureRect();
      for (int y = int(r.y); y < int(r.YMax()); y += 3 * tenths)
        for (int x = int(r.x); x < int(r.XMax()); x += 3 * tenths)
          ASSERT_EQ(page.Pixel(x, y), colours[i]) << i;
    }
  }
}

TEST(SpriteAtlas, RepeatedNamesAreRefusedAndAtlasesAreFoundByName) {
  EXPECT_THROW(SpriteAtlas::Pack("twice", {{"a", Image(2, 2)}, {"a", Image(3, 3)}}), ArgumentError);
  auto atlas = SpriteAtlas::Pack("icons", {{"coin", Image(4, 4)}});
  SpriteAtlas::Register(atlas);
  EXPECT_EQ(SpriteAtlas::Find("icons"), atlas);
  atlas->Destroy();
  EXPECT_FALSE(SpriteAtlas::Find("icons"));
}

TEST(SpriteAtlas, AnUnregisteredNameIsAskedOfTheRequestHandlerOnce) {
  std::vector<std::string> asked;
  SpriteAtlas::SetRequestHandler(
      [&asked](const std::string& tag, std::function<void(Ref<SpriteAtlas>)> give) {
        asked.push_back(tag);
        if (tag == "late") give(SpriteAtlas::Pack("late", {{"star", Image(4, 4)}}));
      });
  auto late = SpriteAtlas::Find("late");
  ASSERT_TRUE(late);
  EXPECT_TRUE(late->Has("star"));
  EXPECT_EQ(SpriteAtlas::Find("late"), late) << "a handed atlas is registered, not asked for again";
  EXPECT_FALSE(SpriteAtlas::Find("nowhere")) << "a handler that hands nothing back finds nothing";
  EXPECT_EQ(asked, (std::vector<std::string>{"late", "nowhere"}));
  SpriteAtlas::SetRequestHandler(nullptr);
  late->Destroy();
  EXPECT_FALSE(SpriteAtlas::Find("late"));
}

TEST(SortingLayer, IdsStayWhileTheOrderChanges) {
  SortingLayer::Define({"Board", "Default", "Effects"});
  const int board = SortingLayer::NameToId("Board"), effects = SortingLayer::NameToId("Effects");
  EXPECT_LT(SortingLayer::Value(board), SortingLayer::Value(0));
  EXPECT_GT(SortingLayer::Value(effects), SortingLayer::Value(0));
  SortingLayer::Define({"Effects", "Board"});  // "Default" comes first when left out
  EXPECT_EQ(SortingLayer::NameToId("Board"), board);
  EXPECT_LT(SortingLayer::Value(0), SortingLayer::Value(effects));
  EXPECT_LT(SortingLayer::Value(effects), SortingLayer::Value(board));
  EXPECT_EQ(SortingLayer::NameToId("Nowhere"), 0);
  EXPECT_EQ(SortingLayer::IdToName(board), "Board");
}

}  // namespace
}  // namespace engine
