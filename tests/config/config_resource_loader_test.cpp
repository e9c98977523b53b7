/*
 * Carries configuration tables from JSON through the Lua manager into typed rows, then checks the
 * lookups built on those rows. One fixture opens a pack of the shipped scripts and tables, with
 * chosen tables overridden, and its `Open` must come before any load because it also creates the
 * Lua environment. Frames are stepped by hand there, so how many frames a load takes is part of
 * what is checked. The other fixture needs neither content nor frames and puts rows straight into
 * the loader. Both use the one loader singleton, which each tear-down resets so that no rows reach
 * the next test.
 */
#include "config/config_resource_loader.h"
#include "build_paths.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <map>

#include "config/config_fixture.h"
#include "core/frame_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/lua_env_manager.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Services {
namespace {

using zintaro::testing::ContentFile;
using zintaro::testing::LogCapture;
using zintaro::testing::PackFile;

/// The shipped manager, constants and tables, with some tables replaced or removed.
class ConfigLoaderTest : public Pelorin::Tools::testing::FrameTest {
 protected:
  // `tables` maps a table's name without extension to its JSON text. A text replaces the shipped
  // table, and an empty one leaves the table out of the pack altogether, as the flag_config case
  // does. `files` adds further entries such as layouts and is taken by value because the scripts
  // and tables are appended to it.
  void Open(const std::map<std::string, std::string>& tables = {}, std::vector<PackFile> files = {}) {
    auto script = [&](const std::string& module) {
      // A .lua file from the content folder enters the pack as a .txt asset labelled LuaScripts,
      // with its folder path kept as part of the address.
      files.push_back({module + ".txt", "script", {"LuaScripts"}, ContentFile("scripts/" + module + ".lua")});
    };
    script("OrlamLua/Managers/ConfigManager");
    for (const char* m : {"constant_config", "names_config", "flag_names_config"})
      script(std::string("Game/Config/CustomData/") + m);
    std::map<std::string, std::string> all;
    for (const auto& e : std::filesystem::directory_iterator(
             std::filesystem::path(zintaro::testing::ContentDir()) / "tables/Configs"))
      all[e.path().stem().string()] = ContentFile("tables/Configs/" + e.path().filename().string());
    // Applied after the shipped tables are read, so an override wins, and the map keeps one text
    // for each name.
    for (const auto& [name, text] : tables) all[name] = text;
    for (const auto& [name, text] : all)
      if (!text.empty()) files.push_back({"Configs/" + name + ".json", "text", {}, text});
    zintaro::testing::OpenContent(_dir, files);
    // Created once the pack is open, since the scripts it is to run are in that pack.
    OrlamEngine::Lua::LuaEnvManager::CreateInstance();
  }
  /// Runs the copy as the one step of a task; true when the task completed.
  bool Load() {
    auto helper =
        engine::SceneObject::Create("CoroutineHelper")->AddComponent<Pelorin::Tools::CoroutineHelper>();
    bool done = false;
    const int task = helper->CreateCoroutineTask([&] { done = true; });
    // Handed over directly because this path does not go through `Init`; the step below needs the
    // task's helper in place.
    loader->_ieHelper = helper;
    // A local copy, so the step captures its own reference to the loader and not the fixture's
    // `this`.
    auto l = loader;
    helper->AddTaskStep(task, [l](int id) { return l->LoadConfigFromLua(id); });
    // Seven frames are fewer than the nine the copy takes, so the task must still be open; four
    // more make eleven, enough to finish. Moving tables between groups is fine, but changing the
    // number of groups means changing these counts.
    Steps(7);
    EXPECT_FALSE(done) << "nine frames, one group each";
    Steps(4);
    return done;
  }
  void TearDown() override {
    // The loader goes first, then the Lua environment, then the content that served both, and the
    // frame fixture last.
    ConfigResourceLoader::ResetSingleton();
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    zintaro::testing::CloseContent();
    FrameTest::TearDown();
  }

