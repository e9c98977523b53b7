// The home page's timed offer buttons: their time labels, and the offer's end, which
// clears its stored time and hides the button after writing the last label.
#include "home/buttons/home_offer_buttons.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "build_paths.h"

#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/text/localization.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/ui_fixture.h"
#include "home/cards/ui_add_diamonds_card_view.h"
#include "home/offers/offer_popup_kit.h"
#include "script_host/popups/popup_window_type.h"
#include "ui/rewards/user_gift_local_manager.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using Pelorin::Match3::Managers::UserGiftLocalManager;

// The base instant in milliseconds: the stored offer time and the later clock jump are both
// offsets from it.
constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kSecond = 1000, kHour = 3600 * kSecond, kDay = 24 * kHour;

// No string table is loaded here, so the expected texts hold the units the buttons use by
// themselves. The same time left may read differently on the two: 183,600,000 ms is "2D 3H" on one
// and "2天 3时 0分" on the other. Time already past (-5 s) reads as zero, without a minus sign.
TEST(HomeOfferButtons, TimeLabels) {
  const struct {
    std::int64_t left;
    const char* clock;
    const char* hours;
  } cases[] = {
      {kHour + 5 * 60 * kSecond + 7 * kSecond, "1:05:07", "1时 5分 7秒"},
      {2 * kDay + 3 * kHour, "2D 3H", "2天 3时 0分"},
      {59 * kSecond, "0:00:59", "0时 0分 59秒"},
      {-5 * kSecond, "0:00:00", "0时 0分 0秒"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HomeOfferButton::ClockOrDays(c.left), c.clock);
    EXPECT_EQ(UIOnfireWatchAdBtn::HoursOrDays(c.left), c.hours);
  }
}

