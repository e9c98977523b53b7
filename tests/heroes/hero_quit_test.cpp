// The heroes that need no target, ended by the battle in the middle of their effect
// (the quit and the cancel the battle's end makes): nothing of the skill stays on the
// screen (the board's dark shadow included), on the board or in a hub slot, and the
// battle can go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "battle/battle_scene.h"
#include "board/detect_util.h"
#include "heroes/bomberman_view.h"
#include "heroes/carnation_view.h"
#include "heroes/clovers_view.h"
#include "heroes/cobra_view.h"
#include "heroes/cupid_view.h"
#include "heroes/doctor_view.h"
#include "heroes/fireworks_view.h"
#include "heroes/fox_view.h"
#include "heroes/hat_view.h"
#include "heroes/hero_fixture.h"
#include "heroes/jojo_view.h"
#include "heroes/matchstick_men_view.h"
#include "heroes/moon_light_view.h"
#include "heroes/owl_view.h"
#include "heroes/train_view.h"
#include "heroes/ufo_view.h"

namespace Pelorin::Match3::Views {
namespace {

struct QuitCase {
  const char* name;
  std::function<engine::Ref<BaseSkillView>(Testing::HeroTest&)> make;
  double at;  ///< seconds into the skill: its effect is under way
};

class HeroQuitTest : public Testing::HeroTest, public ::testing::WithParamInterface<QuitCase> {
 protected:
  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override { AddSkillItemTemplates(files); }
  void SetUp() override {
    HeroTest::SetUp();
    Controllers::BattleScene::MakeOverlays(*driver->GetSceneObject(), *driver);
  }
  void TearDown() override {
    SignalBus::OnSkillCarnation.Clear();
    SignalBus::OnEndSkillBomberman.Clear();
    SignalBus::OnDropNoneStateDone.Clear();
    Utilities::DetectUtil::Release();
    HeroTest::TearDown();
  }

