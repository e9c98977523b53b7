// The home scene's reward distributor. A screen that received goods from the server
// hands the grant over with its source; the granted goods fly as small pieces from the
// button that granted them to the counter they add to, each good reaches the session's
// records through the hub's goods slots, and a grant that holds a box goes to the box
// opening first and flies the box's goods once it is open. One grant at a time: a new
// grant takes over the callbacks of one still flying. Each grant ends exactly once,
// whatever it held, and then gives the back key back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/datas/config_rows.h"
#include "core/match3_util.h"
#include "core/signal_bus_types.h"
#include "engine/core/list.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class RewardDistribution : public MonoBase {
 public:
  using BoxFinish = std::function<void()>;
  using BoxFail = std::function<void(std::int32_t errCode, std::string errInfo)>;

  // Piece templates and the two ends of a flight, from the layout.
  engine::Ref<engine::SceneObject> _flyCardTemplate;
  engine::Ref<engine::SceneObject> _flyCommonTemplate;
  engine::Ref<engine::SceneObject> _flyCoinsTemplate;
  engine::Ref<engine::SceneObject> _flyPropTemplate;
  /// Where pieces land; a grant that names a target replaces it for later grants too.
  engine::Ref<engine::Transform> _endPosition;
  /// Where the goods of an opened box start from.
  engine::Ref<engine::Transform> _startPosition;

  LuaDatas::CommodityType RewardType = LuaDatas::CommodityType::None;
  /// The current grant's entries that are not boxes.
  std::vector<engine::Ref<Datas::Commodity>> itemsPrizes;
  /// Every piece in flight.
  std::vector<engine::Ref<engine::SceneObject>> _flyCoinList;
  engine::Ref<engine::Sequence> _flyPrizeSequence;
  /// Origin of the next flown entry.
  engine::Ref<engine::Transform> _startTranfore;
  /// One origin per entry, or one for all; empty: `_startTranfore` is used.
  std::vector<engine::Ref<engine::Transform>> _startPositions;
  BoxFinish OnBoxFinishInvoke;
  BoxFail OnBoxFailInvoke;

  /// Takes the parts the layout left unset from its children (see the .cpp's table).
  void Awake() override;
  void OnDestroy() override;

  /// Grants and flies from `startTransform` (kept when absent) to `endTransform`.
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result, std::int32_t type,
                  BoxFinish onBoxFinish, engine::Ref<engine::Transform> startTransform,
                  engine::Ref<engine::Transform> endTransform);
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result, LuaDatas::CommodityType type,
                  BoxFinish onBoxFinish, engine::Ref<engine::Transform> startTransform,
                  engine::Ref<engine::Transform> endTransform, BoxFail onBoxFail);
  /// The same with one origin per entry, or one origin for all.
  void SendReward(engine::Ref<Datas::SPurchaseCommodityResult> result, LuaDatas::CommodityType type,
                  std::vector<engine::Ref<engine::Transform>> startTransform, BoxFinish onBoxFinish,
                  engine::Ref<engine::Transform> endTransform, BoxFail onBoxFail);

  /// The scripts' form for a server answer: the grant as the answer's JSON text, flown
  /// from the layout's origin. A text that is no grant is logged and grants nothing.
  void SendRewardText(const std::string& answer, std::int32_t type);

  /// The grant step: applies every good, flies them (or opens the box) and ends once.
  void RewardHandle(engine::Ref<Datas::SPurchaseCommodityResult> result, LuaDatas::CommodityType type,
                    BoxFinish onBoxFinish, engine::Ref<engine::Transform> endTransform, BoxFail onBoxFail);
  /// Flies one entry from `_startTranfore`; coins fly as 10 or 20 pieces, fire as one.
  void FlyPrize(Datas::IdType idType, engine::Ref<Datas::Commodity> commodity);
  /// Coin pieces for a coin count: 10 up to 100 coins, else 20.
  std::int32_t PrizeCount(std::int32_t Count);
  /// The end of a grant's flight: removes the pieces, runs the finish callback once.
  void FinishFly();
  /// Flies the goods of an opened box.
  void FinishBox();

  ZIN_HIDDEN void OnBoxOpenFinished(Types::CommodityType type,
                                    engine::List<engine::Ref<Datas::Commodity>> result);
  ZIN_HIDDEN void OnBoxOpenFail(Types::CommodityType type, int errCode, std::string errInfo);

  /// Adds the fire games of `granted` fire goods `id` (five or ten games each) to the
  /// session's two stores of them, the login result's and the init info's.
  ZIN_HIDDEN static void AddFireGames(std::int32_t id, std::int32_t granted);
  /// The last second of the UTC day that holds `nowMs`, in milliseconds since 1970.
  static std::int64_t EndOfUtcDayMs(std::int64_t nowMs);
  /// Most pieces one entry flies; the full count is applied whatever flies.
  static constexpr std::int32_t kMaxPieces = 20;
  /// Seconds from a flight's start to its end step.
  static constexpr float kFlySeconds = 1.7f;

 private:
  /// Puts entry `i`'s origin in place from `_startPositions`, matching entries of one id.
  void PlaceOrigin(const std::vector<engine::Ref<Datas::Commodity>>& entries, std::size_t i);
  /// The first walk's step for one granted entry: fly it, then apply it.
  void GrantEntry(const Datas::SPurchaseCommodityResult& result, const engine::Ref<Datas::Commodity>& entry);
  /// The second walk: the player's resulting holdings of the changed goods.
  void ApplyHoldings(const Datas::UserCommodity& holdings);
  /// (Re)schedules the grant's one end step a flight's length from now.
  void ScheduleFinish();
  engine::Ref<engine::SceneObject> MakePiece(Datas::IdType idType, std::int32_t id);
  void FlyCoin(const engine::Ref<engine::SceneObject>& piece, glm::vec3 scatter);
  void FlyGood(const engine::Ref<engine::SceneObject>& piece, glm::vec3 scatter);

  engine::Ref<engine::Tween> _finishTween;
  /// True from a grant's start until its end step ran.
  bool _granting = false;
};

}  // namespace Pelorin::Match3::Views
