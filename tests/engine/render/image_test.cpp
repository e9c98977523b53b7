/*
 * Pictures pass through encoders, decoders, a file on disk and direct pixel access, and are
 * compared with what went in. The small test picture built here feeds the lossless and disk
 * checks, while an inline SVG feeds the sizing and cache checks. The raster cache is shared by the
 * whole process, so the tests that count its entries clear it first and leave it empty, with its
 * default budget. A failed decode shows as an empty result, with a reason when the caller passes a
 * string for it.
 */
#include "engine/render/image.h"
#include "engine/render/raster_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

// Gives a view of the text and copies nothing, so the characters must outlive the span. The string
// literals passed here last for the whole run.
std::span<const std::uint8_t> AsBytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Width and height differ, so swapped axes would show. The pixels cover full, half and zero alpha;
// the last keeps a colour under alpha 0, which an encoder that premultiplies would lose.
Image Checker() {
  Image img(4, 3, {0, 0, 0, 0});
  img.SetPixel(0, 0, {255, 0, 0, 255});
  img.SetPixel(3, 0, {0, 255, 0, 128});
  img.SetPixel(1, 2, {0, 0, 255, 255});
  img.SetPixel(3, 2, {10, 20, 30, 0});
  return img;
}

TEST(Image, PngRoundTripKeepsEveryPixelAndAlpha) {
  const Image original = Checker();
  auto bytes = original.EncodePng();
  ASSERT_FALSE(bytes.empty());
  auto decoded = Image::Decode(bytes);
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->Size(), original.Size());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(decoded->Pixel(x, y), original.Pixel(x, y)) << x << "," << y;
}

TEST(Image, JpegRoundTripIsCloseAndOpaque) {
  Image original(16, 16, {200, 40, 40, 100});
  // JPEG stores no alpha, so 100 comes back as 255. The colour must be the stored one and not one
  // blended by that alpha: over black, red would fall to about 78.
  auto decoded = Image::Decode(original.EncodeJpeg(95));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Size(), original.Size());
  const Color32 p = decoded->Pixel(8, 8);
  EXPECT_NEAR(p.r, 200, 6);
  EXPECT_NEAR(p.g, 40, 6);
  EXPECT_NEAR(p.b, 40, 6);
  EXPECT_EQ(p.a, 255);
}

