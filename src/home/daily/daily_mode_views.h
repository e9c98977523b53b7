// The home page's entry to the daily mode: the button shows once the player has the
// cups for it, counts down to the mode's change, keeps a red dot until the mode's
// information was looked at, and asks the server again when the period ends. The
// information window lists the modes on offer, one row each.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/list.h"

#include "config/datas/config_rows.h"
#include "engine/anim/clip_player.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "records/daily_mode_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// The daily mode button's red dot.
class UIDailyModeBtnRed : public MonoBase {
 public:
  engine::Ref<engine::ClipPlayer> _redAnim;

  /// Takes the dot's animation player from its own object.
  void Init() override;
  /// False closes the dot; true opens it and plays its animation.
  void SetRedState(bool state);
};

class UIDailyModeBtn : public MonoBase {
 public:
  /// The period's end is taken 30 s late, so the server has moved on when it is asked.
  static constexpr std::int64_t kUpdateGraceMs = 30'000;
  /// An answer whose end already passed gets a day from now instead.
  static constexpr std::int64_t kFallbackPeriodMs = 86'400'000;

  ZIN_SERIALIZED engine::Ref<engine::Button> _infoBtn;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _timeDown;
  ZIN_SERIALIZED engine::Ref<UIDailyModeBtnRed> uIDailyModeBtnRed;
  /// The running one-second ticker.
  engine::Ref<engine::Tween> _dailytimeTweener;

  /// Wires the information button and the dot, then checks the mode.
  void Init() override;
  /// Shows the button while the mode runs and the player has the cups for it.
  void CheckDailyMode();
  /// Asks the server for the mode's state.
  void GetSpecialInfo();
  /// The click sound, then shows the button.
  void OpenDailyMode();
  /// False also remembers that the player has seen the current mode.
  void SetRedState(bool state);
  void Open() override;
  void Close() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void OnInfoClick();
  void Tick(std::int64_t updateTime);
  void OnSpecialInfo(const engine::Ref<Datas::RSpecialUnlock>& answer);
  void KillTicker();
  /// The best cups at which the server last said the mode is still locked: the cups
  /// reached here ask it again only once they grow past them.
  std::int32_t _deniedAtCup = -1;
};

/// One row of the information window: a mode's picture and description.
class UIDailyModeInfoItem : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _modeImage;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _infoText;

  void Awake() override;
  using MonoBase::Init;
  void Init(const engine::Ref<Datas::IdConfig>& idConfig);
};

/// The daily mode's information window; its script fills the rows.
class UIMainDailModeInfoView : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Button> _closeBtn;
  ZIN_SERIALIZED engine::Ref<engine::Button> _outCloseBtn;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _infoItemTemplate;
  ZIN_SERIALIZED engine::Ref<engine::Transform> _infoItemsParent;
  /// The rows the script made.
  engine::List<engine::Ref<UIDailyModeInfoItem>> _uIDailyModeInfoItems =
      engine::List<engine::Ref<UIDailyModeInfoItem>>::New();

  void Awake() override;
  /// Forwards to the script's "Init".
  void Init() override;
};

}  // namespace Pelorin::Match3::Views
