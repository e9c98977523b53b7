// Each hero on a small board with a fixed seed: which cells' items its skill takes out
// of play and how many draws it makes from the battle generator, as its rule says.
// The expected cells were worked out by hand from each hero's rule and the seed.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/detect_util.h"
#include "engine/script/lua_state.h"
#include "heroes/army_duck_view.h"
#include "heroes/balloon_view.h"
#include "heroes/block_head_view.h"
#include "heroes/bomberman_view.h"
#include "heroes/carnation_view.h"
#include "heroes/clovers_view.h"
#include "heroes/cobra_view.h"
#include "heroes/cupid_view.h"
#include "heroes/duck_view.h"
#include "heroes/fireworks_view.h"
#include "heroes/fox_view.h"
#include "heroes/hat_view.h"
#include "heroes/hero_fixture.h"
#include "heroes/jojo_view.h"
#include "heroes/lazer_beam_view.h"
#include "heroes/matchstick_men_view.h"
#include "heroes/moon_light_view.h"
#include "heroes/owl_view.h"
#include "heroes/portrai_empty_view.h"
#include "heroes/train_view.h"
#include "heroes/ufo_view.h"
#include "heroes/witch_view.h"
#include "heroes/woolly_view.h"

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
  Cells taken;                       ///< cells whose item left play
  int draws;                         ///< battle generator calls
  int refills;                       ///< drops and refills the skill starts itself
  double seconds;                    ///< long enough for the whole skill
  int finishes = 1;                  ///< "Finish" events the skill raises
  int continuations = 0;             ///< parked steps the battle runs once the board has settled
  bool leavesStep = false;           ///< a step stays parked for the board's next settling
  int colours = 6;                   ///< item colours of the battle
  std::pair<int, int> pick{-1, -1};  ///< the player's target cell, for heroes that ask for one
  /// Items of the board made special before the skill: (x, y, type).
  std::vector<std::tuple<int, int, Types::ItemType>> specials = {};
};