 public:
  template <class T>
  static engine::Ref<BaseSkillView> Make(Testing::HeroTest& test, int cardId) {
    return static_cast<HeroQuitTest&>(test).MakeHero<T>(cardId);
  }
  /// The worm in a battle of six colours, so that its road has way points to walk.
  static engine::Ref<BaseSkillView> Worm(Testing::HeroTest& test) {
    Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
    Datas::BattleInfo::InitInfo->colorNum = 6;
    return static_cast<HeroQuitTest&>(test).MakeWorm();
  }
  /// The owl on a board with matching swaps: two 'f' items at the top right, so the 'f'
  /// of (3, 0) moving right makes a line.
  static engine::Ref<BaseSkillView> MakeOwl(Testing::HeroTest& test) {
    auto& self = static_cast<HeroQuitTest&>(test);
    self.At(5, 0)->MatchItem->ColorType = Types::ColorType::Color6;
    self.At(6, 0)->MatchItem->ColorType = Types::ColorType::Color6;
    Utilities::DetectUtil::Init(self.grid, false);
    return self.MakeHero<OwlView>(125);
  }
};

TEST_P(HeroQuitTest, EndingTheBattleMidEffectLeavesNothingBehind) {
  const auto& c = GetParam();
  Board({"cdefcde", "defcdef", "efcdefc", "fcdefcd", "cdefcde", "defcdef", "efcdefc"});
  Datas::BattleInfo::UserInfo->Step = 3;
  auto hero = c.make(*this);
  const int children = hero->GetTransform()->ChildCount();
  const auto turnHandlers = SignalBus::OnTurnChange.Count();
  const auto roundHandlers = SignalBus::OnRoundChange.Count();

  std::vector<std::pair<engine::Ref<ItemView>, glm::vec3>> placed;
  for (const auto& cell : grid->ExistingCells)
    if (auto item = cell->MatchItem) placed.push_back({item, item->Position()});

  hero->ExecuteCard();
  Seconds(c.at);
  const auto shadow = driver->_blackShadow->GetSceneObject();
  EXPECT_TRUE(shadow->ActiveSelf()) << "the board is dimmed while the skill runs";
  hero->QuitCard();
  hero->CancelCard();
  Seconds(6);

  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_FALSE(shadow->ActiveSelf()) << "the board stayed dimmed";
  EXPECT_EQ(hero->GetTransform()->ChildCount(), children) << "an effect stayed on the screen";
  EXPECT_FALSE(SignalBus::OnContinueSkill);
  EXPECT_FALSE(SignalBus::OnEndSkillBomberman);
  EXPECT_FALSE(SignalBus::OnSkillCarnation);
  EXPECT_TRUE(SignalBus::OnDropNoneStateDone.IsEmpty());
  EXPECT_EQ(SignalBus::OnTurnChange.Count(), turnHandlers);
  EXPECT_EQ(SignalBus::OnRoundChange.Count(), roundHandlers);
  int standing = 0;
  for (const auto& cell : grid->ExistingCells) {
    const auto& item = cell->MatchItem;
    if (!item) continue;
    ++standing;
    EXPECT_NE(item->ItemType, Types::ItemType::Bomberman);
  }
  // Each item is where it stood, or settled on its cell (the board's items start off their cells here).
  for (const auto& [item, at] : placed)
    if (auto cell = item->Cell.Lock(); cell && item->transform)
      EXPECT_LT(
          std::min(glm::distance(item->Position(), at), glm::distance(item->Position(), cell->Position())),
          1e-3f)
          << "an item was left moving";
  EXPECT_EQ(items->Items.Count(), standing) << "an item of the skill lies on the board outside every cell";
  // The battle goes on: a later finish of the quit skill changes nothing.
  raised.clear();
  hero->FinishCard();
  EXPECT_EQ(Raised("OnFinish"), 0);
}

const QuitCase kQuits[] = {
    {"Bomberman", [](Testing::HeroTest& t) { return HeroQuitTest::Make<BombermanView>(t, 112); }, 7.5},
    {"Carnation", [](Testing::HeroTest& t) { return HeroQuitTest::Make<CarnationView>(t, 113); }, 5.5},
    {"Clovers", [](Testing::HeroTest& t) { return HeroQuitTest::Make<CloversView>(t, 114); }, 3.2},
    {"Cobra", [](Testing::HeroTest& t) { return HeroQuitTest::Make<CobraView>(t, 115); }, 4.4},
    {"Cupid", [](Testing::HeroTest& t) { return HeroQuitTest::Make<CupidView>(t, 116); }, 5.5},
    {"Doctor", [](Testing::HeroTest& t) { return HeroQuitTest::Make<DoctorView>(t, 117); }, 5.0},
    {"Worm", [](Testing::HeroTest& t) { return HeroQuitTest::Worm(t); }, 3.6},
    {"Fireworks", [](Testing::HeroTest& t) { return HeroQuitTest::Make<FireworksView>(t, 122); }, 3.0},
    {"Fox", [](Testing::HeroTest& t) { return HeroQuitTest::Make<FoxView>(t, 123); }, 3.5},
    {"Hat", [](Testing::HeroTest& t) { return HeroQuitTest::Make<HatView>(t, 124); }, 3.7},
    {"Owl", [](Testing::HeroTest& t) { return HeroQuitTest::MakeOwl(t); }, 2.8},
    {"Train", [](Testing::HeroTest& t) { return HeroQuitTest::Make<TrainView>(t, 126); }, 5.0},
    {"MoonLight", [](Testing::HeroTest& t) { return HeroQuitTest::Make<MoonLightView>(t, 127); }, 4.0},
    {"Jojo", [](Testing::HeroTest& t) { return HeroQuitTest::Make<JojoView>(t, 128); }, 6.2},
    {"MatchstickMen", [](Testing::HeroTest& t) { return HeroQuitTest::Make<MatchstickMenView>(t, 130); },
     2.0},
    {"Ufo", [](Testing::HeroTest& t) { return HeroQuitTest::Make<UfoView>(t, 131); }, 3.6},
};

INSTANTIATE_TEST_SUITE_P(Heroes, HeroQuitTest, ::testing::ValuesIn(kQuits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pelorin::Match3::Views
