// The lose panel's headline over stand-in battle records: equal scores of a battle
// played out read as a draw; a battle given up or left is a defeat whatever the scores.
#include <gtest/gtest.h>

#include <string>

#include "script_stage.h"

namespace {

// `headline(my, other, winType)`: the headline of a lost battle with these scores and
// the battle-over result's win kind (nil: no result).
constexpr const char* kStage = R"(
package.preload["Game/Battle/UI/BattleMonthCard"] = function() return {} end
Native = { UIParts = {}, BattleInfo = {} }
local UIResultLoseView = require("Game/Battle/UI/UIResultLoseView")
local function player(score) return { GetScore = function() return score end } end
function headline(my, other, winType)
  Native.BattleInfo = { UserInfo = player(my), OpInfo = player(other),
    EndInfo = winType and { wintype = winType } or nil }
  return UIResultLoseView.new():HeadlineKind()
end
)";

class ResultHeadline : public zintaro::testing::ScriptStageTest {
 protected:
  void SetUp() override { Stage({kStage}); }
};

TEST_F(ResultHeadline, ADrawIsOnlyABattlePlayedOutToEqualScores) {
  struct Case {
    const char* battle;
    const char* expected;
  };
  for (const Case& c : {
           Case{"0, 0, 6", "lose"},      // given up before a point was scored
           Case{"300, 300, 6", "lose"},  // given up level
           Case{"500, 300, 6", "lose"},  // given up while ahead
           Case{"300, 300, 5", "draw"},  // played out level
           Case{"300, 300, 0", "draw"},  // no win kind given
           Case{"300, 300, nil", "draw"},
           Case{"100, 400, 5", "lose"},
           Case{"100, 400, nil", "lose"},
       })
    EXPECT_EQ(Value<std::string>(std::string("headline(") + c.battle + ")"), c.expected) << c.battle;
}

}  // namespace