// The offers' countdowns take their units from the game's string tables: Chinese reads
// its own units, English keeps the capital letters, and the free-fire button drops its
// Chinese units in English.
TEST(HomeOfferButtons, CountdownsReadInThePlayersLanguage) {
  using Pelorin::Match3::Views::OfferPopupKit;
  using Pelorin::Match3::Views::UIAddDiamondsCardView;
  using Clock = OfferPopupKit::Clock;
  auto texts = engine::Localization::Shared();
  struct Forget {  // the tables go with the test, whatever its end
    ~Forget() { engine::Localization::Shared()->Clear(); }
  } forget;
  // A file that can't be opened gives an empty string, with no error raised here.
  const auto read = [](const char* file) {
    std::ifstream in(std::filesystem::path(zintaro::testing::ContentDir()) / "text" / file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // The tables live in one shared instance, so the locale list is loaded only if it isn't ready
  // yet.
  if (!texts->IsReady()) ASSERT_TRUE(texts->LoadLocales(read("locales.json")));
  ASSERT_TRUE(texts->LoadTable(read("home.json")));
  const auto fiveSeven = kHour + 5 * 60 * kSecond + 7 * kSecond;
  ASSERT_TRUE(texts->SelectLocale("zh-CN"));
  EXPECT_EQ(HomeOfferButton::ClockOrDays(2 * kDay + 3 * kHour), "2天 3时");
  EXPECT_EQ(UIOnfireWatchAdBtn::HoursOrDays(fiveSeven), "1时 5分 7秒");
  // The two clock modes part at one day: 25 hours become 1 day 1 hour here, while HoursOnly below
  // keeps 50 hours as 50 and doesn't turn them into 2 days 2 hours.
  EXPECT_EQ(OfferPopupKit::TimeText(25 * kHour, Clock::DaysOrHours), "1天 1时");
  EXPECT_EQ(OfferPopupKit::TimeText(50 * kHour, Clock::HoursOnly), "50时 0分 0秒");
  EXPECT_EQ(UIAddDiamondsCardView::SaleTimeText(3 * kHour + 4 * 60 * kSecond + 5 * kSecond), "3时 4分 5秒");
  ASSERT_TRUE(texts->SelectLocale("en"));
  EXPECT_EQ(HomeOfferButton::ClockOrDays(2 * kDay + 3 * kHour), "2D 3H");
  EXPECT_EQ(UIOnfireWatchAdBtn::HoursOrDays(2 * kDay + 3 * kHour), "2d 3h 0m");
  EXPECT_EQ(OfferPopupKit::TimeText(50 * kHour, Clock::HoursOnly), "50H 0M 0S");
}

// Runs the double gift button on a set clock, with its own preferences file and a fresh offer
// manager for each test.
class DoubleOfferButton : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    engine::Time::SetWallClockMs(kNow);
    engine::Preferences::UseFile(_prefs);
    // Dropped after the preferences file is switched, so a manager made by the next Instance()
    // call starts with the test's file in place.
    UserGiftLocalManager::ResetSingleton();
  }
  void TearDown() override {
    engine::Application::Reset();
    engine::Time::UseSystemClock();
    UserGiftLocalManager::ResetSingleton();
    // Removing a file that was never written is no error, so a test needn't store anything.
    std::filesystem::remove(_prefs);
    UiTest::TearDown();
  }
  // The object is switched off before the component is added and Init() is left to the caller, so
  // an active button afterwards shows that Init() found a running offer.
  engine::Ref<UIDoubleGiftButton> MakeButton() {
    auto root = SceneObject::CreateWith<RectTransform>("DoubleGiftButton");
    root->AddComponent<engine::Button>();
    SceneObject::CreateWith<RectTransform>("Time", root->GetTransform())->AddComponent<engine::UiText>();
    root->SetActive(false);
    return root->AddComponent<UIDoubleGiftButton>();
  }
  void Run(float seconds) {
    // Sixty steps make a second, plus one so that even a very short run steps: 0.02 s gives 1 + 1
    // = 2 frames and 1.1 s gives 66 + 1 = 67.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  // The process id in the name keeps test processes that run side by side off each other's file.
  std::filesystem::path _prefs =
      std::filesystem::temp_directory_path() / ("offer_buttons_" + std::to_string(::getpid()) + ".json");
};

TEST_F(DoubleOfferButton, CountsDownAndEndsTheOfferForGood) {
  auto manager = UserGiftLocalManager::Instance();
  auto idle = MakeButton();
  idle->Init();
  EXPECT_FALSE(idle->Owner().ActiveSelf()) << "no offer, no button";
  EXPECT_FALSE(idle->_timeTweener) << "and no ticker";

  // The stored time isn't the moment of the end: the button counts ten minutes beyond it, so the
  // time left is 1 s + 600 s = 601 s.
  manager->SetDBEndTime(kNow + kSecond);  // ten minutes and a second from now
  auto button = MakeButton();
  button->Init();
  ASSERT_TRUE(button->Owner().ActiveSelf());
  Run(0.02f);
  EXPECT_EQ(button->_timeTxt->Text(), "0:10:00") << "the first tick comes as the ticker starts";

  int pushed = 0;
  Pelorin::Match3::Tools::SignalBus::OnPushWindow.Add(
      engine::HandlerKey::Of(this), [&](Pelorin::Match3::Types::PopupWindowType type, bool positive, auto) {
        pushed += type == Pelorin::Match3::Types::PopupWindowType::DoubleView && positive;
      });
  // Calls the click handler directly; it should push the DoubleView window once, with the flag set
  // to true.
  button->_btnOpen->onClick();
  EXPECT_EQ(pushed, 1);
  // The handler holds the local counter by reference, so it has to leave the bus before the test
  // returns.
  Pelorin::Match3::Tools::SignalBus::OnPushWindow.Remove(engine::HandlerKey::Of(this));

  // The offer ends 601 s after kNow and the clock now stands at 660 s, so it is 59 s over and the
  // label has to stop at zero.
  engine::Time::SetWallClockMs(kNow + 11 * 60 * kSecond);
  // A little over a second of frames lets the ticker come round once more after the clock's jump.
  Run(1.1f);
  EXPECT_EQ(button->_timeTxt->Text(), "0:00:00") << "the last label is written before it goes";
  EXPECT_FALSE(button->Owner().ActiveSelf());
  EXPECT_EQ(manager->GetDBEndTime(), 0) << "the offer is over for good";
  EXPECT_FALSE(button->_timeTweener);
}

}  // namespace
