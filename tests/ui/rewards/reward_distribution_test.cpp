/*
 * Follows a grant through RewardDistribution, from the server's result to the callback that ends
 * it. SendReward updates the fire counts, announces coins, spins, stickers and cards on SignalBus,
 * and clones a piece into _flyCoinList for what can fly; the back key is blocked until the last
 * piece has landed. A box takes a longer way: it is announced first, and its contents are handed
 * out when a signal of the same commodity type reports it opened, or dropped when one reports
 * failure. Clock, back key, signals and records are shared state, which the fixture puts back
 * after each test.
 */
#include "ui/rewards/reward_distribution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/event_system.h"
#include "home/cards/ui_card_view.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/battle_records.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/ui_prop_prize_view.h"

namespace Pelorin::Match3::Views {
namespace {

using Datas::Commodity;
using Datas::SPurchaseCommodityResult;
using engine::Ref;
using engine::SceneObject;
using LuaDatas::CommodityType;
using Tools::SignalBus;

// The id alone decides how an entry is treated: the fires add games, skins unlock without flying,
// the box opens, and cards and perks have templates of their own.
constexpr std::int32_t kCoin = 1, kFiveFire = 2, kTenFire = 3, kSpin = 4, kCard = 101, kPerk = 203,
                       kProtect = 23, kSticker = 1001, kBox = 20032, kSkin = 100001;

// Each call makes a new record, because sending a coin entry overwrites its count with the number
// of pieces.
Ref<Commodity> Entry(std::int32_t id, std::int32_t count) {
  auto entry = engine::MakeRef<Commodity>();
  entry->id = id;
  entry->count = count;
  return entry;
}

/// A box holding `granted`.
Ref<SPurchaseCommodityResult> Box(std::vector<Ref<Commodity>> granted) {
  // Sets no userProduct, unlike Grant below, so a box comes without coin total or holdings.
  auto result = engine::MakeRef<SPurchaseCommodityResult>();
  result->hasBox = true;
  result->productList = std::move(granted);
  return result;
}

/// A grant of `granted`, with the holdings `totals` and coin total `coin` after it.
Ref<SPurchaseCommodityResult> Grant(std::vector<Ref<Commodity>> granted,
                                    std::vector<Ref<Commodity>> totals = {}, std::int32_t coin = -1) {
  auto result = engine::MakeRef<SPurchaseCommodityResult>();
  result->productList = std::move(granted);
  result->userProduct = engine::MakeRef<Datas::UserCommodity>();
  // The default of -1 means that no total is given, and then no coin signal is sent; 0 would be a
  // real total.
  result->userProduct->coin = coin;
  result->userProduct->userProductList = std::move(totals);
  return result;
}

// Asks through the wrapper the back key uses: it answers true while a grant holds the key and
// false once the grant is over.
bool BackKeyBlocked() { return Managers::MobileTaskManager::Instance().CloseTopViewWrapper(); }

/// A distributor with a coin and an icon template, an origin and a target.
class Rewards : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    LuaDatas::DataAutoRegister::Init(lua);
    // Fire counts are kept in two records, login and init info, and a grant has to raise both.
    // Sticker 1002 is already held, so a test can tell new stickers from old ones.
    lua->Run(
        "login = { team = { coin = 0 }, fireCount = 0 } "
        "info = { fireCount = 0, stickers = { { id = 1002, count = 1 } } }");
    auto http = Services::HttpService::Instance();
    http->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
    http->InitInfo =
        engine::ReadTableValue<Ref<LuaDatas::SInitInfoResult>>(*lua->Globals(), std::string_view("info"));
    auto root = SceneObject::Create("Distributor");
    distributor = root->AddComponent<RewardDistribution>();
    auto coin = SceneObject::Create("Coin", root->GetTransform());
    coin->SetActive(false);
    auto icon = SceneObject::Create("Icon", root->GetTransform());
    icon->SetActive(false);
    // The card and perk templates are left unset here; cards and perks still fly without them,
    // which the piece counts below rely on.
    distributor->_flyCoinsTemplate = coin;
    distributor->_flyCommonTemplate = icon;
    origin = SceneObject::Create("Button")->GetTransform();
    target = SceneObject::Create("Counter")->GetTransform();
    target->SetPosition({3.0f, 4.0f, 0.0f});
    // Most handlers append to one list, so the tests can check the order of different signals. The
    // protection card's lock time goes to a field of its own, as it is compared as a number.
    SignalBus::OnCoinFromServer.Add(engine::HandlerKey::Of(this),
                                    [this](std::int64_t c) { heard.push_back("coin " + std::to_string(c)); });
    SignalBus::OnSpinFromServer.Add(
        engine::HandlerKey::Of(this),
        [this](bool add, int n, Types::SpinType, Ref<Datas::SpinModel>, Ref<Datas::SpinModel>) {
          heard.push_back(std::string(add ? "add spins " : "set spins ") + std::to_string(n));
        });
    SignalBus::OnStickersFromServer.Add(
        engine::HandlerKey::Of(this),
        [this](Ref<Datas::StickersCommodity> s) { heard.push_back("sticker " + std::to_string(s->id)); });
    SignalBus::OnUpdataStickers.Add(engine::HandlerKey::Of(this),
                                    [this] { heard.push_back("stickers changed"); });
    SignalBus::OnSkinUnlock.Add(engine::HandlerKey::Of(this),
                                [this](int id) { heard.push_back("unlock " + std::to_string(id)); });
    SignalBus::OnProtectCardFromServer.Add(engine::HandlerKey::Of(this),
                                           [this](Ref<Commodity> card) { lockTime = card->lockTime; });
    SignalBus::OnOpenBox.Add(
        engine::HandlerKey::Of(this),
        [this](Ref<SPurchaseCommodityResult>, Types::CommodityType) { heard.push_back("open box"); });
  }
  void TearDown() override {
    SignalBus::OnCoinFromServer.Clear();
    SignalBus::OnSpinFromServer.Clear();
    SignalBus::OnStickersFromServer.Clear();
    SignalBus::OnUpdataStickers.Clear();
    SignalBus::OnSkinUnlock.Clear();
    SignalBus::OnProtectCardFromServer.Clear();
    SignalBus::OnOpenBox.Clear();
    // The fixture adds no handlers to these two signals, but the distributor reacts to both, so
    // its handlers must not be left for the next test.
    SignalBus::OnGiftBoxOpenFinished.Clear();
    SignalBus::OnOpenBoxFail.Clear();
    Services::HttpService::Instance()->LoginResult = nullptr;
    Services::HttpService::Instance()->InitInfo = nullptr;
    // A test may end with pieces still in flight and the back key blocked, so the key is given
    // back here rather than relying on the grant to end.
    Managers::MobileTaskManager::Instance().SetEnable(true);
    // One test fixes the wall clock; later tests need the real one again.
    engine::Time::UseSystemClock();
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  void Run(float seconds) {
    // Works at sixty steps to the second plus one, so running kFlySeconds + 0.1f goes some steps
    // past the landing.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  /// Grants from the origin to the target, counting the finish callbacks.
  void Send(const Ref<SPurchaseCommodityResult>& result, CommodityType type = CommodityType::Shop) {
    // Finishing is counted, while a failed box is written to the list with its code, so a test can
    // see that a grant ended one way and not the other.
    distributor->SendReward(
        result, type, [this] { ++finished; }, origin, target,
        [this](int code, std::string) { heard.push_back("box failed " + std::to_string(code)); });
  }
  std::int32_t FireCount() { return Services::HttpService::Instance()->LoginResult->fireCount(); }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<RewardDistribution> distributor;
  Ref<engine::Transform> origin, target;
  std::vector<std::string> heard;
  int finished = 0;
  std::int64_t lockTime = 0;
};

TEST_F(Rewards, CoinsFlyAsTenOrTwentyPiecesAndEndOnceWithTheServersTotal) {
  // Both sides of the step: up to 100 coins fly as 10 pieces, 101 as 20.
  const struct {
    std::int32_t coins, pieces;
  } cases[] = {{100, 10}, {101, 20}};
  for (const auto& c : cases) {
    auto coin = Entry(kCoin, c.coins);
    Send(Grant({coin, Entry(kCard, 1), Entry(kPerk, 2)}, {}, 900));
    EXPECT_EQ(coin->count, c.pieces) << "the entry holds its piece count";
    // The card adds one piece and the perk two, so the list holds 13 pieces for 100 coins and 23
    // for 101.
    EXPECT_EQ(distributor->_flyCoinList.size(), static_cast<std::size_t>(c.pieces + 1 + 2)) << c.coins;
    EXPECT_TRUE(BackKeyBlocked());
    Run(RewardDistribution::kFlySeconds + 0.1f);
    EXPECT_TRUE(distributor->_flyCoinList.empty());
    EXPECT_FALSE(BackKeyBlocked()) << "the back key comes back";
  }
  // finished runs on across both cases, so 2 means one end for each grant, not one for each entry
  // or piece.
  EXPECT_EQ(finished, 2) << "three flown entries end their grant once";
  EXPECT_EQ(heard, (std::vector<std::string>{"coin 900", "coin 900"}));
}

TEST_F(Rewards, AGrantWithNothingToFlyStillEnds) {
  Send(Grant({}, {}, -1));
  // No step has been run: with no piece to wait for, the grant must end inside the call, or the
  // caller would wait forever and the back key stay blocked.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(BackKeyBlocked());
  EXPECT_TRUE(heard.empty()) << "no coin total is given";
}

TEST_F(Rewards, FireAddsFiveOrTenForEveryGrantedItem) {
  // Three items of five games give 15; the next grant adds 1 * 10 for 25. The count is read right
  // after sending, so it does not wait for the flight.
  Send(Grant({Entry(kFiveFire, 3)}));
  EXPECT_EQ(FireCount(), 15);
  Send(Grant({Entry(kTenFire, 1)}));
  EXPECT_EQ(FireCount(), 25);
  EXPECT_EQ(Services::HttpService::Instance()->InitInfo->fireCount(), 25)
      << "the shop and the home page read the init info's count";
}

TEST_F(Rewards, SpinsAreAddedThenSetToTheTotal) {
  // The 2 comes from the granted entry, the 7 from the holdings after the grant. The order
  // matters: a counter that was set to 7 and then had 2 added would show 9.
  Send(Grant({Entry(kSpin, 2)}, {Entry(kSpin, 7)}));
  EXPECT_EQ(heard, (std::vector<std::string>{"add spins 2", "set spins 7"}));
}

TEST_F(Rewards, OnlyNewStickersAreHeardThenOneChange) {
  // Nothing is granted here; the stickers are found by comparing the holdings with those the init
  // info already lists. The change is announced once, after the last new sticker.
  Send(Grant({}, {Entry(1002, 1), Entry(kSticker, 1), Entry(1003, 1)}));
  EXPECT_EQ(heard, (std::vector<std::string>{"sticker 1001", "sticker 1003", "stickers changed"}))
      << "1002 is held already";
}

TEST_F(Rewards, AProtectionCardLastsToTheEndOfTheUtcDay) {
  constexpr std::int64_t k2300 = 1'767'049'200'000;  // 2025-12-29 23:00:00 UTC
  // 3,599 seconds after 23:00:00, which is 23:59:59 of the same day.
  constexpr std::int64_t kLastSecond = 1'767'052'799'000;
  // The clock must be fixed before sending, because the lock time is worked out from the current
  // time as the grant is handled.
  engine::Time::SetWallClockMs(k2300);
  Send(Grant({Entry(kProtect, 1)}));
  EXPECT_EQ(lockTime, kLastSecond);
  // The last second of a day maps to itself. One second later is midnight, which belongs to the
  // next day, so the result moves on by a full 86,400,000 ms.
  EXPECT_EQ(RewardDistribution::EndOfUtcDayMs(kLastSecond), kLastSecond);
  EXPECT_EQ(RewardDistribution::EndOfUtcDayMs(kLastSecond + 1000), kLastSecond + 86'400'000);
}

TEST_F(Rewards, ABoxFliesOnlyOnceOpenedForItsOwnTypeAndEveryEntryCounts) {
  // Taps are off beforehand, as if a purchase were waiting. The flag below starts as true, so
  // reading false afterwards proves that the handler ran and saw taps still off.
  engine::EventSystem::SetPointerInputEnabled(false);
  bool tapsWhileOpening = true;
  // Keyed by the local flag rather than the fixture, so it is added beside the fixture's handler
  // instead of sharing its key.
  SignalBus::OnOpenBox.Add(engine::HandlerKey::Of(&tapsWhileOpening),
                           [&tapsWhileOpening](Ref<SPurchaseCommodityResult>, Types::CommodityType) {
                             tapsWhileOpening = engine::EventSystem::PointerInputEnabled();
                           });
  Send(Box({Entry(kBox, 1), Entry(kFiveFire, 1), Entry(kSkin, 1), Entry(kCard, 1), Entry(kSkin + 1, 1)}),
       CommodityType::Team_box);
  EXPECT_EQ(heard, (std::vector<std::string>{"open box"}));
  EXPECT_FALSE(tapsWhileOpening) << "the box opening is under way before taps come back";
  EXPECT_TRUE(engine::EventSystem::PointerInputEnabled());
  // Nothing flies yet: the contents wait for the signal that the box has been opened.
  EXPECT_TRUE(distributor->_flyCoinList.empty());
  distributor->_startPosition = origin;
  // The signal uses Types::CommodityType while SendReward takes the LuaDatas enum, so the value is
  // cast across. The type is what ties an opened box to its grant.
  SignalBus::OnGiftBoxOpenFinished(static_cast<Types::CommodityType>(CommodityType::Shop), {});
  EXPECT_TRUE(distributor->_flyCoinList.empty()) << "another grant's box is ignored";
  SignalBus::OnGiftBoxOpenFinished(static_cast<Types::CommodityType>(CommodityType::Team_box), {});
  EXPECT_EQ(distributor->_flyCoinList.size(), 2u) << "the fire and the card fly; skins do not";
  EXPECT_EQ(heard, (std::vector<std::string>{"open box", "unlock 100001", "unlock 100002"}))
      << "every skin unlocks";
  Run(RewardDistribution::kFlySeconds + 0.1f);
  // Five entries were granted but two flew. The box and the skins must count as done as well, or
  // the grant would wait for landings that never come.
  EXPECT_EQ(finished, 1);
}

TEST_F(Rewards, AnOpenedBoxWithNothingToFlyEndsAtOnce) {
  // Nothing but the box, or only a skin, which unlocks and flies nothing.
  for (const auto& contents : {std::vector{Entry(kBox, 1)}, std::vector{Entry(kBox, 1), Entry(kSkin, 1)}}) {
    // Each pass starts from zero, so a missing end in one cannot be hidden by a double end in the
    // other.
    finished = 0;
    Send(Box(contents), CommodityType::Team_box);
    SignalBus::OnGiftBoxOpenFinished(static_cast<Types::CommodityType>(CommodityType::Team_box), {});
    // Checked straight after the signal with no step run, as there is no flight to wait for.
    EXPECT_EQ(finished, 1) << contents.size();
    EXPECT_FALSE(BackKeyBlocked());
  }
}

TEST_F(Rewards, AFailedBoxReachesTheCallerAndGivesTheBackKeyBack) {
  Send(Box({Entry(kBox, 1), Entry(kCard, 1)}), CommodityType::Team_box);
  // Failures are matched by type just like openings: the Shop failure leaves this grant waiting,
  // and the Team_box one ends it.
  SignalBus::OnOpenBoxFail(static_cast<Types::CommodityType>(CommodityType::Shop), 5, "no");
  EXPECT_TRUE(BackKeyBlocked()) << "another grant's failure is not this one's";
  SignalBus::OnOpenBoxFail(static_cast<Types::CommodityType>(CommodityType::Team_box), 7, "no");
  EXPECT_EQ(heard, (std::vector<std::string>{"open box", "box failed 7"}));
  // The finish callback does not run for a failure, so the back key has to be given back on this
  // path separately.
  EXPECT_FALSE(BackKeyBlocked());
  EXPECT_EQ(finished, 0) << "a failed box is no finished grant";
  EXPECT_TRUE(distributor->_flyCoinList.empty());
}

TEST_F(Rewards, WithoutABoxOpeningTheBoxsGoodsFlyAtOnce) {
  // Removes the fixture's handler too, so nobody is left to open the box. The distributor must
  // then hand out the contents itself, as no opened signal will come.
  SignalBus::OnOpenBox.Clear();
  distributor->_startPosition = origin;
  Send(Box({Entry(kBox, 1), Entry(kCard, 2)}), CommodityType::Team_box);
  // The box entry flies nothing and the card's count of 2 gives two pieces.
  EXPECT_EQ(distributor->_flyCoinList.size(), 2u);
  Run(RewardDistribution::kFlySeconds + 0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(BackKeyBlocked());
}

TEST_F(Rewards, CardsAndPerksFlyFromTheirOwnTemplates) {
  auto card = SceneObject::Create("Card", distributor->Owner().GetTransform());
  // The icon template has no such component, so finding it on a flown piece shows which template
  // was cloned. The same goes for the perk's view below.
  card->AddComponent<UICardView>();
  card->SetActive(false);
  auto perk = SceneObject::Create("Perk", distributor->Owner().GetTransform());
  perk->AddComponent<UIPropPrizeView>();
  perk->SetActive(false);
  distributor->_flyCardTemplate = card;
  distributor->_flyPropTemplate = perk;
  // Moved away from zero before sending, so a perk left at a default position would not pass the
  // comparison.
  origin->SetLocalPosition({7.0f, 8.0f, 0.0f});
  Send(Grant({Entry(kCard, 1), Entry(kPerk, 1)}));
  ASSERT_EQ(distributor->_flyCoinList.size(), 2u);
  // Pieces are listed in the order of the granted entries, so index 0 is the card and index 1 the
  // perk.
  const auto& flownCard = distributor->_flyCoinList[0];
  EXPECT_TRUE(flownCard->GetComponent<UICardView>());
  EXPECT_FLOAT_EQ(flownCard->GetTransform()->LocalScale().x, 0.9f);
  const auto& flownPerk = distributor->_flyCoinList[1];
  EXPECT_TRUE(flownPerk->GetComponent<UIPropPrizeView>());
  EXPECT_EQ(flownPerk->GetTransform()->LocalPosition(), origin->LocalPosition())
      << "a perk starts at its origin's local position";
}

TEST_F(Rewards, OriginsFollowTheListAndEntriesOfOneIdShareTheFirstsOrigin) {
  auto second = SceneObject::Create("Second")->GetTransform();
  auto third = SceneObject::Create("Third")->GetTransform();
  std::vector<Ref<engine::Transform>> origins{origin, second, third};
  auto grant = Grant({Entry(kCard, 1), Entry(kPerk, 1), Entry(kCard, 1)});
  // This overload takes one origin for each entry in place of a single one. The origin is looked
  // up by id, so the third entry, again kCard, finds the first entry's origin and the third
  // transform stays unused.
  distributor->SendReward(grant, CommodityType::Shop, origins, [this] { ++finished; }, target, nullptr);
  ASSERT_EQ(distributor->_flyCoinList.size(), 3u);
  // A piece is made a child of its origin, so the parent shows which origin was chosen.
  EXPECT_EQ(distributor->_flyCoinList[0]->GetTransform()->Parent(), origin);
  EXPECT_EQ(distributor->_flyCoinList[1]->GetTransform()->Parent(), second);
  EXPECT_EQ(distributor->_flyCoinList[2]->GetTransform()->Parent(), origin) << "same id, the first's origin";
}

TEST_F(Rewards, ALargeCountFliesABoundedNumberOfPieces) {
  Send(Grant({Entry(kPerk, 5000)}));
  // One entry of 5000 would otherwise clone 5000 objects in a single call; the list stops at
  // kMaxPieces.
  EXPECT_EQ(distributor->_flyCoinList.size(), static_cast<std::size_t>(RewardDistribution::kMaxPieces));
}

}  // namespace
}  // namespace Pelorin::Match3::Views
