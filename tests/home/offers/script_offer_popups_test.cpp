// The tear-card offer's compiled steps over a popup built as its layout is: its
// showing is recorded the other way round from the other offers, its buttons wait for
// the offer, its close takes the popup away at once, and its grant ends the offer and,
// once the goods have flown, gives the back key back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "home/home_cell_fixture.h"
#include "home/offers/script_offer_popups.h"
#include "script_host/views/mobile_task_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

// Drives the tear-card popup's steps one at a time and watches what leaves it: the package log
// lines, the OnClosed count, the offer's end time and the back key's state. Popup builds the
// object tree, Offer makes the Lua record, and a test assigns that record to _giftActivityData
// before InitGiftView or SendReward needs it. The log signal and the MobileTaskManager are shared
// by the process, so TearDown removes the handler and switches the back key on again.
constexpr std::int64_t kNow = 1'700'006'400'000;

class TearCardGiftViews : public testing::HomeCellTest {
 protected:
  void SetUp() override {
    HomeCellTest::SetUp();
    engine::Time::SetWallClockMs(kNow);
    SignalBus::OnLogCustom.Add(engine::HandlerKey::Of(this), [this](Types::StatisticsType, std::string name,
                                                                    engine::Map<std::string, std::string> p) {
      // Keeps package events alone, each as its event type and goods id, such as "1 7401". Both
      // keys are dereferenced, so a package event must carry the two of them.
      if (name == "package") packages.push_back(*p.Find("event_type") + " " + *p.Find("goodsid"));
    });
  }
  void TearDown() override {
    for (auto& object : objects)
      if (object) object->DestroyNow();
    SignalBus::OnLogCustom.Remove(engine::HandlerKey::Of(this));
    // The grant test switches the back key off; this gives it back to later tests even if that one
    // stops halfway.
    Managers::MobileTaskManager::Instance().SetEnable(true);
    engine::Time::UseSystemClock();
    HomeCellTest::TearDown();
  }
  Ref<TearCardGiftView> Popup() {
    auto root = SceneObject::CreateWith<RectTransform>("TearCardGiftView");
    // Inactive while being built, so the view becomes active with its buttons already there.
    root->SetActive(false);
    auto window = SceneObject::CreateWith<RectTransform>("Window", root->GetTransform());
    SceneObject::CreateWith<RectTransform>("Card", window->GetTransform());
    for (const char* name : {"CloseButton", "BuyButton"})
      SceneObject::CreateWith<RectTransform>(name, window->GetTransform())->AddComponent<engine::Button>();
    auto view = root->AddComponent<TearCardGiftView>();
    root->SetActive(true);
    view->OnClosed = [this] { ++closes; };
    objects.push_back(root);
    return view;
  }
  Ref<LuaDatas::GiftData> Offer() {
    // The end lies one hour after kNow (3'600'000 ms), so a zero read later can only come from the
    // grant.
    return Record<LuaDatas::GiftData>(
        "offer",
        "{ triggerType = 10004, endTime = " + std::to_string(kNow + 3'600'000) +
            ", gift = { id = 7401, limit = 1, buyTimes = 0, rewardList = { { id = 104, count = 4 } } } }");
  }

  std::vector<Ref<SceneObject>> objects;
  std::vector<std::string> packages;
  int closes = 0;
};

TEST_F(TearCardGiftViews, OpenedByThePlayerItRecordsOneAndPushedTwo) {
  auto byPlayer = Popup();
  byPlayer->GoodsId = 7401;
  byPlayer->Open(true);
  auto pushed = Popup();
  // A different goods id from the first popup's, so each log line can be matched to the popup that
  // wrote it.
  pushed->GoodsId = 7402;
  pushed->Open(false);
  EXPECT_EQ(packages, (std::vector<std::string>{"1 7401", "2 7402"}));
  EXPECT_TRUE(byPlayer->IsPositive);
}

TEST_F(TearCardGiftViews, TheButtonsWaitForTheOfferAndTheCloseTakesThePopupAwayAtOnce) {
  auto popup = Popup();
  popup->InitGiftView();
  popup->_closeBtn->onClick.Invoke();
  EXPECT_EQ(closes, 0) << "no offer yet: no button is wired";

  popup->_giftActivityData = Offer();
  popup->InitGiftView();
  // Taken before the close, because this Ref shows both stages of it: the object is inactive at
  // once, and the Ref turns false after the next step, when the object is destroyed.
  Ref<SceneObject> object(&popup->Owner());
  popup->_closeBtn->onClick.Invoke();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(object->ActiveSelf());
  engine::Application::RunStep();
  EXPECT_FALSE(object) << "its object goes with the close";
  // The view is called after its object has gone, so Close has to remember that it already ran.
  popup->Close();
  EXPECT_EQ(closes, 1) << "a second close does nothing";
}

TEST_F(TearCardGiftViews, AGrantEndsTheOfferAndItsFlightsEndGivesTheBackKeyBack) {
  auto popup = Popup();
  auto offer = Offer();
  popup->_giftActivityData = offer;
  // Sets up the state a purchase in progress leaves, with no open views recorded and the key off,
  // so that the key can only come back through SendReward.
  Managers::MobileTaskManager::Instance().Clear();
  Managers::MobileTaskManager::Instance().SetEnable(false);
  // Without the home page's flight the goods' end comes at once.
  popup->SendReward(engine::MakeRef<Datas::SPurchaseCommodityResult>());
  EXPECT_EQ(offer->endTime(), 0);
  EXPECT_EQ(closes, 1);
  auto& backKey = Managers::MobileTaskManager::Instance();
  ASSERT_TRUE(backKey.Records().empty());
  EXPECT_FALSE(backKey.CloseTopViewWrapper()) << "on again: with nothing open the key is not used up";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
