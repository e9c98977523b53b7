// The battle's play-mode information panel. Its behaviour lives wholly in its
// script; the fields are the parts the script works with.
#pragma once

#include "battle/net_service.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Presenters {

class ModePresenter : public Views::MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Button> _infoBtn;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _infoView;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _infoItemPre;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _modeItemContent;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _modeBountryHunterObj;
  ZIN_SERIALIZED engine::Ref<engine::Button> _modeItemInfoBtn;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _modeItemInfoView;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _modeItemInfoArrow;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _midBackImgTansf;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _modeUILayer;
  bool _openstate = false;
  engine::Ref<engine::Tween> TWWaitClose;
  engine::Ref<Services::NetService> _netService;

  /// Calls the panel script's "Init" when the panel carries a script.
  void Init() override;
};

}  // namespace Pelorin::Match3::Presenters