  engine::testing::TempDir _dir;
  // Fetched when the fixture is constructed, before a pack is open; only the loads need content.
  engine::Ref<ConfigResourceLoader> loader = ConfigResourceLoader::Instance();
};

TEST_F(ConfigLoaderTest, StartUpCopiesEveryShippedTableIntoRows) {
  Open();
  LogCapture log;
  ASSERT_TRUE(Load());
  // The streamed `front()` is evaluated only when the expectation fails, that is, when there is a
  // line to show.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_FALSE(LuaConfigReader::IsReading()) << "the manager is released at the end";

  const std::pair<const char*, int> counts[] = {
      {"card", loader->CardConfigs.Count()},       {"skin", loader->SkinConfigs.Count()},
      {"prop", loader->PropConfigs.Count()},       {"ai", loader->AILevelConfigs.Count()},
      {"sticker", loader->StickerConfigs.Count()}, {"popup", loader->PopWindowConfigs.Count()},
      {"id", loader->IdConfigs.Count()},           {"ladder", loader->highLadderConfigs.Count()},
      {"icon", loader->IconSortConfigs.Count()},   {"papa", loader->PapaLadderConfigs.Count()},
      {"gift", loader->CommonGiftConfigs.Count()},
  };
  // Asks only for some rows, not exact numbers, so the shipped tables can grow without breaking
  // the test.
  for (const auto& [table, count] : counts) EXPECT_GT(count, 0) << table;

  const auto card = loader->GetCardConfig(101);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->icon, "card_101");
  EXPECT_EQ(card->unlock_key, "card.unlock.101");
  const auto skin = loader->GetSkinConfig(110101);
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->card_id, 101);
  EXPECT_EQ(loader->AILevelConfigs[0]->AreaRatios.Count(), 3);
  // Indexed by position, so this and the next check depend on the order of the rows in the shipped
  // popup table.
  EXPECT_EQ(loader->PopWindowConfigs[5]->name, "StageGift");
  EXPECT_EQ(loader->PopWindowConfigs[5]->time_interval, 600000);
  EXPECT_TRUE(loader->ConstConfig && loader->ConstConfig->popupTimesLimit > 0);
  EXPECT_GE(loader->Inter_Cup.Count(), 3) << "the advert pacing reads three bands";
  // The two lists are read side by side, one entry of each per band, so their lengths must match.
  EXPECT_EQ(loader->Inter_Cup.Count(), loader->Inter_Level.Count());
  EXPECT_FALSE(loader->NameConfigs.empty());
  EXPECT_EQ(loader->FlagNameConfigs.front(), "US");
  // A key is the book number followed by the page digit, so 11 is page 1 of book 1, while 1 alone
  // stands for the whole book.
  EXPECT_EQ(loader->GetBookPrize(11).Count(), 3) << "book 1, page 1";
  EXPECT_EQ(loader->GetBookPrize(1).Count(), 12) << "all of book 1";
  // Every hero's skins and catalogue entries agree with the hero table.
  for (const auto& s : loader->SkinConfigs) {
    EXPECT_TRUE(loader->GetCardConfig(s->card_id)) << s->skin_id;
    // Skin 110101 gives 10101 after the subtraction and 101 after the integer division, which is
    // its card; the last two digits tell apart the skins of one card.
    EXPECT_EQ((s->skin_id - 100000) / 100, s->card_id) << "the battle load's skin rule";
    EXPECT_TRUE(loader->GetIdConfig(s->skin_id)) << s->skin_id;
  }
  for (const auto& c : loader->CardConfigs) EXPECT_TRUE(loader->GetIdConfig(c->id)) << c->id;
  // A card's regular offers sell copies of that card: one, and five.
  for (const auto& c : loader->CardConfigs)
    for (const auto& [giftId, copies] : {std::pair{c->onecard, 1}, std::pair{c->fivecard, 5}}) {
      // A 0 in the card's column means that it has no such offer, so there is nothing to look up.
      if (giftId == 0) continue;
      const auto gift = loader->GetCommonGiftConfig(giftId);
      ASSERT_TRUE(gift) << c->id << " names offer " << giftId;
      EXPECT_EQ(gift->card_id, c->id) << giftId;
      EXPECT_EQ(gift->count, copies) << giftId;
    }
}

