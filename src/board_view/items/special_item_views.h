// The views of the specials that matches make (rockets, bomb, lightning), the plain
// colour item, and `SpecialItemView`, the base of every special and mode item: it
// always plays its explosion, stops its tweens when its cover takes the blast, and
// counts for the battle's statistics.
#pragma once

#include "board_view/item_view.h"

namespace Pelorin::Match3::Views {

/// A segment between two cells and its direction.
class LinePoint : public engine::Object {
 public:
  engine::Ref<CellView> Point1;
  engine::Ref<CellView> Point2;
  Types::Direction Dir = Types::Direction::None;
};

class SpecialItemView : public ItemView {
 public:
  /// The partner cell when two specials merge; set by the battle scripts.
  engine::Weak<CellView> MergeCell;

  /// The base start; the direction argument is not used.
  void Init(const engine::Ref<CellView>& cell, Types::ItemType itemType, Types::ColorType colorType,
            Types::Direction direction) override;
  /// Explodes with its animation whatever `showItemExplodeAnim` says; true when it started.
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;

 protected:
  /// Raises `sound` only for an item still Normal, then the base pre-explosion with its animation.
  void PreExplodeWithSound(const char* sound);
  /// The explosion once the state and cover tests passed: scores, clears the cell and
  /// leaves play after the explosion delay; always true.
  bool ExplodeItself(const engine::Ref<CellView>& cell, Action onComplete);
  /// Counts the explosion of this item's kind for the mover in the battle's statistics.
  void CountSpecialExplode() const;
};

class ColorItemView : public ItemView {};

class PlaneItemView : public SpecialItemView {};

class HRocketItemView : public SpecialItemView {
 public:
  void PreExplode(bool showPreExplodeAnim) override;
};

class VRocketItemView : public SpecialItemView {
 public:
  void PreExplode(bool showPreExplodeAnim) override;
};

class BombItemView : public SpecialItemView {
 public:
  /// A bomb shakes the camera at half the tuning's strength.
  static constexpr float kShakeMagnitude = 0.5f;
  void PreExplode(bool showPreExplodeAnim) override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
};

class LightningItemView : public SpecialItemView {
 public:
  static constexpr int kPreExplodeOrder = 160;
  /// The board flashes white as it strikes: up to this opacity and back, each way in
  /// this many seconds.
  static constexpr float kFlashHalfSeconds = 0.1f, kFlashAlpha = 0.6f;
  void PreExplode(bool showPreExplodeAnim) override;
  bool Explode(Action onComplete, bool showItemExplodeAnim) override;
};

}  // namespace Pelorin::Match3::Views
