// The perk loadout against a small stock and perk table: which perks the slots hold
// after the checks at open and on close, what the battle is handed, and how the info
// panel applies a purchase answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/net_service.h"
#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/platform/preferences.h"
#include "home/home_cell_fixture.h"
#include "home/perks/perks_stock.h"
#include "home/perks/ui_perks_info_view.h"
#include "home/perks/ui_prop_item_views.h"
#include "home/perks/ui_prop_view.h"
#include "net/http_service.h"

namespace Pelorin::Match3::Views {
namespace {

using Datas::BaseCommodity;
using Datas::PerksUseState;
using engine::Preferences;
using engine::Ref;
using engine::SceneObject;
using Services::ConfigResourceLoader;
using Services::HttpService;

using testing::AddPart;

// Sets a stock and two slots, runs one of the view's checks and reads the outcome in two places:
// the slots kept in Preferences under PropBt1 and PropBt2, and the two ids handed to NetService
// for the battle. The tests that read both expect the same pair.
class PerkLoadout : public testing::HomeCellTest {
 protected:
  void SetUp() override {
    HomeCellTest::SetUp();
    auto table = Services::ConfigList<Datas::PropConfig>::New();
    for (int id : {201, 202, 203, 205, 206, 208}) {
      auto row = engine::MakeRef<Datas::PropConfig>();
      row->id = id;
      row->item2_count = 20;
      row->item2_price = 800;
      table.Add(row);
    }
    ConfigResourceLoader::Instance()->PropConfigs = table;
    SetMaxCup(600);
    HttpService::Instance()->Init();
    view = SceneObject::CreateWith<engine::RectTransform>("Perks")->AddComponent<UIPropView>();
  }
  void TearDown() override {
    view->Owner().DestroyNow();
    ConfigResourceLoader::Instance()->PropConfigs = nullptr;
    HomeCellTest::TearDown();
  }
  // The current cups stay at 0 for 600 and 300 alike, so a panel that opens or stays shut does so
  // by the best cups.
  void SetMaxCup(int cups) {
    LogIn("{ team = { coin = 1000, g_cup = 0, max_cup = " + std::to_string(cups) + " } }");
  }
  /// The stock as "{ {id = 203, count = 0}, ... }".
  void SetStock(const std::string& items) { SetInitInfo("{ item = " + items + " }"); }
  void SetSlots(int first, int second) {
    Preferences::SetInt("PropBt1", first);
    Preferences::SetInt("PropBt2", second);
  }
  std::vector<int> Slots() const {
    return {Preferences::GetInt("PropBt1", 0), Preferences::GetInt("PropBt2", 0)};
  }
  std::vector<int> Battle() const {
    auto net = Services::NetService::Instance();
    return {net->Perks0Id, net->Perks1Id};
  }

