/*
 * Tests four rules that mark cells or items on a small letter-drawn board: extra-move covers,
 * specials exploding after a drop, a glow on third-colour items, and marks on matched items. It
 * also tests the pooling of the double-score cover. A test draws a board, starts a mode through
 * the fixture, raises the SignalBus slots the battle would raise, and then reads the board, the
 * items or the mode's own list. The slots and BattleInfo are static, so a mode has to be released
 * and shared data reset before the next test.
 */
#include "board/modes/board_marking_modes.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_records.h"
#include "board/match_records.h"
#include "board/swap_records.h"
#include "board_view/cell_board_fixture.h"
#include "board_view/covers/special_cell_covers.h"
#include "config/battle_resource_loader.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"

namespace Pelorin::Match3::Tools {
namespace {

using engine::Ref;
using Types::ColorType;
using Types::ComboType;
using Types::CoverType;
using Types::ItemType;
using Views::CellView;

// Keeps each started mode in `modes`, so TearDown can release it even when a failed ASSERT ends
// the test body early.
class MarkingModeTest : public Testing::CellBoardTest {
 protected:
  void SetUp() override {
    CellBoardTest::SetUp();
    controller->BattleConfig->ItemExplodeDelay = 0.2f;
    controller->BattleConfig->CheckCommonDelay = 0.1f;
    // The modes pick cells at random; a fixed seed brings up the same cells on every run.
    RandomTool::SetSeed(5);
  }
  // Modes go first, while what the base fixture built is still there for them. A test that
  // released its mode itself has to clear `modes`, or the mode would be released a second time
  // here.
  void TearDown() override {
    for (auto& mode : modes) mode->Release();
    CellBoardTest::TearDown();
  }

  // Builds the mode directly instead of through the registry, so members of M such as itemList can
  // be read through the returned Ref. Only `max` is filled in; modes tested without a maximum
  // start with 0.
  template <class M>
  Ref<M> Start(int max = 0) {
    auto data = engine::MakeRef<Datas::ModeData>();
    data->max = max;
    auto mode = engine::MakeRef<M>();
    mode->Init(data);
    modes.push_back(mode);
    return mode;
  }

  // Walks TotalCells, holes included, so a cover laid on a hole would raise the count too.
  int CoversOf(CoverType type) const {
    int count = 0;
    for (const auto& cell : grid->TotalCells)
      if (cell->Cover && cell->Cover->CoverType == type) ++count;
    return count;
  }

