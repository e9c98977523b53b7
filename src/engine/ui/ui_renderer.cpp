#include "engine/ui/ui_renderer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/render/render_pass.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"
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

/// A graphic's mesh in screen pixels, waiting to be drawn.
struct PendingMesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  Ref<Texture> texture;
  Ref<Material> material;
  Rect bounds;
  int layer = 0;  // how many meshes of another texture or material lie under it
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

bool SameBatch(const PendingMesh& a, const PendingMesh& b) {
  return a.texture == b.texture && a.material == b.material;
}

/// The meshes of one stretch of the tree drawn under one stencil state, in tree order,
/// drawn so that meshes of one texture and material join: a mesh goes on the lowest
/// layer above every earlier mesh it overlaps (on that mesh's layer when they batch
/// together, above it otherwise); then layer by layer, each texture's meshes together,
/// in tree order among themselves. What overlaps keeps its order, so the picture is the
/// same as drawing in tree order, with fewer changes of texture.
class MeshLayers {
 public:
  void Add(PendingMesh mesh) {
    for (const auto& earlier : _meshes)
      if (Overlap(earlier.bounds, mesh.bounds))
        mesh.layer = std::max(mesh.layer, earlier.layer + (SameBatch(earlier, mesh) ? 0 : 1));
    _meshes.push_back(std::move(mesh));
  }

  void DrawAll(Batcher& batcher) {
    if (_meshes.empty()) return;
    // A batch's rank on its layer: where its first mesh of that layer came in the tree.
    std::vector<std::size_t> rank(_meshes.size());
    for (std::size_t i = 0; i < _meshes.size(); ++i) {
      rank[i] = i;
      for (std::size_t j = 0; j < i; ++j)
        if (_meshes[j].layer == _meshes[i].layer && SameBatch(_meshes[j], _meshes[i])) {
          rank[i] = rank[j];
          break;
        }
    }
    std::vector<std::size_t> sequence(_meshes.size());
    for (std::size_t i = 0; i < sequence.size(); ++i) sequence[i] = i;
    std::sort(sequence.begin(), sequence.end(), [&](std::size_t a, std::size_t b) {
      if (_meshes[a].layer != _meshes[b].layer) return _meshes[a].layer < _meshes[b].layer;
      return rank[a] != rank[b] ? rank[a] < rank[b] : a < b;
    });
    for (auto i : sequence) {
      const auto& m = _meshes[i];
      batcher.DrawMesh(m.vertices, m.indices, m.texture, m.material);
    }
    _meshes.clear();
  }

 private:
  std::vector<PendingMesh> _meshes;
};

/// A plain-coloured mesh drawn from the white block of the interface's sprite sheet, so that
/// it joins the pictures around it: every vertex samples the block's middle. Returns that
/// sheet's texture.
Ref<Texture> OnSheetWhite(std::vector<Vertex>& vertices) {
  auto& sheet = SpriteSheet::Named(UiRenderer::kSheet);
  auto white = sheet.Find("white");
  if (!white) white = sheet.Add("white", Image(8, 8, Color32(255, 255, 255, 255)));
  if (!white) return Texture::White();
  const glm::vec4 uv = white->Uv();
  const glm::vec2 middle{(uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f};
  for (auto& v : vertices) v.uv = middle;
  return white->GetTexture();
}

struct Painter {
  Batcher& batcher;
  Ref<Canvas> root;
  std::vector<Graphic::Part> parts;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  MeshLayers pending;

  /// Sets the stencil state for what follows; the meshes waiting under the old one are drawn first.
  void SetStencil(const StencilState& stencil) {
    if (stencil == batcher.Stencil()) return;
    pending.DrawAll(batcher);
    batcher.SetStencil(stencil);
  }

  /// Draws what waits; the tree's walk is over.
  void Finish() { pending.DrawAll(batcher); }

  /// Takes `graphic`'s mesh to screen pixels, clipped when asked, and queues it.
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
    if (indices.empty()) return;
    glm::vec2 lo{1e30f}, hi{-1e30f};
    for (const auto& v : vertices) {
      lo = glm::min(lo, glm::vec2(v.position));
      hi = glm::max(hi, glm::vec2(v.position));
    }
    const auto& material = graphic.material ? graphic.material : Material::Default();
    auto drawn = texture ? texture : Texture::White();
    if (drawn == Texture::White() && material == Material::Default()) drawn = OnSheetWhite(vertices);
    pending.Add({vertices, indices, drawn, material, Rect::FromMinMax(lo, hi)});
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
    SetStencil(inside);
    for (const auto& g : object.GetComponents<Graphic>()) {
      if (!g->IsEnabled() || g == maskGraphic) continue;
      Paint(*g, clip);
    }
    if (maskGraphic) {
      auto d = static_cast<std::uint8_t>(depth + 1);
      SetStencil(StencilState::PushNested(d));
      Paint(*maskGraphic, clip);
      if (mask->showMaskGraphic) {
        SetStencil(StencilState::Exactly(d));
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
      SetStencil(StencilState::PopNested(static_cast<std::uint8_t>(depth)));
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
    // A camera whose place is under this canvas draws first.
    if (RenderPass::DrawCamerasAmongCanvases(batcher, group.sortingOrder)) {
      batcher.SetCanvasView();
      batcher.Clear(std::nullopt, true);
    }
    Painter painter{batcher, group.canvas->RootCanvas(), {}, {}, {}, {}};
    painter.Walk(group.canvas->Owner(), 0, std::nullopt, true);
    painter.Finish();
  }
  batcher.SetStencil(StencilState::Off());
}

}  // namespace engine