  Ref<UIPropView> view;
};

TEST_F(PerkLoadout, AFirstStartFillsBothSlotsWithTheFreePerks) {
  SetStock("{}");
  view->Init();
  EXPECT_EQ(Slots(), (std::vector<int>{201, 202}));
  EXPECT_EQ(Battle(), (std::vector<int>{201, 202}));
  EXPECT_TRUE(view->Owner().ActiveSelf());
  EXPECT_TRUE(Tools::PerksStock::Find(201)) << "the free perks join the stock";
  EXPECT_TRUE(Tools::PerksStock::Find(202));
}

TEST_F(PerkLoadout, BelowTheUnlockCupsOnlyUnlockedFreePerksFillTheSlots) {
  const struct {
    int hammerUnlock, shuffleUnlock;
    std::vector<int> slots;
  } cases[] = {{0, 0, {201, 202}}, {0, 400, {201, 0}}, {400, 400, {0, 0}}};
  for (const auto& c : cases) {
    // The slots of the round before would otherwise still be stored, and the 201 of the first row
    // would spoil the last row, which expects two empty slots.
    Preferences::DeleteAll();
    SetMaxCup(300);
    SetStock("{}");
    auto table = ConfigResourceLoader::Instance()->PropConfigs;
    // Index 0 is row 201 and index 1 is row 202, by the order SetUp adds them. At 300 best cups an
    // unlock at 0 is open and one at 400 is not, which gives {201, 0} for the second row.
    table[0]->unlocks = c.hammerUnlock;
    table[1]->unlocks = c.shuffleUnlock;
    // Init leaves the panel shut in each round, so it is opened again here; otherwise the last
    // check would pass without Init doing anything.
    view->Owner().SetActive(true);
    view->Init();
    EXPECT_EQ(Slots(), c.slots) << c.hammerUnlock << "/" << c.shuffleUnlock;
    EXPECT_EQ(Battle(), c.slots) << "a slot at 0 sends no perk";
    EXPECT_FALSE(view->Owner().ActiveSelf()) << "the panel stays shut";
  }
}

// Takes the closing check through its cases. In the first row 203 and 205 are both at 0: slot 1
// gets 206, and slot 2, which may not repeat it, gets 208.
TEST_F(PerkLoadout, UsedUpSlotsOnCloseNeverTakeTheSamePerk) {
  const struct {
    const char* stock;
    int first, second;
    std::vector<int> slots;
  } cases[] = {
      // Both used up, two other paid perks held: one each, not the same one twice.
      {"{ {id = 203, count = 0}, {id = 205, count = 0}, {id = 206, count = 4}, {id = 208, count = 2} }",
       203,
       205,
       {206, 208}},
      // Both used up, nothing else held: the two defaults.
      {"{ {id = 203, count = 0}, {id = 205, count = 0} }", 203, 205, {201, 202}},
      // Slot 1 on the shuffle: slot 2's default would repeat it, so it takes the hammer.
      {"{ {id = 203, count = 0} }", 202, 203, {202, 201}},
      // The same paid perk twice: slot 1 goes back to the hammer, slot 2 keeps it.
      {"{ {id = 203, count = 5} }", 203, 203, {201, 203}},
      // The same free perk twice: both defaults.
      {"{}", 202, 202, {201, 202}},
  };
  for (const auto& c : cases) {
    SetStock(c.stock);
    SetSlots(c.first, c.second);
    // Called without Init, so the slots under test are just the ones set above.
    view->CheckProp();
    EXPECT_EQ(Slots(), c.slots) << c.stock << " with " << c.first << "/" << c.second;
    EXPECT_EQ(Battle(), c.slots);
  }
}

// Unlike the check on close, this one leaves a used-up perk where it is: 203 at count 0 stays in
// slot 1 and is flagged. A perk absent from the stock, 206 here, is swapped for the default at
// once and raises no flag.
TEST_F(PerkLoadout, TheCheckAtOpenFindsUsedUpAndMissingPerks) {
  SetStock("{ {id = 203, count = 0} }");
  SetSlots(203, 206);
  view->InitPerkes();
  EXPECT_TRUE(view->Perkes0UseUp) << "a paid perk held at 0 is offered again";
  EXPECT_FALSE(view->Perkes1UseUp);
  EXPECT_EQ(Slots(), (std::vector<int>{203, 202})) << "a paid perk never held gives way to the default";
  EXPECT_EQ(view->propBtnType, PropBtnType::PropBtn1) << "the list opens for the used-up slot";
}

TEST_F(PerkLoadout, APaidChoiceIsCountedTwiceAndReachesTheBattle) {
  SetStock("{ {id = 203, count = 5} }");
  view->Init();
  // OnUsePerk writes to the slot this names. It is set after Init, because the check at open can
  // choose a slot itself.
  view->propBtnType = PropBtnType::PropBtn2;
  auto row = Tools::PerksStock::Row(203);
  auto held = BaseCommodity::Make(203, 5);
  // The info panel puts an owned perk in twice for one choice.
  view->OnUsePerk(row, held);
  // The second call has to land in the same slot: 201 stays in slot 1, and the loadout does not
  // end up with 203 twice.
  view->OnUsePerk(row, held);
  EXPECT_EQ(Slots(), (std::vector<int>{201, 203}));
  EXPECT_EQ(Battle(), (std::vector<int>{201, 203}));
  EXPECT_EQ(Preferences::GetInt("PerkesChangCount", 0), 2);
  view->OnUsePerk(Tools::PerksStock::Row(201), BaseCommodity::Make(201, 1));
  EXPECT_EQ(Preferences::GetInt("PerkesChangCount", 0), 2) << "free perks are not counted";
}

// ---- The info panel's purchase answer.

class PerkPurchase : public PerkLoadout {
 protected:
  void SetUp() override {
    PerkLoadout::SetUp();
    SetStock("{ {id = 201, count = 1}, {id = 202, count = 1} }");
    info = SceneObject::CreateWith<engine::RectTransform>("Info")->AddComponent<UIPerksInfoView>();
    // -1 stands for a call without a stock record, which keeps it apart from a record with a count
    // of 0.
    info->OnUsePerks = [this](Ref<Datas::PropConfig> row, Ref<BaseCommodity> record) {
      uses.push_back(record ? record->count : -1);
    };
    info->OnPurchasePerks = [this](PropBtnType slot, Ref<Datas::PropConfig>) { purchases.push_back(slot); };
    info->Open(Tools::PerksStock::Row(203), PerksUseState::Lack, nullptr, PropBtnType::PropBtn2);
  }
  void TearDown() override {
    info->Owner().DestroyNow();
    // The handler added in a test captures that test's local list by reference, so it has to be
    // gone before another test raises the signal.
    Tools::SignalBus::OnCoinFromServer.Remove(engine::HandlerKey::Of(this));
    PerkLoadout::TearDown();
  }
  // Builds the answer to a purchase: the coin total after it and the counts per perk. A coin of -1
  // stands for an answer without a total, and an empty list for one that brings no stock.
  Ref<Datas::SPurchaseCommodityResult> Answer(int coin, std::vector<std::pair<int, int>> counts) {
    auto result = engine::MakeRef<Datas::SPurchaseCommodityResult>();
    result->userProduct = engine::MakeRef<Datas::UserCommodity>();
    result->userProduct->coin = coin;
    for (auto [id, count] : counts) {
      auto item = engine::MakeRef<Datas::Commodity>();
      item->id = id;
      item->count = count;
      result->userProduct->userProductList.push_back(item);
    }
    return result;
  }

