/*
 * Drives the tutorial overlay on a 1080 x 1920 canvas: the holes in the dim layer, the touches
 * they let through, the speech pop-up, the guide, and the manager that opens and ends steps. The
 * layout is built from the content folder and registered with the config loader, where the manager
 * finds it; the mask tests do without it and put one controller on a bare layer. Time moves only
 * through Run, so a test can read a material shortly after a change to catch an animation, and
 * later to see its end. Manager, config and store are singletons; teardown clears the overlay
 * before it drops them.
 */
#include <gtest/gtest.h>
#include "build_paths.h"

#include <filesystem>
#include <string>

#include "config/config_resource_loader.h"
#include "engine/anim/clip_player.h"
#include "engine/app/application.h"
#include "engine/platform/preferences.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "platform/persistent_service.h"
#include "tutorial/masks/circle_shader_controller.h"
#include "tutorial/masks/ellipse_shader_controller.h"
#include "tutorial/masks/rect_shader_controller.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/views/hint_view.h"
#include "tutorial/views/ui_tutorial_click_view.h"
#include "tutorial/views/ui_tutorial_dialog_pop.h"

namespace Pelorin::Match3::Views {
namespace {

using Controllers::CircleShaderController;
using Controllers::EllipseShaderController;
using Controllers::RectShaderController;
using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Managers::TutorialManager;
using MaskType = UITutorialClickView::MaskType;

/// The overlay's layout as written, built straight from the content folder.
class OverlayLayout : public engine::LayoutAsset {
 public:
  // Builds a new object tree on each call, so a request after Clear gets a different overlay.
  Ref<SceneObject> Instantiate(const Ref<engine::Transform>& parent) override {
    return engine::LayoutLoader::BuildFile("layouts/home/TutorialClickView.lua",
                                           zintaro::testing::ContentDir(), parent);
  }
};

// The canvas, rootRect and the helpers Make, Tap and Screen come from UiTest. This fixture adds
// stepped time, an empty store and the overlay's layout. Overlay() is for tests that need the real
// view, Layer() for those that need only a mask.
class TutorialOverlay : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    // The base goes first here and last in TearDown, so the canvas exists for as long as anything
    // is attached to it.
    UiTest::SetUp();
    engine::Application::Reset();
    // Installed on the application just reset; its steps then move the tweens that grow and slide
    // the holes.
    engine::InstallMotionSystems();
    file =
        std::filesystem::temp_directory_path() / ("tutorial_overlay_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    engine::Preferences::UseFile(file);
    Services::PersistentService::ResetSingleton();
    TutorialManager::ResetSingleton();
    // Registered before any test asks the manager for its view, which is made from this entry.
    Services::ConfigResourceLoader::Instance()->HomeUIPrefabDict.Set("TutorialClickView",
                                                                     engine::MakeRef<OverlayLayout>());
  }
  void TearDown() override {
    // The overlay is dropped while its manager, config and canvas still exist; the singletons
    // follow.
    TutorialManager::Instance()->Clear();
    TutorialManager::ResetSingleton();
    Services::ConfigResourceLoader::ResetSingleton();
    Services::PersistentService::ResetSingleton();
    engine::Application::Reset();
    std::filesystem::remove(file);
    UiTest::TearDown();
  }
  static void Run(float seconds) {
    // The cast cuts off fractions, and the extra step makes up for it: 0.02 s is 1.2 steps, cut to
    // 1, plus 1 gives 2. At least the time asked for passes, at sixty steps a second.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  /// A layer filling the 1080 x 1920 canvas, as the overlay's layers do.
  template <class T>
  Ref<T> Layer() {
    // The values are anchor minimum, anchor maximum, pivot, position and size. Anchors from corner
    // to corner with size 0 stretch the layer over its whole parent.
    auto rect = Make("Layer", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    return rect->Owner().AddComponent<T>();
  }
  /// A button with a press counter, `size` canvas units at canvas point `at`.
  Ref<engine::Button> Button(glm::vec2 at, glm::vec2 size, int& presses, const Ref<RectTransform>& parent) {
    // Both anchors sit in the lower left corner and the pivot is the middle, so `at` is the
    // button's centre, counted from that corner.
    auto rect = Make("Button", parent, {{0, 0}, {0, 0}, {0.5f, 0.5f}, at, size});
    rect->Owner().AddComponent<engine::UiImage>();
    auto button = rect->Owner().AddComponent<engine::Button>();
    // The counter is held by reference and must live at least as long as the button can be
    // pressed.
    button->onClick.Add([&presses] { ++presses; });
    return button;
  }
  /// The manager's overlay with a hand of its own, the manager set up over the canvas.
  Ref<UITutorialClickView> Overlay() {
    auto manager = TutorialManager::Instance();
    auto view = manager->GetTipView();
    // Adds a hand only if the view has none. The clip player goes on before the hint view, and
    // Awake is called by hand after both are in place.
    if (view && !view->_hintView) {
      auto hand = SceneObject::CreateWith<RectTransform>("Hand", rootRect);
      hand->AddComponent<engine::ClipPlayer>();
      view->_hintView = hand->AddComponent<HintView>();
      view->_hintView->Awake();
    }
    // Called whether or not a view was made. The result can be null, so tests that depend on the
    // view assert it first.
    manager->Init(rootRect);
    return view;
  }

  std::filesystem::path file;
};

// A target of 200 x 100 gets a hole 1.05 times its size, 210 x 105. Both sides are divided by the
// layer's width of 1080, giving about 0.194 and 0.097.
TEST_F(TutorialOverlay, TheRectangleHoleFitsItsTargetInFractionsOfTheLayerWidth) {
  auto layer = Layer<RectShaderController>();
  auto target = Make("Target", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
  layer->SetTarget(target, {0, 0});
  Run(0.05f);
  auto& m = *layer->material;
  // The hole starts at 1.5 times its size, about 0.292, and shrinks. After 0.05 s it must still be
  // above 1.3 times, about 0.253, which a hole drawn at its final size would fail.
  EXPECT_GT(m.GetFloat("_Width"), 210.0f / 1080.0f * 1.3f) << "a fresh hole starts 1.5 times too large";
  EXPECT_FLOAT_EQ(m.GetVector("_Center").x, 0.5f) << "on its final centre";
  Run(0.3f);
  EXPECT_NEAR(m.GetFloat("_Width"), 210.0f / 1080.0f, 1e-6f);
  EXPECT_NEAR(m.GetFloat("_Height"), 105.0f / 1080.0f, 1e-6f) << "divided by the width too";
  EXPECT_FLOAT_EQ(m.GetFloat("_RoundRadius"), 100.0f / 1080.0f);
  // 1080 / 1920, the layer's width over its height.
  EXPECT_FLOAT_EQ(m.GetFloat("_AspectRatio"), 0.5625f);
}

TEST_F(TutorialOverlay, APivotInTheCornerStillCentresTheHoleOnTheTarget) {
  auto layer = Layer<RectShaderController>();
  auto target = Make("Target", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}});
  layer->SetTarget(target, {0, 0});
  Run(0.4f);
  const glm::vec4 c = layer->material->GetVector("_Center");
  EXPECT_NEAR(c.x, (540.0f + 0.525f * 200.0f) / 1080.0f, 1e-5f) << "0.525 of the width from the pivot";
  // The centre's y is a fraction of the height, (960 + 52.5) / 1920, unlike the hole's height,
  // which is divided by the width.
  EXPECT_NEAR(c.y, (960.0f + 0.525f * 100.0f) / 1920.0f, 1e-5f);

  auto circle = Layer<CircleShaderController>();
  circle->SetTarget(target);
  Run(0.05f);
  // The circle works in canvas units from the layer's middle, not in fractions: 0.8 x 200 / 2 =
  // 80. Its size is exact after 0.05 s, so there is no grow-in to wait for.
  EXPECT_NEAR(circle->material->GetVector("_Center").x, 0.4f * 200.0f, 1e-3f)
      << "scaled by 0.8 about the pivot";
  EXPECT_FLOAT_EQ(circle->material->GetFloat("_Slider"), 160.0f) << "the larger side x 0.8";
}

// ClearDraw and Close differ in what the next hole starts from. After ClearDraw it sets out from
// the last centre and size, and after Close it begins as a fresh one at 1.5 times its size.
TEST_F(TutorialOverlay, AHoleAfterClearDrawSlidesFromTheOldTargetAndAfterCloseGrowsAfresh) {
  auto layer = Layer<RectShaderController>();
  auto first = Make("First", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 0}, {200, 100}});
  auto second = Make("Second", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {200, 100}});
  layer->SetTarget(first, {0, 0});
  Run(0.4f);
  // Only the drawn width drops to 0; the controller still knows the first target's place and size,
  // or the next hole could not slide from there.
  layer->ClearDraw();
  EXPECT_EQ(layer->material->GetFloat("_Width"), 0.0f) << "the whole layer dark";
  layer->SetTarget(second, {0, 0});
  Run(0.05f);
  const float width = 210.0f / 1080.0f;
  // The centres are 240 / 1080 = 0.22 and 840 / 1080 = 0.78, so a value below 0.5 means less than
  // half the way is done.
  EXPECT_LT(layer->material->GetVector("_Center").x, 0.5f) << "still near the first target";
  EXPECT_NEAR(layer->material->GetFloat("_Width"), width, 1e-5f) << "the same size: no grow-in";
  layer->Close();
  layer->SetTarget(first, {0, 0});
  Run(0.05f);
  EXPECT_GT(layer->material->GetFloat("_Width"), width * 1.3f) << "grows in again";
}

