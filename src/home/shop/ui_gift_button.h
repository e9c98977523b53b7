// The home page's button of one offer or timed activity: an icon, a time label and a
// red dot; a tap opens the offer's popup. Its look, countdown and tap live in its
// script, which each `Init` form hands its record to. It closes itself when the hub
// says its activity has ended.
#pragma once

#include <cstdint>

#include "core/signal_bus_types.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "platform/local_data_manager.h"
#include "records/lua_datas/gift_records.h"
#include "records/lua_datas/season_records.h"
#include "script_host/views/mono_base.h"
#include "ui/rewards/ver2_activity_manager.h"

namespace Pelorin::Match3::Views {

class UIGiftButton : public MonoBase {
 public:
  void Awake() override;
  void OnDestroy() override;

  using MonoBase::Init;
  /// A first-generation activity's button.
  void Init(engine::Ref<LuaDatas::RewardActivityResult> result);
  /// A second-generation activity's button; `showTime` shows its countdown.
  void Init(engine::Ref<LuaDatas::ActivityInfoListV2> entry, bool showTime);
  /// An offer's button: the form the gift manager uses.
  void Init(engine::Ref<LuaDatas::GiftData> giftData);
  /// The claim state of an ended activity: the claim text and the red dot, until its
  /// show time after the end has passed, when the button goes.
  void ShowTimeState(engine::Ref<LuaDatas::ActivityInfoListV2> entry);
  void SetRedPoint(bool show);
  /// The hub's `OnCloseGiftBtn`: this button goes when its activity is the one that ended.
  void ChangeStage(Types::ActivityType activityType);
  void Close() override;

  LuaDatas::ActivityType _selfActivitytype = LuaDatas::ActivityType::None;
  engine::Ref<engine::Button> _activityBtn;
  engine::Ref<engine::UiImage> _activityImg;
  engine::Ref<engine::UiText> _activityTime;
  std::int32_t _selfGiftType = 0;
  engine::Ref<engine::SceneObject> _redPoint;
  engine::Ref<engine::Tween> _activeTimeDown;
  engine::Ref<engine::Sprite> _btnSprite;
  std::int64_t showTime = 0;
  /// Set by the script: the activity cache `ShowTimeState` reads, and the red dots' store.
  engine::Ref<Managers::Ver2ActivityManager> ver2ActManager;
  engine::Ref<Managers::LocalDataManager> localDataManger;
};

}  // namespace Pelorin::Match3::Views
