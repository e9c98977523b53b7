/*
 * Checks the bottom tab bar on a scene built by hand, without the real home layout. Tests move the
 * bar through MoveController, a button's click or the signal hub, then read the current page, the
 * parts' active flags and a list of events filled by hub handlers. Frames advance only through
 * Steps, so slides and the highlight need enough of them to finish. Click reports are written to a
 * temporary folder and read back from there. The hub, the application and the tracker are shared
 * static state, so set-up and teardown both reset what they use.
 */
#include "home/ui_home_bottom_view.h"
#include "home/page_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/event_tracker.h"
#include "engine/platform/record_log.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

// A null parent makes a top-level node, which its creator must destroy or hand to something that
// will.
Ref<SceneObject> Node(const std::string& name, const Ref<SceneObject>& parent) {
  return SceneObject::CreateWith<RectTransform>(name, parent ? parent->GetTransform() : nullptr);
}

/// A bar as the home layout builds it: five buttons with badges, the highlight and the arrows.
class BottomBar : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    // The process id keeps test processes that run side by side out of each other's folder. A
    // leftover folder under the same id is removed next, because TabClicks reads every record it
    // finds.
    reports = std::filesystem::temp_directory_path() / ("tab_bar_reports_" + std::to_string(::getpid()));
    std::filesystem::remove_all(reports);
    // Set before the bar exists, so the bar's first report already lands in the test's folder.
    engine::RecordLog::UseFolder(reports);
    engine::EventTracker::Reset();
    engine::InstallMotionSystems();
    auto root = Node("TabBar", nullptr);
    // Inactive while the tree grows, so the bar becomes active only with its buttons, arrows and
    // mask present.
    root->SetActive(false);
    auto buttons = Node("Buttons", root);
    auto highlight = Node("Highlight", buttons);
    Node("Title", highlight)->AddComponent<engine::UiText>();
    // Listed in page order: shop is tab 0, team tab 1, home tab 2 and book tab 4.
    for (const char* name : {"ShopButton", "TeamButton", "HomeButton", "TournamentButton", "BookButton"}) {
      auto button = Node(name, buttons);
      button->AddComponent<engine::Button>();
      button->AddComponent<UIHomeBottomBtnView>();
      Node("RedPoint", button)->AddComponent<engine::UiImage>();
    }
    auto arrows = Node("Arrows", root);
    Node("Left", arrows);
    Node("Right", arrows);
    Node("BlackMask", root);
    bar = root->AddComponent<UIHomeBottomView>();
    root->SetActive(true);
    // The three handlers write to one list, so tests can check the order between different signals
    // as well as their number.
    SignalBus::OnSelectTabPage.Add([this](int page) { events.push_back("tab " + std::to_string(page)); });
    SignalBus::OnSelectHomePage.Add([this] { events.emplace_back("home"); });
    SignalBus::OnLogShop.Add([this](std::string type, std::string, std::string, std::string, std::string,
                                    std::string) { events.push_back("shop " + type); });
  }
  // Needs a live bar, so a test that destroys it must put another in its place. The bar goes
  // first, then the hub handlers that hold this fixture.
  void TearDown() override {
    bar->Owner().DestroyNow();
    for (auto* e : {&SignalBus::OnSelectTabPage}) e->Clear();
    SignalBus::OnSelectHomePage.Clear();
    SignalBus::OnLogShop.Clear();
    engine::Application::Reset();
    engine::EventTracker::Reset();
    // Points the log away from the folder before the folder is deleted.
    engine::RecordLog::UseFolder({});
    std::filesystem::remove_all(reports);
    SceneTest::TearDown();
  }
  // Runs whole application frames; nothing in these tests moves between calls.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Application::RunStep();
  }
  // The path must exist, since the result of Find is used unchecked.
  bool Shown(const char* path) { return bar->GetTransform()->Find(path)->Owner().ActiveSelf(); }

  /// The properties of every "interface_click" tracked so far, as JSON text.
  static std::vector<std::string> TabClicks() {
    // Other events share the same report, so they are filtered out; a click without properties is
    // left out as well.
    std::vector<std::string> clicks;
    for (const auto& record : engine::RecordLog::ReadAll(engine::EventTracker::kReportName))
      if (record.StringOr("event", "") == "interface_click")
        if (const auto* properties = record.Find("properties")) clicks.push_back(properties->Dump());
    return clicks;
  }

  std::filesystem::path reports;
  Ref<UIHomeBottomView> bar;
  std::vector<std::string> events;
};

TEST_F(BottomBar, InitMovesToTheHomePageOnce) {
  // Init itself counts as a page change: it sends the tab event, then the home event, and tracks
  // one click.
  bar->Init();
  EXPECT_EQ(bar->CurrentPage, UIHomeBottomView::kHome);
  EXPECT_EQ(events, (std::vector<std::string>{"tab 2", "home"}));
  events.clear();
  bar->MoveController(UIHomeBottomView::kHome, true);
  // A few frames give a delayed event the chance to appear before the list is checked for being
  // empty.
  Steps(3);
  EXPECT_TRUE(events.empty()) << "the current page again does nothing";
  EXPECT_EQ(
      TabClicks(),
      (std::vector<std::string>{R"({"interface_first":"mainpage","interface_second":"homeBottomView_2"})"}));
  EXPECT_FALSE(Shown("BlackMask"));
}

