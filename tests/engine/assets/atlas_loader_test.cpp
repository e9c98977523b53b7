/*
 * Loads sprite atlases from a temporary pack and checks what they hand out, both for an atlas of
 * its own and for one placed on a named sheet. An atlas file lists pictures by address, so the
 * pack must hold those pictures too, and one that is absent fails the whole atlas. Assets must be
 * initialised after the pack is written and shut down before the test ends; sheets are shared by
 * name and are cleared separately.
 */
#include "engine/assets/atlas_loader.h"

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/scene.h"

namespace engine::testing {
namespace {

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)";

TEST(AtlasLoader, AnAtlasPacksThePicturesItNamesAndFailsNamingAMissingOne) {
  SceneManager::Shutdown();
  TempDir dir;
  // Uses the same text for the digest and the stored bytes, so an entry always matches its file.
  auto file = [](std::string address, std::string kind, std::string text) {
    return std::pair{Entry(std::move(address), std::move(kind), {}, text), text};
  };
  WritePack(dir.Path() / "pack", "1.0.0",
            {file("art/a.svg", "image", kSquare), file("art/b.svg", "image", kSquare),
             file("BattleAtlas/Good.spriteatlas", "atlas",
                  R"({"sprites": [{"name": "a", "address": "art/a.svg", "size": [16, 16]},
                                  {"name": "b", "address": "art/b.svg", "pivot": [0.5, 0], "border": [1, 1, 1, 1]}]})"),
             file("BattleAtlas/Bad.spriteatlas", "atlas",
                  R"({"sprites": [{"name": "c", "address": "art/missing.svg"}]})")});
  ASSERT_TRUE(Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));

  auto good = Assets::Load<SpriteAtlas>("BattleAtlas/Good.spriteatlas");
  ASSERT_TRUE(good->Succeeded()) << good->Error();
  auto atlas = good->ResultAs<SpriteAtlas>();
  EXPECT_EQ(atlas->Name(), "Good");
  EXPECT_EQ(atlas->SpriteCount(), 2);
  EXPECT_TRUE(atlas->GetSprite("a"));
  // "c" belongs to the other atlas; an unknown name gives an empty sprite.
  EXPECT_FALSE(atlas->GetSprite("c"));

  auto bad = Assets::Load<SpriteAtlas>("BattleAtlas/Bad.spriteatlas");
  EXPECT_FALSE(bad->Succeeded());
  // The error names the picture's address, not just the atlas that asked for it.
  EXPECT_NE(bad->Error().find("art/missing.svg"), std::string::npos) << bad->Error();
  Assets::Shutdown();
}

// An atlas that names a sheet puts its pictures there, beside the sheet's others: its
// sprites, by their own names, share the sheet's page.
TEST(AtlasLoader, AnAtlasOnASheetHandsOutSpritesOfTheSheetsPage) {
  SceneManager::Shutdown();
  TempDir dir;
  const std::string shared =
      R"({"sheet": "panels", "sprites": [{"name": "a", "address": "art/a.svg", "size": [16, 16]}]})";
  WritePack(dir.Path() / "pack", "1.0.0",
            {{Entry("art/a.svg", "image", {}, kSquare), kSquare},
             {Entry("Shared.spriteatlas", "atlas", {}, shared), shared}});
  ASSERT_TRUE(Assets::Initialise({dir.Path() / "pack", dir.Path() / "cache", {}}));
  // Puts a picture on the sheet first, so there is a page for the atlas to join and a texture to
  // compare with.
  auto beside = SpriteSheet::Named("panels").Add("panel", Image(8, 8));
  auto loaded = Assets::Load<SpriteAtlas>("Shared.spriteatlas");
  ASSERT_TRUE(loaded->Succeeded()) << loaded->Error();
  auto sprite = loaded->ResultAs<SpriteAtlas>()->GetSprite("a");
  ASSERT_TRUE(sprite);
  // GetSprite hands out a copy, which the suffix on the name shows.
  EXPECT_EQ(sprite->Name(), "a(Clone)");
  EXPECT_EQ(sprite->GetTexture(), beside->GetTexture());
  // The size in the atlas file wins over the picture's own: the square is 4 wide but takes up 16
  // on the page.
  EXPECT_EQ(sprite->TextureRect().width, 16);
  Assets::Shutdown();
  // Shutting Assets down is not relied on to empty the named sheets, which a later test could
  // otherwise find filled.
  SpriteSheet::ClearAll();
}

}  // namespace
}  // namespace engine::testing