  std::vector<Ref<BaseModeElement>> modes;
};

TEST_F(MarkingModeTest, ExtraMoveCoversLieOnExistingFreeCellsUpToTheMaximum) {
  // Three holes: covers drawn from the whole grid would land where no tile is.
  Board({"a#b", "#c#", "bca"});
  // Nine places less three holes leave 6 existing cells, so a maximum of 6 must cover each of them
  // whatever the draw order.
  Start<ModeExtraMove>(6);
  SignalBus::OnShowRoundTip();
  EXPECT_EQ(CoversOf(CoverType::ExtraMove), 6) << "every existing cell";
  for (const auto& cell : grid->TotalCells)
    if (!cell->Exists) EXPECT_FALSE(cell->Cover) << "no cover on the hole " << cell->X << "," << cell->Y;
  const auto cover = At(0, 0)->Cover;
  ASSERT_TRUE(cover);
  // The link runs both ways: the cell holds the cover, and the cover reaches its cell through a
  // handle that has to be locked first.
  EXPECT_EQ(cover->Cell.Lock().Get(), At(0, 0).Get());
  EXPECT_FALSE(cover->CanCoverExplode()) << "a blast on the cell leaves the cover";
}

TEST_F(MarkingModeTest, ExtraMoveTopsUpOnlyWhatIsMissingAndSkipsOtherCovers) {
  Board({"abc", "bca", "cab"});
  // A double-score cover is neither a candidate nor counted.
  auto loader = Services::BattleResourceLoader::Instance();
  auto doubled = loader->CreateCellCover(At(1, 1), CoverType::DoubleScore, glm::vec3(0),
                                         glm::quat(1, 0, 0, 0), At(1, 1)->transform);
  ASSERT_TRUE(doubled);
  // The centre cell is taken before the mode starts, which leaves 8 free cells for 3 extra moves.
  doubled->GetComponent<Views::DoubleScoreCoverView>()->Init(At(1, 1));
  auto mode = Start<ModeExtraMove>(3);
  SignalBus::OnShowRoundTip();
  EXPECT_EQ(CoversOf(CoverType::ExtraMove), 3);
  EXPECT_EQ(At(1, 1)->Cover->CoverType, CoverType::DoubleScore);
  // The seed moves on with each draw, so an unchanged seed proves the second raise picked no cell:
  // 3 wanted, 3 standing, 0 to add.
  const auto seed = RandomTool::GetSeed();
  SignalBus::OnShowRoundTip();
  EXPECT_EQ(CoversOf(CoverType::ExtraMove), 3);
  EXPECT_EQ(RandomTool::GetSeed(), seed) << "a full board draws nothing";

  Ref<CellView> taken;
  for (const auto& cell : grid->ExistingCells)
    if (!taken && cell->Cover && cell->Cover->CoverType == CoverType::ExtraMove) taken = cell;
  bool left = false;
  // Explode frees the cell at once, while the callback comes only when the show ends. A new cover
  // can therefore be laid before the old one has finished.
  taken->Cover->Explode(Types::MatchType::None, [&] { left = true; }, false);
  EXPECT_FALSE(taken->Cover);
  SignalBus::OnRegenerateModeExtraMove();
  EXPECT_EQ(CoversOf(CoverType::ExtraMove), 3) << "the scripts ask for a new one";
  Seconds(0.9);
  EXPECT_TRUE(left) << "the cover's show ends after 0.8 s";

  // The robot's rating: lines of three through a cover only.
  auto combo = engine::MakeRef<Datas::Combo>();
  // Filled with the covered cells and no others, so in the loop below the combo type alone decides
  // between 600 and 0.
  combo->ComboCells = engine::List<Ref<CellView>>::New();
  for (const auto& cell : grid->ExistingCells)
    if (cell->Cover && cell->Cover->CoverType == CoverType::ExtraMove) combo->ComboCells.Add(cell);
  struct Case {
    ComboType type;
    int score;
  };
  for (const auto& c : {Case{ComboType::Line3H, 600}, Case{ComboType::Line3V, 600},
                        Case{ComboType::Line4H, 0}, Case{ComboType::Line5H, 0}}) {
    combo->ComboType = c.type;
    EXPECT_EQ(SignalBus::OnModeExtraMove(combo), c.score) << static_cast<int>(c.type);
  }
  combo->ComboType = ComboType::Line3H;
  // The type is still one that rates, so the 0 can only come from the cover on the cell.
  combo->ComboCells = engine::List<Ref<CellView>>{At(1, 1)};
  EXPECT_EQ(SignalBus::OnModeExtraMove(combo), 0) << "a double-score cover is not one";

  mode->Release();
  modes.clear();
  // A slot tests false once nothing listens; the mode had been the only listener in these three.
  EXPECT_FALSE(SignalBus::OnModeExtraMove);
  EXPECT_FALSE(SignalBus::OnShowRoundTip);
  EXPECT_FALSE(SignalBus::OnRegenerateModeExtraMove);
}

TEST_F(MarkingModeTest, DoubleScoreCoverShiftsFromItsTemplateOrdersOnEveryUse) {
  Board({"ab", "ba"});
  auto loader = Services::BattleResourceLoader::Instance();
  // Takes a cover from the loader, ties it to the cell and returns its view with the sorting
  // orders of its sprites, so that two uses can be compared.
  auto orders = [&](const Ref<CellView>& cell) {
    auto object = loader->CreateCellCover(cell, CoverType::DoubleScore, glm::vec3(0), glm::quat(1, 0, 0, 0),
                                          cell->transform);
    auto view = object->GetComponent<Views::DoubleScoreCoverView>();
    view->Init(cell);
    std::vector<int> found;
    for (const auto& sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
      found.push_back(sprite->SortingOrder());
    return std::pair{view, found};
  };
  const int cellOrder = At(0, 0)->GetOrder();
  auto [first, firstOrders] = orders(At(0, 0));
  EXPECT_EQ(firstOrders, (std::vector<int>{cellOrder + 1, cellOrder}));
  EXPECT_EQ(first->Multiple, 2);

  // This cover ignores MatchType::None, while the Line3 match below lifts it.
  first->Explode(Types::MatchType::None, nullptr, false);
  EXPECT_EQ(At(0, 0)->Cover.Get(), first.Get()) << "a special's blast leaves it";
  first->Explode(Types::MatchType::Line3, nullptr, false);
  EXPECT_FALSE(At(0, 0)->Cover);
  Seconds(1.6);  // back in the pool
  // Init must add the cell's order to the template's orders, not to those left from the last use.
  // With a cell order of 10 the sprites get 11 and 10; shifting a reused cover again would give 21
  // and 20.
  auto [again, againOrders] = orders(At(1, 1));
  EXPECT_EQ(again.Get(), first.Get()) << "the pool hands the same cover out";
  EXPECT_EQ(againOrders, (std::vector<int>{cellOrder + 1, cellOrder})) << "not shifted a second time";
}

TEST_F(MarkingModeTest, PopExplodesTheBasicSpecialsAfterADropAndRefills) {
  Board({"abcd", "bcda", "cdab", "dabc"});
  const auto rocket = Put(1, 2, ItemType::HRocket);
  auto oneTurn = Put(3, 0, ItemType::Bomb);
  oneTurn->IsOneTurn = true;
  Start<ModePop>();
  // Passed by reference; the handler sets it when its explosions call for another fall.
  bool needDrop = false;
  SignalBus::OnDropEnd(needDrop);
  EXPECT_TRUE(needDrop);
  Seconds(3);
  EXPECT_FALSE(rocket->Cell.Lock()) << "the rocket went off";
  for (const auto& cell : grid->ExistingCells)
    EXPECT_TRUE(cell->MatchItem) << "refilled " << cell->X << "," << cell->Y;
  EXPECT_FALSE(oneTurn->IsExploding);
  EXPECT_TRUE(oneTurn->Cell.Lock()) << "a one-turn stand-in stays";

  // A drop that leaves none keeps what another rule asked for.
  oneTurn->IsOneTurn = false;
  // With the rocket gone and the bomb turned into a plain item, the rule has no basic special left
  // to explode.
  oneTurn->ItemType = ItemType::NormalColor;
  // Both start values are tried because a handler that wrote false would wipe out another rule's
  // request.
  for (bool asked : {false, true}) {
    bool again = asked;
    SignalBus::OnDropEnd(again);
    EXPECT_EQ(again, asked);
  }
}

TEST_F(MarkingModeTest, GreenBestGlowsUncoveredThirdColourItemsOnce) {
  Board({"abc", "cab", "bca"});
  auto start = At(0, 0);
  start->PrecreateItems = engine::List<Ref<Views::ItemView>>::New();
  struct Case {
    ItemType type;
    ColorType color;
    bool covered;
    bool glows;
  };
  // The bomb glows like a plain item of the same colour; a cover or a different colour each
  // prevents the glow.
  const Case cases[] = {{ItemType::NormalColor, ColorType::Color3, false, true},
                        {ItemType::Bomb, ColorType::Color3, false, true},
                        {ItemType::NormalColor, ColorType::Color3, true, false},
                        {ItemType::NormalColor, ColorType::Color4, false, false}};
  for (const auto& c : cases) {
    auto item = items->CreateStartColorItem(start, c.type, c.color);
    if (c.covered) item->Cover = engine::SceneObject::Create("Vine")->AddComponent<Views::CoverView>();
    start->PrecreateItems.Add(item);
  }
  auto mode = Start<ModeGreenBest>();
  EXPECT_TRUE(SignalBus::OnModeGreenBest);
  SignalBus::OnPreItemDrop(engine::List<Ref<CellView>>{start});
  std::vector<Ref<engine::SceneObject>> glows;
  // Index i fits both lists, as the queue was filled in the order of `cases`.
  for (int i = 0; i < 4; ++i) {
    const auto& item = start->PrecreateItems[i];
    EXPECT_EQ(static_cast<bool>(item->FXParticleLight), cases[i].glows) << "queued item " << i;
    if (!item->FXParticleLight) continue;
    EXPECT_EQ(item->FXParticleLight->GetTransform()->Parent().Get(), item->transform.Get());
    glows.push_back(item->FXParticleLight);
  }
  // A start cell can be raised again while its items still wait, so an item that already glows has
  // to keep its light.
  SignalBus::OnPreItemDrop(engine::List<Ref<CellView>>{start});
  EXPECT_EQ(start->PrecreateItems[0]->FXParticleLight.Get(), glows[0].Get()) << "one glow an item";

  // An item made straight on a cell glows too: (0, 1) holds a third-colour item.
  SignalBus::OnItemSimpleCreate(At(0, 1));
  EXPECT_TRUE(At(0, 1)->MatchItem->FXParticleLight);
  SignalBus::OnItemSimpleCreate(At(1, 1));
  EXPECT_FALSE(At(1, 1)->MatchItem->FXParticleLight);

  mode->Release();
  modes.clear();
  EXPECT_FALSE(SignalBus::OnModeGreenBest);
  EXPECT_FALSE(SignalBus::OnPreItemDrop);
  EXPECT_FALSE(SignalBus::OnItemSimpleCreate);
}

TEST_F(MarkingModeTest, RedDangerMarksTheMatchedItemsOfTheSideNotMovingUntilTheyExplode) {
  Board({"aab", "bba", "aba"});
  Datas::BattleInfo::UserInfo = engine::MakeRef<Datas::PlayerData>();
  Datas::BattleInfo::UserInfo->UserId = "me";
  Datas::BattleInfo::GenInfo = engine::MakeRef<Datas::BattleGenInfo>();
  auto& gen = Datas::BattleInfo::GenInfo;
  // Two matches share (0, 0): its item is marked twice.
  auto row = engine::MakeRef<Datas::MatchCombo>();
  row->ComboCells = engine::List<Ref<CellView>>{At(0, 0), At(1, 0), At(2, 0)};
  auto column = engine::MakeRef<Datas::MatchCombo>();
  column->ComboCells = engine::List<Ref<CellView>>{At(0, 0), At(0, 1), At(0, 2)};
  driver->SwapMatchCombos = engine::List<Ref<Datas::MatchCombo>>{row, column};

  struct Case {
    bool leader, selfTurn;
    ColorType marked;
  };
  // The marked colour depends on which side moves, not on who is looking. The leader on his own
  // turn and the other player on the opponent's turn both mean that the leader moves, which marks
  // Color2; in the other two pairs Color1 is marked.
  for (const auto& c : {Case{true, true, ColorType::Color2}, Case{false, false, ColorType::Color2},
                        Case{true, false, ColorType::Color1}, Case{false, true, ColorType::Color1}}) {
    auto mode = Start<ModeRedDanger>();
    gen->IsFirst = c.leader;
    gen->SidePlayer = c.selfTurn ? "me" : "you";
    SignalBus::OnSwipeSuccess();
    std::vector<Views::CellView*> marked;
    for (const auto& item : mode->itemList) {
      EXPECT_EQ(item->ColorType, c.marked) << "leader " << c.leader << ", own turn " << c.selfTurn;
      marked.push_back(item->Cell.Lock().Get());
    }
    // From the shared corner the row reads a, a, b and the column a, b, a. Color1 thus gives (0,
    // 0), (1, 0), (0, 0) again and (0, 2), and Color2 gives (2, 0) and (0, 1).
    const auto want =
        c.marked == ColorType::Color1
            ? std::vector<Views::CellView*>{At(0, 0).Get(), At(1, 0).Get(), At(0, 0).Get(), At(0, 2).Get()}
            : std::vector<Views::CellView*>{At(2, 0).Get(), At(0, 1).Get()};
    EXPECT_EQ(marked, want) << "in match and cell order";
    // Released inside the loop, so the next case has a single mode listening to the swipe slot.
    mode->Release();
    modes.clear();
  }

  auto mode = Start<ModeRedDanger>();
  gen->IsFirst = false;
  gen->SidePlayer = "me";
  SignalBus::OnSwipeSuccess();
  std::vector<Ref<Views::ItemView>> reported;
  SignalBus::OnModeRedDangerExplodeItem.Add([&](Ref<Views::ItemView> item) { reported.push_back(item); });
  const auto twice = At(0, 0)->MatchItem;
  // The list starts with 4 entries, two of them this item. Each explosion takes out one entry and
  // reports it, 4 to 3 and then 3 to 2; the third call finds none and reports nothing.
  SignalBus::OnExplodeItem(twice);
  SignalBus::OnExplodeItem(At(2, 0)->MatchItem);  // not of the marked colour
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(mode->itemList.Count(), 3) << "one occurrence leaves";
  SignalBus::OnExplodeItem(twice);
  SignalBus::OnExplodeItem(twice);
  EXPECT_EQ(reported.size(), 2u) << "reported as often as it was marked";
  // The handler writes to the local `reported`, so it must leave the static slot before the test
  // returns.
  SignalBus::OnModeRedDangerExplodeItem.Clear();
  mode->Release();
  modes.clear();
  EXPECT_FALSE(SignalBus::OnSwipeSuccess);
  EXPECT_FALSE(SignalBus::OnModeRedDanger);
  Datas::BattleInfo::Reset();
}

}  // namespace
}  // namespace Pelorin::Match3::Tools
