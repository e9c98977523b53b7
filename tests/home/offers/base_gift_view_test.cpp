// The gift offer popups that their scripts fill, over a popup built as its layout is:
// what no offer or an ended one does, the countdown's end on the settable clock, and
// the grant step's count of buys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "home/home_cell_fixture.h"
#include "home/offers/base_gift_view.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

// A fixed instant in milliseconds. The offers' end times are set relative to it, so the results do
// not depend on the day the tests run.
constexpr std::int64_t kNow = 1'700'006'400'000;

// Collects what the popups report to the outside: their closing, the "package" records and the
// select gift's own close signal.
class BaseGiftViews : public testing::HomeCellTest {
 protected:
  void SetUp() override {
    HomeCellTest::SetUp();
    // The clock is set before a popup exists, so each countdown starts from the known instant.
    engine::Time::SetWallClockMs(kNow);
    SignalBus::OnLogCustom.Add(engine::HandlerKey::Of(this), [this](Types::StatisticsType, std::string name,
                                                                    engine::Map<std::string, std::string> p) {
      // Keeps the `event_type` alone: the tests expect "2" for a popup the player opened and "1"
      // for a pushed one. The lookup is dereferenced without a check, so a "package" record must
      // carry that key.
      if (name == "package") packages.push_back(*p.Find("event_type"));
    });
    SignalBus::OnCloseSelectGift.Add(engine::HandlerKey::Of(this), [this] { ++selectCloses; });
  }
  void TearDown() override {
    // A popup may have removed itself on closing, and its reference then tests false.
    for (auto& object : objects)
      if (object) object->DestroyNow();
    // The handlers capture the fixture, so they must be gone before it is destroyed.
    SignalBus::OnLogCustom.Remove(engine::HandlerKey::Of(this));
    SignalBus::OnCloseSelectGift.Remove(engine::HandlerKey::Of(this));
    engine::Time::UseSystemClock();
    HomeCellTest::TearDown();
  }
  template <class T>
  Ref<T> Popup() {
    auto root = SceneObject::CreateWith<RectTransform>("Gift");
    // Inactive until the parts and the view are in place, so the view does not become active over
    // half a layout.
    root->SetActive(false);
    auto window = SceneObject::CreateWith<RectTransform>("Window", root->GetTransform());
    SceneObject::CreateWith<RectTransform>("Goods", window->GetTransform());
    SceneObject::CreateWith<RectTransform>("TimeLeft", window->GetTransform())
        ->template AddComponent<engine::UiText>();
    for (const char* name : {"CloseButton", "BuyButton"})
      SceneObject::CreateWith<RectTransform>(name, window->GetTransform())
          ->template AddComponent<engine::Button>();
    auto view = root->AddComponent<T>();
    root->SetActive(true);
    // Set before `InitGiftData` is called, because an offer that cannot be shown closes the popup
    // inside that call.
    view->OnClosed = [this] { ++closes; };
    objects.push_back(root);
    return view;
  }
  // `limit` is the number of buys allowed and `bought` the number already made, so a limit of 3
  // with 2 bought leaves one. The trigger type 10003 is what the popup is expected to take over as
  // its `GiftType`.
  Ref<LuaDatas::GiftData> Offer(int limit, int bought, std::int64_t endTime) {
    return Record<LuaDatas::GiftData>("offer", "{ triggerType = 10003, endTime = " + std::to_string(endTime) +
                                                   ", gift = { id = 7003, limit = " + std::to_string(limit) +
                                                   ", buyTimes = " + std::to_string(bought) +
                                                   ", rewardList = { { id = 104, count = 5 } } } }");
  }
  // Takes sixty frames as a second, plus one for the part the cast cuts off.
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }

  // Holds each popup a test makes, since one test may open several.
  std::vector<Ref<SceneObject>> objects;
  std::vector<std::string> packages;
  // Shared by all popups of a test, so the expected numbers add up: the first test sees 1, then 2.
  int closes = 0;
  int selectCloses = 0;
};