class HeroCasesTest : public Testing::HeroTest, public ::testing::WithParamInterface<HeroCase> {
 protected:
  void AddTemplates(std::vector<zintaro::testing::PackFile>& files) override {
    AddSkillItemTemplates(files);
    AddHeroScripts(files);
  }
  void TearDown() override {
    Utilities::DetectUtil::Release();
    HeroTest::TearDown();
  }
  engine::Ref<BaseSkillView> MakeFor(const std::string& name) {
    if (auto scripted = MakeScriptedHero(name)) return scripted;
    if (name.starts_with("PortraiEmpty")) return MakeHero<PortraiEmptyView>(111);
    if (name.starts_with("Duck")) return MakeHero<DuckView>(101);
    if (name.starts_with("ArmyDuck")) {
      auto army = MakeHero<ArmyDuckView>(102);
      for (auto [field, part] : {std::pair{&army->_fuwen, "Fuwen"},
                                 {&army->_smallCorpse, "SmallCorpse"},
                                 {&army->_blinkTemplate, "BlinkTemplate"}}) {
        *field = engine::SceneObject::Create(part, army->Owner().GetTransform());
        (*field)->SetActive(false);
      }
      return army;
    }
    if (name.starts_with("BlockHead")) return MakeHero<BlockHeadView>(104);
    if (name.starts_with("Bomberman")) return MakeHero<BombermanView>(112);
    if (name.starts_with("Carnation")) return MakeHero<CarnationView>(113);
    if (name.starts_with("Clovers")) return MakeHero<CloversView>(114);
    if (name.starts_with("Cobra")) return MakeHero<CobraView>(115);
    if (name.starts_with("Cupid")) return MakeHero<CupidView>(116);
    if (name.starts_with("Worm")) return MakeWorm();
    if (name.starts_with("Woolly")) return MakeHero<WoollyView>(119);
    if (name.starts_with("Witch")) return MakeHero<WitchView>(120);
    if (name.starts_with("Fireworks")) return MakeHero<FireworksView>(122);
    if (name.starts_with("Fox")) return MakeHero<FoxView>(123);
    if (name.starts_with("Hat")) return MakeHero<HatView>(124);
    if (name.starts_with("Owl")) {
      Utilities::DetectUtil::Init(grid, false);  // the owl asks the board's swap scan
      return MakeHero<OwlView>(125);
    }
    if (name.starts_with("Train")) return MakeHero<TrainView>(126);
    if (name.starts_with("MoonLight")) return MakeHero<MoonLightView>(127);
    if (name.starts_with("Jojo")) return MakeHero<JojoView>(128);
    if (name.starts_with("LazerBeam")) {
      OpponentsTurn();  // the robot picks the cell
      return MakeHero<LazerBeamView>(129);
    }
    if (name.starts_with("MatchstickMen")) return MakeHero<MatchstickMenView>(130);
    if (name.starts_with("Ufo")) return MakeHero<UfoView>(131);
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

  void Check(const HeroCase& c, const engine::Ref<BaseSkillView>& hero);

  /// The cells whose first item is no longer on the board.
  Cells Taken(const std::vector<std::pair<engine::Ref<ItemView>, std::pair<int, int>>>& before) const {
    Cells taken;
    for (const auto& [item, at] : before)
      if (!item->Cell.Lock() || item->Cell.Lock() != At(at.first, at.second)) taken.insert(at);
    return taken;
  }
};

/// Runs the hero's skill on the case's board, already built, and checks what its rule says.
void HeroCasesTest::Check(const HeroCase& c, const engine::Ref<BaseSkillView>& hero) {
  std::vector<std::pair<engine::Ref<ItemView>, std::pair<int, int>>> before;
  for (int y = 0; y < grid->Height; ++y)
    for (int x = 0; x < grid->Width; ++x)
      if (auto item = At(x, y)->MatchItem) before.push_back({item, {x, y}});
  Datas::BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
  Datas::BattleInfo::InitInfo->colorNum = static_cast<std::int16_t>(c.colours);
  Tools::RandomTool::SetSeed(c.seed);
  RefillCounter refills;
  const int drawsBefore = Tools::RandomTool::count;

  hero->ExecuteCard();
  if (c.pick.first >= 0) {
    Seconds(2.0);  // the tip is up and the board waits for the touch
    hero->OnClickCell(At(c.pick.first, c.pick.second)->transform);
  }
  Seconds(c.seconds);
  for (int i = 0; i < c.continuations; ++i) {
    ASSERT_TRUE(SignalBus::OnContinueSkill) << "step " << i + 1 << " was not parked";
    SignalBus::OnContinueSkill();  // the step empties the slot first, as the battle expects
    Seconds(c.seconds);
  }

  EXPECT_EQ(Taken(before), c.taken);
  EXPECT_EQ(Tools::RandomTool::count - drawsBefore, c.draws);
  EXPECT_EQ(refills.Count(), c.refills);
  EXPECT_EQ(Raised("OnFinish"), c.finishes);
  EXPECT_FALSE(hero->GetIsSkillActivating());
  EXPECT_EQ(static_cast<bool>(SignalBus::OnContinueSkill), c.leavesStep);
}

TEST_P(HeroCasesTest, TakesTheCellsItsRuleNamesWithTheDrawsItStates) {
  const auto& c = GetParam();
  Board(c.board);
  for (const auto& [x, y, type] : c.specials) Put(x, y, type, At(x, y)->MatchItem->ColorType);
  Check(c, MakeFor(c.name));
}

// The battle sets its heroes up before it builds the board: the heroes that work from
// the board's size read it when they are used, or their checkerboard would be empty
// and Cobra would find the board too narrow to copy a column.
class HeroBeforeBoardTest : public HeroCasesTest {};

TEST_P(HeroBeforeBoardTest, ReadsTheBoardsSizeWhenUsed) {
  const auto& c = GetParam();
  Board(c.board);
  const int width = grid->Width, height = grid->Height;
  grid->Width = grid->Height = 0;  // the grid is there, its cells are not yet
  auto hero = MakeFor(c.name);
  grid->Width = width;
  grid->Height = height;
  Check(c, hero);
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

/// A 7 x 7 board of the first two colours with one item of the third at (3, 0).
const std::vector<std::string> kSeven7x3 = {"abacaba", "bababab", "abababa", "bababab",
                                            "abababa", "bababab", "abababa"};

const HeroCase kCases[] = {
    // The bottom row right to left; its empty cell is passed over. No draw.
    {"Duck", {"abcd", "bcda", "c_ab"}, 1, {{0, 2}, {2, 2}, {3, 2}}, 0, 0, 6},
    // One plain item, at (0, 0), and a horizontal rocket on each lower row of column 3.
    // First phase: the rune cell (one draw of one) and the shuffle of the four kinds (4
    // draws); seed 2 puts the vertical rocket first, and its column holds nothing else.
    // Second phase, 7 columns: 7 delays drawn and shuffled (14), the sides shuffled (3),
    // the rune cell again (1), two rows of the six left (2), one walk time a row (3). Seed
    // 2 walks rows 1 and 5, then the rune cell's row 0: their rockets go, each alone on
    // its row. The first phase hands the board over with "Finish", the end says it again.
    {"ArmyDuck",
     {"c______", "___d___", "___d___", "___d___", "___d___", "___d___", "___d___"},
     2,
     {{0, 0}, {3, 1}, {3, 5}},
     28,
     0,
     12,
     2,
     1,
     false,
     6,
     {-1, -1},
     {{3, 1, Types::ItemType::HRocket},
      {3, 2, Types::ItemType::HRocket},
      {3, 3, Types::ItemType::HRocket},
      {3, 4, Types::ItemType::HRocket},
      {3, 5, Types::ItemType::HRocket},
      {3, 6, Types::ItemType::HRocket}}},
    // No plain item anywhere: no rune cell is drawn and nothing turns special; the kinds
    // are shuffled all the same (4). The second phase has no rune row to walk last: two
    // rows of all seven (2) after the delays and sides (7 + 7 + 3), a walk time each (2).
    // The rows hold nothing: the board stays as it is, and both phases still end.
    {"ArmyDuck without a plain item",
     {"_______", "_______", "_______", "_______", "_______", "_______", "_______"},
     1,
     {},
     25,
     0,
     12,
     2,
     1},
    // Seed 7 draws columns 2, 0, 3 (three spears, one draw each); every item of them goes.
    {"Balloon",
     {"abcdefa", "bcdefab", "cdefabc", "defabcd"},
     7,
     {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}, {3, 3}},
     3,
     0,
     6},
    // Three spears over two columns: a spear with no column left strikes nothing and
    // draws nothing, so both columns go after two draws and the skill ends as usual.
    {"Balloon wider than the board", {"ab", "ba"}, 1, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 2, 0, 6},
    // The middle column holds nothing for the weapon to stand in for: no weapon lands,
    // nothing is drawn or pulled in, and the skill ends without parking a step.
    {"Bomberman without a landing cell", {"a_b", "b_a"}, 1, {}, 0, 0, 8},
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
    // Four colours: the road may take the third or the fourth, and the board has neither,
    // so the first colour drawn lays the road with no way point: straight along the
    // middle row. Draws: the mirroring and one colour.
    {"Worm no cell of its colour",
     {"ababa", "babab", "ababa", "babab", "ababa", "babab", "ababa"},
     5,
     {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}},
     2,
     0,
     12,
     1,
     0,
     false,
     4},
    // Three colours: the third is the only one, at (3, 0). Mirrored or not, the road climbs
    // column 0 (its tiles are cheapest), runs along the top row to it, comes down column 3
    // to the middle row and leaves along it. Draws: the mirroring and the colour.
    {"Worm one way point",
     kSeven7x3,
     5,
     {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}},
     2,
     0,
     14,
     1,
     0,
     false,
     3},
    // Two colours leave the road none to try: nothing changes and the skill still ends.
    {"Worm too few colours", kSeven, 5, {}, 1, 0, 8, 1, 0, false, 2},
    // The pick (1, 1) and (0, 0) hold the colour 'c'. Left hops first: (1, 1) dyes (0, 1);
    // right: (1, 0) and (2, 1); up: (1, 0) is already 'c'; down: (1, 2), while (0, 1) is
    // already 'c'. The corners off the crosses keep their items. No draw.
    {"Woolly", {"cad", "bcb", "dde"}, 3, {{1, 0}, {0, 1}, {2, 1}, {1, 2}}, 0, 0, 20, 1, 1, false, 6, {1, 1}},
    // Seed 4 draws the size 8 (Range(8, 11)), then grows from the corner pick through
    // (1, 0), (2, 0), (2, 1), (1, 1), (3, 0), (3, 1) and (0, 1): each growth draws the
    // step to grow from and, when that cell has free neighbours, which one (below, right,
    // above, left). The bottom row stays. 18 draws in all.
    {"Witch",
     {"abcd", "bcda", "cdab"},
     4,
     {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {3, 0}, {3, 1}, {0, 1}},
     18,
     0,
     10,
     1,
     0,
     false,
     6,
     {0, 0}},
    // Six connected cells and a size of 8 to 10 drawn: the spill takes all six and stops.
    {"Witch capped",
     {"abc", "bca"},
     3,
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
     12,
     0,
     10,
     1,
     0,
     false,
     6,
     {0, 0}},
    // Seed 1 draws X = 3 from 1..3 and Y = 2: the cross of (3, 2) goes. The explosion's end
    // and the skill's end each raise "Finish", as the rule says.
    {"Fireworks",
     {"abcde", "bcdea", "cdeab", "deabc", "eabcd"},
     1,
     {{3, 3}, {4, 2}, {3, 1}, {2, 2}, {3, 2}},
     2,
     0,
     10,
     2},
    // Seed 2 draws (2, 2), which is empty: nothing explodes and the skill still ends.
    {"Fireworks empty target", {"abcde", "bcdea", "cd_ab", "deabc", "eabcd"}, 2, {}, 2, 0, 10, 2},
    // The one stretch: (0, 0) 'c' to (3, 0) 'c' (the right neighbour is no 'c', and (3, 0)
    // is the farthest within four columns); its 'a' and 'd' are painted 'c'. No special
    // is left for the second stage, so the skill ends there. No draw.
    {"Fox", {"cadcb", "abeab", "babab"}, 1, {{1, 0}, {2, 0}}, 0, 0, 10, 1, 1},
    // Five disjoint stretches of three, one a row (columns 0 and 2 are all 'c', so no
    // column stretch starts): the first four by their first cell are painted, row 4's not.
    {"Fox four at most",
     {"cacbbbb", "cacbbbb", "cacbbbb", "cacbbbb", "cacbbbb"},
     1,
     {{1, 0}, {1, 1}, {1, 2}, {1, 3}},
     0,
     0,
     12,
     1,
     1},
    // No stretch anywhere: the skill cancels itself before painting; no "Finish".
    {"Fox nothing to paint", {"abab", "baba"}, 1, {}, 0, 0, 10, 0},
    // Nine candidates, column by column: seed 2 draws 7 of 9, 1 of 8, 3 of 7 and 0 of 6,
    // that is (2, 1), (0, 1), (1, 1) and (0, 0), whose items make way for the specials.
    {"Hat", {"abc", "bca", "cab"}, 2, {{2, 1}, {0, 1}, {1, 1}, {0, 0}}, 4, 0, 10},
    // Two candidates for four changes: two draws (of 2, then of 1) and no more.
    {"Hat few", {"ab"}, 1, {{0, 0}, {1, 0}}, 2, 0, 10},
    // The one matching swap moves the 'a' of (3, 0) into (2, 0); after it no swap is left.
    // No draw, no refill: the line is left for the battle.
    {"Owl", {"aaba", "cdef", "efcd"}, 1, {{2, 0}, {3, 0}}, 0, 0, 10},
    // The 'c' items fire: (1, 0) first, then (2, 1). Seed 4 tosses 1 (to the left edge),
    // then 0 (to the right edge). The blast's completion and the finish each say "Finish".
    {"Train", {"acba", "bdcd"}, 4, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}, 2, 0, 12, 2},
    // A 'c' in the first column tossed leftwards (seed 3 tosses 1) sweeps its own cell only.
    {"Train edge", {"cab", "abd"}, 3, {{0, 0}}, 1, 0, 12, 2},
    // Two on one row, both leftwards (seed 5 tosses 1, 1): the beams overlap, each cell goes once.
    {"Train row", {"cac", "abd"}, 5, {{0, 0}, {1, 0}, {2, 0}}, 2, 0, 12, 2},
    // No item of the colour: no draw, no change, no "Finish"; the skill cancels itself.
    {"Train none", {"ab", "ba"}, 4, {}, 0, 0, 2, 0},
    // On 5 x 5, five diagonals of three or more cells run each way. Seed 3 draws three of
    // each (3 + 3 draws) and shuffles the six (6 draws); the cells of the six explode once
    // each. The board holds neither player's colour, so the second step recolours nothing
    // and hands the board back with the follow-up parked.
    {"MoonLight",
     {"cdefc", "defcd", "efcde", "fcdef", "cdefc"},
     3,
     AllBut(5, 5, {{1, 0}, {3, 0}, {4, 0}, {2, 1}, {3, 1}, {0, 3}, {4, 3}, {0, 4}}),
     12,
     0,
     12,
     1,
     1,
     true},
    // One item of a colour neither player owns, the 'c' in the middle: one draw makes it a
    // skull, whose colour blasts its row and column.
    {"Jojo", {"aba", "bcb", "aba"}, 1, {{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}}, 1, 0, 16},
    // Only the players' colours and no skull: nothing to do, the skill gives the card back.
    {"Jojo none", {"ab", "ba"}, 1, {}, 0, 0, 16, 0},
    // The robot's pick (its own generator, none of the battle's) can only be the one item;
    // its cross holds nothing else. The blast's completion and the finish each say "Finish".
    {"LazerBeam", {"___", "_c_", "___"}, 1, {{1, 1}}, 0, 0, 8, 2},
    // The mover's colour is 'b'. Seed 4's parity draw (3) gives the even cells, none of
    // them 'b': all five are shuffled (5 draws), picked (5 more) and burst; one refill.
    {"MatchstickMen", {"abc", "bcd", "cde"}, 4, {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}, 11, 1, 10},
    // Seed 1's parity draw (8) gives the odd cells: the two 'd' items, not the mover's 'b'.
    {"MatchstickMen odd", {"abc", "bcd", "cde"}, 1, {{2, 1}, {1, 2}}, 5, 1, 10},
    // Six colours: seed 3 draws 1 of 6 ('b') and 3 of the other 5 ('e', none on the board).
    {"Ufo", {"abc", "bca", "cab"}, 3, {{1, 0}, {0, 1}, {2, 2}}, 2, 0, 10},
    // The portrait hero shows itself and changes nothing.
    {"PortraiEmpty", {"ab", "ba"}, 1, {}, 0, 0, 8},
    // The scripted heroes, on boards where their rule leaves the draws no choice. Each pick
    // of a normal item is one draw. PaintPot: six notes onto the six items; each bursts.
    {"PaintPot", {"abc", "def", "___"}, 1, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, 6, 0, 12},
    // Sweep: up to three items, here the three there are; Dreamer, the same rule, two.
    {"Sweep", {"ab", "c_"}, 1, {{0, 0}, {1, 0}, {0, 1}}, 3, 0, 12},
    {"Dreamer", {"a_", "_b"}, 1, {{0, 0}, {1, 1}}, 2, 0, 12},
    // Voltage: one draw picks the colour; of a board all 'a' the first eight items in the
    // board's order (column by column, top down) are struck, the ninth stays.
    {"Voltage", {"aaa", "aaa", "aaa"}, 1, AllBut(3, 3, {{2, 2}}), 1, 0, 12},
    // Only plain items are drawn and struck: the 'b' rockets stay.
    {"Voltage plain items only",
     {"aab", "aab", "aab"},
     1,
     {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}},
     1,
     0,
     12,
     1,
     0,
     false,
     6,
     {-1, -1},
     {{2, 0, Types::ItemType::HRocket}, {2, 1, Types::ItemType::HRocket}, {2, 2, Types::ItemType::HRocket}}},
    // Wand: six sparks onto the six items.
    {"Wand", {"abc", "def", "___"}, 1, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, 6, 0, 12},
    // Missile: one draw; whichever of the four it hits, the other three are around it.
    {"Missile", {"aa_", "aa_", "___"}, 1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 1, 0, 12},
    // Nothing to draw: the skill still ends.
    {"Missile nothing to hit", {"__", "__"}, 1, {}, 0, 0, 12},
};

std::string CaseName(const ::testing::TestParamInfo<HeroCase>& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroCasesTest, ::testing::ValuesIn(kCases), CaseName);

std::vector<HeroCase> SizeReadingCases() {
  std::vector<HeroCase> cases;
  for (const auto& c : kCases)
    for (const char* hero : {"BlockHead", "Cupid", "MatchstickMen", "Cobra"})
      if (std::string(c.name).starts_with(hero)) cases.push_back(c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroBeforeBoardTest, ::testing::ValuesIn(SizeReadingCases()), CaseName);

}  // namespace
}  // namespace Pelorin::Match3::Views
