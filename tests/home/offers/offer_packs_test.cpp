// The offer packs over popups built as their layouts are: the countdown's text and
// end on the settable clock, the order of the "package" record, the remaining buys and
// what ends an offer, the coin grant, and that a pack closes once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "home/cards/ui_card_star_view.h"
#include "home/offers/offer_popup_kit.h"
#include "home/offers/ui_login_gift_items.h"
#include "home/offers/ui_offer_pack_views.h"
#include "net/http_service.h"
#include "offer_stage.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/activity_manager.h"
#include "ui/rewards/gift_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Services::HttpService;
using Tools::SignalBus;
using Clock = OfferPopupKit::Clock;

// One hour in milliseconds, the unit of the end times and of `TimeText`.
constexpr std::int64_t kHour = 3'600'000;
using testing::kNow;

// The day form starts at a full day and then drops minutes and seconds: 25 hours read "1D 1H",
// while one second less than 24 hours reads "23H 59M 59S". Without it the hours run on past 24, as
// in "50H 0M 0S". A negative rest is shown as zero, so a late tick does not print a minus sign.
TEST(OfferPopupKit, TheCountdownReadsInDaysOnlyWhereThePopupHasTheDayForm) {
  struct Case {
    std::int64_t left;
    Clock clock;
    const char* text;
  };
  const Case cases[] = {
      {25 * kHour, Clock::DaysOrHours, "1D 1H"},   {24 * kHour - 1000, Clock::DaysOrHours, "23H 59M 59S"},
      {50 * kHour, Clock::HoursOnly, "50H 0M 0S"}, {kHour + 5 * 60'000 + 7'000, Clock::HoursOnly, "1H 5M 7S"},
      {0, Clock::DaysOrHours, "0H 0M 0S"},         {-500, Clock::HoursOnly, "0H 0M 0S"},
  };
  for (const auto& c : cases) EXPECT_EQ(OfferPopupKit::TimeText(c.left, c.clock), c.text) << c.left;
}

// Gives the packs both of their sources: gift offers through a scripted gift manager and activity
// offers through the activity manager. It records the signals they send.
class OfferPacks : public testing::OfferStage {
 protected:
  void SetUp() override {
    OfferStage::SetUp();
    // Both managers keep offers between calls, so each test starts with empty ones.
    Managers::ActivityManager::ResetSingleton();
    Managers::GiftManager::ResetSingleton();
    HttpService::Instance()->Init();
    auto loader = Services::ConfigResourceLoader::Instance();
    // The loaded table is set aside and a new list put in its place before the coin row is added,
    // so the saved one is not changed.
    savedIds = loader->IdConfigs;
    loader->IdConfigs = Services::ConfigList<Datas::IdConfig>::New();
    auto coin = engine::MakeRef<Datas::IdConfig>();
    coin->id = 1;
    coin->icon = "icon_coin";
    loader->IdConfigs.Add(coin);
    // A balance of 800 to start from. The grants carry a new total and not an amount, so the tests
    // expect that total to be passed on as it is.
    lua->Run("login = { team = { coin = 800 } }");
    HttpService::Instance()->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
    SignalBus::OnCoinFromServer.Add(engine::HandlerKey::Of(this),
                                    [this](std::int64_t c) { coins.push_back(c); });
    SignalBus::OnCloseGiftBtn.Add(engine::HandlerKey::Of(this), [this](Types::ActivityType t) {
      // Kept as numbers so that they can be compared with the activity ids the tests use, such as
      // 11.
      closedButtons.push_back(static_cast<int>(t));
    });
    SignalBus::OnLogCustom.Add(engine::HandlerKey::Of(this), [this](Types::StatisticsType, std::string name,
                                                                    engine::Map<std::string, std::string> p) {
      // Written as goods id and event type: "7001/2" is offer 7001 opened by the player, which
      // shows both what was recorded and when the id was known.
      if (name == "package") packages.push_back(*p.Find("goodsid") + "/" + *p.Find("event_type"));
    });
  }
  void TearDown() override {
    // The popups go while the managers, the login record and the configuration are still there.
    // Those that closed themselves test false and are passed over.
    for (auto& object : objects)
      if (object) object->DestroyNow();
    for (auto* slot : {&SignalBus::OnCoinFromServer}) slot->Remove(engine::HandlerKey::Of(this));
    SignalBus::OnCloseGiftBtn.Remove(engine::HandlerKey::Of(this));
    SignalBus::OnLogCustom.Remove(engine::HandlerKey::Of(this));
    Managers::GiftManager::ResetSingleton();
    Managers::ActivityManager::ResetSingleton();
    // Read from this test's Lua state, so the service must not keep it.
    HttpService::Instance()->LoginResult = nullptr;
    // Puts back the table saved in `SetUp`, since the loader is shared with other tests.
    Services::ConfigResourceLoader::Instance()->IdConfigs = savedIds;
    engine::Time::UseSystemClock();
    engine::Application::Reset();
    SceneTest::TearDown();
  }

