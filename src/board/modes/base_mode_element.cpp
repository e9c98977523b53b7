/*
 * Binds a mode element to its data and to the presenters of the current level, which `Init`
 * reaches through the controller instance.
 */
#include "board/modes/base_mode_element.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/item_presenter.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

BaseModeElement::~BaseModeElement() = default;

void BaseModeElement::Init(const engine::Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  ModeData = modeData;
  ModeType = modeData ? modeData->ModeType : Types::ModeType::None;
  const auto controller = Controllers::Match3Controller::Instance();
  LevelPresenter = controller ? controller->LevelPresenter : nullptr;
  // Without a controller or level, the three presenters below keep their earlier values, though
  // the data and mode type are already updated.
  if (!LevelPresenter) return;
  GridPresenter = LevelPresenter->GridPresenter;
  CellPresenter = LevelPresenter->CellPresenter;
  ItemPresenter = LevelPresenter->ItemPresenter;
}

void BaseModeElement::Release() { PATCHABLE(Release); }

}  // namespace Pelorin::Match3::Tools