TEST_F(ConfigLoaderTest, TheStartUpLoadRunsOnceBesideTheLaunchAssetsAndNamesWhatIsMissing) {
  Open({}, {{"Prefabs/LoadingView.lua", "layout", {}, "return { name = 'LoadingView' }"},
            {"Prefabs/UITextTips.lua", "layout", {}, "return { name = 'UITextTips' }"}});
  // The helper is only placed in the scene here; unlike in `Load`, the test does not assign it to
  // the loader.
  engine::SceneObject::Create("CoroutineHelper")->AddComponent<Pelorin::Tools::CoroutineHelper>();
  LogCapture log;
  int done = 0;
  loader->Init();
  loader->LoadResource([&] { ++done; });
  loader->LoadResource([&] { ++done; });
  // This count comes from the second call, which does not wait for the load in progress. The first
  // call's callback arrives with the frames below and makes it 2.
  EXPECT_EQ(done, 1) << "a call during the first load answers at once";
  Steps(12);
  EXPECT_EQ(done, 2);
  EXPECT_GT(loader->CardConfigs.Count(), 0);
  EXPECT_TRUE(loader->LoadingPrefab && loader->TextTipPrefab);
  EXPECT_FALSE(loader->TipPrefab);
  // TipView is left out of the files on purpose: its field stays null, the log names its address,
  // and the callback still runs.
  EXPECT_TRUE(log.Has("Prefabs/TipView.lua")) << "the missing layout is named and the load still ends";
}

TEST_F(ConfigLoaderTest, ABrokenOrMissingTableIsNamedLeftEmptyAndTheStepStillEnds) {
  // The row is valid JSON with two good columns, yet one absent required column empties the whole
  // table, so no half-filled card can be looked up.
  Open({{"card_config", R"([{"id": 101, "icon": "a"}])"},  // no "sort" and the rest
        {"flag_config", ""}});                             // no file at all
  LogCapture log;
  ASSERT_TRUE(Load()) << "start-up does not wait on a broken table";
  EXPECT_TRUE(log.Has("card_config")) << "the table is named";
  EXPECT_TRUE(log.Has("\"sort\"")) << "and the column";
  EXPECT_TRUE(log.Has("flag_config"));
  EXPECT_EQ(loader->CardConfigs.Count(), 0);
  EXPECT_FALSE(loader->GetCardConfig(101));
  EXPECT_EQ(loader->FlagConfigs.Count(), 0);
  // Skins and icons show that a failed table does not stop the ones copied after it.
  EXPECT_GT(loader->SkinConfigs.Count(), 0) << "the tables after it still load";
  EXPECT_GT(loader->IconSortConfigs.Count(), 0);
}

TEST_F(ConfigLoaderTest, AbsentTextsStayNullAndEnumerationsPassThrough) {
  Open({{"skin_config", R"([{"id": 1, "card_id": 5, "skin_type": 9, "skin_id": 100501, "param1": 0, "rate": 0,
                           "buy_type": 0, "goods_id": 0}])"}});
  ASSERT_TRUE(Load());
  const auto skin = loader->GetSkinConfig(100501);
  ASSERT_TRUE(skin);
  // The row has no "frame" column. Unlike the missing "sort" of a card, this leaves the text
  // without a value and does not reject the table.
  EXPECT_FALSE(skin->frame.has_value());
  EXPECT_EQ(static_cast<int>(skin->Gete_skin_type()), 9);
}

/// Sticker rows (id, belong, page) as the table holds them.
std::string Stickers(std::initializer_list<std::array<int, 3>> rows) {
  // Rows are written in the order given, which the key tests depend on. Each triple is id, book,
  // page: {1, 1, 2} becomes id 1, page 2, belong 1. The size check puts a comma before every row
  // but the first, as the text then holds more than the opening bracket.
  std::string text = "[";
  for (const auto& [id, belong, page] : rows)
    text += fmt::format(R"({}{{"id": {}, "type": 0, "unlock": 0, "page": {}, "belong": {}, "cover": 0,
                           "totalcount": 0, "compensation": 0}})",
                        text.size() > 1 ? "," : "", id, page, belong);
  return text + "]";
}

