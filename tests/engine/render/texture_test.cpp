/*
 * Checks through the public calls of Texture when a picture is held packed and when it is held as
 * plain pixels. The tests build a patterned image, read it back before and after DropUnpacked, and
 * use IsPacked and Version to tell a change of storage from a change of content.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

/// A picture of `side` x `side` with a colour of its own at each spot.
Image Pattern(int side) {
  // Red is x, green is y and blue is x ^ y, so (3, 4) holds {3, 4, 7, 255}. Up to a side of 256 no
  // two spots are alike; beyond that the bytes wrap.
  Image image(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      image.SetPixel(x, y,
                     {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                      static_cast<std::uint8_t>(x ^ y), 255});
  return image;
}

bool SamePixels(const Image& a, const Image& b) {
  // The size counts too: a 2 x 8 and a 4 x 4 image can hold equal bytes.
  return a.Size() == b.Size() && std::ranges::equal(a.Bytes(), b.Bytes());
}

TEST(Texture, APictureThatDoesNotChangeIsKeptPackedAndUnpackedOnlyWhileRead) {
  const Image picture = Pattern(256);
  auto texture = Texture::CreatePacked(picture, "pattern");
  ASSERT_TRUE(texture->IsPacked());
  EXPECT_EQ(texture->Width(), 256);
  EXPECT_EQ(texture->Height(), 256);
  const auto version = texture->Version();
  EXPECT_TRUE(SamePixels(texture->GetImage(), picture));
  texture->DropUnpacked();
  EXPECT_TRUE(SamePixels(texture->GetImage(), picture)) << "and again after the copy went";
  EXPECT_EQ(texture->Version(), version) << "packing is not a change: nothing is uploaded again";

  // A change makes it a plain texture with the change in it.
  const Image dot(1, 1, {9, 9, 9, 255});
  texture->UpdateRegion(dot, 3, 4);
  EXPECT_FALSE(texture->IsPacked());
  EXPECT_GT(texture->Version(), version);
  // The change is in the plain pixels alone, so dropping must leave them be.
  texture->DropUnpacked();
  EXPECT_EQ(texture->GetImage().Pixel(3, 4), (Color32{9, 9, 9, 255}));
  EXPECT_EQ(texture->GetImage().Pixel(5, 4), picture.Pixel(5, 4));

  texture->Destroy();
  EXPECT_EQ(texture->Width(), 0);
  EXPECT_TRUE(texture->GetImage().IsEmpty());
}

TEST(Texture, SmallPicturesAndPlainTexturesStayUnpacked) {
  EXPECT_FALSE(Texture::CreatePacked(Pattern(16))->IsPacked()) << "too small to be worth it";
  auto page = Texture::Create(Pattern(256));
  EXPECT_FALSE(page->IsPacked());
  page->DropUnpacked();
  EXPECT_EQ(page->GetImage().Width(), 256) << "a plain texture keeps its pixels";
}

}  // namespace
}  // namespace engine