TEST_F(BottomBar, TheTopPanelSlidesOutOnTheTournamentAndAlbumTabsOnly) {
  engine::DeviceInfo::ReportScreenSize(1080, 1920);  // a screen without a notch
  auto top = Node("Top", nullptr)->GetComponent<RectTransform>();
  auto band = Node("TopBlack", nullptr);
  // This height is the distance the panel slides, so its position settles at either 0 or 190.
  band->GetComponent<RectTransform>()->SetSizeDelta({0.0f, 190.0f});
  bar->_topView = top;
  bar->_topBlackView = band->AddComponent<UITopPnlBlackView>();
  bar->Init();
  // In the same frame, before the band's own start: a return from a tournament does so.
  bar->MoveController(UIHomeBottomView::kTournament, true);
  // Enough frames for the slide to finish; a check made earlier would read a position on the way.
  Steps(30);
  EXPECT_FLOAT_EQ(top->AnchoredPosition().y, 190.0f) << "slid up by the band's height";
  // The order alternates between pages that show the panel and pages that hide it. Starting from
  // 190 on the tournament page, the target goes 0, 190, 0, 190, 0, so every step has to move the
  // panel.
  for (const auto& [page, y] : {std::pair{UIHomeBottomView::kShop, 0.0f},
                                {UIHomeBottomView::kBook, 190.0f},
                                {UIHomeBottomView::kTeam, 0.0f},
                                {UIHomeBottomView::kTournament, 190.0f},
                                {UIHomeBottomView::kHome, 0.0f}}) {
    bar->MoveController(page, true);
    Steps(30);
    EXPECT_FLOAT_EQ(top->AnchoredPosition().y, y) << "page " << page;
  }
  EXPECT_FLOAT_EQ(bar->_topBlackView->SizeY, 190.0f) << "placed once, by whichever came first";
  // Both nodes are top-level, outside the bar's tree, so teardown would not remove them.
  top->Owner().DestroyNow();
  band->DestroyNow();
  // The reported screen size outlives the test, so it is put back for the tests that follow.
  engine::DeviceInfo::ReportScreenSize(0, 0);
}

TEST_F(BottomBar, ShopVisitsAreLoggedOnEntryAndExitOnly) {
  bar->Init();
  // Lets the events of Init arrive before the list is cleared, so that only the visits below are
  // counted.
  Steps(2);
  events.clear();
  bar->MoveController(UIHomeBottomView::kShop, true);
  Steps(2);
  bar->MoveController(UIHomeBottomView::kTeam, true);
  Steps(2);
  bar->MoveController(UIHomeBottomView::kBook, true);
  Steps(2);
  // Entering the shop logs type 1 and leaving it logs type 3, each after its tab event. Team to
  // book does not touch the shop and adds only "tab 4".
  EXPECT_EQ(events, (std::vector<std::string>{"tab 0", "shop 1", "tab 1", "shop 3", "tab 4"}));
}

TEST_F(BottomBar, ArrowsHideAtTheEnds) {
  bar->Init();
  // The ends come first, so the last two cases also show that a hidden arrow comes back.
  const struct {
    std::int32_t page;
    bool left, right;
  } cases[] = {{0, false, true}, {4, true, false}, {1, true, true}, {3, true, true}};
  for (const auto& c : cases) {
    bar->MoveController(c.page, false);
    Steps(2);
    EXPECT_EQ(Shown("Arrows/Left"), c.left) << "page " << c.page;
    EXPECT_EQ(Shown("Arrows/Right"), c.right) << "page " << c.page;
  }
}

TEST_F(BottomBar, ButtonsWaitForTheHighlightButOtherCallersDoNot) {
  bar->Init();
  // Init starts a change of its own; a press before it has finished would be ignored.
  Steps(30);
  ASSERT_FALSE(bar->IsBtnMoving);
  bar->_shopBtnView->OnClick();
  EXPECT_TRUE(bar->IsBtnMoving);
  bar->_teamBtnView->OnClick();
  EXPECT_EQ(bar->CurrentPage, UIHomeBottomView::kShop) << "a press during a change is ignored";
  // Calls the controller directly while the highlight is still moving. The hold applies to presses
  // on the buttons, not to the controller.
  bar->MoveController(UIHomeBottomView::kBook, false);
  EXPECT_EQ(bar->CurrentPage, UIHomeBottomView::kBook) << "the pager and the hub are not held";
  Steps(30);
  EXPECT_FALSE(bar->IsBtnMoving) << "the highlight arrived";
  bar->_teamBtnView->OnClick();
  EXPECT_EQ(bar->CurrentPage, UIHomeBottomView::kTeam);
}

// The badge is the "or" of two flags: with both set, clearing the book flag leaves it on, and only
// clearing the daily task flag as well turns it off.
TEST_F(BottomBar, AlbumBadgeShowsWhileEitherSourceIsSet) {
  bar->SetBookRedPoint(true);
  bar->SetDailyTaskRedPoint(true);
  bar->SetBookRedPoint(false);
  EXPECT_TRUE(Shown("Buttons/BookButton/RedPoint"));
  bar->SetDailyTaskRedPoint(false);
  EXPECT_FALSE(Shown("Buttons/BookButton/RedPoint"));
}

TEST_F(BottomBar, DestroyedBarLeavesTheHub) {
  bar->Init();
  bar->Owner().DestroyNow();
  // Both calls come after the bar is gone, so a handler it had left behind would now run on a
  // destroyed view.
  SignalBus::OnNavigationBuyCoin();
  SignalBus::MoveHallPresenterPageTo(0, true);
  EXPECT_FALSE(static_cast<bool>(SignalBus::MoveHallPresenterPageTo));
  // Gives TearDown a live bar to destroy.
  bar = SceneObject::CreateWith<RectTransform>("Spare")->AddComponent<UIHomeBottomView>();
}

}  // namespace
}  // namespace Pelorin::Match3::Views