// The target covers x 440 to 640 and y 910 to 1010, the small button inside it x 450 to 470. The
// layer is made last and lies over the buttons, so a press arrives only where the layer lets the
// touch through.
TEST_F(TutorialOverlay, OnlyATouchInsideTheTargetRectanglePassesTheLayer) {
  int inside = 0, outside = 0, small = 0;
  auto target = Button({540, 960}, {200, 100}, inside, rootRect);
  Button({540, 400}, {200, 100}, outside, rootRect);
  auto middle = Button({460, 960}, {20, 20}, small, rootRect);
  auto layer = Layer<RectShaderController>();
  layer->SetTarget(engine::RefCast<RectTransform>(target->GetTransform()), {0, 0});
  Run(0.4f);
  Tap(Screen(540, 400));
  Tap(Screen(630, 1000));  // a corner: inside the rectangle, outside the rounded hole
  EXPECT_EQ(outside, 0) << "caught by the layer";
  EXPECT_EQ(inside, 1);

  // From here the hole and the touch area differ: the mask still shows the whole target, but only
  // the small button can be pressed.
  layer->SetClickTarget(engine::RefCast<RectTransform>(middle->GetTransform()));
  Tap(Screen(600, 960));  // in the mask target, beside the click target
  EXPECT_EQ(inside, 1) << "the click target decides";
  Tap(Screen(460, 960));
  EXPECT_EQ(small, 1);
  // Overrides the click target: the tap that worked a line earlier is now caught.
  layer->SwallowTouchEvents = true;
  Tap(Screen(460, 960));
  EXPECT_EQ(small, 1);
}

