// The time rank (a timed activity ranked by score, with rewards by place) and the
// tournament hall. Their behaviour is their scripts'; these classes fix the parts
// each script drives and the entry points the popup queue, the home page and the
// scripts call. The records are the scripts' own tables of the activity.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/list.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/ladder_records.h"
#include "records/lua_datas/season_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"
#include "script_host/views/recycling_scroller.h"

namespace Pelorin::Match3::Views {

/// The rewards of one place; its behaviour comes from a script's patch.
class UITimeRankItemGiftContent : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _cardViewGift;
  engine::Ref<engine::SceneObject> _commonGift;
  engine::Ref<engine::RectTransform> _contentRect;

  using MonoBase::Init;
  virtual void Init(LuaDatas::List<LuaDatas::PrizeItem> prizes);
};

/// The play modes of the activity, one picture each; its behaviour comes from a script's patch.
class UITimeRankModeTipView : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _imgPrefab;
  engine::Ref<engine::RectTransform> _iconContainer;

  using MonoBase::Init;
  void Init(const std::vector<std::int32_t>& modeList);
};

/// One row of the time rank: place, name, score and the place's rewards.
class UITimeRankItemView : public RecyclingScrollerCell {
 public:
  engine::Ref<engine::UiText> _indexText;
  engine::Ref<engine::UiText> _pNameText;
  engine::Ref<engine::UiText> _pCupText;
  engine::Ref<engine::UiImage> _pIconImage;
  engine::Ref<engine::UiImage> _indexImage;
  engine::Ref<engine::Button> _pSlectBtn;
  engine::Ref<engine::SceneObject> _selfBg;
  engine::Ref<engine::SceneObject> _otherBg;
  engine::Ref<UITimeRankItemGiftContent> _giftContent;

  /// Hands the row to the cell's script; nothing without one. The prizes are a list of
  /// their own (not a view of one script table) so that a script can hand any of them.
  void ShowPlayerInfo(engine::Ref<LuaDatas::ActivityRankItem> rank, std::int32_t index,
                      engine::List<engine::Ref<LuaDatas::PrizeItem>> prizes);
};

class UITimeRankScrollContent : public MonoBase {
 public:
  engine::Ref<RecyclingScroller> _pageScroller;
  engine::Ref<engine::RectTransform> _scrollerRectTrans;
  engine::Ref<UITimeRankItemView> _uIRankListItemPrefab;
  engine::Ref<LuaDatas::ActivityInfo> _activityInfo;

  void Init() override;
};

/// The time rank's panel; the popup queue opens it for the time rank and for the
/// advanced ranking, from two layouts.
class UITimeRankPanelView : public PopupWindow {
 public:
  engine::Ref<engine::Button> _playButton;
  engine::Ref<engine::Button> _backButton;
  engine::Ref<engine::Button> _rewardButton;
  engine::Ref<engine::Button> _playModeTipButton;
  engine::Ref<engine::UiText> _timeText;
  engine::Ref<engine::SceneObject> _lockInner;
  engine::Ref<engine::SceneObject> _flyCoinObj;
  engine::Ref<engine::SceneObject> _prizeImgObj;
  engine::Ref<engine::SceneObject> _prizeUICardObj;
  engine::Ref<engine::SceneObject> _prizePerkObj;
  engine::Ref<UITimeRankScrollContent> _scrollContent;
  engine::Ref<UITimeRankModeTipView> _timeRankModeTipView;

  using PopupWindow::Init;
  /// The queue's form: the popup's kind and direction, then the script's "Init".
  void Init(Types::PopupWindowType winType, bool isPositive) override;
  void Init() override;
  void Open(bool isPositive) override;
  bool MobileBackDismiss() override;
  void Close() override;
};

/// The home page's entry to the time rank.
class UITimeRankButton : public MonoBase {
 public:
  engine::Ref<engine::Button> _activityBtn;
  engine::Ref<engine::UiText> _activityTime;
  engine::Ref<engine::UiText> _rankText;
  engine::Ref<engine::UiImage> _rankCircleBg;
  engine::Ref<engine::UiText> _rewardRankText;
  engine::Ref<engine::SceneObject> _rankingObj;
  engine::Ref<engine::SceneObject> _rewardObj;
  engine::Ref<engine::SceneObject> _redPoint;
  engine::Ref<engine::Tween> _activeTimeDown;
  /// When the activity ends (milliseconds since 1970).
  std::int64_t EndTime = 0;

  using MonoBase::Init;
  void Init(engine::Ref<LuaDatas::RewardActivityResult> activity);
};

/// One row of the daily tournament ranking; its script draws it.
class UITournamentDailyRankItemView : public RecyclingScrollerCell {
 public:
  engine::Ref<engine::UiText> _indexText;
  engine::Ref<engine::UiText> _pNameText;
  engine::Ref<engine::UiText> _pCupText;
  engine::Ref<engine::UiText> _pTeamNameText;
  engine::Ref<engine::UiImage> _pIconImage;
  engine::Ref<engine::UiImage> _pFlagImage;
  engine::Ref<engine::Button> _pSlectBtn;
  engine::Ref<engine::SceneObject> _selfBg;
  engine::Ref<engine::SceneObject> _otherBg;
  engine::Ref<engine::UiImage> _rankIdxImg;
};

/// The tournament hall, where the player enters a tournament play mode.
class UITournamentMatchHallPresenter : public MonoBase {
 public:
  using MonoBase::Open;
  /// The hall for a play mode (none after a tournament battle); the script's answer.
  bool Open(engine::Ref<LuaDatas::TournamentPlayModeConfig> mode);
  void Close() override;
};

}  // namespace Pelorin::Match3::Views
