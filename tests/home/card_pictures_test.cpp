/*
 * Checks that a card's picture is drawn once, shared by those who show it and freed with the last
 * of them. The fixture writes a pack holding only card_101 into a temporary directory and shuts
 * the asset store down after the test.
 */
#include "home/card_pictures.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"

namespace Pelorin::Match3::Tools {
namespace {

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)";

class CardPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto file = [](std::string address) {
      return std::pair{engine::testing::Entry(std::move(address), "image", {}, kSquare),
                       std::string(kSquare)};
    };
    engine::testing::WritePack(dir.Path() / "pack", "1.0.0", {file("home/card_101.svg")});
    ASSERT_TRUE(engine::Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));
  }
  void TearDown() override { engine::Assets::Shutdown(); }
  engine::testing::TempDir dir;
};

TEST_F(CardPicturesTest, APictureIsSharedWhileShownAndGoesWithTheLastView) {
  auto shown = CardPictures::CardImage("card_101");
  ASSERT_TRUE(shown);
  EXPECT_EQ(CardPictures::CardImage("card_101"), shown) << "drawn once while a view shows it";
  // A weak handle does not keep the sprite alive, so it empties below only if CardPictures itself
  // holds no strong one.
  engine::Weak<engine::Sprite> drawn = shown;
  shown = nullptr;
  EXPECT_EQ(drawn.Raw(), nullptr) << "its pixels go once no view shows it";
  EXPECT_TRUE(CardPictures::CardImage("card_101")) << "and it is drawn again when asked";
  EXPECT_FALSE(CardPictures::CardImage("card_999"));
  // Asked twice, so that whatever the first miss left behind cannot pass for a picture.
  EXPECT_FALSE(CardPictures::CardImage("card_999")) << "a missing picture stays missing";
}

}  // namespace
}  // namespace Pelorin::Match3::Tools
