/*
 * Resets transforms, places rectangles from presets and edge insets, and answers questions about
 * objects and described types. The preset enums index two constant tables; a preset without an
 * entry gives an empty optional, and the setter then leaves that property alone. The transform and
 * rectangle setters use their reference without testing it, so callers must pass a live one, while
 * the comparer and the null tests accept empty ones. The type questions read the kind of a
 * ValueType or follow the base links of a TypeInfo, and change neither.
 */
#include "core/engine_extensions.h"

#include <array>
#include <optional>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
using Anchors = std::pair<glm::vec2, glm::vec2>;

// The enum value is the index, so the rows must stay in the order of AnchorPresets. Each row is
// the minimum and then the maximum anchor, with y growing upwards: HorStretchTop is 13 and gives
// (0, 1) to (1, 1), the full width along the top edge.
std::optional<Anchors> AnchorsOf(AnchorPresets preset) {
  static const std::array<std::optional<Anchors>, 17> kTable = {{
      Anchors{{0, 1}, {0, 1}},
      Anchors{{0.5f, 1}, {0.5f, 1}},
      Anchors{{1, 1}, {1, 1}},
      Anchors{{0, 0.5f}, {0, 0.5f}},
      Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}},
      Anchors{{1, 0.5f}, {1, 0.5f}},
      Anchors{{0, 0}, {0, 0}},
      Anchors{{0.5f, 0}, {0.5f, 0}},
      Anchors{{1, 0}, {1, 0}},
      std::nullopt,  // BottomStretch keeps the anchors
      Anchors{{0, 0}, {0, 1}},
      Anchors{{1, 0}, {1, 1}},
      Anchors{{0.5f, 0}, {0.5f, 1}},
      Anchors{{0, 1}, {1, 1}},
      Anchors{{0, 0.5f}, {1, 0.5f}},
      Anchors{{0, 0}, {1, 0}},
      Anchors{{0, 0}, {1, 1}},
  }};
  // A negative preset becomes a huge unsigned number in the cast, so one upper bound rejects both
  // ends: -1 and 17 both give no anchors.
  const auto at = static_cast<std::size_t>(preset);
  return at < kTable.size() ? kTable[at] : std::nullopt;
}

std::optional<glm::vec2> PivotOf(PivotPresets preset) {
  static const std::array<glm::vec2, 9> kTable = {{
      {0, 1},
      {0.5f, 1},
      {1, 1},
      {0, 0.5f},
      {0.5f, 0.5f},
      {1, 0.5f},
      {0, 0},
      {0.5f, 0},
      {1, 0},
  }};
  // The same cast and bound as for the anchors; here 9 is the first number past the table.
  const auto at = static_cast<std::size_t>(preset);
  if (at >= kTable.size()) return std::nullopt;
  return kTable[at];
}
}  // namespace

glm::vec3 ExtensionMethods::GetV3(const glm::vec3& v) {
  PATCHABLE_STATIC(ExtensionMethods, GetV3, v);
  return glm::vec3(v.x, v.y, v.z);
}

void ExtensionMethods::ResetTransformation(const engine::Ref<engine::Transform>& trans) {
  PATCHABLE_STATIC(ExtensionMethods, ResetTransformation, trans);
  // The position is the world one although rotation and scale are local: under a parent at (5, 0,
  // 0) the object lands on the world origin, not on its parent.
  trans->SetPosition(glm::vec3(0));
  // glm::quat takes w first, so this is the identity rotation.
  trans->SetLocalRotation(glm::quat(1, 0, 0, 0));
  trans->SetLocalScale(glm::vec3(1));
}

void ExtensionMethods::ResetRectTransformation(const engine::Ref<engine::RectTransform>& rtrans) {
  PATCHABLE_STATIC(ExtensionMethods, ResetRectTransformation, rtrans);
  rtrans->SetAnchoredPosition({0, 0});
  rtrans->SetAnchorMin({0.5f, 0.5f});
  rtrans->SetAnchorMax({0.5f, 0.5f});
  rtrans->SetPivot({0.5f, 0.5f});
  rtrans->SetLocalRotation(glm::quat(1, 0, 0, 0));
  rtrans->SetLocalScale(glm::vec3(1));
}

bool ExtensionMethods::IsDestroyed(const engine::Ref<engine::SceneObject>& go) {
  PATCHABLE_STATIC(ExtensionMethods, IsDestroyed, go);
  // The empty test comes first so that an unset reference is never followed; it counts as not
  // destroyed, whereas UObjectExtension::IsNull is true for it.
  return !go.IsEmpty() && go->IsDestroyed();
}

void RectTransformExtensions::SetAnchor(const engine::Ref<engine::RectTransform>& source,
                                        AnchorPresets allign, float offsetX, float offsetY) {
  PATCHABLE_STATIC(RectTransformExtensions, SetAnchor, source, allign, offsetX, offsetY);
  source->SetAnchoredPosition({offsetX, offsetY});
  if (auto anchors = AnchorsOf(allign)) source->SetAnchors(anchors->first, anchors->second);
}

void RectTransformExtensions::SetPivot(const engine::Ref<engine::RectTransform>& source,
                                       PivotPresets preset) {
  PATCHABLE_STATIC(RectTransformExtensions, SetPivot, source, preset);
  if (auto pivot = PivotOf(preset)) source->SetPivot(*pivot);
}

void RectTransformExtensions::SetLeft(const engine::Ref<engine::RectTransform>& rt, float left) {
  PATCHABLE_STATIC(RectTransformExtensions, SetLeft, rt, left);
  // The minimum offset holds the left and bottom edges together, so y is read back to keep the
  // bottom where it is.
  rt->SetOffsetMin({left, rt->OffsetMin().y});
}