  Ref<UIPerksInfoView> info;
  std::vector<int> uses;
  std::vector<PropBtnType> purchases;
};

TEST_F(PerkPurchase, ABoughtPackIsStockedAndPutIntoTheSlot) {
  std::vector<std::int64_t> coins;
  Tools::SignalBus::OnCoinFromServer.Add(engine::HandlerKey::Of(this),
                                         [&](std::int64_t c) { coins.push_back(c); });
  // One answer sets off several effects: 20 of perk 203 enter the stock, the state goes from Lack
  // to None, OnUsePerks runs twice with the count of 20, the purchase callback gets the PropBtn2
  // given to Open, and the coin signal carries 200.
  info->OnPurchaseDone(Answer(200, {{203, 20}}));
  ASSERT_TRUE(Tools::PerksStock::Find(203));
  EXPECT_EQ(Tools::PerksStock::Find(203)->count, 20);
  EXPECT_EQ(info->_useState, PerksUseState::None);
  EXPECT_EQ(uses, (std::vector<int>{20, 20})) << "an owned perk goes into the slot, twice";
  EXPECT_EQ(purchases, (std::vector<PropBtnType>{PropBtnType::PropBtn2}));
  EXPECT_EQ(coins.back(), 200);
  EXPECT_FALSE(info->_purchasing);
}

TEST_F(PerkPurchase, AnAnswerThatLeavesNoStockStaysOnTheOffer) {
  std::vector<std::int64_t> coins;
  Tools::SignalBus::OnCoinFromServer.Add(engine::HandlerKey::Of(this),
                                         [&](std::int64_t c) { coins.push_back(c); });
  // The stock decides here and not the arrival of an answer: 203 still has no record, so the state
  // stays Lack and neither callback runs. The purchase flag drops all the same.
  info->OnPurchaseDone(Answer(-1, {}));
  EXPECT_EQ(info->_useState, PerksUseState::Lack);
  EXPECT_TRUE(uses.empty()) << "no perk the player does not hold is equipped";
  EXPECT_TRUE(purchases.empty());
  EXPECT_TRUE(coins.empty()) << "a coin total of -1 is no change";
  EXPECT_FALSE(info->_purchasing);
}

// ---- The list entries.

class PerkEntry : public testing::HomeCellTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Services::ConfigResourceLoader::Instance()->IdConfigs = Services::ConfigList<Datas::IdConfig>::New();
  }
  void TearDown() override {
    Services::ConfigResourceLoader::Instance()->IdConfigs = nullptr;
    SceneTest::TearDown();
  }
  // Builds an entry with the parts its view works on; the paid kind has a count and an add button
  // on top. Parents are added before their children, as Tip is before Tip/Label.
  template <class T>
  Ref<T> Make(bool paid) {
    auto root = SceneObject::CreateWith<engine::RectTransform>("Entry");
    // Inactive while the parts are added, so the view wakes with all of them in place.
    root->SetActive(false);
    root->AddComponent<engine::Button>();
    for (const char* part : {"Back", "Icon", "Mask", "SelectMask", "Tip"})
      AddPart(part, root)->AddComponent<engine::UiImage>();
    AddPart("Tip/Label", root)->AddComponent<engine::UiText>();
    AddPart("Name", root)->AddComponent<engine::UiText>();
    if (paid) {
      AddPart("Count", root)->AddComponent<engine::UiImage>();
      AddPart("Count/Value", root)->AddComponent<engine::UiText>();
      AddPart("AddButton", root)->AddComponent<engine::Button>();
    }
    auto entry = root->AddComponent<T>();
    root->SetActive(true);
    return entry;
  }
  static Ref<Datas::PropConfig> Row(int id) {
    auto row = engine::MakeRef<Datas::PropConfig>();
    row->id = id;
    return row;
  }
  static bool Shown(const Ref<engine::UiImage>& part) { return part->Owner().ActiveSelf(); }
};

