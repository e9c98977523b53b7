/*
 * Runs the battle resource loader against a small content pack written to a temporary folder, from
 * the first load to the release. Loading proceeds over frames, so a test has to step them before
 * it looks at the loader's dictionaries. Pools are made in a separate call after the load, and the
 * Create and Remove calls then work on the stored layouts and those pools. The loader, the
 * configuration tables, the battle records and the pools are global, so the fixture sets them up
 * for each test and drops them afterwards.
 */
#include "config/battle_resource_loader.h"

#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "config/config_fixture.h"
#include "config/config_resource_loader.h"
#include "config/content/content_manager.h"
#include "core/frame_fixture.h"
#include "core/random_tool.h"
#include "engine/assets/pool.h"
#include "engine/scene/scene_object.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {
namespace {

using engine::Ref;
using Types::ColorType;
using Types::ItemType;
using zintaro::testing::ContentFile;
using zintaro::testing::LogCapture;
using zintaro::testing::PackFile;

// SVG text serves as the picture, although its address in the pack ends in .png.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="red"/></svg>)";

/// A layout whose root object carries the layout's name.
PackFile Layout(const std::string& address, std::vector<std::string> labels = {}) {
  // The name is the address without folder and ending, so BattleItems/Item1.lua gives Item1. It is
  // pasted into the Lua text unescaped and must not hold a quote.
  const auto name = engine::Asset::NameOf(address);
  return {address, "layout", std::move(labels), "return { name = \"" + name + "\" }"};
}

// Sets up two heroes. The player has card 101 with its own skin, one unlocked perk and one locked;
// the opponent has card 102 with a skin that belongs to card 101, so both the accepted and the
// rejected path run in each load.
class BattleLoaderTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    board = engine::SceneObject::Create("Board");
    // Files with a label can be loaded as a group; those without one, such as the roles and the
    // perk, can be reached by address only.
    std::vector<PackFile> files = {
        Layout("BattleItems/Item1.lua", {"BT_Items"}),
        Layout("BattleItems/Item2.lua", {"BT_Items"}),
        Layout("BattleItems/Item3.lua", {"BT_Items"}),
        Layout("BattleItems/ItemCrown.lua", {"BT_Items"}),
        Layout("BattleCells/Cell.lua", {"BT_Cells"}),
        Layout("BattleCovers/CoverVineRH.lua", {"BT_Covers"}),
        Layout("BattleCovers/CoverCellRainbow.lua", {"BT_Covers"}),
        Layout("BattleFX/FX_Bomb.lua", {"BT_FX"}),
        Layout("BattleFX/FX_Mode424_Line_Blue.lua", {"MODE_424"}),
        Layout("BattleFX/FX_Mode421_Green.lua", {"MODE_421"}),
        Layout("BattleRoles/Role_101.lua"),
        Layout("BattleRoles/Role_102.lua"),
        Layout("BattleRolesSkin/Role_101-110101.lua"),
        Layout("BattlePerks/Perks_201.lua"),
        Layout("BattleUI/ResultView.lua"),
        Layout("BattleUI/TipView.lua", {"BT_UI"}),
        Layout("Loadings/Loading_1.lua"),
        Layout("Loadings/Loading_2.lua"),
        Layout("RolesSkinEffect/skin_effect_Role_110101.lua"),
        {"CameraShake.json", "text", {}, R"({"Duration": 0.4})"},
        {"PageConfig/en/skin_110101.png", "image", {}, kSquare},
    };
    // The real level files are used, so the level checks depend on the content folder. Their
    // addresses in the pack drop the leading levels folder.
    for (int i = 0; i < 4; ++i) {
      const auto file = "levels/BattleLevels/level_0" + std::to_string(i) + ".json";
      files.push_back(
          {"BattleLevels/level_0" + std::to_string(i) + ".json", "text", {"BT_Levels"}, ContentFile(file)});
    }
    zintaro::testing::OpenContent(_dir, files);
    engine::SceneObject::Create("CoroutineHelper")->AddComponent<Pelorin::Tools::CoroutineHelper>();

