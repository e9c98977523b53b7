// The month card's claim and its protection card, the lose screen's use of one, and
// the perk pack panel's packs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/platform/event_tracker.h"
#include "engine/platform/record_log.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "home/shop/ui_buy_porp_view.h"
#include "home/shop/ui_month_card_views.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Services::HttpService;
using Tools::SignalBus;

constexpr std::int64_t kDay = 86'400'000;
// 1,700,006,400,000 / 86,400,000 is 19,676 with no rest, and the day-end test depends on that.
constexpr std::int64_t kSomeDay = 1'700'006'400'000;  // a UTC midnight

// Gives the month card and perk pack views a login with 800 coins and an empty stock, and listens
// on two signals: `coins` gathers the totals announced and `prizeEnds` counts the finished claims.
// Analytics records go to a folder of this process.
class ShopCards : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    // The process id in the name keeps test processes that run side by side out of each other's
    // reports; the removal below clears what an earlier run with the same id left.
    reports = std::filesystem::temp_directory_path() / ("shop_cards_reports_" + std::to_string(::getpid()));
    std::filesystem::remove_all(reports);
    engine::RecordLog::UseFolder(reports);
    engine::EventTracker::Reset();
    engine::InstallMotionSystems();
    LuaDatas::DataAutoRegister::Init(lua);
    HttpService::Instance()->Init();
    lua->Run("login = { team = { coin = 800 } }  info = { item = {} }");
    HttpService::Instance()->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
    HttpService::Instance()->InitInfo =
        engine::ReadTableValue<Ref<LuaDatas::SInitInfoResult>>(*lua->Globals(), std::string_view("info"));
    SignalBus::OnCoinFromServer.Add(engine::HandlerKey::Of(this),
                                    [this](std::int64_t c) { coins.push_back(c); });
    SignalBus::OnMonthCardPrizeEnd.Add(engine::HandlerKey::Of(this), [this] { ++prizeEnds; });
  }
  void TearDown() override {
    for (auto& object : objects) object->DestroyNow();
    SignalBus::OnCoinFromServer.Remove(engine::HandlerKey::Of(this));
    SignalBus::OnMonthCardPrizeEnd.Remove(engine::HandlerKey::Of(this));
    HttpService::Instance()->LoginResult = nullptr;
    HttpService::Instance()->InitInfo = nullptr;
    // RepairCard raises this on the singleton, where it would stay up for the next test.
    HttpService::Instance()->BattleUseProtectCard = false;
    engine::Application::Reset();
    engine::EventTracker::Reset();
    engine::RecordLog::UseFolder({});
    std::filesystem::remove_all(reports);
    SceneTest::TearDown();
  }
  // Builds a view over named, empty parts. The root stays inactive until they are all there, so
  // the view finds them when it wakes. A parent has to stand before its children in `parts`, since
  // the path walk looks it up.
  template <class T>
  Ref<T> View(const char* name, const std::vector<const char*>& parts) {
    auto root = SceneObject::CreateWith<RectTransform>(name);
    root->SetActive(false);
    for (const char* path : parts) {
      auto parent = root->GetTransform();
      std::string rest = path;
      // Walks down to the parent: for "Window/Buy" it steps into Window and leaves "Buy" as the
      // name of the new object. A path without a slash goes right under the root.
      for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
        parent = parent->Find(rest.substr(0, slash));
        rest = rest.substr(slash + 1);
      }
      SceneObject::CreateWith<RectTransform>(rest, parent);
    }
    auto view = root->AddComponent<T>();
    root->SetActive(true);
    objects.push_back(root);
    return view;
  }
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  static Ref<Datas::Commodity> Goods(int id, int count) {
    auto item = engine::MakeRef<Datas::Commodity>();
    item->id = id;
    item->count = count;
    return item;
  }

  std::filesystem::path reports;
  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  std::vector<Ref<SceneObject>> objects;
  std::vector<std::int64_t> coins;
  int prizeEnds = 0;
};