TEST_F(PerkEntry, APaidEntryShowsItsStock) {
  auto entry = Make<UIPropPayItemview>(true);
  entry->Init(Row(203), nullptr, PerksUseState::Lack);
  EXPECT_EQ(entry->Commodity->count, 0);
  EXPECT_TRUE(entry->_propAddBtn->Owner().ActiveSelf()) << "none held: the + button";
  EXPECT_TRUE(Shown(entry->_propMaskImg));
  // Selecting at count 0 gives None and no select mask, while the same call at 7 below gives
  // Using: the stock decides, not the call.
  entry->SetSelectDisplayState(true);
  EXPECT_EQ(entry->UseState, PerksUseState::None) << "none held cannot be in use";
  EXPECT_FALSE(Shown(entry->_propSelectMaskImg));
  entry->UpdateInfo(BaseCommodity::Make(203, 7));
  EXPECT_FALSE(entry->_propAddBtn->Owner().ActiveSelf());
  EXPECT_TRUE(Shown(entry->_propCountImg));
  EXPECT_EQ(entry->_propCountText->Text(), "7");
  entry->SetSelectDisplayState(true);
  EXPECT_EQ(entry->UseState, PerksUseState::Using);
  entry->Owner().DestroyNow();
}

TEST_F(PerkEntry, AFreeEntryAlwaysHoldsOne) {
  auto entry = Make<UIPropFreeItemview>(false);
  // The record says 0 and the entry makes it 1, so a free perk does not show as used up.
  entry->Init(Row(201), BaseCommodity::Make(201, 0), PerksUseState::None);
  EXPECT_EQ(entry->Commodity->count, 1);
  int taps = 0;
  entry->OnClickPerks = [&taps](Ref<UIPropBaseItemview>) { ++taps; };
  entry->_propSelcetBtn->onClick();
  EXPECT_EQ(taps, 1);
  entry->Owner().DestroyNow();
}

}  // namespace
}  // namespace Pelorin::Match3::Views
