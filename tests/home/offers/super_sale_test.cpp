// The shop's super-sale banner: the cup gate, the share it shows, and the sale's end
// on the settable clock, which puts the shop's coin offers back through their script.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "home/offers/ui_super_sale_views.h"
#include "net/http_service.h"
#include "offer_stage.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/lua_binder_behaviour.h"
#include "script_host/script_pack_fixture.h"
#include "ui/rewards/ver2_activity_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Services::HttpService;

using testing::kNow;

/// A sale for a player of `bestCups` best cups that ends at `end`, read from `lua` as the
/// login and the activity list would bring it.
void StartSale(engine::LuaState& lua, int bestCups, std::int64_t end) {
  // The share travels as JSON text in `data`, inside the Lua table, so the banner's 30% has to
  // come out of parsing that string. A showTime of 0 lies before the test clock, which leaves
  // `bestCups` and `end` to decide whether the sale shows.
  lua.Run("login = { team = { coin = 0, max_cup = " + std::to_string(bestCups) +
          " } }  acts = { items = { { aid = 19, endTime = " + std::to_string(end) +
          ", showTime = 0, data = '{\"claim\":30}' } } }");
  HttpService::Instance()->LoginResult =
      engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua.Globals(), std::string_view("login"));
  HttpService::Instance()->Ver2ActivityInfos =
      engine::ReadTableValue<Ref<LuaDatas::ActivityInfoV2>>(*lua.Globals(), std::string_view("acts"));
}

/// The banner with its two texts, not yet started.
Ref<UIShopSuperSaleView> MakeBanner() {
  auto root = engine::SceneObject::CreateWith<engine::RectTransform>("SuperSale");
  auto banner = root->AddComponent<UIShopSuperSaleView>();
  banner->_saleValue = engine::SceneObject::CreateWith<engine::RectTransform>("Value", root->GetTransform())
                           ->AddComponent<engine::UiText>();
  banner->_endTime = engine::SceneObject::CreateWith<engine::RectTransform>("Time", root->GetTransform())
                         ->AddComponent<engine::UiText>();
  return banner;
}

// Clears the process-wide state both fixtures set. They destroy the banner first, so no banner is
// left to look at a login answer or activity list that has gone null.
void EndSale() {
  HttpService::Instance()->LoginResult = nullptr;
  HttpService::Instance()->Ver2ActivityInfos = nullptr;
  Managers::Ver2ActivityManager::ResetSingleton();
  engine::Time::UseSystemClock();
  engine::Application::Reset();
}

// Counts a step as 1/60 s and adds one, so the run goes just past the given time: 0.5 s makes 31
// steps, 2 s makes 121.
void RunFor(float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
}

class SuperSale : public testing::OfferStage {
 protected:
  void SetUp() override {
    OfferStage::SetUp();
    Managers::Ver2ActivityManager::ResetSingleton();
  }
  void TearDown() override {
    if (banner) banner->Owner().DestroyNow();
    EndSale();
    SceneTest::TearDown();
  }
  // The login and the list have to be in place before Init, because the tests look at the gate's
  // outcome right after it, with no frame run in between.
  void Sale(int bestCups, std::int64_t end) {
    StartSale(*lua, bestCups, end);
    banner = MakeBanner();
    banner->Init();
  }

  Ref<UIShopSuperSaleView> banner;
};

// Together with the next test this pins the gate: 349 best cups keep the banner hidden while the
// sale still has a minute to run, 350 show it.
TEST_F(SuperSale, TheBannerWaitsForTheCupGate) {
  Sale(349, kNow + 60'000);
  EXPECT_FALSE(banner->Owner().ActiveSelf()) << "one cup short";
}

TEST_F(SuperSale, TheBannerShowsTheShareAndHidesWhenTheSaleEnds) {
  Sale(350, kNow + 2'000);
  EXPECT_TRUE(banner->Owner().ActiveSelf());
  EXPECT_EQ(banner->_saleValue->Text(), "30%");
  // Kept so that a second StartTiming that replaced the running check would show up as a different
  // handle.
  auto first = banner->_ctLoopChecking;
  banner->StartTiming();
  EXPECT_EQ(banner->_ctLoopChecking, first) << "a second start starts nothing";
  RunFor(0.5f);
  EXPECT_FALSE(banner->_endTime->Text().empty());
  // With the 31 steps before, these 121 make about 2.53 s, past the sale's 2 s.
  RunFor(2.0f);
  EXPECT_FALSE(banner->Owner().ActiveSelf()) << "the end itself ends the sale";
  EXPECT_FALSE(banner->_ctLoopChecking) << "and its check";
}

// A coin offer's script counts the times the sale put its amounts back.
constexpr const char* kCoinOffer = R"(
local Coins = {}
Coins.__index = Coins
function Coins.new() return setmetatable({ resets = 0 }, Coins) end
function Coins:ResetCoinsData() self.resets = self.resets + 1 end
function Coins:Resets() return self.resets end
return Coins
)";

// Runs the banner against real Lua coin offers. Two Lua states are at work: the script pack's own,
// where CoinOffer runs, and `records`, which holds the login and activity data.
class SuperSaleCoinOffers : public zintaro::testing::ScriptPackTest {
 protected:
  void SetUp() override {
    ScriptPackTest::SetUp();
    MountScripts({{"CoinOffer.txt", kCoinOffer}});
    engine::Application::Reset();
    engine::InstallMotionSystems();
    engine::Time::SetWallClockMs(testing::kNow);
    LuaDatas::DataAutoRegister::Init(records);
    Managers::Ver2ActivityManager::ResetSingleton();
  }
  void TearDown() override {
    if (banner) banner->Owner().DestroyNow();
    EndSale();
    ScriptPackTest::TearDown();
  }
  Ref<UICoinItemView> CoinOffer(const char* name) {
    auto object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object->SetActive(false);  // the script path is set before the binder wakes
    object->AddComponent<OrlamEngine::Lua::LuaObjectBehaviour>()->SetLuaScriptPath("CoinOffer");
    auto offer = object->AddComponent<UICoinItemView>();
    object->SetActive(true);
    return offer;
  }
  // Asks the script's own table, so a count of 1 shows that the reset went through to Lua.
  static int Resets(const Ref<UICoinItemView>& offer) {
    return offer->ScriptTable()->CallMethodFor<int>("Resets");
  }

  Ref<engine::LuaState> records = engine::MakeRef<engine::LuaState>();
  Ref<UIShopSuperSaleView> banner;
};

TEST_F(SuperSaleCoinOffers, TheSalesEndPutsEveryCoinOfferBackOnce) {
  StartSale(*records, 400, testing::kNow + 2'000);
  banner = MakeBanner();
  banner->_coinItem = {CoinOffer("Small"), CoinOffer("Large")};
  banner->Init();
  RunFor(1.0f);
  for (const auto& offer : banner->_coinItem) EXPECT_EQ(Resets(offer), 0) << "not while the sale runs";
  // The 61 steps before ended at about 1 s, inside the 2 s sale; these 151 reach about 3.5 s. The
  // 1.5 s of frames past the end are what would expose a reset that repeats.
  RunFor(2.5f);
  for (const auto& offer : banner->_coinItem) EXPECT_EQ(Resets(offer), 1) << offer->Owner().Name();
  // The offers are roots of their own, so destroying the banner in TearDown would leave them
  // alive.
  for (const auto& offer : banner->_coinItem) offer->Owner().DestroyNow();
}

}  // namespace
}  // namespace Pelorin::Match3::Views