  /// A pack popup with the parts its layout gives it.
  template <class T>
  Ref<T> Pack() {
    auto root = SceneObject::CreateWith<RectTransform>("Pack");
    root->SetActive(false);
    // Creates the last name of a path under parents that must already exist. For "Window/Goods"
    // the loop finds "Window" below the root and leaves "Goods" as the name to create.
    auto add = [&](const std::string& path) {
      auto parent = root->GetTransform();
      std::string rest = path;
      for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
        parent = parent->Find(rest.substr(0, slash));
        rest = rest.substr(slash + 1);
      }
      return SceneObject::CreateWith<RectTransform>(rest, parent);
    };
    // "Window" comes first in the list because the paths after it are looked up below it.
    for (const char* path : {"Window", "Window/Goods", "Window/CoinShower"}) add(path);
    for (const char* path : {"Window/TimeLeft", "Window/Available"})
      add(path)->template AddComponent<engine::UiText>();
    for (const char* path : {"Window/CloseButton", "Window/BuyButton"})
      add(path)->template AddComponent<engine::Button>();
    // The model for the prize cells. It lies beside the window, and its cell component is added
    // after the icon and the count text it works with.
    auto prize = add("PrizeTemplate");
    prize->template AddComponent<engine::Button>();
    add("PrizeTemplate/Icon")->template AddComponent<engine::UiImage>();
    add("PrizeTemplate/Count")->template AddComponent<engine::UiText>();
    prize->template AddComponent<UILoginGiftPrizeItemView>();
    // Added last, over the finished tree, and activated only then.
    auto view = root->AddComponent<T>();
    root->SetActive(true);
    // Set before the test calls `Init`, which may already close the pack.
    view->OnClosed = [this] { ++closes; };
    objects.push_back(root);
    return view;
  }
  /// The offer the gift manager answers for the button tapped last.
  void GiftOffer(int limit, int bought, std::int64_t endTime) {
    // The scripted manager answers for type -1 alone and gives nil for any other. It looks up the
    // global `offer` when it is called, so a second `GiftOffer` in a test replaces the answer.
    lua->Run("offer = { triggerType = 10002, endTime = " + std::to_string(endTime) +
             ", gift = { id = 7001, limit = " + std::to_string(limit) +
             ", buyTimes = " + std::to_string(bought) +
             ", rewardList = { { id = 1, count = 3000 } } } }"
             "  gifts = { GetGiftData = function(self, t) if t == -1 then return offer end end }");
    Managers::GiftManager::Instance()->luaGiftManager = lua->Globals()->GetTable("gifts");
  }
  // Reads the same Lua table the pack was given, so what the pack writes to its record, such as
  // the buys made or an end time of 0, can be checked here.
  Ref<LuaDatas::GiftData> Offer() {
    return engine::ReadTableValue<Ref<LuaDatas::GiftData>>(*lua->Globals(), std::string_view("offer"));
  }
  /// A server activity offer of `type`.
  void Activity(int type, int limit, int bought, std::int64_t endTime) {
    // The activity id is the type itself, which is why the same number serves later to look the
    // activity up and to name the closed home button.
    lua->Run("activity = { activityId = " + std::to_string(type) + ", endTime = " + std::to_string(endTime) +
             ", activityInfo = { giftId = 7101, limit = " + std::to_string(limit) +
             ", buyCount = " + std::to_string(bought) + ", rewardList = { { id = 1, count = 500 } } } }");
    Managers::ActivityManager::Instance()->UpdateActivityInfo(
        engine::ReadTableValue<Ref<LuaDatas::RewardActivityResult>>(*lua->Globals(),
                                                                    std::string_view("activity")));
  }
  // `total` is the player's new balance after the grant, with -1 for an answer that carries none.
  static Ref<Datas::SPurchaseCommodityResult> CoinAnswer(int total) {
    auto result = engine::MakeRef<Datas::SPurchaseCommodityResult>();
    result->userProduct = engine::MakeRef<Datas::UserCommodity>();
    result->userProduct->coin = total;
    return result;
  }
  // Sixty frames count as a second. The extra one matters for values like 2.1, whose product with
  // 60 can fall just below 126 and lose a frame in the cast.
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  // A reference to a destroyed popup tests false, so this can be asked after the pack has removed
  // itself.
  static bool Alive(const Ref<OfferPackPopup>& pack) { return static_cast<bool>(pack); }

  // Each popup made by the test, also those that have closed since.
  std::vector<Ref<SceneObject>> objects;
  std::vector<std::int64_t> coins;
  std::vector<int> closedButtons;
  std::vector<std::string> packages;
  // Counts the closes of all packs in a test, so a pack that closed twice would show as one too
  // many.
  int closes = 0;
  Services::ConfigList<Datas::IdConfig> savedIds;
};

