/*
 * Raises drop signals on the static SignalBus and checks how spawn modes turn queued plain items
 * into bombs, butterflies, notes or diamonds. Init takes ratio, min and max; the modes then answer
 * OnPreItemDrop or OnStartCellsInited by replacing items in the start cells' PrecreateItems, while
 * the presenter's Items list tells them how many already stand. Random draws come from the seeded
 * RandomTool, so a run can be replayed. Release has to precede the end of a test, since the bus
 * outlives it.
 */
#include "board/modes/spawn_modes.h"

#include <gtest/gtest.h>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board/board_picture.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"

namespace Pelorin::Match3::Tools {
namespace {

using engine::Ref;
using Types::ColorType;
using Types::ItemType;
using Views::CellView;
using Views::ItemView;

Ref<ItemView> Plain(ItemType type, ColorType color) {
  auto item = engine::MakeRef<ItemView>();
  item->ItemType = type;
  item->ColorType = color;
  return item;
}

/// The modes make plain items here: the board's art is not loaded in these tests.
template <class Mode>
class Plainly : public Mode {
 protected:
  // The cell is ignored and the type comes from spawned, so a test sets spawned before the first
  // signal.
  Ref<ItemView> CreateModeItem(const Ref<CellView>&, ColorType color) override {
    return Plain(spawned, color);
  }

 public:
  // Bomb suits ModeBombing; the butterfly and note tests overwrite it, or Queued would find none
  // of their type.
  ItemType spawned = ItemType::Bomb;
};

// Diamonds are made through a hook of their own that takes a position instead of a cell, so
// Plainly cannot serve them.
class PlainDiamonds : public ModeColorDiamonds {
 protected:
  Ref<ItemView> CreateDiamondItem(ColorType color, glm::vec3) override {
    return Plain(ItemType::Diamond, color);
  }
};

class SpawnModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The butterfly test calls SetUp again inside its body, so every call first clears the scene
    // of the previous controller.
    engine::SceneManager::Shutdown();
    startCells = engine::List<Ref<CellView>>::New();
    board = Testing::MakeBoard({"abc", "dcf", "abd"});
    auto controller = engine::SceneObject::Create("Match3")->AddComponent<Controllers::Match3Controller>();
    controller->LevelPresenter = engine::MakeRef<Presenters::LevelPresenter>();
    controller->LevelPresenter->GridPresenter = board;
    presenter = engine::MakeRef<Presenters::ItemPresenter>();
    controller->LevelPresenter->ItemPresenter = presenter;
    for (const auto& cell : board->ExistingCells) presenter->Items.Add(cell->MatchItem);
    // Two start cells with three queued items each.
    for (int x : {0, 2}) {
      auto cell = board->GetCell(x, 0);
      cell->PrecreateItems = engine::List<Ref<ItemView>>::New();
      // Color1 sits at index 0 of both queues. The butterfly and diamond tests expect it to stay
      // unconverted, which leaves four candidates for the three items they ask for.
      for (auto color : {ColorType::Color1, ColorType::Color4, ColorType::Color5}) {
        auto item = Plain(ItemType::NormalColor, color);
        cell->PrecreateItems.Add(item);
        presenter->Items.Add(item);
      }
      startCells.Add(cell);
    }
    // A fixed seed makes the picks repeatable and lets two runs be compared.
    RandomTool::SetSeed(11);
  }
  void TearDown() override { engine::SceneManager::Shutdown(); }

  // The tests use a ratio of -1 to make every draw fail and 9999 to make every draw succeed.
  static Ref<Datas::ModeData> Setting(int ratio, int min, int max) {
    auto data = engine::MakeRef<Datas::ModeData>();
    data->ratio = ratio;
    data->min = min;
    data->max = max;
    return data;
  }
  // Counts in the queues only; items standing in presenter->Items are not included.
  int Queued(ItemType type) const {
    int n = 0;
    for (const auto& cell : startCells)
      for (const auto& item : cell->PrecreateItems) n += item->ItemType == type;
    return n;
  }

  Ref<Presenters::GridPresenter> board;
  Ref<Presenters::ItemPresenter> presenter;
  engine::List<Ref<CellView>> startCells = engine::List<Ref<CellView>>::New();
};

TEST_F(SpawnModeTest, TheFirstFillMakesTheLeastThenChanceDecides) {
  auto bombing = engine::MakeRef<Plainly<ModeBombing>>();
  // With a ratio of -1 chance adds nothing, so both bombs counted below come from min.
  bombing->Init(Setting(-1, 2, 5));
  SignalBus::OnPreItemDrop(startCells);
  EXPECT_EQ(Queued(ItemType::Bomb), 2) << "exactly min on the first fill";
  // Zero marks the first fill as done; later drops go by chance and by what is standing.
  EXPECT_EQ(bombing->_initialCount, 0);
  EXPECT_TRUE(SignalBus::OnModeBombing);

  // Four bombs stand: one draw for the one missing, and 4 >= min needs nothing more.
  for (int i = 0; i < 4; ++i) presenter->Items.Add(Plain(ItemType::Bomb, ColorType::Color3));
  SignalBus::OnPreItemDrop(startCells);
  EXPECT_EQ(Queued(ItemType::Bomb), 2) << "a failed chance converts nothing";
  // The mode reads its data again at each drop, so the new ratio works without another Init.
  bombing->ModeData->ratio = 9999;
  // The changed seed shows that the conversion took a draw from the shared generator. With max 5
  // and four standing there is room for one, and the queue goes from 2 to 3.
  const auto before = RandomTool::GetSeed();
  SignalBus::OnPreItemDrop(startCells);
  EXPECT_EQ(Queued(ItemType::Bomb), 3) << "a success converts one";
  EXPECT_NE(RandomTool::GetSeed(), before);
  bombing->Release();
  EXPECT_FALSE(SignalBus::OnModeBombing);
  // The ratio would still make a draw succeed, so an unchanged count means the mode no longer
  // listens.
  SignalBus::OnPreItemDrop(startCells);
  EXPECT_EQ(Queued(ItemType::Bomb), 3) << "released";
}

