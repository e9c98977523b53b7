// The win streak: a timed activity in which won battles in a row climb a ladder of
// prizes and lost ones fill a panel. Most of its popup is its script's; the compiled
// side claims the prize and flies it home, unlocks the streak again after its losses,
// clears the loss count, counts down to the activity's end and grows the progress bar.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "home/cards/ui_card_view.h"
#include "home/cards/ui_click_info_view.h"
#include "net/http_service.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/season_records.h"
#include "script_host/views/mono_base.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/ui_prop_prize_view.h"
#include "ui/season/season_pass_views.h"

namespace Pelorin::Match3::Views {

/// The panel of lost battles.
class UIWinStreakLosePnl : public MonoBase {
 public:
  engine::Ref<engine::UiText> _winCount;
  std::vector<engine::Ref<engine::UiImage>> _loseImages;
  engine::Ref<engine::SceneObject> _losePic;

  using MonoBase::Init;
  void Init(engine::Ref<LuaDatas::RewardActivityResult> uIWinStreakactive);
};

/// The bar of the streak's progress; its script sets it, the resize routine grows it.
class UIWinStreakProgress : public MonoBase {
 public:
  float _minWidth = 0.0f;
  float _maxWidth = 0.0f;
  engine::Ref<engine::RectTransform> _progressRtsfm;
  std::function<void()> OnProgressComplete;
  engine::RoutineHandle _routineHandle;
  engine::Ref<engine::UiImage> _progressImg;
  engine::UiImage::Type _imgType = engine::UiImage::Type::Simple;
  float _progress = 0.0f;

  void Init() override;
  void SetDefProgre(std::int32_t max, std::int32_t val);
  void SetData(std::int32_t val, std::int32_t max);
  void SetDataWithoutCallback(std::int32_t val, std::int32_t max);
  float GetProgress();
  /// Resizes the bar from `pos` to `v2Pos` over `delay` seconds, one frame at a time.
  engine::Routine TweenMoveToPos(glm::vec2 pos, glm::vec2 v2Pos, float delay, bool needCallback);
  /// Runs the resize routine on the scheduler for the script and keeps its handle.
  void StartTweenMoveToPos(glm::vec2 pos, glm::vec2 v2Pos, float delay, bool needCallback);

 private:
  std::int32_t _moves = 0;
};

/// The prize the streak offers now, and its claim button.
class UIWinStreakGetPrize : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _priceObj;
  engine::Ref<engine::UiImage> _prizeImg;
  engine::Ref<UICardView> _prizeCard;
  engine::Ref<engine::Button> _getPrizeButton;
  engine::Ref<engine::UiText> _prizeCountText;
  engine::Ref<LuaDatas::ActivityInfo> _activityInfo;
  std::function<void(engine::Ref<engine::Transform>)> OnClickPrize;

  void Init() override;
  void Open() override;
  void Close() override;
  void UPdataPrize(engine::Ref<LuaDatas::ActivityInfo> activityInfo,
                   engine::Ref<engine::Transform> transform);
};

/// One step of the streak's ladder.
class UIWinProgressItem : public MonoBase {
 public:
  engine::Ref<engine::SceneObject> _getedImg;
  engine::Ref<engine::SceneObject> _nowGetImg;
  engine::Ref<engine::UiImage> _prizeImg;
  engine::Ref<UICardView> _prizeCard;
  engine::Ref<UIPropPrizeView> _Prop;
  engine::Ref<engine::UiText> _uINumberText;
  engine::Ref<LuaDatas::ActivityInfo> _activityInfo;
  std::int32_t PrizeIndex = 0;
  std::int32_t WinIndex = 0;
  engine::Ref<UIClickInfoView> _InfoView;
  engine::Ref<engine::Button> _InfoClick;
  engine::Ref<LuaDatas::RewardListItem> _selfCom;

  using MonoBase::Init;
  void Init(engine::Ref<LuaDatas::ActivityInfo> activityInfo, std::int32_t index);
  void UpdateItemState(engine::Ref<LuaDatas::ActivityInfo> activityInfo);
};

