/*
 * Checks how granted goods turn into flying pieces and into changes of the player's counts.
 * AnimationManager clones pieces under the start transform and calls back when a flight or a whole
 * list has landed; RewardManager applies a purchase result, announces it on SignalBus and ends
 * through the same kind of callback. The tests step the application by hand, count the children of
 * the start transform as pieces in flight, and read the announcements from one list in the order
 * they came. The application, the signals and the login record are shared between tests, so the
 * fixture resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/graphics/ui_image.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rewards/animation_manager.h"
#include "ui/rewards/reward_manager.h"

namespace Pelorin::Match3::Managers {
namespace {

using Datas::Commodity;
using Datas::SPurchaseCommodityResult;
using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

constexpr std::int32_t kCoin = 1, kFiveFire = 2, kTenFire = 3, kSpin = 4, kCard = 101, kBox = 20032,
                       kSkin = 100001;

// Makes a new record for each call, which matters because a coin flight overwrites the count of
// the record it is given.
Ref<Commodity> Good(std::int32_t id, std::int32_t count) {
  auto good = engine::MakeRef<Commodity>();
  good->id = id;
  good->count = count;
  return good;
}

// Leaves hasBox alone, so the result is a plain grant until a test sets the flag. The coin
// argument is the total after the grant, not the amount granted.
Ref<SPurchaseCommodityResult> Result(std::vector<Ref<Commodity>> granted, std::int32_t coin = -1) {
  auto result = engine::MakeRef<SPurchaseCommodityResult>();
  result->productList = std::move(granted);
  result->userProduct = engine::MakeRef<Datas::UserCommodity>();
  result->userProduct->coin = coin;
  return result;
}

/// A coin template with a picture and an icon template, an origin and a counter.
class PrizeFlights : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The reset comes before the motion systems are installed, so they are set up on the fresh
    // application that Run will step.
    engine::Application::Reset();
    engine::InstallMotionSystems();
    LuaDatas::DataAutoRegister::Init(lua);
    lua->Run("login = { team = { coin = 0 }, fireCount = 0 }");
    Services::HttpService::Instance()->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
    templates = engine::MakeRef<AnimationManager::PrizeObjectParam>();
    templates->coinsObject = SceneObject::Create("Coin");
    coinPicture = templates->coinsObject->AddComponent<engine::UiImage>();
    templates->otherObject = SceneObject::Create("Icon");
    templates->otherObject->AddComponent<engine::UiImage>();
    // The templates are only there to be cloned, so they stay inactive and apart from the pieces
    // counted under the start transform.
    for (const auto& piece : {templates->coinsObject, templates->otherObject}) piece->SetActive(false);
    start = SceneObject::Create("Button")->GetTransform();
    // The handlers below all write to the same list, so a test can check order across different
    // signals as well as their values.
    SignalBus::OnCoinFromServer.Add(engine::HandlerKey::Of(this),
                                    [this](std::int64_t c) { heard.push_back("coin " + std::to_string(c)); });
    SignalBus::OnSpinFromServer.Add(
        engine::HandlerKey::Of(this),
        [this](bool add, int n, Types::SpinType, Ref<Datas::SpinModel>, Ref<Datas::SpinModel>) {
          heard.push_back(std::string(add ? "add spins " : "set spins ") + std::to_string(n));
        });
    SignalBus::OnOpenBox.Add(engine::HandlerKey::Of(this),
                             [this](Ref<SPurchaseCommodityResult>, Types::CommodityType type) {
                               heard.push_back("open box " + std::to_string(static_cast<int>(type)));
                             });
  }
  void TearDown() override {
    // The handlers hold a pointer to this fixture and the signals outlive it, so they must go
    // before the fixture does.
    SignalBus::OnCoinFromServer.Clear();
    SignalBus::OnSpinFromServer.Clear();
    SignalBus::OnOpenBox.Clear();
    Services::HttpService::Instance()->LoginResult = nullptr;
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  void Run(float seconds) {
    // Sixty steps stand for one second, and the extra one makes up for the cast cutting off a
    // fraction: Run(3.0f) makes 181 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  // Pieces in flight are children of the start transform and are removed on landing, so the child
  // count is the number still flying.
  int Pieces() const { return start->ChildCount(); }
  std::int32_t FireCount() { return Services::HttpService::Instance()->LoginResult->fireCount(); }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<AnimationManager::PrizeObjectParam> templates;
  Ref<engine::UiImage> coinPicture;
  Ref<engine::Transform> start;
  const glm::vec3 end{300.0f, 400.0f, 0.0f};
  std::vector<std::string> heard;
  int landed = 0;
};

TEST_F(PrizeFlights, CoinsFlyAsTenOrTwentyFadingPiecesAndLandOnce) {
  // The step lies just above 100 coins: 100 fly as 10 pieces, 101 as 20.
  for (const auto& [coins, pieces] : {std::pair{100, 10}, std::pair{101, 20}}) {
    auto item = Good(kCoin, coins);
    AnimationManager::FlyPrize(templates, start, end, static_cast<int>(Datas::IdType::coin), item,
                               [this] { ++landed; });
    EXPECT_EQ(item->count, pieces) << "the record reads its pieces";
    // After 0.6 seconds the pieces are all out and none has landed; a further 2.2 seconds sees the
    // last one down.
    Run(0.6f);
    ASSERT_EQ(Pieces(), pieces);
    Run(2.2f);
    EXPECT_EQ(Pieces(), 0) << "every piece goes on landing";
  }
  // Two flights give two callbacks, however many pieces each had.
  EXPECT_EQ(landed, 2);
}

TEST_F(PrizeFlights, AGoodWithoutAPieceLandsAtOnceAndBigCountsAreCapped) {
  // The callback has to run inside the call, since no step is made before the check. A caller
  // waiting for it would hang if an empty flight never reported back.
  AnimationManager::FlyPrize(templates, start, end, static_cast<int>(Datas::IdType::Card), Good(kCard, 0),
                             [this] { ++landed; });
  EXPECT_EQ(landed, 1) << "a card of count 0 makes no piece";
  // No card template: a card flies nothing, and still lands.
  AnimationManager::FlyPrize(templates, start, end, static_cast<int>(Datas::IdType::Card), Good(kCard, 2),
                             [this] { ++landed; });
  EXPECT_EQ(landed, 2);
  // 500 spins would mean 500 pieces; the flight stops at kMaxPieces and still lands once.
  AnimationManager::FlyPrize(templates, start, end, static_cast<int>(Datas::IdType::Spin), Good(kSpin, 500),
                             [this] { ++landed; });
  Run(0.1f);
  EXPECT_EQ(Pieces(), AnimationManager::kMaxPieces);
  Run(2.5f);
  EXPECT_EQ(landed, 3);
}

TEST_F(PrizeFlights, AListLandsOnceAfterItsLastFlightAndAtOnceWhenNothingFlies) {
  auto items = engine::List<Ref<Commodity>>::New();
  // Expected pieces by entry: 50 coins make 10, two spins make 2, the skin none, and the fire 1
  // despite its count of 3, so 13 in all.
  for (const auto& good : {Good(kCoin, 50), Good(kSpin, 2), Good(kSkin, 1), Good(kFiveFire, 3)})
    items.Add(good);
  AnimationManager::RewardItemsAnimation(templates, start, end, items, [this] { ++landed; });
  Run(0.7f);
  EXPECT_EQ(Pieces(), 10 + 2 + 1) << "the skin does not fly; the fire flies one piece";
  EXPECT_EQ(landed, 0);
  Run(2.5f);
  EXPECT_EQ(landed, 1);
  // With a skin as the only entry there is no last flight to wait for, so the callback comes
  // before the call returns.
  AnimationManager::RewardItemsAnimation(templates, start, end, engine::List<Ref<Commodity>>{Good(kSkin, 1)},
                                         [this] { ++landed; });
  EXPECT_EQ(landed, 2);
}

TEST_F(PrizeFlights, AGrantAppliesTheGrantedCountsAndEndsOnce) {
  auto result =
      Result({Good(kCoin, 200), Good(kCoin, 5), Good(kFiveFire, 3), Good(kTenFire, 1), Good(kSpin, 2)},
             /*coin=*/705);
  RewardManager::RewardPrize(templates, start, end, result, 2, [this] { ++landed; });
  // The counts are applied before any step is run, so the player has the goods even while the
  // pieces are still in the air.
  EXPECT_EQ(FireCount(), 3 * 5 + 10) << "three five-game fires are fifteen games, whatever flies";
  // Each of the two coin entries announces the total of 705, not its own 200 or 5, so hearing it
  // twice does no harm to a counter that sets its value. Spins are announced as an amount to add.
  EXPECT_EQ(heard, (std::vector<std::string>{"coin 705", "coin 705", "add spins 2"}));
  Run(3.0f);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(Pieces(), 0);
}

TEST_F(PrizeFlights, ABoxGoesToTheBoxOpeningAndAGrantWithNothingToFlyStillEnds) {
  auto box = Result({Good(kBox, 1)});
  box->hasBox = true;
  box->hasFire = true;
  box->fireTime = 12345;
  RewardManager::RewardPrize(templates, start, end, box, 17, [this] { ++landed; });
  // The type 17 given to RewardPrize is passed on with the signal. The box itself flies nothing,
  // and its fire time is copied to the login record.
  EXPECT_EQ(heard, std::vector<std::string>{"open box 17"});
  EXPECT_EQ(Services::HttpService::Instance()->LoginResult->fireTime(), 12345);
  EXPECT_EQ(Pieces(), 0);
  RewardManager::RewardPrize(templates, start, end, Result({Good(kSkin, 1)}), 2, [this] { ++landed; });
  // One end for the box and one for the skin, both without a single step being run.
  EXPECT_EQ(landed, 2);
}

}  // namespace
}  // namespace Pelorin::Match3::Managers
