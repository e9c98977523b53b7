// The play modes that put their items on the board by turning items that are about to
// drop in: bombs, butterflies and musical notes by one shared chance rule, and colour
// diamonds kept up to a number. They change only queued items, so mode items fall in
// like any other, at the same moment on both clients; every choice draws from the
// battle generator.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/modes/base_mode_element.h"
#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Tools {

/// The shared rule: each missing item of the mode (up to `ModeData.max`) comes with a
/// chance of `ratio` in 10,000, at least `min` stand, and the first fill makes exactly `min`.
class SpawnMode : public BaseModeElement {
 public:
  using CellList = engine::List<engine::Ref<Views::CellView>>;

  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
  /// Items of the type that stand or wait to drop in, and are not exploding.
  virtual std::int32_t FindItemCount(Types::ItemType itemType);
  /// Converts some of the items queued on the start cells into the mode's item.
  void OnPreItemDrop(CellList startCells);

  /// Marks the first drop after `Init`; 0 afterwards.
  std::int32_t _initialCount = 0;

 protected:
  using ScoreSlot = engine::Event<int(engine::Ref<Datas::Combo>)>;
  /// A queued item that may become the mode's item, its start cell and its place in the queue.
  struct ZIN_HIDDEN Candidate {
    engine::Ref<Views::ItemView> item;
    engine::Ref<Views::CellView> cell;
    int index = 0;
  };

  SpawnMode(Types::ItemType itemType, std::int32_t initialCount);
  /// The mode's hub score slot, which its own named hook takes while the mode runs.
  virtual ScoreSlot& HookSlot() const = 0;
  virtual void AssignHook() = 0;
  virtual bool Qualifies(const engine::Ref<Views::ItemView>& item) const;
  /// Draws `count` distinct candidates, keeping the others in candidate order.
  virtual std::vector<Candidate> Pick(const std::vector<Candidate>& candidates, int count);
  /// The new item, queued above `startCell`; none when there is no art for it.
  virtual engine::Ref<Views::ItemView> CreateModeItem(const engine::Ref<Views::CellView>& startCell,
                                                      Types::ColorType colorType);
  virtual void TakeOver(const engine::Ref<Views::ItemView>& newItem,
                        const engine::Ref<Views::ItemView>& replaced);

 private:
  Types::ItemType _itemType;
  int Target(std::int32_t existing);
};

class ModeBombing : public SpawnMode {
 public:
  using BombMatchItem = Candidate;
  ModeBombing() : SpawnMode(Types::ItemType::Bomb, 2) {}
  /// The mode's score hook: every swap 0.
  int OnBombing(engine::Ref<Datas::Combo> combo);

 protected:
  ScoreSlot& HookSlot() const override;
  void AssignHook() override;
  /// Bombs draw each pick with `RandomTool.Next`.
  std::vector<Candidate> Pick(const std::vector<Candidate>& candidates, int count) override;
};

class ModeButterflyEffect : public SpawnMode {
 public:
  using ModeMatchItem = Candidate;
  ModeButterflyEffect() : SpawnMode(Types::ItemType::Butterfly, 3) {}
  /// The mode's score hook: every swap 0.
  int OnModeButterflyEffect(engine::Ref<Datas::Combo> combo);

 protected:
  ScoreSlot& HookSlot() const override;
  void AssignHook() override;
  /// Butterflies never replace the players' own colours.
  bool Qualifies(const engine::Ref<Views::ItemView>& item) const override;
};

class ModeMusicalNote : public SpawnMode {
 public:
  using ModeMatchItem = Candidate;
  ModeMusicalNote() : SpawnMode(Types::ItemType::MusicalNote, 3) {}
  /// The mode's score hook: every swap 0.
  int OnModeMusicalNote(engine::Ref<Datas::Combo> combo);

 protected:
  ScoreSlot& HookSlot() const override;
  void AssignHook() override;
  /// A note remembers the item it replaced, for one turn.
  void TakeOver(const engine::Ref<Views::ItemView>& newItem,
                const engine::Ref<Views::ItemView>& replaced) override;
};

/// Keeps up to `ModeData.max` diamonds of the four non-player colours on the board.
class ModeColorDiamonds : public BaseModeElement {
 public:
  using CellList = engine::List<engine::Ref<Views::CellView>>;
  using CreateAction = std::function<void(engine::Ref<Views::CellView>, int)>;

  std::int32_t _maxDiamondsCount = 3;
  engine::List<Types::ColorType> _colorList = engine::List<Types::ColorType>{
      Types::ColorType::Color3, Types::ColorType::Color4, Types::ColorType::Color5, Types::ColorType::Color6};

  void Init(const engine::Ref<Datas::ModeData>& modeData) override;
  void Release() override;
  std::int32_t FindDiamondsCount();
  /// The first fill keeps each chosen item's colour; later drops draw one.
  void OnStartCellsInited(CellList startCells);
  void OnPreItemDrop(CellList startCells);
  void BeginChange2Diamond(const CellList& startCells, const CreateAction& onCreate);
  void CreateDiamond(const engine::Ref<Views::CellView>& cell, std::int32_t index, Types::ColorType color);
  Types::ColorType GetRandomDiamondType();

 protected:
  /// The diamond's item at `position`; none when there is no art for it.
  virtual engine::Ref<Views::ItemView> CreateDiamondItem(Types::ColorType color, glm::vec3 position);
};

}  // namespace Pelorin::Match3::Tools
