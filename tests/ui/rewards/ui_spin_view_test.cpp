// The spin popup's turns against script patches on the request layer: a refused turn
// or watch-ad claim stops the turn and gives back the spin, the mask, input and the
// back key; a prize that flies nothing still ends the turn; the close button waits for
// a turn as the back key does; refreshes keep one watch-ad handler and one countdown.
#include "ui/rewards/ui_spin_view.h"

#include <gtest/gtest.h>

#include <string>

#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/ui_fixture.h"
#include "net/http_service.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/rewards/ad_trade_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using Services::HttpService;

constexpr std::int64_t kNow = 1'800'000'000'000;

class SpinPopup : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    engine::Time::SetWallClockMs(kNow);
    LuaDatas::DataAutoRegister::Init(lua);
    HttpService::Instance()->Init();
    lua->Run("info = { spins = { { id = 4, count = 2 }, { id = 5, count = 0 } } }");
    HttpService::Instance()->InitInfo =
        engine::ReadTableValue<Ref<LuaDatas::SInitInfoResult>>(*lua->Globals(), std::string_view("info"));
    Managers::MobileTaskManager::Instance().SetEnable(true);
    // The parts where the layout puts them; the wheels and lamps are left out.
    auto root = Make("UISpinView");
    mask = Ref<engine::SceneObject>(&Make("SpinMask", root)->Owner());
    auto window = Make("Window", root);
    close = Button("CloseButton", window);
    turn = Button("NormalButton", window);
    Make("Mask", RefCast<RectTransform>(turn->GetTransform()))->Owner().AddComponent<engine::UiImage>();
    count =
        Make("Count", RefCast<RectTransform>(turn->GetTransform()))->Owner().AddComponent<engine::UiText>();
    watchAd = Button("WatchAdButton", window);
    auto tip = Make("WatchTip", window);
    Make("Time", tip)->Owner().AddComponent<engine::UiText>();
    view = root->Owner().AddComponent<UISpinView>();
    view->Init();
  }
  void TearDown() override {
    lua->Run("for _, p in ipairs(patched or {}) do Native.patch(Native[p[1]], p[2], nil) end");
    Managers::ADTradeManager::Instance()->spinTimes(0);
    HttpService::Instance()->InitInfo = nullptr;
    Managers::MobileTaskManager::Instance().SetEnable(true);
    engine::Application::Reset();
    engine::Time::UseSystemClock();
    UiTest::TearDown();
  }
  static Ref<engine::Button> Button(const std::string& name, const Ref<RectTransform>& parent) {
    return Make(name, parent)->Owner().AddComponent<engine::Button>();
  }
  void Patch(const std::string& cls, const std::string& method, const std::string& body) {
    lua->Run("patched = patched or {} table.insert(patched, {'" + cls + "', '" + method + "'})\n" +
             "Native.patch(Native." + cls + ", '" + method + "', " + body + ")");
  }
  int Global(const char* name) {
    lua->Run(std::string("value = ") + name + " or 0");
    return lua->Globals()->Get<int>("value");
  }
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  static bool BackKeyOn() { return !Managers::MobileTaskManager::Instance().CloseTopViewWrapper(); }
  /// Idle again: no turn, no mask, the back key handled.
  void ExpectIdle(const char* after) {
    EXPECT_TRUE(view->FinishRotSpin) << after;
    EXPECT_FALSE(mask->ActiveSelf()) << after;
    EXPECT_TRUE(BackKeyOn()) << after;
  }
  /// No normal spin, and the watch-ad spin on offer: three left today, a window running.
  void OfferAdSpin() {
    HttpService::Instance()->ApplySpinFromServer(false, 0, Datas::SpinType::NormalSpin, nullptr, nullptr);
    Managers::ADTradeManager::Instance()->spinTimes(3);
    Managers::ADTradeManager::Instance()->StartTiming();
    view->Init();
  }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<UISpinView> view;
  Ref<engine::SceneObject> mask;
  Ref<engine::Button> close, turn, watchAd;
  Ref<engine::UiText> count;
};

TEST_F(SpinPopup, ARefusedTurnGivesBackTheSpinTheMaskAndTheBackKey) {
  // Answers come a moment later, as from the server.
  Patch("HttpService", "RequestRotSpin",
        "function(_, param, ok, fail) asked = param.spinId "
        "Native.LurvikTools.Instance():DOLateExec(0.1, function() fail(4108, 'no spin') end) end");
  view->OpenSpinView();
  turn->Press();
  EXPECT_FALSE(view->FinishRotSpin);
  RunFor(0.3f);
  EXPECT_EQ(Global("asked"), 4);
  EXPECT_EQ(view->NormalSpinCount(), 2) << "the spin the button counted down was not spent";
  ExpectIdle("a refused turn");
}

TEST_F(SpinPopup, ARefusedWatchAdClaimEndsTheTurn) {
  OfferAdSpin();
  Patch("HttpService", "GetWatchAdSpin", "function(_, param, ok, fail) fail(4110, 'no advert spin') end");
  view->OpenSpinView();
  view->WatchAdSuccess();
  ExpectIdle("a refused claim");
}

TEST_F(SpinPopup, APrizeThatFliesNothingStillEndsTheTurn) {
  // A prize with no coins, card or fire in it: nothing flies.
  Patch("HttpService", "RequestRotSpin",
        "function(_, param, ok) ok(Native.Pelorin.Match3.Datas.SPurchaseCommodityResult()) end");
  view->OpenSpinView();
  turn->Press();
  EXPECT_FALSE(view->FinishRotSpin);
  view->EndRotGetPrize();
  EXPECT_FALSE(mask->ActiveSelf());
  EXPECT_TRUE(BackKeyOn());
}

TEST_F(SpinPopup, TheCloseButtonWaitsForATurnAsTheBackKeyDoes) {
  Patch("HttpService", "RequestRotSpin", "function() end");  // the answer is still on its way
  view->OpenSpinView();
  turn->Press();
  close->Press();
  EXPECT_FALSE(view->MobileBackDismiss());
  RunFor(0.5f);
  EXPECT_TRUE(view) << "neither closes the popup during a turn";
  EXPECT_EQ(view->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(SpinPopup, RefreshesKeepOneWatchAdHandlerAndOneCountdown) {
  OfferAdSpin();
  Patch("PLADManager", "IsRewardReady", "function() asked = (asked or 0) + 1 return false end");
  Patch("LurvikTools", "OpenTip", "function() end");
  for (int i = 0; i < 3; ++i) view->OpenSpinView();
  watchAd->Press();
  EXPECT_EQ(Global("asked"), 1) << "one tap, one advert asked for";
  // The window ends: one countdown counts one spin used, once, and the next window starts.
  engine::Time::SetWallClockMs(Managers::ADTradeManager::Instance()->GetTime() + 1'000);
  RunFor(3.0f);
  EXPECT_EQ(Managers::ADTradeManager::Instance()->spinTimes(), 2);
}

TEST_F(SpinPopup, ADestroyedPopupLeavesTheHub) {
  auto& boxOpened = Match3::Tools::SignalBus::OnSpinBoxFinish;
  auto& coinFade = Match3::Tools::SignalBus::OnCoinFadeChanged;
  ASSERT_EQ(boxOpened.Count(), 1u) << "the popup hears the spin box opened";
  const auto fades = coinFade.Count();
  view->Owner().DestroyNow();
  EXPECT_TRUE(boxOpened.IsEmpty());
  EXPECT_EQ(coinFade.Count(), fades - 1);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
