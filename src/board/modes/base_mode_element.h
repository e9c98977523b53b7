// The base of every play mode. A mode changes the rules by joining hub events when
// it starts and leaving them when it is released; this base keeps its setting and
// the battle's board presenters.
#pragma once

#include "battle/level_presenter.h"
#include "board/board_records.h"
#include "board/board_types.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Tools {

class BaseModeElement : public engine::Object {
 public:
  ~BaseModeElement() override;

  engine::Ref<Datas::ModeData> ModeData;
  engine::Ref<Presenters::LevelPresenter> LevelPresenter;
  engine::Ref<Presenters::GridPresenter> GridPresenter;
  engine::Ref<Presenters::CellPresenter> CellPresenter;
  engine::Ref<Presenters::ItemPresenter> ItemPresenter;
  Types::ModeType ModeType = Types::ModeType::None;

  /// Keeps the setting and takes the current battle's driver and board presenters
  /// (none outside a battle scene). Concrete modes call it first, then join their events.
  virtual void Init(const engine::Ref<Datas::ModeData>& modeData);
  /// Nothing here; concrete modes leave what they joined.
  virtual void Release();
};

}  // namespace Pelorin::Match3::Tools
