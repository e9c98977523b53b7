// Each hero on a small board with a fixed seed: which cells' items its skill takes out
// of play and how many draws it makes from the battle generator, as its rule says.
// The expected cells were worked out by hand from each hero's rule and the seed.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/script/lua_state.h"
#include "heroes/balloon_view.h"
#include "heroes/block_head_view.h"
#include "heroes/carnation_view.h"
#include "heroes/clovers_view.h"
#include "heroes/cobra_view.h"
#include "heroes/cupid_view.h"
#include "heroes/duck_view.h"
#include "heroes/hero_fixture.h"

namespace Pelorin::Match3::Views {
namespace {

using Cells = std::set<std::pair<int, int>>;

/// Counts the board's drops and refills instead of running them, so the items a skill
/// took out are not confused with the ones that would fall into their place.
class RefillCounter {
 public:
  RefillCounter() : _lua(engine::MakeRef<engine::LuaState>()) {
    _lua->Run(
        "refills = 0\nNative.patch(Native.CellPresenter, 'OpenDropAndCreate', "
        "function() refills = refills + 1 end)",
        "refill_counter");
  }
  ~RefillCounter() {
    _lua->Run("Native.patch(Native.CellPresenter, 'OpenDropAndCreate', nil)", "refill_end");
  }
  RefillCounter(const RefillCounter&) = delete;
  RefillCounter& operator=(const RefillCounter&) = delete;
  int Count() const { return _lua->Globals()->Get<int>("refills"); }

 private:
  engine::Ref<engine::LuaState> _lua;
};

struct HeroCase {
  const char* name;
  std::vector<std::string> board;
  std::uint32_t seed;
  Cells taken;     ///< cells whose item left play
  int draws;       ///< battle generator calls
  int refills;     ///< drops and refills the skill starts itself
  double seconds;  ///< long enough for the whole skill
};

class HeroCasesTest : public Testing::HeroTest, public ::testing::WithParamInterface<HeroCase> {
 protected:
  engine::Ref<BaseSkillView> MakeFor(const std::string& name) {
    if (name.starts_with("Duck")) return MakeHero<DuckView>(101);
    if (name.starts_with("BlockHead")) return MakeHero<BlockHeadView>(104);
    if (name.starts_with("Carnation")) return MakeHero<CarnationView>(113);
    if (name.starts_with("Clovers")) return MakeHero<CloversView>(114);
    if (name.starts_with("Cobra")) return MakeHero<CobraView>(115);
    if (name.starts_with("Cupid")) return MakeHero<CupidView>(116);
    auto object = engine::SceneObject::Create("Role_103");
    auto balloon = object->AddComponent<BalloonView>();
    for (int i = 0; i < 3; ++i) {  // three spears: three columns
      auto spear = engine::SceneObject::Create("Spear", object->GetTransform());
      spear->AddComponent<engine::ClipPlayer>();
      balloon->_spearParents.Add(spear);
    }
    balloon->Init(103, 0);
    return balloon;
  }

