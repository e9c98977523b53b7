/*
 * Covers the helpers that extend the engine's own types: rect layout, resets, tests for destroyed
 * objects, the height comparer and the questions asked about value and class types. The layout and
 * scene tests make live objects within the frame fixture, while the type test only reads
 * descriptors and uses no fixture. Many cases fix what happens at the edges, such as null,
 * destroyed objects and unknown presets.
 */
#include "core/engine_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ui/rect_transform.h"
#include "frame_fixture.h"

namespace Pelorin::Tools {
namespace {

class EngineExtensions : public testing::FrameTest {
 protected:
  // The object is created with a RectTransform as its transform, so the cast of the general handle
  // succeeds.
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
  // BottomStretch has no anchors of its own: the position moves to (5, 6) while the anchors stay
  // as HorStretchTop left them.
  RectTransformExtensions::SetAnchor(r, AnchorPresets::BottomStretch, 5, 6);
  EXPECT_EQ(r->AnchorMin(), glm::vec2(0, 1)) << "kept";
  EXPECT_EQ(r->AnchoredPosition(), glm::vec2(5, 6));
  // With no offsets given, the call still sets the anchors.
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
  // Top and right are distances inward from the parent's edge, so they are stored negated: 20
  // becomes an OffsetMax y of -20, and x keeps its -7. Bottom and left go into OffsetMin with
  // their sign unchanged. Each setter leaves the other component alone.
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
  // The reset also moves the anchors, from the top left corner to the middle at 0.5, besides
  // clearing the position and scale.
  ExtensionMethods::ResetRectTransformation(r);
  EXPECT_EQ(r->AnchoredPosition(), glm::vec2(0));
  EXPECT_EQ(r->AnchorMax(), glm::vec2(0.5f));
  EXPECT_EQ(r->LocalScale(), glm::vec3(1));

  auto go = engine::SceneObject::Create("Thing");
  go->GetTransform()->SetPosition({1, 2, 3});
  ExtensionMethods::ResetTransformation(go->GetTransform());
  EXPECT_EQ(go->GetTransform()->Position(), glm::vec3(0));
  EXPECT_FALSE(ExtensionMethods::IsDestroyed(go));
  // The two tests part on null: IsDestroyed answers false because there was never an object to
  // destroy, while IsNull answers true for both null and destroyed.
  EXPECT_FALSE(ExtensionMethods::IsDestroyed(nullptr));
  EXPECT_FALSE(OrlamEngine::Extensions::UObjectExtension::IsNull(go));
  // The handle itself stays set after this; only the object's state changes, which is what both
  // tests must notice.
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
  // The transform handle is taken while the object is alive, so the comparer receives a set handle
  // to something destroyed. That side, like null, makes the result 0 instead of reading a
  // position.
  auto goneTransform = gone->GetTransform();
  gone->DestroyNow();
  EXPECT_EQ(TsfmYComparer::Compare(goneTransform, high), 0);
  EXPECT_EQ(TsfmYComparer::Compare(low, nullptr), 0);
}

TEST(TypeExtension, KindsOfValuesAndTheBaseChainOfAClass) {
  using engine::ValueTypeOf;
  using OrlamEngine::Extensions::TypeExtension;
  // A function type is described by hand here, by its kind alone, and must outlive the table that
  // refers to it.
  engine::ValueType function;
  function.kind = engine::ValueKind::Function;
  struct Case {
    // A reference rather than a copy, so each query gets the engine's own descriptor.
    const engine::ValueType& type;
    bool primitive, list, array, delegate, structOrClass;
  };
  // The kinds exclude one another, with one true per row. Text counts as primitive, and a vec3
  // falls in the same group as a handle to an engine class.
  const Case cases[] = {
      {ValueTypeOf<std::int32_t>(), true, false, false, false, false},
      {ValueTypeOf<std::string>(), true, false, false, false, false},
      {ValueTypeOf<engine::List<std::int32_t>>(), false, true, false, false, false},
      {ValueTypeOf<std::vector<float>>(), false, false, true, false, false},
      {function, false, false, false, true, false},
      {ValueTypeOf<engine::Ref<engine::Transform>>(), false, false, false, false, true},
      {ValueTypeOf<glm::vec3>(), false, false, false, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypeExtension::IsPrimitiveType(c.type), c.primitive);
    EXPECT_EQ(TypeExtension::IsListType(c.type), c.list);
    EXPECT_EQ(TypeExtension::IsArrayType(c.type), c.array);
    EXPECT_EQ(TypeExtension::IsDelegateType(c.type), c.delegate);
    EXPECT_EQ(TypeExtension::IsStructOrClassType(c.type), c.structOrClass);
    EXPECT_EQ(TypeExtension::GetElementTypeInArrayOrList(c.type) != nullptr, c.list || c.array);
  }
  // Compares addresses, so the element type must be the shared descriptor of the number type and
  // not an equal copy.
  EXPECT_EQ(TypeExtension::GetElementTypeInArrayOrList(ValueTypeOf<engine::List<std::int32_t>>()),
            &ValueTypeOf<std::int32_t>());

  const auto& transform = *engine::TypeInfo::Of(typeid(engine::RectTransform));
  const auto& component = *engine::TypeInfo::Of(typeid(engine::Component));
  // The chain runs from the furthest base down to the class itself and leaves out the root. Giving
  // a class as its own stopping point yields an empty chain.
  const auto chain = TypeExtension::GetBaseTypes(transform);
  ASSERT_FALSE(chain.empty());
  EXPECT_EQ(chain.back(), &transform);
  EXPECT_NE(chain.front()->name, "Object") << "the root is where the chain stops";
  EXPECT_TRUE(TypeExtension::GetBaseTypes(component, &component).empty());
  // Casting is allowed from a class to itself and up to a base, but not down.
  EXPECT_TRUE(TypeExtension::CanCastableTo(transform, transform));
  EXPECT_TRUE(TypeExtension::CanCastableTo(transform, component));
  EXPECT_FALSE(TypeExtension::CanCastableTo(component, transform));
  const auto derived = TypeExtension::GetDerivedTypes(component);
  EXPECT_NE(std::ranges::find(derived, &transform), derived.end());
  EXPECT_NE(std::ranges::find(derived, &component), derived.end()) << "itself included";
}

}  // namespace
}  // namespace Pelorin::Tools
