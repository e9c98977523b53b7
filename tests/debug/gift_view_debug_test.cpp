// The gift reward debug panel: which typed box kinds open, how many pieces a reward
// flies while its record keeps the granted count, the fire it credits, the coin total
// it passes on, and the back key after a result with nothing to fly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "debug/gift_view_debug.h"
#include "engine/app/application.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/json_record.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/views/mobile_task_manager.h"

namespace Pelorin::Test {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Match3::Datas::SPurchaseCommodityResult;
using Match3::LuaDatas::CommodityType;
using Match3::Tools::SignalBus;

// The answer is the return value of a close request, so each check also sends that request to the
// shared manager.
bool BackKeyBlocked() { return Match3::Managers::MobileTaskManager::Instance().CloseTopViewWrapper(); }

// Builds by hand the object tree that the panel works on, plus a login record and a coin listener,
// so that a reward's effects can be read without a server.
class GiftRewardsPanel : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    Match3::LuaDatas::DataAutoRegister::Init(lua);
    // The fire count starts at zero, so what a test reads from it later is exactly what the reward
    // credited.
    lua->Run("login = { fireCount = 0 }");
    http->LoginResult = engine::ReadTableValue<Ref<Match3::LuaDatas::SLoginResult>>(
        *lua->Globals(), std::string_view("login"));
    // The handler is keyed by this fixture, which lets TearDown remove it. It writes to a member
    // and must not outlive the test.
    SignalBus::OnCoinFromServer.Add(engine::HandlerKey::Of(this),
                                    [this](std::int64_t coin) { coins.push_back(coin); });
    root = SceneObject::CreateWith<RectTransform>("GiftViewDebug");
    // The root stays inactive until the tree is complete, so the panel wakes up with its children
    // already in place.
    root->SetActive(false);
    auto body = SceneObject::CreateWith<RectTransform>(
        "Body", SceneObject::CreateWith<RectTransform>("Window", root->GetTransform())->GetTransform());
    // No reference is handed to the panel, yet the tests use its input field, so these object
    // names and their nesting are part of what it relies on.
    auto type = SceneObject::CreateWith<RectTransform>("Type", body->GetTransform());
    type->AddComponent<engine::InputField>();
    for (const char* mark : {"Start", "End"})
      SceneObject::CreateWith<RectTransform>(mark, body->GetTransform());
    for (const char* templ : {"CoinTemplate", "PrizeTemplate"})
      SceneObject::CreateWith<RectTransform>(templ, root->GetTransform());
    panel = root->AddComponent<GiftViewDebug>();
    root->SetActive(true);
    engine::Application::RunStep();
  }
  void TearDown() override {
    SignalBus::OnCoinFromServer.Remove(engine::HandlerKey::Of(this));
    http->LoginResult = nullptr;
    // The manager and the HTTP service are shared by the tests. Enabling the one and clearing the
    // other's login record keeps a test that stopped halfway from affecting the next.
    Match3::Managers::MobileTaskManager::Instance().SetEnable(true);
    root->DestroyNow();
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  static Ref<SPurchaseCommodityResult> Result(const std::string& json) {
    return engine::FromJson<SPurchaseCommodityResult>(json);
  }
  static void RunFor(float seconds) {
    // Counts 60 steps to a second, and the extra one makes up for the fraction the cast drops: 0.5
    // seconds gives 31 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<Match3::Services::HttpService> http = Match3::Services::HttpService::Instance();
  Ref<SceneObject> root;
  Ref<GiftViewDebug> panel;
  std::vector<std::int64_t> coins;
};

TEST_F(GiftRewardsPanel, OnlyTheListedBoxKindsOpen) {
  // "14" is a number but not a listed kind, and "33x" shows that the whole text must be the
  // number, not just its beginning.
  const std::pair<const char*, CommodityType> cases[] = {
      {"33", CommodityType::PiggyBank},
      {"13", CommodityType::Item_gift},
      {"35", CommodityType::GrandTotalDefualt},
      {"14", CommodityType::None},
      {"abc", CommodityType::None},
      {"", CommodityType::None},
      {"33x", CommodityType::None},
  };
  for (const auto& [typed, kind] : cases) {
    panel->_type->SetText(typed);
    EXPECT_EQ(panel->GetBoxType(), kind) << '"' << typed << '"';
  }
}

TEST_F(GiftRewardsPanel, PiecesAreCountedButTheRecordKeepsTheGrantAndFireCountsInFull) {
  // A coin total of -1 stands for no total, so no coin event may follow. The third product is the
  // box itself, which adds neither a flying piece nor a kept prize.
  auto result = Result(R"({"productList":[{"id":1,"count":100},{"id":2,"count":3},{"id":20001,"count":1}],)"
                       R"("userProduct":{"coin":-1,"userProductList":[]}})");
  panel->SendReward(result);
  EXPECT_EQ(panel->_flyCoinList.size(), 10u + 1u) << "ten coins for 100, one fire piece";
  // The number of pieces is for show. Writing it back would turn the grant of 100 into 10.
  EXPECT_EQ(result->productList[0]->count, 100);
  EXPECT_EQ(result->productList[1]->count, 3);
  EXPECT_EQ(http->LoginResult->fireCount(), 15) << "three five-game fires";
  EXPECT_TRUE(coins.empty()) << "no coin total, no coin event";
  ASSERT_EQ(panel->itemsPrizes.size(), 2u) << "the box is no kept reward";
  EXPECT_TRUE(BackKeyBlocked());
  // The extra tenth of a second takes the run past the end of the flight, where the list empties,
  // the back key returns and the panel hides.
  RunFor(GiftViewDebug::kFlySeconds + 0.1f);
  EXPECT_TRUE(panel->_flyCoinList.empty());
  EXPECT_FALSE(BackKeyBlocked());
  EXPECT_FALSE(root->ActiveSelf()) << "the panel hides";

  // The panel hid itself after the first reward, so it is shown again. One coin more than before
  // doubles the pieces from 10 to 20, and the total of 740 arrives as a single event.
  root->SetActive(true);
  panel->SendReward(Result(R"({"productList":[{"id":1,"count":101}],"userProduct":{"coin":740}})"));
  EXPECT_EQ(panel->_flyCoinList.size(), 20u);
  EXPECT_EQ(coins, std::vector<std::int64_t>{740});
}

TEST_F(GiftRewardsPanel, AResultWithNothingToFlyGivesTheBackKeyBack) {
  // With no piece in flight there is no landing to release the back key. No step runs before the
  // checks, so SendReward itself must have released it.
  panel->SendReward(Result(R"({"productList":[{"id":203,"count":5}],"userProduct":{"coin":-1}})"));
  EXPECT_TRUE(panel->_flyCoinList.empty());
  EXPECT_FALSE(BackKeyBlocked());
}

}  // namespace
}  // namespace Pelorin::Test