TEST(Image, SvgIsDrawnAtTheRequestedSize) {
  constexpr std::string_view svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">)"
      R"(<rect x="0" y="0" width="5" height="20" fill="#ff0000"/></svg>)";
  auto own = Image::Decode(AsBytes(svg));
  ASSERT_TRUE(own);
  EXPECT_EQ(own->Size(), glm::ivec2(10, 20));
  auto big = Image::Decode(AsBytes(svg), {100, 200});
  ASSERT_TRUE(big);
  EXPECT_EQ(big->Size(), glm::ivec2(100, 200));
  // The drawing is scaled ten times, so the 5 unit wide rectangle covers x from 0 to 50. Column 20
  // lies in it and column 80 on the undrawn, transparent half.
  EXPECT_EQ(big->Pixel(20, 100), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(big->Pixel(80, 100).a, 0);
}

constexpr std::string_view kHalfRedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">)"
    R"(<rect x="0" y="0" width="5" height="20" fill="#ff0000"/></svg>)";

void ExpectSamePixels(const Image& a, const Image& b) {
  // The sizes must agree first, because std::equal reads as many bytes from b as a holds. A failed
  // assertion here leaves only this helper, and the calling test goes on.
  ASSERT_EQ(a.Size(), b.Size());
  EXPECT_TRUE(std::equal(a.Bytes().begin(), a.Bytes().end(), b.Bytes().begin()));
}

// Each SVG is drawn once a run at each size; asking again unpacks the same pixels.
TEST(RasterCache, AnSvgAskedForAgainComesPackedWithTheSamePixels) {
  // Earlier decodes in the same process may have left entries, and the counts below are absolute.
  RasterCache::Clear();
  auto first = Image::Decode(AsBytes(kHalfRedSvg), {100, 200});
  ASSERT_TRUE(first);
  EXPECT_EQ(RasterCache::Count(), 1u);
  const std::size_t packed = RasterCache::PackedBytes();
  EXPECT_LT(packed, first->Bytes().size() / 10) << "flat art packs small";
  auto again = Image::Decode(AsBytes(kHalfRedSvg), {100, 200});
  ASSERT_TRUE(again);
  ExpectSamePixels(*first, *again);
  EXPECT_EQ(RasterCache::Count(), 1u);
  // Another size is another picture; bitmaps are not kept.
  auto small = Image::Decode(AsBytes(kHalfRedSvg), {10, 20});
  ASSERT_TRUE(small);
  EXPECT_EQ(small->Size(), glm::ivec2(10, 20));
  EXPECT_EQ(RasterCache::Count(), 2u);
  ASSERT_TRUE(Image::Decode(Checker().EncodePng()));
  EXPECT_EQ(RasterCache::Count(), 2u);
  RasterCache::Clear();
}

TEST(RasterCache, StaysWithinItsBudgetDroppingTheLeastRecentlyAskedFor) {
  RasterCache::Clear();
  const Image a(64, 64, {1, 2, 3, 255}), b(64, 64, {4, 5, 6, 255}), c(64, 64, {7, 8, 9, 255});
  RasterCache::Keep("a", a);
  const std::size_t one = RasterCache::PackedBytes();
  // Room for two and a half entries: three single-colour pictures of one size pack to about the
  // same length, so the third overflows and dropping one is enough.
  RasterCache::SetBudget(2 * one + one / 2);
  RasterCache::Keep("b", b);
  // A find counts as a use, so it moves a behind b in the order of dropping.
  ASSERT_TRUE(RasterCache::Find("a"));  // now b is the oldest
  RasterCache::Keep("c", c);
  EXPECT_EQ(RasterCache::Count(), 2u);
  EXPECT_FALSE(RasterCache::Find("b"));
  ASSERT_TRUE(RasterCache::Find("c"));
  ExpectSamePixels(*RasterCache::Find("a"), a);
  // No budget keeps nothing, and lowering it drops at once.
  RasterCache::SetBudget(0);
  EXPECT_EQ(RasterCache::Count(), 0u);
  RasterCache::Keep("a", a);
  EXPECT_FALSE(RasterCache::Find("a"));
  // The budget outlives the test. Left at 0, it would keep later tests in this process from
  // caching anything.
  RasterCache::SetBudget(RasterCache::kDefaultBudget);
}

TEST(Image, BytesThatAreNoPictureGiveAReason) {
  std::string error;
  // The empty size asks for the picture's own size, and the reason is written through the last
  // pointer.
  EXPECT_FALSE(Image::Decode(AsBytes("certainly not a picture"), {}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Image::Decode({}, {}, &error));
}

TEST(Image, SavesToDiskAndLoadsBack) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("image_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(Checker().SavePng(path));
  // No partly written file may remain beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  auto loaded = Image::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Pixel(3, 0), (Color32{0, 255, 0, 128}));
  // A missing parent directory makes the save return false; it neither throws nor creates the
  // directory.
  EXPECT_FALSE(Checker().SavePng((dir / "no_such_dir" / "x.png").string()));
  std::filesystem::remove_all(dir);
}

TEST(Image, PixelAccessOutsideThrowsAndBlitClips) {
  Image img(2, 2);
  // Valid columns are 0 and 1, so 2 is the first one outside.
  EXPECT_THROW(img.Pixel(2, 0), std::out_of_range);
  EXPECT_THROW(img.SetPixel(0, -1, {}), std::out_of_range);
  Image dot(3, 3, {9, 9, 9, 255});
  img.Blit(dot, 1, 1);  // only (1, 1) lies inside
  EXPECT_EQ(img.Pixel(1, 1), (Color32{9, 9, 9, 255}));
  EXPECT_EQ(img.Pixel(0, 0).a, 0);
}

}  // namespace
}  // namespace engine
