/*
 * Gathers vertices and indices into one pending batch and hands it to the device when something
 * the batch depends on changes. DrawQuad goes through DrawMesh, which has Reserve flush if needed
 * before it appends. Texture and material belong to the pending batch, while stencil, view and
 * viewport outlive a flush, so their setters flush before storing a new value. Whatever is pending
 * last reaches the device only when Flush runs.
 */
#include "engine/render/batcher.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace engine {
namespace {
// Indices are 16 bits wide and count from the start of the batch, which caps it at 65535 vertices.
constexpr std::size_t kMaxVertices = std::numeric_limits<std::uint16_t>::max();
constexpr std::uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

void Batcher::SetView(const glm::mat4& viewProjection, glm::ivec4 viewport) {
  Flush();
  _view = viewProjection;
  if (viewport == glm::ivec4(0)) viewport = {0, 0, _device->TargetSize().x, _device->TargetSize().y};
  _viewport = viewport;
}

void Batcher::SetCanvasView() {
  const glm::vec2 size = _device->TargetSize();
  SetView(glm::ortho(0.0f, size.x, size.y, 0.0f, -1.0f, 1.0f));
}

void Batcher::SetStencil(const StencilState& stencil) {
  if (stencil == _stencil) return;
  Flush();
  _stencil = stencil;
}

bool Batcher::Joins(const Ref<Texture>& texture, const Ref<Material>& material) const {
  return !_vertices.empty() && texture == _texture && material == _material;
}

void Batcher::Reserve(const Ref<Texture>& texture, const Ref<Material>& material, std::size_t vertexCount) {
  // With 65532 vertices pending a quad would make 65536, so the batch is sent first and the quad
  // starts the next one.
  if (!Joins(texture, material) || _vertices.size() + vertexCount > kMaxVertices) Flush();
  _texture = texture;
  _material = material;
}

void Batcher::DrawQuad(const std::array<Vertex, 4>& corners, const Ref<Texture>& texture,
                       const Ref<Material>& material) {
  DrawMesh(corners, kQuadIndices, texture, material);
  ++_stats.quads;
}

void Batcher::DrawMesh(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Ref<Texture>& texture, const Ref<Material>& material) {
  if (vertices.empty() || indices.empty()) return;
  if (vertices.size() > kMaxVertices) return;  // no caller builds meshes this large
  const Ref<Texture>& tex = texture ? texture : Texture::White();
  const Ref<Material>& mat = material ? material : Material::Default();
  Reserve(tex, mat, vertices.size());
  // Must be read after Reserve, which may have emptied the batch. With 8 vertices pending, a
  // quad's indices become 8, 9, 10, 8, 10, 11.
  const auto base = static_cast<std::uint16_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  for (auto i : indices)
    if (i < vertices.size()) _indices.push_back(static_cast<std::uint16_t>(base + i));
  _stats.vertices += static_cast<int>(vertices.size());
}

void Batcher::Clear(std::optional<Color> color, bool stencil) {
  Flush();
  if (_viewport == glm::ivec4(0)) _viewport = {0, 0, _device->TargetSize().x, _device->TargetSize().y};
  _device->Clear(_viewport, color, stencil);
}

void Batcher::Flush() {
  if (_vertices.empty()) return;
  if (_viewport == glm::ivec4(0)) _viewport = {0, 0, _device->TargetSize().x, _device->TargetSize().y};
  DrawBatch batch{_texture, _material, _stencil, _view, _viewport, _vertices, _indices};
  _device->Draw(batch);
  ++_stats.drawCalls;
  _vertices.clear();
  _indices.clear();
  // Dropping the references keeps an idle batcher from holding on to a texture or material.
  _texture.Reset();
  _material.Reset();
}

}  // namespace engine
