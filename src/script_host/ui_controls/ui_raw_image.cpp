/*
 * Requests a load from two places, a changed address and waking, both of which go through
 * LoadImage. Sizing and drawing are separate from that path and depend only on whether a texture
 * is present.
 */
#include "script_host/ui_controls/ui_raw_image.h"

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/rect_transform.h"

namespace OrlamEngine::UI {

void UIRawImage::SetImageAddress(std::string address) {
  PATCHABLE(SetImageAddress, address);
  // Setting the same address again does not start another load.
  if (address == m_ImageAddress) return;
  m_ImageAddress = std::move(address);
  LoadImage();
}

void UIRawImage::SetIsSetNativeSize(bool value) {
  PATCHABLE(SetIsSetNativeSize, value);
  if (value == m_IsSetNativeSize) return;
  m_IsSetNativeSize = value;
  if (texture) SetNativeSize();
}

// The scripts' patch loads the address; the compiled body has nothing to load from.
void UIRawImage::LoadImage() { PATCHABLE(LoadImage); }

void UIRawImage::OnLoadComplete(std::string address, engine::Ref<engine::Object> asset,
                                engine::Ref<engine::Object> userData) {
  PATCHABLE(OnLoadComplete, address, asset, userData);
}

void UIRawImage::Awake() {
  engine::RawImage::Awake();
  LoadImage();
}

void UIRawImage::PopulateMesh(engine::UiMesh& mesh) const {
  if (!texture) return;
  engine::RawImage::PopulateMesh(mesh);
}

// The caller must have checked texture, which is dereferenced here. The size follows the part
// shown: a 256 by 128 texture with a uvRect of 0.5 by 1 gives 128 by 128.
void UIRawImage::SetNativeSize() {
  auto rect = engine::RefCast<engine::RectTransform>(Owner().GetTransform());
  if (!rect) return;
  rect->SetSizeDelta({static_cast<float>(texture->Width()) * uvRect.width,
                      static_cast<float>(texture->Height()) * uvRect.height});
}

}  // namespace OrlamEngine::UI