// The two ways out differ in what they leave behind. Without an offer nothing is recorded, while
// an ended offer has its showing recorded before the time check closes the popup.
TEST_F(BaseGiftViews, NoOfferOrAnEndedOneClosesThePopupWithoutOpeningIt) {
  auto none = Popup<SkinGiftView>();
  none->InitGiftData(true, Types::PopupWindowType::SkinView, nullptr);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(packages.empty());

  auto ended = Popup<UISelectGiftView>();
  // One millisecond past the end is already ended. The next test sets the end exactly at the
  // present and the popup opens, so the check is a strict comparison.
  ended->InitGiftData(false, Types::PopupWindowType::CardSelectGift, Offer(1, 0, kNow - 1));
  EXPECT_EQ(packages, std::vector<std::string>{"1"}) << "a pushed popup's showing is recorded first";
  EXPECT_EQ(closes, 2);
  // Still 1 after two closes: the skin gift does not send this signal, the select gift does.
  EXPECT_EQ(selectCloses, 1);
  EXPECT_EQ(ended->GiftType, static_cast<LuaDatas::CommodityType>(10003)) << "the offer type is the grant's";
}

TEST_F(BaseGiftViews, AnOfferEndingNowOpensAndOnlyItsCountdownGoes) {
  auto popup = Popup<SkinGiftView>();
  popup->InitGiftData(true, Types::PopupWindowType::SkinView, Offer(1, 0, kNow));
  EXPECT_EQ(packages, std::vector<std::string>{"2"});
  EXPECT_TRUE(popup->Owner().ActiveSelf());
  // With nothing left the label still gets its zero text before it is hidden.
  EXPECT_NE(popup->_uIEndTimeTxt->Text().find("0H 0M 0S"), std::string::npos);
  EXPECT_FALSE(popup->_uIEndTimeTxt->Owner().ActiveSelf()) << "the label hides";
  // Long enough for a once-a-second countdown to tick, which must not close the popup later
  // either.
  RunFor(1.1f);
  EXPECT_EQ(closes, 0) << "the popup stays open";

  auto later = Popup<SkinGiftView>();
  // Measured from the clock's present reading, not from `kNow`, because frames have run since. The
  // 25 hours are one day and one hour.
  later->InitGiftData(true, Types::PopupWindowType::SkinView,
                      Offer(1, 0, engine::Time::NowMs() + 25 * 3'600'000));
  EXPECT_NE(later->_uIEndTimeTxt->Text().find("1D 1H"), std::string::npos)
      << "these popups have the day form";
}

// The offer ends on the buy that makes the count equal to the limit: 2 + 1 is 3 of 3. Starting
// from 3 the count becomes 4, which is not equal, so the end time stays.
TEST_F(BaseGiftViews, OnlyTheBuyThatReachesTheLimitEndsTheOffer) {
  auto offer = Offer(3, 2, kNow + 60'000);
  auto popup = Popup<UISelectGiftView>();
  popup->InitGiftData(true, Types::PopupWindowType::CardSelectGift, offer);
  // The empty result shows that the buy is counted whatever goods the grant holds.
  popup->SendReward(engine::MakeRef<Datas::SPurchaseCommodityResult>());
  EXPECT_EQ(offer->gift()->buyTimes(), 3);
  // An end time of 0 lies before any clock reading, so the time check treats the offer as over.
  EXPECT_EQ(offer->endTime(), 0);
  EXPECT_EQ(closes, 1) << "without the home's flight the end comes at once, and closes the popup";

  auto past = Offer(3, 3, kNow + 60'000);
  auto again = Popup<SkinGiftView>();
  again->InitGiftData(true, Types::PopupWindowType::SkinView, past);
  again->SendReward(engine::MakeRef<Datas::SPurchaseCommodityResult>());
  EXPECT_EQ(past->gift()->buyTimes(), 4);
  EXPECT_EQ(past->endTime(), kNow + 60'000) << "past the limit nothing ends";
}

TEST_F(BaseGiftViews, TheSelectOffersTestGrantIsReadThoughItsKeysAreBare) {
  auto offer = Offer(2, 0, kNow + 60'000);
  auto popup = Popup<UISelectGiftView>();
  popup->InitGiftData(true, Types::PopupWindowType::CardSelectGift, offer);
  EXPECT_NO_THROW(popup->Debug());
  // The count goes from 0 to 1 without any result passed in by the test.
  EXPECT_EQ(offer->gift()->buyTimes(), 1) << "the grant step ran on the read grant";
  // One of the two buys is left and the popup closes all the same, so this popup's close after a
  // grant does not wait for the limit.
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