TEST_F(OfferPacks, TheCoinPackSellsUntilNoBuysRemainThenEndsTheOfferAndCloses) {
  // One of two buys is left, so the single grant below is the last. Fifty hours are enough to tell
  // the two forms of the countdown apart.
  GiftOffer(2, 1, kNow + 50 * kHour);
  auto pack = Pack<UICoinGiftView>();
  pack->Init(true);
  EXPECT_TRUE(pack->Owner().ActiveSelf()) << "opened";
  EXPECT_EQ(packages, std::vector<std::string>{"7001/2"}) << "the player opened it";
  EXPECT_NE(pack->_uITimeDownText->Text().find("50H 0M 0S"), std::string::npos) << "no day form here";
  // Fatal, because the next line reads the first prize.
  ASSERT_EQ(pack->PrizeList.size(), 1u);
  EXPECT_EQ(pack->PrizeList[0]->GetComponent<UILoginGiftPrizeItemView>()->_uiPrizeCountText->Text(), "x3000");
  EXPECT_TRUE(pack->_buyBtn->interactable);

  // The new total of 900 goes out unchanged on the coin signal.
  pack->SendReward(CoinAnswer(900));
  EXPECT_EQ(coins, std::vector<std::int64_t>{900});
  EXPECT_EQ(Offer()->gift()->buyTimes(), 2);
  EXPECT_TRUE(pack->_coinParticle->ActiveSelf()) << "the coins arrive";
  // Longer than the coin shower. The checks below belong to the step that follows it: the shower
  // hides, the offer ends and the close begins.
  RunFor(2.1f);
  EXPECT_FALSE(pack->_coinParticle->ActiveSelf());
  EXPECT_EQ(Offer()->endTime(), 0) << "no buys remain: the offer has ended";
  // Filed under the offer's trigger type.
  EXPECT_TRUE(Managers::GiftManager::Instance()->giftItemData.Find(10002)) << "and is stored again";
  EXPECT_TRUE(pack->IsClosing());
  // The close takes time of its own. Until it is over the popup exists and answers `IsClosing`.
  RunFor(0.5f);
  EXPECT_FALSE(Alive(pack)) << "the close removes the popup";
  EXPECT_EQ(closes, 1);
}

// Three buys are allowed and this is the first, so the offer goes on. The step after the shower
// has to give the button back instead of closing.
TEST_F(OfferPacks, AGrantWithoutACoinTotalLeavesTheBalanceAlone) {
  GiftOffer(3, 0, kNow + kHour);
  auto pack = Pack<UICoinGiftView>();
  pack->Init(false);
  // The grant step runs in full without a total; a -1 passed on to the coin signal would be shown
  // as the balance.
  pack->SendReward(CoinAnswer(-1));
  EXPECT_TRUE(coins.empty()) << "-1 means no total";
  RunFor(2.1f);
  EXPECT_TRUE(pack->_buyBtn->interactable) << "buys remain: the button works again";
  EXPECT_FALSE(pack->IsClosing());
}

