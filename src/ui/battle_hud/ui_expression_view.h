// The battle's expression panel: the chooser button by the own hero, the chooser of
// animated expressions and text phrases, the pair of buttons that block and allow the
// opponent's expressions, and the bubbles above both heroes. The panel's script opens
// the chooser, fills it, sends the chosen expression and shows received ones.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"
#include "ui/battle_hud/expressions/ui_expression_items.h"
#include "ui/battle_hud/expressions/ui_expression_props.h"

namespace Pelorin::Match3::Views {

class UIExpressionView : public MonoBase {
 public:
  // The panel's parts; `Init` finds those the layout left empty by their usual names.
  ZIN_SERIALIZED engine::Ref<engine::Button> _chioseExpBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _forbiddenBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _allowedBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _closeChioseBtn;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _ExpImgParent;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _ExpTextParent;
  ZIN_SERIALIZED engine::Ref<UIExpressionImgItem> ExpImgTemplate;
  ZIN_SERIALIZED engine::Ref<UIExpressionTextItem> ExpTextTemplate;
  ZIN_SERIALIZED engine::Ref<UIExpTextPorpItem> _selfTextPorpView;
  ZIN_SERIALIZED engine::Ref<UIExpTextPorpItem> _OtherTextPorpView;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _chioseExpForbidImg;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _expChooseView;

  void Init() override;
  /// Places the expression button by the own hero, at a world position.
  void SetExpressionBtnRtsfm(glm::vec3 pos);

 private:
  void FindParts();
};

}  // namespace Pelorin::Match3::Views