  /// The cells whose first item is no longer on the board.
  Cells Taken(const std::vector<std::pair<engine::Ref<ItemView>, std::pair<int, int>>>& before) const {
    Cells taken;
    for (const auto& [item, at] : before)
      if (!item->Cell.Lock() || item->Cell.Lock() != At(at.first, at.second)) taken.insert(at);
    return taken;
  }
};

TEST_P(HeroCasesTest, TakesTheCellsItsRuleNamesWithTheDrawsItStates) {
  const auto& c = GetParam();
  Board(c.board);
  auto hero = MakeFor(c.name);
  std::vector<std::pair<engine::Ref<ItemView>, std::pair<int, int>>> before;
  for (int y = 0; y < grid->Height; ++y)
    for (int x = 0; x < grid->Width; ++x)
      if (auto item = At(x, y)->MatchItem) before.push_back({item, {x, y}});
  Tools::RandomTool::SetSeed(c.seed);
  RefillCounter refills;
  const int drawsBefore = Tools::RandomTool::count;

  hero->ExecuteCard();
  Seconds(c.seconds);

  EXPECT_EQ(Taken(before), c.taken);
  EXPECT_EQ(Tools::RandomTool::count - drawsBefore, c.draws);
  EXPECT_EQ(refills.Count(), c.refills);
  EXPECT_EQ(Raised("OnFinish"), 1);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_FALSE(SignalBus::OnContinueSkill);
}

/// Every cell of a board `width` x `height` but the given ones.
Cells AllBut(int width, int height, const Cells& kept) {
  Cells cells;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (!kept.contains({x, y})) cells.insert({x, y});
  return cells;
}

const std::vector<std::string> kSeven = {"cdefcde", "defcdef", "efcdefc", "fcdefcd",
                                         "cdefcde", "defcdef", "efcdefc"};

const HeroCase kCases[] = {
    // The bottom row right to left; its empty cell is passed over. No draw.
    {"Duck", {"abcd", "bcda", "c_ab"}, 1, {{0, 2}, {2, 2}, {3, 2}}, 0, 0, 6},
    // Seed 7 draws columns 2, 0, 3 (three spears, one draw each); every item of them goes.
    {"Balloon",
     {"abcdefa", "bcdefab", "cdefabc", "defabcd"},
     7,
     {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}},
     3,
     0,
     6},
    // Seed 4: the parity draw gives 3 (even cells). Every even cell but the centre holds
    // the mover's colour ('b'), so the centre is the one target: it and its four
    // neighbours go. Draws: parity, the shuffle of one, the pick of one; one refill.
    {"BlockHead even", {"bab", "dce", "bfb"}, 4, {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}, 3, 1, 8},
    // Seed 1: the parity draw gives 8 (odd cells): four targets whose crosses cover the
    // whole board, each shared cell going with the first. Draws: parity, 4 + 4.
    {"BlockHead odd",
     {"bab", "dce", "bfb"},
     1,
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
     9,
     1,
     9},
    // A board of the mover's colour only: no target, nothing changes, the skill still ends.
    {"BlockHead none", {"bbb", "bbb", "bbb"}, 4, {}, 1, 0, 6},
    // Clovers' colour 'd' stands at (0, 0) and (2, 0). Seed 1 draws "one cell" and then
    // index 0: the 'a' right of the first source turns; the second source sees that item
    // in its own colour already and turns the 'b' below it, its one candidate, undrawn.
    {"Clovers", {"dad", "ccb"}, 1, {{1, 0}, {2, 1}}, 2, 0, 9},
    // Seed 2 draws leftward, then column 6 (so a second draw: 4, and a third: 1): the
    // copies of columns 6, 4 and 1 replace both rows of columns 5, 3 and 0.
    {"Cobra", {"abcdefa", "bcdefab"}, 2, {{5, 0}, {5, 1}, {3, 0}, {3, 1}, {0, 0}, {0, 1}}, 4, 0, 10},
    // Too narrow for the column patterns: only the direction is drawn and nothing moves.
    {"Cobra narrow", {"abcde", "bcdea"}, 2, {}, 1, 0, 10},
    // Seed 1: the parity draw gives 8 (odd cells); eight candidates are shuffled (8 draws)
    // and six drawn (6 more). The two odd cells left out, (2, 1) and (3, 2), stay; every
    // other cell is a target or a neighbour drawn into one.
    {"Cupid", {"cdef", "defc", "efcd", "fcde"}, 1, AllBut(4, 4, {{2, 1}, {3, 2}}), 15, 0, 14},
    // Seed 2 places the boxes at (4, 2), (0, 2) and (2, 2) (one draw each): their crosses
    // are columns 0 to 5 and rows 2 and 3, so only the rest of column 6 stays. The layout
    // has no back effect: the skill ends all the same.
    {"Carnation", kSeven, 2, AllBut(7, 7, {{6, 0}, {6, 1}, {6, 4}, {6, 5}, {6, 6}}), 3, 0, 12},
};

INSTANTIATE_TEST_SUITE_P(Heroes, HeroCasesTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace Pelorin::Match3::Views
