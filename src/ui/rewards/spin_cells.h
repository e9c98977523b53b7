// The cells and panels of the scripts' spin popup: the wheel cells that show one prize
// each, and the panels whose turning, upgrading and progress the scripts drive (only
// their parts and per-frame hooks are compiled).
#pragma once

#include <cstdint>
#include <vector>

#include "config/datas/meta_config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"
#include "ui/rewards/reward_item_view.h"

namespace Pelorin::Match3::Views {

/// A cell of the inner wheel: its prize, and the turning and selected glows.
class SpinRotaryCell : public MonoBase {
 public:
  enum class EffType : std::int32_t { turn = 0, select = 1, all = 2 };

  engine::Ref<engine::SceneObject> _turnEff;
  engine::Ref<engine::SceneObject> _seletEff;
  engine::Ref<engine::Transform> _prizeParent;
  engine::Ref<engine::SceneObject> _rewardItemItem;
  engine::Ref<RewardItemView> _prizeItem;

  void Init() override;
  /// Fills the cell once: a cell that shows a prize keeps it.
  void SetPrize(engine::Ref<Datas::SpinReward> spinReward);
  void ShowEff(EffType efftype, bool isShow);
  void HideAllEff();
  /// Hides the turning glow a tenth of a second later.
  engine::Routine HideEffAni();
};

/// A cell of the outer ring: a new prize shrinks the old one away and grows in.
class SpinOutRotaryCell : public MonoBase {
 public:
  engine::Ref<engine::Transform> _prizeParent;
  engine::Ref<engine::SceneObject> _rewardItemItem;
  engine::Ref<RewardItemView> _prizeItem;

  void SetPrize(engine::Ref<Datas::SpinReward> spinReward);
  void OnDestroy() override;

  static constexpr float kSwapSeconds = 0.2f;

 private:
  engine::Ref<RewardItemView> MakeCell(const engine::Ref<Datas::SpinReward>& spinReward);
  engine::Ref<engine::Tween> _swap;
};

class UISpinProgressView : public MonoBase {
 public:
  engine::Ref<engine::RectTransform> _progressRtsfm;
};

class UISpinInsideRotate : public MonoBase {
 public:
  engine::Ref<engine::Transform> rewardImgTran;
  engine::Ref<engine::Transform> eff_TurnFrame;
  engine::Ref<engine::Transform> eff_SelectFrame;
  std::vector<engine::Ref<SpinRotaryCell>> rewardCellArr;
  engine::Ref<engine::SceneObject> _insideMask;
  engine::Ref<engine::SceneObject> _showPrizeobj;
  engine::Ref<engine::SceneObject> _prizeobj;
  engine::Ref<engine::Transform> _prizeParent;
  engine::Ref<engine::Transform> _defprizeParent;
  /// The script's "Update", every frame.
  void Update() override;
};

class UISpinOutSideRotate : public MonoBase {};

class UISpinPrizeRotate : public MonoBase {
 public:
  /// The script's "FixedUpdate", every fixed step.
  void FixedUpdate() override;
};

/// A wheel panel of the scripts' spin popup.
class UIBaseSpin : public MonoBase {
 public:
  engine::Ref<UISpinProgressView> _spinStarScrollbar;
  engine::Ref<engine::UiText> _upgradeText;
  engine::Ref<engine::UiText> _rotateNeedCountText;
  engine::Ref<engine::UiText> _unlockAtText;
  engine::Ref<engine::UiText> _needMoneyText;
  engine::Ref<engine::Button> _rotateSpin;
  engine::Ref<engine::Button> _upGradeBtn;
  engine::Ref<engine::Button> _spinMoneyBtn;
  engine::Ref<UISpinPrizeRotate> _uISpinPrizeRotate;
  engine::Ref<UISpinInsideRotate> _uISpinInsideRotate;
  std::vector<engine::Ref<Datas::SpinConfig>> _spinsCommodities;
  engine::Ref<engine::ClipPlayer> _rotateAnim;
};

class UINormalSpin : public UIBaseSpin {};
class UISuperSpin : public UIBaseSpin {};

}  // namespace Pelorin::Match3::Views
