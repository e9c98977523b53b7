// The home page's gift column over a column built as its layout is: the trim to whole
// slots when buttons come, what an inactive column or an exact fit does, the hub
// event's single handler, the arrows' one-slot jumps and when they show.
#include <gtest/gtest.h>

#include <string>

#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/rect_transform.h"
#include "home/home_side_columns.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Tools::SignalBus;

// The height of one button slot; Column() gives it to the view as itemHeight, and the expected
// trims and jumps are worked out from it.
constexpr int kSlot = 190;

// Builds the column by hand for each test and keeps its root, so that TearDown() can destroy
// whichever column was made last.
class GiftColumn : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
  }
  void TearDown() override {
    // The root is null if a test has already destroyed its column and let it go.
    if (root) root->DestroyNow();
    SignalBus::OnAddGiftTrigger = nullptr;
    engine::Application::Reset();
    SceneTest::TearDown();
  }

  /// A started column whose viewport is `height` tall, holding `buttons` buttons.
  Ref<HomePageGiftView> Column(float height, int buttons) {
    root = SceneObject::CreateWith<RectTransform>("GiftColumn");
    // Kept inactive while the tree is built, so the view starts only when its scroll area, buttons
    // and arrows are all there.
    root->SetActive(false);
    RootRect()->SetSizeDelta({170, height});
    auto scroll = SceneObject::CreateWith<RectTransform>("Scroll", root->GetTransform());
    auto scrollRect = engine::RefCast<RectTransform>(scroll->GetTransform());
    // Stretched over the root with no size of its own, the viewport is exactly `height` tall and
    // its lower offset starts at 0, which the trim checks rely on.
    scrollRect->SetAnchors({0, 0}, {1, 1});
    scrollRect->SetSizeDelta({0, 0});
    // As the layout has it: hung from the viewport's top, one slot up, and empty until
    // the buttons come after the column's start.
    auto content = SceneObject::CreateWith<RectTransform>("Content", scroll->GetTransform());
    auto contentRect = engine::RefCast<RectTransform>(content->GetTransform());
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetSizeDelta({0, 0});
    contentRect->SetAnchoredPosition({0, kSlot});
    scroll->AddComponent<engine::ScrollRect>()->content = contentRect;
    for (int i = 0; i < buttons; ++i)
      SceneObject::CreateWith<RectTransform>("Button" + std::to_string(i), content->GetTransform());
    for (const char* name : {"UpArrow", "DownArrow"})
      SceneObject::CreateWith<RectTransform>(name, root->GetTransform())->AddComponent<engine::Button>();
    auto view = root->AddComponent<HomePageGiftView>();
    // Set before activation and Init(), so the view never starts without a slot height.
    view->itemHeight = kSlot;
    root->SetActive(true);
    view->Init();
    // The content gets its real height only after Init(), as when buttons arrive late: five
    // buttons make 950 against a viewport of 700.
    contentRect->SetSizeDelta({0, static_cast<float>(buttons * kSlot)});
    return view;
  }
  Ref<RectTransform> RootRect() const { return engine::RefCast<RectTransform>(root->GetTransform()); }
  static Ref<RectTransform> RectOf(const engine::Component& part) {
    return engine::RefCast<RectTransform>(part.Owner().GetTransform());
  }
  static Ref<RectTransform> Content(const Ref<HomePageGiftView>& view) { return view->_scrollView->content; }

  Ref<SceneObject> root;
};

TEST_F(GiftColumn, MoreButtonsThanSlotsCutTheViewportToWholeSlotsAndRaiseTheDownArrow) {
  auto view = Column(700, 5);
  // Read before the event, because the trim moves the arrow and the check below is relative to
  // where it stood.
  const auto arrowY = RectOf(*view->_btnButtom)->AnchoredPosition().y;
  ASSERT_TRUE(SignalBus::OnAddGiftTrigger);
  SignalBus::OnAddGiftTrigger();
  EXPECT_EQ(view->ChildNum, 3);
  // 700 = 3 slots + 130: the viewport keeps room for the arrow below the last whole slot.
  EXPECT_FLOAT_EQ(RectOf(*view->_scrollView)->OffsetMin().y, 130 + 60);
  // The arrow rises by the 130 left over alone, while the viewport's bottom edge rises by a
  // further 60.
  EXPECT_FLOAT_EQ(RectOf(*view->_btnButtom)->AnchoredPosition().y, arrowY + 130);
}

