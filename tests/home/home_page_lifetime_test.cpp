// The home page's parts that point at each other let go when the page's scene ends.
#include <gtest/gtest.h>

#include "core/frame_fixture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "home/page_view.h"
#include "home/ui_home_bottom_view.h"

namespace Pelorin::Match3::Views {
namespace {

using HomePageLifetime = Tools::testing::FrameTest;

TEST_F(HomePageLifetime, TheTabBarAndThePagerAreFreedWithTheirScene) {
  auto bar =
      engine::SceneObject::CreateWith<engine::RectTransform>("TabBar")->AddComponent<UIHomeBottomView>();
  auto pager = engine::SceneObject::CreateWith<engine::RectTransform>("Pages")->AddComponent<PageView>();
  bar->uiPageView = pager;  // as the home controller links them
  pager->uIHomeBottomView = bar;
  Steps(2);
  const engine::Weak<UIHomeBottomView> barLeft(bar);
  const engine::Weak<PageView> pagerLeft(pager);
  bar = nullptr, pager = nullptr;
  engine::SceneManager::Shutdown();
  Steps(1);
  EXPECT_FALSE(barLeft.Raw());
  EXPECT_FALSE(pagerLeft.Raw());
}

}  // namespace
}  // namespace Pelorin::Match3::Views