// Refreshing without a target must return before it touches the material. Asking whether the value
// exists, and not whether it is 0, tells "never written" from "written as zero".
TEST_F(TutorialOverlay, ACircleOrEllipseWithoutATargetDrawsNothingAndSaysSo) {
  auto circle = Layer<CircleShaderController>();
  auto ellipse = Layer<EllipseShaderController>();
  circle->RefreshMask();
  ellipse->RefreshMask();
  Run(0.05f);
  EXPECT_FALSE(circle->material->HasFloat("_Slider"));
  EXPECT_FALSE(ellipse->material->HasFloat("_Width"));
}

// Half the target is 108 x 192 canvas units, a tenth of each canvas side, and the point moves by 1
// on both axes. Each axis is therefore scaled by its own canvas side, ten world units to a side.
TEST_F(TutorialOverlay, TheTapPointMovesFromThePivotToTheMiddle) {
  auto target = Make("Target", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {216, 384}});
  target->SetPosition({1, 2, 0});
  EXPECT_EQ(UITutorialClickView::TapPoint(*target), glm::vec3(2, 3, 0));
}

// The speech pop-up stands below its control with the top arrow, or above it with the
// bottom one; either way the arrow's tip is the end nearer the control, the arrow is
// under the control's x, and the pop-up stays whole on the screen around its arrow.
TEST_F(TutorialOverlay, TheSpeechArrowPointsAtItsControlWhereverItLies) {
  using Types::Direction;
  struct Case {
    const char* where;
    glm::vec2 control;  // canvas point of the control's centre
    Direction arrow;
  };
  // The edge rows put the control 110 units from the left and 90 from the right, where a pop-up
  // centred on it could run off the screen. The two middle rows cover both arrows without that
  // pressure.
  const Case cases[] = {
      {"low at the left edge, the note above", {110, 400}, Direction::Down},
      {"high at the right edge, the note below", {990, 1700}, Direction::Up},
      {"in the middle, the note below", {540, 1100}, Direction::Up},
      {"in the middle, the note above", {540, 700}, Direction::Down},
  };
  auto view = Overlay();
  ASSERT_TRUE(view && view->_dialogPop);
  auto control = Make("Control", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {200, 100}});
  // A step has to be open first: the arrow is checked for being active in the hierarchy, which
  // needs an active overlay around it.
  TutorialManager::Instance()->ShowTutorialView(control, rootRect, nullptr, false, glm::vec3(0.0f));
  auto pop = view->_dialogPop;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const glm::vec3 point{c.control, 0.0f};
    view->ShowDialogPop("A word", point, c.arrow, point.x, false);
    Run(0.5f);
    const bool up = c.arrow == Direction::Up;
    // An arrow that points up sits on the pop-up's top edge, as the control is above it, and one
    // that points down on the bottom edge. The other one must be off.
    auto arrow = up ? pop->_topTransform : pop->_bottomTransform;
    auto other = up ? pop->_bottomTransform : pop->_topTransform;
    ASSERT_TRUE(arrow->Owner().ActiveInHierarchy());
    EXPECT_FALSE(other->Owner().ActiveInHierarchy());
    // The arrow's picture points up in its own space.
    const float half = arrow->SizeDelta().y * 0.5f;
    // Takes both ends of the arrow through its own transform, so its rotation counts. An arrow
    // turned the wrong way has its base nearer the control and fails the next check.
    const glm::vec3 tip = arrow->TransformPoint({0, half, 0}), base = arrow->TransformPoint({0, -half, 0});
    EXPECT_LT(glm::distance(tip, point), glm::distance(base, point));
    EXPECT_NEAR(arrow->Position().x, point.x, 0.5f);
    // The pop-up hangs below its point for an arrow up and stands above it for one down.
    auto rect = engine::RefCast<RectTransform>(pop->GetTransform());
    // A pivot of 1.1 places the pop-up from 1.1 to 0.1 of its height below the point, and -0.1
    // from 0.1 to 1.1 above it. Either way a tenth of its height stays free for the gap.
    EXPECT_FLOAT_EQ(rect->Pivot().y, up ? 1.1f : -0.1f);
    const float left = rect->TransformPoint({rect->GetRect().Min().x, 0, 0}).x;
    const float right = rect->TransformPoint({rect->GetRect().Max().x, 0, 0}).x;
    EXPECT_GE(left, 0.0f);
    EXPECT_LE(right, 1080.0f);
    EXPECT_GT(arrow->Position().x, left);
    EXPECT_LT(arrow->Position().x, right);
  }
}

