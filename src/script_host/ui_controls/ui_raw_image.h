// A texture image that names its picture by address. Loading by address is the
// scripts' business: they patch `LoadImage` and `OnLoadComplete`, which do nothing
// of their own.
#pragma once

#include <string>

#include "engine/ui/graphics/ui_image.h"

namespace OrlamEngine::UI {

class UIRawImage : public engine::RawImage {
 public:
  std::string m_ImageAddress;
  bool m_IsSetNativeSize = true;

  const std::string& GetImageAddress() const noexcept { return m_ImageAddress; }
  /// A different address loads it.
  void SetImageAddress(std::string address);
  bool GetIsSetNativeSize() const noexcept { return m_IsSetNativeSize; }
  /// A change resizes a shown texture to its pixels, whichever way the switch went.
  void SetIsSetNativeSize(bool value);

  void LoadImage();
  void OnLoadComplete(std::string address, engine::Ref<engine::Object> asset,
                      engine::Ref<engine::Object> userData);

  void Awake() override;
  /// Draws nothing without a texture.
  void PopulateMesh(engine::UiMesh& mesh) const override;

 private:
  void SetNativeSize();
};

}  // namespace OrlamEngine::UI
