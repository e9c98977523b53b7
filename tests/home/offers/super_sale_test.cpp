// The shop's super-sale banner: the cup gate, the share it shows, and the sale's end
// on the settable clock.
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
#include "ui/rewards/ver2_activity_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Services::HttpService;

using testing::kNow;

class SuperSale : public testing::OfferStage {
 protected:
  void SetUp() override {
    OfferStage::SetUp();
    Managers::Ver2ActivityManager::ResetSingleton();
  }
  void TearDown() override {
    if (banner) banner->Owner().DestroyNow();
    HttpService::Instance()->LoginResult = nullptr;
    HttpService::Instance()->Ver2ActivityInfos = nullptr;
    Managers::Ver2ActivityManager::ResetSingleton();
    engine::Time::UseSystemClock();
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  void Sale(int bestCups, std::int64_t end) {
    lua->Run("login = { team = { coin = 0, max_cup = " + std::to_string(bestCups) +
             " } }  acts = { items = { { aid = 19, endTime = " + std::to_string(end) +
             ", showTime = 0, data = '{\"claim\":30}' } } }");
    HttpService::Instance()->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
    HttpService::Instance()->Ver2ActivityInfos =
        engine::ReadTableValue<Ref<LuaDatas::ActivityInfoV2>>(*lua->Globals(), std::string_view("acts"));
    auto root = engine::SceneObject::CreateWith<engine::RectTransform>("SuperSale");
    banner = root->AddComponent<UIShopSuperSaleView>();
    banner->_saleValue = engine::SceneObject::CreateWith<engine::RectTransform>("Value", root->GetTransform())
                             ->AddComponent<engine::UiText>();
    banner->_endTime = engine::SceneObject::CreateWith<engine::RectTransform>("Time", root->GetTransform())
                           ->AddComponent<engine::UiText>();
    banner->Init();
  }
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }

  Ref<UIShopSuperSaleView> banner;
};

TEST_F(SuperSale, TheBannerWaitsForTheCupGate) {
  Sale(349, kNow + 60'000);
  EXPECT_FALSE(banner->Owner().ActiveSelf()) << "one cup short";
}

TEST_F(SuperSale, TheBannerShowsTheShareAndHidesWhenTheSaleEnds) {
  Sale(350, kNow + 2'000);
  EXPECT_TRUE(banner->Owner().ActiveSelf());
  EXPECT_EQ(banner->_saleValue->Text(), "30%");
  auto first = banner->_ctLoopChecking;
  banner->StartTiming();
  EXPECT_EQ(banner->_ctLoopChecking, first) << "a second start starts nothing";
  RunFor(0.5f);
  EXPECT_FALSE(banner->_endTime->Text().empty());
  RunFor(2.0f);
  EXPECT_FALSE(banner->Owner().ActiveSelf()) << "the end itself ends the sale";
  EXPECT_FALSE(banner->_ctLoopChecking) << "and its check";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
