// The collect-prize view: the compiled side registers it and closes it; what it shows
// and when is its script's.
#pragma once

#include "engine/core/object.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UICollectPrizeView : public MonoBase {
 public:
  static inline engine::Weak<UICollectPrizeView> instance;

  /// The registered view, or none.
  static engine::Ref<UICollectPrizeView> Instance() { return instance.Lock(); }
  /// Registers the view and closes it.
  void Init() override;
};

}  // namespace Pelorin::Match3::Views
