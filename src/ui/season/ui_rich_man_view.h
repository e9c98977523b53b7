// The rich man popup: while the activity runs the player collects tickets; after its
// end one claim turns them into a prize. The claim flies the tickets to the prize
// area, asks the server, lists what it granted and, two seconds later, hands the goods
// to the reward distributor; when they have landed the activity is marked finished and
// the popup closes. The activity's cached entry is what every step reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/clip_player.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "records/lua_datas/season_records.h"
#include "records/purchase_records.h"
#include "script_host/views/popup_window.h"
#include "ui/rewards/reward_item_view.h"

namespace Pelorin::Match3::Datas {

/// The rich man's own data (the JSON text of its activity entry's `data`).
class ActivityRichManData : public engine::Object {
 public:
  std::vector<engine::Ref<BaseCommodity>> showRewards;
  std::int32_t claim = 0;
  std::int64_t showTime = 0;
  std::int32_t status = 0;
};

}  // namespace Pelorin::Match3::Datas

namespace Pelorin::Match3::Views {

class UIRichManView : public PopupWindow {
 public:
  /// Most flying tickets one claim shows.
  static constexpr std::int32_t kMaxFlyingTickets = 10;
  /// Seconds between the granted goods' listing and their flight home.
  static constexpr float kGrantDelay = 2.0f;

  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::ClipPlayer> _sAnim;
  engine::Ref<engine::UiText> _ticket;
  engine::Ref<engine::UiText> _endTime;
  engine::Ref<RewardItemView> _rwdItem;
  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Button> _chechBtn;
  engine::Ref<engine::ClipPlayer> _getRewardAnimate;
  engine::Ref<engine::ClipPlayer> _ticketAnimation;
  engine::Ref<engine::Transform> _endTransform;
  engine::Ref<engine::SceneObject> _prizePropObj;
  std::int32_t TicketCount = 0;
  engine::RoutineHandle Timing;
  engine::Ref<Datas::ActivityRichManData> richManData;
  std::int64_t ActEndTime = 0;
  std::vector<engine::Ref<engine::SceneObject>> _perksObjs;

  /// Takes the parts the layout left unset, by name (see the .cpp).
  void Awake() override;
  using PopupWindow::Init;
  using PopupWindow::Open;
  void Init(bool isPositive);
  void Open(bool isPositive) override;
  void StartTiming();
  void SetTickets(std::int32_t num);
  void AddRewardItem();
  void GetInfo();
  void AddFlyTicketImage();
  void SpawnPerksItem(glm::vec3 start, engine::Ref<engine::Sequence> sequence);
  void GetServerReward();
  void AddGetRewardFromServer(engine::Ref<Datas::SPurchaseCommodityResult> result);
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result);
  void FinishFly();
  void Close() override;
  bool MobileBackDismiss() override;

  /// From the popup queue: `Init` with the queued flag.
  ZIN_HIDDEN void StartFromQueue(Types::PopupWindowType type, bool isPositive,
                                 engine::Ref<engine::Object> param) override;
  void OnDestroy() override;

  /// The rich man's entry in the activity cache, or none.
  static engine::Ref<LuaDatas::ActivityInfoListV2> Entry();
  /// The entry's data read as the rich man's record; an empty record when it holds none.
  static engine::Ref<Datas::ActivityRichManData> ReadData(
      const engine::Ref<LuaDatas::ActivityInfoListV2>& entry);

 private:
  void Tick();
  void SetClaimable(bool tappable);
  /// The claim's one tap handler (added when the claim opens).
  void ArmClaim();
  void AddCell(const engine::Ref<Datas::BaseCommodity>& goods);
  void StopTiming();
  bool _closed = false;
};

}  // namespace Pelorin::Match3::Views
