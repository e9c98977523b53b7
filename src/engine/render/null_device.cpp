/*
 * Stands in for a real device by recording clears and draw calls instead of drawing, so a caller
 * can inspect what was submitted.
 */
#include "engine/render/render_device.h"

namespace engine {

void NullDevice::Clear(glm::ivec4, std::optional<Color> color, bool) {
  ++clears;
  if (color) _clear = *color;
}

void NullDevice::Draw(const DrawBatch& batch) {
  Call c;
  // Id 0 and an empty name record a batch without a texture; a missing material is recorded
  // likewise.
  c.textureId = batch.texture ? batch.texture->Id() : 0;
  c.textureName = batch.texture ? batch.texture->Name() : std::string();
  c.shader = batch.material ? batch.material->Shader() : std::string();
  c.materialId = batch.material ? batch.material->Id() : 0;
  c.stencil = batch.stencil;
  c.vertexCount = static_cast<int>(batch.vertices.size());
  c.indexCount = static_cast<int>(batch.indices.size());
  // Vertices are copied so the record outlives the batch; indices are only counted.
  c.vertices.assign(batch.vertices.begin(), batch.vertices.end());
  calls.push_back(std::move(c));
}

std::optional<Image> NullDevice::ReadPixels() {
  // The whole picture is the last clear colour made opaque; recorded draws leave no mark on it.
  return Image(_size.x, _size.y, _clear.WithAlpha(1.0f).ToColor32());
}

}  // namespace engine
