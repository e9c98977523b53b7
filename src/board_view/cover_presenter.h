// The board's presenter for covers. The covers present themselves; the battle driver
// starts this one with the other presenters.
#pragma once

#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Presenters {

class CoverPresenter : public Views::MonoBase {
 public:
  /// Nothing to set up.
  void Init() override;
};

}  // namespace Pelorin::Match3::Presenters
