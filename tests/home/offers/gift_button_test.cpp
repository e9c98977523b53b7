// The home page's offer and activity button: it goes when the hub says its own
// activity has ended, and an ended activity's button shows its claim state until the
// show time after the end has passed, on the settable clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "home/shop/ui_gift_button.h"
#include "net/http_service.h"
#include "offer_stage.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rewards/ver2_activity_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using engine::SceneObject;
using LuaDatas::ActivityType;

using testing::kNow;

// Builds a button without its layout and gathers the log lines, since the log is the one visible
// trace of a signal meant for another activity.
class GiftButton : public testing::OfferStage {
 protected:
  void SetUp() override {
    OfferStage::SetUp();
    // Drops whatever activities an earlier test left in the manager before a button asks for one.
    Managers::Ver2ActivityManager::ResetSingleton();
    // The sink is handed a view of the line, so the text is copied into the list. The returned
    // number is needed to remove the sink again.
    sink = engine::AddLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // Removed first, because the sink writes into this fixture and the steps below may still log.
    engine::RemoveLogSink(sink);
    // In both tests the button removes itself, so the root is destroyed here only if it is still
    // alive.
    if (root && root->IsAlive()) root->DestroyNow();
    // The service outlives the test, so it must not keep a record read from this test's Lua state.
    Services::HttpService::Instance()->Ver2ActivityInfos = nullptr;
    Managers::Ver2ActivityManager::ResetSingleton();
    engine::Time::UseSystemClock();
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  Ref<UIGiftButton> Button(ActivityType type) {
    root = SceneObject::CreateWith<engine::RectTransform>("GiftButton");
    auto button = root->AddComponent<UIGiftButton>();
    // The parts the code reads are set by hand here in place of a layout.
    button->_selfActivitytype = type;
    button->_activityTime = SceneObject::CreateWith<engine::RectTransform>("Time", root->GetTransform())
                                ->AddComponent<engine::UiText>();
    button->_redPoint = SceneObject::CreateWith<engine::RectTransform>("RedPoint", root->GetTransform());
    // Starts hidden, so finding it active later proves that `ShowTimeState` turned it on.
    button->_redPoint->SetActive(false);
    return button;
  }
  // Looks for a part of a line, so that prefixes added by the logger do not matter.
  bool Logged(const std::string& text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // Sixty frames to the second and one more: 0.05 seconds gives 4 frames, enough for a removal
  // that takes effect in a later frame.
  static void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }

  Ref<SceneObject> root;
  std::vector<std::string> lines;
  int sink = 0;
};

// The signal goes to each button, and the button compares the type with its own. The signal and
// the button use different enums, so the casts carry the number over.
TEST_F(GiftButton, TheHubClosesOnlyTheButtonOfTheActivityThatEnded) {
  auto button = Button(ActivityType::RETURN_USER);
  Tools::SignalBus::OnCloseGiftBtn(static_cast<Types::ActivityType>(ActivityType::ICE_BREAK));
  RunFor(0.05f);
  EXPECT_TRUE(root->IsAlive()) << "another activity only logs";
  EXPECT_TRUE(Logged("为什么进不来ICE_BREAK")) << "the log names the activity";
  // This text belongs to the closing branch, so its absence shows that the other activity's signal
  // did not get that far.
  EXPECT_FALSE(Logged("进来了不关闭？"));
  Tools::SignalBus::OnCloseGiftBtn(static_cast<Types::ActivityType>(ActivityType::RETURN_USER));
  RunFor(0.05f);
  EXPECT_TRUE(Logged("进来了不关闭？RETURN_USER"));
  EXPECT_FALSE(root->IsAlive()) << "its own activity takes the button away";
}

TEST_F(GiftButton, AnEndedActivityShowsItsClaimStateUntilItsShowTimeHasPassed) {
  // The activity ended ten seconds ago and is shown for 60 seconds after its end. The button may
  // therefore stay until `kNow` plus 50 seconds.
  constexpr std::int64_t kEnd = kNow - 10'000;
  lua->Run("acts = { items = { { aid = 21, endTime = " + std::to_string(kEnd) +
           ", showTime = 60000, data = '' } } }");
  // Stored in the service before the manager is asked, because `GetActivityInfoList(21)` has to
  // find the entry with that `aid`.
  Services::HttpService::Instance()->Ver2ActivityInfos =
      engine::ReadTableValue<Ref<LuaDatas::ActivityInfoV2>>(*lua->Globals(), std::string_view("acts"));
  auto button = Button(ActivityType::LotteryTicket);
  button->ver2ActManager = Managers::Ver2ActivityManager::Instance();
  button->ShowTimeState(button->ver2ActManager->GetActivityInfoList(21));
  EXPECT_FALSE(button->_activityTime->Text().empty()) << "the claim text at once";
  EXPECT_TRUE(button->_redPoint->ActiveSelf());
  // The settable clock moves on with the frames: this ends just short of the show time.
  engine::Time::SetWallClockMs(kEnd + 58'000);
  // 58 seconds plus about 1.1 of frames comes to 59.1 after the end, still below 60.
  RunFor(1.1f);
  EXPECT_TRUE(root->IsAlive()) << "before the show time is over";
  // Set to the exact limit, with more than a second of frames after it so that the next tick sees
  // it.
  engine::Time::SetWallClockMs(kEnd + 60'000);
  RunFor(1.1f);
  EXPECT_FALSE(root->IsAlive()) << "at end plus the show time the button goes";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