// Runs the same case over both sources: an activity with 1 of 1 bought and a gift offer with 1 of
// 1 bought. Each is stopped by the check of the buys left.
TEST_F(OfferPacks, APackWithNoBuysLeftClosesOnceAndNeverOpens) {
  Activity(11, 1, 1, kNow + kHour);
  auto back = Pack<UIBackGiftView>();
  back->Init(true);
  EXPECT_EQ(closedButtons, std::vector<int>{11}) << "its home button goes";
  EXPECT_TRUE(back->IsClosing());
  EXPECT_TRUE(packages.empty()) << "it stops before its showing is recorded";

  GiftOffer(1, 1, kNow + kHour);
  auto ice = Pack<UIIceBreakGiftView>();
  ice->Init(true);
  // The pack ends its offer by setting the time to 0. That would also fail the time check, so
  // `Init` must stop after the first close.
  EXPECT_EQ(Offer()->endTime(), 0);
  RunFor(0.5f);
  EXPECT_FALSE(Alive(back));
  EXPECT_FALSE(Alive(ice));
  EXPECT_EQ(closes, 2) << "one close each, though the ended offer would fail the time check too";
}

// This pack differs from the coin pack in its order: it records its showing with the goods id it
// has at that moment and reads the offer afterwards.
TEST_F(OfferPacks, TheIceBreakPackReportsItsShowingFirstAndOpensAsPushed) {
  GiftOffer(2, 0, kNow + kHour);
  auto ice = Pack<UIIceBreakGiftView>();
  // A number that is not the offer's, so the record shows which id was in place when it was sent.
  ice->GoodsId = 42;
  ice->Init(true);
  EXPECT_EQ(packages, std::vector<std::string>{"42/2"}) << "sent before the offer is read";
  EXPECT_EQ(ice->GoodsId, 7001);
  // The caller's `true` still appears as the "2" in the record above, but the pack itself opens
  // with `false`.
  EXPECT_FALSE(ice->IsPositive) << "opened as pushed whatever the caller said";
  EXPECT_TRUE(ice->Owner().ActiveSelf());
}

TEST_F(OfferPacks, TheCountdownsEndClosesThePackAndAnEndedOfferNeverOpens) {
  // Two seconds left and two buys open, so time alone can close the pack.
  Activity(8, 2, 0, kNow + 2000);
  auto onfire = Pack<UIOnfireGiftView>();
  onfire->Init(true);
  EXPECT_TRUE(packages.empty()) << "the on-fire deal records no showing";
  EXPECT_FALSE(onfire->IsClosing());
  // Runs past the end of the countdown. The pack is still there to be read, because its close has
  // only begun.
  RunFor(2.1f);
  EXPECT_NE(onfire->_uITimeDownText->Text().find("0H 0M 0S"), std::string::npos);
  EXPECT_TRUE(onfire->IsClosing());

  // Already over at the time of `Init`. Buys are left, so it is the time check that stops it,
  // before any prize is made.
  Activity(11, 2, 0, kNow - 1);
  auto back = Pack<UIBackGiftView>();
  back->Init(true);
  EXPECT_TRUE(back->IsClosing());
  EXPECT_TRUE(back->PrizeList.empty()) << "nothing is shown";
}

// One of three buys is made, so the pack must remain usable after the grant.
TEST_F(OfferPacks, TheFlightsEndGivesTheBackKeyAndTheButtonBack) {
  Activity(11, 3, 0, kNow + kHour);
  auto back = Pack<UIBackGiftView>();
  back->Init(true);
  // Put in the disabled state by hand, since no tap starts this purchase; otherwise the check
  // below would hold without the grant step doing anything.
  back->_buyBtn->interactable = false;
  Managers::MobileTaskManager::Instance().SetEnable(false);
  back->SendReward(CoinAnswer(100));
  // Looked up through the manager again, which shows that the count was raised on the stored
  // activity and not on a copy of the pack's own.
  EXPECT_EQ(Managers::ActivityManager::Instance()->GetActivityInfoResult(11)->activityInfo()->buyCount(), 1);
  EXPECT_TRUE(back->_buyBtn->interactable) << "without the home's flight the end comes at once";
  EXPECT_FALSE(back->IsClosing());
}