TEST_F(SpawnModeTest, ButterfliesLeaveThePlayersColoursAndBothClientsPickAlike) {
  std::vector<int> firstPicks;
  for (int run = 0; run < 2; ++run) {
    // Puts back the queues, the presenter and seed 11, so the second run starts exactly where the
    // first did.
    SetUp();
    auto butterflies = engine::MakeRef<Plainly<ModeButterflyEffect>>();
    butterflies->spawned = ItemType::Butterfly;
    butterflies->Init(Setting(9999, 3, 6));
    SignalBus::OnPreItemDrop(startCells);
    std::vector<int> picks;
    for (const auto& cell : startCells)
      for (const auto& item : cell->PrecreateItems) {
        // One flag per queued item in queue order, six in all, so the comparison covers positions
        // and not just the number.
        picks.push_back(item->ItemType == ItemType::Butterfly);
        if (item->ItemType == ItemType::Butterfly) EXPECT_NE(item->ColorType, ColorType::Color1);
      }
    EXPECT_EQ(Queued(ItemType::Butterfly), 3);
    if (run == 0) firstPicks = picks;
    EXPECT_EQ(picks, firstPicks) << "the same seed, the same items";
    // Without this the first run's mode would still answer the signal in the second run.
    butterflies->Release();
    TearDown();
  }
}

TEST_F(SpawnModeTest, DiamondsFillUpToTheirNumberInTheirColours) {
  auto diamonds = engine::MakeRef<PlainDiamonds>();
  // Ratio and min are 0, so the three diamonds can only come from max.
  diamonds->Init(Setting(0, 0, 3));
  EXPECT_EQ(diamonds->_maxDiamondsCount, 3);
  SignalBus::OnStartCellsInited(startCells);
  EXPECT_EQ(Queued(ItemType::Diamond), 3);
  for (const auto& cell : startCells) {
    EXPECT_EQ(cell->PrecreateItems[0]->ItemType, ItemType::NormalColor) << "Color1 never becomes a diamond";
    // A diamond takes the place of a queued item, so the queue keeps its length.
    EXPECT_EQ(cell->PrecreateItems.Count(), 3);
  }
  // Entering the queued items in the presenter's list makes the three diamonds count as standing,
  // which leaves 3 - 3 = 0 to add.
  for (const auto& cell : startCells)
    for (const auto& item : cell->PrecreateItems) presenter->Items.Add(item);
  SignalBus::OnPreItemDrop(startCells);
  EXPECT_EQ(Queued(ItemType::Diamond), 3) << "three stand: nothing more";
  diamonds->Release();
}

TEST_F(SpawnModeTest, LaterDropsTopUpToTheLeastEvenWhenEveryDrawFails) {
  auto notes = engine::MakeRef<Plainly<ModeMusicalNote>>();
  notes->spawned = ItemType::MusicalNote;
  notes->Init(Setting(-1, 3, 6));
  notes->_initialCount = 0;  // past the first fill
  presenter->Items.Add(Plain(ItemType::MusicalNote, ColorType::Color3));
  SignalBus::OnPreItemDrop(startCells);
  EXPECT_EQ(Queued(ItemType::MusicalNote), 2) << "one stands: two more reach min";
  for (const auto& cell : startCells)
    for (const auto& item : cell->PrecreateItems) {
      if (item->ItemType != ItemType::MusicalNote) continue;
      EXPECT_TRUE(item->IsOneTurn) << "a note stands in for the item it replaced";
      EXPECT_EQ(item->PreItemType, ItemType::NormalColor);
      // The note keeps the colour of the item it replaced.
      EXPECT_EQ(item->PreColorType, item->ColorType);
    }
  notes->Release();
}

TEST_F(SpawnModeTest, EachModeHoldsItsScoreSlotWithItsOwnPatchableHook) {
  auto lua = engine::MakeRef<engine::LuaState>();
  using Slot = decltype(SignalBus::OnModeBombing);
  struct Case {
    Ref<SpawnMode> mode;
    // A reference to the bus's own slot, so the checks see Init fill it and Release empty it.
    Slot& slot;
    // The first two arguments of Native.patch, class and method; the bombing hook is named unlike
    // its slot.
    const char* patch;
  };
  const Case cases[] = {
      {engine::MakeRef<ModeBombing>(), SignalBus::OnModeBombing, "Native.ModeBombing, 'OnBombing'"},
      {engine::MakeRef<ModeButterflyEffect>(), SignalBus::OnModeButterflyEffect,
       "Native.ModeButterflyEffect, 'OnModeButterflyEffect'"},
      {engine::MakeRef<ModeMusicalNote>(), SignalBus::OnModeMusicalNote,
       "Native.ModeMusicalNote, 'OnModeMusicalNote'"},
  };
  const auto combo = engine::MakeRef<Datas::Combo>();
  for (const auto& c : cases) {
    c.mode->Init(Setting(0, 0, 0));
    EXPECT_EQ(c.slot(combo), 0) << c.patch;
    lua->Run(std::string("Native.patch(") + c.patch + ", function() return 7 end)", "patch");
    EXPECT_EQ(c.slot(combo), 7) << "the slot calls the hook the script patched: " << c.patch;
    // A nil function removes the patch, so the hook is back to normal before the mode is released.
    lua->Run(std::string("Native.patch(") + c.patch + ", nil)", "unpatch");
    c.mode->Release();
    EXPECT_FALSE(c.slot) << c.patch;
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Tools
