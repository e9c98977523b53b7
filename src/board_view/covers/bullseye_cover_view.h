// The bull's-eye: a target that stays on its cell for the whole battle. Its bonus
// grows by 2 each time the board settles without a hit; a hit gives the bonus to the
// item on the cell and starts again at 4.
#pragma once

#include <cstdint>

#include "board_view/cover_views.h"
#include "engine/anim/animator.h"
#include "engine/core/list.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Pelorin::Match3::Controllers {
class Match3Controller;
}

namespace Pelorin::Match3::Views {

class BullseyeCoverView : public CellCoverView {
 public:
  static constexpr std::int32_t kStartScore = 4;
  static constexpr std::int32_t kScoreStep = 2;

  engine::Ref<engine::WorldText> TextScore;
  engine::Ref<engine::WorldText> TextMotivate;
  engine::Ref<engine::SceneObject> RootObj;
  engine::Ref<engine::Animator> ScoreCircleAnim;
  engine::Ref<engine::Animator> RootAnim;
  engine::List<engine::Ref<engine::SpriteRenderer>> LowerSpriteRender =
      engine::List<engine::Ref<engine::SpriteRenderer>>::New();
  /// True from a hit until the board next settles.
  bool IsExplode = false;

  void Awake() override;
  void Init(const engine::Ref<CellView>& cell) override;
  /// The board settled: +2 unless hit since the last settle, while energy is gained.
  void OnScoreHigher();
  void OnNormalScore();
  /// The bonus the label shows.
  std::int32_t GetTextScore();
  /// Gives the bonus to the cell's item; a line of three (or a blast) has the item
  /// explode here a second later, a larger match leaves it to its new special.
  void Explode(Types::MatchType matchType, Action onComplete, bool showItemExplodeAnim) override;
  void SetCoverOrder() override;

 protected:
  engine::Weak<Controllers::Match3Controller> _match3Controller;
  engine::Ref<engine::Tween> _scoreOutAnimaLate;
  engine::Ref<engine::Tween> _scoreInAnimaLate;

 private:
  void ShowScore();
  void ScheduleScoreOut();
  void CancelPending();
};

}  // namespace Pelorin::Match3::Views
