// The worm: the same seed and board give the same road on both clients, threaded or
// not, and the marker turns along the road and leaves past its last cell. That neither
// a cancel nor a time-up stops it is in the table of cases.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_records.h"
#include "heroes/hero_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

const std::vector<std::string> kBoard = {"cdefcde", "defcdef", "efcdefc", "fcdefcd",
                                         "cdefcde", "defcdef", "efcdefc"};

class WormViewTest : public Testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
    Datas::BattleInfo::InitInfo->colorNum = 6;
  }

  /// The board after one use from `seed`, and the draws it made.
  std::pair<std::string, int> Run(std::uint32_t seed, bool threaded) {
    Board(kBoard);
    auto worm = MakeWorm(threaded);
    Tools::RandomTool::SetSeed(seed);
    const int before = Tools::RandomTool::count;
    worm->ExecuteCard();
    Seconds(14);
    EXPECT_EQ(Raised("OnFinish"), 1);
    EXPECT_EQ(Raised("OnSkillFinish"), 1);
    EXPECT_FALSE(worm->GetIsSkillActivating());
    EXPECT_FALSE(worm->_horse->ActiveSelf()) << "the marker is put away";
    raised.clear();
    worm->Owner().DestroyNow();
    return {Picture(), Tools::RandomTool::count - before};
  }
};

TEST_F(WormViewTest, OneSeedGivesOneRoadWhetherTheSearchAnswersAtOnceOrLater) {
  const auto threaded = Run(11, true);
  const auto unthreaded = Run(11, false);
  EXPECT_EQ(threaded, unthreaded);
  EXPECT_NE(threaded.first.find('_'), std::string::npos) << "the road took cells";
  EXPECT_GE(threaded.second, 2);
}

TEST_F(WormViewTest, TheMarkerTurnsTowardsTheNextCellAndLeavesPastTheLast) {
  Board(kBoard);
  auto worm = MakeWorm();
  auto marker = worm->_horse->GetTransform();
  struct Turn {
    std::pair<int, int> from, to;
    float degrees;
  };
  // Board rows grow downwards; the marker turns by the board direction's rule.
  const Turn turns[] = {
      {{2, 2}, {3, 2}, 0.0f}, {{2, 2}, {1, 2}, 180.0f}, {{2, 2}, {2, 3}, 90.0f}, {{2, 2}, {2, 1}, -90.0f}};
  for (const auto& t : turns) {
    worm->MoveHorse(At(t.from.first, t.from.second), At(t.to.first, t.to.second));
    EXPECT_NEAR(std::remainder(marker->LocalEulerAngles().z - t.degrees, 360.0f), 0.0f, 1e-3f);
  }
  // The same cell twice is no step: the turn stays.
  worm->MoveHorse(At(2, 2), At(2, 2));
  EXPECT_NEAR(std::remainder(marker->LocalEulerAngles().z + 90.0f, 360.0f), 0.0f, 1e-3f);
  marker->SetPosition(At(4, 4)->Position());
  worm->MoveHorse(At(4, 4), nullptr);
  Seconds(0.5);
  EXPECT_NEAR(marker->Position().x, At(4, 4)->Position().x + 2.0f, 1e-3f);
  EXPECT_NEAR(marker->LocalEulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
