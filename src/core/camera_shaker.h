// The battle camera's shaker: the battle driver hands it the shake description of the
// tuning, and exploding bombs and hero skills shake the camera with it. The shake last
// started is kept, so that its caller can scale its magnitude.
#pragma once

#include "config/datas/camera_shake_data.h"
#include "engine/render/camera_shake.h"
#include "engine/scene/component.h"

namespace Pelorin::Tools {

class CameraShaker : public engine::Component {
 public:
  /// The description later shakes use; none until `InitShake`.
  engine::Ref<Match3::Datas::CameraShakeData> ShakeData;
  /// The shake last started; none before the first.
  engine::Ref<engine::ShakeHandle> ShakerInstance;

  void InitShake(engine::Ref<Match3::Datas::CameraShakeData> shakeData);
  /// Starts a shake of this object's camera with the stored description and keeps it.
  /// Without a description nothing shakes: a warning, and the answer is empty.
  engine::Ref<engine::ShakeHandle> ShakeCamera();
};

}  // namespace Pelorin::Tools
