// What a match explodes and makes, run from the battle's own script over a real board:
// a shape through the bull's-eye, whose hit keeps its item a second longer.
#include <gtest/gtest.h>
#include "content_scripts.h"

#include "battle/net_service.h"
#include "board/detect_util.h"
#include "board/modes/base_unusual_element.h"
#include "board_view/cell_board_fixture.h"
#include "core/signal_bus.h"
#include "engine/script/lua_ref.h"
#include "engine/script/lua_state.h"

namespace Pelorin::Match3::Testing {
namespace {

using Tools::SignalBus;
using Types::ItemType;

// The match's explosion and its specials as the match states run them; `done` once the
// explosion's completion has made the specials.
constexpr const char* kExplodeMatch = R"(
local MatchPlan = require("Game/Battle/FSMStates/MatchPlan")
driver.MatchCombos = Native.Pelorin.Match3.Utilities.DetectUtil.CheckMatch()
MatchPlan.Prepare(driver, cells)
done = false
cells:ExplodeCells(MatchPlan.cells, function()
  MatchPlan.MakeSpecials(driver)
  done = true
end, true)
)";

class MatchPlanTest : public CellBoardTest {
 protected:
  void SetUp() override {
    CellBoardTest::SetUp();
    controller->BattleConfig->ItemExplodeDelay = 0.1f;
    _lua = engine::MakeRef<engine::LuaState>();
    _lua->AddLoader(
        [](std::string_view module, std::string&) { return zintaro::testing::ContentScript(module); });
  }
  void TearDown() override {
    if (driver->UnusualElement) driver->UnusualElement->Release();
    Services::NetService::Instance()->UnusualData = Datas::UnusualData{};
    Utilities::DetectUtil::Release();
    CellBoardTest::TearDown();
  }

  /// The bull's-eye element on the board's centre, placed by a round tip.
  void PlaceBullseye() {
    auto& data = Services::NetService::Instance()->UnusualData;
    data.id = static_cast<int>(Types::UnusualType::Bullseye);
    data.UnusualType = Types::UnusualType::Bullseye;
    driver->CheckUnusual();
    SignalBus::OnShowRoundTip();
  }

  /// Explodes the board's match as the battle does, then refills as the drop state does
  /// (again while the routes owe items) until the board stands still, at most 5 s.
  void ExplodeAndSettle() {
    Utilities::DetectUtil::Init(grid, true);
    _lua->Globals()->Set("driver", driver);
    _lua->Globals()->Set("cells", cells);
    _lua->Run(kExplodeMatch, "explode_match");
    for (int i = 0; i < 300 && !_lua->Globals()->Get<bool>("done"); ++i) Steps(1);
    ASSERT_TRUE(_lua->Globals()->Get<bool>("done")) << "the match's explosion never completed";
    cells->OpenDropAndCreate(false);
    for (int i = 0; i < 300 && cells->IsDropping(); ++i) {
      if (cells->IsRefillDue()) cells->OpenDropAndCreate(false);
      Steps(1);
    }
  }

  /// The items on the board that are not plain ones.
  int CountSpecials() const {
    int count = 0;
    for (const auto& cell : grid->ExistingCells)
      if (cell->MatchItem && cell->MatchItem->ItemType != ItemType::NormalColor) ++count;
    return count;
  }

  engine::Ref<engine::LuaState> _lua;
};

// The swap put the fourth item of a column on the bull's-eye: the rocket is made on
// another cell of the line, and the bull's-eye's item, exploded a second later, is
// refilled like the rest, so the board ends whole.
TEST_F(MatchPlanTest, ALineOfFourSwappedOntoTheBullseyeMakesItsRocketAndLeavesNoHole) {
  Board({"abcde", "bcaeb", "cdabc", "deacd", "ebade"});
  PlaceBullseye();
  ASSERT_TRUE(At(2, 2)->IsCovered(Types::CoverType::Bullseye));
  cells->_movedCell0 = At(2, 2);
  cells->_movedCell1 = At(1, 2);
  ExplodeAndSettle();
  EXPECT_FALSE(cells->IsDropping()) << "the board never came to rest";
  for (const auto& cell : grid->ExistingCells) EXPECT_TRUE(cell->MatchItem) << cell->X << "," << cell->Y;
  EXPECT_EQ(CountSpecials(), 1) << "the line's rocket";
}

}  // namespace
}  // namespace Pelorin::Match3::Testing
