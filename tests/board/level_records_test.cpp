/*
 * Checks that board records read from JSON get the right values and that scripts see the enum
 * numbers the game data depends on. A level is filled by FromJson from keys named like its fields,
 * down through nested layers, while UnusualData::Parse also derives a type from the id. Bad input
 * to Parse gives an empty record instead of an exception.
 */
#include <gtest/gtest.h>

#include "board/battle_level.h"
#include "board/board_types.h"
#include "board/unusual_data.h"
#include "engine/core/object.h"
#include "engine/script/json_record.h"
#include "engine/script/lua_state.h"

namespace Pelorin::Match3::Datas {
namespace {

using Types::UnusualType;

TEST(BattleLevel, ReadsALevelFileByItsKeys) {
  BattleLevel level;
  engine::FromJson(R"({"Version": "1.2", "Width": 2, "Height": 2, "ColorCount": 5,
    "Step0": {"StepName": "s", "TileLayer": {"TileElements": [
        {"TileBlock": 1, "Direction": 2}, {"TileBlock": 0, "Direction": 0},
        {"TileBlock": 3, "Direction": 7}, {"TileBlock": 1, "Direction": 2}]},
      "MatchLayer": {"MatchElements": [{"MatchBlock": 9, "ColorBlock": 0}, {"MatchBlock": 0, "ColorBlock": 1},
        {"MatchBlock": 0, "ColorBlock": 23}, {"MatchBlock": 0, "ColorBlock": 4}]},
      "CoverLayer": {"CoverElements": [0, 0, 0, 0]},
      "StartArea": {"StartPoints": [0, 2]},
      "DefaultLocker": {"IsAllLocked": true, "LockItems": [1, 1, 1]}}})",
                   level);
  EXPECT_EQ(level.Version, "1.2");
  EXPECT_EQ(level.Width, 2);
  EXPECT_EQ(level.ColorCount, 5);
  const Step& step = level.Step0;
  // The sizes are asserted before any indexing, so a layer that was not read ends the test here
  // instead of being accessed out of range.
  ASSERT_EQ(step.TileLayer.TileElements.size(), 4u);
  EXPECT_EQ(step.TileLayer.TileElements[1].TileBlock, 0) << "a hole";
  EXPECT_EQ(step.TileLayer.TileElements[2].Direction, 7);
  ASSERT_EQ(step.MatchLayer.MatchElements.size(), 4u);
  EXPECT_EQ(step.MatchLayer.MatchElements[0].ColorBlock, 0)
      << "a locked start colour of 0 is kept as written";
  EXPECT_EQ(step.MatchLayer.MatchElements[2].ColorBlock, 23);
  EXPECT_EQ(step.StartArea.StartPoints, (std::vector<std::int32_t>{0, 2}));
  EXPECT_TRUE(step.DefaultLocker.IsAllLocked);
  EXPECT_EQ(step.DefaultLocker.LockItems.size(), 3u);
}

TEST(UnusualData, TakesItsTypeFromTheId) {
  // The text has no key for the type; Crown follows from id 501 alone.
  const UnusualData crown = UnusualData::Parse(R"({"id": 501, "ratio": 2500, "max": 3, "min": 1})");
  EXPECT_EQ(crown.UnusualType, UnusualType::Crown);
  EXPECT_EQ(crown.ratio, 2500);
  EXPECT_EQ(crown.max, 3);
  EXPECT_EQ(crown.min, 1);
  // Empty text, text that is not JSON and an id of the wrong kind all end the same way, with type
  // None and id 0, so callers can recognise a failed read by either.
  for (const char* bad : {"", "not json", R"({"id": "x"})"}) {
    const UnusualData none = UnusualData::Parse(bad);
    EXPECT_EQ(none.UnusualType, UnusualType::None) << bad;
    EXPECT_EQ(none.id, 0) << bad;
  }
}

TEST(BoardTypes, ScriptsSeeTheFixedNumbers) {
  auto lua = engine::MakeRef<engine::LuaState>();
  // The enums reach Lua as plain numbers. Inserting or reordering a member would shift them
  // without a compile error, and these assertions are what would notice.
  lua->Run(R"(
    assert(Native.ColorType.Color12 == 23)
    assert(Native.ColorType.Color6 == 7)
    assert(Native.MatchType.Line4V == 2)
    assert(Native.ComboType.SingleSpecial == 10)
    assert(Native.ItemType.BatBean == 36)
    assert(Native.ModeType.MusicalNote == 485)
    assert(Native.UnusualType.ExtraMove == 511)
    assert(Native.ItemState.Explode == 4)
  )",
           "numbers");
  // A mode can have a number and still no class: QuickDuel is such a case, MusicalNote has one.
  EXPECT_FALSE(Types::HasModeClass(Types::ModeType::QuickDuel));
  EXPECT_TRUE(Types::HasModeClass(Types::ModeType::MusicalNote));
}

}  // namespace
}  // namespace Pelorin::Match3::Datas
