// The on-fire video reward popup, which offers the on-fire rewards for a watched
// rewarded advert, and the day and milestone cells of the daily sign-in popup. Their
// behaviour is their scripts': each operation runs the script function of its name.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/render/material.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/season_records.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/reward_item_view.h"

namespace Pelorin::Tools {
class LurvikTools;
}

namespace Pelorin::Match3::Views {

class UIOnfireVidoeRewardView : public PopupWindow {
 public:
  engine::Ref<RewardItemView> _rewardItemTemplate;
  engine::Ref<engine::Button> _btnClose;
  engine::Ref<engine::Button> _btnWatchAd;
  engine::Ref<engine::UiText> _timeTxt;
  engine::Ref<engine::Transform> _content;
  engine::RoutineHandle Timing;
  std::vector<engine::Ref<LuaDatas::BaseCommodity>> adRwdList;

  using PopupWindow::Init;
  using PopupWindow::Open;
  /// The script's "initView".
  void Init(bool isPositive);
  void Open(bool isPositive) override;
  void AddRwdToContent();
  void Close() override;
  void OnClickWatchAd();
  void WatchAdVideo();
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result);
  void FinishFly();
  bool MobileBackDismiss() override;

  /// From the popup queue: `Init` with the queued flag.
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType type, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
};

/// One day of the sign-in popup.
class UISignDayItemView : public MonoBase {
 public:
  std::int32_t DayIndex = 0;
  /// The prize picture's size in the normal state, canvas pixels.
  float _normalPrizeSize = 154.0f;
  engine::Ref<engine::SceneObject> _normalBack;
  engine::Ref<engine::SceneObject> _selectedBack;
  std::vector<engine::Ref<engine::UiText>> _dayTexts;
  engine::Ref<engine::SceneObject> _prizeImg;
  engine::Ref<engine::SceneObject> _blackMask;
  engine::Ref<engine::SceneObject> _checkMark;
  engine::Ref<engine::SceneObject> _missed;
  engine::Ref<engine::UiText> _normalCountText;
  engine::Ref<engine::UiText> _selectedCountText;
  engine::Ref<engine::ClipPlayer> _anim;
  engine::Ref<engine::SceneObject> _lightAnim;
  engine::Ref<UICardView> _cardTemplate;
  engine::Ref<UIClickInfoView> _InfoView;
  engine::Ref<engine::Button> _InfoClick;
  engine::Ref<engine::Transform> _uiTrans;
  engine::Ref<engine::SceneObject> _uiRelogin;
  engine::Ref<LuaDatas::BaseCommodity> _selfCom;
  engine::Ref<LuaDatas::SignRewardInfo> Info;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Ref<UICardView> _card;
};

/// A milestone of the sign-in popup.
class UISignTargetView : public MonoBase {
 public:
  float _normalPrizeSize = 115.0f;
  engine::Ref<engine::UiImage> _prizeImg;
  engine::Ref<engine::SceneObject> _light;
  engine::Ref<engine::SceneObject> _normalPnl;
  engine::Ref<engine::SceneObject> _checkedPnl;
  engine::Ref<engine::UiText> _dayText;
  engine::Ref<engine::UiText> _countText;
  engine::Ref<UICardView> _cardTemplate;
  engine::Ref<engine::Material> _hsvMat;
  engine::Ref<LuaDatas::SignRewardInfo> Info;
  engine::Ref<UICardView> _card;
  engine::Ref<engine::RectTransform> _rtsfm;
  engine::Ref<Pelorin::Tools::LurvikTools> _lurvikTools;
  engine::Ref<engine::Material> _mat;
  engine::Ref<UIClickInfoView> _InfoView;
  engine::Ref<engine::Button> _InfoClick;
  engine::Ref<LuaDatas::BaseCommodity> _selfCom;
};

}  // namespace Pelorin::Match3::Views