class UIWinStreakView : public PopupWindow {
 public:
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _unlockBtn;
  engine::Ref<engine::Button> _infoBtn;
  engine::Ref<engine::UiText> _titleText;
  engine::Ref<UIWinStreakLosePnl> _uIWinStreakLosePnl;
  engine::Ref<UIWinStreakProgress> _uIWinStreakProgress;
  engine::Ref<UIWinStreakGetPrize> _uIWinStreakGetPrize;
  engine::Ref<UIWinProgressItem> _progressItemTemplate;
  std::vector<engine::Ref<UIWinProgressItem>> _progressItems;
  engine::Ref<engine::SceneObject> _infoPanel;
  engine::Ref<LuaDatas::RewardActivityResult> _uIWinStreakactive;
  engine::Ref<engine::Tween> _winActiveTimeDown;
  std::int32_t _activeCount = 0;
  engine::Ref<Services::HttpService> _httpService;
  engine::Ref<engine::Transform> _starTransfron;
  engine::Ref<engine::UiText> _winStreakTimeText;
  engine::Ref<engine::SceneObject> _SPInfoView;
  engine::Ref<engine::Transform> _nowGetPrize;
  engine::Ref<engine::Transform> _allGetPrize;
  engine::Ref<SeasonPassGiftItem> _SPinfoItemTemplate;
  std::vector<engine::Ref<SeasonPassGiftItem>> _sPinfoItems;
  engine::Ref<engine::UiText> _SPTimeDown;
  engine::Ref<engine::Tween> _ctSeasonPassTimeDown;

  using PopupWindow::Init;
  using PopupWindow::Open;
  /// "Open" with false, then the script's "Init".
  void Init() override;
  void Open(bool isPositive) override;
  bool MobileBackDismiss() override;
  void UpdataBtnState();
  void CloseVictoryView();
  void Closeinfo();
  void FinishProgress();
  void ClickPrize(engine::Ref<engine::Transform> transform);
  void GetSeasonpassVip();
  void FinishFly();
  void FinishBox();
  void Close() override;
  void ShowSPItemInfo();
  void seasonpassTimeDown();

  /// Claims the streak's prize and flies it from `_starTransfron`.
  void GetPrize();
  /// Unlocks the streak after its losses; on success the loss count is cleared.
  void CleanFile();
  /// Clears the loss count of the cached activity and redraws its panel and buttons.
  void ResetFailCount();
  /// Counts down to the activity's end once a second; at the end the popup closes.
  void TimeDown();
  /// "26:5:3": the whole hours, minutes and seconds of `leftMs`, each a plain number.
  static std::string HoursMinutesSeconds(std::int64_t leftMs);
  /// The countdown's line, "{0}" being the time left.
  ZIN_HIDDEN static constexpr const char* kTimeLeftText = "winstreak.time.left";

  /// From the popup queue: `Init`, then `Open` with the queued flag.
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType type, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  /// The script subscribes the popup to the hub's `OnCloseVictory`; the popup drops
  /// its handler when destroyed.
  void ListenCloseVictory();
  void OnDestroy() override;

 private:
  void TickTimeDown(const std::string& format);
};

/// The home page's button of the win streak, with its countdown and badge.
class UIWinStreakBtn : public MonoBase {
 public:
  engine::Ref<engine::Button> _winStreakbtn;
  engine::Ref<engine::UiText> _winStreakTime;
  engine::Ref<engine::SceneObject> _uiWinActicityRedPoint;
  engine::Ref<engine::Tween> _winActiveBtnTimeDown;
  engine::Ref<LuaDatas::RewardActivityResult> _uIWinStreakactive;

  /// Shows the button, then the script's "Init".
  void Init() override;
  void Close() override;
  void CloseVictoryView();
  /// The script subscribes the button to the hub's `OnCloseVictory`; the button drops
  /// its handler when destroyed.
  void ListenCloseVictory();
  void OnDestroy() override;
};

}  // namespace Pelorin::Match3::Views