TEST_F(ShopCards, AProtectionCardOfTheMonthCardRunsToTheEndOfItsUtcDay) {
  // The end is the day's last whole second, 23:59:59, and not midnight, so the three times below,
  // the last of them that second itself, share one end.
  const std::int64_t dayEnd = kSomeDay + kDay - 1000;
  for (std::int64_t at : {kSomeDay + 1000, kSomeDay + kDay - 60'000, kSomeDay + kDay - 1000})
    EXPECT_EQ(UIBuyMonthCardView::EndOfUtcDay(at), dayEnd) << at;
  EXPECT_EQ(UIBuyMonthCardView::EndOfUtcDay(kSomeDay + kDay), dayEnd + kDay)
      << "midnight starts the next day";
}

TEST_F(ShopCards, AClaimFliesItsGoodsAppliesTheCardAndShowsItClaimed) {
  auto panel = View<UIBuyMonthCardView>("MonthCard", {"Window", "Window/Buy", "Window/Claim",
                                                      "Window/Claimed", "Window/FlyStart", "CoinPiece"});
  // 100 coins make ten pieces; one coin more jumps to 20 rather than 11, so the count moves in
  // steps.
  EXPECT_EQ(panel->PrizeCount(100), 10);
  EXPECT_EQ(panel->PrizeCount(101), 20);
  auto result = engine::MakeRef<Datas::SPurchaseCommodityResult>();
  // Two goods in one claim: 100 coins, which fly, and item 23, which becomes the protection card
  // read back below.
  result->productList = {Goods(1, 100), Goods(23, 1)};
  result->userProduct = engine::MakeRef<Datas::UserCommodity>();
  result->userProduct->coin = -1;
  std::vector<std::string> logged;
  // The handler writes to a local list, so it is removed right after the claim and not in
  // TearDown.
  SignalBus::OnLogCustom.Add(engine::HandlerKey::Of(this), [&](Types::StatisticsType, std::string name,
                                                               engine::Map<std::string, std::string> params) {
    const auto* type = params.Find("event_type");
    logged.push_back(name + ":" + (type ? *type : "none"));
  });
  panel->OnClaimSuccess(result);
  SignalBus::OnLogCustom.Remove(engine::HandlerKey::Of(this));
  EXPECT_EQ(logged, (std::vector<std::string>{"month_card:2"}));
  std::vector<std::string> tracked;
  // The claim is reported in two ways, through the log signal and through the tracker's records,
  // and the second has to be read back from the reports folder.
  for (const auto& record : engine::RecordLog::ReadAll(engine::EventTracker::kReportName))
    if (record.StringOr("event", "") == "month_card")
      if (const auto* properties = record.Find("properties")) tracked.push_back(properties->Dump());
  ASSERT_EQ(tracked.size(), 1u) << "the analytics service has the claim too";
  EXPECT_NE(tracked[0].find(R"("event_type":"2")"), std::string::npos) << tracked[0];
  EXPECT_TRUE(coins.empty()) << "an answer with no coin total leaves the balance alone";
  EXPECT_EQ(prizeEnds, 1);
  EXPECT_TRUE(panel->_EndMonthPrize->ActiveSelf());
  EXPECT_FALSE(panel->_GetMonthCardPrize->ActiveSelf());
  EXPECT_EQ(panel->_flyCoinList.size(), 10u) << "100 coins fly as ten";
  // SetUp's stock has no protection card, so the claim has to have made this one.
  auto card = HttpService::Instance()->InitInfo->protectionCard();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->count(), 1);
  EXPECT_EQ(card->expireTime(), UIBuyMonthCardView::EndOfUtcDay(engine::Time::NowMs()));
  RunFor(2.1f);
  EXPECT_TRUE(panel->_flyCoinList.empty()) << "the fly ends after two seconds";

  result->userProduct->coin = 900;
  panel->OnClaimSuccess(result);
  EXPECT_EQ(coins, (std::vector<std::int64_t>{900}));
}

TEST_F(ShopCards, ASpentProtectionCardMarksTheBattleAndIsGoneAfterThePanel) {
  // Written into the Lua table after InitInfo was read from it, so the record has to look at the
  // live table. An expireTime of 1 is long past, and the card is spent all the same.
  lua->Run("info.protectionCard = { id = 23, count = 1, expireTime = 1 }");
  auto view = View<UIBattleMonthCardView>("BattleCard", {"ProtectButton", "CardReBack"});
  auto& panel = view->GetTransform()->Find("CardReBack")->Owner();
  view->_uIBattleCardReBack = panel.AddComponent<UIBattleCardReBack>();
  // Shut beforehand, so that finding it open is RepairCard's doing.
  panel.SetActive(false);
  int used = 0;
  view->OnProtectCard = [&] { ++used; };
  view->RepairCard();
  EXPECT_TRUE(panel.ActiveSelf()) << "the card-return panel shows";
  EXPECT_TRUE(HttpService::Instance()->BattleUseProtectCard);
  EXPECT_EQ(used, 1);
  // 121 steps are about 2.02 s, short of the 2.5 s at which the card is taken; the 0.6 s run after
  // it crosses that mark. The battle flag and the callback do not wait for it.
  RunFor(2.0f);
  EXPECT_EQ(HttpService::Instance()->InitInfo->protectionCard()->count(), 1) << "not before 2.5 s";
  RunFor(0.6f);
  EXPECT_EQ(HttpService::Instance()->InitInfo->protectionCard()->count(), 0);
  EXPECT_FALSE(view->Owner().ActiveSelf()) << "and the view closes";
}

TEST_F(ShopCards, GoodsScatterOneArtUnitAroundTheStartWhateverTheCanvasScale) {
  // The lose screen's canvas shrinks pixels into the camera's world (0.01 a pixel); the
  // pieces still scatter 100 pixels at most, not 100 world units, so they stay in sight.
  for (float scale : {1.0f, 0.01f}) {
    auto view = View<UIBattleMonthCardView>("Offer", {"FlyStart", "FlyEnd", "CoinPiece"});
    // The scale comes before the origin and the fly, so both are taken in the scaled space. At
    // 0.01 the bound of 100 pixels becomes 1 world unit.
    view->GetTransform()->SetLocalScale(glm::vec3(scale));
    const auto origin = view->_startTranfore->Position();
    view->FlyAnim(static_cast<int>(Datas::IdType::coin), Goods(1, 100));
    RunFor(0.3f);  // the pieces are on their way out to their scatter points
    ASSERT_EQ(view->_flyCoinList.size(), 10u);
    for (const auto& piece : view->_flyCoinList) {
      const auto at = piece->GetTransform()->Position();
      EXPECT_LE(std::abs(at.x - origin.x), 100.0f * scale + 1e-4f) << scale;
      EXPECT_LE(std::abs(at.y - origin.y), 100.0f * scale + 1e-4f) << scale;
    }
  }
}

TEST_F(ShopCards, APackShowsFiveIconsOnTheFanAndChecksItsPrice) {
  auto pack = View<UIBuyPropsItem>("Pack", {"Icons", "Icons/Template", "BuyButton", "CountPanel"});
  // The template is wired by hand and sits under Icons, not right under the pack, so the child
  // loop below does not count it.
  pack->_UIPropsItem = pack->GetTransform()->Find("Icons/Template")->Owner().AddComponent<UIPropsItem>();
  auto row = engine::MakeRef<Datas::PropConfig>();
  row->id = 205;
  row->item1_count = 5;
  row->item1_price = 800;
  row->item2_count = 20;
  row->item2_price = 2400;
  // The last argument picks the pack: 0 is the small one, 5 for 800, and 1 the big one, 20 for
  // 2400.
  pack->GetData(row, UIBuyPorpView::kPackIcons, 0);
  std::vector<float> xs;
  for (int i = 0; i < pack->GetTransform()->ChildCount(); ++i) {
    auto& child = pack->GetTransform()->GetChild(i)->Owner();
    if (child.ActiveSelf() && child.GetComponent<UIPropsItem>())
      xs.push_back(child.GetTransform()->Position().x);
  }
  ASSERT_EQ(xs.size(), 5u);
  const float expected[] = {-0.29f, -0.15f, 0.0f, 0.15f, 0.29f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(xs[i], expected[i], 0.01f) << "icon " << i;
  EXPECT_EQ(pack->CommodityType, LuaDatas::CommodityType::Five_item);

  std::vector<int> bought;
  int short_ = 0;
  // Puts the id and the type into one number, 205 and 11 into 20511, so that one compare checks
  // both.
  pack->OnbuyProp = [&](int id, int type) { bought.push_back(id * 100 + type); };
  pack->OnNoCoin = [&] { ++short_; };
  // 800 coins meet a price of 800, so the check has to let equality through; the 2400 further down
  // goes to OnNoCoin instead.
  pack->OnClickBuy();
  EXPECT_EQ(bought, (std::vector<int>{205 * 100 + 11})) << "exactly the price buys";
  pack->GetData(row, UIBuyPorpView::kPackIcons, 1);
  pack->OnClickBuy();
  EXPECT_EQ(short_, 1) << "the big pack costs more than is held";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
