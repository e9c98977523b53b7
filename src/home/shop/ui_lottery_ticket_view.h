// The lottery ticket popup: a timed activity in which won battles earn tickets, and
// tickets buy a scratch card. A small exchange draws from the small prize list, a big
// one from the big list; the server draws the prize, the card shows its grade, and
// three seconds later the prize flies home. The popup's script fills its data and the
// service references, and supplies its opening and closing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lurvik_tools.h"
#include "engine/anim/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "net/http_service.h"
#include "records/activity_data_records.h"
#include "records/lua_datas/season_records.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/reward_item_view.h"
#include "ui/rewards/ver2_activity_manager.h"

namespace Pelorin::Match3::Views {

/// One prize row of the information panel: its grade's background and badge, the
/// prize and its count; the top grade gets the glow effect.
class UILotteryTicketItemView : public engine::Component {
 public:
  engine::Ref<engine::UiImage> _uiItemBg;
  /// One background a grade, by `type`.
  std::vector<engine::Ref<engine::Sprite>> _frameBg;
  engine::Ref<RewardItemView> _uiRewardItem;
  engine::Ref<engine::UiImage> _uiLevelImg;
  /// One badge a grade, the top grade first (indexed by 3 - `type`).
  std::vector<engine::Ref<engine::Sprite>> _frameLevel;
  engine::Ref<engine::UiText> _uiTextCount;
  /// The glow made under a top-grade row.
  engine::Ref<engine::SceneObject> _topEffect;

  /// Takes its parts; a row filled under the hidden prize panel, before it wakes, takes
  /// them at its fill.
  void Awake() override;
  void Init(engine::Ref<Datas::LotteryItemData> itemData);

 private:
  void TakeParts();
  /// Hidden, so not copied with the component: each copy takes its own parts.
  ZIN_HIDDEN bool _partsTaken = false;
};

class UILotteryTicketView : public PopupWindow {
 public:
  /// The grade of a prize that is on neither list.
  static constexpr std::int32_t kLowestRank = 3;
  /// Seconds the scratched card shows its grade before the prize flies home.
  static constexpr float kRevealDelay = 3.0f;

  engine::Ref<engine::Button> _uiCloseBtn;
  engine::Ref<engine::Button> _uiInfoBtn;
  engine::Ref<engine::Button> _uiInfoCloseBtn;
  engine::Ref<engine::Button> _uiExchange5;
  engine::Ref<engine::Button> _uiExchange10;
  engine::Ref<engine::Button> _uiRedeemCloseBtn;
  engine::Ref<engine::Button> _uiBtnTapToOpen;
  engine::Ref<engine::UiText> _uiMyTicket;
  engine::Ref<engine::UiText> _ui5Ticket;
  engine::Ref<engine::UiText> _ui10Ticket;
  engine::Ref<engine::UiText> _uiEndTime;
  engine::Ref<engine::Transform> _uiRewardPanel;
  engine::Ref<engine::SceneObject> _uiInfoPanel;
  engine::Ref<engine::Transform> _uiSmallRewardPanel;
  engine::Ref<engine::Transform> _uiBigRewardPanel;
  engine::Ref<engine::SceneObject> _uiRedeemPanel;
  engine::Ref<engine::SceneObject> _ui5RedPoint;
  engine::Ref<engine::SceneObject> _ui10RedPoint;
  engine::Ref<engine::SceneObject> _uiParticalFx;
  engine::Ref<RewardItemView> _uiRewardItem;
  engine::Ref<UILotteryTicketItemView> _uiRewardRowItem;
  engine::Ref<engine::UiImage> _uiRedeemRank;
  /// One picture a grade, 0 the top.
  std::vector<engine::Ref<engine::Sprite>> _frameRank;
  engine::Ref<engine::UiImage> _uiRedeemBg;
  std::vector<engine::Ref<engine::Sprite>> _frameRedeemBg;
  engine::Ref<engine::UiImage> _uiRedeemCloseImg;
  std::vector<engine::Ref<engine::Sprite>> _frameCloseBg;
  engine::Ref<engine::ClipPlayer> _animInfo;
  engine::Ref<engine::ClipPlayer> _animRedeem;
  engine::Ref<engine::ClipPlayer> _animOpenReward;

  /// The countdown's repeating tween.
  engine::Ref<engine::Tween> ActivityTiming;
  engine::Ref<Datas::LotteryTicketData> richManData;
  /// 0 the small exchange, 1 the big one.
  std::int32_t SelectRedeem = 0;
  engine::Ref<LuaDatas::ActivityInfoListV2> _serverInfo;
  engine::Ref<::Pelorin::Tools::LurvikTools> lurvikTools;
  engine::Ref<Managers::Ver2ActivityManager> activityManager;
  engine::Ref<Services::HttpService> httpService;

  /// Takes the parts and the grade pictures the layout holds (see the .cpp).
  void Awake() override;
  void OnDestroy() override;
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType winType, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  using PopupWindow::Init;
  using PopupWindow::Open;
  /// The script's "Init" with the popup type and the flag.
  void Init(Types::PopupWindowType winType, bool isPositive) override;
  /// The script's.
  void Open(bool isPositive) override;
  void Close() override;

  void AddShowReward();
  void AddButtonClick();
  void ResetViewUI();
  void ResetRedPoint(std::int32_t pointIdx, bool isShow);
  void updateTime();
  void SetRedeemPanelBackground();
  void AddAllRewardInfo();
  /// The grade of the drawn prize (0 the top), and the top-prize glow.
  std::int32_t FindRewardRank(engine::Ref<Datas::SPurchaseCommodityResult> result);
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result);
  /// The entry's data read as the lottery's record; an empty record when it holds none.
  static engine::Ref<Datas::LotteryTicketData> ReadData(
      const engine::Ref<LuaDatas::ActivityInfoListV2>& entry);

 private:
  void OnExchange(std::int32_t redeem);
  void Scratch();
  void OnScratchFailed();
  void LogScratch(std::int32_t rank, std::int32_t ticketsBefore);
  void RefreshEntry();
  const std::vector<engine::Ref<Datas::LotteryItemData>>& ChosenList() const;
  std::int32_t ExchangeCost(std::int32_t redeem) const;
};

}  // namespace Pelorin::Match3::Views