// Right turns the laid-out position and scale negative. Up is asked for while the guide is
// mirrored, so the check tells "left as it was" from "reset to the left side"; Left then brings
// the layout's values back.
TEST_F(TutorialOverlay, TheGuideMirrorsOnTheRightAndStaysPutForOtherSides) {
  auto view = Overlay();
  ASSERT_TRUE(view);
  view->SetRoleDirection(Types::Direction::Right);
  EXPECT_FLOAT_EQ(view->_spine->LocalPosition().x, -view->_roleX);
  EXPECT_FLOAT_EQ(view->_spine->LocalScale().x, -view->_roleScaleX);
  EXPECT_FLOAT_EQ(view->_dialogFrame->LocalPosition().x, -view->_dialogX);
  view->SetRoleDirection(Types::Direction::Up);
  EXPECT_FLOAT_EQ(view->_spine->LocalPosition().x, -view->_roleX);
  view->SetRoleDirection(Types::Direction::Left);
  EXPECT_FLOAT_EQ(view->_spine->LocalPosition().x, view->_roleX);
}

TEST_F(TutorialOverlay, TheSkipButtonSavesItsStepAndOutlivesEveryReset) {
  auto manager = TutorialManager::Instance();
  int presses = 0;
  auto target = Button({540, 960}, {200, 100}, presses, rootRect);
  auto view = Overlay();
  manager->ShowTutorialView(engine::RefCast<RectTransform>(target->GetTransform()), rootRect, nullptr, false,
                            glm::vec3(0.0f));
  // Only arms the skip button with a track and step. Nothing is stored until it is pressed, as the
  // next line checks.
  manager->ShowJumpTutorial(Datas::TutorialTrack::Shop, Datas::TutorialType::ShopDailySpecialAll);
  EXPECT_FALSE(manager->IsTutorialDone(Datas::TutorialTrack::Shop, Datas::TutorialType::ShopDailySpecialAll));
  // Init, Hide and Close reset the view, and the button has to come through all three still
  // visible and still bound to its step.
  view->Init();
  view->Hide();
  view->Close();
  EXPECT_TRUE(view->_JumpTutoBtn->Owner().ActiveSelf());
  EXPECT_TRUE(TutorialManager::OnHideTutorial);
  manager->ShowTutorialView(engine::RefCast<RectTransform>(target->GetTransform()), rootRect, nullptr, false,
                            glm::vec3(0.0f));
  // Invoked directly, so the test does not depend on where the layout puts the button. One press
  // both stores the step and hides the overlay.
  view->_JumpTutoBtn->onClick.Invoke();
  EXPECT_TRUE(manager->IsTutorialDone(Datas::TutorialTrack::Shop, Datas::TutorialType::ShopDailySpecialAll));
  EXPECT_FALSE(manager->IsShowing) << "the skip hides the step";
}

