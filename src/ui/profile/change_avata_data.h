// One selectable item of the avatar and flag pickers: the table row it stands for,
// and whether it is selected; the item views light up through `selectedChanged`.
#pragma once

#include <string>

#include "config/datas/config_rows.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

class ChangeAvataData : public engine::Object {
 public:
  std::string someText;
  engine::Ref<FlagConfig> flagConfig;
  engine::Ref<AvataConfig> avataConfig;
  /// Raised with the new value whenever `Selected` changes; each item view that
  /// shows the item listens under its own key.
  engine::Event<void(bool)> selectedChanged;

  bool Selected() const noexcept { return _selected; }
  /// Setting the value it has raises nothing.
  void Selected(bool value);

 private:
  bool _selected = false;
};

}  // namespace Pelorin::Match3::Datas
