// The cell covers the special elements and the extra-move mode lay: the rainbow, the
// double score and the extra move. They fade in when they come from the pool, carry
// the multiple and score the round count reads, and leave their cell with a short show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board_view/cover_views.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene_object.h"

namespace Pelorin::Match3::Views {

/// What the three covers share: their parts, found by child name when bound, and the
/// text that pops up over the cell.
class SpecialCellCoverView : public CellCoverView {
 public:
  engine::Ref<engine::WorldText> TextMesh;
  engine::Ref<engine::SceneObject> RootObj;

  void Awake() override;
  /// Each time the cover comes from the pool it fades in over half a second.
  void OnEnable() override;

 protected:
  /// The word the cover's text pops up with; none for a cover without one.
  virtual std::string PopWord() const { return {}; }
  /// Lies on the cell transparent, with its multiple and score, and shows its art.
  void InitCover(const engine::Ref<CellView>& cell, Types::CoverType coverType, std::int32_t multiple);
  /// The text grows in, stays a quarter second and grows out.
  void PopText();
  /// `SpriteImage` one order above the cell's tile.
  void SetImageOrder();
};

class RainbowCoverView : public SpecialCellCoverView {
 public:
  void Init(const engine::Ref<CellView>& cell) override;
  void Explode(Types::MatchType matchType, Action onComplete, bool showItemExplodeAnim) override;
  /// Called when the rainbow fires, before its cells explode.
  void PreShowEffect() override;
  void SetCoverOrder() override;

 protected:
  std::string PopWord() const override { return "Rainbow!"; }
};

class DoubleScoreCoverView : public SpecialCellCoverView {
 public:
  void Awake() override;
  void Init(const engine::Ref<CellView>& cell) override;
  /// A blast without a match (`None`) leaves the cover in place.
  void Explode(Types::MatchType matchType, Action onComplete, bool showItemExplodeAnim) override;
  /// Every sprite keeps its place in the template's layering, counted from the cell's
  /// order: the template is drawn around order 150.
  void SetCoverOrder() override;

 protected:
  std::string PopWord() const override { return "x2"; }

 private:
  /// The template's orders, read once when bound, so a pooled cover does not shift twice.
  std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, std::int32_t>> _templateOrders;
};

class ExtraMoveCoverView : public SpecialCellCoverView {
 public:
  void Init(const engine::Ref<CellView>& cell) override;
  /// Never: the cell's item explodes as usual and the cover waits for the flow that
  /// grants the extra move.
  bool CanCoverExplode() override;
  void Explode(Types::MatchType matchType, Action onComplete, bool showItemExplodeAnim) override;
  void SetCoverOrder() override;
};

}  // namespace Pelorin::Match3::Views
