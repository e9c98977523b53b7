// The perks pack over a popup built as its layout is: three perks a row while rows
// last, and the grant step's stocks, coins, capped flight, ended offer and one close.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "home/offers/ui_perks_gift_view.h"
#include "offer_stage.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

using testing::kNow;
// Runs the perks popup through its real view calls: Popup builds the object tree, Offer makes the
// Lua-backed record, and a test hands that record to InitGiftData, then AddRewardItem, then
// SendReward with a result from Grant. The outcome is read from the view's own fields, from the
// offer record, and from what the signal handlers and OnClosed collect in the fixture. Time moves
// only when RunFor steps the application, so the flight and the close that follows it are checked
// between steps. The config lists, preferences and offer manager are shared by the process, so
// SetUp swaps or resets them and TearDown puts them back.
constexpr int kPerks[] = {203, 205, 206, 208, 209, 210, 211};

class PerksGift : public testing::OfferStage {
 protected:
  void SetUp() override {
    OfferStage::SetUp();
    engine::Preferences::DeleteAll();
    Managers::UserGiftLocalManager::ResetSingleton();
    auto loader = Services::ConfigResourceLoader::Instance();
    // The loader is a singleton, so its lists are exchanged for new ones and the old ones kept for
    // TearDown. PropConfigs then holds one row per id in kPerks, while IdConfigs stays empty.
    savedProps = std::exchange(loader->PropConfigs, Services::ConfigList<Datas::PropConfig>::New());
    savedIds = std::exchange(loader->IdConfigs, Services::ConfigList<Datas::IdConfig>::New());
    for (int id : kPerks) {
      auto row = engine::MakeRef<Datas::PropConfig>();
      row->id = id;
      loader->PropConfigs.Add(row);
    }
    // Both handlers are keyed by the fixture's address; TearDown has to remove them with the same
    // key, as the lambdas capture this and would otherwise outlive it.
    SignalBus::OnRefreshPerksFromServer.Add(
        engine::HandlerKey::Of(this),
        [this](Ref<Datas::BaseCommodity> c) { stocks.emplace_back(c->id, c->count); });
    SignalBus::OnCoinFromServer.Add(engine::HandlerKey::Of(this),
                                    [this](std::int64_t c) { coins.push_back(c); });
  }
  void TearDown() override {
    // A popup may already have destroyed its own object, which leaves its Ref false, hence the
    // test before DestroyNow.
    for (auto& object : objects)
      if (object) object->DestroyNow();
    SignalBus::OnRefreshPerksFromServer.Remove(engine::HandlerKey::Of(this));
    SignalBus::OnCoinFromServer.Remove(engine::HandlerKey::Of(this));
    Services::ConfigResourceLoader::Instance()->PropConfigs = savedProps;
    Services::ConfigResourceLoader::Instance()->IdConfigs = savedIds;
    Managers::UserGiftLocalManager::ResetSingleton();
    engine::Preferences::DeleteAll();
    engine::Time::UseSystemClock();
    engine::Application::Reset();
    SceneTest::TearDown();
  }

