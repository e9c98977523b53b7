// One slot button of the perk loadout: the perk's picture on the back of its kind
// (free or paid) and, for a paid perk, a badge with the count held. The slot being
// edited is scaled up.
#pragma once

#include "config/datas/config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIPropSelectButton : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _PropPayBackImg;
  engine::Ref<engine::UiImage> _PropfreeBackImg;
  engine::Ref<engine::UiImage> _PropCountImg;
  engine::Ref<engine::UiImage> _PropImg;
  engine::Ref<engine::UiText> _PropText;
  /// Plays the swap clip "Default".
  engine::Ref<engine::ClipPlayer> _SelfPorp;
  /// Scaled up while the slot is edited.
  engine::Ref<engine::Transform> _uiProp;
  /// The row of the perk shown.
  engine::Ref<Datas::PropConfig> PropConfig;
  engine::Ref<engine::Tween> _changScaleTween;

  void Awake() override;
  void OnDestroy() override;

  /// Shows a perk at once.
  void SetProp(engine::Ref<Datas::BaseCommodity> record);
  /// Shows a perk after the swap animation's first beat.
  void AnimaSetProp(engine::Ref<Datas::BaseCommodity> record);
  void ChangeScale(bool change);
  /// Refreshes the back and the count from the stock.
  void UpdateInfo();

 private:
  engine::Routine IEAnimaSetProp(engine::Ref<Datas::BaseCommodity> record);
  /// The backs, the badge and the count for `record`'s perk.
  void ShowKind(const engine::Ref<Datas::BaseCommodity>& record);
};

}  // namespace Pelorin::Match3::Views
