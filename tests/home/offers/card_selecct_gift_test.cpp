// The card-select gift: the fan's shape for the counts the defaults bound, the popup
// that is not ready before its `Init`, and a grant that flies the fan once and reports
// the last buy when the flight ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "home/offers/ui_card_selecct_gift_view.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

// The angles of a fan with a radius of 1.2, at most 30 degrees in all, at most 7 degrees between
// neighbours and at most ten cards. They are rounded to two decimals so that whole lists can be
// compared for equality.
std::vector<float> Angles(std::int32_t count) {
  std::vector<float> angles;
  for (const auto& card : UICardSelecctGiftView::Fan(count, glm::vec3(0.0f), 1.2f, 30.0f, 7.0f, 10))
    angles.push_back(std::round(card.degrees * 100.0f) / 100.0f);
  return angles;
}

// The step is the smaller of 7 and 30 divided by the gaps. Five cards have four gaps: 30 / 4 is
// 7.5, so 7 is taken, and the first card leans 4 * 7 / 2 = 14 degrees. Twelve are cut to ten with
// nine gaps: 30 / 9 is about 3.33, and half of the full 30 is 15.
TEST(CardSelecctGiftFan, SpreadsUpToTenCardsSymmetricallyAboutTheVertical) {
  EXPECT_EQ(Angles(5), (std::vector<float>{14, 7, 0, -7, -14})) << "spread 4, step min(7, 7.5)";
  const auto twelve = Angles(12);
  // Fatal, because `front` and `back` on an empty list are undefined.
  ASSERT_EQ(twelve.size(), 10u) << "no more cards than the most shown";
  EXPECT_FLOAT_EQ(twelve.front(), 15.0f) << "spread 9, step 30 / 9";
  EXPECT_FLOAT_EQ(twelve.back(), -15.0f);
  EXPECT_TRUE(Angles(1).empty()) << "one copy makes no fan";
  // Three cards lean 7, 0 and -7 degrees. An odd count has a middle card with no lean, which is
  // the one that can be compared with the anchor.
  const auto fan = UICardSelecctGiftView::Fan(3, glm::vec3(0.0f, 100.0f, 0.0f), 50.0f, 30.0f, 7.0f, 10);
  EXPECT_NEAR(fan[1].position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(fan[1].position.y, 100.0f, 1e-4f) << "the middle card sits on the anchor";
  // Compared with a tolerance, since the positions come from floating-point arithmetic on angles.
  EXPECT_NEAR(fan[0].position.x, -fan[2].position.x, 1e-4f);
  EXPECT_LT(fan[0].position.x, 0.0f) << "a card leaning left sits left of the pivot's vertical";
}

class CardSelecctGift : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The application is reset before the motion systems are installed, so they go into the fresh
    // one. Without them the frames would not move the fan's flight along.
    engine::Application::Reset();
    engine::InstallMotionSystems();
    // The record types must be registered in this Lua state before `Activity` reads one from it.
    LuaDatas::DataAutoRegister::Init(lua);
    SignalBus::OnBuyCardGiftSuccess.Add(engine::HandlerKey::Of(this), [this] { ++lastBuys; });
    root = SceneObject::CreateWith<RectTransform>("UICardSelecctGiftView");
    // The popup is activated once its text and fan nodes exist.
    root->SetActive(false);
    auto window = SceneObject::CreateWith<RectTransform>("Window", root->GetTransform());
    SceneObject::CreateWith<RectTransform>("Available", window->GetTransform())
        ->AddComponent<engine::UiText>();
    SceneObject::CreateWith<RectTransform>("Fan", window->GetTransform());
    popup = root->AddComponent<UICardSelecctGiftView>();
    root->SetActive(true);
  }
  void TearDown() override {
    SignalBus::OnBuyCardGiftSuccess.Remove(engine::HandlerKey::Of(this));
    // The manager is a singleton and may still hold the activity of this test.
    Managers::ActivityManager::ResetSingleton();
    root->DestroyNow();
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  // An offer with one reward, `bought` of `limit` buys made. The end time of 9e12 milliseconds
  // lies centuries ahead, so time does not end it during a test.
  Ref<LuaDatas::RewardActivityResult> Activity(int bought, int limit) {
    lua->Run("activity = { activityId = 12, endTime = 9e12, activityInfo = { giftId = 7104, buyCount = " +
             std::to_string(bought) + ", limit = " + std::to_string(limit) +
             ", rewardList = { { id = 105, count = 5 } } } }");
    return engine::ReadTableValue<Ref<LuaDatas::RewardActivityResult>>(*lua->Globals(),
                                                                       std::string_view("activity"));
  }
  // Runs whole frames at sixty to the second and one more; 1.6 seconds gives 97.
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }

  // Made with the fixture object, so it exists before `SetUp` runs, and each test has a state of
  // its own.
  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<SceneObject> root;
  Ref<UICardSelecctGiftView> popup;
  int lastBuys = 0;
};

// `OpenView` before `Init` takes the goods id and fills the text of the buys left. The fan's data
// stays at its defaults, so a missing card configuration must not stop the call.
TEST_F(CardSelecctGift, BeforeItsInitThePopupOnlyShowsTheBuysLeft) {
  popup->OpenView(Activity(1, 2), true);
  EXPECT_EQ(popup->GoodsId, 7104);
  EXPECT_FALSE(popup->_cardSelecctGiftLimiitText->Text().empty());
  EXPECT_EQ(popup->CardCount, 0) << "not filled";
  EXPECT_EQ(popup->_cardConfig, nullptr);
}

TEST_F(CardSelecctGift, TheLastBuyIsReportedWhenTheFanHasFlownAndThePopupHides) {
  auto activity = Activity(1, 2);
  // `Init` takes no activity, so the manager has to know it beforehand.
  Managers::ActivityManager::Instance()->UpdateActivityInfo(activity);
  popup->Init();
  auto result = engine::MakeRef<Datas::SPurchaseCommodityResult>();
  result->userProduct = engine::MakeRef<Datas::UserCommodity>();
  // Two goods, of which 105 is the activity's own reward. If the report were made per item, the
  // counter would reach 2.
  for (int id : {105, 1}) {
    auto product = engine::MakeRef<Datas::Commodity>();
    product->id = id;
    product->count = 5;
    result->userProduct->userProductList.push_back(product);
  }
  popup->SendReward(result);
  // The buy is counted at once, 1 + 1 = 2 of 2, which makes it the last one. The signal has to
  // wait for the flight.
  EXPECT_EQ(activity->activityInfo()->buyCount(), 2);
  EXPECT_EQ(lastBuys, 0) << "reported when the flight ends";
  RunFor(1.6f);
  EXPECT_EQ(lastBuys, 1) << "once, though the grant held two goods";
  // The close takes its own time after the flight, and the extra tenth of a second carries the run
  // past its end.
  RunFor(UICardSelecctGiftView::kCloseSeconds + 0.1f);
  EXPECT_FALSE(root->ActiveSelf()) << "hidden, and kept for the next showing";
  // The object must survive, because the same popup is opened again later.
  EXPECT_TRUE(root->IsAlive());
}

}  // namespace
}  // namespace Pelorin::Match3::Views
