/*
 * Drives the special elements of a battle: items swapped in while the board fills, covers laid on
 * cells, and the robot's rating of them. Start writes a setting into the NetService singleton and
 * lets the driver build the element, which then works through its handlers on the static SignalBus
 * slots. Create and Queue play the two ways items arrive, one raise per item or a waiting queue
 * above a column. The first fill lasts until OnDropNoneStateDone; arrows and vines follow other
 * rules before it than after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/config_state_manager.h"
#include "battle/net_service.h"
#include "board/modes/cover_elements.h"
#include "board/modes/creation_elements.h"
#include "board/modes/refill_elements.h"
#include "board/modes/unusual_registry.h"
#include "board/swap_records.h"
#include "board_view/cell_board_fixture.h"
#include "board_view/covers/bullseye_cover_view.h"
#include "board_view/items/element_item_views.h"
#include "core/heard_hub_slots.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"

namespace Pelorin::Match3::Tools {
namespace {

using engine::Ref;
using Types::ColorType;
using Types::CoverType;
using Types::Direction;
using Types::ItemType;
using Views::CellView;

// Holds one element at a time. A test that releases it early sets `element` to null, so TearDown
// does not release it twice; a test that starts another one releases the first, because TearDown
// knows only the last.
class ElementTest : public Testing::CellBoardTest {
 protected:
  void SetUp() override {
    CellBoardTest::SetUp();
    RandomTool::SetSeed(21);
  }
  void TearDown() override {
    if (element) element->Release();
    // The setting lives in a singleton that outlasts the test, so its ratio and maximum would
    // otherwise reach the next one.
    Services::NetService::Instance()->UnusualData = Datas::UnusualData{};
    CellBoardTest::TearDown();
  }

  /// Starts the element of `type` as the battle would, with the given setting.
  template <class E = BaseUnusualElement>
  Ref<E> Start(Types::UnusualType type, int ratio, int min, int max) {
    // The data must be complete before CheckUnusual builds the element from it. The tests use
    // ratio 10000 where a roll has to hit, and 0 where only the minimum or the maximum may decide.
    auto& data = Services::NetService::Instance()->UnusualData;
    data.id = static_cast<int>(type);
    data.UnusualType = type;
    data.ratio = ratio;
    data.min = min;
    data.max = max;
    driver->CheckUnusual();
    element = driver->UnusualElement;
    return engine::RefCast<E>(element);
  }

  /// One raise of the item-creation slot; what the handlers made of the item.
  struct Made {
    ItemType type;
    ColorType color;
    Direction direction;
  };
  Made Create(ColorType color, int x = 0, int y = 0, bool isFirst = false) {
    // Starts out as a plain item. The slot takes type, colour and direction by reference, so
    // whatever the handlers leave in them is the result.
    Made made{ItemType::NormalColor, color, Direction::None};
    SignalBus::OnPreItemCreate(nullptr, made.type, made.color, made.direction, x, y, isFirst);
    // What is made stands among the battle's items, as the factories' items do.
    auto item = engine::MakeRef<Views::ItemView>();
    // Type and colour are enough for an element to count the item against its maximum on the next
    // raise; it needs no cell.
    item->ItemType = made.type;
    item->ColorType = made.color;
    items->Items.Add(item);
    return made;
  }

  /// Queues `colors` on the start cell above column `x`, in drop order.
  engine::List<Ref<CellView>> Queue(int x, std::vector<ColorType> colors) {
    auto start = At(x, 0);
    // A fresh list drops whatever was queued on this start cell before.
    start->PrecreateItems = engine::List<Ref<Views::ItemView>>::New();
    for (auto color : colors)
      start->PrecreateItems.Add(items->CreateStartColorItem(start, ItemType::NormalColor, color));
    return engine::List<Ref<CellView>>{start};
  }
  // Null entries are passed over, and each hit adds 1 through the bool.
  static int CountQueued(const engine::List<Ref<CellView>>& starts, ItemType type) {
    int count = 0;
    for (const auto& start : starts)
      for (const auto& item : start->PrecreateItems) count += item && item->ItemType == type;
    return count;
  }

  int CoversOf(CoverType type) const {
    int count = 0;
    for (const auto& cell : grid->TotalCells) count += cell->Cover && cell->Cover->CoverType == type;
    return count;
  }

  Ref<BaseUnusualElement> element;
};

TEST_F(ElementTest, TheBattleBuildsTheElementOfItsSettingAndReleaseLeavesTheHub) {
  Board({"abc", "bca", "cab"});
  EXPECT_TRUE(Start<UnusualCrystal>(Types::UnusualType::Crystal, 0, 0, 3));
  EXPECT_EQ(element->UnusualType, Types::UnusualType::Crystal);
  // An id without a class gives an empty Ref, not some default element.
  EXPECT_FALSE(UnusualRegistry::Create(static_cast<Types::UnusualType>(599)));
  element->Release();
  element = nullptr;
  for (auto type : {Types::UnusualType::Arrow, Types::UnusualType::Bean, Types::UnusualType::DoubleScore,
                    Types::UnusualType::Rainbow, Types::UnusualType::ExtraMove}) {
    // Emptied so that the ASSERT can only pass on an element built in this round, not on the
    // previous one still held by the driver.
    driver->UnusualElement = nullptr;
    ASSERT_TRUE(Start(type, 100, 1, 3)) << static_cast<int>(type);
    element->Release();
    element = nullptr;
  }
  // The five elements above listened in these slots between them; a slot with no listener tests
  // false.
  EXPECT_FALSE(SignalBus::OnPreItemCreate);
  EXPECT_FALSE(SignalBus::OnPreItemInited);
  EXPECT_FALSE(SignalBus::OnStartCellsInited);
  EXPECT_FALSE(SignalBus::OnShowRoundTip);
  EXPECT_FALSE(SignalBus::OnUnusualRainbow);
  EXPECT_FALSE(SignalBus::OnModeExtraMove);
  EXPECT_FALSE(SignalBus::OnRegenerateDoubleScore);
  EXPECT_FALSE(SignalBus::OnDropNoneStateDone);
}

// After a battle no hub slot keeps a handler of a special element's.
TEST_F(ElementTest, EveryElementLeavesTheHubAsItFoundItWhenReleased) {
  Board({"abc", "bca", "cab"});
  Services::NetService::Instance();  // the session holds slots of its own from its making on
  // Comparing the whole hub with a snapshot also catches a leftover handler in slots that the test
  // above does not list.
  const auto before = Testing::HeardHubSlots();
  for (int id = 501; id <= 511; ++id) {
    driver->UnusualElement = nullptr;
    ASSERT_TRUE(Start(static_cast<Types::UnusualType>(id), 100, 1, 3)) << id;
    element->Release();
    element = nullptr;
    EXPECT_EQ(Testing::HeardHubSlots(), before) << id;
  }
}

TEST_F(ElementTest, ArrowsLandOnStartPointsDuringTheFirstFillAndByChanceAfter) {
  Board({"abcd", "bcda", "cdab", "dabc"});
  // No roll can count with max 0: exactly `min` start points.
  auto arrow = Start<UnusualArrow>(Types::UnusualType::Arrow, 10000, 3, 0);
  EXPECT_EQ(arrow->InitialPoints.size(), 3u);
  // 100 lies far above the 16 items made below, so the maximum plays no part in the first fill.
  arrow->UnusualData.max = 100;
  const auto points = arrow->InitialPoints;
  int arrows = 0;
  const auto seed = RandomTool::GetSeed();
  for (int i = 0; i < 16; ++i) {
    // Each raise passes x 0 and y 0, so the element has to tell the place from the number of
    // raises so far: column by column, four rows each. Raise 6 is row 2 of column 1, and a point
    // is stored as (row, column).
    const int row = i % 4, col = i / 4;
    const bool atPoint = std::find(points.begin(), points.end(), Datas::IntV2(row, col)) != points.end();
    const auto made = Create(ColorType::Color3);
    EXPECT_EQ(made.type == ItemType::Arrow, atPoint) << i;
    if (atPoint) EXPECT_NE(made.direction, Direction::None);
    EXPECT_EQ(made.color, ColorType::Color3) << "the colour stays";
    arrows += made.type == ItemType::Arrow;
  }
  EXPECT_EQ(arrows, 3);
  EXPECT_NE(RandomTool::GetSeed(), seed) << "one direction draw per arrow";
  SignalBus::OnDropNoneStateDone();
  // Three arrows stand, so a maximum of 4 leaves room for one more. The ratio makes each roll hit,
  // and the second raise fails on the count alone.
  arrow->UnusualData.max = arrows + 1;
  EXPECT_EQ(Create(ColorType::Color4).type, ItemType::Arrow) << "by chance, once settled";
  EXPECT_EQ(Create(ColorType::Color4).type, ItemType::NormalColor) << "at the maximum";
}

TEST_F(ElementTest, BeansTakeThePlayersColoursOnePerRouteAndPlaceInTheFirstFill) {
  Board({"abc", "bca", "cab"});
  Start<UnusualBean>(Types::UnusualType::Bean, 10000, 2, 4);
  // With isFirst true, x is the route and y the place on it, and a route or place that has a bean
  // takes no second one. The limit is then the minimum, 2: (0, 0) and (7, 9) use it up, so (8, 10)
  // stays plain although its route and place are both new.
  EXPECT_EQ(Create(ColorType::Color3, 0, 0, true).type, ItemType::NormalColor) << "not a player's colour";
  const auto bean = Create(ColorType::Color1, 0, 0, true);
  EXPECT_EQ(bean.type, ItemType::Bean);
  // The colour is replaced along with the type: Color1 goes in, Color12 comes out.
  EXPECT_EQ(bean.color, ColorType::Color12);
  EXPECT_EQ(Create(ColorType::Color2, 0, 2, true).type, ItemType::NormalColor) << "route 0 has one";
  EXPECT_EQ(Create(ColorType::Color2, 1, 0, true).type, ItemType::NormalColor) << "place 0 has one";
  // More routes than columns, and routes longer than the board is high.
  EXPECT_EQ(Create(ColorType::Color2, 7, 9, true).type, ItemType::Bean);
  EXPECT_EQ(Create(ColorType::Color1, 8, 10, true).type, ItemType::NormalColor) << "the first fill's two";
  EXPECT_EQ(Create(ColorType::Color1, 7, 11, true).type, ItemType::NormalColor) << "route 7 is counted";
  // A refill is held to the maximum instead: 2 beans stand and 4 are allowed.
  EXPECT_EQ(Create(ColorType::Color1, 5, 5, false).type, ItemType::Bean) << "refills go on to max";
}

TEST_F(ElementTest, CrystalsComeFromTheFifthColourWithGrowingScores) {
  Board({"abc", "bca", "cab"});
  Start<UnusualCrystal>(Types::UnusualType::Crystal, 10000, 0, 3);
  EXPECT_EQ(Create(ColorType::Color4).type, ItemType::NormalColor);
  std::vector<int> scores;
  for (int i = 0; i < 4; ++i) {
    // The roll always hits, so of four tries against a maximum of 3 the last one stays plain and
    // is skipped.
    const auto made = Create(ColorType::Color5);
    if (made.type != ItemType::Crystal) continue;
    auto view = engine::MakeRef<Views::CrystalItemView>();
    view->ItemType = ItemType::Crystal;
    // The score is given when the view is initialised, not when the type is chosen. A view is
    // therefore made by hand for each crystal.
    SignalBus::OnPreItemInited(view);
    scores.push_back(view->Score);
  }
  EXPECT_EQ(scores, (std::vector<int>{5, 6, 7})) << "three at most, each one more";
}

TEST_F(ElementTest, CoverElementsKeepTheirCountOnExistingCells) {
  Board({"a#bc", "bcda", "cd#b", "dabc"});
  struct Case {
    Types::UnusualType type;
    CoverType cover;
    int kept;
  };
  // With holes the double score and the rainbow keep two, the extra move its maximum.
  for (const auto& c : {Case{Types::UnusualType::DoubleScore, CoverType::DoubleScore, 2},
                        Case{Types::UnusualType::Rainbow, CoverType::Rainbow, 2},
                        Case{Types::UnusualType::ExtraMove, CoverType::ExtraMove, 5}}) {
    driver->UnusualElement = nullptr;
    Start(c.type, 0, 0, 5);
    SignalBus::OnShowRoundTip();
    // The second raise has to find the count reached and add nothing, or 2 covers would become 4.
    SignalBus::OnShowRoundTip();
    EXPECT_EQ(CoversOf(c.cover), c.kept) << static_cast<int>(c.type);
    EXPECT_FALSE(At(1, 0)->Cover);
    EXPECT_FALSE(At(2, 2)->Cover);
    element->Release();
    element = nullptr;
    // Covers still on the board are lifted, since they would take cells from the next case. A
    // Line3 match is used because a double-score cover stays in place under MatchType::None.
    for (const auto& cell : grid->ExistingCells)
      if (cell->Cover) cell->Cover->Explode(Types::MatchType::Line3, nullptr, false);
  }
}

TEST_F(ElementTest, TheRobotRatesRainbowsByTheSpecialsTheyReach) {
  Board({"abcd", "bcda", "cdab", "dabc"});
  // A maximum of 16 equals the 4 x 4 cells, so the combo's cell surely has a rainbow and no draw
  // can change the rating.
  auto rainbow = Start<UnusualRainbow>(Types::UnusualType::Rainbow, 0, 0, 16);
  SignalBus::OnShowRoundTip();  // every cell gets a rainbow
  Put(2, 1, ItemType::HRocket);
  Put(1, 0, ItemType::Bomb);
  auto combo = engine::MakeRef<Datas::Combo>();
  combo->ComboType = Types::ComboType::Line3H;
  // The rocket at (2, 1) and the bomb at (1, 0) both border the combo's only cell.
  combo->ComboCells = engine::List<Ref<CellView>>{At(1, 1)};
  EXPECT_EQ(SignalBus::OnUnusualRainbow(combo), 40);
}

TEST_F(ElementTest, CrownsReplaceQueuedYellowItemsToReachTheMinimum) {
  Board({"abc", "bca", "cab"});
  // Ratio 0 rules out chance: the crowns come from the minimum alone, and 2 of the 3 queued Color4
  // items have to give way.
  Start(Types::UnusualType::Crown, 0, 2, 2);
  const auto starts = Queue(1, {ColorType::Color3, ColorType::Color4, ColorType::Color4, ColorType::Color4});
  SignalBus::OnPreItemDrop(starts);
  EXPECT_EQ(CountQueued(starts, ItemType::Crown), 2);
  EXPECT_EQ(starts[0]->PrecreateItems[0]->ItemType, ItemType::NormalColor) << "only yellow items";
  EXPECT_EQ(starts[0]->PrecreateItems.Count(), 4) << "in place of the replaced ones";
  const auto seed = RandomTool::GetSeed();
  // Another yellow item is offered, but minimum and maximum are both 2 and two crowns already
  // stand.
  SignalBus::OnPreItemDrop(Queue(2, {ColorType::Color4}));
  EXPECT_EQ(RandomTool::GetSeed(), seed) << "two stand: no roll, no pick";
}

TEST_F(ElementTest, VinesWrapSpecialsThatTakeTheFirstHit) {
  Board({"abcd", "bcda", "cdab", "dabc"});
  controller->BattleConfig->ItemExplodeDelay = 0.1f;
  auto vine = Start<UnusualVine>(Types::UnusualType::Vine, 10000, 1, 1);
  const auto starts = Queue(0, {ColorType::Color3, ColorType::Color4});
  SignalBus::OnPreItemDrop(starts);
  int wrapped = 0;
  for (const auto& item : starts[0]->PrecreateItems) {
    if (!item->Cover) continue;
    ++wrapped;
    EXPECT_NE(item->ItemType, ItemType::NormalColor);
  }
  EXPECT_EQ(wrapped, 1);
  EXPECT_EQ(vine->FindItemCoverCount(), 1);

  // Until the board first settles, any new basic special gets its vine.
  auto bomb = Put(2, 2, ItemType::Bomb);
  // The queued vine already fills the maximum of 1. The bomb still gets one, so during the first
  // fill this path does not go by the count.
  SignalBus::OnPreItemInited(bomb);
  ASSERT_TRUE(bomb->Cover);
  EXPECT_EQ(bomb->Cover->CoverType, CoverType::VineBomb);
  bomb->ItemState = States::ItemState::Normal;
  EXPECT_FALSE(bomb->Explode(nullptr, true)) << "the vine takes the hit";
  // The vine does not vanish at once. The wait runs past the 0.1 s ItemExplodeDelay set above,
  // after which the bomb is back in its normal state and the next hit reaches it.
  Seconds(0.2);
  EXPECT_FALSE(bomb->Cover) << "spent";
  EXPECT_EQ(bomb->ItemState, States::ItemState::Normal);
  EXPECT_TRUE(bomb->Explode(nullptr, true)) << "the freed bomb explodes";

  SignalBus::OnDropNoneStateDone();
  auto later = Put(3, 3, ItemType::HRocket);
  SignalBus::OnPreItemInited(later);
  EXPECT_FALSE(later->Cover) << "settled: no more vines on creation";
}

TEST_F(ElementTest, TreasuresTopUpUntilMaxAndOpenFromTheLastRow) {
  Board({"abcd", "bcda", "cdab", "dabc"});
  Managers::ConfigStateManager::Instance()->BattleType = Managers::BattleType::None;
  // Ratio and minimum are 0, so the maximum alone asks for treasures: two are lacking and two
  // queued items are replaced.
  auto treasure = Start<UnusualTreasure>(Types::UnusualType::Treasure, 0, 0, 2);
  auto starts = Queue(0, {ColorType::Color3, ColorType::Color4});
  starts.Add(Queue(1, {ColorType::Color5})[0]);
  SignalBus::OnPreItemDrop(starts);
  EXPECT_EQ(CountQueued(starts, ItemType::Treasure), 2) << "topped up to max";
  EXPECT_EQ(starts[0]->PrecreateItems[1]->ItemType, ItemType::Treasure) << "the last queued item";
  auto more = Queue(2, {ColorType::Color3});
  SignalBus::OnPreItemDrop(more);
  EXPECT_EQ(CountQueued(more, ItemType::Treasure), 0) << "the full board left the refill slot";
  // The turn change puts the element back on the refill slot. The next raise does reach it, and
  // now it is the count, 2 of 2, that leaves the queue alone.
  SignalBus::OnTurnChange();
  SignalBus::OnPreItemDrop(more);
  EXPECT_EQ(CountQueued(more, ItemType::Treasure), 0) << "still two";

  // A chest on the last row jumps off, pays five energy, and the cell is refilled.
  for (const auto& start : starts)
    for (const auto& item : start->PrecreateItems)
      if (item->ItemType == ItemType::Treasure) item->RemoveItem();
  // The loop above took both queued treasures away; if they still stood, the refill at the end
  // would find the maximum reached. Row 3 is the last of the four rows, where a chest opens.
  auto chest = Put(1, 3, ItemType::Treasure);
  std::vector<int> paid;
  SignalBus::OnTreasure.Add([&](Ref<Views::ItemView>, int energy) { paid.push_back(energy); });
  bool needDrop = false;
  SignalBus::OnDropEnd(needDrop);
  EXPECT_TRUE(needDrop);
  EXPECT_EQ(treasure->_treasure0.Get(), chest.Get());
  EXPECT_EQ(At(1, 3)->LockCount, 1) << "locked while it opens";
  Seconds(3.5);
  SignalBus::OnTreasure.Clear();
  EXPECT_EQ(paid, std::vector<int>{5});
  EXPECT_EQ(At(1, 3)->LockCount, 0);
  EXPECT_NE(At(1, 3)->MatchItem.Get(), chest.Get());
  EXPECT_FALSE(items->Items.Contains(chest));

  SignalBus::OnTurnChange();
  // No treasure stands any more and two are allowed, but just one item is queued to be replaced,
  // hence 1.
  auto after = Queue(3, {ColorType::Color3});
  SignalBus::OnPreItemDrop(after);
  EXPECT_EQ(CountQueued(after, ItemType::Treasure), 1) << "the turn change joined the refill again";
}

TEST_F(ElementTest, TheBullseyeBonusGrowsOnSettledBoardsAndGoesToTheItemItHits) {
  Board({"abcde", "bcdea", "cdeab", "deabc", "eabcd"});
  controller->BattleConfig->ItemExplodeDelay = 0.1f;
  Services::NetService::Instance()->IsEnergyAvailable = true;
  auto bullseye = Start<UnusualBullseye>(Types::UnusualType::Bullseye, 0, 0, 0);
  // On 5 x 5 cells the centre has index 2 both ways.
  EXPECT_EQ(bullseye->GetCenter().Get(), At(2, 2).Get());
  SignalBus::OnShowRoundTip();
  SignalBus::OnShowRoundTip();
  ASSERT_TRUE(At(2, 2)->Cover);
  auto view = engine::RefCast<Views::BullseyeCoverView>(At(2, 2)->Cover);
  ASSERT_TRUE(view);
  for (int settle = 0; settle < 3; ++settle) SignalBus::OnDropNoneStateDone();
  EXPECT_EQ(view->Score, 10);
  EXPECT_EQ(view->GetTextScore(), 10);
  const auto item = At(2, 2)->MatchItem;
  bool done = false;
  // The hit hands the full 10 to the item on the cell at once and takes the score back down. The
  // callback and the shown number are read only after the show has run.
  view->Explode(Types::MatchType::Line3, [&] { done = true; }, true);
  EXPECT_EQ(item->ExtraScore, 10);
  SignalBus::OnDropNoneStateDone();
  EXPECT_EQ(view->Score, 4) << "a hit since the last settle: no growth";
  Seconds(1.5);
  EXPECT_TRUE(done);
  EXPECT_EQ(view->GetTextScore(), 4);
  EXPECT_EQ(At(2, 2)->Cover.Get(), view.Get()) << "it stays for the whole battle";
}

TEST_F(ElementTest, AMonsterFliesInForEachMissingOneWhileSixthColourItemsRemain) {
  // One sixth-colour item, on the right half: its monster enters from the left.
  Board({"abcd", "bcda", "cdfb", "dabc"});
  auto monster = Start<UnusualMonster>(Types::UnusualType::Monster, 0, 0, 2);
  // Four columns split at 2, so x 2 and 3 form the right half. The item at (2, 2) lies there, and
  // its monster starts at the left edge, x = -3; the right edge is 3 * 1.52 + 3 = 7.56.
  EXPECT_EQ(monster->_widthHalf, 2);
  EXPECT_FLOAT_EQ(monster->_posXLeft, -3.0f);
  EXPECT_FLOAT_EQ(monster->_posXRight, 3 * 1.52f + 3);
  EXPECT_FLOAT_EQ(monster->_posY, 1.0f);
  int continued = 0;
  SignalBus::OnContinueTime.Add([&] { ++continued; });
  const auto replaced = At(2, 2)->MatchItem;
  // Monsters in flight are children of the item presenter, so the number of children shows how
  // many set out, and the newest is at the back.
  const auto before = items->GetTransform()->Children().size();
  SignalBus::OnPreStart();
  ASSERT_EQ(items->GetTransform()->Children().size(), before + 1) << "one candidate, one monster of two";
  const auto flying = items->GetTransform()->Children().back();
  EXPECT_FLOAT_EQ(flying->Position().x, monster->_posXLeft);
  EXPECT_EQ(continued, 0) << "the flow waits for the arrival";
  // The monster arrives within this time and takes the cell. The replaced item is checked 0.6 s
  // later, because it leaves only after that.
  Seconds(1.4);
  ASSERT_TRUE(At(2, 2)->MatchItem);
  EXPECT_EQ(At(2, 2)->MatchItem->ItemType, ItemType::Monster);
  EXPECT_EQ(continued, 1);
  Seconds(0.6);
  EXPECT_FALSE(items->Items.Contains(replaced)) << "the replaced item leaves after the arrival";

  // No sixth colour is left: the flow goes on at once, without a draw.
  const auto seed = RandomTool::GetSeed();
  // One monster of two stands, so one is still lacking. Without a candidate the element has to
  // raise OnContinueTime itself, or the flow would go on waiting for an arrival.
  SignalBus::OnRegenerateMonster();
  EXPECT_EQ(continued, 2);
  EXPECT_EQ(RandomTool::GetSeed(), seed);
  // The handler counts into a local variable, so it must be off the static slot before the test
  // ends.
  SignalBus::OnContinueTime.Clear();
}

TEST_F(ElementTest, ThePufferAndTheConchThatNoSettingSelectsWorkAsBuilt) {
  Board({"abcd", "bcda", "cdab", "dabc"});
  EXPECT_FALSE(UnusualRegistry::Create(Types::UnusualType::None)) << "no setting makes either";
  auto& data = Services::NetService::Instance()->UnusualData;
  // Start cannot build these two, so ratio and maximum are written by hand before Init.
  data.ratio = 10000;
  data.max = 1;
  auto puffer = engine::MakeRef<UnusualPuffer>();
  element = puffer;
  puffer->Init();
  EXPECT_EQ(puffer->UnusualType, Types::UnusualType::Crystal);
  EXPECT_EQ(Create(ColorType::Color5).type, ItemType::Crystal) << "it makes crystals";
  EXPECT_EQ(puffer->FindItemCount(ItemType::Crystal), 1);
  EXPECT_EQ(Create(ColorType::Color5).type, ItemType::NormalColor) << "and counts them against max";
  // Released before the conch takes over `element`, the one reference that TearDown releases.
  puffer->Release();

  auto conch = engine::MakeRef<UnusualConch>();
  element = conch;
  conch->Init();
  // The two conches stand at opposite ends of the last row, which lets the flight check tell one
  // common side from the nearer side.
  const auto left = Put(0, 3, ItemType::Conch), right = Put(3, 3, ItemType::Conch);
  Put(2, 2, ItemType::Conch);  // not on the last row: it stays
  std::vector<Ref<Views::ItemView>> paid;
  SignalBus::OnTreasure.Add([&](Ref<Views::ItemView> item, int energy) {
    EXPECT_EQ(energy, 5);
    paid.push_back(item);
  });
  bool needDrop = false;
  SignalBus::OnDropEnd(needDrop);
  EXPECT_TRUE(needDrop);
  // Read in the middle of the show, when both are left of column 0. Payment and removal are
  // checked after 3.55 s in all.
  Seconds(1.05);
  EXPECT_NEAR(left->Position().x, -2.5f, 0.01f) << "both fly to the same side";
  EXPECT_NEAR(right->Position().x, -2.5f, 0.01f);
  Seconds(2.5);
  SignalBus::OnTreasure.Clear();
  EXPECT_EQ(paid.size(), 2u);
  EXPECT_FALSE(items->Items.Contains(left));
  EXPECT_FALSE(items->Items.Contains(right));
  EXPECT_EQ(At(2, 2)->MatchItem->ItemType, ItemType::Conch);
}

}  // namespace
}  // namespace Pelorin::Match3::Tools