    auto configs = ConfigResourceLoader::Instance();
    auto card = [](int id) {
      auto c = engine::MakeRef<Datas::CardConfig>();
      c->id = id, c->icon = "card_" + std::to_string(id);
      return c;
    };
    configs->CardConfigs = ConfigList<Datas::CardConfig>({card(101), card(102)});
    auto skin = engine::MakeRef<Datas::SkinConfig>();
    // The skin names its card, and this link is what makes the same skin invalid for the
    // opponent's card 102.
    skin->skin_id = 110101, skin->card_id = 101, skin->skin_icon = "skin_110101";
    configs->SkinConfigs = ConfigList<Datas::SkinConfig>({skin});

    using Datas::BattleInfo;
    BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
    // The mode numbers choose the extra effects: 424 and 421 match the labels MODE_424 and
    // MODE_421 in the pack.
    BattleInfo::InitInfo->modeArray = {424, 421};
    // Limits random colours to Color1 up to Color4.
    BattleInfo::InitInfo->colorNum = 4;
    BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::UserInfo->CardId = 101, BattleInfo::UserInfo->SkinId = 110101;
    BattleInfo::UserInfo->Perks1Id = 201, BattleInfo::UserInfo->IsPerks1Unlocked = true;
    BattleInfo::UserInfo->Perks2Id = 202;  // locked: not loaded
    BattleInfo::OpInfo = engine::MakeRef<Datas::PlayerData>();
    BattleInfo::OpInfo->CardId = 102, BattleInfo::OpInfo->SkinId = 110101;  // the skin of another hero
    BattleInfo::OpInfo->Perks1Id = 201, BattleInfo::OpInfo->IsPerks1Unlocked = true;
  }
  void TearDown() override {
    // This drops the global instance only. The fixture's own member still holds the loader, which
    // lives until the fixture itself is destroyed.
    BattleResourceLoader::ResetSingleton();
    ConfigResourceLoader::ResetSingleton();
    ContentManager::Destroy();
    Datas::BattleInfo::InitInfo = nullptr;
    Datas::BattleInfo::UserInfo = Datas::BattleInfo::OpInfo = nullptr;
    engine::Pools::DestroyAll();
    zintaro::testing::CloseContent();
    FrameTest::TearDown();
  }
  /// Loads the battle and makes the pools; true when the load called back.
  bool Load() {
    int calls = 0;
    // The load goes on during the steps that follow, so the counter is read after them.
    loader->LoadResource([&] { ++calls; });
    Steps(20);
    loader->CreatePools();
    // Demanding exactly one call also catches a load that reports its end twice.
    return calls == 1;
  }

  engine::testing::TempDir _dir;
  // Members are built before SetUp runs, so the loader is created while no content is open;
  // creating it must not need the pack.
  Ref<BattleResourceLoader> loader = BattleResourceLoader::Instance();
  Ref<engine::SceneObject> board;
};

TEST_F(BattleLoaderTest, TheLoadFillsTheStoreAndEndsThoughAtlasesAndClipsAreMissing) {
  // Starts before the load, because the messages checked below are written while it runs.
  LogCapture log;
  ASSERT_TRUE(Load()) << "missing labels end their steps instead of stalling the load";
  EXPECT_TRUE(log.Has("Atlas-BattleUI_1")) << "what is missing is named";
  EXPECT_TRUE(log.Has("Loc-Battle_Atlas"));

  EXPECT_EQ(loader->ItemPrefabDict.Count(), 4);
  EXPECT_TRUE(loader->CellPrefab);
  ASSERT_EQ(loader->BattleLevels.size(), 4u);
  EXPECT_EQ(loader->CurBattleLevel.Width, 7);
  // The tile layer is one flat list with an entry for each cell: 7 * 7 = 49.
  EXPECT_EQ(loader->CurBattleLevel.Step0.TileLayer.TileElements.size(), 49u);
  for (const char* fx : {"FX_Bomb", "FX_Mode424_Line_Blue", "FX_Mode421_Green"})
    EXPECT_TRUE(loader->FXPrefabDict.ContainsKey(fx)) << fx;
  EXPECT_TRUE(loader->CameraShakeData);
  EXPECT_FLOAT_EQ(loader->CameraShakeData->Duration, 0.4f);

  // A role with a skin is filed under card and skin together, a base role under its card alone.
  EXPECT_TRUE(loader->RolePrefabDict.ContainsKey("Role_101-110101"));
  EXPECT_TRUE(loader->RolePrefabDict.ContainsKey("Role_102"))
      << "another hero's skin falls back to the base hero";
  EXPECT_TRUE(log.Has("None Skin Config: 110101"));
  // The load writes to the battle records: a rejected skin is set to 0, so later code sees a hero
  // without a skin.
  EXPECT_EQ(Datas::BattleInfo::OpInfo->SkinId, 0);
  EXPECT_EQ(Datas::BattleInfo::UserInfo->SkinId, 110101) << "only the records of the rejected skin's card";
  EXPECT_TRUE(log.Has("PageConfig/en/card_102.png")) << "a rejected skin asks for the card's own image";
  EXPECT_FALSE(log.Has("LoadAsset Failed->ConfigImages/skin_110101.png"))
      << "the page pictures are tried next";
  EXPECT_EQ(loader->CardSpriteDict.Count(), 1)
      << "the skin's image; the card without one, and without the locked card's either, files nothing";
  EXPECT_EQ(ContentManager::Instance()->HeldHandleCount(), 1) << "the image's load is held for its owner";
  // Both players carry perk 201, which is filed under one key; perk 202 is locked.
  EXPECT_EQ(loader->PerksPrefabDict.Count(), 1) << "the shared perk once, the locked one not at all";

  int again = 0;
  loader->LoadResource([&] { ++again; });
  Steps(5);
  EXPECT_EQ(again, 0) << "a loader loads once and a repeated load never calls back";
}

