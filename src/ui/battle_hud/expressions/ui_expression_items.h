// The expression chooser's items: an animated expression or a text phrase the player
// can pick, reporting its id when tapped. The season pass and sticker screens show
// animated items too, as rewards.
#pragma once

#include <cstdint>
#include <functional>

#include "config/datas/config_rows.h"
#include "core/ui_expression_spine.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIExpressionItemBase : public MonoBase {
 public:
  /// Called with the expression id when the item is tapped.
  std::function<void(std::int32_t)> OnclickExpItem;

  virtual void Init(engine::Ref<Datas::ExpressionConfig> config) { (void)config; }
  using MonoBase::Init;

 protected:
  /// Taps on `button` report the kept expression's id.
  void ReportTaps(const engine::Ref<engine::Button>& button, std::int32_t id);
};

class UIExpressionImgItem : public UIExpressionItemBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _chioseExpressionImg;
  ZIN_SERIALIZED engine::Ref<engine::Button> _chioseThisBtn;
  engine::Ref<Datas::ExpressionConfig> _expressionConfig;

  /// Shows the expression's figure (looping "animation1") and reports taps; the default
  /// expression 900 is a still picture that reports nothing.
  void Init(engine::Ref<Datas::ExpressionConfig> config) override;
  using UIExpressionItemBase::Init;

  /// The id of the still default expression.
  ZIN_HIDDEN static constexpr std::int32_t kDefaultExpression = 900;

 private:
  engine::Ref<::Pelorin::Tools::UIExpressionSpine> _spine;
};

class UIExpressionTextItem : public UIExpressionItemBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiText> _chioseExpressionText;
  ZIN_SERIALIZED engine::Ref<engine::Button> _chioseThisBtn;
  engine::Ref<Datas::ExpressionConfig> _expressionConfig;

  /// Shows the phrase in the player's language (its own text when none) and reports taps.
  void Init(engine::Ref<Datas::ExpressionConfig> config) override;
  using UIExpressionItemBase::Init;
};

}  // namespace Pelorin::Match3::Views
