#include "core/engine_extensions.h"

#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace Pelorin::Tools {
namespace {

class EngineExtensions : public testing::FrameTest {
 protected:
  engine::Ref<engine::RectTransform> NewRect() {
    auto o = engine::SceneObject::CreateWith<engine::RectTransform>("Rect");
    return engine::RefCast<engine::RectTransform>(o->GetTransform());
  }
};

TEST_F(EngineExtensions, AnchorPresetsMoveFirstAndStretchKeepsTheAnchors) {
  auto r = NewRect();
  RectTransformExtensions::SetAnchor(r, AnchorPresets::HorStretchTop, 1, 2);
  EXPECT_EQ(r->AnchorMin(), glm::vec2(0, 1));
  EXPECT_EQ(r->AnchorMax(), glm::vec2(1, 1));
  EXPECT_EQ(r->AnchoredPosition(), glm::vec2(1, 2));
  RectTransformExtensions::SetAnchor(r, AnchorPresets::BottomStretch, 5, 6);
  EXPECT_EQ(r->AnchorMin(), glm::vec2(0, 1)) << "kept";
  EXPECT_EQ(r->AnchoredPosition(), glm::vec2(5, 6));
  RectTransformExtensions::SetAnchor(r, AnchorPresets::BottonCenter);
  EXPECT_EQ(r->AnchorMin(), glm::vec2(0.5f, 0));
  RectTransformExtensions::SetPivot(r, PivotPresets::TopRight);
  EXPECT_EQ(r->Pivot(), glm::vec2(1, 1));
  RectTransformExtensions::SetPivot(r, static_cast<PivotPresets>(42));
  EXPECT_EQ(r->Pivot(), glm::vec2(1, 1)) << "an unknown preset changes nothing";
}

TEST_F(EngineExtensions, EdgesMoveOneOffsetComponent) {
  auto r = NewRect();
  RectTransformExtensions::SetAnchor(r, AnchorPresets::StretchAll);
  r->SetOffsetMin({3, 4});
  r->SetOffsetMax({-7, -8});
  RectTransformExtensions::SetTop(r, 20);
  EXPECT_EQ(r->OffsetMax(), glm::vec2(-7, -20));
  RectTransformExtensions::SetRight(r, 9);
  EXPECT_EQ(r->OffsetMax(), glm::vec2(-9, -20));
  RectTransformExtensions::SetBottom(r, 11);
  RectTransformExtensions::SetLeft(r, 12);
  EXPECT_EQ(r->OffsetMin(), glm::vec2(12, 11));
}

TEST_F(EngineExtensions, ResetsAndDestroyedTests) {
  auto r = NewRect();
  RectTransformExtensions::SetAnchor(r, AnchorPresets::TopLeft, 4, 4);
  r->SetLocalScale(glm::vec3(3));
  ExtensionMethods::ResetRectTransformation(r);
  EXPECT_EQ(r->AnchoredPosition(), glm::vec2(0));
  EXPECT_EQ(r->AnchorMax(), glm::vec2(0.5f));
  EXPECT_EQ(r->LocalScale(), glm::vec3(1));

  auto go = engine::SceneObject::Create("Thing");
  go->GetTransform()->SetPosition({1, 2, 3});
  ExtensionMethods::ResetTransformation(go->GetTransform());
  EXPECT_EQ(go->GetTransform()->Position(), glm::vec3(0));
  EXPECT_FALSE(ExtensionMethods::IsDestroyed(go));
  EXPECT_FALSE(ExtensionMethods::IsDestroyed(nullptr));
  EXPECT_FALSE(OrlamEngine::Extensions::UObjectExtension::IsNull(go));
  go->DestroyNow();
  EXPECT_TRUE(ExtensionMethods::IsDestroyed(go));
  EXPECT_TRUE(OrlamEngine::Extensions::UObjectExtension::IsNull(go));
  EXPECT_TRUE(OrlamEngine::Extensions::UObjectExtension::IsNull(nullptr));
}

TEST_F(EngineExtensions, HeightComparerOrdersLowestFirst) {
  auto low = engine::SceneObject::Create("Low")->GetTransform();
  auto high = engine::SceneObject::Create("High")->GetTransform();
  auto gone = engine::SceneObject::Create("Gone");
  low->SetPosition({0, 1, 0});
  high->SetPosition({0, 5, 0});
  EXPECT_EQ(TsfmYComparer::Compare(high, low), 1);
  EXPECT_EQ(TsfmYComparer::Compare(low, high), -1);
  EXPECT_EQ(TsfmYComparer::Compare(low, low), 0);
  auto goneTransform = gone->GetTransform();
  gone->DestroyNow();
  EXPECT_EQ(TsfmYComparer::Compare(goneTransform, high), 0);
  EXPECT_EQ(TsfmYComparer::Compare(low, nullptr), 0);
}

}  // namespace
}  // namespace Pelorin::Tools
