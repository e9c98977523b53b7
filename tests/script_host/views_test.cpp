/*
 * Exercises the view base class, popups and the back-key stack on real scene objects. Views are
 * built by Make, opened and closed, and observed through signal bus listeners, callbacks and the
 * stack's records. The buses, the stack, the scene and the clock outlive a single test, so the
 * fixture clears them around each one. Closing a recorded popup also removes its record, which
 * ties the view tests to the stack tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "script_host/views/mobile_task_manager.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"

namespace Pelorin::Match3::Views {
namespace {

using Managers::MobileTaskManager;
using Managers::PopupWrapper;

/// A popup that closes itself on the back key, or refuses to when told.
class BackPopup : public PopupWindow {
 public:
  bool agree = true;
  int backCalls = 0;
  bool MobileBackDismiss() override {
    ++backCalls;
    if (agree) Close();
    return agree;
  }
};

class Views : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Shutdown();
    engine::Time::Reset();
    // A fixed wall clock makes the reported display duration exact.
    engine::Time::SetWallClockMs(1'700'000'000'000);
    MobileTaskManager::Instance().Clear();
    MobileTaskManager::Instance().SetEnable(true);
  }
  void TearDown() override {
    // The listeners capture locals of the finished test body by reference. They must go before the
    // scene shuts down, because disabling or destroying a view there could still raise these
    // signals.
    Tools::SignalBus::CheckMainUIShow.Clear();
    Tools::SignalBus::OnHideCommonPopTip.Clear();
    Tools::SignalBus::OnLogEvents.Clear();
    MobileTaskManager::Instance().Clear();
    engine::SceneManager::Shutdown();
    engine::Time::UseSystemClock();
  }
  // The active state is set before the component is added, so a view made with active false starts
  // on an object that is already inactive.
  template <class V>
  engine::Ref<V> Make(const std::string& name, bool active = true) {
    auto o = engine::SceneObject::Create(name);
    o->SetActive(active);
    return o->AddComponent<V>();
  }
};

TEST_F(Views, CoveringViewReportsEnableDisableAndDestroy) {
  std::vector<Types::HideType> raised;
  Tools::SignalBus::CheckMainUIShow.Add([&raised](Types::HideType t) { raised.push_back(t); });

  auto plain = Make<MonoBase>("Plain", false);
  plain->Open();
  plain->Close();
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(plain->IsAlive());

  auto cover = Make<MonoBase>("Cover", false);
  cover->_hideMainUI = true;
  cover->_hideMainType = Types::HideType::HideBottom;
  cover->Open();
  EXPECT_TRUE(cover->IsAlive());
  cover->Close();
  EXPECT_FALSE(cover->IsAlive());
  cover->Open();
  cover->Owner().Destroy();
  // Destruction is completed by the scene step, so the count below is read only after it.
  engine::SceneManager::Step();
  EXPECT_EQ(raised.size(), 5u) << "enable, disable, enable, then both the disable and the destruction";
  for (auto t : raised) EXPECT_EQ(t, Types::HideType::HideBottom);
}

TEST_F(Views, PopupOpensOnlyWithItsOwnFormAndHidesTheFloatingTip) {
  int tipHidden = 0, opened = 0;
  Tools::SignalBus::OnHideCommonPopTip.Add([&tipHidden] { ++tipHidden; });
  auto popup = Make<PopupWindow>("Pop", false);
  popup->OnOpend = [&opened] { ++opened; };
  // On a popup, the form without an argument leaves the object inactive and calls neither
  // listener; only the form taking a bool opens it.
  popup->Open();
  EXPECT_FALSE(popup->Owner().ActiveSelf());
  popup->Open(true);
  EXPECT_TRUE(popup->Owner().ActiveSelf());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(tipHidden, 1);
}

TEST_F(Views, ClosingTwiceReportsOnceAndTheDurationIsRounded) {
  std::vector<std::vector<std::pair<std::string, std::string>>> events;
  Tools::SignalBus::OnLogEvents.Add(
      [&events](std::string name, engine::Map<std::string, std::string> fields) {
        EXPECT_EQ(name, "display");
        std::vector<std::pair<std::string, std::string>> got;
        // Reading the keys in a fixed order makes the result comparable by index. A missing field
        // is skipped, which the size check below then catches.
        for (const char* key : {"EventDesc", "eventTargetId", "show_type", "duration"})
          if (auto* v = fields.Find(key)) got.emplace_back(key, *v);
        events.push_back(got);
      });
  auto popup = Make<PopupWindow>("Pop", false);
  popup->Init(Types::PopupWindowType::Sign, false);
  int closed = 0, dismissed = 0;
  popup->OnClosed = [&closed] { ++closed; };
  popup->SetDismissListener([&dismissed] { ++dismissed; });
  popup->Open(false);
  // The clock moves on by 3456 ms between opening and closing, so 3.456 s is reported as "3.46".
  engine::Time::SetWallClockMs(1'700'000'003'456);
  popup->Close();
  popup->Close();
  EXPECT_FALSE(popup->Owner().ActiveSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(dismissed, 1);
  ASSERT_EQ(events.size(), 1u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"EventDesc", "display"}, {"eventTargetId", "2"}, {"show_type", "2"}, {"duration", "3.46"}};
  ASSERT_EQ(events[0].size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(events[0][i], expected[i]);
  }

  // OnClosed stays set across openings, so its count reaches 2. Index 2 is show_type, which is "1"
  // after Open(true) and "2" after Open(false).
  popup->Open(true);  // a new opening reports again
  popup->Close();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(events.back()[2].second, "1");
}

TEST_F(Views, DismissListenerRunsOnceAndRecordDestroyDropsIt) {
  auto view = Make<MonoBase>("View");
  int runs = 0;
  view->SetDismissListener([&runs] { ++runs; });
  view->Close();
  view->Close();
  EXPECT_EQ(runs, 1);
  view->SetDismissListener([&runs] { ++runs; });
  // This drops the listener just set without running it, so the count stays at 1 through the next
  // close.
  view->OnRecordDestroy();
  view->Close();
  EXPECT_EQ(runs, 1);
}

TEST_F(Views, BackKeyClosesTheTopVisiblePopup) {
  auto& stack = MobileTaskManager::Instance();
  EXPECT_FALSE(stack.CloseTopViewWrapper()) << "empty stack";

  auto lower = Make<BackPopup>("Lower");
  auto upper = Make<BackPopup>("Upper");
  // Records stack in the order they are added, so the one added last is asked first.
  lower->AddPopupOpenedRecord();
  upper->AddPopupOpenedRecord();
  ASSERT_EQ(stack.Records().size(), 2u);

  upper->Owner().SetActive(false);
  // The search goes down past the inactive upper popup to the lower one, whose Close also takes
  // its record off the stack. The skipped record stays.
  EXPECT_TRUE(stack.CloseTopViewWrapper());
  EXPECT_EQ(lower->backCalls, 1) << "the hidden top popup is passed over";
  EXPECT_EQ(upper->backCalls, 0);
  EXPECT_FALSE(lower->Owner().ActiveSelf());
  ASSERT_EQ(stack.Records().size(), 1u);
  EXPECT_EQ(stack.Records()[0]->Name, "Upper");
  EXPECT_FALSE(stack.CloseTopViewWrapper()) << "only a hidden view is left";

  upper->Owner().SetActive(true);
  upper->agree = false;
  // The refusing popup is asked once and stays open with its record in place. That call is the
  // single one counted at the end.
  EXPECT_TRUE(stack.CloseTopViewWrapper()) << "a refusal still uses the key";
  EXPECT_TRUE(stack.Records()[0]->IsShowing());

  stack.SetEnable(false);
  upper->agree = true;
  // A disabled stack still returns true, so the key counts as used although the popup would now
  // agree to close.
  EXPECT_TRUE(stack.CloseTopViewWrapper());
  EXPECT_EQ(upper->backCalls, 1) << "switched off: nothing is asked";
}

TEST_F(Views, RecordsRefuseDuplicatesAndLeaveWithTheirView) {
  auto& stack = MobileTaskManager::Instance();
  auto a = Make<BackPopup>("A");
  auto b = Make<BackPopup>("B");
  auto record = PopupWrapper::Builder().SetName("same").SetPopup(a).Build();
  EXPECT_TRUE(stack.AddRecordWrapper(record));
  EXPECT_FALSE(stack.AddRecordWrapper(record));
  EXPECT_FALSE(stack.AddRecordWrapper(nullptr));
  // A record is refused if either its name or its view is already present: here the name matches,
  // next the view does. The unnamed record for the other view matches neither and is accepted.
  EXPECT_FALSE(stack.AddRecordWrapper(PopupWrapper::Builder().SetName("same").SetPopup(b).Build()));
  EXPECT_FALSE(stack.AddRecordWrapper(PopupWrapper::Builder().SetPopup(a).Build())) << "same view";
  EXPECT_TRUE(stack.AddRecordWrapper(PopupWrapper::Builder().SetPopup(b).Build()));

  a->Close();  // its listener drops the record at once
  ASSERT_EQ(stack.Records().size(), 1u);
  // The caller still holds the record after it has left the stack, so it is marked invalid and
  // lets go of its popup.
  EXPECT_FALSE(record->IsValid);
  EXPECT_TRUE(record->Popup.IsEmpty());

  stack.Clear();
  EXPECT_TRUE(stack.Records().empty());
  EXPECT_TRUE(b->Owner().ActiveSelf()) << "clearing closes no view";
  int runs = 0;
  b->SetDismissListener([&runs] { ++runs; });
  // Recording the popup installs the stack's own dismiss listener over the one set above, so the
  // order of these two calls matters.
  b->AddPopupOpenedRecord();
  stack.Clear();
  b->Close();
  EXPECT_EQ(runs, 0) << "the stack's listener replaced this one and was dropped with its record";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
