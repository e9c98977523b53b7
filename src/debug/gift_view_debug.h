// The gift reward debug panel: plays the gift offers' reward presentation by hand. A
// commodity result's goods reach the rest of the game through the hub's goods slots and
// fly as coins, spin tickets, fire items and hero cards from the start anchor to the end
// anchor; a result with a box opens the box kind typed in first. While it presents,
// the back key closes no popup.
#pragma once

#include <cstdint>
#include <vector>

#include "core/match3_util.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "home/cards/ui_card_view.h"
#include "records/lua_datas/lua_enums.h"
#include "records/purchase_records.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Test {

class GiftViewDebug : public Match3::Views::MonoBase {
 public:
  /// Seconds from a reward's flight to the presentation's end.
  static constexpr float kFlySeconds = 1.7f;
  /// Most objects one reward flies, whatever its count.
  static constexpr std::int32_t kMaxPieces = 20;

  /// The box kind to open, as typed.
  engine::Ref<engine::InputField> _type;
  engine::Ref<engine::Transform> _startTranfore;
  engine::Ref<engine::Transform> _endTranfore;
  engine::Ref<engine::SceneObject> _flyCoinPrefan;
  engine::Ref<engine::SceneObject> _prizeImgObj;
  engine::Ref<Match3::Views::UICardView> _uILoginGiftCardItemView;
  engine::Ref<engine::Sequence> _flyPrizeSequence;
  /// The rewards kept for the end of a box.
  std::vector<engine::Ref<Match3::Datas::Commodity>> itemsPrizes;
  std::vector<engine::Ref<engine::SceneObject>> _flyCoinList;

  /// The parts the layout names, and its two buttons.
  void Awake() override;
  /// Becomes the only handler of the hub's box end.
  void Start() override;
  void OnDestroy() override;

  /// Presents `result`: its goods reach the game and fly, or its box opens first.
  void SendReward(engine::Ref<Match3::Datas::SPurchaseCommodityResult> result);
  /// The typed box kind when it is one that opens; `None` otherwise.
  Match3::LuaDatas::CommodityType GetBoxType();
  /// After a box: flies the kept rewards, or ends at once when none were kept.
  void FinishBox();
  /// Flies `commodity`'s pieces; the record itself is left as the server sent it.
  void FlyPrize(Match3::Datas::IdType idType, engine::Ref<Match3::Datas::Commodity> commodity);
  /// The presentation's end: the pieces go, the back key works again, the panel hides.
  void FinishFly();
  void OnClickClose();
  /// The panel's play button: presents a sample result of one good of each flying kind.
  void PlaySample();

 private:
  /// Flies one reward by its kind; false when its kind does not fly.
  bool FlyByKind(const engine::Ref<Match3::Datas::Commodity>& entry, bool raiseEvents,
                 const Match3::Datas::SPurchaseCommodityResult* result);
  engine::Ref<engine::SceneObject> MakePiece(Match3::Datas::IdType idType, std::int32_t id);
  void ScheduleFinish();

  std::vector<engine::Ref<engine::Sequence>> _sequences;
  engine::Ref<engine::Tween> _finish;
  engine::Ref<engine::Button> _playBtn;
  engine::Ref<engine::Button> _closeBtn;
};

}  // namespace Pelorin::Test
