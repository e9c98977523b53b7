// The base of everything the UI draws: a colour, a mesh over its rectangle and
// whether it catches pointers. The hit test asks each graphic, topmost first; a
// per-graphic touch filter decides whether a touch inside the rectangle is caught
// here or passes to what lies beneath, as if this graphic were not there.
#pragma once

#include <functional>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Graphic : public UiBehaviour {
 public:
  /// Straight alpha, 0..1; multiplied by the canvas groups above.
  glm::vec4 color{1.0f};
  /// Multiplies `color` as drawn; controls tint their graphic here to show their state.
  glm::vec4 tint{1.0f};
  bool raycastTarget = true;
  /// Drawn with this material; the default one when empty.
  Ref<Material> material;
  /// True catches the touch at this world point; empty catches every touch inside the rectangle.
  std::function<bool(glm::vec3 world)> touchFilter;

  /// The filter's answer for a point already inside the rectangle. Graphics that
  /// cut holes override this.
  virtual bool IsRaycastLocationValid(glm::vec3 world) const;
  /// Whether the hit test stops here: active, a target, inside the rectangle and
  /// every mask above, allowed by the canvas groups and the filter.
  bool Raycast(glm::vec3 world) const;

  /// The triangles to draw, in local units; the default is the rectangle in `color`.
  virtual void PopulateMesh(UiMesh& mesh) const;
  /// The texture the mesh samples; empty draws white.
  virtual Ref<Texture> MainTexture() const { return nullptr; }

  /// What to draw, one mesh per texture: `PopulateMesh` with `MainTexture`, unless
  /// the graphic spreads over several textures (text over atlas pages).
  struct Part {
    UiMesh mesh;
    Ref<Texture> texture;
  };
  virtual void BuildParts(std::vector<Part>& parts) const;
  /// The colour as drawn: `color` x `tint`, with the canvas groups' alpha.
  glm::vec4 DrawColor() const;
};

}  // namespace engine
