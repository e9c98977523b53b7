// The bubbles that show one expression: above a hero for two seconds after it was
// sent or received (`UIExpImgPorpItem`), in a chat line until closed
// (`UIExpImgChatItem`), or as a text phrase that the panel's script drives
// (`UIExpTextPorpItem`). Each close reports the side the bubble belongs to.
#pragma once

#include <cstdint>
#include <functional>

#include "config/datas/config_rows.h"
#include "core/ui_expression_spine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIExpressionPropItemBase : public MonoBase {
 public:
  /// Called with `_selfOrOther` whenever the bubble closes.
  std::function<void(std::int32_t)> OnFinishPorp;
  /// Which side the bubble belongs to (the layout sets it).
  ZIN_SERIALIZED std::int32_t _selfOrOther = 0;
  bool IsOpen = false;

  virtual void Init(engine::Ref<Datas::ExpressionConfig> config) { (void)config; }
  using MonoBase::Init;

 protected:
  /// The child "ExpImage" that holds the shown figure.
  engine::Ref<engine::Transform> ImageParent();
  /// Removes the shown figure.
  void ClearExpression();

  engine::Ref<engine::Transform> _imgParent;
};

class UIExpImgPorpItem : public UIExpressionPropItemBase {
 public:
  /// Seconds a bubble stays after its last expression.
  ZIN_HIDDEN static constexpr float kShowSeconds = 2.0f;

  /// Shows the expression's figure ("animation2", looping) with its sound, replacing
  /// any shown one, and closes two seconds after the last call.
  void Init(engine::Ref<Datas::ExpressionConfig> config) override;
  using UIExpressionPropItemBase::Init;
  void Close() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Tween> _lateTweener;
};

class UIExpImgChatItem : public UIExpressionPropItemBase {
 public:
  /// The shown expression's id.
  std::int32_t useid = 0;

  /// Shows expression `id` (idling on "animation1") until closed.
  void Show(std::int32_t id);
  /// Plays "animation2" once on the shown expression.
  void PlayAnim();
  void Close() override;

 private:
  engine::Ref<::Pelorin::Tools::UIExpressionSpine> _spine;
};

/// A text bubble; its script fills and times it.
class UIExpTextPorpItem : public UIExpressionPropItemBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiText> _chioseExpressionText;
  engine::Ref<engine::Tween> _TwDOLateExec;
};

}  // namespace Pelorin::Match3::Views
