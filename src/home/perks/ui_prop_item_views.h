// The small views of the perk loadout: a list entry in two kinds (free and paid) on
// one base, the perk picture with its count badge, the pop container that holds the
// list, and the animated gift box. They show what the loadout computes and report a
// tap through `OnClickPerks`; none of them changes the stock or the slots.
#pragma once

#include <functional>

#include "config/datas/config_rows.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "home/perks/perks_use_state.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIPropBaseItemview : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _propUnlockImg;
  engine::Ref<engine::UiImage> _propImg;
  engine::Ref<engine::UiImage> _propMaskImg;
  engine::Ref<engine::UiImage> _propSelectMaskImg;
  /// The bubble of the "selected" tip.
  engine::Ref<engine::UiImage> _propDesImg;
  engine::Ref<engine::UiText> _propDesText;
  engine::Ref<engine::UiText> _propNameText;
  /// The tap area of the entry.
  engine::Ref<engine::Button> _propSelcetBtn;
  std::int32_t PropId = 0;
  engine::Ref<Datas::PropConfig> PropConfig;
  /// The entry's own stock record {count, id}.
  engine::Ref<Datas::BaseCommodity> Commodity;
  Datas::PerksUseState UseState = Datas::PerksUseState::None;
  std::function<void(engine::Ref<UIPropBaseItemview>)> OnClickPerks;
  /// The pending hide of the "selected" tip.
  engine::Ref<engine::Tween> _useTipTweener;

  void Awake() override;
  void OnDestroy() override;

  /// Fills the name and picture and hides both masks.
  void Init() override;
  /// Called once by the loadout when it builds its list.
  virtual void Init(engine::Ref<Datas::PropConfig> row, engine::Ref<Datas::BaseCommodity> record,
                    Datas::PerksUseState state);
  virtual void SetSelectDisplayState(bool isSelected);
  virtual void UpdateInfo(engine::Ref<Datas::BaseCommodity> record);
  /// Hides the "selected" bubble and clears its text.
  virtual void RefreshInfo();
  /// Shows the "selected" bubble for a second, or hides a fully shown one at once.
  void ShowSelectTipAnimation();

 protected:
  /// Replaces the tap area's listeners by the click sound, the callback and, for a
  /// perk in a slot, the "selected" bubble.
  void ListenToTap();
  void ReportTap();

 private:
  void HideTipAnimated();
  /// The list is built while its container is hidden, before the entries wake: the
  /// first set-up finds the parts itself.
  bool _partsFound = false;
};

class UIPropFreeItemview : public UIPropBaseItemview {
 public:
  void Init() override;
  void Init(engine::Ref<Datas::PropConfig> row, engine::Ref<Datas::BaseCommodity> record,
            Datas::PerksUseState state) override;
  void SetSelectDisplayState(bool isSelected) override;
  void UpdateInfo(engine::Ref<Datas::BaseCommodity> record) override;
};

class UIPropPayItemview : public UIPropBaseItemview {
 public:
  engine::Ref<engine::UiImage> _propCountImg;
  engine::Ref<engine::UiText> _propCountText;
  /// The "+" button shown while the player has none.
  engine::Ref<engine::Button> _propAddBtn;
  engine::Ref<engine::Sprite> _payBackground;
  engine::Ref<engine::Sprite> _lockBackground;

  void Awake() override;
  void Init() override;
  void Init(engine::Ref<Datas::PropConfig> row, engine::Ref<Datas::BaseCommodity> record,
            Datas::PerksUseState state) override;
  void SetSelectDisplayState(bool isSelected) override;
  void UpdateInfo(engine::Ref<Datas::BaseCommodity> record) override;

 private:
  /// The badge with the count while the player holds some, else the "+" and the mask.
  void ShowStock();
};

/// A perk picture on the back of its kind, with a count badge.
class UIPropsItem : public MonoBase {
 public:
  engine::Ref<engine::UiImage> _PropCountImg;
  engine::Ref<engine::UiText> _PropCounttext;
  engine::Ref<engine::UiImage> _backImg;
  engine::Ref<engine::UiImage> _roleImg;
  engine::Ref<engine::Sprite> _payBackground;
  engine::Ref<engine::Sprite> _freeBackground;
  engine::Ref<Datas::PropConfig> PropsConfig;

  void Awake() override;
  using MonoBase::Init;
  /// Shows `row`'s picture; a count other than 0 shows the badge, except on a free perk.
  void Init(engine::Ref<Datas::PropConfig> row, std::int32_t count);
};

/// The pop container of the perk list; the back key closes it.
class UiPropPopView : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _popContainer;

  void Awake() override;
  void Open() override;
  void Close() override;
  bool MobileBackDismiss() override;
};

/// The perk gift box; its owner's scripts open it and hear when it has opened or left.
class UIPropBoxAnim : public MonoBase {
 public:
  /// State machine with the trigger "set" and the booleans "open" and "exit".
  engine::Ref<engine::Animator> porpBoxAnim;
  std::function<void()> OnOpenedBox;
  std::function<void()> OnBoxExit;

  void Awake() override;
  void Init() override;
  void OpenBox();
  void ExitBox();
  /// Clip events of the box's animations.
  void OpenedBox();
  void BoxExit();
};

}  // namespace Pelorin::Match3::Views