TEST(BattleLoaderKeysTest, ItemKeysFollowTypeColourAndLeader) {
  // Colours 1 and 2 trade places on the client that does not lead: there Color1 gives Item2 and
  // Color2 gives Item1, while Color3 stays Item3. An empty key means that this type and colour
  // have no item layout. Skulls show that the colour counts too, with none for Color1 but one for
  // Color4.
  const struct {
    ItemType type;
    ColorType color;
    bool leader;
    const char* key;
  } cases[] = {
      {ItemType::NormalColor, ColorType::Color1, true, "Item1"},
      {ItemType::NormalColor, ColorType::Color1, false, "Item2"},
      {ItemType::NormalColor, ColorType::Color2, false, "Item1"},
      {ItemType::NormalColor, ColorType::Color3, false, "Item3"},
      {ItemType::Bomb, ColorType::Color6, true, "ItemBomb6"},
      {ItemType::Skull, ColorType::Color1, true, ""},
      {ItemType::Skull, ColorType::Color4, false, "ItemSkull4"},
      {ItemType::Diamond, ColorType::Color2, true, ""},
      {ItemType::DoubleBomb, ColorType::Color3, true, ""},
      {ItemType::BatNormal, ColorType::Color3, true, ""},
      {ItemType::Crown, ColorType::None, true, "ItemCrown"},
      {ItemType::NormalColor, ColorType::Any, true, ""},
      {ItemType::Lightning, ColorType::Color12, true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BattleResourceLoader::GetItemKey(c.type, c.color, c.leader), c.key)
        << static_cast<int>(c.type) << "/" << static_cast<int>(c.color) << "/" << c.leader;
  // Cover keys do not simply repeat the enum's name: VineBomb becomes CoverVineBB.
  EXPECT_EQ(BattleResourceLoader::GetCoverKey(Types::CoverType::VineBomb), "CoverVineBB");
  EXPECT_EQ(BattleResourceLoader::GetCoverKey(Types::CoverType::ExtraMove), "CoverCellExtraMove");
}

TEST_F(BattleLoaderTest, PooledItemsAreReusedAndRemovesIgnoreForeignObjects) {
  ASSERT_TRUE(Load());
  const auto parent = board->GetTransform();
  // The quaternion takes w first, so (1, 0, 0, 0) is no rotation.
  auto crown = loader->CreateItem(ItemType::Crown, ColorType::None, {1, 2, 0}, glm::quat(1, 0, 0, 0), parent);
  ASSERT_TRUE(crown);
  EXPECT_EQ(crown->Name(), "ItemCrown");
  // A skull in Color1 has an empty key, so nothing can be created for it.
  EXPECT_FALSE(loader->CreateItem(ItemType::Skull, ColorType::Color1, {}, glm::quat(1, 0, 0, 0), parent));

  loader->RemoveItem(crown->GetTransform());
  EXPECT_FALSE(crown->ActiveSelf()) << "parked in its pool";
  auto again = loader->CreateItem(ItemType::Crown, ColorType::None, {}, glm::quat(1, 0, 0, 0), parent);
  // Comparing the pointers proves reuse; a fresh copy of the layout would have the same name.
  EXPECT_EQ(again.Get(), crown.Get()) << "the parked object comes back";

  auto stranger = engine::SceneObject::Create("Stranger", parent);
  // Items and covers differ for objects from elsewhere: RemoveItem leaves them as they are, while
  // RemoveCover still switches them off.
  loader->RemoveItem(stranger->GetTransform());
  EXPECT_TRUE(stranger->ActiveSelf()) << "the item pool did not spawn it";
  auto cover = stranger->AddComponent<Views::CoverView>();
  loader->RemoveCover(cover);
  EXPECT_FALSE(stranger->ActiveSelf()) << "a foreign cover is only deactivated";

  auto init = loader->CreateInitItem(parent);
  ASSERT_TRUE(init);
  // The initial item comes back switched off, so whoever asks for it has to activate it.
  EXPECT_FALSE(init->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(loader->CreateFX(Types::FXType::FX_Bomb, {}, glm::quat(1, 0, 0, 0), parent));
  // The pack holds no layout for this effect, and the answer is null.
  EXPECT_FALSE(loader->CreateFX(Types::FXType::FX_Nice, {}, glm::quat(1, 0, 0, 0), parent));
  EXPECT_TRUE(loader->CreateCellCover(nullptr, Types::CoverType::Rainbow, {}, glm::quat(1, 0, 0, 0), parent));
}

TEST_F(BattleLoaderTest, ARandomColourItemDrawsOnceWithinTheBattleColours) {
  ASSERT_TRUE(Load());
  using Pelorin::Match3::Tools::RandomTool;
  RandomTool::SetSeed(77);
  // The drawn number is the colour's own value. With four colours the range runs from 2 up to but
  // not including 6, which covers Color1 to Color4.
  const int expected = RandomTool::Range(2, 6);
  RandomTool::SetSeed(77);
  ColorType color = ColorType::None;
  loader->CreateRandomColorItem(ItemType::NormalColor, {}, glm::quat(1, 0, 0, 0), board->GetTransform(),
                                color);
  EXPECT_EQ(static_cast<int>(color), expected);
  EXPECT_GE(color, ColorType::Color1);
  EXPECT_LE(color, ColorType::Color4);
  // The next number shows how far the sequence has moved. It equals the one after a single Range
  // call, so a second draw inside the creation would break the match.
  const auto after = RandomTool::Next();
  RandomTool::SetSeed(77);
  RandomTool::Range(2, 6);
  EXPECT_EQ(RandomTool::Next(), after) << "exactly one draw";
}

TEST_F(BattleLoaderTest, HeroesInterfaceLayoutsAndSpritesComeFromTheStore) {
  ASSERT_TRUE(Load());
  const auto parent = board->GetTransform();
  for (auto [card, skin] : {std::pair{101, 110101}, {102, 999}})
    ASSERT_TRUE(loader->CreateRole(card, skin, parent)) << card << "-" << skin;
  EXPECT_EQ(loader->CreateRole(101, 110101, parent)->Name(), "Role_101-110101");
  // The base layout of hero 101 is in the pack, but the load fetched only the skinned one, and
  // CreateRole does not fall back to a layout that is not in the store.
  EXPECT_FALSE(loader->CreateRole(101, 0, parent)) << "only the hero's skin was loaded";
  EXPECT_EQ(loader->CreateRole(102, 999, parent)->Name(), "Role_102") << "no skin layout: the base hero";
  EXPECT_FALSE(loader->CreatePerks(202, parent));

  EXPECT_FALSE(loader->UIPrefabDict.ContainsKey("ResultView"));
  // ResultView has no label, so the load skipped it. No frame runs between this call and its
  // result, which means the layout is fetched on the spot.
  ASSERT_TRUE(loader->CreateUI("ResultView", parent));
  EXPECT_EQ(loader->CreateUI("ResultView", parent)->Name(), "ResultView");
  EXPECT_TRUE(loader->UIPrefabDict.ContainsKey("ResultView")) << "kept for the next call";
  LogCapture log;
  EXPECT_FALSE(loader->CreateUI("Nowhere", parent));
  EXPECT_TRUE(log.Has("BattleUIPrefab:Nowhere is null"));

  // The miss is stored too, so the key alone does not tell whether a sprite exists; read the value
  // as well.
  EXPECT_FALSE(loader->GetElementSprite("element_501"));
  EXPECT_TRUE(loader->ElementSprites.ContainsKey("element_501")) << "a missing sprite is cached as missing";
}

TEST_F(BattleLoaderTest, OnDemandLoadsAnswerFromTheStoreFirstAndTheLaterLoadingScreenWins) {
  ASSERT_TRUE(Load());
  std::vector<std::string> got;
  auto record = [&](BattleResourceLoader::LayoutRef layout) {
    // A callback with a null layout would leave the text null in the list, so the comparisons
    // below also prove that none came.
    got.push_back(layout ? layout->Name() : "null");
  };
  // The folder does not exist in the pack. The store is searched by the short name TipView, so two
  // layouts with the same file name would be taken for one.
  loader->LoadPrefabResource("Some/Where/TipView.lua", record);  // a short name the interface labels hold
  Steps(1);
  loader->LoadPrefabResource("BattleUI/ResultView.lua", record);
  Steps(3);
  loader->LoadPrefabResource("Nowhere/Absent.lua", record);
  Steps(3);
  EXPECT_EQ(got, (std::vector<std::string>{"TipView", "ResultView"})) << "a failed load does not call back";

  got.clear();
  loader->LoadRoleSkinEffectPrefab(0, record);
  loader->LoadRoleSkinEffectPrefab(110101, record);
  Steps(3);
  loader->LoadRoleSkinEffectPrefab(110101, record);
  Steps(2);
  EXPECT_EQ(got, (std::vector<std::string>{"skin_effect_Role_110101", "skin_effect_Role_110101"}))
      << "skin 0 never calls back; the second answer comes from the store";

  int done = 0;
  // Both requests start in the same frame. The first one's callback is dropped with it, so a
  // caller cannot count on hearing back.
  loader->LoadLoadingPrefab("Loadings/Loading_1.lua", [&] { ++done; });
  loader->LoadLoadingPrefab("Loadings/Loading_2.lua", [&] { ++done; });
  Steps(3);
  EXPECT_EQ(done, 1) << "the second request stops the first";
  ASSERT_TRUE(loader->LoadingPrefab);
  EXPECT_EQ(loader->LoadingPrefab->Name(), "Loading_2");
}

TEST_F(BattleLoaderTest, ReleaseDropsTheLoaderAndItsPools) {
  ASSERT_TRUE(Load());
  EXPECT_EQ(engine::Pools::Count(), 5);
  loader->Release();
  EXPECT_EQ(engine::Pools::Count(), 0);
  auto fresh = BattleResourceLoader::Instance();
  // The member keeps the old loader alive, so the new one cannot get the same address by chance.
  EXPECT_NE(fresh.Get(), loader.Get());
  EXPECT_EQ(fresh->ItemPrefabDict.Count(), 0) << "the next battle starts from an empty store";
  // Pools can be made before anything is loaded; they just start with nothing spawned.
  fresh->CreatePools();
  EXPECT_EQ(engine::Pools::Find("ItemPool")->SpawnedCount(), 0);
}

TEST_F(BattleLoaderTest, ReleaseCollectsWhatTheScriptsLetGoOf) {
  // A script that looked at a battle's object and dropped it leaves garbage that holds it
  // (and through it the pictures it shows) until a collection.
  auto env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
  auto probe = engine::SceneObject::Create("Probe");
  env->Env()->Run("local seen = Native.engine.SceneObject.Find('Probe')", "glance");
  // The weak handle does not keep the object alive, and its raw pointer shows whether anyone else
  // still does.
  engine::Weak<engine::SceneObject> held(probe.Get());
  probe->DestroyNow();
  // Destroying the object and dropping this reference leaves the script's unused local as its one
  // holder.
  probe = nullptr;
  // A condition for the test: had the garbage gone already, the check after the release would
  // prove nothing.
  ASSERT_TRUE(held.Raw()) << "the script's garbage still holds it";
  ASSERT_TRUE(Load());
  loader->Release();
  EXPECT_FALSE(held.Raw());
  OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
}

}  // namespace
}  // namespace Pelorin::Match3::Services