  /// The pack's popup with `rows` rows of cells.
  Ref<UIPerksGiftView> Popup(int rows) {
    auto root = SceneObject::CreateWith<RectTransform>("PerksGiftView");
    // The root stays inactive until the tree is complete, so the view and the cell template become
    // active with their named children already in place.
    root->SetActive(false);
    auto add = [](const std::string& name, const Ref<SceneObject>& parent) {
      return SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
    };
    auto window = add("Window", root);
    add("TimeLeft", window)->AddComponent<engine::UiText>();
    for (const char* name : {"CloseButton", "BuyButton"}) add(name, window)->AddComponent<engine::Button>();
    auto rowsObject = add("Goods", window);
    // Rows are numbered from 1: Popup(2) makes Row1 and Row2.
    for (int i = 1; i <= rows; ++i) add("Row" + std::to_string(i), rowsObject);
    auto cell = add("PerkTemplate", root);
    add("Name", cell)->AddComponent<engine::UiText>();
    add("Count", add("CountPill", cell))->AddComponent<engine::UiText>();
    add("Icon", cell)->AddComponent<engine::UiImage>();
    cell->AddComponent<UIPerksGiftItem>();
    add("FlyLayer", root);
    add("FlyTarget", root);
    add("FlyTemplate", root)->AddComponent<engine::UiImage>();
    auto view = root->AddComponent<UIPerksGiftView>();
    root->SetActive(true);
    view->OnClosed = [this] { ++closes; };
    objects.push_back(root);
    return view;
  }
  // Writes the offer as a Lua global and reads it back as a record. It ends ten minutes after kNow
  // (600'000 ms), so it is still running when a test begins, and each of the seven perks is
  // offered with a count of 5.
  Ref<LuaDatas::GiftData> Offer() {
    std::string rewards;
    for (int id : kPerks) rewards += "{ id = " + std::to_string(id) + ", count = 5 },";
    lua->Run("offer = { triggerType = 910011, endTime = " + std::to_string(kNow + 600'000) +
             ", gift = { id = 50907, buyTimes = 0, rewardList = { " + rewards + " } } }");
    return engine::ReadTableValue<Ref<LuaDatas::GiftData>>(*lua->Globals(), std::string_view("offer"));
  }
  // The counts are the player's new totals after the purchase, not the amounts bought, and coin is
  // a total as well; -1 stands for no total.
  static Ref<Datas::SPurchaseCommodityResult> Grant(std::vector<std::pair<int, int>> totals, int coin) {
    auto result = engine::MakeRef<Datas::SPurchaseCommodityResult>();
    result->userProduct = engine::MakeRef<Datas::UserCommodity>();
    result->userProduct->coin = coin;
    for (auto [id, count] : totals) {
      auto product = engine::MakeRef<Datas::Commodity>();
      product->id = id;
      product->count = count;
      result->userProduct->userProductList.push_back(product);
    }
    return result;
  }
  static void RunFor(float seconds) {
    // Counts sixty steps to a second plus one for the truncated fraction: RunFor(1.0f) makes 61
    // steps and RunFor(1.5f) makes 91.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  static std::string Text(const Ref<UIPerksGiftItem>& cell) { return cell->_perkCountTxt->Text(); }

  Services::ConfigList<Datas::PropConfig> savedProps;
  Services::ConfigList<Datas::IdConfig> savedIds;
  std::vector<Ref<SceneObject>> objects;
  std::vector<std::pair<int, int>> stocks;
  std::vector<std::int64_t> coins;
  int closes = 0;
};

TEST_F(PerksGift, SevenPerksOnTwoRowsShowSixThreeToARowInThePacksOrder) {
  auto popup = Popup(2);
  auto offer = Offer();
  popup->InitGiftData(true, Types::PopupWindowType::PerksGiftView, offer);
  popup->AddRewardItem(offer);
  ASSERT_EQ(popup->_perksGiftItems.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    // Dividing by three puts cells 0 to 2 in the first row and 3 to 5 in the second. The seventh
    // perk, 211, finds no row left and gets no cell.
    const auto& row = popup->_contentTransforms[i / 3];
    EXPECT_EQ(popup->_perksGiftItems[i]->Owner().GetTransform()->Parent(), row) << i;
    EXPECT_EQ(Text(popup->_perksGiftItems[i]), "5");
  }
  EXPECT_EQ(popup->GiftType, LuaDatas::CommodityType::PerksPkg);
}

TEST_F(PerksGift, AGrantSetsEachStockFliesAFewIconsAEachCellAndClosesOnce) {
  // Three rows hold the seven perks as 3, 3 and 1, so no cell is missing when the grant looks for
  // them.
  auto popup = Popup(3);
  auto offer = Offer();
  popup->InitGiftData(true, Types::PopupWindowType::PerksGiftView, offer);
  popup->AddRewardItem(offer);
  // New totals: three bombs in all, and a stock far larger than any flight should show.
  popup->SendReward(Grant({{203, 3}, {205, 40}}, 700));
  EXPECT_EQ(stocks, (std::vector<std::pair<int, int>>{{203, 3}, {205, 40}}));
  EXPECT_EQ(coins, std::vector<std::int64_t>{700}) << "the balance takes the server's total";
  // Perk 203 flies three icons, as many as its new total, and 205 stops at kMaxFlyingIcons
  // although its total is 40.
  EXPECT_EQ(popup->_perksObjs.size(), 3u + UIPerksGiftView::kMaxFlyingIcons);
  // Cells follow kPerks, so the first two belong to the granted 203 and 205, and the third to 206,
  // which the grant leaves out.
  EXPECT_FALSE(popup->_perksGiftItems[0]->Owner().ActiveSelf());
  EXPECT_FALSE(popup->_perksGiftItems[1]->Owner().ActiveSelf());
  EXPECT_TRUE(popup->_perksGiftItems[2]->Owner().ActiveSelf()) << "a perk not granted keeps its cell";
  EXPECT_EQ(offer->gift()->buyTimes(), 1);
  EXPECT_EQ(offer->endTime(), 0);
  EXPECT_TRUE(Managers::UserGiftLocalManager::Instance()->IsPerksGiftViewDateExpire())
      << "the bought pack ends the local offer";
  // The close has to fall between step 61 and step 152. The last second of steps would show a
  // second close if more than one icon's landing could trigger it.
  RunFor(1.0f);
  EXPECT_EQ(closes, 0) << "the icons are still flying";
  RunFor(1.5f);
  EXPECT_EQ(closes, 1);
  RunFor(1.0f);
  EXPECT_EQ(closes, 1);
}

TEST_F(PerksGift, AGrantWithoutHoldingsOnlyCountsTheBuyAndAnUnchangedBalanceIsNotShown) {
  auto popup = Popup(3);
  auto offer = Offer();
  popup->InitGiftData(true, Types::PopupWindowType::PerksGiftView, offer);
  popup->AddRewardItem(offer);
  // This result has no userProduct, so there are no totals to send out: the buy is still counted,
  // but nothing flies and so nothing closes the popup.
  auto bare = engine::MakeRef<Datas::SPurchaseCommodityResult>();
  popup->SendReward(bare);
  EXPECT_EQ(offer->gift()->buyTimes(), 1);
  EXPECT_TRUE(stocks.empty());
  RunFor(3.0f);
  EXPECT_EQ(closes, 0) << "the popup stays";
  // The same popup takes a second, full grant, which shows that the bare one did not use up its
  // single close.
  popup->SendReward(Grant({{203, 5}}, -1));
  EXPECT_TRUE(coins.empty()) << "-1 is no total";
  RunFor(3.0f);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