// Button a covers x 200 to 400 and b 700 to 900. While a's step is up, a request for b changes
// nothing: hole, click target and hand all stay with a.
TEST_F(TutorialOverlay, AStepRefusesWhileAnotherShowsAndTapsOutsideItsHoleDoNothing) {
  auto manager = TutorialManager::Instance();
  int first = 0, second = 0;
  auto a = Button({300, 960}, {200, 100}, first, rootRect);
  auto b = Button({800, 960}, {200, 100}, second, rootRect);
  auto view = Overlay();
  auto rectA = engine::RefCast<RectTransform>(a->GetTransform());
  auto rectB = engine::RefCast<RectTransform>(b->GetTransform());
  manager->ShowTutorialView(rectA, rootRect, rectA, false, glm::vec3(0.0f));
  manager->ShowTutorialView(rectB, rootRect, rectB, false, glm::vec3(0.0f));
  Run(0.4f);
  Tap(Screen(800, 960));
  Tap(Screen(300, 960));
  EXPECT_EQ(second, 0) << "the second step was refused; its button lies under the dim";
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(view->_hintView->Owner().ActiveSelf()) << "the hand taps on the target";
  EXPECT_EQ(view->_hintView->ClickPos, UITutorialClickView::TapPoint(*rectA));

  // Ends the step for the manager, so the next request is accepted, but keeps the last hole for
  // the new one to start from. HideClickView at the end closes the overlay altogether.
  manager->HideToNextClickView();
  manager->ShowTutorialView(rectB, rootRect, rectB, true, glm::vec3(0.0f));
  Run(0.05f);
  EXPECT_GT(view->_rectController->material->GetFloat("_Width"), 0.0f) << "slides on from the last hole";
  // The centre travels from 300 / 1080 = 0.28 to 800 / 1080 = 0.74 and is still in the left half
  // after 0.05 s.
  EXPECT_LT(view->_rectController->material->GetVector("_Center").x, 0.5f);
  Run(0.4f);
  Tap(Screen(800, 960));
  EXPECT_EQ(second, 1);
  manager->HideClickView();
  EXPECT_FALSE(view->Owner().ActiveSelf());
}