TEST_F(GiftColumn, AnExactFitOrAnInactiveColumnIsNotTrimmed) {
  // 760 / 190 is exactly 4 with nothing left over, so the slots are counted but the viewport's
  // edge stays put.
  auto exact = Column(4 * kSlot, 6);
  exact->OnAddGiftTrigger();
  EXPECT_EQ(exact->ChildNum, 4);
  EXPECT_FLOAT_EQ(RectOf(*exact->_scrollView)->OffsetMin().y, 0) << "no space is left to cut";
  // Destroyed here because the next Column() overwrites `root`, and TearDown() only reaches the
  // column held there.
  root->DestroyNow();

  auto hidden = Column(700, 5);
  root->SetActive(false);
  hidden->OnAddGiftTrigger();
  EXPECT_EQ(hidden->ChildNum, 0) << "skipped until the next change";
  root->SetActive(true);
  hidden->OnAddGiftTrigger();
  EXPECT_EQ(hidden->ChildNum, 3);
}

TEST_F(GiftColumn, TheArrowsJumpOneSlotAndShowOnlyPastThreeSlots) {
  // 780 is four slots and 20 over, so four of the eight buttons fit.
  auto view = Column(4 * kSlot + 20, 8);
  auto content = Content(view);
  const float start = content->AnchoredPosition().y;
  view->OnAddGiftTrigger();
  // The arrows are checked only after a frame has run, here and after each later move of the
  // content.
  engine::Application::RunStep();
  EXPECT_TRUE(view->_btnButtom->Owner().ActiveSelf()) << "four slots show, eight buttons wait";
  EXPECT_FALSE(view->_btnTop->Owner().ActiveSelf());
  view->_btnButtom->onClick();
  // Thirty frames give the jump's motion time to finish before the position is read.
  for (int i = 0; i < 30; ++i) engine::Application::RunStep();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, start + kSlot);
  // 200 is deliberately off the slot grid of 190 and 380: the up arrow then has to land on 200 -
  // 190 = 10, which shows that a jump is relative and doesn't snap to a slot.
  view->LocateRenderItemAtIndex(200, 0);
  engine::Application::RunStep();
  EXPECT_TRUE(view->_btnTop->Owner().ActiveSelf()) << "the content has moved down its list";
  view->_btnTop->onClick();
  for (int i = 0; i < 30; ++i) engine::Application::RunStep();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200 - kSlot) << "from wherever it is";
  engine::Application::RunStep();
  EXPECT_FALSE(view->_btnTop->Owner().ActiveSelf());

  root->DestroyNow();
  // 590 is three slots and 20 over. Five more buttons wait below, yet the down arrow must stay
  // hidden.
  auto three = Column(3 * kSlot + 20, 8);
  three->OnAddGiftTrigger();
  engine::Application::RunStep();
  EXPECT_EQ(three->ChildNum, 3);
  EXPECT_FALSE(three->_btnButtom->Owner().ActiveSelf()) << "three slots never show the down arrow";
}

TEST_F(GiftColumn, TheColumnIsTheEventsOnlyHandlerUntilItGoes) {
  // Added before the column exists, so that an event found empty at the end proves two things: the
  // column's start replaced this handler, and its destruction removed its own.
  SignalBus::OnAddGiftTrigger.Add(engine::HandlerKey::Of(this), [] {});
  auto view = Column(700, 5);
  SignalBus::OnAddGiftTrigger();
  EXPECT_EQ(view->ChildNum, 3);
  root->DestroyNow();
  // Let go so that TearDown() doesn't destroy the same object again.
  root = nullptr;
  EXPECT_FALSE(SignalBus::OnAddGiftTrigger) << "the earlier handler was replaced, and the column let go";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
