/*
 * Provides an `Init` whose whole body is the script patch hook.
 */
#include "board_view/cover_presenter.h"

#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

void CoverPresenter::Init() { PATCHABLE(Init); }

}  // namespace Pelorin::Match3::Presenters
