#include "engine/ui/ui_renderer.h"

#include <optional>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/render_pass.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_order.h"

namespace engine {

namespace {

Vertex ToVertex(const UiVertex& v) {
  auto byte = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
  Vertex out;
  out.position = v.position;
  out.uv = v.uv;
  out.color = Color32(byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a));
  out.local = v.local;
  return out;
}

UiVertex Mix(const UiVertex& a, const UiVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
          a.color + (b.color - a.color) * t, a.local + (b.local - a.local) * t};
}

/// Cuts a triangle to the part inside `clip` (screen pixels), as a fan.
std::vector<UiVertex> ClipTriangle(const UiVertex* tri, const Rect& clip) {
  std::vector<UiVertex> poly(tri, tri + 3), next;
  auto cut = [&](int axis, float bound, bool keepBelow) {
    next.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const UiVertex& a = poly[i];
      const UiVertex& b = poly[(i + 1) % poly.size()];
      float da = a.position[axis] - bound, db = b.position[axis] - bound;
      bool ina = keepBelow ? da <= 0 : da >= 0, inb = keepBelow ? db <= 0 : db >= 0;
      if (ina) next.push_back(a);
      if (ina != inb) next.push_back(Mix(a, b, da / (da - db)));
    }
    poly.swap(next);
  };
  cut(0, clip.x, false);
  cut(0, clip.XMax(), true);
  cut(1, clip.y, false);
  cut(1, clip.YMax(), true);
  return poly;
}

struct Painter {
  Batcher& batcher;
  Ref<Canvas> root;
  std::vector<Graphic::Part> parts;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;

  /// Takes `graphic`'s mesh to screen pixels, clipped when asked, and draws it.
  void Paint(const Graphic& graphic, const std::optional<Rect>& clip) {
    parts.clear();
    graphic.BuildParts(parts);
    for (auto& part : parts) Paint(graphic, part.mesh, part.texture, clip);
  }

  void Paint(const Graphic& graphic, UiMesh& mesh, const Ref<Texture>& texture,
             const std::optional<Rect>& clip) {
    if (mesh.indices.empty()) return;
    const glm::mat4& toWorld = graphic.GetTransform()->LocalToWorld();
    for (auto& v : mesh.vertices)
      v.position = root->WorldToScreen(glm::vec3(toWorld * glm::vec4(v.position, 0, 1)));
    vertices.clear();
    indices.clear();
    if (!clip) {
      for (const auto& v : mesh.vertices) vertices.push_back(ToVertex(v));
      indices = mesh.indices;
    } else {
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        UiVertex tri[3] = {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                           mesh.vertices[mesh.indices[i + 2]]};
        auto poly = ClipTriangle(tri, *clip);
        if (poly.size() < 3) continue;
        auto base = static_cast<std::uint16_t>(vertices.size());
        for (const auto& v : poly) vertices.push_back(ToVertex(v));
        for (std::size_t k = 1; k + 1 < poly.size(); ++k)
          indices.insert(indices.end(), {base, static_cast<std::uint16_t>(base + k),
                                         static_cast<std::uint16_t>(base + k + 1)});
      }
    }
    if (!indices.empty()) batcher.DrawMesh(vertices, indices, texture, graphic.material);
  }

  Rect ScreenRect(const RectTransform& rect) const {
    glm::vec2 lo{1e30f}, hi{-1e30f};
    for (const auto& c : rect.GetWorldCorners()) {
      glm::vec2 p = root->WorldToScreen(c);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
  }

  void Walk(const SceneObject& object, int depth, std::optional<Rect> clip, bool groupRoot) {
    if (!object.ActiveInHierarchy()) return;
    auto canvas = object.GetComponent<Canvas>();
    // A nested canvas that sorts itself draws in its own group.
    if (!groupRoot && canvas && canvas->IsEnabled() && canvas->OverrideSorting()) return;
    auto mask = object.GetComponent<Mask>();
    auto maskGraphic = mask && mask->IsEnabled() ? object.GetComponent<Graphic>() : nullptr;
    StencilState inside =
        depth > 0 ? StencilState::Exactly(static_cast<std::uint8_t>(depth)) : StencilState::Off();
    batcher.SetStencil(inside);
    for (const auto& g : object.GetComponents<Graphic>()) {
      if (!g->IsEnabled() || g == maskGraphic) continue;
      Paint(*g, clip);
    }
    if (maskGraphic) {
      auto d = static_cast<std::uint8_t>(depth + 1);
      batcher.SetStencil(StencilState::PushNested(d));
      Paint(*maskGraphic, clip);
      if (mask->showMaskGraphic) {
        batcher.SetStencil(StencilState::Exactly(d));
        Paint(*maskGraphic, clip);
      }
      ++depth;
    }
    auto clipper = object.GetComponent<RectMask2D>();
    if (clipper && clipper->IsEnabled()) {
      Rect r = ScreenRect(*RefCast<RectTransform>(object.GetTransform()));
      clip = clip ? clip->Intersect(r) : r;
    }
    for (const auto& child : object.GetTransform()->Children())
      if (auto o = child->GetSceneObject()) Walk(*o, depth, clip, false);
    if (maskGraphic) {
      batcher.SetStencil(StencilState::PopNested(static_cast<std::uint8_t>(depth)));
      Paint(*maskGraphic, clip);
    }
  }
};

}  // namespace

void UiRenderer::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  RenderPass::AddOverlay(100, "ui", [](Batcher& batcher) { Draw(batcher); });
}

void UiRenderer::Draw(Batcher& batcher) {
  auto groups = CollectUiDrawGroups();
  if (groups.empty()) return;
  batcher.SetCanvasView();
  batcher.Clear(std::nullopt, true);
  for (const auto& group : groups) {
    Painter painter{batcher, group.canvas->RootCanvas(), {}, {}, {}};
    painter.Walk(group.canvas->Owner(), 0, std::nullopt, true);
  }
  batcher.SetStencil(StencilState::Off());
}

}  // namespace engine
