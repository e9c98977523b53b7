/*
 * Passes a point through the rectangle, masks, groups and filter in turn to answer hit tests, and
 * builds the default one-quad mesh in the group-faded colour.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Graphic::IsRaycastLocationValid(glm::vec3 world) const { return !touchFilter || touchFilter(world); }

bool Graphic::Raycast(glm::vec3 world) const {
  if (!raycastTarget || !IsActiveAndEnabled()) return false;
  auto rect = GetRectTransform();
  if (!rect || !rect->ContainsWorldPoint(world)) return false;
  const SceneObject& owner = Owner();
  return InsideMasks(owner, world) && CanvasGroup::AllowsRaycasts(owner) && IsRaycastLocationValid(world);
}

void Graphic::PopulateMesh(UiMesh& mesh) const {
  if (auto rect = GetRectTransform()) mesh.AddQuad(rect->GetRect(), {0, 0, 1, 1}, DrawColor());
}

void Graphic::BuildParts(std::vector<Part>& parts) const {
  parts.emplace_back();
  PopulateMesh(parts.back().mesh);
  parts.back().texture = MainTexture();
}

glm::vec4 Graphic::DrawColor() const {
  glm::vec4 c = color * tint;
  // Groups scale only the alpha: 0.8 under two enabled groups of 0.5 draws at 0.2.
  if (auto owner = GetSceneObject()) c.a *= CanvasGroup::AlphaOf(*owner);
  return c;
}

bool InsideMasks(const SceneObject& object, glm::vec3 world) {
  // Starts at the parent, so a mask on the object itself does not limit its own hits.
  for (auto t = object.GetTransform()->Parent(); t; t = t->Parent()) {
    const SceneObject& o = t->Owner();
    auto rect = RefCast<RectTransform>(t);
    if (!rect) continue;
    auto mask = o.GetComponent<Mask>();
    auto clip = o.GetComponent<RectMask2D>();
    bool masking = (mask && mask->IsEnabled()) || (clip && clip->IsEnabled());
    // Nested masks intersect: the point must lie inside each one that is enabled.
    if (masking && !rect->ContainsWorldPoint(world)) return false;
  }
  return true;
}

}  // namespace engine
