// The short pop tip: it grows in a quarter second, stays for about two seconds
// and shrinks away by itself; asking again while it is fully shown keeps its timer.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UISimplePopTip : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _tipPopView;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _tipTxt;

  void ShowTipInfo();
  void HideTipInfo();
  void SetTipString(std::string txt);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Tween> _scaleTweener;
};

}  // namespace Pelorin::Match3::Views
