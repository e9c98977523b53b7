// Bomberman beyond its use in the table of cases: where the weapon lands, the
// continuations that follow the use, and how the weapon leaves.
#include <gtest/gtest.h>

#include "board_view/items/hero_item_views.h"
#include "heroes/bomberman_view.h"
#include "heroes/hero_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

using Types::ColorType;
using Types::ItemType;

// Columns read top down: c d e f c d e. The weapon lands on the bottom of the middle
// column, (3, 6), whose 'd' it stands in for.
const std::vector<std::string> kBoard = {"cdefcde", "defcdef", "efcdefc", "fcdefcd",
                                         "cdefcde", "defcdef", "efcdefc"};
constexpr double kUseSeconds = 12;

class BombermanViewTest : public Testing::HeroTest {
 protected:
  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override { AddSkillItemTemplates(files); }
  void SetUp() override {
    HeroTest::SetUp();
    Board(kBoard);
    Datas::BattleInfo::UserInfo->Step = 3;
    hero = MakeHero<BombermanView>(112);
  }
  void TearDown() override {
    SignalBus::OnEndSkillBomberman.Clear();
    SignalBus::OnDropNoneStateDone.Clear();
    HeroTest::TearDown();
  }

  engine::Ref<BombermanView> hero;
};

TEST_F(BombermanViewTest, TheWeaponLandsInTheMiddleColumnAboveADiamond) {
  Put(3, 6, ItemType::Diamond);
  EXPECT_EQ(hero->GetWeaponTargetCell(), At(3, 5));
  for (int y = 0; y < 7; ++y) Put(3, y, ItemType::Diamond);
  EXPECT_FALSE(hero->GetWeaponTargetCell()) << "no landing cell: the use ends without a weapon";
}

TEST_F(BombermanViewTest, TheFirstContinuationTurnsThreeDrawnItemsSpecialInTheirColours) {
  Tools::RandomTool::SetSeed(2);
  hero->ExecuteCard();
  Seconds(kUseSeconds);
  raised.clear();
  // Seed 2 over the 'd' and 'f' cells left, column by column: (1,2) 'f', (2,3) 'd' and
  // (1,0) 'd'; then the kinds 4, 3, 5: vertical rocket, horizontal rocket, lightning.
  Tools::RandomTool::SetSeed(2);
  SignalBus::OnContinueSkill();
  Seconds(6);
  const struct {
    int x, y;
    ItemType type;
    ColorType color;
  } spawned[] = {{1, 2, ItemType::VRocket, ColorType::Color6},
                 {2, 3, ItemType::HRocket, ColorType::Color4},
                 {1, 0, ItemType::Lightning, ColorType::Color4}};
  for (const auto& s : spawned) {
    auto item = At(s.x, s.y)->MatchItem;
    ASSERT_TRUE(item) << s.x << "," << s.y;
    EXPECT_EQ(item->ItemType, s.type) << s.x << "," << s.y;
    EXPECT_EQ(item->ColorType, s.color);
    EXPECT_TRUE(item->IsOneTurn);
    EXPECT_EQ(item->PreItemType, ItemType::NormalColor);
  }
  EXPECT_FALSE(hero->_isSkillDoneAttractOnce);
  EXPECT_FALSE(hero->_isFirstAttractDone);
  EXPECT_EQ(Raised("OnFinish"), 1);
  EXPECT_FALSE(SignalBus::OnContinueSkill) << "armed again only by a quiet drop";
  SignalBus::OnDropNoneStateDone();
  EXPECT_TRUE(SignalBus::OnContinueSkill);
}

TEST_F(BombermanViewTest, TheTurnsEndTakesTheWeaponOffAndRestoresTheItemItReplaced) {
  hero->ExecuteCard();
  Seconds(kUseSeconds);
  raised.clear();
  int called = 0;
  SignalBus::OnEndSkillBomberman([&] { ++called; });
  Seconds(3);
  ASSERT_TRUE(At(3, 6)->MatchItem);
  EXPECT_EQ(At(3, 6)->MatchItem->ItemType, ItemType::NormalColor);
  EXPECT_EQ(At(3, 6)->MatchItem->ColorType, ColorType::Color4);
  EXPECT_TRUE(driver->IsStraightCheckMatch) << "the restored item goes to the match check";
  EXPECT_EQ(Raised("OnNext"), 1);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(SignalBus::OnContinueSkill);
  EXPECT_FALSE(SignalBus::OnEndSkillBomberman);
  EXPECT_TRUE(SignalBus::OnDropNoneStateDone.IsEmpty());
  // Without a weapon on the board the battle's own callback goes on at once.
  hero->ExecuteCard();
  SignalBus::OnEndSkillBomberman([&] { ++called; });
  Steps(2);
  EXPECT_EQ(called, 1);
  hero->QuitCard();
}

TEST_F(BombermanViewTest, WithNoStepLeftTheNextContinuationMakesTheWeaponLeave) {
  hero->ExecuteCard();
  Seconds(kUseSeconds);
  raised.clear();
  Datas::BattleInfo::UserInfo->Step = 0;
  SignalBus::OnContinueSkill();
  Seconds(3);
  EXPECT_EQ(At(3, 6)->MatchItem->ItemType, ItemType::NormalColor);
  EXPECT_EQ(Raised("OnFinish"), 1);
  EXPECT_FALSE(SignalBus::OnEndSkillBomberman);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
