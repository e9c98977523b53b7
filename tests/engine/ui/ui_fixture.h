// Shared by the UI tests: a clean scene with one overlay canvas filling the
// 1080 x 1920 screen, helpers to make rectangles and to drive a finger.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

struct RectSetup {
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f}, size{100.0f};
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Shutdown();
    Time::Reset();
    EventSystem::Reset();
    Canvas::SetScreenSize({1080, 1920});
    auto root = SceneObject::CreateWith<RectTransform>("Canvas");
    canvas = root->AddComponent<Canvas>();
    rootRect = RefCast<RectTransform>(root->GetTransform());
  }
  void TearDown() override {
    SceneManager::Shutdown();
    EventSystem::Reset();
  }

  static Ref<RectTransform> Make(const std::string& name, const Ref<RectTransform>& parent,
                                 const RectSetup& s = {}) {
    auto o = SceneObject::CreateWith<RectTransform>(name, parent);
    auto r = RefCast<RectTransform>(o->GetTransform());
    r->SetAnchors(s.anchorMin, s.anchorMax);
    r->SetPivot(s.pivot);
    r->SetSizeDelta(s.size);
    r->SetAnchoredPosition(s.position);
    return r;
  }
  Ref<RectTransform> Make(const std::string& name, const RectSetup& s = {}) {
    return Make(name, rootRect, s);
  }

  /// Screen pixels (top left origin) of the canvas point (x, y up from the lower left).
  static glm::vec2 Screen(float x, float y) { return {x, 1920.0f - y}; }
  static void Pointer(InputEventKind kind, glm::vec2 screen, int id = 1) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = id;
    e.position = screen;
    EventSystem::Feed(e);
  }
  static void Tap(glm::vec2 screen) {
    Pointer(InputEventKind::PointerDown, screen);
    Pointer(InputEventKind::PointerUp, screen);
  }
  /// Down at `from`, `steps` moves to `to`, up there.
  static void Drag(glm::vec2 from, glm::vec2 to, int steps = 4, bool release = true) {
    Pointer(InputEventKind::PointerDown, from);
    for (int i = 1; i <= steps; ++i)
      Pointer(InputEventKind::PointerMove,
              from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    if (release) Pointer(InputEventKind::PointerUp, to);
  }

  Ref<Canvas> canvas;
  Ref<RectTransform> rootRect;
};

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, float eps = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}

}  // namespace engine::testing