// Every scroll view on the way up from the target is switched off during the step, not just the
// nearest, so a drag cannot move the target out of its hole. The view has to remember which ones
// it switched off and bring them back, also when the target changes halfway.
TEST_F(TutorialOverlay, ScrollViewsAboveTheTargetComeBackWhenTheStepEnds) {
  auto manager = TutorialManager::Instance();
  auto outer = Make("Outer");
  auto outerScroll = outer->Owner().AddComponent<engine::ScrollRect>();
  auto inner = Make("Inner", outer);
  auto innerScroll = inner->Owner().AddComponent<engine::ScrollRect>();
  auto target = Make("Target", inner);
  // The list is made inline and reached through its child's parent. It is outside the first chain,
  // so it is switched off only once `other` becomes the target.
  auto other = Make("Other", Make("List"));
  auto otherScroll = other->Parent()->Owner().AddComponent<engine::ScrollRect>();
  Overlay();

  manager->ShowTutorialView(target, rootRect, nullptr, false, glm::vec3(0.0f));
  EXPECT_FALSE(outerScroll->IsEnabled());
  EXPECT_FALSE(innerScroll->IsEnabled());
  // A hand tip during the step moves the click target: the first one's scroll views come back.
  manager->ShowHandClickTip(other, rootRect, true, glm::vec3(0.0f));
  EXPECT_TRUE(outerScroll->IsEnabled());
  EXPECT_TRUE(innerScroll->IsEnabled());
  EXPECT_FALSE(otherScroll->IsEnabled());
  manager->HideClickView();
  EXPECT_TRUE(otherScroll->IsEnabled());
}

// The shift of 300 has to be counted from the layout's place each time. Were it added to the
// current place, the fourth opening would stand at 1200.
TEST_F(TutorialOverlay, TheStickerEndCaptionShiftDoesNotAddUpOverReopenings) {
  auto manager = TutorialManager::Instance();
  auto view = Overlay();
  // Read before the first opening, while the caption is still where the layout put it.
  const float laidOut =
      engine::RefCast<RectTransform>(view->_clickContiuneText->GetTransform())->AnchoredPosition().x;
  for (int i = 0; i < 3; ++i) {
    manager->ShowRoleAsideViewStickerEnd(rootRect, "guide.tip.start", nullptr, Types::Direction::Left);
    manager->HideClickView();
  }
  manager->ShowRoleAsideViewStickerEnd(rootRect, "guide.tip.start", nullptr, Types::Direction::Left);
  auto caption = engine::RefCast<RectTransform>(view->_clickContiuneText->GetTransform());
  EXPECT_FLOAT_EQ(caption->AnchoredPosition().x, laidOut + 300.0f);
  manager->HideClickView();
  // The plain guide step uses the same caption object, so it has to undo the shift itself;
  // otherwise it would keep the 300 of the step before.
  manager->ShowRoleAsideView(rootRect, "guide.tip.start", nullptr, Types::Direction::Left);
  EXPECT_FLOAT_EQ(caption->AnchoredPosition().x, laidOut) << "the plain guide step keeps the layout's place";
}

TEST_F(TutorialOverlay, ATouchAnywhereButtonIsBoundEvenWhileHidden) {
  auto view = Overlay();
  int touched = 0;
  // Both switches are off, so the button is hidden, yet the callback must be bound all the same. A
  // tap cannot reach a hidden button, hence the direct Invoke below.
  view->SetTouchAnyEnable(false, false, [&touched] { ++touched; });
  EXPECT_FALSE(view->_clickBtn->Owner().ActiveSelf());
  view->_clickBtn->onClick.Invoke();
  EXPECT_EQ(touched, 1);
}

TEST_F(TutorialOverlay, ClearDropsTheOverlayAndTheNextRequestMakesANewOne) {
  auto manager = TutorialManager::Instance();
  auto first = Overlay();
  manager->Clear();
  // 0.02 s comes to two steps, which gives the cleared overlay time to go before a new one is
  // asked for.
  Run(0.02f);
  auto second = manager->GetTipView();
  ASSERT_TRUE(second);
  // `first` still holds the old view, so the new one cannot have been given the same address by
  // chance.
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_FALSE(manager->IsShowing);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