void RectTransformExtensions::SetRight(const engine::Ref<engine::RectTransform>& rt, float right) {
  PATCHABLE_STATIC(RectTransformExtensions, SetRight, rt, right);
  // The maximum offset grows rightwards, so an inset is stored negated: a right of 20 becomes x =
  // -20, which pulls the edge 20 units inwards.
  rt->SetOffsetMax({-right, rt->OffsetMax().y});
}

void RectTransformExtensions::SetTop(const engine::Ref<engine::RectTransform>& rt, float top) {
  PATCHABLE_STATIC(RectTransformExtensions, SetTop, rt, top);
  // Negated as in SetRight, because y grows upwards; x is read back to keep the right edge.
  rt->SetOffsetMax({rt->OffsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(const engine::Ref<engine::RectTransform>& rt, float bottom) {
  PATCHABLE_STATIC(RectTransformExtensions, SetBottom, rt, bottom);
  // Inwards is upwards here, so the inset keeps its sign.
  rt->SetOffsetMin({rt->OffsetMin().x, bottom});
}

int TsfmYComparer::Compare(const engine::Ref<engine::Transform>& left,
                           const engine::Ref<engine::Transform>& right) {
  PATCHABLE_STATIC(TsfmYComparer, Compare, left, right);
  // Must stay ahead of the Position() reads, which need both references.
  if (!left || !right) return 0;
  const float a = left->Position().y, b = right->Position().y;
  return a > b ? 1 : a == b ? 0 : -1;
}

}  // namespace Pelorin::Tools

namespace OrlamEngine::Extensions {

bool UObjectExtension::IsNull(const engine::Ref<engine::Object>& obj) {
  PATCHABLE_STATIC(UObjectExtension, IsNull, obj);
  return !obj;
}

bool UObjectExtension::IsValid(const engine::Ref<engine::Object>& obj) {
  PATCHABLE_STATIC(UObjectExtension, IsValid, obj);
  return static_cast<bool>(obj);
}

}  // namespace OrlamEngine::Extensions

namespace OrlamEngine::Extensions {

// The scripts see no type descriptors, so these have no patch slots.
using engine::TypeInfo;
using engine::ValueKind;
using engine::ValueType;

// Direction matters: a derived class casts to its base, but a base does not cast to its derived
// class.
bool TypeExtension::CanCastableTo(const TypeInfo& from, const TypeInfo& to) { return from.IsA(to); }

bool TypeExtension::IsStaticClass(const TypeInfo& type) {
  // Any way to make an instance settles the answer before the members are looked at. A type with
  // no fields and no methods passes both loops and counts as static.
  if (type.create || type.construct || type.isEnum) return false;
  for (const auto& field : type.fields)
    if (!field.isStatic) return false;
  for (const auto& method : type.methods)
    if (!method.isStatic) return false;
  return true;
}

bool TypeExtension::IsClassType(const ValueType& type) { return type.kind == ValueKind::Object; }

bool TypeExtension::IsStructType(const ValueType& type) {
  return type.kind == ValueKind::Value || type.kind == ValueKind::Vector;
}

bool TypeExtension::IsArrayOrListType(const ValueType& type) { return IsListType(type) || IsArrayType(type); }

bool TypeExtension::IsListType(const ValueType& type) { return type.kind == ValueKind::List; }

bool TypeExtension::IsArrayType(const ValueType& type) { return type.kind == ValueKind::Array; }

bool TypeExtension::IsPrimitiveType(const ValueType& type) {
  // Enumerations have a kind of their own and fall to the default, so they are not primitive here;
  // IsEnumType answers for them.
  switch (type.kind) {
    case ValueKind::Bool:
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::String: return true;
    default: return false;
  }
}

bool TypeExtension::IsEnumType(const ValueType& type) { return type.kind == ValueKind::Enum; }

bool TypeExtension::IsDelegateType(const ValueType& type) {
  return type.kind == ValueKind::Function || type.kind == ValueKind::Event;
}

bool TypeExtension::IsStructOrClassType(const ValueType& type) {
  return IsClassType(type) || IsStructType(type);
}

const ValueType* TypeExtension::GetElementTypeInArrayOrList(const ValueType& type) {
  // Hands back the pointer that the description holds; no new descriptor is made.
  return IsArrayOrListType(type) ? type.element : nullptr;
}

std::vector<const TypeInfo*> TypeExtension::GetBaseTypes(const TypeInfo& type, const TypeInfo* suspendType) {
  if (!suspendType) suspendType = TypeInfo::Of(typeid(engine::Object));
  std::vector<const TypeInfo*> chain;
  // Inserting at the front turns the upward walk round: for C under B under A, with A directly
  // below the stop type, the result is A, B, C. A stop type that is not among the bases is never
  // met, so the walk runs to the end of the chain and returns all of it.
  for (const TypeInfo* t = &type; t && t != suspendType; t = t->base) chain.insert(chain.begin(), t);
  return chain;
}

std::vector<const TypeInfo*> TypeExtension::GetDerivedTypes(const TypeInfo& baseType) {
  std::vector<const TypeInfo*> derived;
  // Tests each registered type in turn, so the result follows the order of TypeInfo::All().
  for (const TypeInfo* type : TypeInfo::All())
    if (type && type->IsA(baseType)) derived.push_back(type);
  return derived;
}

}  // namespace OrlamEngine::Extensions
