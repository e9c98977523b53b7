/*
 * Stores a shake description and starts camera shakes from it on the owner, keeping the latest
 * handle.
 */
#include "core/camera_shaker.h"

#include "core/pl_debug.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

void CameraShaker::InitShake(engine::Ref<Match3::Datas::CameraShakeData> shakeData) {
  PATCHABLE(InitShake, shakeData);
  ShakeData = std::move(shakeData);
}

engine::Ref<engine::ShakeHandle> CameraShaker::ShakeCamera() {
  PATCHABLE(ShakeCamera);
  if (!ShakeData) {
    PLDebug::LogWarning("CameraShaker: no shake data, the camera stays still");
    // `ShakerInstance` is left as it was, so it may still hold an earlier shake.
    return nullptr;
  }
  auto shake = Owner().GetComponent<engine::CameraShake>();
  // The shake component is added on first use and found again by later calls.
  if (!shake) shake = Owner().AddComponent<engine::CameraShake>();
  ShakerInstance = shake->Shake(ShakeData->Settings());
  return ShakerInstance;
}

}  // namespace Pelorin::Tools
