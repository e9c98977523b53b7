#include "engine/render/sprite_sheet.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SpriteSheetTest : public ::testing::Test {
 protected:
  void TearDown() override { SpriteSheet::ClearAll(); }

  /// Every third pixel of the sprite's rectangle holds `colour`: nothing overlaps it.
  static void ExpectFilled(const Ref<Sprite>& sprite, Color32 colour) {
    const Image& page = sprite->GetTexture()->GetImage();
    const Rect r = sprite->TextureRect();
    for (int y = int(r.y); y < int(r.YMax()); y += 3)
      for (int x = int(r.x); x < int(r.XMax()); x += 3) ASSERT_EQ(page.Pixel(x, y), colour) << x << "," << y;
  }
};

// Pictures added one by one share a page, each once under its key, and the page grows
// down as shelves fill it without moving what is already on it: every sprite still
// shows its own pixels, and its texture coordinates follow the page's new height.
TEST_F(SpriteSheetTest, PicturesShareAGrowingPageWithoutMoving) {
  auto& sheet = SpriteSheet::Named("board");
  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
  auto first = sheet.Add("red", Image(136, 136, red));
  ASSERT_TRUE(first);
  const Rect placed = first->TextureRect();
  std::vector<Ref<Sprite>> more;
  for (int i = 0; i < 40; ++i) more.push_back(sheet.Add("green" + std::to_string(i), Image(136, 136, green)));
  EXPECT_EQ(sheet.PageCount(), 1);
  EXPECT_GT(first->GetTexture()->Height(), 256) << "the page grew";
  EXPECT_EQ(first->TextureRect(), placed);
  EXPECT_FLOAT_EQ(first->Uv().y, placed.YMax() / static_cast<float>(first->GetTexture()->Height()));
  ExpectFilled(first, red);
  for (const auto& sprite : more) {
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture(), first->GetTexture());
    ExpectFilled(sprite, green);
  }
  EXPECT_EQ(sheet.Add("red", Image(8, 8)), first) << "a key is added once";
  EXPECT_EQ(sheet.Find("green3"), more[3]);
  EXPECT_EQ(&SpriteSheet::Named("board"), &sheet);
}

// A page grows by steps to what its shelves need, not to the next power of two: a
// picture a little taller than 1024 rows takes a page of 1280.
TEST_F(SpriteSheetTest, APageGrowsOnlyByStepsToWhatItHolds) {
  auto& sheet = SpriteSheet::Named("fx");
  auto tall = sheet.Add("tall", Image(128, 1024));
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->GetTexture()->Height(), 1024 + SpriteSheet::kPageStep);
  sheet.Add("beside", Image(128, 1024));
  EXPECT_EQ(tall->GetTexture()->Height(), 1024 + SpriteSheet::kPageStep) << "a shelf's room is used first";
  // Small pictures after tall ones fill the room beside them, row under row, before the
  // page grows below the tall ones.
  const Color32 blue{0, 0, 255, 255};
  std::vector<Ref<Sprite>> small;
  for (int i = 0; i < 60; ++i) small.push_back(sheet.Add("small" + std::to_string(i), Image(128, 128, blue)));
  EXPECT_EQ(tall->GetTexture()->Height(), 1024 + SpriteSheet::kPageStep);
  for (const auto& sprite : small) {
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture(), tall->GetTexture());
    ExpectFilled(sprite, blue);
  }
}

// A page whose pictures nothing uses any more goes, with them; a page one of whose
// pictures is still shown stays whole, and a picture asked for again comes back.
TEST_F(SpriteSheetTest, PagesNothingUsesAreReleasedWithTheirPictures) {
  auto& sheet = SpriteSheet::Named("fx");
  auto kept = sheet.Add("kept", Image(SpriteSheet::kPageWidth - 4, 1500));
  Weak<Texture> firstPage(kept->GetTexture().Get());
  sheet.Add("beside", Image(16, 16));
  Weak<Texture> secondPage(sheet.Add("gone", Image(SpriteSheet::kPageWidth - 4, 1500))->GetTexture().Get());
  sheet.Add("also gone", Image(16, 16));
  ASSERT_EQ(sheet.PageCount(), 2);
  SpriteSheet::ReleaseUnusedPages();
  EXPECT_EQ(sheet.PageCount(), 1);
  EXPECT_FALSE(secondPage.Lock()) << "its pixels went";
  EXPECT_TRUE(firstPage.Lock());
  EXPECT_TRUE(sheet.Find("beside")) << "a picture of a page in use stays";
  EXPECT_FALSE(sheet.Find("gone"));
  EXPECT_TRUE(sheet.Add("gone", Image(8, 8)));
  kept = nullptr;
  SpriteSheet::ReleaseUnusedPages();
  EXPECT_FALSE(firstPage.Lock());
}

// A full page starts another; a picture wider than a page is not taken at all.
TEST_F(SpriteSheetTest, AFullPageStartsAnotherAndTooLargeAPictureIsRefused) {
  auto& sheet = SpriteSheet::Named("fx");
  auto a = sheet.Add("a", Image(SpriteSheet::kPageWidth - 4, 1500));
  auto b = sheet.Add("b", Image(SpriteSheet::kPageWidth - 4, 1500));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->GetTexture(), b->GetTexture());
  EXPECT_EQ(sheet.PageCount(), 2);
  EXPECT_FALSE(sheet.Add("wide", Image(SpriteSheet::kPageWidth, 10)));
  EXPECT_FALSE(sheet.Find("wide"));
}

}  // namespace
}  // namespace engine