// Two rules are checked together. The mark depends on grade and star: grade 4 asks for the crown
// with one star and for UR with two, and for neither with three. Grade 2 asks for none. The badge
// depends on the count alone and shows from two copies on.
TEST_F(OfferPacks, ACardCellMarksItsStarsByGradeAndShowsItsCountOnlyForCopies) {
  auto loader = Services::ConfigResourceLoader::Instance();
  // Restored at the end of the test, as the loader is shared.
  const auto savedCards = loader->CardConfigs;
  auto card = [](int id, int grade, int star) {
    auto row = engine::MakeRef<Datas::CardConfig>();
    row->id = id, row->grade = grade, row->star = star, row->icon = "card_" + std::to_string(id);
    return row;
  };
  constexpr int kLegend = 4;
  loader->CardConfigs = Services::ConfigList<Datas::CardConfig>(
      {card(101, 2, 3), card(102, kLegend, 1), card(103, kLegend, 2), card(104, kLegend, 3)});
  // The star row's marks are drawn by its script: record which one each cell asks for.
  lua->Run(R"(marks = {}
    for _, name in ipairs({ "SetCrown", "SetUR" }) do
      Native.patch(Native.UICardStarView, name, function(_, n) marks[#marks + 1] = name .. n end)
    end)",
           "patch");
  // `mark` is the patched method's name with its argument appended, so "SetUR2" stands for a call
  // of `SetUR` with 2. An empty string means neither was called.
  const struct {
    int id, count;
    const char* mark;
    bool badge;
  } cases[] = {
      {101, 1, "", false}, {102, 2, "SetCrown1", true}, {103, 3, "SetUR2", true}, {104, 1, "", false}};
  for (const auto& c : cases) {
    auto root = SceneObject::CreateWith<RectTransform>("CardCell");
    objects.push_back(root);
    // Inactive until the stars, the badge and the cell itself are in place.
    root->SetActive(false);
    auto stars = SceneObject::CreateWith<RectTransform>("Stars", root->GetTransform());
    for (const char* name : {"Star1", "Star2", "Star3"})
      SceneObject::CreateWith<RectTransform>(name, stars->GetTransform())->AddComponent<engine::UiImage>();
    // Added after the three star images, so the row has its stars when it becomes active.
    stars->AddComponent<UICardStarView>();
    auto badge = SceneObject::CreateWith<RectTransform>("CountBadge", root->GetTransform());
    badge->AddComponent<engine::UiImage>();
    SceneObject::CreateWith<RectTransform>("Value", badge->GetTransform())->AddComponent<engine::UiText>();
    auto cell = root->AddComponent<UILoginGiftCardItemView>();
    root->SetActive(true);
    // The patched methods look up the global `marks` on each call, so a new table per case keeps
    // the calls of the earlier cells out.
    lua->Run("marks = {}  reward = { id = " + std::to_string(c.id) + ", count = " + std::to_string(c.count) +
             " }");
    cell->ShowItem(
        engine::ReadTableValue<Ref<LuaDatas::RewardListItem>>(*lua->Globals(), std::string_view("reward")));
    auto marks = lua->Globals()->GetTable("marks");
    // The length is checked first, because a cell that asks for no mark leaves the table empty and
    // there is no entry 1 to read.
    EXPECT_EQ(marks->Length() > 0 ? marks->GetAt<std::string>(1) : std::string(), c.mark) << c.id;
    EXPECT_EQ(badge->ActiveSelf(), c.badge) << c.id;
    // The text is filled for a single card too; the badge that holds it is what hides it.
    EXPECT_EQ(cell->_uiCountText->Text(), std::to_string(c.count)) << c.id;
  }
  // Both patches apply to the type and not to one cell, so they are taken off before another test
  // uses a star row.
  lua->Run(
      "Native.patch(Native.UICardStarView, 'SetCrown', nil) Native.patch(Native.UICardStarView, 'SetUR', "
      "nil)",
      "unpatch");
  loader->CardConfigs = savedCards;
}

}  // namespace
}  // namespace Pelorin::Match3::Views