TEST_F(ConfigLoaderTest, PageAndBookKeysShareOneMapAndTheFirstStoredWins) {
  // Book 1 page 2 and book 12 page 5 both give the key 12.
  Open({{"sticker_config", Stickers({{1, 1, 2}, {2, 12, 5}, {3, 7, 0}})}});
  // Row 1 stores the keys 12 (book 1, page 2) and 1. Row 2 stores 125 (book 12, page 5) but finds
  // its book key 12 taken, so 12 keeps only sticker 1.
  ASSERT_TRUE(Load());
  EXPECT_EQ(loader->GetBookPrize(12).Items(), (std::vector<std::int32_t>{1})) << "the page of book 1";
  EXPECT_EQ(loader->GetBookPrize(125).Items(), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(loader->GetBookPrize(70).Items(), (std::vector<std::int32_t>{3})) << "page 0 ends the key in 0";
  // A key that nothing stored gives a null list, which callers can test for before reading it.
  EXPECT_FALSE(loader->GetBookPrize(99));
}

TEST_F(ConfigLoaderTest, InTheOtherOrderTheBookKeepsTheCollidingKey) {
  // With book 12 first, the key 12 means that whole book. Book 1's page 2 then finds the key
  // taken, but its sticker is still reached through the book key 1.
  Open({{"sticker_config", Stickers({{2, 12, 5}, {1, 1, 2}})}});
  ASSERT_TRUE(Load());
  EXPECT_EQ(loader->GetBookPrize(12).Items(), (std::vector<std::int32_t>{2})) << "all of book 12";
  EXPECT_EQ(loader->GetBookPrize(1).Items(), (std::vector<std::int32_t>{1}));
}

/// A script table as its record.
template <class T>
engine::Ref<T> Table(engine::LuaState& lua, const std::string& table) {
  // `table` is Lua source and is assigned to the global `data`, which each call overwrites, so the
  // record is read back right after the run.
  lua.Run("data = " + table, "lookup_data");
  return engine::ReadTableValue<engine::Ref<T>>(*lua.Globals(), std::string_view("data"));
}

class ConfigLookupTest : public ::testing::Test {
 protected:
  void TearDown() override { ConfigResourceLoader::ResetSingleton(); }
  template <class Row>
  static ConfigList<Row> Rows(std::initializer_list<std::pair<int, int>> values, int Row::* first,
                              int Row::* second) {
    // Each pair sets two integer fields, chosen by the caller through member pointers; the other
    // fields keep their defaults. The order of the pairs is kept, which a first-match lookup makes
    // visible.
    std::vector<engine::Ref<Row>> rows;
    for (auto [a, b] : values) {
      auto r = engine::MakeRef<Row>();
      (*r).*first = a;
      (*r).*second = b;
      rows.push_back(r);
    }
    return ConfigList<Row>(std::move(rows));
  }
  engine::Ref<ConfigResourceLoader> loader = ConfigResourceLoader::Instance();
};

TEST_F(ConfigLookupTest, LookupsTakeTheFirstMatchAndSkinsGoBySkinId) {
  loader->CardConfigs =
      Rows<Datas::CardConfig>({{7, 1}, {7, 2}}, &Datas::CardConfig::id, &Datas::CardConfig::sort);
  // Both rows have id 7, and the sort value 1 shows that the earlier one is returned.
  EXPECT_EQ(loader->GetCardConfig(7)->sort, 1);
  EXPECT_FALSE(loader->GetCardConfig(8));
  loader->SkinConfigs =
      Rows<Datas::SkinConfig>({{5, 900}, {-5, 0}}, &Datas::SkinConfig::id, &Datas::SkinConfig::skin_id);
  EXPECT_FALSE(loader->GetSkinConfig(5)) << "the row id is not the key";
  EXPECT_EQ(loader->GetSkinConfig(900)->id, 5);
  // The second row does have skin_id 0, so null here means that 0 is refused as a key, not that no
  // row matches.
  EXPECT_FALSE(loader->GetSkinConfig(0));
  EXPECT_FALSE(loader->GetSkinConfig(-5));
}

TEST_F(ConfigLookupTest, TheLadderEventsLookIsItsSecondThemeOnceTheFirstLaddersLastStepIsClaimed) {
  // The activities and the player's state are the test's alone, and go with its scripts.
  struct Clean {
    // Clears on entry as well as on exit, so activities left by an earlier test cannot count here.
    // Being the first local, it is destroyed after the others, and its destructor also runs when
    // an ASSERT returns early.
    Clean() { Managers::ActivityManager::ResetSingleton(); }
    ~Clean() {
      HttpService::Instance()->UserPapaData = nullptr;
      Managers::ActivityManager::ResetSingleton();
    }
  } clean;
  auto lua = engine::MakeRef<engine::LuaState>();
  // The record types are registered before `Table` reads any of them from this state.
  LuaDatas::DataAutoRegister::Init(lua);
  loader->PapaLadderConfigs = ConfigList<Datas::PapaLadderConfig>::New();
  // Only themes 3 and 4 get a row; theme 9, used at the end, deliberately has none.
  for (int id : {3, 4}) {
    auto row = engine::MakeRef<Datas::PapaLadderConfig>();
    row->Id = id;
    loader->PapaLadderConfigs.Add(row);
  }
  auto http = HttpService::Instance();
  // Builds the ladder event, activity 16, with the given themes. The first ladder's last reward
  // has id 5, which is the step that decides between the themes.
  auto event = [&](const std::string& themes) {
    Managers::ActivityManager::Instance()->UpdateActivityInfo(Table<LuaDatas::RewardActivityResult>(
        *lua,
        "{activityId = 16, activityInfo = {themeIds = " + themes + ", rewards1 = {{id = 1}, {id = 5}}}}"));
  };
  auto claimed = [&](int receive) {
    http->UserPapaData = Table<LuaDatas::SPapaUserData>(*lua, "{receive = " + std::to_string(receive) + "}");
  };
  // The player's state is set while no event exists; the next check reverses this, so each missing
  // half is shown to give null by itself.
  claimed(4);
  EXPECT_FALSE(loader->ChiosePapaLadderCoifig()) << "no ladder event runs";
  event("{3, 4}");
  http->UserPapaData = nullptr;
  EXPECT_FALSE(loader->ChiosePapaLadderCoifig()) << "no state of the player's";
  const struct {
    // The switch comes at the last reward's id, 5: a `receive` of 4 still gives the first theme,
    // while 5 and anything past it give the second.
    int receive, theme;
  } cases[] = {{0, 3}, {4, 3}, {5, 4}, {6, 4}};
  for (const auto& c : cases) {
    claimed(c.receive);
    auto look = loader->ChiosePapaLadderCoifig();
    ASSERT_TRUE(look) << c.receive;
    EXPECT_EQ(look->Id, c.theme) << c.receive;
  }
  // The state left by the loop is 6, past the last step, so the second theme is due but the list
  // ends at one.
  event("{3}");
  EXPECT_FALSE(loader->ChiosePapaLadderCoifig()) << "no second theme to turn to";
  event("{9, 4}");
  // With nothing claimed the first theme, 9, is chosen. It has no row, and the lookup returns null
  // without falling back to theme 4.
  claimed(0);
  EXPECT_FALSE(loader->ChiosePapaLadderCoifig()) << "a theme without its row";
}

TEST_F(ConfigLookupTest, InterPacingKeepsWhatWasReadBeforeAnError) {
  LogCapture log;
  loader->ParseInterConfig("10,3;50,2;100,1");
  EXPECT_EQ(loader->Inter_Cup.Items(), (std::vector<std::int32_t>{10, 50, 100}));
  EXPECT_EQ(loader->Inter_Level.Items(), (std::vector<std::int32_t>{3, 2, 1}));
  loader->ParseInterConfig("10,3;x,2");
  // The second parse starts from empty lists, so the three earlier bands are gone. The band "x,2"
  // adds its 2 to the levels but nothing to the cups, so after an error the lists can differ in
  // length.
  EXPECT_EQ(loader->Inter_Cup.Items(), (std::vector<std::int32_t>{10}));
  EXPECT_EQ(loader->Inter_Level.Items(), (std::vector<std::int32_t>{3, 2}));
  EXPECT_TRUE(log.Has("'x'"));
}

TEST_F(ConfigLookupTest, SpinRewardsParseInOrderAndAMalformedPartThrows) {
  const auto slots = loader->GetSpinRewards("1,101,5|2,102,10");
  ASSERT_EQ(slots.Count(), 2);
  EXPECT_EQ(slots[1]->index, 2);
  EXPECT_EQ(slots[1]->id, 102);
  EXPECT_EQ(slots[1]->count, 10);
  // The trailing bar leaves an empty last part, which counts as malformed and is not skipped.
  // Unlike the pacing text, whose error is logged, a bad reward text throws, so the caller has to
  // handle it.
  EXPECT_THROW(loader->GetSpinRewards("1,101,5|"), std::invalid_argument);
  // Each part needs its three numbers, index, id and count; here the count is absent.
  EXPECT_THROW(loader->GetSpinRewards("1,101"), std::invalid_argument);
}

}  // namespace
}  // namespace Pelorin::Match3::Services
