/*
 * Passes Init on to the panel script's function of the same name.
 */
#include "ui/battle_hud/mode_presenter.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

void ModePresenter::Init() {
  PATCHABLE(Init);
  CallLua("Init");
}

}  // namespace Pelorin::Match3::Presenters
