/*
 * Checks the tuning classes in three ways: the defaults of newly made objects, the key names in
 * the shipped JSON files, and the result of loading through TuningAssets. The first two need no
 * open content, since the files are read as plain text. The loading tests open a content set made
 * for the case, so they decide which files exist and which keys each one holds.
 */
#include "config/tuning_assets.h"

#include <gtest/gtest.h>

#include "config/config_fixture.h"
#include "core/log_saver_settings.h"
#include "engine/core/json.h"
#include "engine/core/type_info.h"

namespace Pelorin::Match3::Datas {
namespace {

using zintaro::testing::ContentFile;

// These numbers also serve as the fallback when a key or a whole file is absent, so changing a
// default changes what the loading tests below get.
TEST(TuningAssetsTest, NewAssetsTakeTheDefaultsBothClientsRelyOn) {
  BattleDatas battle;
  EXPECT_FLOAT_EQ(battle.SwapMoveDuration, 0.15f);
  EXPECT_EQ(battle.LightningCountMin, 8);
  EXPECT_EQ(battle.LightningCountMax, 12);
  EXPECT_EQ(battle.MonsterCountMin, 2);
  EXPECT_EQ(battle.MonsterCountMax, 4);
  EXPECT_FLOAT_EQ(battle.CheckCuttlefishDyeDelay, 1.3f);
  EXPECT_EQ(battle.StepMoveForwardEase, engine::Ease::InCubic);
  EXPECT_EQ(battle.DarkColor, glm::vec4(0.7f, 0.7f, 0.7f, 1.0f));
  EXPECT_EQ(battle.BattleSearchIconScale, glm::vec3(0.4f));
  EXPECT_EQ(battle.AIComboMaxParam, 10);
  EXPECT_FLOAT_EQ(battle.AIComboRatio, 0.8f);

  FXDatas fx;
  EXPECT_EQ(fx.Score1MoveEase, engine::Ease::OutQuad);
  EXPECT_FLOAT_EQ(fx.Energy2DurationMax, 0.7f);
  EXPECT_FLOAT_EQ(fx.LightningHideDuration, 0.3f);

  DebugDatas debug;
  EXPECT_EQ(debug.AISeed, 10628u);
  EXPECT_EQ(debug.RoundDuration, -1);
  EXPECT_TRUE(debug.IsFirst);
  EXPECT_EQ(debug.Modes.Count(), 0);
}

TEST(TuningAssetsTest, EveryKeyOfAShippedFileNamesAFieldOfItsClass) {
  // Unknown keys are ignored on load, so a misspelt key would silently keep the default.
  const std::pair<const char*, const std::type_info*> files[] = {
      {"tuning/BattleDatas.json", &typeid(BattleDatas)},
      {"tuning/FXDatas.json", &typeid(FXDatas)},
      {"tuning/DebugDatas.json", &typeid(DebugDatas)},
      {"tuning/CameraShake.json", &typeid(CameraShakeData)},
      {"tuning/NetSettings.json", &typeid(NetSettings)},
      {"tuning/LogSaverSettings.json", &typeid(Pelorin::Tools::LogSaverSettings)},
  };
  for (const auto& [file, type] : files) {
    const auto* info = engine::TypeInfo::Of(*type);
    // A class without type information or a file that does not parse ends the test here, since the
    // lines below dereference both results.
    ASSERT_NE(info, nullptr) << file;
    const auto json = engine::Json::Parse(ContentFile(file));
    ASSERT_TRUE(json && json->AsObject()) << file;
    // The check runs one way only: a key must have a field, but a field without a key passes and
    // keeps its default.
    for (const auto& [key, value] : *json->AsObject())
      EXPECT_NE(info->FindField(key), nullptr) << file << ": " << key;
  }
}

class TuningAssetsLoadTest : public ::testing::Test {
 protected:
  // The open content outlives a single load, so it is closed after each test and the next one can
  // open its own set.
  void TearDown() override { zintaro::testing::CloseContent(); }
  engine::testing::TempDir _dir;
};

TEST_F(TuningAssetsLoadTest, ShippedValuesOverrideTheDefaultsAndKeysLeftOutKeepThem) {
  // The battle file sets just two keys, so its other fields show the defaults, while FXDatas.json
  // carries the shipped text.
  zintaro::testing::OpenContent(
      _dir, {{"BattleDatas.json", "text", {}, R"({"SwapMoveDuration": 0.25, "StepShrinkEase": "Linear"})"},
             {"FXDatas.json", "text", {}, ContentFile("tuning/FXDatas.json")},
             {"CameraShake.json", "text", {}, R"({"Duration": 0.5, "Strength": {"x": 0.3, "y": 0.2}})"}});
  const auto battle = TuningAssets::LoadBattleDatas();
  EXPECT_FLOAT_EQ(battle->SwapMoveDuration, 0.25f);
  EXPECT_EQ(battle->StepShrinkEase, engine::Ease::Linear);
  EXPECT_FLOAT_EQ(battle->OverAni, 2.0f);
  // This number follows the shipped FXDatas.json, or the class default should the key be left out
  // there, so retuning it means changing it here too.
  EXPECT_FLOAT_EQ(TuningAssets::LoadFXDatas()->Score2EndScale, 0.7f);

  const auto shake = TuningAssets::LoadCameraShakeData()->Settings();
  EXPECT_FLOAT_EQ(shake.duration, 0.5f);
  // The file gives only x and y of the strength, and z comes out as 0; vibrato is not in the file
  // either and keeps its 20.
  EXPECT_EQ(shake.strength, glm::vec3(0.3f, 0.2f, 0.0f));
  EXPECT_EQ(shake.vibrato, 20);
}

TEST_F(TuningAssetsLoadTest, AMissingOrBrokenFileNamesItselfAndGivesTheDefaults) {
  // The one file present holds a text where a whole number belongs, and DebugDatas.json is left
  // out, so one set covers both the broken and the missing case.
  zintaro::testing::OpenContent(_dir,
                                {{"BattleDatas.json", "text", {}, R"({"LightningCountMin": "eight"})"}});
  // The capture has to exist before the first load to catch its message.
  zintaro::testing::LogCapture log;
  const auto battle = TuningAssets::LoadBattleDatas();
  // A failed load still hands back an object, so callers get the defaults rather than null.
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->LightningCountMin, 8);
  EXPECT_TRUE(log.Has("BattleDatas.json")) << "a broken file is named";

  const auto debug = TuningAssets::LoadDebugDatas();
  ASSERT_TRUE(debug);
  EXPECT_EQ(debug->UserCardId, 101);
  EXPECT_TRUE(log.Has("DebugDatas.json")) << "a missing file is named";
}

}  // namespace
}  // namespace Pelorin::Match3::Datas
